#include "zahlen/zahltext.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>
#include <stdlib.h>

namespace zahltext {

namespace {

// Decimal digits of the largest extended value (about 1.19e4932). A whole number with more
// significant digits is beyond the range; one with exactly this many may or may not be.
constexpr std::int64_t hoechststellen = 4933;

// Values below 1e-4951 lie under half the smallest denormal (about 3.6e-4951) and read as 0.
constexpr std::int64_t kleinsterexponent = -4951;

// The exponent takes no further digit once it has reached this value.
constexpr int exponentgrenze = 500;

bool istziffer(char16_t z) { return z >= u'0' && z <= u'9'; }

// The C library converts only in a fixed "C" locale, so that the decimal point of the
// environment's LC_NUMERIC (which Qt installs) never changes the reading.
locale_t clocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The correctly rounded value of the canonical text "<ziffern>e<exponent>".
long double umwandeln(const std::string& ziffern, std::int64_t exponent)
{
    std::string kanonisch = ziffern;
    kanonisch += 'e';
    kanonisch += std::to_string(exponent);
    return strtold_l(kanonisch.c_str(), nullptr, clocale());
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
    if (stellen == hoechststellen && std::isinf(umwandeln(ziffern, 0))) {
        return std::nullopt;
    }

    long double betrag = 0.0L;
    if (stellen > 0) {
        const std::int64_t skala = exponent - nachkommastellen;
        // The value lies in [10^(stellen-1+skala), 10^(stellen+skala)).
        if (stellen - 1 + skala >= hoechststellen) {
            return std::nullopt;
        }
        if (stellen + skala >= kleinsterexponent) {
            betrag = umwandeln(ziffern, skala);
            if (std::isinf(betrag)) {
                return std::nullopt;
            }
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
