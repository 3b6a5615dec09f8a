#include "tables/tabellenrechnung.h"

namespace tabellen {

using gleitkomma::aus;
using gleitkomma::erweitert;

double stelle(int i, double schrittweite)
{
    return gleitkomma::rundeaufdouble(aus(i) * aus(schrittweite) - aus(3));
}

erweitert funktionswert(Funktionsart art, double x, const Koeffizienten& k)
{
    const erweitert xe = aus(x);
    const erweitert x2 = xe * xe;
    const erweitert a = aus(k.a);
    const erweitert b = aus(k.b);
    const erweitert c = aus(k.c);
    switch (art) {
    case Funktionsart::grad2:
        return ((x2 * a) + (b * xe)) + c;
    case Funktionsart::grad3: {
        const erweitert x3 = xe * x2;
        return (((x3 * a) + (x2 * b)) + (c * xe)) + aus(k.d);
    }
    case Funktionsart::grad4: {
        const erweitert x3 = xe * x2;
        const erweitert x4 = x2 * x2;
        return ((((x4 * a) + (x3 * b)) + (x2 * c)) + (aus(k.d) * xe)) + aus(k.e);
    }
    }
    return aus(0); // the kinds above are all there are
}

Fuellstand tabellenfuellen(Funktionsart art, const Koeffizienten& k, double schrittweite, Tabelle& f, Tabelle& abl)
{
    for (int i = 0; i < anzahlwerte; ++i) {
        const auto wert = gleitkomma::zudouble(funktionswert(art, stelle(i, schrittweite), k));
        if (!wert) {
            return Fuellstand::ueberlaufbeiwert;
        }
        f[i] = *wert;
    }
    for (int i = 1; i < anzahlwerte; ++i) {
        const erweitert differenz = aus(f[i]) - aus(f[i - 1]);
        const auto quotient = gleitkomma::zudouble(differenz / aus(schrittweite));
        if (!quotient) {
            return Fuellstand::ueberlaufbeiquotient;
        }
        abl[i] = *quotient;
    }
    return Fuellstand::fertig;
}

} // namespace tabellen
