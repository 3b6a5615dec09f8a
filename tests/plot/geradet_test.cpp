// The slope step: t-step, second sample, slope, marker, slope text and line t, with the
// failures that remain and the cases that must not fail.
#include <gtest/gtest.h>

#include <QRect>

#include <cmath>
#include <optional>
#include <set>

#include "aufzeichner.h"
#include "feldbild.h"
#include "gemeinsam/testhilfen.h"
#include "plot/geradet.h"
#include "plot/zeichenpass.h"

namespace {

using plot::erweitert;
using testhilfen::Aufruf;
using testhilfen::Pass;

// The marker's blue shows, and only inside `kasten` (corners included).
void blaunurim(const testhilfen::Feldbild& feld, const QRect& kasten)
{
    int blau = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            if (feld.farbe(x, y) == plot::blau) {
                ++blau;
                EXPECT_TRUE(kasten.contains(x, y)) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(blau, 0);
}

TEST(Tschritt, GanzzahltextVorDezimaltext)
{
    struct Fall {
        const char* name;
        const char16_t* text;
        char16_t trenner;
        std::optional<erweitert> soll;
    };
    const Fall faelle[] = {
        {"decimal", u"3", u',', 3.0},
        {"negative", u"-1", u',', -1.0},
        {"leading blanks", u"  7", u',', 7.0},
        {"hexadecimal $A", u"$A", u',', 10.0},
        {"hexadecimal x1F", u"x1F", u',', 31.0},
        {"hexadecimal 0X10", u"0X10", u',', 16.0},
        {"the bit pattern of -1", u"$FFFFFFFF", u',', -1.0},
        {"a fraction with the comma", u"2,5", u',', 2.5},
        {"a fraction with the point", u"2.5", u'.', 2.5},
        {"an exponent", u"1e2", u',', 100.0},
        {"the point where the comma is the separator", u"2.5", u',', std::nullopt},
        {"letters", u"abc", u',', std::nullopt},
        {"empty", u"", u',', std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto t = plot::tschritt(f.text, f.trenner);
        ASSERT_EQ(t.has_value(), f.soll.has_value());
        if (t) {
            EXPECT_BITGLEICH(*t, *f.soll);
        }
    }
}

// Whether (x, y) lies on the line through (0, links) and (600, rechts).
bool aufgeradet(double links, double rechts, double x, double y)
{
    return std::abs(links + (rechts - links) * x / 600.0 - y) < 1e-6;
}

// The cases of f(x) = x^2 with the sampling step 0,01: slope text, marker row, and the rows of
// line t at columns 0 and 600.
TEST(Steigungsschritt, ParabelFaelle)
{
    struct Fall {
        const char* name;
        int p;
        const char16_t* tschritt;
        const char16_t* emtext;
        int markerzeile;
        int links, rechts;
    };
    const Fall faelle[] = {
        {"p 300, t 1", 300, u"1", u"0,0100000000000001", 199, 203, 197},
        {"p 400, t 1: marker above, line t through both edges", 400, u"1", u"2,01", -1, 904, -302},
        {"p 200, t 1: marker on the last row", 200, u"1", u"-1,99", 399, -298, 896},
        {"p 0, t 1: 15 digits, final zero dropped", 0, u"1", u"-5,9899999999999", 799, -700, 2894},
        {"p 300, t 10", 300, u"10", u"0,1", 190, 230, 170},
        {"p 300, t -1", 300, u"-1", u"-0,00999999999999988", 201, 197, 203},
        {"p 301, t -1: the samples of p 300, t 1", 301, u"-1", u"0,0100000000000001", 199, 203, 197},
        {"$A is the t-step 10", 300, u"$A", u"0,1", 190, 230, 170},
        {"0x0A is the t-step 10", 300, u"0x0A", u"0,1", 190, 230, 170},
        {"$FFFFFFFF is the t-step -1", 300, u"$FFFFFFFF", u"-0,00999999999999988", 201, 197, 203},
    };
    const testhilfen::Tabellen parabel = testhilfen::quadratisch(1, 0, 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::Aufzeichner flaeche;
        Pass pass;
        pass.tabellen = parabel;
        pass.position = f.p;
        pass.tschritt = f.tschritt;
        const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, pass.eingaben());
        EXPECT_FALSE(ergebnis.fehler);
        ASSERT_TRUE(ergebnis.emtext);
        EXPECT_EQ(*ergebnis.emtext, f.emtext) << testhilfen::utf8(*ergebnis.emtext);
        EXPECT_EQ(ergebnis.emlinks, f.p);

        // The marker row and the end rows, from the plain functions.
        const plot::Steigung st = plot::steigungberechnen(parabel.f, f.p, *plot::tschritt(f.tschritt, u','),
                                                          testhilfen::schritt, 100.0, 200);
        ASSERT_TRUE(st.l);
        EXPECT_EQ(plot::alsganzzahl(st.markerzeile), f.markerzeile);

        // The marker, unless it lies beyond the band where it could not show anyway.
        const auto ellipsen = flaeche.von(Aufruf::Art::ellipse);
        if (f.markerzeile > 416) {
            EXPECT_TRUE(ellipsen.empty());
        } else {
            ASSERT_EQ(ellipsen.size(), 1u);
            const Aufruf& e = ellipsen[0];
            EXPECT_EQ(e.x1, f.p - 3);
            EXPECT_EQ(e.y1, f.markerzeile - 3);
            EXPECT_EQ(e.x2, f.p + 3);
            EXPECT_EQ(e.y2, f.markerzeile + 3);
            EXPECT_EQ(e.stift, plot::schwarz);
            EXPECT_EQ(e.breite, 1);
            EXPECT_EQ(e.pinsel, plot::blau);
        }
        const plot::Geradenwerte w = plot::geradenwerte(parabel.f, f.p, *st.l);
        EXPECT_EQ(plot::alsganzzahl(plot::zeile(w.links, 200, 100.0)), f.links);
        EXPECT_EQ(plot::alsganzzahl(plot::zeile(w.rechts, 200, 100.0)), f.rechts);

        // Line t is the last thing drawn, black and 2 wide, from column 0 to column 600 (cut at
        // the band where its rows lie beyond it).
        const auto gerade = flaeche.linien(plot::schwarz, 2);
        ASSERT_EQ(gerade.size(), 1u);
        const Aufruf& g = gerade[0];
        EXPECT_EQ(flaeche.aufrufe.back().breite, 2) << "drawn last";
        const bool imband = f.links >= -16 && f.links <= 416 && f.rechts >= -16 && f.rechts <= 416;
        EXPECT_EQ(g.geschnitten, !imband);
        if (imband) {
            EXPECT_EQ(g.x1, 0);
            EXPECT_EQ(g.y1, f.links);
            EXPECT_EQ(g.x2, 600);
            EXPECT_EQ(g.y2, f.rechts);
        } else {
            EXPECT_TRUE(aufgeradet(f.links, f.rechts, g.x1, g.y1));
            EXPECT_TRUE(aufgeradet(f.links, f.rechts, g.x2, g.y2));
        }
        EXPECT_EQ(flaeche.stiftfarbe(), plot::schwarz);
        EXPECT_EQ(flaeche.stiftbreite(), 1);
    }
}

TEST(Steigungsschritt, TSchrittMitNachkommastellen)
{
    // f[i] = i: every rise is the distance in samples.
    tabellen::Tabelle f{};
    for (int i = 0; i <= 600; ++i) {
        f[i] = i;
    }
    // step * scale is the double nearest 0.01 times 100, a little above 1, so c2 / (step *
    // scale) lies just below c2 and a half never comes out exactly. The slope divides by the
    // t-step itself, not by l - p: the nearest doubles of 80, 600/7 and 400/3.
    struct Fall {
        const char* name;
        erweitert t;
        int l;
        erweitert s;
    };
    const Fall faelle[] = {
        {"2.5: just below 302.5, so 302", 2.5, 302, 0x1.4p+6},
        {"3.5: just below 303.5, so 303", 3.5, 303, 0x1.56db6db6db6dbp+6},
        {"-0.75: 299.25 to 299", -0.75, 299, 0x1.0aaaaaaaaaaabp+7},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const plot::Steigung st = plot::steigungberechnen(f, 300, fall.t, testhilfen::schritt, 100.0, 200);
        ASSERT_TRUE(st.l);
        EXPECT_EQ(*st.l, fall.l);
        EXPECT_FALSE(st.fehler);
        EXPECT_BITGLEICH(st.c1, 300.0);
        EXPECT_BITGLEICH(st.s, fall.s);
    }
}

TEST(Steigungsschritt, NullTabellenBeiP0)
{
    testhilfen::Aufzeichner flaeche;
    Pass pass; // zeros, p = 0, t-step 1
    const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, pass.eingaben());
    EXPECT_FALSE(ergebnis.fehler);
    ASSERT_TRUE(ergebnis.emtext);
    EXPECT_EQ(*ergebnis.emtext, u"0");
    EXPECT_EQ(ergebnis.emlinks, 0);
    const auto ellipsen = flaeche.von(Aufruf::Art::ellipse);
    ASSERT_EQ(ellipsen.size(), 1u);
    EXPECT_EQ(ellipsen[0].x1, -3);
    EXPECT_EQ(ellipsen[0].y1, 197);
    EXPECT_EQ(ellipsen[0].x2, 3);
    EXPECT_EQ(ellipsen[0].y2, 203);
    const auto gerade = flaeche.linien(plot::schwarz, 2);
    ASSERT_EQ(gerade.size(), 1u);
    EXPECT_EQ(gerade[0].x1, 0);
    EXPECT_EQ(gerade[0].y1, 200);
    EXPECT_EQ(gerade[0].x2, 600);
    EXPECT_EQ(gerade[0].y2, 200);

    // In pixels: the right half of the marker at the left edge, line t 2 rows wide over the axis.
    testhilfen::Feldbild feld;
    ASSERT_FALSE(feld.male(pass).fehler);
    blaunurim(feld, QRect(QPoint(0, 197), QPoint(2, 202)));
    for (int x : {10, 100, 450, 599}) {
        EXPECT_TRUE(feld.schwarz(x, 199)) << x;
        EXPECT_TRUE(feld.schwarz(x, 200)) << x;
        EXPECT_EQ(feld.farbe(x, 198), plot::weiss) << x;
        EXPECT_EQ(feld.farbe(x, 201), plot::weiss) << x;
    }
}

TEST(Steigungsschritt, MinusNullZeigtNull)
{
    const tabellen::Tabelle nullen{};
    const plot::Steigung st = plot::steigungberechnen(nullen, 300, -1.0, testhilfen::schritt, 100.0, 200);
    EXPECT_BITGLEICH(st.s, -0.0);
    Pass pass;
    pass.position = 300;
    pass.tschritt = u"-1";
    testhilfen::Aufzeichner flaeche;
    const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, pass.eingaben());
    ASSERT_TRUE(ergebnis.emtext);
    EXPECT_EQ(*ergebnis.emtext, u"0");
}

TEST(Steigungsschritt, BildMarkerUndGeradeT)
{
    testhilfen::Feldbild feld;
    Pass pass;
    pass.tabellen = testhilfen::quadratisch(1, 0, 0);
    pass.position = 300;
    ASSERT_FALSE(feld.male(pass).fehler);
    // Blue only inside the marker's box (297, 196)..(303, 202).
    blaunurim(feld, QRect(QPoint(297, 196), QPoint(302, 201)));
    // Line t from (0, 203) to (600, 197), 2 rows wide: the rows around its height.
    std::set<int> links, rechts;
    for (int y = 150; y < 250; ++y) {
        if (feld.schwarz(1, y)) {
            links.insert(y);
        }
        if (feld.schwarz(598, y)) {
            rechts.insert(y);
        }
    }
    EXPECT_EQ(links, (std::set<int>{200, 202, 203})) << "axis and line t";
    EXPECT_EQ(rechts, (std::set<int>{196, 197, 200}));
}

// What remains of the failures: each stops the pass where it arises, reports its message,
// and leaves the pen black and 1 wide for the next pass.
TEST(Steigungsschritt, FehlerBeendenDenPass)
{
    struct Fall {
        const char* name;
        const char16_t* schrittweite;
        const char16_t* tschritt;
        int p;
        const char16_t* fehler;
        const char16_t* emtext; // nullptr: em stays as it was
    };
    const Fall faelle[] = {
        {"t-step 0: 0 / 0", u"0,01", u"0", 300, u"Ungültige Gleitkommaoperation", nullptr},
        {"1e-300 vanishes when added to c1", u"0,01", u"1e-300", 300, u"Ungültige Gleitkommaoperation", nullptr},
        {"letters", u"0,01", u"abc", 300, u"'abc' ist kein gültiger Gleitkommawert", nullptr},
        {"an empty field", u"0,01", u"", 300, u"'' ist kein gültiger Gleitkommawert", nullptr},
        {"the point where the comma is the separator", u"0,01", u"2.5", 300,
         u"'2.5' ist kein gültiger Gleitkommawert", nullptr},
        {"0,4: the second sample is the first; the marker and em come first", u"0,01", u"0,4", 300,
         u"Ungültige Gleitkommaoperation", u"0"},
        {"a rise over no distance (sampling step 0,001)", u"0,001", u"0", 3, u"Gleitkommadivision durch Null",
         nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::Aufzeichner flaeche;
        Pass pass;
        pass.tabellen = testhilfen::quadratisch(1, 0, 0);
        pass.schrittweite = f.schrittweite;
        pass.tschritt = f.tschritt;
        pass.position = f.p;
        const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, pass.eingaben());
        ASSERT_TRUE(ergebnis.fehler);
        EXPECT_EQ(*ergebnis.fehler, f.fehler) << testhilfen::utf8(*ergebnis.fehler);
        EXPECT_TRUE(flaeche.linien(plot::schwarz, 2).empty()) << "no line t";
        EXPECT_EQ(flaeche.stiftfarbe(), plot::schwarz);
        EXPECT_EQ(flaeche.stiftbreite(), 1);
        if (!f.emtext) {
            EXPECT_FALSE(ergebnis.emtext);
            EXPECT_TRUE(flaeche.von(Aufruf::Art::ellipse).empty());
            continue;
        }
        ASSERT_TRUE(ergebnis.emtext);
        EXPECT_EQ(*ergebnis.emtext, f.emtext);
        EXPECT_EQ(ergebnis.emlinks, f.p);
        const auto ellipsen = flaeche.von(Aufruf::Art::ellipse);
        ASSERT_EQ(ellipsen.size(), 1u);
        EXPECT_EQ(ellipsen[0].y1, 197) << "the marker on the centre row";
    }
}

// A second sample outside 0..600 is never read: no marker, no line t, an empty slope text,
// and the rest of the pass as usual.
TEST(Steigungsschritt, ZweiteProbeAusserhalbDerTabelle)
{
    struct Fall {
        const char* name;
        const char16_t* schrittweite;
        int p;
        const char16_t* tschritt;
    };
    const Fall faelle[] = {
        {"p 600, t 1", u"0,01", 600, u"1"},
        {"p 0, t -1", u"0,01", 0, u"-1"},
        {"p 300, t 400", u"0,01", 300, u"400"},
        {"the largest integer t-step", u"0,01", 300, u"2147483647"},
        {"t-step 1e4000, beyond the double range", u"0,01", 300, u"1e4000"},
        {"sampling step 0: no sample is any column", u"0", 300, u"1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::Aufzeichner flaeche;
        Pass pass; // zeros
        pass.schrittweite = f.schrittweite;
        pass.position = f.p;
        pass.tschritt = f.tschritt;
        const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, pass.eingaben());
        EXPECT_FALSE(ergebnis.fehler);
        ASSERT_TRUE(ergebnis.emtext);
        EXPECT_TRUE(ergebnis.emtext->empty());
        EXPECT_EQ(ergebnis.emlinks, f.p);
        EXPECT_TRUE(flaeche.von(Aufruf::Art::ellipse).empty());
        EXPECT_TRUE(flaeche.linien(plot::schwarz, 2).empty());
        EXPECT_EQ(flaeche.linien(plot::schwarz, 1).size(), 602u) << "axes and the graph of f";
    }
}

// The black pixels of column range [von, bis] in row y.
std::set<int> schwarzespalten(const testhilfen::Feldbild& feld, int y, int von, int bis)
{
    std::set<int> s;
    for (int x = von; x <= bis; ++x) {
        if (feld.schwarz(x, y)) {
            s.insert(x);
        }
    }
    return s;
}

// Huge but finite values never fail: the marker that cannot show is left out, the slope text
// shows the slope, and line t crosses the field where the exact line does.
TEST(Steigungsschritt, RiesigeWerte)
{
    struct Fall {
        const char* name;
        double fp, fl;
        const char16_t* emtext;
        bool bild; // line t through (100, 200), checked in pixels
    };
    const Fall faelle[] = {
        {"slope 1e302", 0, 1e300, u"1E302", true},
        {"a rise of 1e8: rows of line t beyond 32 bits", 0, 1e8, u"10000000000", true},
        {"slope beyond the double range", -0x1.fffffffffffffp+1023, 0x1.fffffffffffffp+1023, u"INF", false},
        {"negative slope beyond the double range", 0x1.fffffffffffffp+1023, -0x1.fffffffffffffp+1023, u"-INF",
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Pass pass;
        pass.position = 100;
        pass.tabellen.f[100] = f.fp;
        pass.tabellen.f[101] = f.fl;
        testhilfen::Aufzeichner flaeche;
        const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, pass.eingaben());
        EXPECT_FALSE(ergebnis.fehler);
        ASSERT_TRUE(ergebnis.emtext);
        EXPECT_EQ(*ergebnis.emtext, f.emtext) << testhilfen::utf8(*ergebnis.emtext);
        EXPECT_TRUE(flaeche.von(Aufruf::Art::ellipse).empty()) << "the marker lies far outside";
        ASSERT_EQ(flaeche.linien(plot::schwarz, 2).size(), 1u);
        if (!f.bild) {
            continue;
        }
        // Line t is nearly vertical through (100, 200): 2 pixels wide in columns 99 and 100.
        // Above the axis the graph of f goes up in column 100 and comes down in column 101.
        testhilfen::Feldbild feld;
        ASSERT_FALSE(feld.male(pass).fehler);
        for (int y = 0; y < 400; ++y) {
            if (y == 200) {
                continue;
            }
            const std::set<int> soll = y < 200 ? std::set<int>{99, 100, 101} : std::set<int>{99, 100};
            EXPECT_EQ(schwarzespalten(feld, y, 90, 110), soll) << "row " << y;
        }
    }
}

// A moderately steep line t whose ends lie beyond the band: in every row it is where the
// exact line from (0, 904) to (600, -302) is (x^2 at p = 400).
TEST(Steigungsschritt, GeschnitteneGeradeTAnDerRichtigenStelle)
{
    testhilfen::Feldbild feld;
    feld.bild.fill(0xFFFFFFFFu);
    {
        plot::Zeichensitzung sitzung(feld.flaeche, feld.bild);
        plot::geradezeichnen(feld.flaeche, testhilfen::quadratisch(1, 0, 0).f, 400, 401, 200, 100.0);
    }
    for (int y = 0; y < 400; ++y) {
        const double x = (904.0 - (y + 0.5)) * 600.0 / 1206.0;
        const std::set<int> s = schwarzespalten(feld, y, 0, 599);
        ASSERT_FALSE(s.empty()) << "row " << y;
        // 2 pixels wide across the line: about 1.1 columns to either side of it.
        EXPECT_GE(*s.begin(), x - 2.0) << "row " << y;
        EXPECT_LE(*s.rbegin(), x + 1.0) << "row " << y;
        EXPECT_LE(s.size(), 3u) << "row " << y;
    }
    EXPECT_EQ(feld.flaeche.stiftfarbe(), plot::schwarz);
    EXPECT_EQ(feld.flaeche.stiftbreite(), 1);
}

} // namespace
