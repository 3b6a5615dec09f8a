#pragma once
// The extended type and its four basic operations.
//
// `erweitert` is Boost.Multiprecision's cpp_bin_float with a 64-bit significand and the exponent
// range of the x87's 80-bit format (2^-16382 to below 2^16384), without expression templates.
// Its operations round to nearest with ties to even, as the x87 does (the rule of
// zahlen/runden.h), with two differences that this header deals with:
//
// - Boost 1.74 rounds a - b wrongly when the exponents differ by exactly 65, the smaller operand is
//   not a power of two and the larger one has an odd significand: it gives the larger one less one
//   unit in the last place, though the exact difference lies less than half a unit below the
//   larger one. The overloads below give the larger one there.
// - For a difference whose right operand is a temporary, the library forms -(b - a) in that
//   temporary instead of a - b. That is the same number except for a zero: 0 - 0 must be +0
//   when rounding to nearest, but -(0 - 0) is -0. The overload below forms a - b itself.
// - The library's operations work on general multi-word integers and take some hundred
//   instructions each. Where the compiler has a 128-bit integer, the overloads below form
//   products, sums, differences and quotients of finite non-zero operands with it exactly and
//   round once; every other case (zeros, infinities, NaN, a result beyond the exponent range) and
//   every platform without such an integer goes to the library.
//
// Both are checked against the x87 itself by fuzz/erweitert_fuzz.cpp.
//
// The overloads are plain functions in the library's namespace, found there by argument-dependent
// lookup and preferred to its templates. This header is the only place that names the type, so
// every use sees them.

#include <bit>
#include <cstdint>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include "zahlen/runden.h"

namespace gleitkomma {

using erweiterttraeger =
    boost::multiprecision::backends::cpp_bin_float<64, boost::multiprecision::backends::digit_base_2, void,
                                                   std::int16_t, -16382, 16383>;
using erweitert = boost::multiprecision::number<erweiterttraeger, boost::multiprecision::et_off>;

namespace detail {

inline constexpr int kleinsterexponent = erweiterttraeger::min_exponent; // -16382
inline constexpr int groessterexponent = erweiterttraeger::max_exponent; // 16383

// Whether the value is finite and not zero: the exponents above the largest mark zero, infinity
// and NaN.
inline bool endlichnichtnull(const erweiterttraeger& wert) { return wert.exponent() <= groessterexponent; }

// The 64-bit significand (top bit set) of a finite non-zero value: value = m * 2^(exponent - 63).
inline std::uint64_t signifikand(const erweiterttraeger& wert)
{
    const auto* glieder = wert.bits().limbs();
    if constexpr (sizeof(*glieder) >= sizeof(std::uint64_t)) {
        return static_cast<std::uint64_t>(glieder[0]);
    } else {
        return (static_cast<std::uint64_t>(glieder[1]) << 32) | glieder[0];
    }
}

// sign * m * 2^(exponent - 63), m with its top bit set, exponent in range.
inline void setzen(erweiterttraeger& wert, bool negativ, std::uint64_t m, int exponent)
{
    wert.bits() = m;
    wert.exponent() = static_cast<std::int16_t>(exponent);
    wert.sign() = negativ;
}

#ifdef BOOST_HAS_INT128
inline int hoechstesbit(u128 z)
{
    const auto oben = static_cast<std::uint64_t>(z >> 64);
    return oben != 0 ? 127 - std::countl_zero(oben) : 63 - std::countl_zero(static_cast<std::uint64_t>(z));
}

// Sets `wert` to sign * z * 2^skala, z > 0, rounded once to 64 bits (zahlen/runden.h). Bit 0 of
// z may stand for further bits below it that are not all zero, as long as at least two bits of z
// are cut off. False when the result lies outside the exponent range; `wert` is then unchanged.
inline bool gerundetsetzen(erweiterttraeger& wert, bool negativ, u128 z, int skala)
{
    const int oben = hoechstesbit(z);
    int exponent = skala + oben;
    std::uint64_t m = 0;
    if (oben > 63) {
        const u128 gerundet = rechtsgerundet128(z, oben - 63);
        const bool uebertrag = (gerundet >> 64) != 0; // 2^64: the next power of two
        m = uebertrag ? std::uint64_t{1} << 63 : static_cast<std::uint64_t>(gerundet);
        exponent += uebertrag ? 1 : 0;
    } else {
        m = static_cast<std::uint64_t>(z) << (63 - oben);
    }
    if (exponent < kleinsterexponent || exponent > groessterexponent) {
        return false;
    }
    setzen(wert, negativ, m, exponent);
    return true;
}

// |a| + |b| or |a| - |b| (with |a| >= |b|), both finite and non-zero, with the sign `negativ`.
inline bool betragsumme(erweiterttraeger& wert, bool negativ, const erweiterttraeger& a, const erweiterttraeger& b,
                        bool differenz)
{
    // a = ma * 2^(ea - 63) = (ma * 2^63) * 2^(ea - 126); b in the same unit, shifted by d.
    const int d = a.exponent() - b.exponent();
    const u128 x = static_cast<u128>(signifikand(a)) << 63;
    const u128 bvoll = static_cast<u128>(signifikand(b)) << 63;
    u128 y = 0;
    bool klebt = false; // bits of b below the unit that are not zero
    if (d >= 127) {
        klebt = true;
    } else {
        y = bvoll >> d;
        klebt = d > 63 && (bvoll & ((u128{1} << d) - 1)) != 0;
    }
    u128 z = 0;
    if (differenz) {
        // With bits cut off, the exact difference lies in (x - y - 1, x - y).
        z = x - y - (klebt ? 1 : 0);
        if (z == 0) {
            return false;
        }
    } else {
        z = x + y; // below 2^128: x and y are below 2^127
    }
    if (klebt) {
        z |= 1u; // at least 62 bits are cut off: d > 63 leaves z at or above 2^125
    }
    return gerundetsetzen(wert, negativ, z, a.exponent() - 126);
}

// a + (-1)^umkehren b for finite non-zero a and b.
inline bool summe(erweiterttraeger& wert, const erweiterttraeger& a, const erweiterttraeger& b, bool umkehren)
{
    const bool bnegativ = b.sign() != umkehren;
    if (a.sign() == bnegativ) {
        return a.exponent() >= b.exponent() ? betragsumme(wert, a.sign(), a, b, false)
                                            : betragsumme(wert, a.sign(), b, a, false);
    }
    const bool agroesser =
        a.exponent() != b.exponent() ? a.exponent() > b.exponent() : signifikand(a) >= signifikand(b);
    return agroesser ? betragsumme(wert, a.sign(), a, b, true) : betragsumme(wert, bnegativ, b, a, true);
}

inline bool produkt(erweiterttraeger& wert, const erweiterttraeger& a, const erweiterttraeger& b)
{
    const u128 z = static_cast<u128>(signifikand(a)) * signifikand(b);
    return gerundetsetzen(wert, a.sign() != b.sign(), z, a.exponent() + b.exponent() - 126);
}

inline bool quotient(erweiterttraeger& wert, const erweiterttraeger& a, const erweiterttraeger& b)
{
    // (ma * 2^64) / mb lies in (2^63, 2^65): 64 or 65 bits of the quotient, and the remainder.
    const std::uint64_t mb = signifikand(b);
    const u128 zaehler = static_cast<u128>(signifikand(a)) << 64;
    const u128 q = zaehler / mb;
    const auto r = static_cast<std::uint64_t>(zaehler - q * mb);
    // 65 bits: the last one is the half bit and the remainder the bits below it. 64 bits: the
    // remainder against half the divisor gives both.
    int exponent = a.exponent() - b.exponent();
    std::uint64_t m = 0;
    if ((q >> 64) != 0) {
        m = halbzurgeraden(static_cast<std::uint64_t>(q >> 1), (q & 1u) != 0, r != 0);
    } else {
        const u128 doppelt = static_cast<u128>(r) << 1;
        m = halbzurgeraden(static_cast<std::uint64_t>(q), doppelt >= mb, r != 0 && doppelt != mb);
        --exponent;
    }
    if (m == 0) { // 2^64: the next power of two
        m = std::uint64_t{1} << 63;
        ++exponent;
    }
    if (exponent < kleinsterexponent || exponent > groessterexponent) {
        return false;
    }
    setzen(wert, a.sign() != b.sign(), m, exponent);
    return true;
}
#endif

// The case of Boost 1.74's subtraction described at the top: |a| and |b| differ in exponent by
// exactly 65, the larger has an odd significand and the smaller is not a power of two. Then the
// difference of magnitudes is the larger operand's magnitude.
inline bool fehlrundung(const erweiterttraeger& a, const erweiterttraeger& b, bool& agroesser)
{
    if (!endlichnichtnull(a) || !endlichnichtnull(b)) {
        return false;
    }
    const int abstand = a.exponent() - b.exponent();
    agroesser = abstand > 0;
    if (abstand != 65 && abstand != -65) {
        return false;
    }
    const erweiterttraeger& gross = agroesser ? a : b;
    const erweiterttraeger& klein = agroesser ? b : a;
    return (signifikand(gross) & 1u) != 0 && eval_lsb(klein.bits()) != erweiterttraeger::bit_count - 1;
}

// a + b (umkehren false) or a - b (umkehren true) by the library, with the case above mended.
inline void bibliothekssumme(erweiterttraeger& wert, const erweiterttraeger& a, const erweiterttraeger& b,
                             bool umkehren)
{
    using boost::multiprecision::backends::do_eval_add;
    using boost::multiprecision::backends::do_eval_subtract;
    bool agroesser = false;
    if ((a.sign() == b.sign()) != umkehren) {
        do_eval_add(wert, a, b);
    } else if (fehlrundung(a, b, agroesser)) {
        if (agroesser) {
            wert = a;
        } else {
            wert = b;
            if (umkehren) {
                wert.negate();
            }
        }
    } else {
        do_eval_subtract(wert, a, b);
    }
}

} // namespace detail

} // namespace gleitkomma

namespace boost::multiprecision::backends {

inline void eval_add(gleitkomma::erweiterttraeger& wert, const gleitkomma::erweiterttraeger& a,
                     const gleitkomma::erweiterttraeger& b)
{
    using namespace gleitkomma::detail;
#ifdef BOOST_HAS_INT128
    if (endlichnichtnull(a) && endlichnichtnull(b) && summe(wert, a, b, false)) {
        return;
    }
#endif
    bibliothekssumme(wert, a, b, false);
}

inline void eval_subtract(gleitkomma::erweiterttraeger& wert, const gleitkomma::erweiterttraeger& a,
                          const gleitkomma::erweiterttraeger& b)
{
    using namespace gleitkomma::detail;
#ifdef BOOST_HAS_INT128
    if (endlichnichtnull(a) && endlichnichtnull(b) && summe(wert, a, b, true)) {
        return;
    }
#endif
    bibliothekssumme(wert, a, b, true);
}

inline void eval_multiply(gleitkomma::erweiterttraeger& wert, const gleitkomma::erweiterttraeger& a,
                          const gleitkomma::erweiterttraeger& b)
{
    using namespace gleitkomma::detail;
#ifdef BOOST_HAS_INT128
    if (endlichnichtnull(a) && endlichnichtnull(b) && produkt(wert, a, b)) {
        return;
    }
#endif
    eval_multiply<64, digit_base_2, void, std::int16_t, -16382, 16383>(wert, a, b);
}

inline void eval_divide(gleitkomma::erweiterttraeger& wert, const gleitkomma::erweiterttraeger& a,
                        const gleitkomma::erweiterttraeger& b)
{
    using namespace gleitkomma::detail;
#ifdef BOOST_HAS_INT128
    if (endlichnichtnull(a) && endlichnichtnull(b) && quotient(wert, a, b)) {
        return;
    }
#endif
    eval_divide<64, digit_base_2, void, std::int16_t, -16382, 16383>(wert, a, b);
}

} // namespace boost::multiprecision::backends

namespace boost::multiprecision {

// Preferred, as a plain function, to the library's template for a temporary right operand.
inline gleitkomma::erweitert operator-(const gleitkomma::erweitert& a, gleitkomma::erweitert&& b)
{
    gleitkomma::erweitert differenz;
    eval_subtract(differenz.backend(), a.backend(), b.backend());
    return differenz;
}

} // namespace boost::multiprecision
