// Differential fuzz target for the extended type (zahlen/gleitkomma.h): every result of the
// program's arithmetic against the same formula evaluated by the x87 itself in `long double`.
// x86-64 only, where `long double` is the 80-bit format; nowhere else in the program is
// `long double` used.
//
// Input: the first byte picks the part, the rest gives the numbers (missing bytes are 0):
//   0  one operation: two extended values from their 80-bit patterns, the second one's exponent
//      near the first one's (so that sums round in every way, exponents 65 apart included);
//      a + b, a - b, a * b, a / b (also as the library alone forms them, which platforms
//      without a 128-bit integer use), the rounding to a double, to a whole number, alsdouble;
//   1  a value table: kind, five coefficients and the sampling step as doubles (their exponents
//      squeezed towards 0, so that overflow comes up but does not dominate); both tables, and
//      where filling stops;
//   2  the slope step and line t: a table of doubles, the position, the t-step (whole, a
//      fraction, or any extended value), field width and height: the columns, the second
//      sample, the slope, the marker row, both end values of line t and their rows;
//   3  decimal text: digits (with runs of zeros), the separator's place and an exponent, read by
//      the unit and by strtold_l in the "C" locale on the canonical form "<digits>e<scale>" with
//      the range rules of the decimal number text. Where the x87 gives a denormal number the
//      extended type gives a zero of the same sign (it has no denormals; every use rounds it to
//      a double, which is then that zero).
//
// Operands whose exact results could reach the x87's denormal range are left out of part 0:
// the program never forms such values.

#include "plot/abbildung.h"
#include "plot/geradet.h"
#include "tables/tabellenrechnung.h"
#include "zahlen/gleitkomma.h"
#include "zahlen/zahltext.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <stdlib.h>
#include <string>

namespace {

using gleitkomma::erweitert;
using x87 = long double;

static_assert(std::numeric_limits<x87>::digits == 64, "the oracle needs the x87's 80-bit long double");

// Reads the input from the front; missing bytes are 0.
struct Leser {
    const std::uint8_t* daten;
    std::size_t groesse;
    std::size_t pos = 0;
    std::uint8_t byte() { return pos < groesse ? daten[pos++] : 0; }
    std::uint64_t wort(int bytes)
    {
        std::uint64_t w = 0;
        for (int i = 0; i < bytes; ++i) {
            w |= static_cast<std::uint64_t>(byte()) << (8 * i);
        }
        return w;
    }
};

// The extended value of a normal x87 value, built with the library alone.
erweitert ausx87(x87 w)
{
    if (w == 0) {
        return std::signbit(w) ? -erweitert(0) : erweitert(0);
    }
    if (std::isinf(w)) {
        return w < 0 ? -std::numeric_limits<erweitert>::infinity() : std::numeric_limits<erweitert>::infinity();
    }
    if (std::isnan(w)) {
        return std::numeric_limits<erweitert>::quiet_NaN();
    }
    int e = 0;
    const x87 bruch = std::frexp(std::fabs(w), &e);
    const auto m = static_cast<std::uint64_t>(std::ldexp(bruch, 64));
    const erweitert b = boost::multiprecision::ldexp(erweitert(m), e - 64);
    return w < 0 ? -b : b;
}

// The x87 value of an extended one.
x87 inx87(const erweitert& w)
{
    if (boost::multiprecision::isnan(w)) {
        return std::numeric_limits<x87>::quiet_NaN();
    }
    const bool negativ = w.backend().sign();
    x87 b = 0;
    if (boost::multiprecision::isinf(w)) {
        b = std::numeric_limits<x87>::infinity();
    } else if (w != 0) {
        b = std::ldexp(static_cast<x87>(gleitkomma::detail::signifikand(w)), w.backend().exponent() - 63);
    }
    return negativ ? -b : b;
}

bool gleich(x87 a, x87 b) { return std::memcmp(&a, &b, 10) == 0 || (std::isnan(a) && std::isnan(b)); }
bool gleich(double a, double b) { return std::memcmp(&a, &b, 8) == 0 || (std::isnan(a) && std::isnan(b)); }

[[noreturn]] void abweichung(const char* was, x87 soll, x87 ist)
{
    std::fprintf(stderr, "%s: x87 %La, extended type %La\n", was, soll, ist);
    std::abort();
}

void vergleiche(const char* was, x87 soll, const erweitert& ist)
{
    if (!gleich(soll, inx87(ist))) {
        abweichung(was, soll, inx87(ist));
    }
}

void vergleiche(const char* was, double soll, double ist)
{
    if (!gleich(soll, ist)) {
        abweichung(was, soll, ist);
    }
}

bool istdenormal(x87 w) { return w != 0 && std::isfinite(w) && std::fabs(w) < LDBL_MIN; }

// An x87 value from ten bytes, with the exponent field given apart; empty unless normal.
std::optional<x87> ausbits(std::uint64_t signifikand, int exponentfeld, bool negativ)
{
    signifikand |= std::uint64_t{1} << 63;
    if (exponentfeld <= 0 || exponentfeld >= 0x7FFF) {
        return std::nullopt;
    }
    unsigned char bytes[16] = {};
    std::memcpy(bytes, &signifikand, 8);
    const auto oben = static_cast<std::uint16_t>(exponentfeld | (negativ ? 0x8000 : 0));
    std::memcpy(bytes + 8, &oben, 2);
    x87 w = 0;
    std::memcpy(&w, bytes, 10);
    return w;
}

// Part 0: one operation and the conversions.
void operationen(Leser& l)
{
    const std::uint64_t ma = l.wort(8);
    const int basis = static_cast<int>(l.wort(2) & 0x7FFF);
    const bool na = (l.byte() & 1) != 0;
    const std::uint64_t mb = l.wort(8);
    const int abstandbyte = static_cast<int8_t>(l.byte());
    const std::uint8_t art = l.byte();
    // The second exponent near the first, or anywhere.
    const int eb = (art & 0x80) != 0 ? static_cast<int>(l.wort(2) & 0x7FFF) : basis - abstandbyte;
    const bool nb = (art & 0x40) != 0;
    // Low significand bits cleared or set in runs, so that ties and powers of two come up.
    const std::uint64_t maske = (art & 0x20) != 0 ? ~std::uint64_t{0} << (l.byte() % 64) : ~std::uint64_t{0};
    const auto a = ausbits(ma & maske, basis, na);
    const auto b = ausbits(mb, eb, nb);
    if (!a || !b) {
        return;
    }
    // Keep clear of the denormal range (exponent field 1 is 2^-16382).
    if (basis < 130 || eb < 130) {
        return;
    }
    const erweitert ea = ausx87(*a);
    const erweitert eb2 = ausx87(*b);
    if (!gleich(inx87(ea), *a) || !gleich(inx87(eb2), *b)) {
        abweichung("conversion of the operands", *a, inx87(ea));
    }
    const int ga = basis - 16383;
    const int gb = eb - 16383;
    vergleiche("a + b", *a + *b, ea + eb2);
    vergleiche("a - b", *a - *b, ea - eb2);
    vergleiche("b - a", *b - *a, eb2 - ea);
    if (ga + gb > -16300) {
        vergleiche("a * b", *a * *b, ea * eb2);
    }
    if (ga - gb > -16300) {
        vergleiche("a / b", *a / *b, ea / eb2);
    }
    if (gb - ga > -16300) {
        vergleiche("b / a", *b / *a, eb2 / ea);
    }
    // The library's own operations, which platforms without a 128-bit integer use.
    {
        namespace mp = boost::multiprecision::backends;
        erweitert r;
        gleitkomma::detail::bibliothekssumme(r.backend(), ea.backend(), eb2.backend(), false);
        vergleiche("a + b by the library", *a + *b, r);
        gleitkomma::detail::bibliothekssumme(r.backend(), ea.backend(), eb2.backend(), true);
        vergleiche("a - b by the library", *a - *b, r);
        gleitkomma::detail::bibliothekssumme(r.backend(), eb2.backend(), ea.backend(), true);
        vergleiche("b - a by the library", *b - *a, r);
        if (ga + gb > -16300) {
            mp::eval_multiply<64, mp::digit_base_2, void, std::int16_t, -16382, 16383>(r.backend(), ea.backend(),
                                                                                       eb2.backend());
            vergleiche("a * b by the library", *a * *b, r);
        }
        if (ga - gb > -16300) {
            mp::eval_divide<64, mp::digit_base_2, void, std::int16_t, -16382, 16383>(r.backend(), ea.backend(),
                                                                                     eb2.backend());
            vergleiche("a / b by the library", *a / *b, r);
        }
    }
    vergleiche("double of a", static_cast<double>(*a), gleitkomma::rundeaufdouble(ea));
    vergleiche("alsdouble of a",
               std::isinf(static_cast<double>(*a)) ? *a : static_cast<x87>(static_cast<double>(*a)),
               gleitkomma::alsdouble(ea));
    const auto d = gleitkomma::zudouble(ea);
    if (d.has_value() != std::isfinite(static_cast<double>(*a)) || (d && !gleich(*d, static_cast<double>(*a)))) {
        abweichung("zudouble of a", *a, d ? *d : 0);
    }
    // Whole numbers, near halves: a scaled down to a few bits above the point.
    const x87 klein = std::ldexp(*a, -(basis - 16383) + (abstandbyte & 0x3F) - 2);
    vergleiche("runden", std::rint(klein), gleitkomma::runden(ausx87(klein)));
    vergleiche("runden of a", std::rint(*a), gleitkomma::runden(ea));
    // A double, exactly.
    double dbl = 0;
    std::memcpy(&dbl, &ma, 8);
    vergleiche("aus(double)", static_cast<x87>(dbl), gleitkomma::aus(dbl));
}

// A double from 8 bytes with its exponent squeezed towards 0: mostly ordinary sizes, sometimes
// up to the edges of the double range.
double koeffizient(Leser& l)
{
    std::uint64_t bits = l.wort(8);
    const std::uint64_t feld = (bits >> 52) & 0x7FF;
    const std::uint8_t wahl = l.byte();
    std::uint64_t neu = feld;
    if (wahl < 200) {
        neu = 1023 + (static_cast<std::int64_t>(feld) - 1023) / 64; // 2^-16 .. 2^16
    } else if (wahl < 230) {
        neu = 1023 + (static_cast<std::int64_t>(feld) - 1023) / 4;
    }
    if (neu == 0x7FF) {
        neu = 0x7FE;
    }
    if ((wahl & 7) == 7) {
        bits &= 0xFFF0000000000000u; // short significands: ties and exact sums
    }
    bits = (bits & ~(std::uint64_t{0x7FF} << 52)) | (neu << 52);
    double d = 0;
    std::memcpy(&d, &bits, 8);
    return d;
}

// The x87 model of the table arithmetic, from the rules alone.
x87 modellwert(int art, double x, const tabellen::Koeffizienten& k)
{
    const x87 xe = x;
    const x87 x2 = xe * xe;
    const x87 x3 = xe * x2;
    const x87 x4 = x2 * x2;
    switch (art) {
    case 0:
        return ((x2 * k.a) + (k.b * xe)) + k.c;
    case 1:
        return (((x3 * k.a) + (x2 * k.b)) + (k.c * xe)) + k.d;
    default:
        return ((((x4 * k.a) + (x3 * k.b)) + (x2 * k.c)) + (k.d * xe)) + k.e;
    }
}

// Part 1: both tables.
void tabellen_(Leser& l)
{
    const int art = l.byte() % 3;
    tabellen::Koeffizienten k;
    k.a = koeffizient(l);
    k.b = koeffizient(l);
    k.c = koeffizient(l);
    k.d = koeffizient(l);
    k.e = koeffizient(l);
    const double schritt = (l.byte() & 3) != 0 ? 0.01 : koeffizient(l);

    tabellen::Tabelle f{};
    tabellen::Tabelle abl{};
    const auto stand = tabellen::tabellenfuellen(static_cast<tabellen::Funktionsart>(art), k, schritt, f, abl);

    tabellen::Tabelle mf{};
    tabellen::Tabelle mabl{};
    auto mstand = tabellen::Fuellstand::fertig;
    for (int i = 0; i <= 600 && mstand == tabellen::Fuellstand::fertig; ++i) {
        const double x = static_cast<double>(static_cast<x87>(i) * schritt - 3.0L);
        vergleiche("sample position", x, tabellen::stelle(i, schritt));
        const double w = static_cast<double>(modellwert(art, x, k));
        if (std::isinf(w) || std::isnan(w)) {
            mstand = tabellen::Fuellstand::ueberlaufbeiwert;
        } else {
            mf[i] = w;
        }
    }
    for (int i = 1; i <= 600 && mstand == tabellen::Fuellstand::fertig; ++i) {
        const double q = static_cast<double>((static_cast<x87>(mf[i]) - mf[i - 1]) / schritt);
        if (std::isinf(q) || std::isnan(q)) {
            mstand = tabellen::Fuellstand::ueberlaufbeiquotient;
        } else {
            mabl[i] = q;
        }
    }
    if (stand != mstand) {
        std::fprintf(stderr, "filling stopped at %d, x87 at %d\n", static_cast<int>(stand),
                     static_cast<int>(mstand));
        std::abort();
    }
    for (int i = 0; i <= 600; ++i) {
        vergleiche("fwerte", mf[i], f[i]);
        vergleiche("ablwerte", mabl[i], abl[i]);
    }
}

x87 modellalsdouble(x87 w)
{
    const double d = static_cast<double>(w);
    return std::isinf(d) && !std::isinf(w) ? w : static_cast<x87>(d);
}

// Part 2: the slope step, line t and the rows of the plot mapping.
void steigung(Leser& l)
{
    tabellen::Tabelle f{};
    for (double& w : f) {
        w = 0;
    }
    const int p = l.byte() * 3 % 601;
    const int tart = l.byte();
    x87 t = 0;
    if (tart < 128) {
        t = static_cast<int8_t>(l.byte()); // whole t-steps, mostly
    } else if (tart < 200) {
        t = static_cast<int16_t>(l.wort(2)) / 64.0L;
    } else {
        const auto w = ausbits(l.wort(8), static_cast<int>(l.wort(2) & 0x7FFF), (l.byte() & 1) != 0);
        if (!w || std::fabs(*w) < 0x1p-16000L) {
            return;
        }
        t = *w;
    }
    const double step = (l.byte() & 7) != 0 ? 0.01 : koeffizient(l);
    const int breite = (l.byte() & 7) != 0 ? 600 : 1 + static_cast<int>(l.wort(2) % 4000);
    const int hoehe = 400;
    // The table: the values at p and around it, the rest from a few bytes each.
    for (int i = 0; i <= 600; i += 1) {
        if (std::abs(i - p) <= 130 || (i % 37) == 0) {
            f[i] = koeffizient(l);
        }
    }
    const plot::Geometrie g = plot::geometrie(breite, hoehe);
    const x87 mscale = static_cast<double>(static_cast<x87>(breite) / 6);
    vergleiche("scale", static_cast<double>(mscale), g.scale);
    const int m = static_cast<int>(std::rint(static_cast<x87>(hoehe) / 2));
    const double scale = g.scale;

    const plot::Steigung st = plot::steigungberechnen(f, p, ausx87(t), step, scale, m);

    const x87 c1 = modellalsdouble(std::rint((static_cast<x87>(p) * step) * scale));
    const x87 c2 = modellalsdouble(t + c1);
    vergleiche("c1", c1, st.c1);
    vergleiche("c2", c2, st.c2);
    const x87 lr = std::rint(c2 / (static_cast<x87>(step) * scale));
    if (!(lr >= 0 && lr <= 600)) {
        if (st.l) {
            abweichung("second sample outside the table", lr, static_cast<x87>(*st.l));
        }
        return;
    }
    const int ll = static_cast<int>(lr);
    if (!st.l || *st.l != ll) {
        abweichung("second sample", lr, st.l ? static_cast<x87>(*st.l) : -1);
    }
    const x87 anstieg = static_cast<x87>(f[ll]) - f[p];
    const x87 abstand = c2 - c1;
    if (abstand == 0) {
        if (!st.fehler) {
            abweichung("a zero distance without failure", abstand, inx87(st.s));
        }
        return;
    }
    const x87 s = modellalsdouble((anstieg / abstand) * scale);
    if (std::isnan(s)) {
        if (!st.fehler) {
            abweichung("NaN slope without failure", s, inx87(st.s));
        }
        return;
    }
    if (st.fehler) {
        abweichung("failure where the x87 has a slope", s, 0);
    }
    vergleiche("slope", s, st.s);
    vergleiche("marker row", std::rint(static_cast<x87>(m) - s * scale), st.markerzeile);
    vergleiche("marker row (plot mapping)", std::rint(static_cast<x87>(m) - s * scale),
               plot::zeile(ausx87(s), m, scale));

    if (ll == p) {
        return;
    }
    const plot::Geradenwerte w = plot::geradenwerte(f, p, ll);
    const x87 fp = f[p];
    const x87 d = modellalsdouble(static_cast<x87>(f[ll]) - fp);
    const x87 links = modellalsdouble(fp - (static_cast<x87>(p) * d) / static_cast<x87>(ll - p));
    const x87 rechts = modellalsdouble(fp + (static_cast<x87>(600 - p) * d) / static_cast<x87>(ll - p));
    vergleiche("left value of line t", links, w.links);
    vergleiche("right value of line t", rechts, w.rechts);
    vergleiche("left row of line t", std::rint(static_cast<x87>(m) - links * scale),
               plot::zeile(w.links, m, scale));
    vergleiche("right row of line t", std::rint(static_cast<x87>(m) - rechts * scale),
               plot::zeile(w.rechts, m, scale));
    for (int i : {0, p, ll, 600}) {
        vergleiche("column", std::rint((static_cast<x87>(i) * step) * scale), plot::spalte(i, step, scale));
        vergleiche("row of a table value", std::rint(static_cast<x87>(m) - static_cast<x87>(f[i]) * scale),
                   plot::zeile(f[i], m, scale));
    }
}

locale_t clocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Part 3: decimal text against strtold_l on the canonical form.
void dezimaltext(Leser& l)
{
    std::string ziffern;
    const int stuecke = 1 + l.byte() % 6;
    for (int s = 0; s < stuecke; ++s) {
        const std::uint8_t b = l.byte();
        if (b >= 240) {
            ziffern.append(static_cast<std::size_t>(20 * (b - 239) * (1 + l.byte() % 16)), b == 255 ? '9' : '0');
        } else {
            const int anzahl = 1 + b % 20;
            for (int i = 0; i < anzahl; ++i) {
                ziffern += static_cast<char>('0' + l.byte() % 10);
            }
        }
    }
    const std::size_t trennerstelle = l.wort(2) % (ziffern.size() + 1);
    const int exponent = static_cast<int>(l.wort(2) % 999) - 499;
    const bool negativ = (l.byte() & 1) != 0;

    std::u16string text = negativ ? u"-" : u"";
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i == trennerstelle) {
            text += u',';
        }
        text += static_cast<char16_t>(ziffern[i]);
    }
    if (trennerstelle == ziffern.size()) {
        text += u',';
    }
    text += u'e';
    for (const char z : std::to_string(exponent)) {
        text += static_cast<char16_t>(z);
    }
    const auto ist = zahltext::textzuzahl(text, u',');

    // The rules of the decimal number text, as the x87 conversion applied them.
    const std::int64_t nachkomma = static_cast<std::int64_t>(ziffern.size() - trennerstelle);
    const std::size_t erste = ziffern.find_first_not_of('0');
    std::optional<x87> soll = 0.0L;
    if (erste != std::string::npos) {
        const std::string signifikant = ziffern.substr(erste);
        const auto stellen = static_cast<std::int64_t>(signifikant.size());
        const std::int64_t skala = exponent - nachkomma;
        const auto umwandeln = [&](std::int64_t e) {
            const std::string kanonisch = signifikant + "e" + std::to_string(e);
            return strtold_l(kanonisch.c_str(), nullptr, clocale());
        };
        if (stellen > 4933 || (stellen == 4933 && std::isinf(umwandeln(0))) || stellen - 1 + skala >= 4933) {
            soll = std::nullopt;
        } else if (stellen + skala >= -4951) {
            const x87 w = umwandeln(skala);
            if (std::isinf(w)) {
                soll = std::nullopt;
            } else {
                soll = istdenormal(w) ? 0.0L : w;
            }
        }
    }
    if (soll && negativ) {
        soll = -*soll;
    }
    if (soll.has_value() != ist.has_value()) {
        std::fprintf(stderr, "decimal text with %zu digits, exponent %d: x87 %s, extended type %s\n",
                     ziffern.size(), exponent, soll ? "accepts" : "rejects", ist ? "accepts" : "rejects");
        std::abort();
    }
    if (soll) {
        vergleiche("decimal text", *soll, *ist);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    Leser l{daten + 1, groesse - 1};
    switch (daten[0] % 4) {
    case 0:
        operationen(l);
        break;
    case 1:
        tabellen_(l);
        break;
    case 2:
        steigung(l);
        break;
    default:
        dezimaltext(l);
        break;
    }
    return 0;
}
