/*
 * Fills f for each sample first, then derives abl from it as backward difference quotients.
 */
#include "testtabellen.h"

namespace plottest {

namespace {

void quotientenbilden(Tabellen& t)
{
    // Starts at 1 because sample 0 has no left neighbour; abl[0] stays untouched.
    for (int k = 1; k <= tabellen::letzterwert; ++k) {
        t.abl[k] = static_cast<double>((static_cast<long double>(t.f[k]) - t.f[k - 1]) / schritt);
    }
}

} // namespace

Tabellen quadratisch(double a, double b, double c)
{
    Tabellen t;
    for (int i = 0; i <= tabellen::letzterwert; ++i) {
        // x is rounded to double before squaring; sample 0 gives -3.
        const double x = static_cast<double>(static_cast<long double>(i) * schritt - 3.0L);
        const long double quadrat = static_cast<long double>(x) * x;
        t.f[i] = static_cast<double>((quadrat * a + static_cast<long double>(b) * x) + c);
    }
    quotientenbilden(t);
    return t;
}

Tabellen konstant(double wert)
{
    Tabellen t;
    t.f.fill(wert);
    quotientenbilden(t);
    return t;
}

} // namespace plottest
