#pragma once
// The exact derivative of the chosen polynomial, for the tangent and the graph of f'.
//
// f'(x) is formed in the extended format, every step rounded to the 64-bit significand, in the
// order the brackets show; n * a is formed exactly (a double times 2, 3 or 4 fits the 64-bit
// significand), and the powers are those f uses: x^2 = x*x, x^3 = x*(x*x).
//   grad2: ((2a) * x) + b
//   grad3: (((3a) * x^2) + ((2b) * x)) + c
//   grad4: ((((4a) * x^3) + ((3b) * x^2)) + ((2c) * x)) + d
// The result stays in the extended format; a caller rounds it to a double once, where it holds
// it as one (the tangent's slope, a row of the graph of f').

#include "tables/tabellenrechnung.h"
#include "zahlen/gleitkomma.h"

namespace tabellen {

// The kind and the coefficients a table command used. Before any command the polynomial is 0,
// like the tables.
struct Polynom {
    Funktionsart art = Funktionsart::grad2;
    Koeffizienten k{0, 0, 0, 0, 0};
    bool operator==(const Polynom&) const = default;
};

gleitkomma::erweitert ableitungswert(const Polynom& p, double x);

} // namespace tabellen
