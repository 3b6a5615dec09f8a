#include "win32/kontextmenue.h"

#include <utility>

#include "win32/text.h"

namespace win32 {

namespace {

Menuewaehler& waehler()
{
    static Menuewaehler w;
    return w;
}

bool gedrueckt(int taste) { return GetKeyState(taste) < 0; }

} // namespace

void setzemenuewaehler(Menuewaehler w) { waehler() = std::move(w); }

HMENU menuebauen(const std::vector<modell::Menuezeile>& zeilen)
{
    HMENU menue = CreatePopupMenu();
    for (const modell::Menuezeile& zeile : zeilen) {
        if (zeile.befehl == modell::Menuebefehl::trenner) {
            AppendMenuW(menue, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const std::wstring text = breit(zeile.text);
        const UINT art = MF_STRING | (zeile.schalter && zeile.an ? MF_CHECKED : MF_UNCHECKED);
        AppendMenuW(menue, art, static_cast<UINT_PTR>(zeile.befehl), text.c_str());
    }
    return menue;
}

std::optional<modell::Menuebefehl> menuezeigen(HWND besitzer, const std::vector<modell::Menuezeile>& zeilen,
                                               POINT ort)
{
    HMENU menue = menuebauen(zeilen);
    UINT gewaehlt = 0;
    if (waehler()) {
        gewaehlt = waehler()(menue, ort);
    } else {
        // TPM_RETURNCMD: the choice comes back here rather than as a WM_COMMAND.
        gewaehlt = static_cast<UINT>(TrackPopupMenuEx(menue, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, ort.x,
                                                      ort.y, besitzer, nullptr));
    }
    DestroyMenu(menue);
    if (gewaehlt == 0 || gewaehlt >= static_cast<UINT>(modell::Menuebefehl::anzahl)) {
        return std::nullopt;
    }
    return static_cast<modell::Menuebefehl>(gewaehlt);
}

bool istkontextmenuetaste(const MSG& m)
{
    if (m.message != WM_KEYDOWN && m.message != WM_SYSKEYDOWN) {
        return false;
    }
    const bool sonst = gedrueckt(VK_CONTROL) || gedrueckt(VK_MENU) || gedrueckt(VK_LWIN) || gedrueckt(VK_RWIN);
    if (m.wParam == VK_APPS) {
        return !sonst && !gedrueckt(VK_SHIFT);
    }
    return m.wParam == VK_F10 && gedrueckt(VK_SHIFT) && !sonst;
}

} // namespace win32
