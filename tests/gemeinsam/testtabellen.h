#pragma once
// Value tables for the plot tests, filled the way the table command fills them, so that the
// tests see the same doubles as the program.

#include "tables/ableitung.h"
#include "tables/wertetabellen.h"

namespace testhilfen {

struct Tabellen {
    tabellen::Tabelle f{};
    tabellen::Tabelle abl{};
};

// f(x) = a x^2 + b x + c with the sampling step 0,01: x_i = i * step - 3 rounded once to a
// double, f = ((x*x)*a + b*x) + c in the extended format, abl[k] = (f[k] - f[k-1]) / step.
Tabellen quadratisch(double a, double b, double c);

// Every entry of f is `wert`; abl as the table command would form it (zeros).
Tabellen konstant(double wert);

// f(x) = x^2, the polynomial of quadratisch(1, 0, 0).
inline const tabellen::Polynom normparabel{tabellen::Funktionsart::grad2, {1, 0, 0, 0, 0}};

// The sampling step: the double nearest 0.01, as the text "0,01" gives it.
inline constexpr double schritt = 0.01;

} // namespace testhilfen
