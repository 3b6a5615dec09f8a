// The paint pass: background, axes, the graph of f, the difference-quotient graph, then the
// slope step with the marker and line t.
#include "plot/zeichenpass.h"

#include <array>

#include "plot/abbildung.h"
#include "plot/geradet.h"
#include "plot/stift.h"
#include "plot/strecken.h"
#include "plot/zusatz.h"
#include "zahlen/programmfehler.h"
#include "zahlen/zahltext.h"

namespace plot {

namespace {

using Spalten = std::array<erweitert, tabellen::anzahlwerte>;

// One graph as a chain of separate segments between neighbouring samples, from sample
// `erste` to sample 600. The chain starts at column `erste` itself, as a move to.
void graphzeichnen(Zeichenflaeche& flaeche, const tabellen::Tabelle& werte, int erste, const Spalten& spalten,
                   double scale, int m)
{
    Streckenzug zug(flaeche);
    zug.beginne({gleitkomma::aus(erste), zeile(werte[erste], m, scale)});
    for (int i = erste + 1; i <= tabellen::letzterwert; ++i) {
        zug.weiter({spalten[i], zeile(werte[i], m, scale)});
    }
}

} // namespace

Passergebnis zeichenpass(Zeichenflaeche& flaeche, const Passeingaben& eingaben)
{
    Passergebnis ergebnis;
    const int breite = flaeche.breite();
    const int hoehe = flaeche.hoehe();

    const Farbe pinsel = flaeche.pinselfarbe();
    flaeche.setzepinselfarbe(weiss);
    flaeche.rechteckfuellen(0, 0, breite, hoehe);
    flaeche.setzepinselfarbe(pinsel);

    achsenzeichnen(flaeche);

    const Geometrie g = geometrie(breite, hoehe);

    // The sampling step is read on every pass; a text that does not convert stops the pass
    // after the axes.
    const auto schritt = zahltext::textzuzahl(eingaben.schrittweitetext, eingaben.trenner);
    if (!schritt) {
        ergebnis.fehler = zahltext::ungueltigmeldung(eingaben.schrittweitetext);
        return ergebnis;
    }
    const auto step = gleitkomma::zudouble(*schritt);
    if (!step) {
        ergebnis.fehler = std::u16string(fehler::gleitkommaueberlauf);
        return ergebnis;
    }

    // Both graphs share the columns.
    Spalten spalten;
    for (int i = 0; i <= tabellen::letzterwert; ++i) {
        spalten[i] = spalte(i, *step, g.scale);
    }
    graphzeichnen(flaeche, eingaben.fwerte, 0, spalten, g.scale, g.mittelzeile);

    if (eingaben.ableitungzeichnen) {
        Stiftwaechter stift(flaeche);
        flaeche.setzestiftfarbe(gruen);
        flaeche.setzestiftbreite(4);
        // ablwerte[0] carries no meaning: the graph starts at sample 1.
        graphzeichnen(flaeche, eingaben.ablwerte, 1, spalten, g.scale, g.mittelzeile);
    }

    // Without a polynomial (before the first table command) f' is 0, like the tables.
    static const tabellen::Polynom null{};
    const tabellen::Polynom& polynom = eingaben.polynom ? *eingaben.polynom : null;
    if (eingaben.zusatz.ableitungf) {
        ableitungfzeichnen(flaeche, polynom, spalten, *step, g.scale, g.mittelzeile);
    }

    const auto zweiter = steigungsschritt(flaeche, eingaben, *step, g.scale, g.mittelzeile, ergebnis);
    if (ergebnis.fehler) {
        return ergebnis;
    }
    if (zweiter) {
        ergebnis.zweiteprobe = zweiter->l;
    }
    // After line t, over it; the tangent needs no second sample, the triangle does.
    if (eingaben.zusatz.tangente) {
        tangentezeichnen(flaeche, eingaben.fwerte, polynom, eingaben.position, *step, g.scale, g.mittelzeile,
                         eingaben.trenner);
    }
    if (eingaben.zusatz.dreieck && zweiter) {
        dreieckzeichnen(flaeche, eingaben.fwerte, eingaben.position, zweiter->l, zweiter->t, *step, g.scale,
                        g.mittelzeile, eingaben.trenner);
    }
    return ergebnis;
}

} // namespace plot
