// The value tables and the table command, driven through a recording stand-in for the window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gemeinsam/testhilfen.h"
#include "gemeinsam/testtabellen.h"
#include "tables/tabellenbefehl.h"
#include "tables/tabellenrechnung.h"
#include "zahlen/programmfehler.h"

namespace {

using tabellen::Koeffizient;
using tabellen::Tabelle;

using testhilfen::schritt;

// The window as the command sees it: texts in, messages and visibility recorded.
class Aufzeichnung : public tabellen::Befehlsumgebung {
public:
    std::u16string efdx = u"0,01";
    int art = 0;
    std::u16string felder[5] = {u"1", u"1", u"1", u"1", u"1"};
    char16_t trenner = u',';
    std::vector<std::u16string> meldungen;
    std::vector<bool> sichtbarkeiten;
    int gelesen[5] = {};

    std::u16string schrittweitetext() override { return efdx; }
    int funktionsart() override { return art; }
    std::u16string koeffiziententext(Koeffizient k) override
    {
        ++gelesen[static_cast<int>(k)];
        return felder[static_cast<int>(k)];
    }
    void setzekoeffiziententext(Koeffizient k, std::u16string_view text) override
    {
        felder[static_cast<int>(k)] = std::u16string(text);
    }
    void meldung(std::u16string_view text) override { meldungen.emplace_back(text); }
    void zeichenfeldsichtbar(bool sichtbar) override { sichtbarkeiten.push_back(sichtbar); }
    char16_t dezimaltrenner() override { return trenner; }
};

Tabelle gefuellt(double wert)
{
    Tabelle t;
    t.fill(wert);
    return t;
}

using testhilfen::mittrenner;

TEST(Stellen, WerdenErweitertGebildetUndEinmalGerundet)
{
    EXPECT_BITGLEICH(tabellen::stelle(0, schritt), -3.0);
    EXPECT_BITGLEICH(tabellen::stelle(600, schritt), 3.0);
    // Not 0: i * step in the extended format is not exactly 3.
    EXPECT_BITGLEICH(tabellen::stelle(300, schritt), 6.245004513516506e-17);
}

struct Funktionsfall {
    const char* name;
    int art;
    int index;
    double soll;
};

TEST(Funktionswerte, RandwerteJeFunktionsart)
{
    const Funktionsfall faelle[] = {
        {"grad2 links", 0, 0, 7.0},      {"grad2 mitte", 0, 300, 1.0},    {"grad2 rechts", 0, 600, 13.0},
        {"grad2 x=-2.98", 0, 2, 6.9004}, {"grad3 links", 1, 0, -20.0},    {"grad3 rechts", 1, 600, 40.0},
        {"grad4 links", 2, 0, 61.0},     {"grad4 rechts", 2, 600, 121.0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Tabelle f{}, abl{};
        ASSERT_EQ(tabellen::tabellenfuellen(static_cast<tabellen::Funktionsart>(fall.art), {}, schritt, f, abl),
                  tabellen::Fuellstand::fertig);
        EXPECT_BITGLEICH(f[static_cast<std::size_t>(fall.index)], fall.soll);
    }
}

TEST(Funktionswerte, ErweiterteGenauigkeitTrifftAndersAlsDoubleDurchgehend)
{
    Tabelle f{}, abl{};
    tabellen::tabellenfuellen(tabellen::Funktionsart::grad2, {}, schritt, f, abl);
    // The same sum formed in doubles throughout lands on the next lower double.
    const double x = static_cast<double>(2 * schritt) - 3.0;
    const volatile double x2 = x * x;
    const volatile double summe = (x2 * 1.0 + 1.0 * x) + 1.0;
    EXPECT_BITGLEICH(f[2], 6.9004);
    EXPECT_BITGLEICH(static_cast<double>(summe), std::nextafter(6.9004, 0.0));
}

TEST(Differenzenquotienten, RueckwaertsMitUnberuehrtemEintragNull)
{
    Tabelle f{}, abl = gefuellt(0.0);
    tabellen::tabellenfuellen(tabellen::Funktionsart::grad2, {}, schritt, f, abl);
    EXPECT_BITGLEICH(abl[1], -4.989999999999917);
    EXPECT_BITGLEICH(abl[2], -4.970000000000052);
    EXPECT_BITGLEICH(abl[0], 0.0);
}

TEST(Tabellenbefehl, StandardwerteFuellenBeideTabellenUndZeigenDasFeldWieder)
{
    Aufzeichnung fenster;
    Tabelle f{}, abl{};
    tabellen::neuewtabelle(fenster, f, abl);
    EXPECT_TRUE(fenster.meldungen.empty());
    EXPECT_EQ(fenster.sichtbarkeiten, (std::vector<bool>{false, true}));
    EXPECT_BITGLEICH(f[0], 7.0);
    EXPECT_BITGLEICH(abl[1], -4.989999999999917);
    EXPECT_BITGLEICH(abl[0], 0.0);
}

// The polynomial the command sampled, for f': its kind and coefficients, a bad field as 1.
TEST(Tabellenbefehl, GibtArtUndKoeffizientenZurueck)
{
    struct Fall {
        const char* name;
        int art;
        std::u16string felder[5];
        tabellen::Funktionsart soll;
        double a, b, c, d;
    };
    const Fall faelle[] = {
        {"kind 0", 0, {u"2", u"-0,5", u"3", u"9", u"9"}, tabellen::Funktionsart::grad2, 2, -0.5, 3, 1},
        {"kind 1, b bad",
         1,
         {u"0,25", u"abc", u"-7", u"1e3", u"9"},
         tabellen::Funktionsart::grad3,
         0.25,
         1,
         -7,
         1000},
        {"kind 2", 2, {u"1", u"2", u"3", u"4", u"5"}, tabellen::Funktionsart::grad4, 1, 2, 3, 4},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Aufzeichnung fenster;
        fenster.art = fall.art;
        for (int i = 0; i < 5; ++i) {
            fenster.felder[i] = fall.felder[i];
        }
        Tabelle f{}, abl{};
        const tabellen::Polynom p = tabellen::neuewtabelle(fenster, f, abl);
        EXPECT_EQ(p.art, fall.soll);
        EXPECT_BITGLEICH(p.k.a, fall.a);
        EXPECT_BITGLEICH(p.k.b, fall.b);
        EXPECT_BITGLEICH(p.k.c, fall.c);
        if (fall.art > 0) {
            EXPECT_BITGLEICH(p.k.d, fall.d);
        }
    }
}

TEST(Tabellenbefehl, SchrittweiteMitPunktWennDerPunktDerTrennerIst)
{
    Aufzeichnung fenster;
    fenster.trenner = u'.';
    fenster.efdx = u"0.01";
    Tabelle f{}, abl{};
    tabellen::neuewtabelle(fenster, f, abl);
    EXPECT_BITGLEICH(f[2], 6.9004);
}

TEST(Tabellenbefehl, SchlechtesFeldEineMeldungDannEinsFuerAlleStellen)
{
    Aufzeichnung fenster;
    fenster.felder[1] = u"abc";
    Tabelle f{}, abl{};
    tabellen::neuewtabelle(fenster, f, abl);
    ASSERT_EQ(fenster.meldungen.size(), 1u);
    EXPECT_EQ(fenster.meldungen[0], u"Bitte geben Sie den Koeffizienten b richtig an!");
    EXPECT_EQ(fenster.felder[1], u"1");
    EXPECT_BITGLEICH(f[0], 7.0); // b = 1 already at sample 0

    fenster.meldungen.clear();
    tabellen::neuewtabelle(fenster, f, abl);
    EXPECT_TRUE(fenster.meldungen.empty());
}

TEST(Tabellenbefehl, FuenfSchlechteFelderInDerReihenfolgeAbisE)
{
    Aufzeichnung fenster;
    fenster.art = 2;
    for (auto& feld : fenster.felder) {
        feld = u"x";
    }
    Tabelle f{}, abl{};
    tabellen::neuewtabelle(fenster, f, abl);
    const std::vector<std::u16string> soll = {
        u"Bitte geben Sie den Koeffizienten a richtig an!", u"Bitte geben Sie den Koeffizienten b richtig an!",
        u"Bitte geben Sie den Koeffizienten c richtig an!", u"Bitte geben Sie den Koeffizienten d richtig an!",
        u"Bitte geben Sie den Koeffizienten e richtig an!"};
    EXPECT_EQ(fenster.meldungen, soll);
    EXPECT_BITGLEICH(f[0], 61.0);
}

TEST(Tabellenbefehl, FelderDieDieArtNichtBrauchtWerdenNieGelesen)
{
    Aufzeichnung fenster;
    fenster.felder[3] = u"kein";
    fenster.felder[4] = u"Wert";
    Tabelle f{}, abl{};
    tabellen::neuewtabelle(fenster, f, abl);
    EXPECT_TRUE(fenster.meldungen.empty());
    EXPECT_EQ(fenster.felder[3], u"kein");
    EXPECT_EQ(fenster.felder[4], u"Wert");
    EXPECT_EQ(fenster.gelesen[3] + fenster.gelesen[4], 0);

    fenster.art = 1;
    tabellen::neuewtabelle(fenster, f, abl);
    EXPECT_EQ(fenster.meldungen, std::vector<std::u16string>{u"Bitte geben Sie den Koeffizienten d richtig an!"});
    EXPECT_EQ(fenster.felder[4], u"Wert");
}

struct Koeffizientenfall {
    const char* name;
    std::u16string text; // written with the comma; each case also runs with the point
    bool angenommen;
    double wert;
};

TEST(Tabellenbefehl, KoeffiziententexteMitKommaUndMitPunkt)
{
    const Koeffizientenfall faelle[] = {
        {"dezimalbruch", u"1,5", true, 1.5},
        {"vorzeichen exponent blanks", u" -1,5E+1 ", true, -15.0},
        {"nur trenner", u",", true, 0.0},
        {"nur minus", u"-", false, 1.0},
        {"leer", u"", false, 1.0},
        {"ueber double", u"1e400", false, 1.0},
        {"unter double", u"1e-400", true, 0.0},
    };
    for (const char16_t trenner : {u',', u'.'}) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.name) + (trenner == u',' ? " (Komma)" : " (Punkt)"));
            Aufzeichnung fenster;
            fenster.trenner = trenner;
            fenster.efdx = mittrenner(u"0,01", trenner);
            fenster.felder[0] = u"0";
            fenster.felder[1] = u"0";
            fenster.felder[2] = mittrenner(fall.text, trenner);
            Tabelle f{}, abl{};
            tabellen::neuewtabelle(fenster, f, abl);
            EXPECT_EQ(fenster.meldungen.size(), fall.angenommen ? 0u : 1u);
            EXPECT_BITGLEICH(f[300], fall.wert); // f = c
            EXPECT_EQ(fenster.felder[2], fall.angenommen ? mittrenner(fall.text, trenner) : u"1");
        }
    }
}

TEST(Tabellenbefehl, DerAndereTrennerWirdAbgelehnt)
{
    for (const char16_t trenner : {u',', u'.'}) {
        Aufzeichnung fenster;
        fenster.trenner = trenner;
        fenster.efdx = mittrenner(u"0,01", trenner);
        fenster.felder[0] = trenner == u',' ? u"1.5" : u"1,5";
        Tabelle f{}, abl{};
        tabellen::neuewtabelle(fenster, f, abl);
        EXPECT_EQ(fenster.meldungen,
                  std::vector<std::u16string>{u"Bitte geben Sie den Koeffizienten a richtig an!"});
        EXPECT_EQ(fenster.felder[0], u"1");
    }
}

TEST(Tabellenbefehl, UeberlaufBeimAbtastenLaesstAblwerteGanzUnveraendert)
{
    Aufzeichnung fenster;
    fenster.felder[0] = u"1e308";
    Tabelle f = gefuellt(5.0), abl = gefuellt(6.0);
    try {
        tabellen::neuewtabelle(fenster, f, abl);
        FAIL() << "kein Überlauf gemeldet";
    } catch (const fehler::Programmfehler& e) {
        EXPECT_EQ(e.meldung(), u"Gleitkommaüberlauf");
    }
    EXPECT_EQ(f, gefuellt(5.0)); // the first sample already overflows
    EXPECT_EQ(abl, gefuellt(6.0));
    EXPECT_EQ(fenster.sichtbarkeiten, std::vector<bool>{false}); // stays hidden
}

TEST(Tabellenbefehl, UeberlaufBeimQuotientenNachVollstaendigenFunktionswerten)
{
    Aufzeichnung fenster;
    fenster.art = 2;
    fenster.felder[0] = u"2e306";
    for (int k = 1; k < 5; ++k) {
        fenster.felder[k] = u"0";
    }
    Tabelle f = gefuellt(5.0), abl = gefuellt(6.0);
    EXPECT_THROW(tabellen::neuewtabelle(fenster, f, abl), fehler::Programmfehler);
    EXPECT_BITGLEICH(f[0], 1.62e308);
    EXPECT_BITGLEICH(f[600], 1.62e308);
    EXPECT_EQ(abl, gefuellt(6.0)); // the first quotient fails, so none is written
    EXPECT_EQ(fenster.sichtbarkeiten, std::vector<bool>{false});
}

TEST(Tabellenbefehl, UeberlaufMittenDrinBehaeltDenFehlendenRest)
{
    // f(x) = 1e307 x + 1.7e308 fits up to x = 0.97 (sample 397) and overflows from x = 0.98 on.
    Aufzeichnung fenster;
    fenster.felder[0] = u"0";
    fenster.felder[1] = u"1e307";
    fenster.felder[2] = u"1,7e308";
    Tabelle f = gefuellt(5.0), abl = gefuellt(6.0);
    EXPECT_THROW(tabellen::neuewtabelle(fenster, f, abl), fehler::Programmfehler);
    EXPECT_NE(f[397], 5.0);
    EXPECT_GT(f[397], 1.79e308);
    for (std::size_t i = 398; i < f.size(); ++i) {
        ASSERT_EQ(f[i], 5.0) << "Eintrag " << i;
    }
    EXPECT_EQ(abl, gefuellt(6.0));
}

TEST(Tabellenbefehl, SchrittweiteDieNichtUmwandelbarIstEndetVorDemErstenWert)
{
    Aufzeichnung fenster;
    fenster.trenner = u'.';
    fenster.efdx = u"0,01";
    Tabelle f = gefuellt(5.0), abl = gefuellt(6.0);
    try {
        tabellen::neuewtabelle(fenster, f, abl);
        FAIL() << "kein Fehler gemeldet";
    } catch (const fehler::Programmfehler& e) {
        EXPECT_EQ(e.meldung(), u"'0,01' ist kein gültiger Gleitkommawert");
    }
    EXPECT_EQ(f, gefuellt(5.0));
    EXPECT_EQ(abl, gefuellt(6.0));
    EXPECT_EQ(fenster.gelesen[0], 0);
}

} // namespace
