// The paint pass up to the graphs: background, rows of values, the graphs of f and of the
// difference quotients, the pen after them, the sampling step and values far beyond the field.
#include <gtest/gtest.h>

#include <QImage>

#include <set>

#include "aufzeichner.h"
#include "feldbild.h"
#include "gemeinsam/testhilfen.h"
#include "plot/abbildung.h"
#include "plot/zeichenpass.h"

namespace {

using testhilfen::Aufruf;
using testhilfen::Feldbild;
using testhilfen::Pass;

// The rows of column `x` whose pixel has colour `farbe`.
std::set<int> zeilen(const Feldbild& feld, int x, plot::Farbe farbe)
{
    std::set<int> ergebnis;
    for (int y = 0; y < 400; ++y) {
        if (feld.farbe(x, y) == farbe) {
            ergebnis.insert(y);
        }
    }
    return ergebnis;
}

// A pass with no line t and no marker: the second sample of position 600 lies outside.
Pass ohnegerade(testhilfen::Tabellen t)
{
    Pass pass;
    pass.tabellen = t;
    pass.position = 600;
    return pass;
}

TEST(Testtabellen, WieDerTabellenbefehlSieFuellt)
{
    const testhilfen::Tabellen t = testhilfen::quadratisch(1, 1, 1);
    EXPECT_BITGLEICH(t.f[0], 7.0);
    EXPECT_BITGLEICH(t.f[300], 1.0);
    EXPECT_BITGLEICH(t.f[600], 13.0);
    EXPECT_BITGLEICH(t.abl[1], -4.989999999999917);
    EXPECT_BITGLEICH(t.abl[2], -4.970000000000052);
    EXPECT_BITGLEICH(t.abl[0], 0.0);
}

TEST(Hintergrund, DasGanzeFeldWirdWeiss)
{
    Feldbild feld;
    feld.bild.fill(0xFFFF0000u);
    ASSERT_FALSE(feld.male(ohnegerade(testhilfen::konstant(3.0))).fehler);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            ASSERT_NE(feld.farbe(x, y), 0xFF0000u) << x << ", " << y;
        }
    }
}

// A constant table gives the graph of f as one row; column 100 holds nothing else but the axis.
TEST(GraphVonF, KonstanteWerteAufIhrenZeilen)
{
    struct Fall {
        const char* name;
        double wert;
        std::set<int> schwarz; // in column 100, the axis on row 200 included
    };
    const Fall faelle[] = {
        {"2 on the top row", 2.0, {0, 200}},
        {"0 on the axis", 0.0, {200}},
        {"-2 on row 400, not shown", -2.0, {200}},
        {"0.125: 187.5 to even", 0.125, {188, 200}},
        {"0.375: 162.5 to even", 0.375, {162, 200}},
        {"-0.125: 212.5 to even", -0.125, {200, 212}},
        {"0.005 just above the half", 0.005, {199, 200}},
        {"-0.005 just below the half", -0.005, {200, 201}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Feldbild feld;
        const plot::Passergebnis ergebnis = feld.male(ohnegerade(testhilfen::konstant(f.wert)));
        EXPECT_FALSE(ergebnis.fehler);
        EXPECT_EQ(zeilen(feld, 100, plot::schwarz), f.schwarz);
        EXPECT_EQ(zeilen(feld, 599, plot::schwarz), f.schwarz) << "to the right edge";
    }
}

TEST(GraphVonF, Parabel)
{
    Feldbild feld;
    ASSERT_FALSE(feld.male(ohnegerade(testhilfen::quadratisch(1, 0, 0))).fehler);
    struct Punkt {
        int probe, zeile;
    };
    // x = -1 and x = 1 on row 100, the vertex on the axis; samples 159 and 441 are the first
    // and last inside the field (f = 1.9881 gives row 1).
    for (const Punkt p : {Punkt{200, 100}, Punkt{400, 100}, Punkt{300, 200}, Punkt{159, 1}, Punkt{441, 1}}) {
        EXPECT_TRUE(feld.schwarz(p.probe, p.zeile)) << "sample " << p.probe;
    }
    // Beyond them the graph runs above the field and comes back through the top edge.
    for (int x = 0; x < 158; ++x) {
        for (int y = 0; y < 200; ++y) {
            EXPECT_FALSE(feld.schwarz(x, y)) << x << ", " << y;
        }
    }
    for (int x = 443; x < 600; ++x) {
        for (int y = 0; y < 200; ++y) {
            EXPECT_FALSE(feld.schwarz(x, y)) << x << ", " << y;
        }
    }
}

TEST(Differenzenquotienten, GruenVierBreitUeberDemGraphen)
{
    const testhilfen::Tabellen parabel = testhilfen::quadratisch(1, 0, 0);
    // At x = 0 the quotient is -0.01 (row 201), at x = 1 it is 1.99 (row 1).
    EXPECT_BITGLEICH(plot::zeile(parabel.abl[300], 200, 100.0), 201.0);
    EXPECT_BITGLEICH(plot::zeile(parabel.abl[400], 200, 100.0), 1.0);

    Feldbild feld;
    Pass pass = ohnegerade(parabel);
    pass.ableitung = true;
    ASSERT_FALSE(feld.male(pass).fehler);
    // The stroke covers its points and reaches about 2 pixels to either side; it lies over the
    // graph of f and over the axis.
    EXPECT_EQ(feld.farbe(300, 201), plot::gruen);
    EXPECT_EQ(feld.farbe(300, 200), plot::gruen);
    EXPECT_EQ(feld.farbe(400, 1), plot::gruen);
    for (int y : zeilen(feld, 300, plot::gruen)) {
        EXPECT_TRUE(y > 195 && y < 206) << y;
    }
    for (int y : zeilen(feld, 400, plot::gruen)) {
        EXPECT_LT(y, 6);
    }
    // The graph of f still shows where the green one is not: x = -1 on row 100.
    EXPECT_TRUE(feld.schwarz(200, 100));
}

TEST(Differenzenquotienten, JedeStreckeFuerSichVonProbe1Bis600)
{
    testhilfen::Aufzeichner flaeche;
    Pass pass;
    pass.ableitung = true; // tables of zeros: every segment lies on row 200
    const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, pass.eingaben());
    EXPECT_FALSE(ergebnis.fehler);

    const auto schwarz = flaeche.linien(plot::schwarz, 1);
    ASSERT_EQ(schwarz.size(), 2u + 600u) << "two axes, then the graph of f";
    for (int i = 1; i <= 600; ++i) {
        const Aufruf& s = schwarz[static_cast<size_t>(1 + i)];
        EXPECT_EQ(s.x1, i - 1);
        EXPECT_EQ(s.x2, i);
        EXPECT_EQ(s.y1, 200);
        EXPECT_EQ(s.y2, 200);
    }
    const auto gruen = flaeche.linien(plot::gruen, 4);
    ASSERT_EQ(gruen.size(), 599u);
    EXPECT_EQ(gruen.front().x1, 1);
    EXPECT_EQ(gruen.back().x2, 600);
    // Nothing else was drawn green or wide, apart from line t.
    EXPECT_EQ(flaeche.linien(plot::schwarz, 2).size(), 1u);
    EXPECT_EQ(flaeche.von(Aufruf::Art::linie).size(), 2u + 600u + 599u + 1u);
}

TEST(Differenzenquotienten, StiftDanachWiederSchwarzUndEinPixel)
{
    Feldbild feld;
    Pass mit;
    mit.tabellen = testhilfen::quadratisch(1, 0, 0);
    mit.ableitung = true;
    ASSERT_FALSE(feld.male(mit).fehler);
    EXPECT_EQ(feld.flaeche.stiftfarbe(), plot::schwarz);
    EXPECT_EQ(feld.flaeche.stiftbreite(), 1);

    // The next pass draws the axes and the graph of f black and one pixel wide.
    ASSERT_FALSE(feld.male(ohnegerade(testhilfen::konstant(1.0))).fehler);
    EXPECT_EQ(zeilen(feld, 100, plot::schwarz), (std::set<int>{100, 200}));
    EXPECT_TRUE(zeilen(feld, 100, plot::gruen).empty());
    EXPECT_EQ(feld.farbe(299, 50), plot::weiss);
    EXPECT_EQ(feld.farbe(301, 50), plot::weiss);
}

// In a larger image with the field in its middle, a pass with graphs beyond every edge, the
// green graph along the top edge and line t through both edges leaves the frame untouched.
TEST(Feldgrenzen, NichtsAusserhalbDesFeldes)
{
    QImage bild(640, 440, plot::QtZeichenflaeche::bildformat);
    constexpr QRgb grau = 0xFF808080u;
    bild.fill(grau);
    const QRect feld(20, 20, 600, 400);
    plot::QtZeichenflaeche flaeche;
    Pass pass;
    pass.tabellen = testhilfen::quadratisch(1, 0, 0);
    pass.tabellen.abl.fill(2.0); // the green graph on row 0, 4 pixels wide
    pass.ableitung = true;
    pass.position = 400;
    {
        plot::Zeichensitzung sitzung(flaeche, bild, feld);
        ASSERT_FALSE(plot::zeichenpass(flaeche, pass.eingaben()).fehler);
    }
    int gruenoben = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!feld.contains(x, y)) {
                ASSERT_EQ(bild.pixel(x, y), grau) << x << ", " << y;
            }
        }
    }
    for (int x = feld.left(); x <= feld.right(); ++x) {
        gruenoben += (bild.pixel(x, feld.top()) & 0xFFFFFFu) == plot::gruen;
    }
    EXPECT_GT(gruenoben, 500) << "the green graph did reach the edge";
}

// Values far beyond the field never fail, never wrap, and leave the field where the exact
// line does: a spike of 1e300 at sample 250 goes up from column 249 and comes back down in
// column 250 (the pixel squares the nearly vertical segments pass through).
TEST(RiesigeWerte, SpitzeVerlaesstDasFeldAnDerRichtigenSpalte)
{
    struct Fall {
        const char* name;
        double spitze;
    };
    const Fall faelle[] = {
        {"1e300", 1e300}, {"largest double", 0x1.fffffffffffffp+1023}, {"1e8, rows beyond 32 bits", 1e8}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Feldbild feld;
        Pass pass = ohnegerade(testhilfen::konstant(0.0));
        pass.tabellen.f[250] = f.spitze;
        pass.tabellen.abl[250] = f.spitze;
        pass.tabellen.abl[251] = -f.spitze;
        const plot::Passergebnis ergebnis = feld.male(pass);
        EXPECT_FALSE(ergebnis.fehler);
        for (int y = 0; y < 200; ++y) {
            EXPECT_TRUE(feld.schwarz(249, y)) << y;
            EXPECT_TRUE(feld.schwarz(250, y)) << y;
            for (int x : {240, 245, 248, 251, 252, 260}) {
                EXPECT_EQ(feld.farbe(x, y), plot::weiss) << x << ", " << y;
            }
        }

        // The same for the green graph, 4 pixels wide: up at 249, down at 250.
        Feldbild gruen;
        pass.ableitung = true;
        pass.tabellen.f.fill(0.0);
        EXPECT_FALSE(gruen.male(pass).fehler);
        for (int y = 0; y < 190; ++y) {
            const std::set<int> spalten = [&] {
                std::set<int> s;
                for (int x = 230; x < 270; ++x) {
                    if (gruen.farbe(x, y) == plot::gruen) {
                        s.insert(x);
                    }
                }
                return s;
            }();
            ASSERT_FALSE(spalten.empty()) << y;
            EXPECT_GE(*spalten.begin(), 247) << y;
            EXPECT_LE(*spalten.rbegin(), 252) << y;
        }
    }
}

TEST(Schrittweite, TextWirdInJedemPassGelesen)
{
    struct Fall {
        const char* name;
        const char16_t* text;
        char16_t trenner;
        const char16_t* fehler; // nullptr: the pass completes
    };
    const Fall faelle[] = {
        {"0,01 with the comma", u"0,01", u',', nullptr},
        {"0.01 with the point", u"0.01", u'.', nullptr},
        {"0,01 where the point is the separator", u"0,01", u'.', u"'0,01' ist kein gültiger Gleitkommawert"},
        {"an empty text", u"", u',', u"'' ist kein gültiger Gleitkommawert"},
        {"beyond the double range", u"1e400", u',', u"Gleitkommaüberlauf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::Aufzeichner flaeche;
        Pass pass;
        pass.schrittweite = f.text;
        pass.trenner = f.trenner;
        const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, pass.eingaben());
        if (!f.fehler) {
            EXPECT_FALSE(ergebnis.fehler);
            EXPECT_EQ(flaeche.linien(plot::schwarz, 1).size(), 602u);
            continue;
        }
        ASSERT_TRUE(ergebnis.fehler);
        EXPECT_EQ(*ergebnis.fehler, f.fehler) << testhilfen::utf8(*ergebnis.fehler);
        // The pass ends after the axes: background, two lines, four labels, nothing more.
        EXPECT_EQ(flaeche.von(Aufruf::Art::fuellen).size(), 1u);
        EXPECT_EQ(flaeche.von(Aufruf::Art::linie).size(), 2u);
        EXPECT_EQ(flaeche.von(Aufruf::Art::text).size(), 4u);
        EXPECT_TRUE(flaeche.von(Aufruf::Art::ellipse).empty());
        EXPECT_FALSE(ergebnis.emtext) << "em unchanged";
    }
}

} // namespace
