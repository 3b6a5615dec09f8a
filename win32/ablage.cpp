#include "win32/ablage.h"

#include <cstring>
#include <string>
#include <vector>

#include "win32/dib.h"
#include "win32/text.h"

namespace win32 {

namespace {

// The clipboard takes the memory once it has the data; until then it is ours to free.
bool ablegen(HWND besitzer, UINT format, const void* daten, std::size_t groesse)
{
    HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, groesse);
    if (!speicher) {
        return false;
    }
    void* ziel = GlobalLock(speicher);
    if (!ziel) {
        GlobalFree(speicher);
        return false;
    }
    std::memcpy(ziel, daten, groesse);
    GlobalUnlock(speicher);
    if (!OpenClipboard(besitzer)) {
        GlobalFree(speicher);
        return false;
    }
    EmptyClipboard();
    const bool genommen = SetClipboardData(format, speicher) != nullptr;
    CloseClipboard();
    if (!genommen) {
        GlobalFree(speicher);
    }
    return genommen;
}

} // namespace

bool bildablegen(HWND besitzer, int breite, int hoehe, const std::uint32_t* punkte)
{
    const std::vector<std::uint8_t> dib = dibdaten(breite, hoehe, punkte);
    return ablegen(besitzer, CF_DIB, dib.data(), dib.size());
}

bool textablegen(HWND besitzer, std::u16string_view text)
{
    const std::wstring t = mitcrlf(text);
    return ablegen(besitzer, CF_UNICODETEXT, t.c_str(), (t.size() + 1) * sizeof(wchar_t));
}

} // namespace win32
