#pragma once
// The dialog that asks where to save the picture (Windows' common "Speichern unter" dialog),
// behind one seam: tests put a chooser in its place, which sees what the dialog would ask and
// answers with a path, and nothing blocks.

#include <windows.h>

#include <functional>
#include <string>

namespace win32 {

struct Dateiwahl {
    std::u16string titel;     // the dialog's caption
    std::u16string vorschlag; // the suggested file name, with its suffix
    std::u16string dateityp;  // the one file type offered, e.g. "PNG-Bild (*.png)"
};

// The path chosen, or an empty string for a cancelled dialog.
using Dateiwaehler = std::function<std::u16string(const Dateiwahl&)>;

// Replaces the dialog with `waehler`; an empty function brings the dialog back.
void setzedateiwaehler(Dateiwaehler waehler);

// Asks where to save, modal to `besitzer`; the path chosen, or an empty string when the user
// cancelled. A name typed without a suffix gets the suggestion's; an existing file is replaced
// only once the user has agreed.
std::u16string speicherort(HWND besitzer, const Dateiwahl& wahl);

} // namespace win32
