#include "zahlen/steigungstext.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace steigungstext {

namespace {

using boost::multiprecision::cpp_int;

constexpr int vorstellen = 18; // digits of the first, exact rounding
constexpr int stellen = 15;    // digits shown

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
    auto d = static_cast<std::uint64_t>(q);
    for (int i = vorstellen - 1; i >= 0; --i) {
        ziffern[i] = static_cast<char>('0' + d % 10);
        d /= 10;
    }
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
