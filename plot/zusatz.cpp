// f', the tangent and the slope triangle.
#include "plot/zusatz.h"

#include <algorithm>

#include "plot/stift.h"
#include "plot/strecken.h"
#include "tables/tabellenrechnung.h"
#include "zahlen/steigungstext.h"

namespace plot {

namespace {

using gleitkomma::aus;

// Labels are lettered on white cells, whatever colour the marker left in the brush.
class Pinselwaechter {
public:
    explicit Pinselwaechter(Zeichenflaeche& flaeche) : flaeche_(flaeche), farbe_(flaeche.pinselfarbe()) {}
    ~Pinselwaechter() { flaeche_.setzepinselfarbe(farbe_); }
    Pinselwaechter(const Pinselwaechter&) = delete;
    Pinselwaechter& operator=(const Pinselwaechter&) = delete;

private:
    Zeichenflaeche& flaeche_;
    Farbe farbe_;
};

// A label's row or column as an int, when its cells can reach the band around the field.
std::optional<int> ort(const erweitert& wert, int von, int bis)
{
    const auto ganz = alsganzzahl(runden(wert));
    if (!ganz || *ganz < von || *ganz > bis) {
        return std::nullopt;
    }
    return ganz;
}

} // namespace

erweitert ableitungsgraphwert(const tabellen::Polynom& polynom, int i, double step)
{
    return alsdouble(tabellen::ableitungswert(polynom, tabellen::stelle(i, step)));
}

Geradenwerte tangentenwerte(const tabellen::Tabelle& fwerte, int p, const erweitert& s, double step)
{
    const erweitert fp = aus(fwerte[p]);
    Geradenwerte w{};
    w.links = alsdouble(fp - (aus(p) * aus(step)) * s);
    w.rechts = alsdouble(fp + (aus(tabellen::letzterwert - p) * aus(step)) * s);
    return w;
}

Steigungsdreieck steigungsdreieck(const tabellen::Tabelle& fwerte, int p, int l, const erweitert& t, double step,
                                  double scale, int m)
{
    Steigungsdreieck d{};
    d.spaltep = spalte(p, step, scale);
    d.spaltel = spalte(l, step, scale);
    d.zeilep = zeile(fwerte[p], m, scale);
    d.zeilel = zeile(fwerte[l], m, scale);
    d.dx = gleitkomma::rundeaufdouble(t * aus(step));
    d.dy = gleitkomma::rundeaufdouble(aus(fwerte[l]) - aus(fwerte[p]));
    return d;
}

Beschriftungsorte beschriftungsorte(const Steigungsdreieck& d, int hoehe)
{
    constexpr int zeile = 13;
    const int oben = -bandrand - zeile;
    const int unten = hoehe + bandrand;
    Beschriftungsorte o;
    // Columns of samples lie within the field's columns.
    const erweitert links = d.spaltep < d.spaltel ? d.spaltep : d.spaltel;
    o.dxx = alsganzzahl(links);
    o.dxy = ort(d.zeilel <= d.zeilep ? d.zeilep + aus(3) : d.zeilep - aus(3 + zeile), oben, unten);
    const auto spaltel = alsganzzahl(d.spaltel);
    o.dyx = spaltel ? std::optional<int>(*spaltel + 4) : std::nullopt;
    // The middle of rows far apart is formed in the extended format, where it cannot overflow.
    // On a short leg the label moves off the other label's line: above it when that lies below
    // the leg across, below it when that lies above.
    const erweitert mitte = runden((d.zeilep + d.zeilel) / aus(2) - aus(zeile / 2));
    const erweitert dyy =
        d.zeilel <= d.zeilep ? std::min(mitte, d.zeilep + aus(3 - zeile)) : std::max(mitte, d.zeilep - aus(3));
    o.dyy = ort(dyy, oben, unten);
    if (!o.dxx || !o.dxy) {
        o.dxx.reset();
        o.dxy.reset();
    }
    if (!o.dyx || !o.dyy) {
        o.dyx.reset();
        o.dyy.reset();
    }
    return o;
}

std::u16string tangententext(const erweitert& s, char16_t trenner)
{
    return u"Tangente: m = " + steigungstext::zahlzutext(gleitkomma::rundeaufdouble(s), trenner);
}

std::u16string dxtext(double dx, char16_t trenner) { return u"Δx = " + steigungstext::zahlzutext(dx, trenner); }

std::u16string dytext(double dy, char16_t trenner) { return u"Δy = " + steigungstext::zahlzutext(dy, trenner); }

void ableitungfzeichnen(Zeichenflaeche& flaeche, const tabellen::Polynom& polynom,
                        const std::array<erweitert, tabellen::anzahlwerte>& spalten, double step, double scale,
                        int m)
{
    Stiftwaechter stift(flaeche);
    flaeche.setzestiftfarbe(rot);
    flaeche.setzestiftbreite(1);
    Streckenzug zug(flaeche);
    zug.beginne({spalten[0], zeile(ableitungsgraphwert(polynom, 0, step), m, scale)});
    for (int i = 1; i <= tabellen::letzterwert; ++i) {
        zug.weiter({spalten[i], zeile(ableitungsgraphwert(polynom, i, step), m, scale)});
    }
}

void tangentezeichnen(Zeichenflaeche& flaeche, const tabellen::Tabelle& fwerte, const tabellen::Polynom& polynom,
                      int p, double step, double scale, int m, char16_t trenner)
{
    if (p < 0 || p > tabellen::letzterwert) {
        return; // no read beyond the table
    }
    const erweitert s = tangentensteigung(polynom, p, step);
    const Geradenwerte w = tangentenwerte(fwerte, p, s, step);
    geradeueberdasfeld(flaeche, w, rot, 1, m, scale); // as line t
    Pinselwaechter pinsel(flaeche);
    flaeche.setzepinselfarbe(weiss);
    flaeche.textaus(5, 5, tangententext(s, trenner));
}

void dreieckzeichnen(Zeichenflaeche& flaeche, const tabellen::Tabelle& fwerte, int p, int l, const erweitert& t,
                     double step, double scale, int m, char16_t trenner)
{
    const Steigungsdreieck d = steigungsdreieck(fwerte, p, l, t, step, scale, m);
    {
        Stiftwaechter stift(flaeche);
        flaeche.setzestiftfarbe(fuchsia);
        flaeche.setzestiftbreite(1);
        Streckenzug zug(flaeche);
        zug.beginne({d.spaltep, d.zeilep});
        zug.weiter({d.spaltel, d.zeilep});
        zug.weiter({d.spaltel, d.zeilel});
    }
    const Beschriftungsorte o = beschriftungsorte(d, flaeche.hoehe());
    Pinselwaechter pinsel(flaeche);
    flaeche.setzepinselfarbe(weiss);
    if (o.dxx) {
        flaeche.textaus(*o.dxx, *o.dxy, dxtext(d.dx, trenner));
    }
    if (o.dyx) {
        flaeche.textaus(*o.dyx, *o.dyy, dytext(d.dy, trenner));
    }
}

} // namespace plot
