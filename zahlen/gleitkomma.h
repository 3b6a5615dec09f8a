#pragma once
// The arithmetic conventions of the whole program, in one place.
//
// Every expression is evaluated in the 80-bit extended format of the x87 (64-bit significand,
// exponents from -16382 to 16383, round to nearest, ties to even) and rounded to a 64-bit double
// only where a value is stored as one. Overflow at such a store is a failure; underflow is not.
//
// The type is `erweitert` (zahlen/erweitertrechnen.h): Boost.Multiprecision's cpp_bin_float with
// that significand and exponent range, not `long double`, so that every platform computes the
// same bits. Unlike the x87 it has no denormal numbers: a result below 2^-16382 in magnitude
// becomes a zero of its sign. The arithmetic of the program starts from doubles and whole numbers
// and never comes near that range; only a decimal text can spell such a value (zahlen/zahltext.h).
//
// Operands of other types are converted with `aus`, never implicitly: the library's own
// conversion from double is exact but slow, and a mixed product with the whole number 0 would not
// always keep the sign of a zero the way the x87 does.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "zahlen/erweitertrechnen.h"

namespace gleitkomma {

namespace detail {

inline constexpr int signifikandbits = 64;

inline std::uint64_t signifikand(const erweitert& wert) { return signifikand(wert.backend()); }

// sign * m * 2^(exponent - 63), m with its top bit set.
inline erweitert zusammensetzen(bool negativ, std::uint64_t m, int exponent)
{
    erweitert wert;
    setzen(wert.backend(), negativ, m, exponent);
    return wert;
}

inline bool endlichnichtnull(const erweitert& wert) { return endlichnichtnull(wert.backend()); }

// A zero of the given sign.
inline erweitert null(bool negativ)
{
    erweitert wert;
    wert.backend().sign() = negativ;
    return wert;
}

// The whole number sign * betrag, betrag > 0, exactly: built from its bits, not through the
// library's general integers.
inline erweitert ganzzahl(bool negativ, std::uint64_t betrag)
{
    const int fuehrend = std::countl_zero(betrag);
    return zusammensetzen(negativ, betrag << fuehrend, 63 - fuehrend);
}

// The bits of a double and back (std::bit_cast is missing from some standard libraries in use).
inline std::uint64_t bitsvon(double wert)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &wert, sizeof bits);
    return bits;
}
inline double ausbits(std::uint64_t bits)
{
    double wert = 0;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

} // namespace detail

// A whole number, exactly.
inline erweitert aus(int wert)
{
    if (wert == 0) {
        return erweitert();
    }
    const bool negativ = wert < 0;
    // Formed unsigned, so that the smallest int has a magnitude too.
    const std::uint64_t betrag =
        negativ ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(wert))
                : static_cast<std::uint64_t>(wert);
    return detail::ganzzahl(negativ, betrag);
}

// A double, exactly. (The library's own conversion takes the value apart in 31-bit pieces.)
inline erweitert aus(double wert)
{
    const auto bits = detail::bitsvon(wert);
    const bool negativ = (bits >> 63) != 0;
    const int feld = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    if (feld == 0x7FF) {
        if (bruch != 0) {
            return std::numeric_limits<erweitert>::quiet_NaN();
        }
        return negativ ? -std::numeric_limits<erweitert>::infinity() : std::numeric_limits<erweitert>::infinity();
    }
    if (feld == 0) {
        if (bruch == 0) {
            return detail::null(negativ);
        }
        // A denormal double: bruch * 2^-1074, normal in the extended format.
        const int fuehrend = std::countl_zero(bruch);
        return detail::zusammensetzen(negativ, bruch << fuehrend, 63 - fuehrend - 1074);
    }
    return detail::zusammensetzen(negativ, (bruch | (std::uint64_t{1} << 52)) << 11, feld - 1023);
}

inline bool endlich(const erweitert& wert) { return boost::multiprecision::isfinite(wert); }
inline bool unendlich(const erweitert& wert) { return boost::multiprecision::isinf(wert); }
inline bool keinezahl(const erweitert& wert) { return boost::multiprecision::isnan(wert); }
inline erweitert betrag(const erweitert& wert) { return boost::multiprecision::abs(wert); }

// The value rounded once to a double, to nearest with ties to even, as the x87 stores it:
// beyond the double range an infinity, below it a denormal double or a zero of its sign.
inline double rundeaufdouble(const erweitert& wert)
{
    if (!detail::endlichnichtnull(wert)) {
        if (keinezahl(wert)) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const double d = unendlich(wert) ? std::numeric_limits<double>::infinity() : 0.0;
        return wert.backend().sign() ? -d : d;
    }
    const bool negativ = wert.backend().sign();
    int exponent = wert.backend().exponent();
    const std::uint64_t m = detail::signifikand(wert);
    const double unendlichkeit =
        negativ ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (exponent > 1023) {
        return unendlichkeit;
    }
    // Keep the bits of m above `weg`, round on the rest; beyond 64 bits all of m lies below half
    // of the smallest denormal double.
    const int weg = exponent >= -1022 ? 11 : 11 + (-1022 - exponent);
    const std::uint64_t q = weg <= 64 ? rechtsgerundet64(m, weg) : 0;
    std::uint64_t bits = 0;
    if (exponent >= -1022) {
        if (q == (std::uint64_t{1} << 53)) {
            ++exponent; // 2^53: the next power of two, whose bits below the hidden one are zero
            if (exponent > 1023) {
                return unendlichkeit;
            }
        }
        bits = (static_cast<std::uint64_t>(exponent + 1023) << 52) | (q & ((std::uint64_t{1} << 52) - 1));
    } else {
        // A denormal double; a carry into bit 52 gives the smallest normal one by itself.
        bits = q;
    }
    if (negativ) {
        bits |= std::uint64_t{1} << 63;
    }
    return detail::ausbits(bits);
}

// Rounds an extended value to a double; empty when the result is beyond the double range.
inline std::optional<double> zudouble(const erweitert& wert)
{
    const double d = rundeaufdouble(wert);
    if (!std::isfinite(d)) {
        return std::nullopt;
    }
    return d;
}

// A value as it is held in a 64-bit double: rounded to a double where it fits. Beyond the double
// range it stays in the extended format, so that a huge but finite input never fails.
inline erweitert alsdouble(const erweitert& wert)
{
    const double d = rundeaufdouble(wert);
    if (std::isinf(d) && endlich(wert)) {
        return wert;
    }
    return aus(d);
}

// The value as an int when it is a whole number below 2^30 in magnitude (a zero of either sign
// gives 0); empty for a fraction, a larger value, an infinity or NaN. Read off the
// representation, for the many pixel positions that are small whole numbers.
inline std::optional<int> kleineganzzahl(const erweitert& wert)
{
    const int exponent = wert.backend().exponent();
    if (exponent == erweiterttraeger::exponent_zero) {
        return 0;
    }
    if (exponent < 0 || exponent > 29) {
        return std::nullopt; // a fraction below 1, too large, infinite or NaN
    }
    const std::uint64_t m = detail::signifikand(wert);
    const int weg = detail::signifikandbits - 1 - exponent;
    if ((m & ((std::uint64_t{1} << weg) - 1)) != 0) {
        return std::nullopt;
    }
    const auto betrag = static_cast<int>(m >> weg);
    return wert.backend().sign() ? -betrag : betrag;
}

// The nearest whole number, an exact half to the even one; the sign of a zero result is the
// sign of the value (-0.5 gives -0). Infinities and NaN stay as they are.
inline erweitert runden(const erweitert& wert)
{
    const int exponent = wert.backend().exponent();
    if (exponent >= detail::signifikandbits - 1) {
        return wert; // a whole number already, zero, infinity or NaN
    }
    const bool negativ = wert.backend().sign();
    // Below 0.5 (exponent -2 and less) the nearest whole number is zero.
    const std::uint64_t q =
        exponent >= -1 ? rechtsgerundet64(detail::signifikand(wert), detail::signifikandbits - 1 - exponent) : 0;
    return q == 0 ? detail::null(negativ) : detail::ganzzahl(negativ, q);
}

// runden(aus(m) - aus(v) * aus(s)): the nearest whole number to m - v * s, the product and the
// difference each rounded to the extended format first, bit for bit as those operations give it
// (the sign of a zero included). The plot's row of a table value, formed for every sample of
// every pass: where both doubles are normal, s is positive and the product's last bit lies
// between 2^-95 and 2^-1 (the product between about 2^-32 and 2^63), it is formed in 128-bit
// integers without the library (zahlen/gleitkomma.cpp); elsewhere, and without such integers,
// by the operations themselves.
erweitert rundedifferenz(int m, double v, double s);

} // namespace gleitkomma
