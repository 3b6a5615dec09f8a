// The plot mapping, its rounding and the cutting of segments to the band: plain numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "gemeinsam/aufzeichner.h"
#include "gemeinsam/testhilfen.h"
#include "gemeinsam/testtabellen.h"
#include "plot/abbildung.h"
#include "plot/strecken.h"

namespace {

using gleitkomma::aus;
using plot::erweitert;
using testhilfen::hexwert;

TEST(Runden, NaechsteGanzeZahlHalbeZurGeraden)
{
    struct Fall {
        const char* name;
        erweitert wert;
        erweitert soll;
    };
    // The offsets of 2^-56 are applied in erweitert because a double near 199.5 or 162.5 cannot
    // hold them. They would vanish there and leave exact ties, which round to 200 and 162 instead
    // of 199 and 163.
    const Fall faelle[] = {
        {"187.5 to the even 188", 187.5, 188.0},
        {"162.5 to the even 162", 162.5, 162.0},
        {"212.5 to the even 212", 212.5, 212.0},
        {"-0.5 to minus zero", -0.5, -0.0},
        {"just below a half goes down", aus(199.5) - aus(0x1p-56), 199.0},
        {"just above a half goes up", aus(162.5) + aus(0x1p-56), 163.0},
        {"beyond 2^63 stays as it is", 0x1p70, 0x1p70},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Plain equality would accept 0.0 where -0.0 is wanted, since the two compare equal, so
        // the -0.5 case depends on the stricter comparison.
        EXPECT_BITGLEICH(plot::runden(f.wert), f.soll);
    }
}

TEST(Alsganzzahl, NurWasInDenIntBereichPasst)
{
    // Both ends of the int range still count as inside. The first whole numbers past them, 2^31
    // and -2^31 - 1, are in the list below and must give no value.
    EXPECT_EQ(plot::alsganzzahl(aus(INT_MAX)), INT_MAX);
    EXPECT_EQ(plot::alsganzzahl(aus(INT_MIN)), INT_MIN);
    EXPECT_EQ(plot::alsganzzahl(aus(-3.0)), -3);
    struct Fall {
        const char* name;
        erweitert wert;
    };
    // NaN needs its own case: every ordered comparison with it is false, so a range check that
    // only asks for "too small or too large" would let it through to the conversion.
    const Fall zugross[] = {
        {"2^31", 0x1p31},
        {"-2^31 - 1", aus(-0x1p31) - aus(1)},
        {"-1e302, a row of a huge table value", -1e302},
        {"infinity", std::numeric_limits<erweitert>::infinity()},
        {"NaN", std::numeric_limits<erweitert>::quiet_NaN()},
    };
    for (const Fall& f : zugross) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(plot::alsganzzahl(f.wert).has_value());
    }
}

TEST(Alsdouble, GerundetWoEsPasstSonstErweitert)
{
    // 0.1 as the x87 holds it, and 1e400, beyond the double range.
    const erweitert zehntel = hexwert(0xCCCCCCCCCCCCCCCD, -67);
    const erweitert gross = hexwert(0xDA763FC8CB9FF9E6, 1265);
    // The expected value is the double nearest 0.1, widened again. It differs from zehntel, whose
    // 64-bit mantissa has more digits than a double keeps.
    EXPECT_BITGLEICH(plot::alsdouble(zehntel), aus(0.1));
    // Narrowing 1e400 to double would give infinity, so the value has to come back unchanged, with
    // either sign.
    EXPECT_BITGLEICH(plot::alsdouble(gross), gross);
    EXPECT_BITGLEICH(plot::alsdouble(-gross), -gross);
    const erweitert unendlich = std::numeric_limits<erweitert>::infinity();
    EXPECT_BITGLEICH(plot::alsdouble(unendlich), unendlich);
}

TEST(Geometrie, AusBreiteUndHoehe)
{
    struct Fall {
        const char* name;
        int breite, hoehe;
        double scale;
        int zeile, spalte;
    };
    // The scale follows the width: 600 / 6 is 100, and 603 / 6 is 100.5 (0x1.92p+6), while 401 / 4
    // would be 100.25. The centres are the halved sizes: 200.5 goes to the even 200 and 301.5 to
    // the even 302.
    const Fall faelle[] = {
        {"the plot field", 600, 400, 0x1.9p+6, 200, 300},
        {"odd sizes round their halves to even", 603, 401, 0x1.9200000000000p+6, 200, 302},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const plot::Geometrie g = plot::geometrie(f.breite, f.hoehe);
        EXPECT_BITGLEICH(g.scale, f.scale);
        EXPECT_EQ(g.mittelzeile, f.zeile);
        EXPECT_EQ(g.mittelspalte, f.spalte);
    }
}

TEST(Abbildung, JedeProbeAufIhrerSpalte)
{
    // Both ends count, so there are 601 samples. The step times 100 is not exactly 1 in extended
    // precision, so the columns come out whole only if the product is rounded.
    for (int i = 0; i <= 600; ++i) {
        EXPECT_BITGLEICH(plot::spalte(i, testhilfen::schritt, 100.0), static_cast<erweitert>(i)) << "sample " << i;
    }
}

TEST(Abbildung, WertZuZeile)
{
    struct Fall {
        const char* name;
        double wert;
        erweitert zeile;
    };
    // Rows grow downwards: the row is 200 - 100 * value, rounded with halves to even. For 0.125
    // that is 200 - 12.5 = 187.5, so 188; for -0.125 it is 212.5, so 212.
    const Fall faelle[] = {
        {"2 on the top row", 2.0, 0},
        {"0 on the centre row", 0.0, 200},
        {"-2 just below the last row", -2.0, 400},
        {"0.125: 187.5 to even", 0.125, 188},
        {"0.375: 162.5 to even", 0.375, 162},
        {"-0.125: 212.5 to even", -0.125, 212},
        // The double nearest 0.005 lies above it; in double arithmetic 0.005 * 100 would
        // round to 0.5 and the tie to 200.
        {"0.005 lies just above the half", 0.005, 199},
        {"-0.005 lies just below the half", -0.005, 201},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_BITGLEICH(plot::zeile(f.wert, 200, 100.0), f.zeile);
    }
}

TEST(Abbildung, RiesigeWerteGebenGanzeZahlenOhneInt)
{
    const erweitert z = plot::zeile(1e300, 200, 100.0);
    EXPECT_TRUE(gleitkomma::endlich(z));
    // The row is about -1e302. The loose bound checks sign and magnitude without depending on the
    // last digits of the product.
    EXPECT_LT(z, aus(-1e301));
    EXPECT_FALSE(plot::alsganzzahl(z).has_value());
}

// Whether p lies on the line through a and b, up to the rounding of the cut.
bool aufgerade(plot::Punkt a, plot::Punkt b, double x, double y)
{
    // The cross product divided by the length of the segment is the distance of (x, y) from the
    // line, in pixels. The points a and b must differ, or the quotient is 0 / 0 and the result is
    // false.
    const erweitert kreuz = (b.x - a.x) * (aus(y) - a.y) - (b.y - a.y) * (aus(x) - a.x);
    // With rows near 1e302 the squares reach about 1e604, far beyond the double range, so this sum
    // has to stay in erweitert.
    const erweitert laenge = sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    return gleitkomma::betrag(kreuz / laenge) < aus(1e-9);
}

TEST(Band, StreckenImBandBleibenWieSieSind)
{
    const auto s = plot::imband({0, 203}, {600, 197}, 600, 400);
    ASSERT_TRUE(s.has_value());
    EXPECT_FALSE(s->anfanggeschnitten);
    EXPECT_FALSE(s->endegeschnitten);
    EXPECT_EQ(s->x1, 0);
    EXPECT_EQ(s->y1, 203);
    EXPECT_EQ(s->x2, 600);
    EXPECT_EQ(s->y2, 197);
}

TEST(Band, GeschnitteneEndenLiegenAufDerStreckeUndAmBand)
{
    constexpr double oben = -plot::bandrand;
    constexpr double unten = 400 + plot::bandrand;
    constexpr double rechts = 600 + plot::bandrand;
    struct Fall {
        const char* name;
        plot::Punkt a, b;
        bool anfangcut, endecut;
        double ya, yb; // the rows of the cut ends (or of the kept ones)
    };
    // Line t falls 1206 rows over 600 columns, 2.01 per column. With band edges at rows 416 and
    // -16 it enters near column 242.8 and leaves near 457.7, so both ends are cut. The last case
    // has slope 1 and leaves through the right edge while its row is still inside the band.
    const Fall faelle[] = {
        {"spike up to 1e302", {249, 200}, {250, -1e302}, false, true, 200, oben},
        {"back from the spike", {250, -1e302}, {251, 200}, true, false, oben, 200},
        {"line t of x^2 at p = 400", {0, 904}, {600, -302}, true, true, unten, oben},
        {"steep through the field, ends beyond 32 bits", {0, 3e12}, {600, -3e12}, true, true, unten, oben},
        {"up from a huge depth", {590, 1e300}, {610, 0}, true, false, unten, 0},
        {"out through the right edge", {590, 10}, {700, 120}, false, true, 10, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto s = plot::imband(f.a, f.b, 600, 400);
        ASSERT_TRUE(s.has_value());
        EXPECT_EQ(s->anfanggeschnitten, f.anfangcut);
        EXPECT_EQ(s->endegeschnitten, f.endecut);
        // The coordinate that lies on a band edge must match exactly. Only the other one, which
        // comes from the cut, gets the tolerance of aufgerade().
        EXPECT_EQ(s->y1, f.ya);
        // An end cut at the right edge is known by its column, so x2 is checked there and yb is
        // not read.
        if (f.endecut && f.b.x > rechts) {
            EXPECT_EQ(s->x2, rechts);
        } else {
            EXPECT_EQ(s->y2, f.yb);
        }
        EXPECT_TRUE(aufgerade(f.a, f.b, s->x1, s->y1)) << s->x1 << ", " << s->y1;
        EXPECT_TRUE(aufgerade(f.a, f.b, s->x2, s->y2)) << s->x2 << ", " << s->y2;
    }
}

TEST(Band, NichtsImBand)
{
    const erweitert nan = std::numeric_limits<erweitert>::quiet_NaN();
    const erweitert unendlich = std::numeric_limits<erweitert>::infinity();
    struct Fall {
        const char* name;
        plot::Punkt a, b;
    };
    // The corner case has x + y = -35 all along, while the band's corner (-16, -16) has -32. Its
    // start lies within the band's rows and its end within the band's columns, so no single edge
    // rules it out. In the last two cases the start lies inside the band, and still nothing may be
    // drawn.
    const Fall faelle[] = {
        {"wholly above", {100, -700}, {101, -650}},     {"along a row beyond the band", {0, -100}, {600, -100}},
        {"past a corner", {-40, 5}, {5, -40}},          {"a NaN row", {0, 200}, {1, nan}},
        {"an infinite row", {0, 200}, {1, -unendlich}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_FALSE(plot::imband(f.a, f.b, 600, 400).has_value());
    }
}

TEST(Band, KetteZeichntVonJederStreckeGenauIhrenTeilImBand)
{
    // Rows and columns at and beside the band's edges, inside the field, far beyond the int
    // range, not finite: a chain through them must draw, for every segment, the part that
    // imband() gives, starting where that part starts.
    const double werte[] = {-17,  -16,  -15,   0,      -0.0,     1,         300,         399, 400,
                            415,  416,  417,   599,    600,      615,       616,         617, 1073741823,
                            -3e9, 3e12, 1e300, -1e300, HUGE_VAL, -HUGE_VAL, std::nan("")};
    // The fixed seed makes a failing chain come up again on the next run with the same standard
    // library.
    std::mt19937 zufall(20261216);
    // Both bounds of the distribution are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> wahl(0, std::size(werte) - 1);
    std::uniform_int_distribution<int> nah(-40, 640);
    const auto koordinate = [&] {
        // Mostly plain pixels, as a graph has them, the rest from the list.
        return zufall() % 3 == 0 ? aus(werte[wahl(zufall)]) : aus(nah(zufall));
    };
    for (int kette = 0; kette < 400; ++kette) {
        std::vector<plot::Punkt> punkte;
        for (int i = 0; i < 12; ++i) {
            // Braces evaluate from left to right, so x is always drawn before y and the sequence
            // stays defined.
            punkte.push_back({koordinate(), koordinate()});
        }
        // Recorder and chain are new for each round, so no point or call carries over from the
        // chain before.
        testhilfen::Aufzeichner aufzeichner;
        plot::Streckenzug zug(aufzeichner);
        // The first point only sets the start; each weiter() then adds the segment from the point
        // before it, so 12 points make 11 segments.
        zug.beginne(punkte[0]);
        for (std::size_t i = 1; i < punkte.size(); ++i) {
            zug.weiter(punkte[i]);
        }
        std::vector<testhilfen::Aufruf> erwartet;
        for (std::size_t i = 1; i < punkte.size(); ++i) {
            // Each pair is cut on its own, without memory of the one before. A pair outside the
            // band adds no call, so after such a gap the chain must start again where the next
            // part enters.
            if (const auto s = plot::imband(punkte[i - 1], punkte[i], 600, 400)) {
                testhilfen::Aufruf a;
                a.x1 = s->x1;
                a.y1 = s->y1;
                a.x2 = s->x2;
                a.y2 = s->y2;
                // A recorded call has one flag for both ends, so a cut at either end sets it.
                a.geschnitten = s->anfanggeschnitten || s->endegeschnitten;
                erwartet.push_back(a);
            }
        }
        SCOPED_TRACE(kette);
        // This must be an ASSERT: the loop below indexes both lists by the expected size and would
        // read past the end of a shorter recording.
        ASSERT_EQ(aufzeichner.aufrufe.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            const testhilfen::Aufruf& a = aufzeichner.aufrufe[i];
            const testhilfen::Aufruf& e = erwartet[i];
            EXPECT_EQ(a.x1, e.x1) << i;
            EXPECT_EQ(a.y1, e.y1) << i;
            EXPECT_EQ(a.x2, e.x2) << i;
            EXPECT_EQ(a.y2, e.y2) << i;
            EXPECT_EQ(a.geschnitten, e.geschnitten) << i;
        }
    }
}

} // namespace
