#include "zahlen/zahltext.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace zahltext {

namespace {

using boost::multiprecision::cpp_int;
using gleitkomma::erweitert;

// Decimal digits of the largest extended value (about 1.19e4932). A whole number with more
// significant digits is beyond the range; one with exactly this many may or may not be.
constexpr std::int64_t hoechststellen = 4933;

// Values below 1e-4951 lie under half the smallest x87 denormal (about 3.6e-4951) and read as 0.
constexpr std::int64_t kleinsterexponent = -4951;

// The exponent takes no further digit once it has reached this value.
constexpr int exponentgrenze = 500;

// The binary exponents of the x87 format: values from 2^-16382 up are normal; below, the x87
// keeps a denormal with the fixed spacing 2^-16445.
constexpr int kleinsternormalexponent = -16382;
constexpr int groesterexponent = 16383;

bool istziffer(char16_t z) { return z >= u'0' && z <= u'9'; }

std::int64_t hoechstesbit(const cpp_int& n) { return static_cast<std::int64_t>(boost::multiprecision::msb(n)); }

// zaehler / nenner (both positive) rounded once to the x87 format, to nearest with ties to
// even, on the grid of its denormals below 2^-16382; empty when that rounds beyond the largest
// finite value. A denormal result is given as zero: the extended type has no denormals, and
// every use of a decimal text rounds it to a double, where both are zero.
std::optional<erweitert> runden(const cpp_int& zaehler, const cpp_int& nenner)
{
    // e = floor(log2(zaehler / nenner)), from the bit lengths and one comparison.
    std::int64_t e = hoechstesbit(zaehler) - hoechstesbit(nenner);
    if (e >= 0 ? zaehler < (nenner << static_cast<unsigned>(e))
               : (zaehler << static_cast<unsigned>(-e)) < nenner) {
        --e;
    }
    if (e > groesterexponent) {
        return std::nullopt;
    }
    e = std::max<std::int64_t>(e, kleinsternormalexponent);

    // q = floor(v * 2^(63 - e)): 64 bits for a normal value, fewer for a denormal one.
    const std::int64_t schub = 63 - e;
    cpp_int q;
    cpp_int rest;
    const cpp_int& teiler = schub >= 0 ? nenner : (nenner << static_cast<unsigned>(-schub));
    boost::multiprecision::divide_qr(schub >= 0 ? cpp_int(zaehler << static_cast<unsigned>(schub)) : zaehler,
                                     teiler, q, rest);
    const int vergleich = cpp_int(rest << 1).compare(teiler);
    if (vergleich > 0 || (vergleich == 0 && boost::multiprecision::bit_test(q, 0))) {
        ++q;
    }
    if ((q >> 64) != 0) { // rounded up to 2^64: the next power of two
        q >>= 1;
        ++e;
        if (e > groesterexponent) {
            return std::nullopt;
        }
    }
    if (!boost::multiprecision::bit_test(q, 63)) {
        return erweitert(0); // a denormal of the x87, or zero
    }
    return boost::multiprecision::ldexp(erweitert(static_cast<std::uint64_t>(q)), static_cast<int>(e - 63));
}

// The value of the whole number `ziffern` times 10^skala, rounded once; empty when out of range.
std::optional<erweitert> umwandeln(const std::string& ziffern, std::int64_t skala)
{
    const cpp_int zahl(ziffern);
    if (skala >= 0) {
        return runden(zahl * boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(skala)), cpp_int(1));
    }
    return runden(zahl, boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-skala)));
}

} // namespace

std::optional<gleitkomma::erweitert> textzuzahl(std::u16string_view text, char16_t trenner)
{
    const std::size_t laenge = text.size();
    std::size_t pos = 0;
    while (pos < laenge && text[pos] == u' ') {
        ++pos;
    }

    bool negativ = false;
    if (pos < laenge && (text[pos] == u'+' || text[pos] == u'-')) {
        negativ = text[pos] == u'-';
        ++pos;
    }

    // The significant digits (leading zeros dropped) of the whole number formed by the
    // integer part and the fraction. More than `hoechststellen` of them put that number out
    // of range, so no more are kept than one beyond.
    std::string ziffern;
    std::int64_t stellen = 0;
    std::int64_t nachkommastellen = 0;
    const auto ziffer = [&](char16_t z) {
        if (stellen == 0 && z == u'0') {
            return;
        }
        ++stellen;
        if (stellen <= hoechststellen) {
            ziffern += static_cast<char>(z);
        }
    };

    const std::size_t mantissenanfang = pos;
    while (pos < laenge && istziffer(text[pos])) {
        ziffer(text[pos]);
        ++pos;
    }
    if (pos < laenge && text[pos] == trenner) {
        ++pos;
        while (pos < laenge && istziffer(text[pos])) {
            ziffer(text[pos]);
            ++nachkommastellen;
            ++pos;
        }
    }
    if (pos == mantissenanfang) {
        return std::nullopt;
    }

    std::int64_t exponent = 0;
    if (pos < laenge && (text[pos] == u'E' || text[pos] == u'e')) {
        ++pos;
        bool exponentnegativ = false;
        if (pos < laenge && (text[pos] == u'+' || text[pos] == u'-')) {
            exponentnegativ = text[pos] == u'-';
            ++pos;
        }
        while (pos < laenge && istziffer(text[pos]) && exponent < exponentgrenze) {
            exponent = exponent * 10 + (text[pos] - u'0');
            ++pos;
        }
        if (exponentnegativ) {
            exponent = -exponent;
        }
    }

    while (pos < laenge && text[pos] == u' ') {
        ++pos;
    }
    if (pos != laenge) {
        return std::nullopt;
    }

    if (stellen > hoechststellen) {
        return std::nullopt;
    }
    if (stellen == hoechststellen && !umwandeln(ziffern, 0)) {
        return std::nullopt;
    }

    erweitert betrag(0);
    if (stellen > 0) {
        const std::int64_t skala = exponent - nachkommastellen;
        // The value lies in [10^(stellen-1+skala), 10^(stellen+skala)).
        if (stellen - 1 + skala >= hoechststellen) {
            return std::nullopt;
        }
        if (stellen + skala >= kleinsterexponent) {
            const auto wert = umwandeln(ziffern, skala);
            if (!wert) {
                return std::nullopt;
            }
            betrag = *wert;
        }
    }
    return negativ ? -betrag : betrag;
}

std::u16string ungueltigmeldung(std::u16string_view text)
{
    std::u16string meldung = u"'";
    meldung += text;
    meldung += u"' ist kein g\u00fcltiger Gleitkommawert";
    return meldung;
}

} // namespace zahltext
