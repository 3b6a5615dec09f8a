#include "zahlen/steigungstext.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace steigungstext {

namespace {

constexpr int vorstellen = 18; // digits of the first, exact rounding
constexpr int stellen = 15;    // digits shown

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

    // std::to_chars rounds from the exact binary value and ignores the locale:
    // "d.ddddddddddddddddde±x".
    char puffer[64];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert),
                                        std::chars_format::scientific, vorstellen - 1);
    if (ergebnis.ec != std::errc()) {
        return u"NAN";
    }

    char ziffern[vorstellen];
    for (char& c : ziffern) {
        c = '0';
    }
    int anzahl = 0;
    const char* z = puffer;
    for (; z != ergebnis.ptr && *z != 'e'; ++z) {
        if (*z >= '0' && *z <= '9' && anzahl < vorstellen) {
            ziffern[anzahl++] = *z;
        }
    }
    int exponent = 0;
    if (z != ergebnis.ptr) {
        ++z; // the 'e'
        if (z != ergebnis.ptr && *z == '+') {
            ++z; // from_chars takes no plus sign
        }
        std::from_chars(z, ergebnis.ptr, exponent);
    }
    exponent += 1; // from d.ddd x 10^x to 0.dddd x 10^E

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
    anzahl = stellen;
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
