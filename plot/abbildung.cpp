#include "plot/abbildung.h"

#include <algorithm>
#include <climits>
#include <cmath>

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
