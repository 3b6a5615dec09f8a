// The plot at a device's resolution: the picture's size, lines against a brute-force model of
// where the scaled strokes lie, the marker's box, and a whole pass at ratio r reduced back by r
// against the pass at ratio 1.
#include "plot/geraeteflaeche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "gemeinsam/testtabellen.h"
#include "plot/zeichenpass.h"

namespace {

constexpr std::uint32_t weisswort = 0xFFFFFFFFu;
constexpr std::uint32_t schwarzwort = 0xFF000000u;

std::uint32_t punkt(const plot::Rasterflaeche& r, int x, int y)
{
    return r.bildpunkte()[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.breite()) +
                          static_cast<std::size_t>(x)];
}

TEST(Geraeteflaeche, BildHatDieGroesseDesGeraets)
{
    struct Fall {
        double verhaeltnis;
        int breite;
        int hoehe;
    };
    // 600 x 400 logical pixels; a ratio outside 0.25..8 (or not a number) is held.
    const Fall faelle[] = {
        {1.0, 600, 400},   {1.25, 750, 500},   {1.5, 900, 600},
        {1.75, 1050, 700}, {2.0, 1200, 800},   {2.5, 1500, 1000},
        {3.0, 1800, 1200}, {1.1, 660, 440},    {0.5, 300, 200},
        {0.1, 150, 100},   {20.0, 4800, 3200}, {std::numeric_limits<double>::quiet_NaN(), 600, 400},
    };
    for (const Fall& f : faelle) {
        const plot::Geraeteflaeche flaeche(600, 400, f.verhaeltnis);
        EXPECT_EQ(flaeche.breite(), 600);
        EXPECT_EQ(flaeche.hoehe(), 400);
        EXPECT_EQ(flaeche.raster().breite(), f.breite) << f.verhaeltnis;
        EXPECT_EQ(flaeche.raster().hoehe(), f.hoehe) << f.verhaeltnis;
    }
    // Halves round up, so that cells of one logical pixel alternate evenly: 1.5 gives 2, 1, 2, 1.
    EXPECT_EQ(plot::Geraeteflaeche::geraetemass(1, 1.5), 2);
    EXPECT_EQ(plot::Geraeteflaeche::geraetemass(2, 1.5), 3);
    EXPECT_EQ(plot::Geraeteflaeche::geraetemass(3, 1.5), 5);
    EXPECT_EQ(plot::Geraeteflaeche::geraetemass(-1, 1.5), -1);
}

// Where a stroke lies, worked out independently of the raster: in quarter device pixels, every
// device pixel whose centre lies within half the stroke's width of the segment (ends included).
// A logical line of width 1 runs through the centres of the device blocks (s x + s/2) and is s
// device pixels wide; a wider one runs through its ends (s x) and is w s wide.
struct Modellstrecke {
    std::int64_t ax, ay, bx, by; // quarter device pixels
    std::int64_t halbebreite;    // quarter device pixels
};

Modellstrecke modell(double s, int breite, int x1, int y1, int x2, int y2)
{
    const double versatz = breite <= 1 ? s / 2 : 0.0;
    const auto viertel = [&](int v) { return static_cast<std::int64_t>(std::lround((s * v + versatz) * 4)); };
    const double w = (breite <= 1 ? 1 : breite) * s;
    return {viertel(x1), viertel(y1), viertel(x2), viertel(y2), static_cast<std::int64_t>(std::lround(w * 2))};
}

bool bedeckt(const Modellstrecke& m, int x, int y)
{
    const std::int64_t px = 4 * x + 2;
    const std::int64_t py = 4 * y + 2;
    const std::int64_t dx = m.bx - m.ax;
    const std::int64_t dy = m.by - m.ay;
    const std::int64_t r2 = m.halbebreite * m.halbebreite;
    const std::int64_t l2 = dx * dx + dy * dy;
    const std::int64_t t = (px - m.ax) * dx + (py - m.ay) * dy;
    const auto abstand2 = [&](std::int64_t qx, std::int64_t qy) {
        return (px - qx) * (px - qx) + (py - qy) * (py - qy);
    };
    if (l2 == 0 || t <= 0) {
        return abstand2(m.ax, m.ay) <= r2;
    }
    if (t >= l2) {
        return abstand2(m.bx, m.by) <= r2;
    }
    const std::int64_t kreuz = (px - m.ax) * dy - (py - m.ay) * dx;
    return kreuz * kreuz <= r2 * l2; // below 2^60 for fields of this size
}

TEST(Geraeteflaeche, StrichewieDasModell)
{
    struct Strich {
        int breite;
        int x1, y1, x2, y2;
    };
    // A field of 60 x 40 logical pixels: an axis, gentle and steep slopes, the green graph's
    // width, a segment through a corner, one that leaves the field and one of no length.
    const Strich striche[] = {
        {1, 0, 20, 60, 20}, {1, 30, 0, 30, 40},  {1, 2, 5, 57, 31},   {1, 40, 2, 44, 38},  {2, -5, 30, 70, 11},
        {4, 10, 10, 13, 7}, {4, 50, 35, 62, 44}, {2, 20, 20, 20, 20}, {1, 59, 39, 70, 39},
    };
    for (const double s : {1.5, 2.0, 2.5, 3.0}) {
        for (const Strich& st : striche) {
            plot::Geraeteflaeche flaeche(60, 40, s);
            flaeche.setzestiftbreite(st.breite);
            flaeche.bewegenach(st.x1, st.y1);
            flaeche.liniebis(st.x2, st.y2);
            const Modellstrecke m = modell(s, st.breite, st.x1, st.y1, st.x2, st.y2);
            const plot::Rasterflaeche& raster = flaeche.raster();
            int falsch = 0;
            for (int y = 0; y < raster.hoehe(); ++y) {
                for (int x = 0; x < raster.breite(); ++x) {
                    const bool erwartet = bedeckt(m, x, y);
                    const bool gemalt = punkt(raster, x, y) == schwarzwort;
                    if (erwartet != gemalt && ++falsch <= 3) {
                        ADD_FAILURE() << "ratio " << s << ", width " << st.breite << ", (" << st.x1 << "," << st.y1
                                      << ")-(" << st.x2 << "," << st.y2 << "): device pixel (" << x << "," << y
                                      << ") " << (erwartet ? "missing" : "extra");
                    }
                }
            }
        }
    }
}

TEST(Geraeteflaeche, DieMarkeWaechstMitDemVerhaeltnis)
{
    // The marker's box (p - 3, z - 3)..(p + 3, z + 3), right and bottom left out, r times larger,
    // its outline r device pixels wide on the centre row.
    for (const int r : {1, 2, 3}) {
        plot::Geraeteflaeche flaeche(40, 40, r);
        flaeche.setzestiftfarbe(plot::schwarz);
        flaeche.setzepinselfarbe(plot::blau);
        flaeche.ellipse(17, 12, 23, 18);
        const plot::Rasterflaeche& raster = flaeche.raster();
        int links = raster.breite(), rechts = -1, oben = raster.hoehe(), unten = -1;
        for (int y = 0; y < raster.hoehe(); ++y) {
            for (int x = 0; x < raster.breite(); ++x) {
                if (punkt(raster, x, y) != weisswort) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                }
            }
        }
        EXPECT_EQ(links, 17 * r) << r;
        EXPECT_EQ(rechts, 23 * r - 1) << r;
        EXPECT_EQ(oben, 12 * r) << r;
        EXPECT_EQ(unten, 18 * r - 1) << r;
        const int mitte = 15 * r;
        for (int i = 0; i < r; ++i) {
            EXPECT_EQ(punkt(raster, 17 * r + i, mitte), schwarzwort) << r;
        }
        EXPECT_EQ(punkt(raster, 17 * r + r, mitte), 0xFF0000FFu) << r;
    }
}

// A whole pass on a field of 600 x 400 at ratio s, without letters.
std::unique_ptr<plot::Geraeteflaeche> pass(double s, const testhilfen::Tabellen& t, int position, bool ableitung)
{
    auto flaeche = std::make_unique<plot::Geraeteflaeche>(600, 400, s);
    flaeche->passbeginnen();
    const plot::Passergebnis e =
        plot::zeichenpass(*flaeche, {t.f, t.abl, u"0,01", u"20", ableitung, position, u',', {}, nullptr});
    EXPECT_FALSE(e.fehler.has_value());
    return flaeche;
}

TEST(Geraeteflaeche, GanzesVerhaeltnisGibtVerkleinertDasBildBeiEins)
{
    const testhilfen::Tabellen t = testhilfen::quadratisch(0.5, -0.8, -1.2);
    const auto eins = pass(1, t, 380, true);
    for (const int r : {2, 3}) {
        const auto fein = pass(r, t, 380, true);
        const plot::Rasterflaeche& f = fein->raster();
        ASSERT_EQ(f.breite(), 600 * r);
        // Each block to its most frequent colour; a tie goes to a colour other than white.
        int anders = 0;
        int linien = 0;
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 600; ++x) {
                std::map<std::uint32_t, int> zahl;
                for (int j = 0; j < r; ++j) {
                    for (int i = 0; i < r; ++i) {
                        ++zahl[punkt(f, x * r + i, y * r + j)];
                    }
                }
                std::uint32_t meist = weisswort;
                int meistzahl = 0;
                for (const auto& [farbe, n] : zahl) {
                    if (n > meistzahl || (n == meistzahl && meist == weisswort)) {
                        meist = farbe;
                        meistzahl = n;
                    }
                }
                const std::uint32_t grob = punkt(eins->raster(), x, y);
                linien += grob != weisswort;
                if (meist == grob) {
                    continue;
                }
                ++anders;
                // A difference lies on the edge of a line: next to a pixel of another colour at ratio 1.
                bool rand = false;
                for (int j = -1; j <= 1 && !rand; ++j) {
                    for (int i = -1; i <= 1 && !rand; ++i) {
                        const int nx = x + i;
                        const int ny = y + j;
                        rand = nx >= 0 && ny >= 0 && nx < 600 && ny < 400 && punkt(eins->raster(), nx, ny) != grob;
                    }
                }
                EXPECT_TRUE(rand) << "ratio " << r << ": block (" << x << "," << y << ") away from any edge";
            }
        }
        // The blocks whose colour differs: at ratio 2, 507 of the 5102 line pixels of ratio 1,
        // at ratio 3, 213, as measured; a sloped stroke of true width is a little wider across
        // than the one pixel per column of ratio 1, and the four-pixel stroke's round edges
        // differ from its edge at ratio 1.
        EXPECT_LT(anders * 100, linien * (r == 2 ? 11 : 5)) << "ratio " << r << ": " << anders << " of " << linien;
    }
}

TEST(Geraeteflaeche, JedesVerhaeltnisMaltNurDieFarbenDesBilds)
{
    // Drawn straight at the device's size: no filter mixes colours, at whole and fractional ratios.
    const testhilfen::Tabellen t = testhilfen::quadratisch(-0.7, 0.3, 0.9);
    const std::set<std::uint32_t> farben = {weisswort, schwarzwort, 0xFF008000u, 0xFF0000FFu};
    for (const double s : {1.25, 1.5, 1.75, 2.5, 3.0}) {
        const auto f = pass(s, t, 250, true);
        const plot::Rasterflaeche& r = f->raster();
        std::set<std::uint32_t> gesehen;
        for (int y = 0; y < r.hoehe(); ++y) {
            for (int x = 0; x < r.breite(); ++x) {
                gesehen.insert(punkt(r, x, y));
            }
        }
        EXPECT_EQ(gesehen, farben) << s;
    }
}

} // namespace
