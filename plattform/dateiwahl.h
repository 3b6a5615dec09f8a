#pragma once
// The file dialog that asks where to save the picture, behind one seam: tests put a chooser in
// its place, which sees what the dialog would ask and answers with a path, and nothing blocks.

#include <QString>

#include <functional>

class QWidget;

namespace plattform {

struct Dateiwahl {
    QString titel;     // the dialog's caption
    QString vorschlag; // the suggested file name, with its suffix
    QString dateityp;  // the one file type offered, e.g. "PNG-Bild (*.png)"
};

using Dateiwaehler = std::function<QString(const Dateiwahl&)>;

// Replaces the dialog with `waehler`; an empty function brings the dialog back.
void setzedateiwaehler(Dateiwaehler waehler);

// Asks where to save; the path chosen, or an empty string when the user cancelled. A name
// typed without a suffix gets the suggestion's.
QString speicherort(QWidget* eltern, const Dateiwahl& wahl);

} // namespace plattform
