#pragma once
// Integer text: the whole-number form that the t-step field accepts.
//
// Accepted, from first to last character: leading blanks (space only), then either a
// decimal number (optional "+" or "-", one or more digits, value within 32 bits) or a
// hexadecimal one (prefix "$", "x", "X", "0x" or "0X", no sign, one or more hex digits, at
// most 32 bits; 80000000 to FFFFFFFF stand for the negative numbers of that bit pattern),
// and nothing after the last digit.
//
// Examples: "3", " 3", "+3", "-3", "007", "$A" (10), "x1F" (31), "0x10" (16),
// "$FFFFFFFF" (-1) -> accepted; "", " ", "3 ", "2,5", "1.0", "1e2", "+", "$", "0x", "- 3",
// "-$10", "2147483648", "$100000000" -> rejected.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ganzzahltext {

std::optional<std::int32_t> textzuganzzahl(std::u16string_view text);

} // namespace ganzzahltext
