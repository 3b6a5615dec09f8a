// The value table in the window model: the rows' texts against the reference model
// (werkzeuge/referenz/referenzwerte.py), the marks that follow the paint pass, the keys and a
// click, Ctrl+C, the switch and its effects, and the Tab order.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gemeinsam/aufzeichner.h"
#include "gemeinsam/modellfenster.h"
#include "gemeinsam/testhilfen.h"
#include "gemeinsam/wirkungen.h"
#include "modell/elemente.h"
#include "modell/fenstermodell.h"
#include "modell/kontextmenue.h"
#include "modell/wertetabelle.h"
#include "tables/wertetabellen.h"

#include "referenz/referenzwerte.inc"

namespace {

using modell::Element;
using modell::Menuebefehl;
using modell::Tabellenmarken;
using modell::Tabellenspalte;
using modell::Tabellentaste;
using modell::Taste;
using modell::Wirkungen;
using modell::Wirkungsart;
using testhilfen::utf8;
using testhilfen::w;

// A window as the rules see it, the table shown by the edition whenever its switch asks; no
// control has the focus, and the coefficients give x^2 + 1 for the first kind.
struct Tabellenfenster : testhilfen::Modellfenster {
    Tabellenfenster()
    {
        texte[Element::ekb] = u"0";
        texte[Element::ekc] = u"0";
        fokusin = Element::keines;
    }
};

// A text of the reference, written with the point, with the window's decimal symbol.
std::u16string punkttext(const char* text, char16_t trenner)
{
    std::u16string ergebnis;
    for (const char* z = text; *z != '\0'; ++z) {
        ergebnis += *z == '.' ? trenner : static_cast<char16_t>(*z);
    }
    return ergebnis;
}

const std::vector<Tabellenspalte> dreispalten = {Tabellenspalte::x, Tabellenspalte::f,
                                                 Tabellenspalte::differenzenquotient};
const std::vector<Tabellenspalte> vierspalten = {Tabellenspalte::x, Tabellenspalte::f,
                                                 Tabellenspalte::differenzenquotient, Tabellenspalte::ableitung};

class Wertetabellenmodell : public ::testing::Test {
protected:
    void SetUp() override
    {
        fwerte.fill(0.0);
        ablwerte.fill(0.0);
    }

    // A table command as an edition runs it: its effects applied, the tables taken over.
    static void tabellenbefehl(modell::Fenstermodell& m, const Tabellenfenster& f)
    {
        const Wirkungen ws = m.befehl(f, Element::bnfunkt);
        for (const modell::Wirkung& x : ws) {
            ASSERT_NE(x.art, Wirkungsart::meldung) << utf8(x.text);
            ASSERT_NE(x.art, Wirkungsart::fehlerbox) << utf8(x.text);
        }
        m.tabellenuebernehmen();
    }

    // A paint pass at position p with t-step t; its effects.
    Wirkungen passbei(int p, std::u16string t)
    {
        fenster.pos = p;
        fenster.texte[Element::etdx] = std::move(t);
        testhilfen::Aufzeichner flaeche;
        return modell.zeichnen(fenster, flaeche).wirkungen;
    }

    void tabellezeigen()
    {
        modell.menuebefehl(fenster, Menuebefehl::wertetabelle);
        ASSERT_TRUE(modell.tabellegezeigt());
    }

    // The texts of a row of the reference table `nummer` (index into zeilentabellen), with the comma.
    static const referenzwerte::Zeilentext& referenzzeile(int nummer, int zeile)
    {
        for (const auto& z : referenzwerte::zeilentexte) {
            if (z.tabelle == nummer && z.zeile == zeile) {
                return z;
            }
        }
        ADD_FAILURE() << "no reference row " << zeile;
        return referenzwerte::zeilentexte[0];
    }

    // The reference table `nummer` in the window, with the window's decimal symbol.
    void referenztabelle(modell::Fenstermodell& m, Tabellenfenster& f, int nummer)
    {
        const auto& tabelle = referenzwerte::zeilentabellen[nummer];
        f.art = referenzwerte::tabellen[tabelle.tabelle].art;
        const Element felder[] = {Element::eka, Element::ekb, Element::ekc, Element::ekd, Element::eke};
        for (int k = 0; k < 5; ++k) {
            f.texte[felder[k]] = punkttext(tabelle.koeffizienten[k], f.trenner);
        }
        f.texte[Element::efdx] = punkttext("0.01", f.trenner);
        tabellenbefehl(m, f);
    }

    modell::Fenstermodell modell{u"Ableitung"};
    Tabellenfenster fenster;
};

TEST(Wertetabelle, SpaltenTitelUndBreiten)
{
    const std::u16string_view titel[] = {u"x", u"f(x)", u"Differenzenquotient", u"f\u2032(x)"};
    const int breiten[] = {36, 96, 100, 96};
    int summe = 0;
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(modell::spaltentitel(static_cast<Tabellenspalte>(s)), titel[s]);
        EXPECT_EQ(modell::spaltenbreite(static_cast<Tabellenspalte>(s)), breiten[s]);
        summe += breiten[s];
    }
    // The columns, the frame and a vertical scroll bar fit the table's width.
    EXPECT_LE(summe + 19, 351);
}

// The three kinds with both decimal symbols: x, f, the quotient and f' of the reference's rows.
TEST_F(Wertetabellenmodell, ZeilentexteWieDasVorbild)
{
    for (int nummer = 0; nummer < static_cast<int>(std::size(referenzwerte::zeilentabellen)); ++nummer) {
        for (const char16_t trenner : {u',', u'.'}) {
            const auto& tabelle = referenzwerte::tabellen[referenzwerte::zeilentabellen[nummer].tabelle];
            SCOPED_TRACE(std::string(tabelle.name) + " with '" + static_cast<char>(trenner) + "'");
            modell::Fenstermodell m(u"Ableitung");
            Tabellenfenster f;
            f.trenner = trenner;
            referenztabelle(m, f, nummer);
            EXPECT_EQ(m.tabellenspalten(), dreispalten);
            m.menuebefehl(f, Menuebefehl::tangente);
            ASSERT_EQ(m.tabellenspalten(), vierspalten);
            for (const auto& z : referenzwerte::zeilentexte) {
                if (z.tabelle != nummer) {
                    continue;
                }
                SCOPED_TRACE("row " + std::to_string(z.zeile));
                const char16_t* soll[] = {z.x, z.f, z.abl, z.ableitung};
                for (int s = 0; s < 4; ++s) {
                    EXPECT_EQ(utf8(m.tabellenzelle(f, z.zeile, static_cast<Tabellenspalte>(s))),
                              utf8(testhilfen::mittrenner(soll[s], trenner)))
                        << utf8(modell::spaltentitel(static_cast<Tabellenspalte>(s)));
                }
            }
        }
    }
}

// The x column takes the step from efdx as it stands at each call.
TEST_F(Wertetabellenmodell, XNachDerSchrittweiteInEfdx)
{
    for (const char16_t trenner : {u',', u'.'}) {
        fenster.trenner = trenner;
        for (const auto& fall : referenzwerte::schritte) {
            SCOPED_TRACE(std::string(fall.text) + " with '" + static_cast<char>(trenner) + "'");
            fenster.texte[Element::efdx] = punkttext(fall.text, trenner);
            for (std::size_t j = 0; j < std::size(referenzwerte::xzeilen); ++j) {
                EXPECT_EQ(utf8(modell.tabellenzelle(fenster, referenzwerte::xzeilen[j], Tabellenspalte::x)),
                          utf8(testhilfen::mittrenner(fall.x[j], trenner)))
                    << "row " << referenzwerte::xzeilen[j];
            }
        }
    }
    // A text that does not convert (here the other decimal symbol's) leaves x and f' empty; f
    // and the quotient stay. So does a row outside the table.
    fwerte[5] = 2.5;
    ablwerte[5] = -1;
    fenster.trenner = u',';
    for (const std::u16string efdx : {u"0.01", u"", u"1e400"}) {
        fenster.texte[Element::efdx] = efdx;
        EXPECT_EQ(modell.tabellenzelle(fenster, 5, Tabellenspalte::x), u"") << utf8(efdx);
        EXPECT_EQ(modell.tabellenzelle(fenster, 5, Tabellenspalte::ableitung), u"") << utf8(efdx);
        EXPECT_EQ(modell.tabellenzelle(fenster, 5, Tabellenspalte::f), u"2,5") << utf8(efdx);
        EXPECT_EQ(modell.tabellenzelle(fenster, 5, Tabellenspalte::differenzenquotient), u"-1") << utf8(efdx);
    }
    // The same text under another decimal symbol (before the window rewrites efdx) is another step.
    fenster.texte[Element::efdx] = u"0,01";
    EXPECT_EQ(modell.tabellenzelle(fenster, 1, Tabellenspalte::x), u"-2,99");
    fenster.trenner = u'.';
    EXPECT_EQ(modell.tabellenzelle(fenster, 1, Tabellenspalte::x), u"");
    fenster.trenner = u',';
    for (const int zeile : {-1, 601}) {
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(modell.tabellenzelle(fenster, zeile, static_cast<Tabellenspalte>(s)), u"") << zeile;
        }
    }
}

// f' is the slope the tangent shows at that sample.
TEST_F(Wertetabellenmodell, AbleitungWieDieTangente)
{
    referenztabelle(modell, fenster, 2);
    modell.menuebefehl(fenster, Menuebefehl::tangente);
    for (const int p : {0, 137, 300, 600}) {
        fenster.pos = p;
        testhilfen::Aufzeichner flaeche;
        modell.zeichnen(fenster, flaeche);
        std::optional<std::u16string> tangente;
        for (const testhilfen::Aufruf& a : flaeche.von(testhilfen::Aufruf::Art::text)) {
            if (a.text.starts_with(u"Tangente: m = ")) {
                tangente = a.text.substr(14);
            }
        }
        ASSERT_TRUE(tangente) << p;
        EXPECT_EQ(modell.tabellenzelle(fenster, p, Tabellenspalte::ableitung), *tangente) << p;
    }
}

// The marks of the pass: p, and l where line t was drawn (l = p + t at the step 0,01).
TEST_F(Wertetabellenmodell, MarkenFolgenDemPass)
{
    EXPECT_EQ(modell.tabellenmarken(), (Tabellenmarken{0, -1}));
    tabellenbefehl(modell, fenster); // f(x) = x^2
    struct Fall {
        int p;
        std::u16string t;
        int zweite;
    };
    const Fall faelle[] = {
        {0, u"1", 1},
        {1, u"1", 2},
        {300, u"1", 301},
        {599, u"1", 600},
        {600, u"1", -1},
        {0, u"50", 50},
        {1, u"50", 51},
        {300, u"50", 350},
        {599, u"50", -1},
        {600, u"50", -1},
        {0, u"-1", -1},
        {1, u"-1", 0},
        {600, u"-50", 550},
        {300, u"0", -1},   // l = p: the pass fails before
                           // line t
        {300, u"abc", -1}, // no t-step: no slope step
    };
    for (const bool gezeigt : {false, true}) {
        if (gezeigt) {
            tabellezeigen();
        }
        for (const Fall& fall : faelle) {
            SCOPED_TRACE("p = " + std::to_string(fall.p) + ", t = " + utf8(fall.t) + (gezeigt ? ", shown" : ""));
            const Wirkungen ws = passbei(fall.p, fall.t);
            EXPECT_EQ(modell.tabellenmarken(), (Tabellenmarken{fall.p, fall.zweite}));
            // The shown table gets them as the pass's last effect; a hidden one hears nothing.
            const bool mitmarken = !ws.empty() && ws.back() == w(Wirkungsart::tabellenmarken, Element::sgwerte);
            EXPECT_EQ(mitmarken, gezeigt) << testhilfen::beschreibung(ws);
        }
    }
    // A failed step text: no slope step, p stays marked.
    fenster.texte[Element::efdx] = u"x";
    passbei(42, u"1");
    EXPECT_EQ(modell.tabellenmarken(), (Tabellenmarken{42, -1}));
}

TEST_F(Wertetabellenmodell, TastenUndKlickBewegenDiePosition)
{
    tabellezeigen();
    struct Fall {
        Tabellentaste taste;
        int von;
        int seitenzeilen;
        int nach; // -1: p stays and nothing happens
    };
    const Fall faelle[] = {
        {Tabellentaste::hoch, 300, 30, 299},       {Tabellentaste::hoch, 0, 30, -1},
        {Tabellentaste::runter, 300, 30, 301},     {Tabellentaste::runter, 600, 30, -1},
        {Tabellentaste::runter, 599, 30, 600},     {Tabellentaste::bildhoch, 300, 30, 270},
        {Tabellentaste::bildhoch, 10, 30, 0},      {Tabellentaste::bildhoch, 0, 30, -1},
        {Tabellentaste::bildrunter, 300, 36, 336}, {Tabellentaste::bildrunter, 580, 36, 600},
        {Tabellentaste::bildrunter, 300, 0, 301},  {Tabellentaste::bildhoch, 300, -5, 299},
        {Tabellentaste::pos1, 300, 30, 0},         {Tabellentaste::pos1, 0, 30, -1},
        {Tabellentaste::ende, 300, 30, 600},       {Tabellentaste::ende, 600, 30, -1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(fall.taste)) + " at " + std::to_string(fall.von) +
                     ", page " + std::to_string(fall.seitenzeilen));
        fenster.pos = fall.von;
        const Wirkungen soll =
            fall.nach < 0 ? Wirkungen{} : Wirkungen{w(Wirkungsart::position, Element::sbpos, fall.nach)};
        EXPECT_WIRKUNGEN(modell.tabellentaste(fenster, fall.taste, fall.seitenzeilen), soll);
    }
    fenster.pos = 300;
    EXPECT_WIRKUNGEN(modell.tabellenwahl(fenster, 17), Wirkungen{w(Wirkungsart::position, Element::sbpos, 17)});
    EXPECT_WIRKUNGEN(modell.tabellenwahl(fenster, 600), Wirkungen{w(Wirkungsart::position, Element::sbpos, 600)});
    for (const int zeile : {300, -1, 601}) {
        EXPECT_WIRKUNGEN(modell.tabellenwahl(fenster, zeile), Wirkungen{});
    }
    // A hidden table takes nothing.
    modell.menuebefehl(fenster, Menuebefehl::wertetabelle);
    EXPECT_WIRKUNGEN(modell.tabellentaste(fenster, Tabellentaste::runter, 30), Wirkungen{});
    EXPECT_WIRKUNGEN(modell.tabellentaste(fenster, Tabellentaste::kopieren, 30), Wirkungen{});
    EXPECT_WIRKUNGEN(modell.tabellenwahl(fenster, 17), Wirkungen{});
}

// Ctrl+C: the header of the columns shown, then the marked rows in ascending order.
TEST_F(Wertetabellenmodell, StrgCKopiertDieMarkiertenZeilen)
{
    referenztabelle(modell, fenster, 0);
    tabellezeigen();
    const auto zeile = [](int i, bool mitableitung) {
        const auto& z = referenzzeile(0, i);
        std::u16string text = std::u16string(z.x) + u"\t" + z.f + u"\t" + z.abl;
        if (mitableitung) {
            text += std::u16string(u"\t") + z.ableitung;
        }
        return text + u"\n";
    };
    const std::u16string kopf = u"x\tf(x)\tDifferenzenquotient\n";
    const std::u16string kopfmitableitung = u"x\tf(x)\tDifferenzenquotient\tf\u2032(x)\n";
    const auto kopie = [&] { return modell.tabellentaste(fenster, Tabellentaste::kopieren, 30); };

    passbei(300, u"-1"); // l = 299, above p
    EXPECT_WIRKUNGEN(kopie(), Wirkungen{w(Wirkungsart::tabellekopieren, Element::keines, 0,
                                          kopf + zeile(299, false) + zeile(300, false))});
    modell.menuebefehl(fenster, Menuebefehl::ableitungf);
    EXPECT_WIRKUNGEN(kopie(), Wirkungen{w(Wirkungsart::tabellekopieren, Element::keines, 0,
                                          kopfmitableitung + zeile(299, true) + zeile(300, true))});
    passbei(600, u"1"); // l outside: p's row alone
    EXPECT_WIRKUNGEN(kopie(), Wirkungen{w(Wirkungsart::tabellekopieren, Element::keines, 0,
                                          kopfmitableitung + zeile(600, true))});
    passbei(0, u"1"); // row 0 without its quotient
    EXPECT_WIRKUNGEN(kopie(), Wirkungen{w(Wirkungsart::tabellekopieren, Element::keines, 0,
                                          kopfmitableitung + zeile(0, true) + zeile(1, true))});
}

TEST_F(Wertetabellenmodell, SchalterUndSeineWirkungen)
{
    const auto schalterstand = [&] {
        for (const modell::Menuezeile& z : modell.kontextmenue(Element::pbzfeld)) {
            if (z.befehl == Menuebefehl::wertetabelle) {
                EXPECT_TRUE(z.schalter);
                EXPECT_EQ(z.text, u"Wertetabelle zeigen");
                return std::optional<bool>(z.an);
            }
        }
        return std::optional<bool>();
    };
    const auto tabelle = [](Wirkungsart art) { return w(art, Element::sgwerte); };
    const auto feld = [](Wirkungsart art) { return w(art, Element::pbzfeld); };
    EXPECT_EQ(schalterstand(), false);
    EXPECT_FALSE(modell.tabellegezeigt());

    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::wertetabelle),
                     (Wirkungen{tabelle(Wirkungsart::zeigen), tabelle(Wirkungsart::tabelleninhalt),
                                tabelle(Wirkungsart::tabellenmarken), feld(Wirkungsart::zeichnen)}));
    EXPECT_EQ(schalterstand(), true);
    // Shown: the new tables, the column f' and a new decimal symbol bring the rows anew.
    EXPECT_WIRKUNGEN(
        modell.befehl(fenster, Element::bnfunkt),
        (Wirkungen{feld(Wirkungsart::verbergen), w(Wirkungsart::tabellen), tabelle(Wirkungsart::tabelleninhalt),
                   feld(Wirkungsart::zeigen), feld(Wirkungsart::zeichnen)}));
    for (const Menuebefehl b : {Menuebefehl::tangente, Menuebefehl::ableitungf}) {
        EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, b),
                         (Wirkungen{feld(Wirkungsart::zeichnen), tabelle(Wirkungsart::tabelleninhalt)}));
    }
    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::dreieck), Wirkungen{feld(Wirkungsart::zeichnen)});
    fenster.trenner = u'.';
    EXPECT_WIRKUNGEN(modell.trennergeaendert(fenster), (Wirkungen{w(Wirkungsart::text, Element::efdx, 0, u"0.01"),
                                                                  tabelle(Wirkungsart::tabelleninhalt)}));
    // A command that fails brings what it left.
    fenster.texte[Element::eka] = u"1e308";
    fenster.texte[Element::efdx] = u"0.01";
    const Wirkungen fehlgeschlagen = modell.befehl(fenster, Element::bnfunkt);
    ASSERT_EQ(fehlgeschlagen.size(), 4u) << testhilfen::beschreibung(fehlgeschlagen);
    EXPECT_EQ(fehlgeschlagen[1], w(Wirkungsart::tabellen));
    EXPECT_EQ(fehlgeschlagen[2], tabelle(Wirkungsart::tabelleninhalt));
    EXPECT_EQ(fehlgeschlagen[3].art, Wirkungsart::fehlerbox);

    // Hidden while it holds the focus, it gives the focus up; else it is only hidden.
    fenster.fokusin = Element::sgwerte;
    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::wertetabelle),
                     (Wirkungen{w(Wirkungsart::fokus, Element::keines), tabelle(Wirkungsart::verbergen),
                                feld(Wirkungsart::zeichnen)}));
    EXPECT_EQ(schalterstand(), false);
    modell.menuebefehl(fenster, Menuebefehl::wertetabelle);
    fenster.fokusin = Element::bnfunkt;
    EXPECT_WIRKUNGEN(modell.menuebefehl(fenster, Menuebefehl::wertetabelle),
                     (Wirkungen{tabelle(Wirkungsart::verbergen), feld(Wirkungsart::zeichnen)}));
    EXPECT_FALSE(modell.tabellegezeigt());
}

// With the switch off, also after it was on, every event has the effects it had without the table.
TEST_F(Wertetabellenmodell, AusGibtDieWirkungenVonHeute)
{
    modell::Fenstermodell heute(u"Ableitung");
    modell.menuebefehl(fenster, Menuebefehl::wertetabelle);
    modell.menuebefehl(fenster, Menuebefehl::wertetabelle);
    ASSERT_FALSE(modell.tabellegezeigt());

    std::vector<Wirkungen> ist, soll;
    const auto beide = [&](auto ereignis) {
        ist.push_back(ereignis(modell));
        soll.push_back(ereignis(heute));
    };
    for (const Menuebefehl b :
         {Menuebefehl::tangente, Menuebefehl::ableitungf, Menuebefehl::dreieck, Menuebefehl::tabellekopieren}) {
        beide([&](modell::Fenstermodell& m) {
            Wirkungen ws = m.befehl(fenster, Element::bnfunkt);
            m.tabellenuebernehmen();
            return ws;
        });
        beide([&](modell::Fenstermodell& m) { return m.menuebefehl(fenster, b); });
        for (const int p : {0, 300, 600}) {
            fenster.pos = p;
            beide([&](modell::Fenstermodell& m) {
                testhilfen::Aufzeichner flaeche;
                return m.zeichnen(fenster, flaeche).wirkungen;
            });
        }
        beide([&](modell::Fenstermodell& m) { return m.trennergeaendert(fenster); });
        fenster.fokusin = Element::bnfunkt;
        beide([&](modell::Fenstermodell& m) { return m.taste(fenster, Taste::tab, false, false).wirkungen; });
        fenster.fokusin = Element::rgfunktauswahl0;
        beide([&](modell::Fenstermodell& m) { return m.taste(fenster, Taste::tab, true, false).wirkungen; });
    }
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_WIRKUNGEN(ist[i], soll[i]) << "event " << i;
    }
    EXPECT_EQ(modell.tabreihenfolge(fenster), heute.tabreihenfolge(fenster));
    EXPECT_EQ(modell.kontextmenue(Element::sbpos), heute.kontextmenue(Element::sbpos));
}

TEST_F(Wertetabellenmodell, TabReihenfolgeMitDerTabelle)
{
    const auto tab = [&](Element von, bool zurueck) {
        fenster.fokusin = von;
        const Wirkungen ws = modell.taste(fenster, Taste::tab, zurueck, false).wirkungen;
        return ws.size() == 1 && ws[0].art == Wirkungsart::fokus ? ws[0].ziel : Element::anzahl;
    };
    const std::vector<Element> heute = modell.tabreihenfolge(fenster);
    ASSERT_EQ(heute.back(), Element::bnfunkt);
    // Off, the table is no stop even where the edition reports it shown.
    EXPECT_EQ(tab(Element::bnfunkt, false), Element::rgfunktauswahl0);

    tabellezeigen();
    std::vector<Element> mittabelle = heute;
    mittabelle.push_back(Element::sgwerte);
    EXPECT_EQ(modell.tabreihenfolge(fenster), mittabelle);
    EXPECT_EQ(tab(Element::bnfunkt, false), Element::sgwerte);
    EXPECT_EQ(tab(Element::sgwerte, false), Element::rgfunktauswahl0);
    EXPECT_EQ(tab(Element::rgfunktauswahl0, true), Element::sgwerte);
    EXPECT_EQ(tab(Element::sgwerte, true), Element::bnfunkt);
    EXPECT_EQ(tab(Element::keines, true), Element::sgwerte);
    // After the panels' controls too.
    for (const Element e : {Element::gbinfo, Element::Memo3, Element::Button5}) {
        fenster.verborgen.erase(e);
    }
    EXPECT_EQ(tab(Element::Button5, false), Element::sgwerte);
    // While the edition does not show it, it is no stop.
    fenster.verborgen.insert(Element::sgwerte);
    EXPECT_EQ(tab(Element::Button5, false), Element::rgfunktauswahl0);
}

} // namespace
