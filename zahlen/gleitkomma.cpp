#include "zahlen/gleitkomma.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace gleitkomma {

namespace {

#ifdef BOOST_HAS_INT128
// The significand (hidden bit included) and the exponent of its last bit, for a normal double:
// value = m * 2^e.
bool normal(double wert, std::uint64_t& m, int& e)
{
    const auto bits = detail::bitsvon(wert);
    const int feld = static_cast<int>((bits >> 52) & 0x7FF);
    if (feld == 0 || feld == 0x7FF) {
        return false;
    }
    m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    e = feld - 1023 - 52;
    return true;
}

int bitlaenge(u128 z) { return detail::hoechstesbit(z) + 1; }

// z rounded to `bits` significant bits (zahlen/runden.h), in the same unit; the result may carry
// into one bit more, which is then a power of two and exact.
u128 gerundet(u128 z, int bits)
{
    const int weg = bitlaenge(z) - bits;
    if (weg <= 0) {
        return z;
    }
    return rechtsgerundet128(z, weg) << weg;
}

// m - v * s with each step rounded as in the extended format, then to a whole number, in 128-bit
// integers. Empty where the general path is needed: a value or factor that is not a normal
// double, a negative factor, or a product whose last bit lies at or above 2^0 or below 2^-95,
// where the result is far outside the int range or the product too small to move it.
std::optional<erweitert> schnelledifferenz(int m, double v, double s)
{
    std::uint64_t vm = 0, sm = 0;
    int ve = 0, se = 0;
    if (!normal(v, vm, ve) || !normal(s, sm, se) || s < 0) {
        return std::nullopt;
    }
    // The product, exactly (106 bits at most), then rounded to 64 significant bits.
    const u128 genau = static_cast<u128>(vm) * sm;
    const int weg = std::max(bitlaenge(genau) - 64, 0);
    const u128 produkt = gerundet(genau, 64) >> weg; // below 2^64, or exactly 2^64
    const int q = ve + se + weg;                     // exponent of the product's last bit
    if (q >= 0 || q < -95) {
        return std::nullopt;
    }
    const int k = -q;
    // m - v * s in units of 2^q, exactly: |m| * 2^k < 2^126 and the product below 2^65.
    const u128 mbetrag = static_cast<u128>(m < 0 ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m))
                         << k;
    const bool mnegativ = m < 0;
    const bool pnegativ = v < 0; // the factor is positive: the product has the sign of v
    // m - p = m + (-p): a sum of magnitudes or a difference.
    const bool pabgezogennegativ = !pnegativ; // the sign of -p
    u128 betrag = 0;
    bool negativ = false;
    if (mnegativ == pabgezogennegativ) {
        betrag = mbetrag + produkt;
        negativ = mnegativ;
    } else if (mbetrag >= produkt) {
        betrag = mbetrag - produkt;
        negativ = mnegativ;
    } else {
        betrag = produkt - mbetrag;
        negativ = pabgezogennegativ;
    }
    if (betrag == 0) {
        return detail::null(false); // an exact zero difference is +0
    }
    // Rounded to 64 significant bits, then to a whole number.
    const u128 ganz = rechtsgerundet128(gerundet(betrag, 64), k);
    if (ganz == 0) {
        return detail::null(negativ);
    }
    // |m - v * s| < 2^31 + 2^64 * 2^q <= 2^31 + 2^63: the whole number fits 64 bits.
    return detail::ganzzahl(negativ, static_cast<std::uint64_t>(ganz));
}
#endif

} // namespace

erweitert rundedifferenz(int m, double v, double s)
{
#ifdef BOOST_HAS_INT128
    if (const auto schnell = schnelledifferenz(m, v, s)) {
        return *schnell;
    }
#endif
    return runden(aus(m) - aus(v) * aus(s));
}

} // namespace gleitkomma
