// The graph of f', the tangent and the slope triangle in the pass, on f(x) = x^2, whose
// derivative 2x and tangents are known by hand: the tangent at x = 1 is y = 2x - 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feldbild.h"
#include "gemeinsam/aufzeichner.h"
#include "gemeinsam/testhilfen.h"
#include "gemeinsam/testtabellen.h"
#include "plot/zeichenpass.h"
#include "plot/zusatz.h"

namespace {

using testhilfen::Aufruf;
using testhilfen::Pass;

Pass parabel(int p, const char16_t* tschritt, plot::Zusatzanzeigen zusatz)
{
    Pass pass;
    pass.tabellen = testhilfen::quadratisch(1, 0, 0);
    pass.position = p;
    pass.tschritt = tschritt;
    pass.zusatz = zusatz;
    pass.polynom = &testhilfen::normparabel;
    return pass;
}

int anzahl(const testhilfen::Feldbild& feld, plot::Farbe farbe)
{
    int n = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            n += feld.farbe(x, y) == farbe ? 1 : 0;
        }
    }
    return n;
}

std::vector<std::u16string> texte(const testhilfen::Aufzeichner& a)
{
    std::vector<std::u16string> t;
    for (const Aufruf& aufruf : a.von(Aufruf::Art::text)) {
        t.push_back(aufruf.text);
    }
    return t;
}

// f' = 2x lies on row 200 - 100 * 2 (c / 100 - 3) = 800 - 2c at column c, inside the field for
// columns 201 to 399 and nowhere else; drawn after the green graph, so red lies over green.
TEST(AbleitungF, RotAufDenZeilenVon2x)
{
    testhilfen::Feldbild feld;
    Pass pass = parabel(600, u"1", {.ableitungf = true});
    pass.ableitung = true;
    ASSERT_FALSE(feld.male(pass).fehler);
    for (int c = 201; c < 400; ++c) {
        ASSERT_EQ(feld.farbe(c, 800 - 2 * c), plot::rot) << "column " << c;
    }
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            if (feld.farbe(x, y) == plot::rot) {
                ASSERT_TRUE(x >= 199 && x <= 400) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(feld.flaeche.stiftfarbe(), plot::schwarz);
    EXPECT_EQ(feld.flaeche.stiftbreite(), 1);
}

// Before any table command there is no polynomial: f' is 0, the red line lies on the axis.
TEST(AbleitungF, OhnePolynomNull)
{
    testhilfen::Feldbild feld;
    Pass pass;
    pass.position = 600;
    pass.zusatz.ableitungf = true;
    ASSERT_FALSE(feld.male(pass).fehler);
    EXPECT_EQ(feld.farbe(100, 200), plot::rot);
    EXPECT_EQ(feld.farbe(100, 199), plot::weiss);
    EXPECT_EQ(feld.farbe(100, 201), plot::weiss);
}

// The tangent at p = 400 (x = 1) is y = 2x - 1: row 200 - 100 (2 (c / 100 - 3) - 1) = 900 - 2c,
// one pixel wide and red over line t and the axis, from column 0 to the right edge.
TEST(Tangente, RotUeberGeradeTUndAchse)
{
    testhilfen::Feldbild feld;
    ASSERT_FALSE(feld.male(parabel(400, u"1", {.tangente = true})).fehler);
    // The steps go along the rows; at row r the line's column is (900 - r) / 2.
    for (int r = 0; r < 400; r += 2) {
        ASSERT_EQ(feld.farbe((900 - r) / 2, r), plot::rot) << "row " << r;
    }
    EXPECT_EQ(feld.farbe(350, 200), plot::rot) << "over the axis and line t";
    EXPECT_EQ(feld.farbe(351, 200), plot::schwarz) << "one pixel wide";
    EXPECT_EQ(feld.flaeche.stiftfarbe(), plot::schwarz);
    EXPECT_EQ(feld.flaeche.stiftbreite(), 1);
}

TEST(Tangente, SteigungstextObenLinksAufWeiss)
{
    struct Fall {
        const char* name;
        int p;
        char16_t trenner;
        const char16_t* text;
    };
    const Fall faelle[] = {
        {"x = 1", 400, u',', u"Tangente: m = 2"},
        {"x = 1.25, comma", 425, u',', u"Tangente: m = 2,5"},
        {"x = 1.25, point", 425, u'.', u"Tangente: m = 2.5"},
        {"x = -3", 0, u',', u"Tangente: m = -6"},
        // x_300 is 6.245004513516506e-17, not 0.
        {"x_300", 300, u',', u"Tangente: m = 1,2490009027033E-16"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfen::Aufzeichner a;
        Pass pass = parabel(f.p, u"1", {.tangente = true});
        pass.trenner = f.trenner;
        pass.schrittweite = f.trenner == u',' ? u"0,01" : u"0.01";
        ASSERT_FALSE(plot::zeichenpass(a, pass.eingaben()).fehler);
        const auto t = a.von(Aufruf::Art::text);
        ASSERT_EQ(t.size(), 5u);
        EXPECT_EQ(testhilfen::utf8(t.back().text), testhilfen::utf8(f.text));
        EXPECT_EQ(t.back().x1, 5);
        EXPECT_EQ(t.back().y1, 5);
        EXPECT_EQ(t.back().pinsel, plot::weiss);
        // The brush as the marker left it.
        EXPECT_EQ(a.pinselfarbe(), plot::blau);
    }
}

// The legs from (p, row of f[p]) across to column l and up or down to (l, row of f[l]), with
// their labels: at p = 400, f = 1 on row 100; l = 410: f = 1.21 on row 79; l = 390: 0.81 on
// row 119.
TEST(Steigungsdreieck, SchenkelUndBeschriftungen)
{
    struct Fall {
        const char* name;
        const char16_t* tschritt;
        int quer;                       // a column of the leg across, on row 100
        int senkrecht;                  // the column of the other leg
        int senkrechtvon, senkrechtbis; // its rows, both included
        const char16_t* dx;
        int dxx, dxy;
        const char16_t* dy;
        int dyx, dyy;
    };
    const Fall faelle[] = {
        // Up: "Δx" below the leg across; "Δy" right of the other leg at (100 + 79) / 2 - 6 = 83.5.
        {"t = 10", u"10", 405, 410, 80, 100, u"Δx = 0,1", 400, 103, u"Δy = 0,21", 414, 84},
        // Down: "Δx" above the leg across; (100 + 119) / 2 - 6 = 103.5.
        {"t = -10", u"-10", 395, 390, 100, 118, u"Δx = -0,1", 390, 84, u"Δy = -0,19", 394, 104},
        // A short leg up (l = 401: 1.0201 on row 98): "Δy" stays above the line of "Δx", 103 - 13.
        {"t = 1", u"1", 400, 401, 99, 100, u"Δx = 0,01", 400, 103, u"Δy = 0,0201", 405, 90},
        // A short leg down (l = 399: 0.9801 on row 102; the difference as the doubles give it):
        // "Δy" stays below the line of "Δx".
        {"t = -1", u"-1", 399, 399, 100, 101, u"Δx = -0,01", 399, 84, u"Δy = -0,0198999999999998", 403, 97},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Pass pass = parabel(400, f.tschritt, {.dreieck = true});

        testhilfen::Feldbild feld;
        ASSERT_FALSE(feld.male(pass).fehler);
        EXPECT_EQ(feld.farbe(f.quer, 100), plot::fuchsia);
        for (int r = f.senkrechtvon; r <= f.senkrechtbis; ++r) {
            EXPECT_EQ(feld.farbe(f.senkrecht, r), plot::fuchsia) << "row " << r;
        }
        // The leg ends where the line-to ends, its last pixel not drawn.
        EXPECT_NE(feld.farbe(f.senkrecht, f.senkrechtvon - 1), plot::fuchsia);
        EXPECT_NE(feld.farbe(f.senkrecht, f.senkrechtbis + 1), plot::fuchsia);
        EXPECT_EQ(feld.flaeche.stiftfarbe(), plot::schwarz);

        testhilfen::Aufzeichner a;
        ASSERT_FALSE(plot::zeichenpass(a, pass.eingaben()).fehler);
        const auto t = a.von(Aufruf::Art::text);
        ASSERT_EQ(t.size(), 6u);
        EXPECT_EQ(testhilfen::utf8(t[4].text), testhilfen::utf8(f.dx));
        EXPECT_EQ(t[4].x1, f.dxx);
        EXPECT_EQ(t[4].y1, f.dxy);
        EXPECT_EQ(testhilfen::utf8(t[5].text), testhilfen::utf8(f.dy));
        EXPECT_EQ(t[5].x1, f.dyx);
        EXPECT_EQ(t[5].y1, f.dyy);
        EXPECT_EQ(t[5].pinsel, plot::weiss);
    }
}

// A t-step that is not a whole number: l is the rounded sample, Δx the t-step times the step.
TEST(Steigungsdreieck, DxAusDemTSchritt)
{
    testhilfen::Aufzeichner a;
    ASSERT_FALSE(plot::zeichenpass(a, parabel(400, u"2,5", {.dreieck = true}).eingaben()).fehler);
    const auto t = texte(a);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(testhilfen::utf8(t[4]), "Δx = 0,025");
    // l = 402: 1.02^2 - 1 = 0.0404.
    EXPECT_EQ(testhilfen::utf8(t[5]), "Δy = 0,0404");
}

// The second sample beyond the table: line t's rule (no marker, no line t, an empty slope text)
// and no triangle; the tangent needs no second sample.
TEST(Steigungsdreieck, KeinesOhneZweiteProbe)
{
    testhilfen::Feldbild feld;
    const plot::Passergebnis e = feld.male(parabel(600, u"1", {.tangente = true, .dreieck = true}));
    ASSERT_FALSE(e.fehler);
    ASSERT_TRUE(e.emtext);
    EXPECT_TRUE(e.emtext->empty());
    EXPECT_EQ(anzahl(feld, plot::fuchsia), 0);
    EXPECT_GT(anzahl(feld, plot::rot), 0);
}

// A failure of the slope step ends the pass before the tangent and the triangle, as it ends it
// before line t; the pen is set back.
TEST(Zusatzanzeigen, FehlerBeendenDenPassWieBisher)
{
    struct Fall {
        const char16_t* tschritt;
        const char16_t* meldung;
    };
    const Fall faelle[] = {
        {u"abc", u"'abc' ist kein gültiger Gleitkommawert"},
        {u"0", u"Ungültige Gleitkommaoperation"},
        {u"0,3", u"Ungültige Gleitkommaoperation"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testhilfen::utf8(f.tschritt));
        testhilfen::Aufzeichner a;
        const plot::Passergebnis e = plot::zeichenpass(a, parabel(400, f.tschritt, {true, true, true}).eingaben());
        ASSERT_TRUE(e.fehler);
        EXPECT_EQ(testhilfen::utf8(*e.fehler), testhilfen::utf8(f.meldung));
        EXPECT_TRUE(a.linien(plot::fuchsia, 1).empty());
        for (const auto& t : texte(a)) {
            EXPECT_EQ(t.find(u"Tangente"), std::u16string::npos);
        }
        EXPECT_EQ(a.stiftfarbe(), plot::schwarz);
        EXPECT_EQ(a.stiftbreite(), 1);
    }
}

// Values far beyond the field fail nothing: their rows are clipped, as those of line t are.
TEST(Zusatzanzeigen, RiesigeWerteOhneFehler)
{
    const tabellen::Polynom riesig{tabellen::Funktionsart::grad2, {1e300, 0, 0, 0, 0}};
    Pass pass;
    pass.tabellen = testhilfen::quadratisch(1e300, 0, 0);
    pass.position = 450;
    pass.tschritt = u"5";
    pass.zusatz = {true, true, true};
    pass.polynom = &riesig;
    testhilfen::Feldbild feld;
    const plot::Passergebnis e = feld.male(pass);
    ASSERT_FALSE(e.fehler) << testhilfen::utf8(*e.fehler);
    testhilfen::Aufzeichner a;
    ASSERT_FALSE(plot::zeichenpass(a, pass.eingaben()).fehler);
    EXPECT_EQ(testhilfen::utf8(texte(a)[4]), "Tangente: m = 3E300");
    EXPECT_EQ(feld.flaeche.stiftfarbe(), plot::schwarz);
    EXPECT_EQ(feld.flaeche.stiftbreite(), 1);
}

} // namespace
