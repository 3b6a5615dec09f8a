// The window's rules without a window: what each event does, as effects, for a window whose
// state the test sets.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "gemeinsam/aufzeichner.h"
#include "gemeinsam/modellfenster.h"
#include "gemeinsam/wirkungen.h"
#include "modell/elemente.h"
#include "modell/fenstermodell.h"
#include "tables/wertetabellen.h"

namespace {

using modell::Element;
using modell::Fokusgrund;
using modell::Taste;
using modell::Wirkung;
using modell::Wirkungen;
using modell::Wirkungsart;
using testhilfen::beschreibung;
using testhilfen::w;

const std::u16string tschrittmeldung = u"Angabe für Schrittweite muss ganzzahlig sein!";

using Testfenster = testhilfen::Modellfenster;

Wirkung fokus(Element ziel, Fokusgrund grund) { return w(Wirkungsart::fokus, ziel, static_cast<int>(grund)); }
Wirkung information(std::u16string text)
{
    return w(Wirkungsart::meldung, Element::keines, 0, std::move(text), u"Information");
}
Wirkung fehlerbox(std::u16string text)
{
    return w(Wirkungsart::fehlerbox, Element::keines, 0, std::move(text), u"Ableitung");
}
Wirkung text(Element ziel, std::u16string t) { return w(Wirkungsart::text, ziel, 0, std::move(t)); }

class Fenstermodell : public ::testing::Test {
protected:
    void SetUp() override
    {
        fwerte.fill(0.0);
        ablwerte.fill(0.0);
    }

    modell::Fenstermodell modell{u"Ableitung"};
    Testfenster fenster;
};

// The controls Tab reaches from the focus, one step at a time, around the whole chain.
std::vector<Element> tabrunde(const modell::Fenstermodell& m, Testfenster f, bool rueckwaerts,
                              std::size_t schritte)
{
    std::vector<Element> besucht;
    for (std::size_t i = 0; i < schritte; ++i) {
        const modell::Tastenantwort a = m.taste(f, Taste::tab, rueckwaerts, false);
        EXPECT_TRUE(a.verbraucht);
        if (a.wirkungen.size() != 1 || a.wirkungen[0].art != Wirkungsart::fokus) {
            ADD_FAILURE() << "no plain focus move: " << beschreibung(a.wirkungen);
            break;
        }
        EXPECT_EQ(a.wirkungen[0].zahl, static_cast<int>(rueckwaerts ? Fokusgrund::ruecktab : Fokusgrund::tab));
        f.fokusin = a.wirkungen[0].ziel;
        besucht.push_back(f.fokusin);
    }
    return besucht;
}

TEST_F(Fenstermodell, TabReihenfolgeUeberAlleElternHinweg)
{
    const std::vector<Element> vor = {Element::eka,     Element::ekb,     Element::ekc,
                                      Element::etdx,    Element::cbabl,   Element::sbpos,
                                      Element::Button1, Element::bnfunkt, Element::rgfunktauswahl0};
    EXPECT_EQ(tabrunde(modell, fenster, false, vor.size()), vor);
    const std::vector<Element> zurueck = {Element::bnfunkt, Element::Button1, Element::sbpos,
                                          Element::cbabl,   Element::etdx,    Element::ekc,
                                          Element::ekb,     Element::eka,     Element::rgfunktauswahl0};
    EXPECT_EQ(tabrunde(modell, fenster, true, zurueck.size()), zurueck);
}

TEST_F(Fenstermodell, TabReihenfolgeMitDenFeldernDerArtUndDenTafeln)
{
    fenster.artwaehlen(2);
    fenster.panelszeigen();
    fenster.fokusin = Element::rgfunktauswahl2;
    const std::vector<Element> vor = {
        Element::eka,        Element::ekb,   Element::ekc,   Element::ekd,     Element::eke,
        Element::etdx,       Element::cbabl, Element::sbpos, Element::Button1, Element::bnfunkt,
        Element::bhilfeende, Element::Memo1, Element::Memo3, Element::Button5, Element::rgfunktauswahl2};
    EXPECT_EQ(tabrunde(modell, fenster, false, vor.size()), vor);
}

TEST_F(Fenstermodell, TabOhneFokusBeginntVornUndUmschaltTabHinten)
{
    fenster.fokusin = Element::keines;
    EXPECT_EQ(tabrunde(modell, fenster, false, 1), std::vector<Element>{Element::rgfunktauswahl0});
    EXPECT_EQ(tabrunde(modell, fenster, true, 1), std::vector<Element>{Element::bnfunkt});
    // A disabled control is skipped like a hidden one.
    fenster.gesperrt.insert(Element::bnfunkt);
    EXPECT_EQ(tabrunde(modell, fenster, true, 1), std::vector<Element>{Element::Button1});
    // Tab with Ctrl or Alt is the control's own.
    EXPECT_FALSE(modell.taste(fenster, Taste::tab, false, true).verbraucht);
}

TEST_F(Fenstermodell, VerlassenVonEtdxPrueftDenText)
{
    struct Fall {
        std::u16string text;
        bool ganzzahl;
    };
    const Fall faelle[] = {{u"12", true},   {u" -3", true}, {u"3 ", false},         {u"$A", true},
                           {u"0x1F", true}, {u"0", true},   {u"2147483647", true},  {u"2,5", false},
                           {u"abc", false}, {u"", false},   {u"2147483648", false}, {u"1e2", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.text.begin(), fall.text.end()));
        fenster.texte[Element::etdx] = fall.text;
        fenster.fokusin = Element::etdx;
        const Wirkungen abgewiesen = {information(tschrittmeldung), text(Element::etdx, u"1")};

        const auto tab = modell.taste(fenster, Taste::tab, false, false);
        const auto ruecktab = modell.taste(fenster, Taste::tab, true, false);
        const Wirkungen klick = modell.klick(fenster, Element::bnfunkt);
        // Editions that hear of the move afterwards: the focus goes back, a click is dropped.
        const Wirkungen nachmaus =
            modell.fokusverlassen(fenster, Element::etdx, Element::bnfunkt, Fokusgrund::maus);
        const Wirkungen nachtab = modell.fokusverlassen(fenster, Element::etdx, Element::cbabl, Fokusgrund::tab);
        if (fall.ganzzahl) {
            EXPECT_WIRKUNGEN(tab.wirkungen, Wirkungen{fokus(Element::cbabl, Fokusgrund::tab)});
            EXPECT_WIRKUNGEN(ruecktab.wirkungen, Wirkungen{fokus(Element::ekc, Fokusgrund::ruecktab)});
            EXPECT_WIRKUNGEN(klick, Wirkungen{fokus(Element::bnfunkt, Fokusgrund::maus)});
            EXPECT_TRUE(nachmaus.empty());
            EXPECT_TRUE(nachtab.empty());
        } else {
            EXPECT_WIRKUNGEN(tab.wirkungen, abgewiesen);
            EXPECT_WIRKUNGEN(ruecktab.wirkungen, abgewiesen);
            Wirkungen soll = abgewiesen;
            soll.push_back(w(Wirkungsart::klickverwerfen));
            EXPECT_WIRKUNGEN(klick, soll);
            EXPECT_WIRKUNGEN(
                nachmaus, (Wirkungen{information(tschrittmeldung), text(Element::etdx, u"1"),
                                     fokus(Element::etdx, Fokusgrund::anderer), w(Wirkungsart::klickverwerfen)}));
            EXPECT_WIRKUNGEN(nachtab, (Wirkungen{information(tschrittmeldung), text(Element::etdx, u"1"),
                                                 fokus(Element::etdx, Fokusgrund::anderer)}));
        }
    }
}

TEST_F(Fenstermodell, OhneWechselZwischenSteuerelementenKeinePruefung)
{
    fenster.texte[Element::etdx] = u"abc";
    fenster.fokusin = Element::etdx;
    EXPECT_WIRKUNGEN(modell.klick(fenster, Element::etdx), Wirkungen{fokus(Element::etdx, Fokusgrund::maus)});
    EXPECT_TRUE(modell.fokusverlassen(fenster, Element::etdx, Element::keines, Fokusgrund::anderer).empty());
    // Leaving another control never checks etdx.
    fenster.fokusin = Element::eka;
    EXPECT_WIRKUNGEN(modell.klick(fenster, Element::ekb), Wirkungen{fokus(Element::ekb, Fokusgrund::maus)});
    EXPECT_TRUE(modell.fokusverlassen(fenster, Element::eka, Element::ekb, Fokusgrund::maus).empty());
    // Enter presses the default button without the check: it comes when the focus leaves.
    fenster.fokusin = Element::etdx;
    EXPECT_WIRKUNGEN(modell.taste(fenster, Taste::enter, false, false).wirkungen,
                     Wirkungen{w(Wirkungsart::druecken, Element::bnfunkt)});
}

TEST_F(Fenstermodell, EnterDruecktDenStandardknopfOhneDenFokusZuBewegen)
{
    fenster.panelszeigen();
    struct Fall {
        Element fokus;
        bool umschalt;
        bool zusatz;
        bool verbraucht;
        Wirkungen soll;
    };
    const Wirkungen standard = {w(Wirkungsart::druecken, Element::bnfunkt)};
    const Fall faelle[] = {
        {Element::eka, false, false, true, standard},
        {Element::etdx, false, false, true, standard},
        {Element::cbabl, false, false, true, standard},
        {Element::sbpos, false, false, true, standard},
        {Element::rgfunktauswahl0, false, false, true, standard},
        {Element::keines, false, false, true, standard},
        {Element::Button1, false, false, true, {w(Wirkungsart::druecken, Element::Button1)}},
        {Element::bhilfeende, false, false, true, {w(Wirkungsart::druecken, Element::bhilfeende)}},
        {Element::Button5, false, false, true, {w(Wirkungsart::druecken, Element::Button5)}},
        {Element::Memo1, false, false, false, {}}, // a new line
        {Element::Memo3, false, false, false, {}},
        {Element::eka, true, false, false, {}},
        {Element::eka, false, true, false, {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(modell::name(fall.fokus).begin(), modell::name(fall.fokus).end()));
        fenster.fokusin = fall.fokus;
        const modell::Tastenantwort a = modell.taste(fenster, Taste::enter, fall.umschalt, fall.zusatz);
        EXPECT_EQ(a.verbraucht, fall.verbraucht);
        EXPECT_WIRKUNGEN(a.wirkungen, fall.soll);
    }
    // Without a default button to press, Enter is the control's.
    fenster.fokusin = Element::eka;
    fenster.verborgen.insert(Element::bnfunkt);
    EXPECT_FALSE(modell.taste(fenster, Taste::enter, false, false).verbraucht);
}

TEST_F(Fenstermodell, FelderDerFunktionsart)
{
    const Wirkung zeigen_d = w(Wirkungsart::zeigen, Element::ekd), zeigen_e = w(Wirkungsart::zeigen, Element::eke);
    const Wirkung verbergen_d = w(Wirkungsart::verbergen, Element::ekd);
    const Wirkung verbergen_e = w(Wirkungsart::verbergen, Element::eke);
    const Wirkung zeigen_ld = w(Wirkungsart::zeigen, Element::Labd),
                  zeigen_le = w(Wirkungsart::zeigen, Element::Labe);
    const Wirkung verbergen_ld = w(Wirkungsart::verbergen, Element::Labd);
    const Wirkung verbergen_le = w(Wirkungsart::verbergen, Element::Labe);
    const Wirkungen soll[] = {{verbergen_d, verbergen_e, verbergen_ld, verbergen_le},
                              {zeigen_d, verbergen_e, zeigen_ld, verbergen_le},
                              {zeigen_d, zeigen_e, zeigen_ld, zeigen_le}};
    for (int art = 0; art < 3; ++art) {
        SCOPED_TRACE(art);
        fenster.art = art;
        EXPECT_WIRKUNGEN(modell.koeffanpassen(fenster), soll[art]);
    }
    // A field that holds the focus gives it up before it hides: then no control has it.
    fenster.art = 1;
    fenster.fokusin = Element::eke;
    const Wirkungen mitfokus = modell.koeffanpassen(fenster);
    EXPECT_WIRKUNGEN(mitfokus, (Wirkungen{zeigen_d, fokus(Element::keines, Fokusgrund::anderer), verbergen_e,
                                          zeigen_ld, verbergen_le}));
}

TEST_F(Fenstermodell, StartMitTextenFeldernUndFokus)
{
    for (char16_t trenner : {u',', u'.'}) {
        fenster.trenner = trenner;
        fenster.art = 1;
        const Wirkungen start = modell.start(fenster);
        ASSERT_GE(start.size(), 4u);
        EXPECT_EQ(start.back(), fokus(Element::rgfunktauswahl1, Fokusgrund::anderer));
        EXPECT_NE(
            std::find(start.begin(), start.end(), text(Element::efdx, std::u16string(u"0") + trenner + u"01")),
            start.end());
        EXPECT_NE(std::find(start.begin(), start.end(), w(Wirkungsart::zeigen, Element::ekd)), start.end());
        EXPECT_NE(std::find(start.begin(), start.end(), w(Wirkungsart::verbergen, Element::eke)), start.end());
    }
    const Wirkungen start = modell.start(fenster);
    const auto memo =
        std::find_if(start.begin(), start.end(), [](const Wirkung& x) { return x.ziel == Element::Memo3; });
    ASSERT_NE(memo, start.end());
    EXPECT_EQ(memo->text.substr(0, 16), u"Dieses Programm\n");
    EXPECT_NE(memo->text.find(u"E-Mail: ableitung@example.org\n"), std::u16string::npos);
    EXPECT_EQ(modell.trennergeaendert(fenster), Wirkungen{text(Element::efdx, u"0.01")});
}

TEST_F(Fenstermodell, TafelnUndMenue)
{
    EXPECT_WIRKUNGEN(
        modell.befehl(fenster, Element::Anleitung1),
        (Wirkungen{w(Wirkungsart::zeigen, Element::gbhilfe), w(Wirkungsart::nachvorn, Element::gbhilfe)}));
    EXPECT_WIRKUNGEN(
        modell.befehl(fenster, Element::Info1),
        (Wirkungen{w(Wirkungsart::zeigen, Element::gbinfo), w(Wirkungsart::nachvorn, Element::gbinfo)}));
    EXPECT_WIRKUNGEN(modell.befehl(fenster, Element::Button1), Wirkungen{w(Wirkungsart::beenden)});

    const Wirkung zeichnen = w(Wirkungsart::zeichnen, Element::pbzfeld);
    // "zurück" that holds the focus: no control keeps it, and the uncovered plot is painted.
    fenster.verborgen.erase(Element::gbhilfe);
    fenster.verborgen.erase(Element::bhilfeende);
    fenster.fokusin = Element::bhilfeende;
    EXPECT_WIRKUNGEN(modell.befehl(fenster, Element::bhilfeende),
                     (Wirkungen{fokus(Element::keines, Fokusgrund::anderer),
                                w(Wirkungsart::verbergen, Element::gbhilfe), zeichnen}));
    // The information panel lies inside the help panel: hidden while the help panel is shown,
    // it uncovers nothing of the plot. The other way round it does.
    fenster.panelszeigen();
    fenster.fokusin = Element::eka;
    EXPECT_WIRKUNGEN(modell.befehl(fenster, Element::Button5),
                     Wirkungen{w(Wirkungsart::verbergen, Element::gbinfo)});
    EXPECT_WIRKUNGEN(modell.befehl(fenster, Element::bhilfeende),
                     (Wirkungen{w(Wirkungsart::verbergen, Element::gbhilfe), zeichnen}));
    fenster.verborgen.insert(Element::gbhilfe);
    EXPECT_WIRKUNGEN(modell.befehl(fenster, Element::Button5),
                     (Wirkungen{w(Wirkungsart::verbergen, Element::gbinfo), zeichnen}));
}

TEST_F(Fenstermodell, WertetabelleMitMeldungenInDerReihenfolgeDerFelder)
{
    const Wirkung verbergen = w(Wirkungsart::verbergen, Element::pbzfeld);
    const Wirkung tabellen = w(Wirkungsart::tabellen);
    const Wirkung zeigen = w(Wirkungsart::zeigen, Element::pbzfeld);
    const Wirkung zeichnen = w(Wirkungsart::zeichnen, Element::pbzfeld);
    struct Fall {
        const char* name;
        int art;
        std::map<Element, std::u16string> texte;
        Wirkungen soll;
        double f0; // f(-3) once the tables have taken effect
    };
    const Fall faelle[] = {
        {"gut", 0, {}, {verbergen, tabellen, zeigen, zeichnen}, 7.0},
        {"a und c falsch",
         0,
         {{Element::eka, u"x"}, {Element::ekc, u""}},
         {verbergen, information(u"Bitte geben Sie den Koeffizienten a richtig an!"), text(Element::eka, u"1"),
          information(u"Bitte geben Sie den Koeffizienten c richtig an!"), text(Element::ekc, u"1"), tabellen,
          zeigen, zeichnen},
         7.0},
        // d is not read for the first kind; for the third, e is read last.
        {"d ohne Belang", 0, {{Element::ekd, u"?"}}, {verbergen, tabellen, zeigen, zeichnen}, 7.0},
        {"e falsch, vierter Grad",
         2,
         {{Element::eka, u"0"},
          {Element::ekb, u"0"},
          {Element::ekc, u"0"},
          {Element::ekd, u"2"},
          {Element::eke, u"1 1"}},
         {verbergen, information(u"Bitte geben Sie den Koeffizienten e richtig an!"), text(Element::eke, u"1"),
          tabellen, zeigen, zeichnen},
         -5.0},
        {"Schrittweite falsch",
         0,
         {{Element::efdx, u"abc"}},
         {verbergen, tabellen, fehlerbox(u"'abc' ist kein gültiger Gleitkommawert.")},
         0.0},
        {"Ueberlauf",
         0,
         {{Element::eka, u"1e308"}},
         {verbergen, tabellen, fehlerbox(u"Gleitkommaüberlauf.")},
         0.0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Testfenster f;
        f.artwaehlen(fall.art);
        for (const auto& [feld, t] : fall.texte) {
            f.texte[feld] = t;
        }
        fwerte.fill(0.0);
        const Wirkungen ist = modell.befehl(f, Element::bnfunkt);
        EXPECT_WIRKUNGEN(ist, fall.soll);
        // The tables change only when the effects say so.
        EXPECT_EQ(fwerte[0], 0.0);
        modell.tabellenuebernehmen();
        EXPECT_EQ(fwerte[0], fall.f0);
    }
}

TEST_F(Fenstermodell, FehlgeschlagenerPassWirdEinmalGemeldetBisSichDieUrsacheAendert)
{
    testhilfen::Aufzeichner flaeche;
    const Wirkung meldung = fehlerbox(u"Ungültige Gleitkommaoperation.");
    auto fehler = [&] {
        const modell::Passantwort a = modell.zeichnen(fenster, flaeche);
        EXPECT_FALSE(a.vollstaendig);
        return std::count(a.wirkungen.begin(), a.wirkungen.end(), meldung);
    };
    fenster.texte[Element::etdx] = u"0";
    EXPECT_EQ(fehler(), 1);
    EXPECT_EQ(fehler(), 0);
    fenster.pos = 5;
    EXPECT_EQ(fehler(), 1); // a new position
    EXPECT_EQ(fehler(), 0);
    fenster.texte[Element::etdx] = u"-0";
    EXPECT_EQ(fehler(), 1); // a new t-step text
    modell.befehl(fenster, Element::bnfunkt);
    EXPECT_EQ(fehler(), 1); // after a table command
    EXPECT_EQ(fehler(), 0);

    fenster.texte[Element::etdx] = u"1";
    const modell::Passantwort gut = modell.zeichnen(fenster, flaeche);
    EXPECT_TRUE(gut.vollstaendig);
    EXPECT_EQ(gut.wirkungen, Wirkungen{w(Wirkungsart::em, Element::em, 5, u"0")});
    fenster.texte[Element::etdx] = u"-0";
    EXPECT_EQ(fehler(), 1); // the pass in between completed

    // A t-step that is not a number fails the pass with its own message.
    fenster.texte[Element::etdx] = u"abc";
    const modell::Passantwort a = modell.zeichnen(fenster, flaeche);
    EXPECT_FALSE(a.vollstaendig);
    EXPECT_EQ(a.wirkungen, Wirkungen{fehlerbox(u"'abc' ist kein gültiger Gleitkommawert.")});
}

} // namespace
