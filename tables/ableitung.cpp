#include "tables/ableitung.h"

namespace tabellen {

using gleitkomma::aus;
using gleitkomma::erweitert;

erweitert ableitungswert(const Polynom& p, double x)
{
    const erweitert xe = aus(x);
    const Koeffizienten& k = p.k;
    switch (p.art) {
    case Funktionsart::grad2:
        return ((aus(2) * aus(k.a)) * xe) + aus(k.b);
    case Funktionsart::grad3: {
        const erweitert x2 = xe * xe;
        return (((aus(3) * aus(k.a)) * x2) + ((aus(2) * aus(k.b)) * xe)) + aus(k.c);
    }
    case Funktionsart::grad4: {
        const erweitert x2 = xe * xe;
        const erweitert x3 = xe * x2;
        return ((((aus(4) * aus(k.a)) * x3) + ((aus(3) * aus(k.b)) * x2)) + ((aus(2) * aus(k.c)) * xe)) + aus(k.d);
    }
    }
    return aus(0); // the kinds above are all there are
}

} // namespace tabellen
