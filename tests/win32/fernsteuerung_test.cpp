// The program Ableitung.exe driven from another process, as assistive technology and automation
// drive it: the window found by its title, its controls by their class and captions, their
// texts read with WM_GETTEXT, the scroll bar set by messages from outside, and the value table's
// list view read with its own messages, its texts through memory in the program's process.

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "modell/anordnung.h"
#include "modell/fenstermodell.h"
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

    // The popup menu of the plot field, its entry `befehl` chosen by the keyboard as a user
    // would: Down once for each entry up to it (the separators are passed over), then Enter.
    bool menuewahl(modell::Menuebefehl befehl) const
    {
        int schritte = 0;
        for (const modell::Menuezeile& z : modell::Fenstermodell(u"").kontextmenue(Element::pbzfeld)) {
            if (z.befehl != modell::Menuebefehl::trenner) {
                ++schritte;
            }
            if (z.befehl == befehl) {
                break;
            }
        }
        HWND feld = suchen(fenster, L"Ableitung.Zeichenfeld", nullptr);
        if (!feld) {
            return false;
        }
        PostMessageW(feld, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(300, 200));
        PostMessageW(feld, WM_RBUTTONUP, 0, MAKELPARAM(300, 200));
        HWND menue = nullptr;
        if (!warten([&] {
                menue = FindWindowW(L"#32768", nullptr);
                return menue && IsWindowVisible(menue);
            })) {
            return false;
        }
        for (int i = 0; i < schritte; ++i) {
            PostMessageW(menue, WM_KEYDOWN, VK_DOWN, 0);
        }
        PostMessageW(menue, WM_KEYDOWN, VK_RETURN, 0);
        return warten([&] { return !IsWindowVisible(menue); });
    }

    // A cell of the list view as a client outside reads it: the item and the text's buffer in
    // memory of the program's process, LVM_GETITEMTEXT, and the text read back from there.
    std::wstring fremdzelle(HWND liste, int zeile, int spalte) const
    {
        struct Block {
            LVITEMW eintrag;
            wchar_t text[256];
        };
        auto* dort = static_cast<Block*>(
            VirtualAllocEx(prozess.hProcess, nullptr, sizeof(Block), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        if (!dort) {
            ADD_FAILURE() << "VirtualAllocEx: " << GetLastError();
            return L"";
        }
        Block hier{};
        hier.eintrag.iSubItem = spalte;
        hier.eintrag.cchTextMax = 256;
        hier.eintrag.pszText = dort->text;
        WriteProcessMemory(prozess.hProcess, dort, &hier, sizeof(hier), nullptr);
        const LRESULT n =
            SendMessageW(liste, LVM_GETITEMTEXTW, static_cast<WPARAM>(zeile), reinterpret_cast<LPARAM>(dort));
        ReadProcessMemory(prozess.hProcess, dort, &hier, sizeof(hier), nullptr);
        VirtualFreeEx(prozess.hProcess, dort, 0, MEM_RELEASE);
        return std::wstring(hier.text, static_cast<std::size_t>(std::max<LRESULT>(n, 0)));
    }

    // The enabled edit field of a group with the caption (etdx in "Parameter", beside efdx).
    HWND feldin(std::u16string_view gruppe) const
    {
        HWND rahmen = suchen(fenster, L"Button", breit(gruppe).c_str());
        for (HWND h = rahmen ? FindWindowExW(GetParent(rahmen), nullptr, L"Edit", nullptr) : nullptr; h;
             h = FindWindowExW(GetParent(rahmen), h, L"Edit", nullptr)) {
            if (IsWindowEnabled(h)) {
                return h;
            }
        }
        return nullptr;
    }

    void setzeposition(int p) const
    {
        SendMessageW(GetParent(leiste), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, p),
                     reinterpret_cast<LPARAM>(leiste));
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

// What the program's table command gives, computed here by the window's rules themselves with
// the program's inputs at start (the coefficients 1, 1, 1, t-step 1, the regional settings).
class Nachgerechnet final : public modell::Fensterzustand {
public:
    Nachgerechnet()
    {
        wchar_t zeichen[8] = {};
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, zeichen, 8);
        trenner_ = static_cast<char16_t>(zeichen[0]);
        for (const modell::Wirkung& w : modell_.start(*this)) {
            if (w.art == modell::Wirkungsart::text) {
                texte_[w.ziel] = w.text;
            }
        }
        for (const modell::Wirkung& w : modell_.neuewtabelle(*this)) {
            if (w.art == modell::Wirkungsart::tabellen) {
                modell_.tabellenuebernehmen();
            }
        }
    }
    std::wstring zelle(int zeile, modell::Tabellenspalte spalte) const
    {
        const std::u16string t = modell_.tabellenzelle(*this, zeile, spalte);
        return std::wstring(t.begin(), t.end());
    }
    std::u16string text(Element e) const override
    {
        const auto it = texte_.find(e);
        return it != texte_.end() ? it->second : starttext(e);
    }
    bool sichtbar(Element) const override { return true; }
    bool aktiv(Element) const override { return true; }
    Element fokus() const override { return Element::keines; }
    int funktionsart() const override { return 0; }
    bool angekreuzt() const override { return false; }
    int position() const override { return 0; }
    char16_t dezimaltrenner() const override { return trenner_; }

private:
    static std::u16string starttext(Element e)
    {
        for (const modell::Steuerelement& s : modell::steuerelemente()) {
            if (s.element == e) {
                return std::u16string(s.text);
            }
        }
        return u"";
    }
    modell::Fenstermodell modell_{u"Ableitung"};
    std::map<Element, std::u16string> texte_;
    char16_t trenner_ = u',';
};

TEST_F(Fernsteuerung, DieWertetabelleVonAussenGelesenUndGesteuert)
{
    HWND liste = suchen(fenster, L"SysListView32", nullptr);
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(IsWindowVisible(liste));
    ASSERT_TRUE(menuewahl(modell::Menuebefehl::wertetabelle)) << "das Kontextmenü kam nicht";
    ASSERT_TRUE(warten([&] { return IsWindowVisible(liste) != 0; })) << "die Tabelle erschien nicht";
    EXPECT_EQ(fremdtext(liste), L"Wertetabelle");
    EXPECT_EQ(SendMessageW(liste, LVM_GETITEMCOUNT, 0, 0), 601);

    const Nachgerechnet soll;
    const modell::Tabellenspalte spalten[] = {modell::Tabellenspalte::x, modell::Tabellenspalte::f,
                                              modell::Tabellenspalte::differenzenquotient};
    for (int zeile : {0, 1, 299, 300, 301, 599, 600}) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fremdzelle(liste, zeile, i), soll.zelle(zeile, spalten[i]))
                << "Zeile " << zeile << ", Spalte " << i;
        }
    }
    // Beyond the rules' texts, what the table says of f(x) = x^2 + x + 1 at x = 0 and -3.
    EXPECT_EQ(fremdzelle(liste, 300, 0), L"0");
    EXPECT_EQ(fremdzelle(liste, 300, 1), L"1");
    EXPECT_EQ(fremdzelle(liste, 0, 1), L"7");
    EXPECT_EQ(fremdzelle(liste, 0, 2), L"");

    // The selected and focused row is p's, whatever the t-step; the scroll bar's own steps
    // and a position set from outside alike.
    HWND tschritt = feldin(modell::steuerelement(u"gbparam").text);
    ASSERT_NE(tschritt, nullptr);
    const auto gewaehlt = [&] {
        return static_cast<int>(SendMessageW(liste, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    };
    for (const wchar_t* t : {L"1", L"50"}) {
        SendMessageW(tschritt, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t));
        for (int p : {300, 600, 0}) {
            SCOPED_TRACE(std::to_string(p) + " " + utf8(t));
            setzeposition(p);
            ASSERT_EQ(stellung(), p);
            EXPECT_EQ(gewaehlt(), p);
            EXPECT_EQ(SendMessageW(liste, LVM_GETITEMSTATE, static_cast<WPARAM>(p), LVIS_SELECTED | LVIS_FOCUSED),
                      LVIS_SELECTED | LVIS_FOCUSED);
            EXPECT_EQ(SendMessageW(liste, LVM_GETSELECTEDCOUNT, 0, 0), 1);
            const int oben = static_cast<int>(SendMessageW(liste, LVM_GETTOPINDEX, 0, 0));
            EXPECT_LE(oben, p);
            EXPECT_LT(p, oben + static_cast<int>(SendMessageW(liste, LVM_GETCOUNTPERPAGE, 0, 0)));
        }
    }

    // The arrow keys in the table move p, and with it the scroll bar and the selection.
    const auto tabellentaste = [&](UINT vk) {
        const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
        SendMessageW(liste, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
        SendMessageW(liste, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | (1u << 30) | (1u << 31)));
    };
    struct Schritt {
        UINT taste;
        int position;
    };
    for (const Schritt& f : {Schritt{VK_DOWN, 1}, Schritt{VK_DOWN, 2}, Schritt{VK_UP, 1}, Schritt{VK_END, 600},
                             Schritt{VK_UP, 599}, Schritt{VK_HOME, 0}}) {
        SCOPED_TRACE(f.taste);
        tabellentaste(f.taste);
        EXPECT_EQ(stellung(), f.position);
        EXPECT_EQ(gewaehlt(), f.position);
    }

    // A click on a row puts the focus into the table and p there; then Ctrl+C typed on the
    // keyboard copies both marked rows of t-step 50 (p and l = p + 50), as the table shows them.
    setzeposition(100);
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    const int oben = static_cast<int>(SendMessageW(liste, LVM_GETTOPINDEX, 0, 0));
    // Near the bottom of the rows in view: p (and its row) stands at their top.
    RECT innen{};
    GetClientRect(liste, &innen);
    PostMessageW(liste, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, innen.bottom - 8));
    PostMessageW(liste, WM_LBUTTONUP, 0, MAKELPARAM(100, innen.bottom - 8));
    ASSERT_TRUE(warten([&] { return stellung() != 100; })) << "der Klick auf eine Zeile bewegte p nicht";
    const int p = stellung();
    EXPECT_GT(p, oben);
    EXPECT_EQ(gewaehlt(), p);
    INPUT tasten[4] = {};
    const WORD folge[4][2] = {{VK_CONTROL, 0}, {'C', 0}, {'C', KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}};
    for (int i = 0; i < 4; ++i) {
        tasten[i].type = INPUT_KEYBOARD;
        tasten[i].ki.wVk = folge[i][0];
        tasten[i].ki.dwFlags = folge[i][1];
    }
    ASSERT_EQ(SendInput(4, tasten, sizeof(INPUT)), 4u);
    std::wstring text;
    warten([&] {
        if (!OpenClipboard(nullptr)) {
            return false;
        }
        HANDLE daten = GetClipboardData(CF_UNICODETEXT);
        text = daten ? static_cast<const wchar_t*>(GlobalLock(daten)) : L"";
        if (daten) {
            GlobalUnlock(daten);
        }
        CloseClipboard();
        return !text.empty();
    });
    std::wstring kopiert = L"x\tf(x)\tDifferenzenquotient\r\n";
    for (int zeile : {p, p + 50}) {
        kopiert += fremdzelle(liste, zeile, 0) + L"\t" + fremdzelle(liste, zeile, 1) + L"\t" +
                   fremdzelle(liste, zeile, 2) + L"\r\n";
    }
    EXPECT_EQ(text, kopiert) << utf8(text);
}

} // namespace
} // namespace win32test
