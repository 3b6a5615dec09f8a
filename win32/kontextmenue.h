#pragma once
// The program's context menus as Windows popup menus: the window model's entries, the switches
// checked as they stand, the separators where the model puts them. Which control has a menu,
// and what it holds, is the model's.
//
// When a menu is asked for (Windows' ways), for a control with the program's menu:
// - a right click: WM_CONTEXTMENU from the mouse, with the place of the click;
// - the context-menu key or Shift+F10 while the control has the focus: the menu opens at the
//   middle of the control. The window takes the key press itself; the WM_CONTEXTMENU that
//   Windows makes of the key for such a control is dropped, so that the key opens it once.
//
// The popup runs a modal loop of its own until the user chooses or closes it. Tests put a
// chooser in its place, which sees the menu as built and answers with an entry, and nothing
// blocks.

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "modell/kontextmenue.h"

namespace win32 {

// An entry's command identifier is its Menuebefehl (never 0, which a popup returns for "none").
HMENU menuebauen(const std::vector<modell::Menuezeile>& zeilen);

// Sees the popup as built and where it would open (screen coordinates); returns the identifier
// of the entry chosen, or 0 for none.
using Menuewaehler = std::function<UINT(HMENU menue, POINT ort)>;

// Replaces the popup with `waehler`; an empty function brings the popup back.
void setzemenuewaehler(Menuewaehler waehler);

// Shows the entries as a popup of `besitzer` at `ort` (screen coordinates) and returns the
// entry chosen, or nothing when the menu was closed without a choice.
std::optional<modell::Menuebefehl> menuezeigen(HWND besitzer, const std::vector<modell::Menuezeile>& zeilen,
                                               POINT ort);

// The context-menu key, or F10 with Shift alone (WM_KEYDOWN or WM_SYSKEYDOWN; the state of
// the other keys as GetKeyState reads it).
bool istkontextmenuetaste(const MSG& nachricht);

} // namespace win32
