#include "gemeinsam/testtabellen.h"

#include "tables/tabellenrechnung.h"

namespace testhilfen {

Tabellen quadratisch(double a, double b, double c)
{
    // The table command's own arithmetic, tested on its own in the number tests.
    Tabellen t;
    tabellen::tabellenfuellen(tabellen::Funktionsart::grad2, {a, b, c, 0, 0}, schritt, t.f, t.abl);
    return t;
}

Tabellen konstant(double wert) { return quadratisch(0, 0, wert); }

} // namespace testhilfen
