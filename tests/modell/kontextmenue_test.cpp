// The context menu of the plot field as the window model gives it: its entries, the switches
// and what reaches the paint pass, the picture and table entries, and the scroll bar's entries.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gemeinsam/aufzeichner.h"
#include "gemeinsam/modellfenster.h"
#include "gemeinsam/wirkungen.h"
#include "modell/elemente.h"
#include "modell/fenstermodell.h"
#include "modell/kontextmenue.h"
#include "tables/wertetabellen.h"
#include "zahlen/programmfehler.h"

namespace {

using modell::Element;
using modell::Menuebefehl;
using modell::Menuezeile;
using modell::Wirkung;
using modell::Wirkungen;
using modell::Wirkungsart;

// Every control shown and enabled, none with the focus.
struct Menuefenster : testhilfen::Modellfenster {
    Menuefenster()
    {
        verborgen.clear();
        gesperrt.clear();
        fokusin = Element::keines;
    }
};

using testhilfen::beschreibung;
using testhilfen::utf8;
using testhilfen::w;

const Wirkung zeichnen = w(Wirkungsart::zeichnen, Element::pbzfeld);

class Kontextmenue : public ::testing::Test {
protected:
    void SetUp() override
    {
        fwerte.fill(0.0);
        ablwerte.fill(0.0);
    }

    // A table command as an edition runs it: its effects applied, the tables taken over.
    void tabellenbefehl(std::u16string a, std::u16string b, std::u16string c)
    {
        fenster.texte[Element::eka] = std::move(a);
        fenster.texte[Element::ekb] = std::move(b);
        fenster.texte[Element::ekc] = std::move(c);
        const Wirkungen ws = modell.befehl(fenster, Element::bnfunkt);
        ASSERT_TRUE(
            std::any_of(ws.begin(), ws.end(), [](const Wirkung& x) { return x.art == Wirkungsart::tabellen; }));
        modell.tabellenuebernehmen();
    }

    // The texts a pass writes, now.
    std::vector<std::u16string> passtexte()
    {
        testhilfen::Aufzeichner flaeche;
        EXPECT_TRUE(modell.zeichnen(fenster, flaeche).vollstaendig);
        std::vector<std::u16string> texte;
        for (const testhilfen::Aufruf& a : flaeche.von(testhilfen::Aufruf::Art::text)) {
            texte.push_back(a.text);
        }
        return texte;
    }

    // The slope text of the tangent a pass writes, or nothing.
    std::optional<std::u16string> tangententext()
    {
        const std::u16string anfang = u"Tangente: m = ";
        for (const std::u16string& t : passtexte()) {
            if (t.starts_with(anfang)) {
                return t.substr(anfang.size());
            }
        }
        return std::nullopt;
    }

    modell::Fenstermodell modell{u"Ableitung"};
    Menuefenster fenster;
};

TEST_F(Kontextmenue, EintraegeAufDemFeldUndAufDerRollleiste)
{
    const Menuezeile trenner{Menuebefehl::trenner, u"", false, false};
    const std::vector<Menuezeile> feld = {
        {Menuebefehl::bildkopieren, u"Bild kopieren", false, false},
        {Menuebefehl::pngspeichern, u"Bild als PNG speichern \u2026", false, false},
        {Menuebefehl::svgspeichern, u"Bild als SVG speichern \u2026", false, false},
        {Menuebefehl::tabellekopieren, u"Wertetabelle kopieren", false, false},
        trenner,
        {Menuebefehl::tangente, u"Tangente zeigen", true, false},
        {Menuebefehl::ableitungf, u"Ableitung f\u2032 zeigen", true, false},
        {Menuebefehl::dreieck, u"Steigungsdreieck zeigen", true, false},
        {Menuebefehl::wertetabelle, u"Wertetabelle zeigen", true, false},
    };
    EXPECT_EQ(modell.kontextmenue(Element::pbzfeld), feld);

    // Qt's German words for its own scroll bar menu, in its groups.
    std::vector<Menuezeile> leiste = feld;
    const std::vector<Menuezeile> eigene = {
        trenner,
        {Menuebefehl::linkerrand, u"Linker Rand", false, false},
        {Menuebefehl::rechterrand, u"Rechter Rand", false, false},
        trenner,
        {Menuebefehl::seitelinks, u"Eine Seite nach links", false, false},
        {Menuebefehl::seiterechts, u"Eine Seite nach rechts", false, false},
        trenner,
        {Menuebefehl::schrittlinks, u"Nach links scrollen", false, false},
        {Menuebefehl::schrittrechts, u"Nach rechts scrollen", false, false},
    };
    leiste.insert(leiste.end(), eigene.begin(), eigene.end());
    EXPECT_EQ(modell.kontextmenue(Element::sbpos), leiste);

    // The other controls keep their own menus, if they have any.
    for (Element e : {Element::keines, Element::eka, Element::etdx, Element::em, Element::cbabl, Element::Memo1,
                      Element::gbhilfe}) {
        EXPECT_TRUE(modell.kontextmenue(e).empty()) << utf8(modell::name(e));
    }
}

TEST_F(Kontextmenue, SchalterKippenUndDasMenueZeigtIhrenStand)
{
    const auto stand = [&] {
        std::vector<bool> an;
        for (const Menuezeile& z : modell.kontextmenue(Element::sbpos)) {
            if (z.schalter) {
                an.push_back(z.an);
            }
        }
        return an;
    };
    EXPECT_EQ(stand(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(modell.zusatz(), plot::Zusatzanzeigen{});

    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::ableitungf), Wirkungen{zeichnen});
    EXPECT_EQ(stand(), (std::vector<bool>{false, true, false, false}));
    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::dreieck), Wirkungen{zeichnen});
    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::tangente), Wirkungen{zeichnen});
    EXPECT_EQ(stand(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(modell.zusatz(), (plot::Zusatzanzeigen{true, true, true}));
    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::ableitungf), Wirkungen{zeichnen});
    EXPECT_EQ(modell.zusatz(), (plot::Zusatzanzeigen{true, false, true}));
    // Each model starts with all off: nothing is kept between windows.
    EXPECT_EQ(modell::Fenstermodell(u"Ableitung").zusatz(), plot::Zusatzanzeigen{});
}

TEST_F(Kontextmenue, AlleSchalterAusGibtDenPassVonHeute)
{
    tabellenbefehl(u"1", u"0", u"0");
    fenster.pos = 400;
    const auto aufzeichnung = [&] {
        testhilfen::Aufzeichner flaeche;
        const modell::Passantwort a = modell.zeichnen(fenster, flaeche);
        EXPECT_TRUE(a.vollstaendig);
        return flaeche.aufrufe.size();
    };
    const std::size_t heute = aufzeichnung();
    for (Menuebefehl b : {Menuebefehl::tangente, Menuebefehl::ableitungf, Menuebefehl::dreieck}) {
        modell.menuebefehl(fenster, b);
        EXPECT_GT(aufzeichnung(), heute) << "switch " << static_cast<int>(b) << " adds to the pass";
        modell.menuebefehl(fenster, b);
        EXPECT_EQ(aufzeichnung(), heute);
    }
}

TEST_F(Kontextmenue, DerPassBekommtDasPolynomDesLetztenVollendetenBefehls)
{
    modell.menuebefehl(fenster, Menuebefehl::tangente);
    fenster.pos = 400; // x = 1
    // Before any command the polynomial is 0, like the tables.
    EXPECT_EQ(tangententext(), u"0");

    tabellenbefehl(u"1", u"0", u"0"); // f(x) = x^2, f'(1) = 2
    EXPECT_EQ(tangententext(), u"2");

    // The polynomial of a command comes with its tables, not before.
    fenster.texte[Element::eka] = u"3";
    modell.befehl(fenster, Element::bnfunkt);
    EXPECT_EQ(tangententext(), u"2");
    modell.tabellenuebernehmen();
    EXPECT_EQ(tangententext(), u"6");

    // A coefficient that is not a number is sampled as 1, and so is the polynomial.
    tabellenbefehl(u"x", u"0", u"0");
    EXPECT_EQ(tangententext(), u"2");

    // A command that fails (an entry overflows) leaves the polynomial of the last one that
    // completed, whatever it left in the tables.
    tabellenbefehl(u"1e308", u"1", u"0");
    EXPECT_EQ(tangententext(), u"2");
}

TEST_F(Kontextmenue, EinFehlgeschlagenerPassIstNachDemSchalterEinNeuer)
{
    testhilfen::Aufzeichner flaeche;
    fenster.texte[Element::etdx] = u"0";
    const auto meldungen = [&] {
        const modell::Passantwort a = modell.zeichnen(fenster, flaeche);
        return std::count_if(a.wirkungen.begin(), a.wirkungen.end(),
                             [](const Wirkung& x) { return x.art == Wirkungsart::fehlerbox; });
    };
    EXPECT_EQ(meldungen(), 1);
    EXPECT_EQ(meldungen(), 0);
    modell.menuebefehl(fenster, Menuebefehl::dreieck);
    EXPECT_EQ(meldungen(), 1);
    EXPECT_EQ(meldungen(), 0);
}

TEST_F(Kontextmenue, BildEintraege)
{
    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::bildkopieren),
                     Wirkungen{w(Wirkungsart::bildkopieren, Element::pbzfeld)});
    EXPECT_WIRKUNGEN(
        modell.menuebefehl(fenster, Menuebefehl::pngspeichern),
        Wirkungen{w(Wirkungsart::bildspeichern, Element::keines, 0, u"Ableitung.png", u"Bild als PNG speichern")});
    EXPECT_WIRKUNGEN(
        modell.menuebefehl(fenster, Menuebefehl::svgspeichern),
        Wirkungen{w(Wirkungsart::bildspeichern, Element::keines, 1, u"Ableitung.svg", u"Bild als SVG speichern")});
    EXPECT_EQ(modell::dateityp(modell::Bildformat::png), u"PNG-Bild (*.png)");
    EXPECT_EQ(modell::dateityp(modell::Bildformat::svg), u"SVG-Bild (*.svg)");
    EXPECT_WIRKUNGEN(Wirkungen{modell.speicherfehler(u"/nirgends/Ableitung.png")},
                     Wirkungen{w(Wirkungsart::fehlerbox, Element::keines, 0,
                                 u"Die Datei \u201e/nirgends/Ableitung.png\u201c konnte nicht gespeichert werden.",
                                 u"Ableitung")});
}

TEST_F(Kontextmenue, SvgBildIstDerPassMitDenSchalternUndMeldetSeinenFehler)
{
    tabellenbefehl(u"1", u"0", u"0");
    fenster.pos = 400;
    const std::string heute = modell.svgbild(fenster);
    EXPECT_TRUE(heute.find("<svg") != std::string::npos);
    EXPECT_EQ(heute.find("Tangente"), std::string::npos);
    modell.menuebefehl(fenster, Menuebefehl::tangente);
    EXPECT_NE(modell.svgbild(fenster).find("Tangente: m = 2<"), std::string::npos);

    // The failure of the pass comes as the failure, and the screen's pass still reports its own
    // once.
    fenster.texte[Element::etdx] = u"abc";
    try {
        (void)modell.svgbild(fenster);
        ADD_FAILURE() << "no failure";
    } catch (const fehler::Programmfehler& f) {
        EXPECT_EQ(f.meldung(), u"'abc' ist kein gültiger Gleitkommawert");
    }
    testhilfen::Aufzeichner flaeche;
    const modell::Passantwort a = modell.zeichnen(fenster, flaeche);
    EXPECT_EQ(std::count_if(a.wirkungen.begin(), a.wirkungen.end(),
                            [](const Wirkung& x) { return x.art == Wirkungsart::fehlerbox; }),
              1);
}

// Splits the clipboard text into lines and cells.
std::vector<std::vector<std::u16string>> zellen(const std::u16string& text)
{
    std::vector<std::vector<std::u16string>> zeilen;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find(u'\n', anfang);
        const std::u16string zeile = text.substr(anfang, ende - anfang);
        std::vector<std::u16string> z;
        std::size_t a = 0;
        for (;;) {
            const std::size_t tab = zeile.find(u'\t', a);
            z.push_back(zeile.substr(a, tab - a));
            if (tab == std::u16string::npos) {
                break;
            }
            a = tab + 1;
        }
        zeilen.push_back(std::move(z));
        if (ende == std::u16string::npos) {
            break;
        }
        anfang = ende + 1;
    }
    return zeilen;
}

TEST_F(Kontextmenue, WertetabelleKopierenMitDerSchrittweiteUndDemTrennerDesFensters)
{
    // The program's tables as they stand, not those of a command still under way.
    for (int i = 0; i < tabellen::anzahlwerte; ++i) {
        fwerte[static_cast<std::size_t>(i)] = i;
        ablwerte[static_cast<std::size_t>(i)] = -0.5 * i;
    }
    fenster.texte[Element::efdx] = u"0.5";
    fenster.trenner = u'.';
    const Wirkungen ws = modell.menuebefehl(fenster, Menuebefehl::tabellekopieren);
    ASSERT_EQ(ws.size(), 1u) << beschreibung(ws);
    EXPECT_EQ(ws[0].art, Wirkungsart::tabellekopieren);
    const auto z = zellen(ws[0].text);
    ASSERT_EQ(z.size(), 602u);
    EXPECT_EQ(z[0], (std::vector<std::u16string>{u"x", u"f(x)", u"Differenzenquotient"}));
    EXPECT_EQ(z[1], (std::vector<std::u16string>{u"-3", u"0", u""}));
    EXPECT_EQ(z[4], (std::vector<std::u16string>{u"-1.5", u"3", u"-1.5"}));
    EXPECT_EQ(z[601], (std::vector<std::u16string>{u"297", u"600", u"-300"}));

    struct Fall {
        const char* name;
        std::u16string efdx;
        std::u16string meldung;
    };
    const Fall faelle[] = {
        {"kein Zahltext", u"0,01", u"'0,01' ist kein gültiger Gleitkommawert."}, // the point is the separator here
        {"leer", u"", u"'' ist kein gültiger Gleitkommawert."},
        {"zu gross fuer double", u"1e400", u"Gleitkommaüberlauf."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fenster.texte[Element::efdx] = fall.efdx;
        EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::tabellekopieren),
                         Wirkungen{w(Wirkungsart::fehlerbox, Element::keines, 0, fall.meldung, u"Ableitung")});
    }
}

TEST_F(Kontextmenue, EintraegeDerRollleisteNachIhrenEigenenSchritten)
{
    struct Fall {
        Menuebefehl befehl;
        int von;
        std::optional<int> nach; // nothing: the position stays and nothing happens
    };
    const Fall faelle[] = {
        {Menuebefehl::linkerrand, 300, 0},      {Menuebefehl::linkerrand, 0, std::nullopt},
        {Menuebefehl::rechterrand, 300, 600},   {Menuebefehl::rechterrand, 600, std::nullopt},
        {Menuebefehl::seitelinks, 300, 299},    {Menuebefehl::seitelinks, 0, std::nullopt},
        {Menuebefehl::seiterechts, 300, 301},   {Menuebefehl::seiterechts, 600, std::nullopt},
        {Menuebefehl::schrittlinks, 1, 0},      {Menuebefehl::schrittlinks, 0, std::nullopt},
        {Menuebefehl::schrittrechts, 599, 600}, {Menuebefehl::schrittrechts, 600, std::nullopt},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(utf8(modell::menuetext(fall.befehl)) + " von " + std::to_string(fall.von));
        fenster.pos = fall.von;
        const Wirkungen soll =
            fall.nach ? Wirkungen{w(Wirkungsart::position, Element::sbpos, *fall.nach)} : Wirkungen{};
        EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, fall.befehl), soll);
    }
}

} // namespace
