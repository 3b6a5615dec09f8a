#pragma once
// Slope text: a double written in the general number format with 15 significant digits.
//
// 0 of either sign gives "0". Otherwise the magnitude is written with 18 significant digits,
// rounded to nearest, then cut to 15 (rounding half up on the 16th digit), trailing zeros
// dropped; fixed notation for decimal exponents E (value = 0.d1d2... x 10^E) from -3 to 15,
// scientific notation with "E" otherwise ("-" before a negative exponent, never "+");
// a leading "-" for negative values; `trenner` is the regional decimal symbol.
//
// Examples with the comma: 2 -> "2"; -0.5 -> "-0,5"; 1/3 -> "0,333333333333333";
// 0.1 + 0.2 -> "0,3"; 0.00005 -> "5E-5"; 1e15 -> "1E15"; 1e15 - 1 -> "999999999999999".
//
// The program passes only finite values; NaN gives "NAN" and infinity "INF" or "-INF".
//
// The conversion never consults the C library's locale.

#include <string>

namespace steigungstext {

std::u16string zahlzutext(double wert, char16_t trenner);

} // namespace steigungstext
