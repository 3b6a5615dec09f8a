#include "tables/tabellentext.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include <boost/config.hpp>
#ifndef BOOST_HAS_INT128
#include <boost/multiprecision/cpp_int.hpp>
#endif

#include "tables/tabellenrechnung.h"
#include "zahlen/gleitkomma.h"
#include "zahlen/runden.h"
#include "zahlen/steigungstext.h"
#include "zahlen/zahltext.h"

namespace tabellen {

namespace {

// m * 5^k for m below 2^53 and k up to 14 stays below 2^86.
#ifdef BOOST_HAS_INT128
using Ganz = gleitkomma::u128;
#else
using Ganz = boost::multiprecision::uint128_t;
#endif

constexpr int groesstestellen = 14;
// The x text's whole number N has at most 15 digits, as many as the slope text shows.
constexpr std::uint64_t textgrenze = 1'000'000'000'000'000;

constexpr std::array<std::uint64_t, groesstestellen + 1> fuenferpotenzen = [] {
    std::array<std::uint64_t, groesstestellen + 1> p{};
    p[0] = 1;
    for (int k = 1; k <= groesstestellen; ++k) {
        p[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k) - 1] * 5;
    }
    return p;
}();

// The whole number nearest |wert| * 10^stellen (0 <= stellen <= 14), an exact half to the even
// one, when it is below `grenze` (at most 2^63); empty for a larger one or a value that is not
// finite. Exact: |wert| = m * 2^e with m a whole number below 2^53, so |wert| * 10^k =
// (m * 5^k) * 2^(e + k), a whole number below 2^86 shifted; a shift to the right is rounded by the
// program's one rule (zahlen/runden.h) on the bits it cuts. No step of it is rounded on its own,
// as a product in the extended format would be before its rounding to a whole number.
std::optional<std::uint64_t> naechsteganzzahl(double wert, int stellen, std::uint64_t grenze)
{
    const std::uint64_t bits = gleitkomma::detail::bitsvon(wert);
    const int feld = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t bruch = bits & ((std::uint64_t{1} << 52) - 1);
    if (feld == 0x7FF) {
        return std::nullopt;
    }
    if (feld == 0 && bruch == 0) {
        return 0;
    }
    const std::uint64_t m = feld == 0 ? bruch : bruch | (std::uint64_t{1} << 52);
    const int schub = (feld == 0 ? 1 : feld) - 1075 + stellen; // the value is z * 2^schub
    const Ganz z = Ganz(m) * Ganz(fuenferpotenzen[static_cast<std::size_t>(stellen)]);
    if (schub >= 0) {
        // z * 2^schub >= 2^(64 + schub) when z has 64 bits or more: beyond any bound here.
        if (schub >= 63 || (z >> (63 - schub)) != 0) {
            return std::nullopt;
        }
        const auto n = static_cast<std::uint64_t>(z) << schub;
        return n < grenze ? std::optional<std::uint64_t>(n) : std::nullopt;
    }
    const int weg = -schub;
    if (weg > 100) {
        return 0; // z below 2^86: the value lies below 2^-14
    }
    const Ganz q = z >> weg;
    if (q >= Ganz(grenze)) {
        return std::nullopt;
    }
    const bool halb = ((z >> (weg - 1)) & Ganz(1)) != Ganz(0);
    const bool darunter = (z & ((Ganz(1) << (weg - 1)) - Ganz(1))) != Ganz(0);
    const std::uint64_t n = gleitkomma::halbzurgeraden(static_cast<std::uint64_t>(q), halb, darunter);
    return n < grenze ? std::optional<std::uint64_t>(n) : std::nullopt;
}

// The decimal text of n / 10^stellen: a leading "0" before the symbol, trailing zeros dropped.
std::u16string dezimaltext(std::uint64_t n, int stellen, char16_t trenner)
{
    char16_t ziffern[24];
    int anzahl = 0;
    do {
        ziffern[anzahl++] = static_cast<char16_t>(u'0' + n % 10);
        n /= 10;
    } while (n != 0 || anzahl <= stellen);
    // ziffern[0] is the last digit; those below `stellen` are the decimals. Trailing zeros go.
    int ende = 0;
    while (ende < stellen && ziffern[ende] == u'0') {
        ++ende;
    }
    std::u16string text;
    for (int i = anzahl - 1; i >= stellen; --i) {
        text += ziffern[i];
    }
    if (ende < stellen) {
        text += trenner;
        for (int i = stellen - 1; i >= ende; --i) {
            text += ziffern[i];
        }
    }
    return text;
}

} // namespace

int xstellen(double schrittweite)
{
    const double betrag = std::fabs(schrittweite);
    for (int k = 0; k < groesstestellen; ++k) {
        // Beyond 2^63 the step rounded to k decimals has more digits than a double holds: it
        // reads back as itself with the decimals so far, or with none of those that follow.
        const auto n = naechsteganzzahl(betrag, k, std::uint64_t{1} << 63);
        if (!n) {
            return k;
        }
        const auto gelesen = zahltext::textzuzahl(dezimaltext(*n, k, u'.'), u'.');
        if (gelesen && gleitkomma::rundeaufdouble(*gelesen) == betrag) {
            return k;
        }
    }
    return groesstestellen;
}

std::u16string xtext(double x, int stellen, char16_t trenner)
{
    const auto n = naechsteganzzahl(x, stellen, textgrenze);
    if (!n) {
        return steigungstext::zahlzutext(x, trenner);
    }
    if (*n == 0) {
        return u"0";
    }
    std::u16string text = dezimaltext(*n, stellen, trenner);
    if (std::signbit(x)) {
        text.insert(text.begin(), u'-');
    }
    return text;
}

std::u16string wertetabellentext(double schrittweite, const Tabelle& f, const Tabelle& abl, char16_t trenner)
{
    const int stellen = xstellen(schrittweite);
    std::u16string text = u"x\tf(x)\tDifferenzenquotient\n";
    text.reserve(anzahlwerte * 48);
    for (int i = 0; i < anzahlwerte; ++i) {
        text += xtext(stelle(i, schrittweite), stellen, trenner);
        text += u'\t';
        text += steigungstext::zahlzutext(f[i], trenner);
        text += u'\t';
        if (i > 0) {
            text += steigungstext::zahlzutext(abl[i], trenner);
        }
        text += u'\n';
    }
    return text;
}

} // namespace tabellen
