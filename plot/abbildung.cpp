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

erweitert zeile(double v, int m, double scale) { return zeile(aus(v), m, scale); }

namespace {

bool imbereich(const Punkt& p, const erweitert& xmin, const erweitert& xmax, const erweitert& ymin,
               const erweitert& ymax)
{
    return p.x >= xmin && p.x <= xmax && p.y >= ymin && p.y <= ymax;
}

} // namespace

std::optional<Bandstrecke> imband(Punkt a, Punkt b, int breite, int hoehe)
{
    using gleitkomma::endlich;
    using gleitkomma::rundeaufdouble;
    if (!endlich(a.x) || !endlich(a.y) || !endlich(b.x) || !endlich(b.y)) {
        return std::nullopt;
    }
    const erweitert xmin = aus(-bandrand);
    const erweitert ymin = aus(-bandrand);
    const erweitert xmax = aus(breite) + aus(bandrand);
    const erweitert ymax = aus(hoehe) + aus(bandrand);

    if (imbereich(a, xmin, xmax, ymin, ymax) && imbereich(b, xmin, xmax, ymin, ymax)) {
        return Bandstrecke{
            rundeaufdouble(a.x), rundeaufdouble(a.y), rundeaufdouble(b.x), rundeaufdouble(b.y), false, false};
    }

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
    Bandstrecke s{rundeaufdouble(a.x), rundeaufdouble(a.y), rundeaufdouble(b.x),
                  rundeaufdouble(b.y), kante0 != keine,     kante1 != keine};
    if (kante0 != keine) {
        schnitt(kante0, s.x1, s.y1);
    }
    if (kante1 != keine) {
        schnitt(kante1, s.x2, s.y2);
    }
    return s;
}

} // namespace plot
