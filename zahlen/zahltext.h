#pragma once
// Decimal number text: the one conversion from text to number that the program uses for
// the coefficients, the sampling step and the t-step.
//
// Accepted, from first to last character: blanks (space only), an optional sign, digits with
// at most one decimal separator (at least one of digits or separator), an optional exponent
// ("E" or "e", optional sign, digits; digits are taken only while the exponent read so far is
// below 500), blanks. The value is the exact number the text spells, rounded once to the
// extended format (to nearest, ties to even); a text whose digits or value exceed the extended
// range is rejected. Below that range the x87 would give 0 or a denormal number; the extended
// type has no denormals and gives a zero of the text's sign instead, which is what every use
// sees, since each rounds the value to a double or adds it to a whole number first.
//
// Examples with the comma as separator: "1,5" -> 1.5; " -1,5E+1 " -> -15; "," -> 0;
// "5," -> 5; ",5" -> 0.5; "2e" -> 2; "1.5", "", " ", "-", "e5", "1.000" -> rejected.
//
// The conversion never consults the C library's locale.

#include <optional>
#include <string>
#include <string_view>

#include "zahlen/gleitkomma.h"

namespace zahltext {

// The value of `text`, or empty when the text is rejected. `trenner` is the regional
// decimal symbol.
std::optional<gleitkomma::erweitert> textzuzahl(std::u16string_view text, char16_t trenner);

// The failure message for a rejected text: "'%s' ist kein gültiger Gleitkommawert" with the
// whole text, blanks included, in place of %s.
std::u16string ungueltigmeldung(std::u16string_view text);

} // namespace zahltext
