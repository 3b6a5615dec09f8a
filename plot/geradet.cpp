// Line t: the slope step of a pass and the drawing of line t.
#include "plot/geradet.h"

#include "plot/stift.h"
#include "plot/strecken.h"
#include "zahlen/ganzzahltext.h"
#include "zahlen/programmfehler.h"
#include "zahlen/steigungstext.h"
#include "zahlen/zahltext.h"

namespace plot {

namespace {

using gleitkomma::aus;

bool probe(int i) { return i >= 0 && i <= tabellen::letzterwert; }

} // namespace

std::optional<erweitert> tschritt(std::u16string_view text, char16_t trenner)
{
    // The t-step check lets every whole-number text pass, "$A" included, so the pass must draw
    // each of them; the decimal conversion alone would refuse the hexadecimal forms.
    if (const auto ganz = ganzzahltext::textzuganzzahl(text)) {
        return aus(*ganz);
    }
    return zahltext::textzuzahl(text, trenner);
}

Steigung steigungberechnen(const tabellen::Tabelle& fwerte, int p, const erweitert& t, double step, double scale,
                           int m)
{
    Steigung st;
    st.c1 = alsdouble(spalte(p, step, scale));
    st.c2 = alsdouble(t + st.c1);

    const erweitert l = runden(st.c2 / (aus(step) * aus(scale)));
    // Written so that a NaN fails too.
    if (!(l >= 0 && l <= tabellen::letzterwert) || !probe(p)) {
        return st;
    }
    st.l = static_cast<int>(l);

    const erweitert anstieg = aus(fwerte[*st.l]) - aus(fwerte[p]);
    const erweitert abstand = st.c2 - st.c1;
    if (abstand == 0) {
        st.fehler = anstieg == 0 || gleitkomma::keinezahl(anstieg) ? fehler::ungueltigeoperation
                                                                   : fehler::divisiondurchnull;
        return st;
    }
    st.s = alsdouble((anstieg / abstand) * aus(scale));
    if (gleitkomma::keinezahl(st.s)) {
        // Only tables with infinities get here (infinity minus infinity).
        st.fehler = fehler::ungueltigeoperation;
        return st;
    }
    st.markerzeile = zeile(st.s, m, scale);
    return st;
}

Geradenwerte geradenwerte(const tabellen::Tabelle& fwerte, int p, int l)
{
    const erweitert fp = aus(fwerte[p]);
    const erweitert d = alsdouble(aus(fwerte[l]) - fp);
    const erweitert abstand = aus(l - p);
    Geradenwerte w{};
    w.links = alsdouble(fp - (aus(p) * d) / abstand);
    w.rechts = alsdouble(fp + (aus(tabellen::letzterwert - p) * d) / abstand);
    return w;
}

void geradezeichnen(Zeichenflaeche& flaeche, const tabellen::Tabelle& fwerte, int p, int l, int m, double scale)
{
    if (!probe(p) || !probe(l) || l == p) {
        return; // no line through a single sample, and no read beyond the table
    }
    geradeueberdasfeld(flaeche, geradenwerte(fwerte, p, l), schwarz, 2, m, scale);
}

void geradeueberdasfeld(Zeichenflaeche& flaeche, const Geradenwerte& w, Farbe farbe, int breite, int m,
                        double scale)
{
    Stiftwaechter stift(flaeche);
    flaeche.setzestiftfarbe(farbe);
    flaeche.setzestiftbreite(breite);
    Streckenzug zug(flaeche);
    zug.beginne({aus(0), zeile(w.links, m, scale)});
    zug.weiter({aus(tabellen::letzterwert), zeile(w.rechts, m, scale)});
}

std::optional<Zweiterpunkt> steigungsschritt(Zeichenflaeche& flaeche, const Passeingaben& eingaben, double step,
                                             double scale, int m, Passergebnis& ergebnis)
{
    const int p = eingaben.position;

    const auto t = tschritt(eingaben.tschritttext, eingaben.trenner);
    if (!t) {
        ergebnis.fehler = zahltext::ungueltigmeldung(eingaben.tschritttext);
        return std::nullopt;
    }

    const Steigung st = steigungberechnen(eingaben.fwerte, p, *t, step, scale, m);
    if (!st.l) {
        // The second sample lies outside the table: nothing is read there, so there is no
        // slope to show.
        ergebnis.emtext = std::u16string();
        ergebnis.emlinks = p;
        return std::nullopt;
    }
    if (st.fehler) {
        ergebnis.fehler = std::u16string(*st.fehler);
        return std::nullopt;
    }

    flaeche.setzepinselfarbe(blau);
    // A marker row far beyond the field cannot show; it is left out instead of converted.
    const auto zeile = alsganzzahl(st.markerzeile);
    if (zeile && *zeile >= -bandrand && *zeile <= flaeche.hoehe() + bandrand) {
        flaeche.ellipse(p - 3, *zeile - 3, p + 3, *zeile + 3);
    }

    // The slope as a double: one beyond the double range is held as an infinity and shown as
    // the slope text shows those, without a failure.
    ergebnis.emtext = steigungstext::zahlzutext(gleitkomma::rundeaufdouble(st.s), eingaben.trenner);
    ergebnis.emlinks = p;

    if (*st.l == p) {
        // Line t through one sample would divide 0 by 0.
        ergebnis.fehler = std::u16string(fehler::ungueltigeoperation);
        return std::nullopt;
    }
    geradezeichnen(flaeche, eingaben.fwerte, p, *st.l, m, scale);
    return Zweiterpunkt{*st.l, *t};
}

} // namespace plot
