#include "zahlen/steigungstext.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

#include "zahlen/runden.h"

namespace steigungstext {

namespace {

using boost::multiprecision::cpp_int;

constexpr int vorstellen = 18; // digits of the first, exact rounding
constexpr int stellen = 15;    // digits shown

void ziffernschreiben(std::uint64_t d, char (&ziffern)[vorstellen])
{
    for (int i = vorstellen - 1; i >= 0; --i) {
        ziffern[i] = static_cast<char>('0' + d % 10);
        d /= 10;
    }
}

#ifdef BOOST_HAS_INT128
// The same digits in 128-bit integers where they fit, without the general integers' allocations:
// the denominator a power of two (e <= 0) and the numerator m * 10^k below 2^128 (k <= 22), so
// every value from about 10^-4 up to 2^53, the tables' and slopes' usual ones. Exact as the
// general way below; empty where it does not fit.
std::optional<int> achtzehnstellen128(std::uint64_t m, int e, int zehner, char (&ziffern)[vorstellen])
{
    using gleitkomma::u128;
    constexpr std::uint64_t untergrenze = 100'000'000'000'000'000; // 10^17
    constexpr std::uint64_t obergrenze = untergrenze * 10;
    const int weg = -e;
    if (weg < 0 || weg > 126) {
        return std::nullopt;
    }
    for (;;) {
        const int k = vorstellen - zehner;
        if (k < 0 || k > 22) {
            return std::nullopt;
        }
        u128 z = m; // below 2^53, times 10^22 < 2^74: below 2^127
        for (int i = 0; i < k; ++i) {
            z *= 10;
        }
        const u128 q = z >> weg;
        if (q < untergrenze) {
            --zehner;
            continue;
        }
        if (q >= obergrenze) {
            ++zehner;
            continue;
        }
        auto d = static_cast<std::uint64_t>(q);
        if (weg > 0) {
            const u128 rest = z - (q << weg);
            const u128 halb = u128{1} << (weg - 1);
            if (rest > halb || (rest == halb && (d & 1u) != 0)) {
                ++d;
                if (d == obergrenze) { // 99...9 rounded up: 10^17 with the next E
                    d = untergrenze;
                    ++zehner;
                }
            }
        }
        ziffernschreiben(d, ziffern);
        return zehner;
    }
}
#endif

// betrag (finite, > 0) as d1 d2 ... d18 x 10^(E - 18), the digits rounded to nearest from the
// exact binary value, ties to even; returns E, so that betrag = 0.d1d2...d18 x 10^E.
int achtzehnstellen(double betrag, char (&ziffern)[vorstellen])
{
    // betrag = m * 2^e exactly, m a whole number of at most 53 bits.
    int e = 0;
    const double bruch = std::frexp(betrag, &e);
    const auto m = static_cast<std::uint64_t>(std::ldexp(bruch, 53));
    e -= 53;

    const cpp_int untergrenze = boost::multiprecision::pow(cpp_int(10), vorstellen - 1);
    const cpp_int obergrenze = untergrenze * 10;

    // A first guess of E from the logarithm, then corrected until 10^17 <= betrag * 10^(18 - E)
    // < 10^18 holds exactly.
    int zehner = static_cast<int>(std::floor(std::log10(betrag))) + 1;
#ifdef BOOST_HAS_INT128
    if (const auto schnell = achtzehnstellen128(m, e, zehner, ziffern)) {
        return *schnell;
    }
#endif
    cpp_int q;
    cpp_int rest;
    cpp_int nenner;
    for (;;) {
        const int k = vorstellen - zehner;
        cpp_int zaehler = m;
        nenner = 1;
        if (e > 0) {
            zaehler <<= static_cast<unsigned>(e);
        } else {
            nenner <<= static_cast<unsigned>(-e);
        }
        if (k > 0) {
            zaehler *= boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(k));
        } else {
            nenner *= boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-k));
        }
        boost::multiprecision::divide_qr(zaehler, nenner, q, rest);
        if (q < untergrenze) {
            --zehner;
        } else if (q >= obergrenze) {
            ++zehner;
        } else {
            break;
        }
    }
    const int vergleich = cpp_int(rest << 1).compare(nenner);
    if (vergleich > 0 || (vergleich == 0 && boost::multiprecision::bit_test(q, 0))) {
        ++q;
        if (q == obergrenze) { // 99...9 rounded up: 10^17 with the next E
            q = untergrenze;
            ++zehner;
        }
    }
    ziffernschreiben(static_cast<std::uint64_t>(q), ziffern);
    return zehner;
}

} // namespace

std::u16string zahlzutext(double wert, char16_t trenner)
{
    if (std::isnan(wert)) {
        return u"NAN";
    }
    if (std::isinf(wert)) {
        return wert < 0 ? u"-INF" : u"INF";
    }
    if (wert == 0.0) {
        return u"0";
    }

    char ziffern[vorstellen];
    int exponent = achtzehnstellen(std::fabs(wert), ziffern);

    // Cut to 15 digits, half up on the 16th.
    if (ziffern[stellen] >= '5') {
        int i = stellen - 1;
        while (i >= 0 && ziffern[i] == '9') {
            ziffern[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++ziffern[i];
        } else {
            ziffern[0] = '1';
            for (int j = 1; j < stellen; ++j) {
                ziffern[j] = '0';
            }
            exponent += 1;
        }
    }
    int anzahl = stellen;
    while (anzahl > 1 && ziffern[anzahl - 1] == '0') {
        --anzahl;
    }

    std::u16string text;
    if (wert < 0) {
        text += u'-';
    }
    if (exponent >= -3 && exponent <= 15) {
        if (exponent > 0) {
            for (int i = 0; i < exponent; ++i) {
                text += i < anzahl ? static_cast<char16_t>(ziffern[i]) : u'0';
            }
            if (anzahl > exponent) {
                text += trenner;
                for (int i = exponent; i < anzahl; ++i) {
                    text += static_cast<char16_t>(ziffern[i]);
                }
            }
        } else {
            text += u'0';
            text += trenner;
            text.append(static_cast<std::size_t>(-exponent), u'0');
            for (int i = 0; i < anzahl; ++i) {
                text += static_cast<char16_t>(ziffern[i]);
            }
        }
    } else {
        text += static_cast<char16_t>(ziffern[0]);
        if (anzahl > 1) {
            text += trenner;
            for (int i = 1; i < anzahl; ++i) {
                text += static_cast<char16_t>(ziffern[i]);
            }
        }
        text += u'E';
        const int zehnerexponent = exponent - 1;
        if (zehnerexponent < 0) {
            text += u'-';
        }
        const std::string betrag = std::to_string(zehnerexponent < 0 ? -zehnerexponent : zehnerexponent);
        for (const char c : betrag) {
            text += static_cast<char16_t>(c);
        }
    }
    return text;
}

} // namespace steigungstext
