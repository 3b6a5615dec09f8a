#pragma once
// The window's layout as every native edition builds it: each control with its kind, parent,
// designed bounds (left, top, width, height in logical pixels of the parent's client area),
// caption or first text, and its name for screen readers. The editions create their own
// toolkit's controls from this table; none of them writes a position or a caption again.
//
// Parents come before their children. A control with no parent lies in the window's client
// area. Bounds that the window's creation replaces are given once more below the table
// (`rollleistenlage`, `steigungslage`; the plot field keeps `zeichenfeldlage`).

#include <array>
#include <span>
#include <string_view>

#include "modell/elemente.h"

namespace modell {

enum class Art {
    zeichenfeld,  // the plot field: a surface of its own, no frame
    radiogruppe,  // a framed group of exclusive choices (its entries: `funktionsarten`)
    gruppe,       // a framed group box with a caption, holding other controls
    beschriftung, // a label that sizes itself to its text
    eingabe,      // a one-line edit field
    ankreuz,      // a check box, the box left of its caption
    rollleiste,   // a horizontal scroll bar, 0..600 (see rollleiste.h)
    knopf,        // a push button
    memo,         // a multi-line edit field: lines wrap, no scroll bars, Enter a new line
    tabelle,      // the value table: a list of rows with a header, scrolling (modell/wertetabelle.h)
};

struct Steuerelement {
    std::u16string_view name; // as the window's design names it
    Art art;
    std::u16string_view eltern;        // empty: the client area
    Rechteck lage;                     // as designed
    std::u16string_view text;          // caption or first text; the memos' and efdx's come at start
    Element element = Element::keines; // what the rules call it, if they do
    bool aktiv = true;                 // false: greyed, takes no focus and no input
    bool sichtbar = true;              // false: hidden until the menu opens it
    bool standard = false;             // a default button
    std::u16string_view zugaenglich{}; // what a screen reader says; empty: the caption
};

// Every control of the window, parents first.
std::span<const Steuerelement> steuerelemente();

// The control of this name; the program's own names only (anything else is a fault).
const Steuerelement& steuerelement(std::u16string_view name);

// The entries of the kind choice, top to bottom; ItemIndex 0 is selected at first.
inline constexpr std::array<std::u16string_view, 3> funktionsarten = {
    u"f(x) = ax^2+bx+c", u"f(x) = ax^3+bx^2+cx+d", u"f(x) = ax^4+bx^3+cx^2+dx+e"};

// Where the kind choice puts entry `eintrag` of `eintraege` in its own coordinates, as the classic
// radio group arranges them: one column of equal rows below the caption, whose font's line is
// `zeilenhoehe` high; 8 pixels in from either side, the rows from one pixel below the caption's
// line to 5 pixels above the bottom (the rest of the division left over at the bottom).
Rechteck auswahlzeile(const Rechteck& gruppe, int zeilenhoehe, int eintrag, int eintraege);

// The menu bar's two commands, left to right.
struct Menueeintrag {
    Element element;
    std::u16string_view text;
};
inline constexpr std::array<Menueeintrag, 2> menue = {Menueeintrag{Element::Anleitung1, u"Anleitung"},
                                                      Menueeintrag{Element::Info1, u"Info"}};

inline constexpr std::u16string_view fenstertitel = u"Darstellung von Funktionen";
// The window's outer bounds on the screen when it is not maximised, frame included.
inline constexpr Rechteck fensterlage{138, 106, 696, 480};

// Where the window's creation puts the scroll bar and the slope box: under the plot field, on
// its columns. Their heights stay as designed.
inline constexpr Rechteck rollleistenlage{20, 500, 600, 16};
inline constexpr Rechteck steigungslage{20, 550, 600, 41};

// The page on a narrow screen held upright (a phone): the same controls in one column, top to
// bottom in the order of `spalte`, the plot field first at the column's width and at its aspect
// ratio, the scroll bar and the slope box with it at that width. Every other size of the table
// is `mass` times larger there, so that the texts (11 pixels) and the smallest controls (the
// check box, 17 pixels high; the scroll bar, 16) are large enough to read and to touch; a box
// spans the column, and the controls inside it keep their places in proportion to its width.
// A panel lies over the column's top, as it lies over the plot field in the window.
struct Schmaleanordnung {
    int bisbreite; // narrow below this width of the page, in CSS pixels, when it is upright
    double mass;   // the table's sizes times this
    int rand;      // logical pixels between the column and the page's edges
    int abstand;   // logical pixels between two controls of the column
    std::array<std::u16string_view, 9> spalte; // every control of the client area but the panels
};
inline constexpr Schmaleanordnung schmaleanordnung{640,
                                                   1.5,
                                                   8,
                                                   12,
                                                   {u"pbzfeld", u"sbpos", u"gbm", u"rgfunktauswahl", u"GroupBox1",
                                                    u"gbparam", u"bnfunkt", u"Button1", u"sgwerte"}};

// What the plot field says to a screen reader beyond its name.
inline constexpr std::u16string_view zeichenfeldbeschreibung =
    u"Bereich -3 < x < 3 und -2 < y < 2; der blaue Punkt zeigt die Steigung der Gerade t";

} // namespace modell
