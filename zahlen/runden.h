#pragma once
// Rounding a whole number to fewer bits: the one rounding rule of the program. Every operation
// of the extended format, its conversion to a double, its rounding to a whole number and the
// plot's rows round with these functions.
//
// The rule: z shifted right by `weg` bits, to nearest, an exact half to the even neighbour.
// With q = floor(z / 2^weg) and the cut bits r = z - q * 2^weg, the result is
//
//   q + 1  when r > 2^(weg - 1), or r = 2^(weg - 1) and q is odd;
//   q      otherwise.
//
// Examples, with the cut bits after a point (checked in tests/zahlen/runden_test.cpp):
//
//   rechtsgerundet64(0b1011, 2) = 0b11    10.11  -> 11   above the half
//   rechtsgerundet64(0b1001, 2) = 0b10    10.01  -> 10   below the half
//   rechtsgerundet64(0b1010, 2) = 0b10    10.10  -> 10   a half, q even: stays
//   rechtsgerundet64(0b1110, 2) = 0b100   11.10  -> 100  a half, q odd: up, one bit more
//   rechtsgerundet64(2^63, 64)  = 0       0.1    -> 0    a half of nothing is the even 0
//
// The result may be one bit longer than z >> weg (a run of ones carries into the next power of
// two); the caller keeps that bit or moves the exponent. A caller may also let bit 0 of z stand
// for any bits below it that are not all zero, as long as at least two bits are cut off: bit 0
// then lies below the half bit and only tells "below half" from "zero", which is all the rule
// asks of it.
//
// One function per width; `weg` must lie in the range given, and nothing is checked: these sit
// on the path of every operation. Written with bit operations instead of comparisons joined by
// && and ||, they compile to shifts, masks and one setcc, without a branch (GCC 12, -O2, x86-64):
// the half bit of real data is as likely set as not, which a branch would mispredict.

#include <cstdint>

#include <boost/config.hpp>

namespace gleitkomma {

// The rule on its own, for a caller that has the cut bits not as a whole number but as the half
// bit and whether any bit below it is set (a quotient and its remainder): q + 1 when `halb` is
// set and `darunter` or q is odd, else q. q + 1 wraps to 0 when q is 2^64 - 1.
inline std::uint64_t halbzurgeraden(std::uint64_t q, bool halb, bool darunter)
{
    return q + (static_cast<std::uint64_t>(halb) & (static_cast<std::uint64_t>(darunter) | q) & 1u);
}

// z / 2^weg rounded as above, 1 <= weg <= 64 (64 keeps nothing of z and rounds it to 0 or 1).
inline std::uint64_t rechtsgerundet64(std::uint64_t z, int weg)
{
    const std::uint64_t mithalb = z >> (weg - 1); // q and, as its last bit, the half bit
    const std::uint64_t q = mithalb >> 1;
    const std::uint64_t darunter = (z & ((std::uint64_t{1} << (weg - 1)) - 1)) != 0 ? 1 : 0;
    // Up when the half bit is set and either a bit below it or the last bit of q is.
    return q + (mithalb & (darunter | q) & 1u);
}

#ifdef BOOST_HAS_INT128
// The unsigned 128-bit integer of the compilers that have one; where it is missing the extended
// format's operations go to Boost.Multiprecision's general integers (zahlen/erweitertrechnen.h).
using u128 = boost::uint128_type;

// z / 2^weg rounded as above, 1 <= weg <= 128.
inline u128 rechtsgerundet128(u128 z, int weg)
{
    const u128 mithalb = z >> (weg - 1);
    const u128 q = mithalb >> 1;
    const u128 darunter = (z & ((u128{1} << (weg - 1)) - 1)) != 0 ? 1 : 0;
    return q + (mithalb & (darunter | q) & 1u);
}
#endif

} // namespace gleitkomma
