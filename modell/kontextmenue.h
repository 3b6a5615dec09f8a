#pragma once
// The context menu of the plot field: its entries and every text that belongs to it, written
// here once for every edition.
//
// Opened on the plot field: "Bild kopieren", "Bild als PNG speichern …", "Bild als SVG
// speichern …", "Wertetabelle kopieren", a separator, then the four switches "Tangente
// zeigen", "Ableitung f′ zeigen", "Steigungsdreieck zeigen" (each checkable; all off at start,
// nothing is stored), and "Wertetabelle zeigen" (the value table beside the controls, off
// at start, not stored either).
//
// Opened on the scroll bar sbpos (its right click, or the context-menu key or Shift+F10 while
// it has the focus): the same entries, then a separator and the scroll bar's own entries,
// worded and grouped as Qt's German translation words and groups its scroll bar menu:
// "Linker Rand", "Rechter Rand", a separator, "Eine Seite nach links", "Eine Seite nach
// rechts", a separator, "Nach links scrollen", "Nach rechts scrollen". ("Hierher scrollen" is
// left out: it needs the place of a click, which the keyboard has not got.)
//
// What each entry does is the window model's (Fenstermodell::menuebefehl).

#include <string_view>
#include <vector>

namespace modell {

// The numbers are part of the page's interface to the core.
enum class Menuebefehl : int {
    trenner = 0,
    bildkopieren,
    pngspeichern,
    svgspeichern,
    tabellekopieren,
    tangente,
    ableitungf,
    dreieck,
    wertetabelle,
    // the scroll bar's own entries
    linkerrand,
    rechterrand,
    seitelinks,
    seiterechts,
    schrittlinks,
    schrittrechts,
    anzahl
};

struct Menuezeile {
    Menuebefehl befehl;
    std::u16string_view text; // empty for a separator
    bool schalter;            // a checkable entry
    bool an;                  // its check state
    bool operator==(const Menuezeile&) const = default;
};

// The entry's text ("" for the separator).
std::u16string_view menuetext(Menuebefehl b);

// Whether the entry is one of the four switches.
bool istschalter(Menuebefehl b);

// The picture's file formats, as `Wirkungsart::bildspeichern` numbers them.
enum class Bildformat : int { png = 0, svg = 1 };

// The suggested file name: "Ableitung.png", "Ableitung.svg".
std::u16string_view bilddateiname(Bildformat f);

// For an edition that asks with a file dialog: its caption ("Bild als PNG speichern", the
// entry's text without its dots) and the file type it offers ("PNG-Bild (*.png)").
std::u16string_view speichertitel(Bildformat f);
std::u16string_view dateityp(Bildformat f);

// The message of the error box when the picture file cannot be written; %s stands for the
// file's name.
inline constexpr std::u16string_view speicherfehlermeldung = u"Die Datei „%s“ konnte nicht gespeichert werden";

} // namespace modell
