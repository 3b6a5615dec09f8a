#pragma once
// One paint pass of the plot field: background, axes with labels, the graph of f, the
// difference-quotient graph when asked for, the graph of f' when asked for, then the marker,
// the slope text and line t for the scroll position, and after them, when asked for, the
// tangent and the slope triangle (plot/zusatz.h). A failure of the slope step ends the pass
// before those two, as it ends it before line t.
//
// The pass reads only what it is given and writes only pixels; what it has to show in the
// slope field, and a failure that stopped it, come back in the result, for the window to
// apply and report.

#include <optional>
#include <string>
#include <string_view>

#include "plot/zeichenflaeche.h"
#include "tables/ableitung.h"
#include "tables/wertetabellen.h"

namespace plot {

// What the pass adds to the picture for comparing line t with the derivative; all off gives
// exactly the picture without them.
struct Zusatzanzeigen {
    bool tangente = false;   // the tangent at sample p and its slope text
    bool ableitungf = false; // the graph of the exact derivative f'
    bool dreieck = false;    // the slope triangle of line t
    bool operator==(const Zusatzanzeigen&) const = default;
};

struct Passeingaben {
    const tabellen::Tabelle& fwerte;
    const tabellen::Tabelle& ablwerte;
    std::u16string_view schrittweitetext; // text of efdx
    std::u16string_view tschritttext;     // text of etdx
    bool ableitungzeichnen;               // check state of cbabl
    int position;                         // Position of sbpos, 0..600
    char16_t trenner;                     // regional decimal symbol
    Zusatzanzeigen zusatz;                // what is drawn beyond line t
    // The polynomial of the tables, for the tangent and f'; may be nullptr only while the
    // tangent and f' are off.
    const tabellen::Polynom* polynom;
};

struct Passergebnis {
    // Set when the pass reached the slope text: the text for em (empty when the second
    // sample lies outside the table) and em's new left edge.
    std::optional<std::u16string> emtext;
    int emlinks = 0;
    // The second sample l of line t when the pass drew line t (l in the table and not p).
    std::optional<int> zweiteprobe;
    // The failure that stopped the pass, as its message without the error box's full stop.
    std::optional<std::u16string> fehler;
};

// Draws the axes and their four labels with the surface's pen, brush and font as they are.
void achsenzeichnen(Zeichenflaeche& flaeche);

// Draws line t through samples p and l (0..600, l != p) across the whole field.
void geradezeichnen(Zeichenflaeche& flaeche, const tabellen::Tabelle& fwerte, int p, int l, int m, double scale);

// The whole pass. The pen is set back on every stop, so a failure never changes later passes.
Passergebnis zeichenpass(Zeichenflaeche& flaeche, const Passeingaben& eingaben);

} // namespace plot
