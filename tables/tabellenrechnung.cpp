#include "tables/tabellenrechnung.h"

namespace tabellen {

using gleitkomma::erweitert;

double stelle(int i, double schrittweite)
{
    return static_cast<double>(static_cast<erweitert>(i) * schrittweite - 3.0L);
}

erweitert funktionswert(Funktionsart art, double x, const Koeffizienten& k)
{
    const erweitert xe = x;
    const erweitert x2 = xe * xe;
    switch (art) {
    case Funktionsart::grad2:
        return ((x2 * k.a) + (k.b * xe)) + k.c;
    case Funktionsart::grad3: {
        const erweitert x3 = xe * x2;
        return (((x3 * k.a) + (x2 * k.b)) + (k.c * xe)) + k.d;
    }
    case Funktionsart::grad4: {
        const erweitert x3 = xe * x2;
        const erweitert x4 = x2 * x2;
        return ((((x4 * k.a) + (x3 * k.b)) + (x2 * k.c)) + (k.d * xe)) + k.e;
    }
    }
    return 0; // the kinds above are all there are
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
        const erweitert differenz = static_cast<erweitert>(f[i]) - f[i - 1];
        const auto quotient = gleitkomma::zudouble(differenz / schrittweite);
        if (!quotient) {
            return Fuellstand::ueberlaufbeiquotient;
        }
        abl[i] = *quotient;
    }
    return Fuellstand::fertig;
}

} // namespace tabellen
