#include "win32test.h"

#include "tables/wertetabellen.h"

namespace win32test {

std::string utf8(std::u16string_view text)
{
    const std::wstring breit(text.begin(), text.end());
    const int n = WideCharToMultiByte(CP_UTF8, 0, breit.data(), static_cast<int>(breit.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string ergebnis(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, breit.data(), static_cast<int>(breit.size()), ergebnis.data(), n, nullptr,
                        nullptr);
    return ergebnis;
}

void Fenstertest::SetUp()
{
    fwerte.fill(0.0);
    ablwerte.fill(0.0);
    win32::setzemeldungsempfaenger([this](const win32::Meldung& m) { meldungen.push_back(m); });
    fenster = std::make_unique<win32::Hauptfenster>(GetModuleHandleW(nullptr));
    fenster->zeigen();
    abarbeiten();
}

void Fenstertest::TearDown()
{
    fenster.reset();
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    win32::setzemeldungsempfaenger({});
}

void Fenstertest::abarbeiten()
{
    // Posted effects may post more; a few rounds take them all.
    for (int runde = 0; runde < 4; ++runde) {
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
            if (m.message == WM_QUIT) {
                continue;
            }
            if (fenster) {
                fenster->verarbeiten(m);
            } else {
                DispatchMessageW(&m);
            }
        }
    }
}

void Fenstertest::taste(UINT vk, bool umschalt)
{
    BYTE zustand[256] = {};
    GetKeyboardState(zustand);
    zustand[VK_SHIFT] = umschalt ? 0x80 : 0;
    SetKeyboardState(zustand);
    HWND ziel = GetFocus() ? GetFocus() : fenster->fenster();
    const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    PostMessageW(ziel, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
    abarbeiten();
    ziel = GetFocus() ? GetFocus() : fenster->fenster();
    PostMessageW(ziel, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | (1u << 30) | (1u << 31)));
    abarbeiten();
    zustand[VK_SHIFT] = 0;
    SetKeyboardState(zustand);
}

void Fenstertest::tippen(std::u16string_view text)
{
    for (char16_t c : text) {
        PostMessageW(GetFocus(), WM_CHAR, static_cast<WPARAM>(c), 1);
    }
    abarbeiten();
}

void Fenstertest::klicken(HWND ziel)
{
    PostMessageW(ziel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    PostMessageW(ziel, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    abarbeiten();
}

void Fenstertest::menue(Element eintrag)
{
    // What the menu sends when the user chooses the entry.
    PostMessageW(fenster->fenster(), WM_COMMAND, MAKEWPARAM(static_cast<UINT>(eintrag), 0), 0);
    abarbeiten();
}

std::u16string Fenstertest::text(Element e) const
{
    wchar_t puffer[4096] = {};
    const int n = GetWindowTextW(h(e), puffer, 4096);
    return std::u16string(puffer, puffer + n);
}

void Fenstertest::setzetext(Element e, std::u16string_view text)
{
    SetWindowTextW(h(e), std::wstring(text.begin(), text.end()).c_str());
}

wchar_t Fenstertest::trenner()
{
    wchar_t zeichen[8] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, zeichen, 8);
    return zeichen[0];
}

} // namespace win32test
