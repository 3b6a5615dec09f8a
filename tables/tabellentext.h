#pragma once
// The value tables as text for a spreadsheet: a header line "x", "f(x)", "Differenzenquotient",
// then one line per sample i = 0..600 with x_i (formed as the table command forms it),
// fwerte[i] and ablwerte[i], separated by tabs; ablwerte[0] carries no meaning and its cell
// stays empty. Every number in the slope text format with the regional decimal symbol
// `trenner`. Lines end in "\n"; an edition may convert them for its clipboard.
//
// Example, f(x) = x^2 with the comma: the first lines are
//   "x\tf(x)\tDifferenzenquotient\n"
//   "-3\t9\t\n"
//   "-2,99\t8,9401\t-5,9899999999999\n"

#include <string>

#include "tables/wertetabellen.h"

namespace tabellen {

std::u16string wertetabellentext(double schrittweite, const Tabelle& f, const Tabelle& abl, char16_t trenner);

} // namespace tabellen
