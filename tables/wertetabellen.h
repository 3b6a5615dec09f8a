#pragma once
// The value tables: the program's only computed data.
//
// fwerte[i] is f at sample i (x_i = i * step - 3, i = 0..600); ablwerte[i] for i = 1..600 is
// the backward difference quotient (fwerte[i] - fwerte[i-1]) / step. ablwerte[0] is never
// written. Both start as zeros and are rewritten only by the table command.

#include <array>
#include <cstdint>

namespace tabellen {

inline constexpr int anzahlwerte = 601; // samples 0..600
inline constexpr int letzterwert = anzahlwerte - 1;

using Tabelle = std::array<double, anzahlwerte>;

} // namespace tabellen

extern tabellen::Tabelle fwerte;
extern tabellen::Tabelle ablwerte;
