#pragma once
// The arithmetic of the value tables: sample positions, the three polynomial kinds in their
// fixed order of evaluation, and the filling of both tables with overflow detection.

#include "tables/wertetabellen.h"
#include "zahlen/gleitkomma.h"

namespace tabellen {

// ItemIndex of the function-kind choice.
enum class Funktionsart { grad2 = 0, grad3 = 1, grad4 = 2 };

struct Koeffizienten {
    double a = 1, b = 1, c = 1, d = 1, e = 1;
    bool operator==(const Koeffizienten&) const = default;
};

// x_i = i * step - 3, formed in the extended format and rounded once to a double.
double stelle(int i, double schrittweite);

// f(x) for the kind, every step held in the extended format:
//   grad2: ((x^2*a) + (b*x)) + c
//   grad3: (((x^3*a) + (x^2*b)) + (c*x)) + d
//   grad4: ((((x^4*a) + (x^3*b)) + (x^2*c)) + (d*x)) + e
// with x^2 = x*x, x^3 = x*(x*x), x^4 = (x*x)*(x*x).
gleitkomma::erweitert funktionswert(Funktionsart art, double x, const Koeffizienten& k);

// Where filling stopped: `fertig`, or an overflow while rounding an entry to a double.
enum class Fuellstand { fertig, ueberlaufbeiwert, ueberlaufbeiquotient };

// Rewrites f[0..600], then abl[1..600], in ascending order. At an overflow the failing entry
// and all later ones keep their previous values (abl stays wholly unchanged when sampling
// fails).
Fuellstand tabellenfuellen(Funktionsart art, const Koeffizienten& k, double schrittweite, Tabelle& f,
                           Tabelle& abl);

} // namespace tabellen
