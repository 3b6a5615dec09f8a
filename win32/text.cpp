#include "win32/text.h"

namespace win32 {

std::u16string fenstertext(HWND fenster)
{
    const int laenge = GetWindowTextLengthW(fenster);
    std::wstring text(static_cast<std::size_t>(laenge) + 1, L'\0');
    const int gelesen = GetWindowTextW(fenster, text.data(), laenge + 1);
    text.resize(static_cast<std::size_t>(gelesen > 0 ? gelesen : 0));
    return u16(text);
}

std::wstring mitcrlf(std::u16string_view text)
{
    std::wstring ergebnis;
    ergebnis.reserve(text.size() + text.size() / 16);
    for (char16_t c : text) {
        if (c == u'\n') {
            ergebnis += L'\r';
        }
        ergebnis += static_cast<wchar_t>(c);
    }
    return ergebnis;
}

std::u16string ohnecr(std::u16string_view text)
{
    std::u16string ergebnis;
    ergebnis.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')) {
            ergebnis += text[i];
        }
    }
    return ergebnis;
}

} // namespace win32
