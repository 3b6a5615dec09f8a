#pragma once
// What the pass can add to compare line t with the derivative: the graph of the exact
// derivative f', the tangent at sample p with its slope, and the slope triangle of line t.
// Their values as plain functions, then the drawing steps of a pass.
//
// f' comes from the polynomial of the tables (tables/ableitung.h), at x_i = i * step - 3 as the
// table command forms it. Every value below is formed in the extended format and held as a
// double where it says so; a value beyond the double range stays in the extended format, as the
// slope of line t does, so that no value makes the pass fail: its row lies far outside the field
// and is clipped (plot/strecken.h).
//
// Colours: f' and the tangent red (255, 0, 0), the triangle fuchsia (255, 0, 255); all 1 pixel.

#include <array>
#include <optional>
#include <string>

#include "plot/abbildung.h"
#include "plot/geradet.h"
#include "plot/zeichenflaeche.h"
#include "tables/ableitung.h"
#include "tables/wertetabellen.h"

namespace plot {

// f'(x_i), held as a double: the value of the graph of f' at sample i.
erweitert ableitungsgraphwert(const tabellen::Polynom& polynom, int i, double step);

// The tangent's slope per unit, f'(x_p), held as a double.
inline erweitert tangentensteigung(const tabellen::Polynom& polynom, int p, double step)
{
    return ableitungsgraphwert(polynom, p, step);
}

// The tangent's values at samples 0 and 600, for its slope s per unit, each formed with a
// 64-bit significand and held as a double:
//   links  = fwerte[p] - ((p * step) * s)
//   rechts = fwerte[p] + (((600 - p) * step) * s)
// (the distances in x as the samples' columns count them, the product first, then the sum).
Geradenwerte tangentenwerte(const tabellen::Tabelle& fwerte, int p, const erweitert& s, double step);

// The slope triangle of line t through samples p and l: the leg across from (column p, row of
// fwerte[p]) to column l, then the leg up or down to (column l, row of fwerte[l]). Its labels:
// dx = t * step (the t-step times the sampling step) and dy = fwerte[l] - fwerte[p], each
// rounded to a double.
struct Steigungsdreieck {
    erweitert spaltep, spaltel; // columns of samples p and l
    erweitert zeilep, zeilel;   // rows of fwerte[p] and fwerte[l]
    double dx;
    double dy;
};
Steigungsdreieck steigungsdreieck(const tabellen::Tabelle& fwerte, int p, int l, const erweitert& t, double step,
                                  double scale, int m);

// Where the triangle's labels stand (their cells' top-left corners): "Δx = ..." from the left end
// of the leg across, 3 pixels below it when the other leg goes up (or has no length), else 16
// above it (3 and a line); "Δy = ..." 4 pixels right of the leg up or down, centred on its
// middle row, but on a short leg no lower than the line above "Δx" (or no higher than the line
// below it), so that the two never overlap. A label whose row lies beyond the band around the
// field would not show and is left out (empty).
struct Beschriftungsorte {
    std::optional<int> dxx, dxy;
    std::optional<int> dyx, dyy;
};
Beschriftungsorte beschriftungsorte(const Steigungsdreieck& d, int hoehe);

// The texts, in the slope text format.
std::u16string tangententext(const erweitert& s, char16_t trenner); // "Tangente: m = ..."
std::u16string dxtext(double dx, char16_t trenner);                 // "Δx = ..."
std::u16string dytext(double dy, char16_t trenner);                 // "Δy = ..."

// The drawing steps. Each sets its pen and the brush for its labels, and sets them back.
// The graph of f' from sample 0 to sample 600, like the graph of f; `spalten` are the pass's
// columns of the samples.
void ableitungfzeichnen(Zeichenflaeche& flaeche, const tabellen::Polynom& polynom,
                        const std::array<erweitert, tabellen::anzahlwerte>& spalten, double step, double scale,
                        int m);
// The tangent at sample p from column 0 to column 600, and its slope text at (5, 5).
void tangentezeichnen(Zeichenflaeche& flaeche, const tabellen::Tabelle& fwerte, const tabellen::Polynom& polynom,
                      int p, double step, double scale, int m, char16_t trenner);
// The slope triangle of line t through samples p and l (l != p, both in the table), t-step t.
void dreieckzeichnen(Zeichenflaeche& flaeche, const tabellen::Tabelle& fwerte, int p, int l, const erweitert& t,
                     double step, double scale, int m, char16_t trenner);

} // namespace plot
