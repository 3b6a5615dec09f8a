#pragma once
// The value tables as text: the x texts of the table's rows, and the whole tables for a
// spreadsheet.
//
// x_i is written with as many decimals as the sampling step has, so that the samples read as the
// decimals the step makes of them, not as the binary doubles they are: with the step 0,01, x_300
// (6.245e-17 as the table command forms it) reads "0", x_1 "-2,99", x_150 "-1,5".
// - The step's decimals (`xstellen`): the fewest k, 0 to 14, for which the step rounded to k
//   decimals reads back as the same double, as the program reads efdx's text (zahlen/zahltext.h,
//   then rounded to a double); 14 when none does. 0,01 gives 2; 0,5 gives 1; 1, 100 and 1E20
//   give 0; 0,001 gives 3; 2,5E-3 gives 4; 1E-20 and 1/3 give 14. At most 14: the table starts
//   at x_0 = -3, and at the slope text's 15 significant digits a number of that size has 14
//   decimals; beyond them only the binary error of the step would show.
// - The text (`xtext`): N = the whole number nearest x * 10^k, exactly (formed in integers from
//   x's bits, an exact half to the even neighbour), written with the decimal symbol k digits
//   from the right, a leading "0" before it, trailing zeros after it dropped (and the symbol with
//   them), "-" before a negative x unless N is 0, so never "-0". When N has more than 15 digits
//   (a large x, where the slope text shows fewer decimals than k), the slope text of x.
//
// The tables as text: a header line "x", "f(x)", "Differenzenquotient", then one line per
// sample i = 0..600 with x_i (formed as the table command forms it, as above), fwerte[i] and
// ablwerte[i], separated by tabs; ablwerte[0] carries no meaning and its cell stays empty. f and
// the quotient in the slope text format with the regional decimal symbol `trenner`. Lines end
// in "\n"; an edition may convert them for its clipboard.
//
// Example, f(x) = x^2 with the comma: the first lines are
//   "x\tf(x)\tDifferenzenquotient\n"
//   "-3\t9\t\n"
//   "-2,99\t8,9401\t-5,9899999999999\n"
// and the line of sample 300 is "0\t3,90000813738415E-33\t-0,00999999999999988".

#include <string>

#include "tables/wertetabellen.h"

namespace tabellen {

// The decimals of the x texts for the sampling step `schrittweite` (finite).
int xstellen(double schrittweite);

// x with `stellen` decimals (0 to 14), as above.
std::u16string xtext(double x, int stellen, char16_t trenner);

std::u16string wertetabellentext(double schrittweite, const Tabelle& f, const Tabelle& abl, char16_t trenner);

} // namespace tabellen
