#pragma once
// The value table sgwerte: the program's tables as a table of rows beside the controls, shown
// while the context menu's switch "Wertetabelle zeigen" is on. Everything an edition shows of
// it comes from here and from the window model (Fenstermodell::tabelle…); an edition only
// builds its toolkit's table, asks for the texts of the rows it shows and applies the effects.
//
// - Columns: "x", "f(x)", "Differenzenquotient", and "f′(x)" (the exact derivative at x_i, as
//   the tangent forms it) while "Tangente zeigen" or "Ableitung f′ zeigen" is on.
// - One row per sample i = 0..600: x_i with as many decimals as the sampling step has (row 300
//   reads "0", row 1 "-2,99"), fwerte[i], ablwerte[i] (empty in row 0), f'(x_i); every number
//   in the slope text format with the regional decimal symbol. The tables are those of the
//   last completed command (before any command the zero tables and f' = 0, as the plot shows).
// - The row of the position p is selected, the row of the second sample l of line t is marked
//   as well when the slope step has one in the table; both are those of the last paint pass,
//   so they follow the scroll bar at every step. The edition keeps the selected row in view.
// - Keys in the table (without Alt or Meta): Up/Down a row, Page Up/Down a page of the rows in
//   view, Home/End the first/last row: the position moves there, as if the scroll bar had
//   been moved (the scroll bar then raises its change, which paints). Ctrl+C copies the
//   selected rows as the table text copies them (header line, tabs, "\n"), with the columns
//   that are shown. A click on a row moves the position to it.
// - In the Tab order the table is one stop after the last control, while it is shown.

#include <span>
#include <string>
#include <string_view>

namespace modell {

enum class Tabellenspalte : int { x = 0, f = 1, differenzenquotient = 2, ableitung = 3 };

// The column's header text: "x", "f(x)", "Differenzenquotient", "f′(x)".
std::u16string_view spaltentitel(Tabellenspalte s);

// The name a screen reader says for the table.
inline constexpr std::u16string_view tabellenname = u"Wertetabelle";

// The columns' widths and the rows' height in logical pixels, for every edition alike (the
// table's place is its entry in the layout table, modell/anordnung.h).
int spaltenbreite(Tabellenspalte s);
inline constexpr int tabellenzeilenhoehe = 16;

// The keys the table takes.
enum class Tabellentaste { hoch, runter, bildhoch, bildrunter, pos1, ende, kopieren };

// What the edition shows as marked: the selected row (the position p) and the row of the second
// sample l, or -1 when the last pass had no second sample in the table (or l is p).
struct Tabellenmarken {
    int gewaehlt = 0;
    int zweite = -1;
    bool operator==(const Tabellenmarken&) const = default;
};

} // namespace modell
