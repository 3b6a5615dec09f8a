#pragma once
// Plot geometry: the mapping from sample indices and values to pixels, its rounding rule, and
// the cutting of segments to a band around the field. Plain functions without any drawing, so
// that every coordinate of a pass can be checked on its own.
//
// Every coordinate is formed in the extended format and rounded to the nearest whole number,
// an exact half to the even neighbour (187.5 -> 188, 162.5 -> 162, 212.5 -> 212). A rounded
// value stays in the extended format until it is known to fit: table values far beyond the
// field give rows far beyond the int range, and converting those would wrap.

#include <optional>

#include "zahlen/gleitkomma.h"

namespace plot {

using gleitkomma::erweitert;

// Nearest whole number, ties to even, the sign of a zero kept (zahlen/gleitkomma.h).
using gleitkomma::runden;

// The whole number `gerundet` as an int; empty when it lies outside the int range or is not a
// number.
std::optional<int> alsganzzahl(const erweitert& gerundet);

// A value as it is held in a 64-bit double, or beyond the double range kept in the extended
// format (zahlen/gleitkomma.h).
using gleitkomma::alsdouble;

// The derived values of a field of width W and height H: scale = W / 6 (not rounded), centre
// row H / 2 and centre column W / 2 (rounded). 600 x 400 gives 100, 200 and 300.
struct Geometrie {
    double scale;
    int mittelzeile;
    int mittelspalte;
};
Geometrie geometrie(int breite, int hoehe);

// Column of sample i: (i * step) * scale, rounded.
erweitert spalte(int i, double step, double scale);
// Row of value v: m - (v * scale), rounded. v = 2, 0, -2 give rows 0, 200, 400 with m = 200.
erweitert zeile(const erweitert& v, int m, double scale);
// The same for a table value, bit for bit, the way every sample of a pass takes
// (zahlen/gleitkomma.h).
inline erweitert zeile(double v, int m, double scale) { return gleitkomma::rundedifferenz(m, v, scale); }

// A pixel position that may lie far outside the field.
struct Punkt {
    erweitert x;
    erweitert y;
};

// How far the band reaches beyond each edge of the field. Wide enough that the round ends of
// the widest pen the plot uses stay outside the field when a segment is cut at the band.
inline constexpr int bandrand = 16;

// A segment after cutting: an end that was cut lies on the band's edge and need not be a whole
// pixel; an end that was not cut is the original whole-number point.
struct Bandstrecke {
    double x1, y1, x2, y2;
    bool anfanggeschnitten;
    bool endegeschnitten;
};

// The part of the segment a..b that lies within the band around a field of width W and height
// H (columns -bandrand..W+bandrand, rows -bandrand..H+bandrand), cut in the extended format;
// empty when no part of it lies there or a coordinate is not finite. What is visible of the
// cut segment is what is visible of the whole one.
std::optional<Bandstrecke> imband(const Punkt& a, const Punkt& b, int breite, int hoehe);

} // namespace plot
