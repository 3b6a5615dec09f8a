// The program Ableitung.exe driven from another process, as assistive technology and automation
// drive it: the window found by its title, its controls by their class and captions, their
// texts read with WM_GETTEXT, and the scroll bar set by messages from outside.

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "modell/anordnung.h"
#include "win32test.h"

namespace win32test {
namespace {

const wchar_t* const programmtitel = L"Darstellung von Funktionen";

std::wstring breit(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }

// Waits until `erfuellt` holds, at most `sekunden`.
bool warten(const std::function<bool()>& erfuellt, int sekunden = 20)
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    while (!erfuellt()) {
        if (std::chrono::steady_clock::now() > ende) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Text of another process's window: WM_GETTEXT, as a client outside the program reads it.
std::wstring fremdtext(HWND h)
{
    wchar_t puffer[512] = {};
    const LRESULT n = SendMessageW(h, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(puffer));
    return std::wstring(puffer, static_cast<std::size_t>(n));
}

// The first window below `wurzel` of class `klasse` and, unless null, of caption `text`.
HWND suchen(HWND wurzel, const wchar_t* klasse, const wchar_t* text)
{
    struct Suche {
        const wchar_t* klasse;
        const wchar_t* text;
        HWND gefunden;
    } suche{klasse, text, nullptr};
    EnumChildWindows(
        wurzel,
        [](HWND h, LPARAM l) -> BOOL {
            auto& s = *reinterpret_cast<Suche*>(l);
            wchar_t k[64] = {};
            GetClassNameW(h, k, 64);
            if (lstrcmpiW(k, s.klasse) == 0 && (!s.text || fremdtext(h) == s.text)) {
                s.gefunden = h;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.gefunden;
}

// The program started as a process of its own, with its table computed ("neue Wertetabelle"),
// so that line t's slope differs from place to place.
class Fernsteuerung : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::wstring befehl = L"\"" + programmpfad() + L"\"";
        STARTUPINFOW start{};
        start.cb = sizeof(start);
        ASSERT_TRUE(
            CreateProcessW(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &prozess))
            << "CreateProcess: " << GetLastError();
        WaitForInputIdle(prozess.hProcess, 20000);
        ASSERT_TRUE(warten([&] {
            fenster = FindWindowW(nullptr, programmtitel);
            DWORD id = 0;
            return fenster && GetWindowThreadProcessId(fenster, &id) && id == prozess.dwProcessId &&
                   IsWindowVisible(fenster);
        })) << "kein Fenster mit dem Titel des Programms";
        leiste = suchen(fenster, L"ScrollBar", nullptr);
        ASSERT_NE(leiste, nullptr);
        // em is the edit field in the group with the slope's caption.
        HWND rahmen = suchen(fenster, L"Button", breit(modell::steuerelement(u"gbm").text).c_str());
        ASSERT_NE(rahmen, nullptr);
        em = FindWindowExW(GetParent(rahmen), nullptr, L"Edit", nullptr);
        ASSERT_NE(em, nullptr);
        HWND neu = suchen(fenster, L"Button", breit(modell::steuerelement(u"bnfunkt").text).c_str());
        ASSERT_NE(neu, nullptr);
        const std::wstring vorher = fremdtext(em);
        SendMessageW(neu, BM_CLICK, 0, 0);
        // The pass that shows the new table's slope comes with the next paint.
        ASSERT_TRUE(warten([&] { return fremdtext(em) != vorher; })) << "em blieb bei " << utf8(vorher);
        ASSERT_EQ(stellung(), 0);
    }

    void TearDown() override
    {
        if (!prozess.hProcess) {
            return;
        }
        if (fenster) {
            PostMessageW(fenster, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(prozess.hProcess, 10000) != WAIT_OBJECT_0) {
            TerminateProcess(prozess.hProcess, 1);
            WaitForSingleObject(prozess.hProcess, 10000);
        }
        CloseHandle(prozess.hThread);
        CloseHandle(prozess.hProcess);
    }

    // Ableitung.exe of this build, in the form of a Windows path (wine's drive Z: is the root).
    static std::wstring programmpfad()
    {
        const std::string pfad = ABLEITUNG_PROGRAMM;
        std::wstring ergebnis = pfad.starts_with('/') ? L"Z:" : L"";
        for (char c : pfad) {
            ergebnis += c == '/' ? L'\\' : static_cast<wchar_t>(c);
        }
        return ergebnis;
    }

    static std::string utf8(const std::wstring& t) { return win32test::utf8(std::u16string(t.begin(), t.end())); }

    // The window that holds the mouse in the program's thread (the control during a drag).
    HWND fang() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        return GetGUIThreadInfo(prozess.dwThreadId, &info) ? info.hwndCapture : nullptr;
    }

    int stellung() const { return static_cast<int>(SendMessageW(leiste, SBM_GETPOS, 0, 0)); }

    // A key in the scroll bar as its own keyboard handling takes it, sent from here.
    void taste(UINT vk) const
    {
        const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
        SendMessageW(leiste, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
        SendMessageW(leiste, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | (1u << 30) | (1u << 31)));
    }

    // em's left edge in its group: column p, at the window's ratio.
    int emspalte() const
    {
        RECT r{};
        GetWindowRect(em, &r);
        RECT gruppe{};
        GetWindowRect(GetParent(em), &gruppe);
        return r.left - gruppe.left;
    }

    PROCESS_INFORMATION prozess{};
    HWND fenster = nullptr;
    HWND leiste = nullptr;
    HWND em = nullptr;
};

TEST_F(Fernsteuerung, DieRollleisteNimmtEinePositionVonAussen)
{
    const std::wstring bei0 = fremdtext(em);
    const int spalte0 = emspalte();
    // What the keyboard's steps give at 400 and at the end, in this run.
    struct Ziel {
        std::wstring text;
        int spalte;
    };
    for (int i = 0; i < 400; ++i) {
        taste(VK_RIGHT);
    }
    ASSERT_EQ(stellung(), 400);
    const Ziel bei400{fremdtext(em), emspalte()};
    taste(VK_END);
    ASSERT_EQ(stellung(), 600);
    const Ziel bei600{fremdtext(em), emspalte()};
    // Otherwise the cases below could not tell a move from none.
    ASSERT_NE(bei400.text, bei0);
    ASSERT_NE(bei600.text, bei0);
    ASSERT_NE(bei400.spalte, spalte0);

    struct Fall {
        const char* name;
        bool setzen; // SBM_SETPOS before the notice, as assistive technology sends it
        WORD position;
        const Ziel& soll;
        int sollstellung;
    };
    const Fall faelle[] = {
        {"SBM_SETPOS 400, dann SB_THUMBPOSITION 400", true, 400, bei400, 400},
        {"SB_THUMBPOSITION 400 allein", false, 400, bei400, 400},
        {"SBM_SETPOS 600, dann SB_THUMBPOSITION 600", true, 600, bei600, 600},
        {"SB_THUMBPOSITION 65535 allein: das Ende", false, 0xFFFF, bei600, 600},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        taste(VK_HOME);
        ASSERT_EQ(stellung(), 0);
        ASSERT_EQ(fremdtext(em), bei0);
        if (f.setzen) {
            SendMessageW(leiste, SBM_SETPOS, f.position, TRUE);
        }
        SendMessageW(GetParent(leiste), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, f.position),
                     reinterpret_cast<LPARAM>(leiste));
        EXPECT_EQ(stellung(), f.sollstellung);
        EXPECT_EQ(fremdtext(em), f.soll.text) << utf8(fremdtext(em)) << " statt " << utf8(f.soll.text);
        EXPECT_EQ(emspalte(), f.soll.spalte);
        // The next step goes on from there.
        taste(VK_LEFT);
        EXPECT_EQ(stellung(), f.sollstellung - 1);
    }
}

// A real drag of the thumb, by the mouse's messages to the control: SB_THUMBTRACK moves p while
// the button is down, and SB_THUMBPOSITION at its release keeps it there.
TEST_F(Fernsteuerung, DerGezogeneSchieberBewegtPSchonBeimZiehen)
{
    // GetScrollBarInfo does not reach into another process under wine: at position 0 the thumb
    // begins where the left arrow ends, whose width is the system's, as in this process.
    RECT r{};
    GetWindowRect(leiste, &r);
    const int mitte = (r.bottom - r.top) / 2;
    const int schieber = GetSystemMetrics(SM_CXHSCROLL) + 3;
    const int ziel = (r.right - r.left) * 2 / 3;
    PostMessageW(leiste, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(schieber, mitte));
    PostMessageW(leiste, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ziel, mitte));
    // The control's drag loop holds the button; the window answers sent messages meanwhile.
    ASSERT_TRUE(warten([&] { return stellung() != 0; }, 10)) << "der Schieber blieb bei 0";
    const int gezogen = stellung();
    // The thumb follows the pointer to two thirds of the bar, not a page step after another.
    EXPECT_GT(gezogen, 300);
    EXPECT_LT(gezogen, 500);
    EXPECT_EQ(fang(), leiste); // the drag is under way
    const std::wstring beimziehen = fremdtext(em);
    PostMessageW(leiste, WM_LBUTTONUP, 0, MAKELPARAM(ziel, mitte));
    ASSERT_TRUE(warten([&] { return fang() == nullptr; }, 10)) << "der Zug endete nicht";
    EXPECT_EQ(stellung(), gezogen);
    const int spalte = emspalte();
    // The same position by the keyboard's steps gives the same text and place.
    taste(VK_HOME);
    ASSERT_EQ(stellung(), 0);
    for (int i = 0; i < gezogen; ++i) {
        taste(VK_RIGHT);
    }
    ASSERT_EQ(stellung(), gezogen);
    EXPECT_EQ(fremdtext(em), beimziehen);
    EXPECT_EQ(emspalte(), spalte);
}

} // namespace
} // namespace win32test
