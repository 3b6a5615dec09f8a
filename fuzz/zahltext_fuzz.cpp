// Fuzz target for zahltext::textzuzahl: every text is read by the unit and by an oracle of
// our own, and the two must agree on acceptance and on every bit of the value.
//
// Input: the first byte picks the separator (',', '.' or U+066B, byte modulo 3); the other
// bytes are the text, decoded as eingabe.h says.
//
// The oracle works from the rules of the decimal number text alone:
//
// Form: one std::wregex for the grammar, with the separator written into it as a \uXXXX
// escape. libstdc++'s matcher recurses once per character and overflows the stack on long
// texts, so each run of digits and each run of blanks is first squeezed to its first
// character. That changes no verdict: in the grammar a digit group always ends at a
// non-digit and a blank group at a non-blank, so every group is a whole run. The exponent
// rule (a digit is taken only while the exponent read so far is below 500; an untaken digit
// is left over and rejects the text) is no job for a regex: with leading zeros dropped it
// allows at most three digits, or four with the first one 1 to 4, and that is checked on
// the exponent's digits apart.
//
// Value: exact, with big integers (grosszahl.h). All digits make the whole number N, and
// the value is v = N * 10^s with s = exponent - fraction digits. The target format has a
// 64-bit significand q and a binary exponent e >= -16445 (q >= 2^63 unless e = -16445, the
// denormals); the oracle finds e with 2^63 <= v / 2^e < 2^64 (or e = -16445), q = floor(v /
// 2^e) bit by bit, and rounds by comparing 2v with (2q + 1) 2^e, ties to even. Out of range
// means rounding to infinity, that is at or above (2^65 - 1) 2^16319, halfway between
// LDBL_MAX and 2^16384; this holds for N on its own and for v. Two shortcuts keep the
// numbers small and are plain bounds: v >= 10^4933 > 2^16384 is out of range, and v <
// 10^-4952 < 2^-16446 (half the smallest denormal) is 0. The sign goes on last. Where that
// gives a denormal of the x87, the unit's extended type, which has no denormals, holds a zero of
// the same sign; the oracle's own self-check still sees the denormal.
//
// strtold is not used, so the oracle shares no conversion with the unit.

#include "zahlen/zahltext.h"

#include "eingabe.h"
#include "grosszahl.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using grosszahl::Zahl;

constexpr std::int64_t kleinsterexponent = -16445; // of the smallest denormal, 2^-16445
constexpr std::int64_t groessterexponent = 16320;  // LDBL_MAX = (2^64 - 1) 2^16320

bool istziffer(char16_t z) { return z >= u'0' && z <= u'9'; }

// The text with runs of digits and runs of blanks squeezed to one character, and for each
// character of it the stretch of the original it stands for.
struct Gepresst {
    std::wstring text;
    std::vector<std::u16string_view> herkunft;
};

Gepresst pressen(std::u16string_view text)
{
    Gepresst g;
    g.text.reserve(text.size());
    g.herkunft.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i + 1;
        if (istziffer(text[i])) {
            while (j < text.size() && istziffer(text[j])) {
                ++j;
            }
        } else if (text[i] == u' ') {
            while (j < text.size() && text[j] == u' ') {
                ++j;
            }
        }
        g.text += static_cast<wchar_t>(text[i]);
        g.herkunft.push_back(text.substr(i, j - i));
        i = j;
    }
    return g;
}

std::wstring alsescape(char16_t z)
{
    const wchar_t* hex = L"0123456789ABCDEF";
    std::wstring e = L"\\u";
    for (int stelle = 12; stelle >= 0; stelle -= 4) {
        e += hex[(z >> stelle) & 0xF];
    }
    return e;
}

// Groups: 1 sign, 2 integer digits, 3 fraction digits, 4 exponent sign, 5 exponent digits.
// The lookahead asks for at least one digit or the separator.
const std::wregex& grammatik(std::size_t welcher)
{
    static const std::vector<std::wregex> alle = [] {
        std::vector<std::wregex> r;
        for (const char16_t t : eingabe::trenner) {
            const std::wstring s = alsescape(t);
            r.emplace_back(L" *([+-]?)(?=[0-9]|" + s + L")([0-9]*)(?:" + s +
                           L"([0-9]*))?(?:[Ee]([+-]?)([0-9]*))? *");
        }
        return r;
    }();
    return alle[welcher];
}

std::optional<std::uint64_t> quotient(const Zahl& a, const Zahl& b)
{
    if (grosszahl::vergleich(a, grosszahl::links(b, 64)) >= 0) {
        return std::nullopt;
    }
    std::uint64_t q = 0;
    for (int bit = 63; bit >= 0; --bit) {
        const std::uint64_t versuch = q | (std::uint64_t{1} << bit);
        if (grosszahl::vergleich(grosszahl::mal(b, grosszahl::aus(versuch)), a) <= 0) {
            q = versuch;
        }
    }
    return q;
}

// An x87 value as significand and binary exponent: q * 2^e, q below 2^63 only for denormals.
struct X87wert {
    std::uint64_t q = 0;
    std::int64_t e = 0;
    bool negativ = false;
};

// zaehler / nenner (both positive) rounded to the nearest x87 value; empty when that is
// infinity.
std::optional<X87wert> runden(const Zahl& zaehler, const Zahl& nenner)
{
    std::int64_t e = grosszahl::bitlaenge(zaehler) - grosszahl::bitlaenge(nenner) - 64;
    for (;;) {
        if (e < kleinsterexponent) {
            e = kleinsterexponent;
        }
        const Zahl a = e < 0 ? grosszahl::links(zaehler, static_cast<std::size_t>(-e)) : zaehler;
        const Zahl b = e > 0 ? grosszahl::links(nenner, static_cast<std::size_t>(e)) : nenner;
        const std::optional<std::uint64_t> q = quotient(a, b);
        if (!q) {
            ++e;
            continue;
        }
        if (*q < (std::uint64_t{1} << 63) && e > kleinsterexponent) {
            --e;
            continue;
        }
        Zahl zweiqeins = grosszahl::links(grosszahl::aus(*q), 1);
        grosszahl::malplus(zweiqeins, 1, 1);
        const int seite = grosszahl::vergleich(grosszahl::links(a, 1), grosszahl::mal(b, zweiqeins));
        std::uint64_t signifikand = *q;
        if (seite > 0 || (seite == 0 && (signifikand & 1u) != 0)) {
            if (signifikand == UINT64_MAX) {
                signifikand = std::uint64_t{1} << 63;
                ++e;
            } else {
                ++signifikand;
            }
        }
        if (e > groessterexponent) {
            return std::nullopt;
        }
        return X87wert{signifikand, e, false};
    }
}

const Zahl& unendlichgrenze()
{
    static const Zahl g = [] {
        Zahl z = grosszahl::aus(UINT64_MAX);
        z = grosszahl::links(z, 1);
        grosszahl::malplus(z, 1, 1);
        return grosszahl::links(z, 16319);
    }();
    return g;
}

// The magnitude of the digits `ziffern` times 10^skala; empty when out of range.
std::optional<X87wert> betrag(const std::string& ziffern, std::int64_t skala)
{
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string::npos) {
        return X87wert{};
    }
    const std::string_view signifikant = std::string_view(ziffern).substr(erste);
    const auto d = static_cast<std::int64_t>(signifikant.size());
    // N >= 10^4933 or v >= 10^4933, both beyond 2^16384
    if (d > 4933 || d - 1 + skala >= 4933) {
        return std::nullopt;
    }
    const Zahl n = grosszahl::ausdezimal(signifikant);
    if (grosszahl::vergleich(n, unendlichgrenze()) >= 0) {
        return std::nullopt;
    }
    if (d + skala <= -4952) {
        return X87wert{};
    }
    const Zahl zaehler =
        skala > 0 ? grosszahl::mal(n, grosszahl::potenz(10, static_cast<std::uint64_t>(skala))) : n;
    const Zahl nenner = skala < 0 ? grosszahl::potenz(10, static_cast<std::uint64_t>(-skala)) : grosszahl::aus(1);
    return runden(zaehler, nenner);
}

std::optional<X87wert> erwartet(std::u16string_view text, std::size_t welcher)
{
    const Gepresst g = pressen(text);
    std::wsmatch treffer;
    if (!std::regex_match(g.text, treffer, grammatik(welcher))) {
        return std::nullopt;
    }
    const auto gruppe = [&](int nummer) -> std::u16string_view {
        if (treffer.length(nummer) == 0) {
            return {};
        }
        return g.herkunft[static_cast<std::size_t>(treffer.position(nummer))];
    };
    const auto ascii = [](std::u16string_view t) {
        std::string s;
        for (const char16_t z : t) {
            s += static_cast<char>(z);
        }
        return s;
    };

    std::string exponentziffern = ascii(gruppe(5));
    exponentziffern.erase(0, exponentziffern.find_first_not_of('0'));
    if (exponentziffern.size() > 4 || (exponentziffern.size() == 4 && exponentziffern[0] > '4')) {
        return std::nullopt;
    }
    std::int64_t exponent = 0;
    for (const char z : exponentziffern) {
        exponent = exponent * 10 + (z - '0');
    }
    if (gruppe(4) == u"-") {
        exponent = -exponent;
    }

    const std::string bruch = ascii(gruppe(3));
    std::optional<X87wert> b =
        betrag(ascii(gruppe(2)) + bruch, exponent - static_cast<std::int64_t>(bruch.size()));
    if (b) {
        b->negativ = gruppe(1) == u"-";
    }
    return b;
}

bool gleich(const X87wert& a, const X87wert& b)
{
    return a.negativ == b.negativ && a.q == b.q && (a.q == 0 || a.e == b.e);
}

// What the extended type holds for an x87 value: the value itself, or for a denormal a zero of
// its sign.
X87wert imerweitertentyp(X87wert w)
{
    if (w.q < (std::uint64_t{1} << 63)) {
        w.q = 0;
        w.e = 0;
    }
    return w;
}

X87wert alsx87wert(const gleitkomma::erweitert& w)
{
    X87wert x;
    x.negativ = w.backend().sign();
    if (w != 0) {
        x.q = gleitkomma::detail::signifikand(w);
        x.e = w.backend().exponent() - 63;
    }
    return x;
}

void druckewert(const char* name, const std::optional<X87wert>& w)
{
    if (w) {
        std::fprintf(stderr, "%s %s0x%016llXp%lld\n", name, w->negativ ? "-" : "",
                     static_cast<unsigned long long>(w->q), static_cast<long long>(w->e));
    } else {
        std::fprintf(stderr, "%s rejected\n", name);
    }
}

[[noreturn]] void abweichung(std::u16string_view text, char16_t trenner, const std::optional<X87wert>& soll,
                             const std::optional<X87wert>& ist)
{
    eingabe::drucken("text", text);
    std::fprintf(stderr, "separator U+%04X\n", static_cast<unsigned>(trenner));
    druckewert("expected", soll);
    druckewert("actual  ", ist);
    std::abort();
}

void pruefen(std::u16string_view text, std::size_t welcher)
{
    const char16_t trenner = eingabe::trenner[welcher];
    std::optional<X87wert> soll = erwartet(text, welcher);
    if (soll) {
        soll = imerweitertentyp(*soll);
    }
    const auto wert = zahltext::textzuzahl(text, trenner);
    const std::optional<X87wert> ist = wert ? std::optional<X87wert>(alsx87wert(*wert)) : std::nullopt;
    if (soll.has_value() != ist.has_value() || (soll && !gleich(*soll, *ist))) {
        abweichung(text, trenner, soll, ist);
    }
}

// The oracle against values worked out elsewhere (Python's fractions), so that a wrong
// oracle stops the run at once instead of reporting the unit.
void selbstpruefung()
{
    struct Fall {
        std::u16string_view text;
        std::optional<X87wert> wert;
    };
    const Fall faelle[] = {
        {u"0,1", X87wert{0xCCCCCCCCCCCCCCCD, -67, false}},
        {u"0,01", X87wert{0xA3D70A3D70A3D70A, -70, false}},
        {u" -1,5E+1 ", X87wert{0xF000000000000000, -60, true}},
        {u"-,", X87wert{0, 0, true}},
        {u"2e", X87wert{0x8000000000000000, -62, false}},
        {u"1e499", X87wert{0xC7C265EA160544AC, 1594, false}},
        {u"1e-499", X87wert{0xA40990A804D2811F, -1721, false}},
        {u"1e5000", std::nullopt},
        {u"1e4932", X87wert{0xD72CB2A95C7EF6CD, 16320, false}},
        {u"1e4933", std::nullopt},
        {u"1,189731495357231765053e4932", X87wert{0xFFFFFFFFFFFFFFFF, 16320, false}},
        {u"1,189731495357231765054e4932", std::nullopt},
        {u"3,36210314311209350626e-4932", X87wert{0x8000000000000000, -16445, false}},
        {u"1e-4950", X87wert{0x3, -16445, false}},
        {u"1,8225997659412373012e-4951", X87wert{}},
        {u"1,8225997659412373013e-4951", X87wert{0x1, -16445, false}},
        {u"18446744073709551617", X87wert{0x8000000000000000, 1, false}},
        {u"18446744073709551619", X87wert{0x8000000000000002, 1, false}},
        {u"18446744073709551617,00000000000000000000001", X87wert{0x8000000000000001, 1, false}},
        {u"1.5", std::nullopt},
        {u"1e5e5", std::nullopt},
    };
    for (const Fall& f : faelle) {
        const std::optional<X87wert> o = erwartet(f.text, 0);
        if (o.has_value() != f.wert.has_value() || (o && !gleich(*o, *f.wert))) {
            std::fprintf(stderr, "oracle is wrong:\n");
            abweichung(f.text, u',', f.wert, o);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    selbstpruefung();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    pruefen(eingabe::text(daten + 1, groesse - 1), daten[0] % std::size(eingabe::trenner));
    return 0;
}
