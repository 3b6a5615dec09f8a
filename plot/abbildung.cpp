#include "plot/abbildung.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>

namespace plot {

using gleitkomma::aus;

std::optional<int> alsganzzahl(const erweitert& gerundet)
{
    // Written so that a NaN fails both comparisons.
    if (!(gerundet >= aus(INT_MIN) && gerundet <= aus(INT_MAX))) {
        return std::nullopt;
    }
    return static_cast<int>(gerundet);
}

Geometrie geometrie(int breite, int hoehe)
{
    Geometrie g{};
    g.scale = gleitkomma::rundeaufdouble(aus(breite) / aus(6));
    // Half of an int always fits an int.
    g.mittelzeile = static_cast<int>(runden(aus(hoehe) / aus(2)));
    g.mittelspalte = static_cast<int>(runden(aus(breite) / aus(2)));
    return g;
}

erweitert spalte(int i, double step, double scale) { return runden((aus(i) * aus(step)) * aus(scale)); }

erweitert zeile(const erweitert& v, int m, double scale) { return runden(aus(m) - v * aus(scale)); }

namespace {

#ifdef BOOST_HAS_INT128
using gleitkomma::detail::u128;

// The significand (hidden bit included) and the exponent of its last bit, for a normal double:
// value = m * 2^e.
bool normal(double wert, std::uint64_t& m, int& e)
{
    const auto bits = gleitkomma::detail::bitsvon(wert);
    const int feld = static_cast<int>((bits >> 52) & 0x7FF);
    if (feld == 0 || feld == 0x7FF) {
        return false;
    }
    m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    e = feld - 1023 - 52;
    return true;
}

int bitlaenge(u128 z) { return gleitkomma::detail::hoechstesbit(z) + 1; }

// z rounded to `bits` significant bits, to nearest with ties to even (the result may carry into
// one bit more, which is then a power of two and exact).
u128 gerundet(u128 z, int bits)
{
    const int weg = bitlaenge(z) - bits;
    if (weg <= 0) {
        return z;
    }
    u128 kopf = z >> weg;
    const u128 rest = z & ((u128{1} << weg) - 1);
    const u128 halb = u128{1} << (weg - 1);
    if (rest > halb || (rest == halb && (kopf & 1u) != 0)) {
        ++kopf;
    }
    return kopf << weg;
}

// The row of a table value, m - v * scale with each step rounded as in the extended format, then
// to a whole number, in 128-bit integers: the value of every sample of every pass goes through
// here. Empty where the general path is needed: a value or scale that is not a normal double, a
// non-positive scale, or a product beyond 2^63 or below 2^-31, where the row is far outside the
// field or the product too small to move it.
std::optional<erweitert> schnellezeile(double v, int m, double scale)
{
    std::uint64_t vm = 0, sm = 0;
    int ve = 0, se = 0;
    if (!normal(v, vm, ve) || !normal(scale, sm, se) || scale < 0) {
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
    // m - v * scale in units of 2^q, exactly: |m| * 2^k < 2^126 and the product below 2^65.
    const u128 mbetrag = static_cast<u128>(m < 0 ? -static_cast<std::int64_t>(m) : static_cast<std::int64_t>(m))
                         << k;
    const bool mnegativ = m < 0;
    const bool pnegativ = v < 0; // the scale is positive: the product has the sign of v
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
        return gleitkomma::detail::null(false); // an exact zero difference is +0
    }
    // Rounded to 64 significant bits, then to a whole number, ties to even.
    const u128 d = gerundet(betrag, 64);
    u128 ganz = d >> k;
    const u128 rest = d & ((u128{1} << k) - 1);
    const u128 halb = u128{1} << (k - 1);
    if (rest > halb || (rest == halb && (ganz & 1u) != 0)) {
        ++ganz;
    }
    if (ganz == 0) {
        return gleitkomma::detail::null(negativ);
    }
    // |m - v * scale| < 2^31 + 2^64 * 2^q <= 2^31 + 2^63: the whole number fits 64 bits.
    return gleitkomma::detail::ganzzahl(negativ, static_cast<std::uint64_t>(ganz));
}
#endif

} // namespace

erweitert zeile(double v, int m, double scale)
{
#ifdef BOOST_HAS_INT128
    if (const auto schnell = schnellezeile(v, m, scale)) {
        return *schnell;
    }
#endif
    return zeile(aus(v), m, scale);
}

namespace {

// -1, 0 or 1 as w lies below, at or above the whole number g; d is w rounded to a double.
// Rounding to a double keeps the order, so only a tie needs the exact comparison.
int vergleich(const erweitert& w, double d, int g)
{
    const auto grenze = static_cast<double>(g);
    if (d != grenze) {
        return d < grenze ? -1 : 1;
    }
    const erweitert genau = aus(g);
    return w < genau ? -1 : (w > genau ? 1 : 0);
}

} // namespace

std::optional<Bandstrecke> imband(const Punkt& a, const Punkt& b, int breite, int hoehe)
{
    using gleitkomma::endlich;
    using gleitkomma::rundeaufdouble;
    if (!endlich(a.x) || !endlich(a.y) || !endlich(b.x) || !endlich(b.y)) {
        return std::nullopt;
    }
    const double ax = rundeaufdouble(a.x);
    const double ay = rundeaufdouble(a.y);
    const double bx = rundeaufdouble(b.x);
    const double by = rundeaufdouble(b.y);
    const int rechterand = breite + bandrand;
    const int untererrand = hoehe + bandrand;

    // Most segments of a steep graph lie wholly beyond one edge; they are left out before any
    // division.
    const int alinks = vergleich(a.x, ax, -bandrand);
    const int blinks = vergleich(b.x, bx, -bandrand);
    const int arechts = vergleich(a.x, ax, rechterand);
    const int brechts = vergleich(b.x, bx, rechterand);
    const int aoben = vergleich(a.y, ay, -bandrand);
    const int boben = vergleich(b.y, by, -bandrand);
    const int aunten = vergleich(a.y, ay, untererrand);
    const int bunten = vergleich(b.y, by, untererrand);
    if ((alinks < 0 && blinks < 0) || (arechts > 0 && brechts > 0) || (aoben < 0 && boben < 0) ||
        (aunten > 0 && bunten > 0)) {
        return std::nullopt;
    }
    if (alinks >= 0 && blinks >= 0 && arechts <= 0 && brechts <= 0 && aoben >= 0 && boben >= 0 && aunten <= 0 &&
        bunten <= 0) {
        return Bandstrecke{ax, ay, bx, by, false, false};
    }

    const erweitert xmin = aus(-bandrand);
    const erweitert ymin = aus(-bandrand);
    const erweitert xmax = aus(rechterand);
    const erweitert ymax = aus(untererrand);

    // Liang-Barsky: the segment is a + t (b - a) for t in [t0, t1]; each edge of the band
    // narrows that interval. The edge that set t0 or t1 is noted, so that the cut end is put
    // exactly on it instead of on a computed value beside it.
    const erweitert dx = b.x - a.x;
    const erweitert dy = b.y - a.y;
    erweitert t0 = aus(0);
    erweitert t1 = aus(1);
    enum Kante { keine, links, rechts, oben, unten };
    Kante kante0 = keine;
    Kante kante1 = keine;

    struct Grenze {
        erweitert p, q;
        Kante kante;
    };
    const Grenze grenzen[] = {
        {-dx, a.x - xmin, links},
        {dx, xmax - a.x, rechts},
        {-dy, a.y - ymin, oben},
        {dy, ymax - a.y, unten},
    };
    for (const Grenze& g : grenzen) {
        if (g.p == 0) {
            if (g.q < 0) {
                return std::nullopt; // parallel to this edge and beyond it
            }
            continue;
        }
        const erweitert r = g.q / g.p;
        if (g.p < 0) {
            if (r > t1) {
                return std::nullopt;
            }
            if (r > t0) {
                t0 = r;
                kante0 = g.kante;
            }
        } else {
            if (r < t0) {
                return std::nullopt;
            }
            if (r < t1) {
                t1 = r;
                kante1 = g.kante;
            }
        }
    }

    // A cut end lies on the edge that set it; its other coordinate follows from the line,
    // formed from the end of the segment that lies nearer to that edge, where it is most
    // accurate. When the far end lies astronomically far away, that coordinate may differ from
    // the near end's by less than a double can tell; it is then moved by one double towards
    // the far end, so that a nearly vertical line stays on the right side of its pixel border
    // instead of becoming exactly vertical.
    auto schnitt = [&](Kante kante, double& sx, double& sy) {
        const bool zeile = kante == oben || kante == unten;
        const erweitert kantenwert = kante == links ? xmin : kante == rechts ? xmax : kante == oben ? ymin : ymax;
        const erweitert ua = zeile ? a.y : a.x;
        const erweitert ub = zeile ? b.y : b.x;
        const Punkt& nah = gleitkomma::betrag(kantenwert - ua) <= gleitkomma::betrag(kantenwert - ub) ? a : b;
        const erweitert basis = zeile ? nah.x : nah.y;
        const erweitert korrektur = zeile ? ((kantenwert - nah.y) * dx) / dy : ((kantenwert - nah.x) * dy) / dx;
        // At a corner the computed value may lie a rounding step beyond the band.
        double frei = rundeaufdouble(std::clamp(basis + korrektur, zeile ? xmin : ymin, zeile ? xmax : ymax));
        if (korrektur != 0 && frei == rundeaufdouble(basis)) {
            frei = std::nextafter(frei, korrektur > 0 ? HUGE_VAL : -HUGE_VAL);
        }
        sx = zeile ? frei : rundeaufdouble(kantenwert);
        sy = zeile ? rundeaufdouble(kantenwert) : frei;
    };
    Bandstrecke s{ax, ay, bx, by, kante0 != keine, kante1 != keine};
    if (kante0 != keine) {
        schnitt(kante0, s.x1, s.y1);
    }
    if (kante1 != keine) {
        schnitt(kante1, s.x2, s.y2);
    }
    return s;
}

} // namespace plot
