#pragma once
// Line t and its slope: the t-step, the second sample, the slope, the marker row and the two
// end values of line t, as plain functions; then the slope step of a pass that draws them.
//
// With the sampling step 0,01 and scale 100, c1 = p, and for a whole-number t-step the second
// sample is l = p + t and s = (fwerte[p + t] - fwerte[p]) * 100 / t.

#include <optional>
#include <string_view>

#include "plot/abbildung.h"
#include "plot/zeichenpass.h"
#include "tables/wertetabellen.h"

namespace plot {

// The t-step from the text of etdx. A text that the t-step check accepts as a whole number
// ("3", "-1", "$A", "0x10") gives that number; any other text goes through the decimal
// conversion ("2,5" with the comma). Empty when neither accepts it.
std::optional<erweitert> tschritt(std::u16string_view text, char16_t trenner);

struct Steigung {
    erweitert c1 = 0; // column of sample p, rounded, held as a double
    erweitert c2 = 0; // t + c1, held as a double
    // The second sample, c2 / (step * scale) rounded; empty when it lies outside 0..600 or is
    // not a number, and then nothing below is formed.
    std::optional<int> l;
    // The failure of the slope's quotient (0 / 0, or a rise over no distance); then s and the
    // marker row are not formed.
    std::optional<std::u16string_view> fehler;
    erweitert s = 0;           // ((fwerte[l] - fwerte[p]) / (c2 - c1)) * scale, held as a double
    erweitert markerzeile = 0; // m - s * scale, rounded
};

// The values of the slope step for position p (0..600) and t-step t. Every value is formed in
// the extended format and held as a double where the step holds it so; values beyond the
// double range stay in the extended format and never fail.
Steigung steigungberechnen(const tabellen::Tabelle& fwerte, int p, const erweitert& t, double step, double scale,
                           int m);

// The values of line t at samples 0 and 600: fwerte[p] - (p * d) / (l - p) and
// fwerte[p] + ((600 - p) * d) / (l - p), d = fwerte[l] - fwerte[p]. p and l in 0..600, l != p.
struct Geradenwerte {
    erweitert links;
    erweitert rechts;
};
Geradenwerte geradenwerte(const tabellen::Tabelle& fwerte, int p, int l);

// A line across the field from column 0 to column 600 (just right of the last visible one)
// through the rows of `w`, in the given pen; the pen is as before afterwards.
void geradeueberdasfeld(Zeichenflaeche& flaeche, const Geradenwerte& w, Farbe farbe, int breite, int m,
                        double scale);

// The second point of line t as the slope step drew it: sample l (in the table, not p) and the
// t-step t.
struct Zweiterpunkt {
    int l;
    erweitert t;
};

// The slope step of a pass, after the graphs: the blue marker, the slope text and em's place
// in `ergebnis`, then line t. A failure goes into `ergebnis.fehler`; a second sample outside
// the table gives no marker, no line t and an empty slope text. Returns the second point when
// line t was drawn.
std::optional<Zweiterpunkt> steigungsschritt(Zeichenflaeche& flaeche, const Passeingaben& eingaben, double step,
                                             double scale, int m, Passergebnis& ergebnis);

} // namespace plot
