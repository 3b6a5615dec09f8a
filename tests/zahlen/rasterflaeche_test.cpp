// The software surface on its own: which pixels its operations cover, compared with pixel sets
// worked out by hand and with brute-force models of the geometric rules (a pixel covered when
// its centre lies within half the pen width of the segment, inside the ellipse, ...).
#include "plot/rasterflaeche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pixel = std::pair<int, int>;
using Pixelmenge = std::set<Pixel>;

constexpr plot::Farbe grau = 0x808080;
constexpr std::uint32_t grauwort = 0xFF808080u;

std::string zeigen(const Pixelmenge& m)
{
    std::ostringstream os;
    for (const auto& [x, y] : m) {
        os << "(" << x << "," << y << ")";
    }
    return os.str();
}

// A field with a grey ground, so that every pixel an operation covers can be told apart.
struct Feld {
    plot::Rasterflaeche flaeche;
    Feld(int w, int h) : flaeche(w, h)
    {
        flaeche.setzepinselfarbe(grau);
        flaeche.rechteckfuellen(0, 0, w, h);
        flaeche.setzepinselfarbe(plot::weiss);
    }
    std::uint32_t wort(int x, int y) const
    {
        return flaeche.bildpunkte()[static_cast<std::size_t>(y) * static_cast<std::size_t>(flaeche.breite()) +
                                    static_cast<std::size_t>(x)];
    }
    plot::Farbe farbe(int x, int y) const { return wort(x, y) & 0xFFFFFFu; }
    Pixelmenge bemalt() const
    {
        Pixelmenge m;
        for (int y = 0; y < flaeche.hoehe(); ++y) {
            for (int x = 0; x < flaeche.breite(); ++x) {
                if (wort(x, y) != grauwort) {
                    m.insert({x, y});
                }
            }
        }
        return m;
    }
    Pixelmenge mitfarbe(plot::Farbe f) const
    {
        Pixelmenge m;
        for (int y = 0; y < flaeche.hoehe(); ++y) {
            for (int x = 0; x < flaeche.breite(); ++x) {
                if (wort(x, y) == (0xFF000000u | f)) {
                    m.insert({x, y});
                }
            }
        }
        return m;
    }
};

Pixelmenge linie(int w, int h, int breite, Pixel von, Pixel bis)
{
    Feld f(w, h);
    f.flaeche.setzestiftbreite(breite);
    f.flaeche.bewegenach(von.first, von.second);
    f.flaeche.liniebis(bis.first, bis.second);
    return f.bemalt();
}

Pixelmenge imfeld(const Pixelmenge& m, int w, int h)
{
    Pixelmenge r;
    for (const auto& [x, y] : m) {
        if (x >= 0 && y >= 0 && x < w && y < h) {
            r.insert({x, y});
        }
    }
    return r;
}

// floor(z / n), n > 0.
long long abgerundet(long long z, long long n) { return z >= 0 ? z / n : -((-z + n - 1) / n); }

// Width 1, the rule written out directly: k = 0 .. n-1 steps along the longer axis, across it
// the whole part of the exact position a + k * d / n.
Pixelmenge duennmodell(Pixel a, Pixel b)
{
    const long long dx = b.first - a.first;
    const long long dy = b.second - a.second;
    const long long n = std::max(std::llabs(dx), std::llabs(dy));
    const bool waagerecht = std::llabs(dx) >= std::llabs(dy);
    Pixelmenge m;
    for (long long k = 0; k < n; ++k) {
        const long long entlang = (waagerecht ? a.first : a.second) + k * ((waagerecht ? dx : dy) / n);
        const long long quer = abgerundet((waagerecht ? a.second : a.first) * n + k * (waagerecht ? dy : dx), n);
        m.insert(waagerecht ? Pixel(int(entlang), int(quer)) : Pixel(int(quer), int(entlang)));
    }
    return m;
}

// Wider: every pixel whose centre lies within breite/2 of the segment, in 1/256 pixel (centre
// 256 x + 128) so that all of it is whole numbers; the ends must be multiples of 1/256 and
// near the field.
Pixelmenge breitmodell(int w, int h, int breite, double x1, double y1, double x2, double y2)
{
    const auto fest = [](double v) { return static_cast<long long>(v * 256.0); };
    const long long ax = fest(x1), ay = fest(y1), bx = fest(x2), by = fest(y2);
    const long long dx = bx - ax, dy = by - ay;
    const long long dd = dx * dx + dy * dy;
    const long long r2 = static_cast<long long>(breite) * breite * 128 * 128;
    Pixelmenge m;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const long long px = 256 * x + 128, py = 256 * y + 128;
            const long long punkt = (px - ax) * dx + (py - ay) * dy;
            bool drin;
            if (dd == 0 || punkt <= 0) {
                drin = (px - ax) * (px - ax) + (py - ay) * (py - ay) <= r2;
            } else if (punkt >= dd) {
                drin = (px - bx) * (px - bx) + (py - by) * (py - by) <= r2;
            } else {
                const long long kreuz = (px - ax) * dy - (py - ay) * dx;
                drin = kreuz * kreuz <= r2 * dd;
            }
            if (drin) {
                m.insert({x, y});
            }
        }
    }
    return m;
}
Pixelmenge breitmodell(int w, int h, int breite, Pixel a, Pixel b)
{
    return breitmodell(w, h, breite, a.first, a.second, b.first, b.second);
}

TEST(Rasterflaeche, DuenneLinienVonHandAusgerechnet)
{
    struct Fall {
        const char* name;
        Pixel von, bis;
        Pixelmenge pixel;
    };
    const Fall faelle[] = {
        {"right", {4, 4}, {7, 4}, {{4, 4}, {5, 4}, {6, 4}}},
        {"left", {4, 4}, {1, 4}, {{4, 4}, {3, 4}, {2, 4}}},
        {"down", {4, 4}, {4, 7}, {{4, 4}, {4, 5}, {4, 6}}},
        {"up", {4, 4}, {4, 1}, {{4, 4}, {4, 3}, {4, 2}}},
        {"right down", {4, 4}, {7, 7}, {{4, 4}, {5, 5}, {6, 6}}},
        {"left up", {4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
        {"right up", {4, 4}, {7, 1}, {{4, 4}, {5, 3}, {6, 2}}},
        {"left down", {4, 4}, {1, 7}, {{4, 4}, {3, 5}, {2, 6}}},
        // 4 + 1/3 and 4 + 2/3 across: both in pixel 4.
        {"flat", {4, 4}, {7, 5}, {{4, 4}, {5, 4}, {6, 4}}},
        {"flat back", {7, 5}, {4, 4}, {{7, 5}, {6, 4}, {5, 4}}},
        {"steep", {4, 4}, {5, 7}, {{4, 4}, {4, 5}, {4, 6}}},
        {"steep back", {5, 7}, {4, 4}, {{5, 7}, {4, 6}, {4, 5}}},
        {"half across", {0, 0}, {2, 1}, {{0, 0}, {1, 0}}},
        {"half across back", {2, 1}, {0, 0}, {{2, 1}, {1, 0}}},
        {"half across, steep", {3, 0}, {4, 2}, {{3, 0}, {3, 1}}},
        // Through the corner between rows 0 and 1 at x = 2: the lower pixel, either way round.
        {"on a pixel border", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"on a pixel border back", {4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"one step", {5, 5}, {6, 5}, {{5, 5}}},
        {"no length", {5, 5}, {5, 5}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(zeigen(linie(12, 10, 1, f.von, f.bis)), zeigen(f.pixel));
    }
}

// Every direction of the compass rose and between: the model, and the two ways round differ
// only in their ends.
TEST(Rasterflaeche, DuenneLinienInAllenRichtungen)
{
    const Pixel a{20, 20};
    for (int dx = -9; dx <= 9; dx += 3) {
        for (int dy = -9; dy <= 9; dy += 3) {
            for (const Pixel& d : {Pixel(dx, dy), Pixel(dx + 1, dy - 2)}) {
                if (d == Pixel(0, 0)) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << d.first << ", " << d.second);
                const Pixel b{a.first + d.first, a.second + d.second};
                const Pixelmenge hin = linie(40, 40, 1, a, b);
                EXPECT_EQ(zeigen(hin), zeigen(duennmodell(a, b)));
                EXPECT_TRUE(hin.count(a));
                EXPECT_FALSE(hin.count(b));
                Pixelmenge zurueck = linie(40, 40, 1, b, a);
                Pixelmenge ganz = hin;
                ganz.insert(b);
                zurueck.insert(a);
                EXPECT_EQ(zeigen(zurueck), zeigen(ganz));
            }
        }
    }
}

TEST(Rasterflaeche, BreiteLinienMitRundenEnden)
{
    struct Fall {
        const char* name;
        int breite;
        Pixel von, bis;
        Pixelmenge pixel; // worked out by hand; empty: the model only
    };
    Pixelmenge waagerecht2, waagerecht4, punkt4, diagonal2;
    // Rows 4 and 5 (centres half a pixel off the line), the caps reaching one column further.
    for (int x = 1; x <= 8; ++x) {
        waagerecht2.insert({x, 4});
        waagerecht2.insert({x, 5});
    }
    // Centres 1.5 away on rows 8 and 11 leave room for 1.32 along at the caps, 0.5 away 1.93.
    for (int x = 8; x <= 21; ++x) {
        waagerecht4.insert({x, 9});
        waagerecht4.insert({x, 10});
        if (x >= 9 && x <= 20) {
            waagerecht4.insert({x, 8});
            waagerecht4.insert({x, 11});
        }
    }
    // A disc of radius 2 about a corner: 4 x 4 pixels without their corners (4.5 > 4).
    for (int y = 8; y <= 11; ++y) {
        for (int x = 8; x <= 11; ++x) {
            if ((x == 8 || x == 11) && (y == 8 || y == 11)) {
                continue;
            }
            punkt4.insert({x, y});
        }
    }
    // y = x from (2,2) to (6,6): |x - y| <= 1 between the ends' perpendiculars (x + y from 3 to
    // 11), and one more pixel in each cap.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            if (std::abs(x - y) <= 1 && x + y >= 3 && x + y <= 11) {
                diagonal2.insert({x, y});
            }
        }
    }
    diagonal2.insert({1, 1});
    diagonal2.insert({6, 6});

    const Fall faelle[] = {
        {"width 2 flat", 2, {2, 5}, {8, 5}, waagerecht2},
        {"width 2 flat back", 2, {8, 5}, {2, 5}, waagerecht2},
        {"width 4 flat", 4, {10, 10}, {20, 10}, waagerecht4},
        {"width 4, no length: a disc", 4, {10, 10}, {10, 10}, punkt4},
        {"width 2 diagonal", 2, {2, 2}, {6, 6}, diagonal2},
        {"width 2 diagonal back", 2, {6, 6}, {2, 2}, diagonal2},
        {"width 2 steep", 2, {5, 2}, {7, 20}, {}},
        {"width 4 steep back up", 4, {12, 22}, {9, 1}, {}},
        {"width 4 shallow", 4, {1, 3}, {23, 9}, {}},
        {"width 3", 3, {3, 18}, {20, 12}, {}},
        {"width 4 through the corner", 4, {-3, -2}, {5, 6}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Pixelmenge ist = linie(24, 24, f.breite, f.von, f.bis);
        if (!f.pixel.empty()) {
            EXPECT_EQ(zeigen(ist), zeigen(f.pixel));
        }
        EXPECT_EQ(zeigen(ist), zeigen(breitmodell(24, 24, f.breite, f.von, f.bis)));
    }
}

// The ellipse: inside when the centre is, outline where a pixel up to the pen width away to the
// side or above or below is not inside.
struct Ellipsenmodell {
    Pixelmenge innen, rand;
};
Ellipsenmodell ellipsenmodell(int w, int h, int x1, int y1, int x2, int y2, int dicke)
{
    const long long l = std::min(x1, x2), r = std::max(x1, x2), o = std::min(y1, y2), u = std::max(y1, y2);
    const long long bw = r - l, bh = u - o;
    const auto drin = [&](long long x, long long y) {
        const long long xx = 2 * x + 1 - l - r, yy = 2 * y + 1 - o - u;
        return bw > 0 && bh > 0 && xx * xx * bh * bh + yy * yy * bw * bw <= bw * bw * bh * bh;
    };
    Ellipsenmodell m;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!drin(x, y)) {
                continue;
            }
            bool aussen = false;
            for (int j = 1; j <= dicke; ++j) {
                aussen = aussen || !drin(x - j, y) || !drin(x + j, y) || !drin(x, y - j) || !drin(x, y + j);
            }
            (aussen ? m.rand : m.innen).insert({x, y});
        }
    }
    return m;
}

TEST(Rasterflaeche, EllipseImKastenOhneRechteUndUntereKante)
{
    Pixelmenge marker, markerinnen, flach, flachinnen;
    // 6 x 6 from (20, 20): without the four corner pixels (2.5^2 + 2.5^2 > 3^2), and inside the
    // outline the 4 x 4 pixels from (21, 21).
    for (int y = 20; y < 26; ++y) {
        for (int x = 20; x < 26; ++x) {
            if ((x == 20 || x == 25) && (y == 20 || y == 25)) {
                continue;
            }
            ((x > 20 && x < 25 && y > 20 && y < 25) ? markerinnen : marker).insert({x, y});
        }
    }
    // 5 x 3 from (0, 0): the middle row whole, the others without their ends; one row inside.
    flach = {{1, 0}, {2, 0}, {3, 0}, {0, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}};
    flachinnen = {{1, 1}, {2, 1}, {3, 1}};

    struct Fall {
        const char* name;
        int x1, y1, x2, y2, breite;
        Pixelmenge rand, innen; // by hand; both empty: the model only
    };
    const Fall faelle[] = {
        {"the marker", 20, 20, 26, 26, 1, marker, markerinnen},
        {"corners the other way round", 26, 26, 20, 20, 1, marker, markerinnen},
        {"5 x 3", 0, 0, 5, 3, 1, flach, flachinnen},
        {"7 x 4", 3, 5, 10, 9, 1, {}, {}},
        {"one column", 2, 2, 3, 8, 1, {}, {}},
        {"no height", 2, 2, 9, 2, 1, {}, {}},
        {"wide and thin", 1, 10, 30, 17, 1, {}, {}},
        {"pen 2 wide", 20, 20, 26, 26, 2, {}, {}},
        {"pen 3 wide", 1, 1, 20, 12, 3, {}, {}},
        {"half outside at the left", -3, 17, 3, 23, 1, {}, {}},
        {"beyond the bottom right", 28, 20, 36, 30, 1, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Feld feld(32, 26);
        feld.flaeche.setzestiftbreite(f.breite);
        feld.flaeche.setzepinselfarbe(plot::blau);
        feld.flaeche.ellipse(f.x1, f.y1, f.x2, f.y2);
        const Ellipsenmodell m = ellipsenmodell(32, 26, f.x1, f.y1, f.x2, f.y2, f.breite);
        if (!f.rand.empty()) {
            EXPECT_EQ(zeigen(m.rand), zeigen(f.rand)) << "the model";
            EXPECT_EQ(zeigen(m.innen), zeigen(f.innen)) << "the model";
        }
        EXPECT_EQ(zeigen(feld.mitfarbe(plot::schwarz)), zeigen(m.rand));
        EXPECT_EQ(zeigen(feld.mitfarbe(plot::blau)), zeigen(m.innen));
        Pixelmenge beide = m.rand;
        beide.insert(m.innen.begin(), m.innen.end());
        EXPECT_EQ(zeigen(feld.bemalt()), zeigen(beide)) << "nothing else";
    }
}

TEST(Rasterflaeche, FuellenUndKappenAmFeldrand)
{
    struct Fall {
        const char* name;
        int l, o, r, u;
        Pixel erstes, letztes; // the filled box's corners; erstes > letztes: nothing
    };
    const Fall faelle[] = {
        {"inside", 2, 1, 5, 3, {2, 1}, {4, 2}},
        {"over the top left", -5, -5, 3, 2, {0, 0}, {2, 1}},
        {"over the bottom right", 6, 4, 100, 100, {6, 4}, {7, 5}},
        {"the whole int range", INT_MIN, INT_MIN, INT_MAX, INT_MAX, {0, 0}, {7, 5}},
        {"one pixel", 7, 5, 8, 6, {7, 5}, {7, 5}},
        {"right before left", 5, 1, 2, 3, {1, 0}, {0, 0}},
        {"no height", 2, 3, 5, 3, {1, 0}, {0, 0}},
        {"wholly outside", 8, 0, 12, 6, {1, 0}, {0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Feld feld(8, 6);
        feld.flaeche.setzepinselfarbe(plot::gruen);
        feld.flaeche.rechteckfuellen(f.l, f.o, f.r, f.u);
        Pixelmenge soll;
        for (int y = f.erstes.second; y <= f.letztes.second; ++y) {
            for (int x = f.erstes.first; x <= f.letztes.first; ++x) {
                soll.insert({x, y});
            }
        }
        EXPECT_EQ(zeigen(feld.bemalt()), zeigen(soll));
        EXPECT_EQ(zeigen(feld.mitfarbe(plot::gruen)), zeigen(soll));
    }
}

TEST(Rasterflaeche, LinienAmUndUeberDemFeldrand)
{
    struct Fall {
        const char* name;
        int breite;
        Pixel von, bis;
    };
    const Fall faelle[] = {
        {"across the field", 1, {-5, 2}, {20, 2}},
        {"up out of the field", 1, {3, 10}, {3, -10}},
        {"diagonal through a corner", 1, {-4, -3}, {9, 10}},
        {"steep over the right edge", 1, {10, -2}, {5, 8}},
        {"on the last row", 1, {0, 5}, {8, 5}},
        {"wide along the top edge", 4, {0, 0}, {7, 0}},
        {"wide beyond the left edge", 4, {-2, 1}, {-2, 4}},
        {"wide outside", 2, {-3, -3}, {12, -3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Pixelmenge ist = linie(8, 6, f.breite, f.von, f.bis);
        const Pixelmenge soll =
            f.breite == 1 ? imfeld(duennmodell(f.von, f.bis), 8, 6) : breitmodell(8, 6, f.breite, f.von, f.bis);
        EXPECT_EQ(zeigen(ist), zeigen(soll));
    }
    // Far beyond the int range's middle: cut before any coordinate could wrap.
    Pixelmenge reihe;
    for (int x = 0; x < 8; ++x) {
        reihe.insert({x, 3});
    }
    EXPECT_EQ(zeigen(linie(8, 6, 1, {INT_MIN, 3}, {INT_MAX, 3})), zeigen(reihe));
    EXPECT_EQ(zeigen(linie(8, 6, 1, {INT_MAX, 3}, {INT_MIN, 3})), zeigen(reihe));
    EXPECT_EQ(zeigen(linie(8, 6, 4, {INT_MIN, 2}, {INT_MAX, 2})), zeigen(linie(8, 6, 4, {-9, 2}, {20, 2})));
    EXPECT_TRUE(linie(8, 6, 1, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}).empty());
}

// Segments with ends between whole pixels, as cut at the band around the field.
TEST(Rasterflaeche, StreckenMitGebrochenenEnden)
{
    struct Fall {
        const char* name;
        int breite;
        double x1, y1, x2, y2;
        Pixelmenge pixel;
    };
    const Fall faelle[] = {
        // Steps from -2 (the first whole column from -2.5) up to 4 (the last before 4.5).
        {"right", 1, -2.5, 1.0, 4.5, 1.0, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"left", 1, 4.5, 1.0, -2.5, 1.0, {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"up, ending on a whole row", 1, 2.0, 4.75, 2.0, 1.0, {{2, 4}, {2, 3}, {2, 2}}},
        // Across: 1.25 + (x + 0.5) / 4 -> 1.375, 1.625, 1.875, 2.125, ..., 2.875, 3.125.
        {"flat", 1, -0.5, 1.25, 7.5, 3.25, {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 3}}},
        // Whole numbers as doubles: the integer rule.
        {"whole numbers", 1, 0.0, 0.0, 2.0, 1.0, {{0, 0}, {1, 0}}},
        // One double short of the border at 3: rounded to 1/256 it would be on it, but it stays
        // in column 2 all the way down.
        {"just left of a pixel border", 1, 2.9999999999999996, -1.0, 3.0, 4.0, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        // Width 2 on the row boundary 3: rows 2 and 3; the caps reach only 0.87 along at
        // these rows, short of the next centres (1 away).
        {"wide", 2, 0.5, 3.0, 3.5, 3.0, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Feld feld(8, 6);
        feld.flaeche.setzestiftbreite(f.breite);
        feld.flaeche.streckezeichnen(f.x1, f.y1, f.x2, f.y2);
        EXPECT_EQ(zeigen(feld.bemalt()), zeigen(f.pixel));
    }
    // Wider strokes between ends on the 1/256 grid, in many directions and lengths: the model.
    const double enden[] = {-3.25, 0.5, 2.0, 3.625, 5.125, 7.875, 9.5, 14.0, 17.3125, 22.75};
    for (const int breite : {2, 3, 4}) {
        for (std::size_t i = 0; i + 3 < std::size(enden); ++i) {
            for (std::size_t j = 0; j < std::size(enden); j += 3) {
                const double x1 = enden[i], y1 = enden[(i + 5) % std::size(enden)];
                const double x2 = enden[j], y2 = enden[(j + i + 1) % std::size(enden)];
                SCOPED_TRACE(testing::Message()
                             << "width " << breite << ": " << x1 << ", " << y1 << " to " << x2 << ", " << y2);
                Feld feld(20, 20);
                feld.flaeche.setzestiftbreite(breite);
                feld.flaeche.streckezeichnen(x1, y1, x2, y2);
                EXPECT_EQ(zeigen(feld.bemalt()), zeigen(breitmodell(20, 20, breite, x1, y1, x2, y2)));
            }
        }
    }
    // Long strokes over many rows, steep, shallow and nearly upright, some ends beyond the
    // field: the body's edges are carried from row to row, so they must not drift. The last
    // three have edges through pixel centres in some rows (exactly half the width away).
    struct Lang {
        int breite;
        double x1, y1, x2, y2;
    };
    const Lang lange[] = {
        {3, 10.25, -20.5, 13.75, 190.125}, {12, 2.5, 3.0, 117.875, 176.25},
        {6, -40.0, 90.5, 160.0, 97.25},    {2, 0.0078125, 0.5, 0.00390625, 180.0},
        {9, 119.5, 185.0, 3.25, -6.75},    {5, 60.0, 0.0, 61.0, 179.0},
        {4, -20.5, 7.0, 130.25, 100.5},    {6, -10.5, 15.0, 49.5, 40.0},
        {9, 9.5, -1.0, 32.0, 29.0},        {7, 38.0, 20.5, -2.0, 29.5},
    };
    for (const Lang& l : lange) {
        SCOPED_TRACE(testing::Message()
                     << "width " << l.breite << ": " << l.x1 << ", " << l.y1 << " to " << l.x2 << ", " << l.y2);
        Feld feld(120, 180);
        feld.flaeche.setzestiftbreite(l.breite);
        feld.flaeche.streckezeichnen(l.x1, l.y1, l.x2, l.y2);
        EXPECT_EQ(zeigen(feld.bemalt()), zeigen(breitmodell(120, 180, l.breite, l.x1, l.y1, l.x2, l.y2)));
    }
}

// A Schrift that notes what it was asked to draw and marks the first cell's corner.
class Merkschrift final : public plot::Schrift {
public:
    explicit Merkschrift(plot::Rasterflaeche& f) : flaeche_(f) {}
    int textbreite(std::u16string_view text) const override { return 5 * static_cast<int>(text.size()); }
    int zeilenhoehe() const override { return 4; }
    void zeichne(int x, int y, int, int, std::u16string_view text) override
    {
        aufrufe.push_back({x, y, std::u16string(text), flaeche_.bildpunkte()[y * flaeche_.breite() + x]});
    }
    struct Aufruf {
        int x, y;
        std::u16string text;
        std::uint32_t ecke; // the pixel under the first cell's corner when the letters come
    };
    std::vector<Aufruf> aufrufe;

private:
    plot::Rasterflaeche& flaeche_;
};

TEST(Rasterflaeche, TextzellenMitPinselDannBuchstaben)
{
    Feld feld(24, 10);
    Merkschrift schrift(feld.flaeche);
    feld.flaeche.setzeschrift(&schrift);
    feld.flaeche.setzepinselfarbe(plot::blau);
    feld.flaeche.textaus(2, 3, u"ab");
    // The current position is behind the text.
    feld.flaeche.liniebis(15, 3);
    // Cells running over the right edge are cut there.
    feld.flaeche.textaus(20, 8, u"x");

    ASSERT_EQ(schrift.aufrufe.size(), 2u);
    EXPECT_EQ(schrift.aufrufe[0].x, 2);
    EXPECT_EQ(schrift.aufrufe[0].y, 3);
    EXPECT_TRUE(schrift.aufrufe[0].text == u"ab");
    EXPECT_EQ(schrift.aufrufe[0].ecke, 0xFF0000FFu) << "cells filled before the letters";
    EXPECT_EQ(schrift.aufrufe[1].x, 20);

    Pixelmenge zellen, strich;
    for (int y = 3; y < 7; ++y) {
        for (int x = 2; x < 12; ++x) {
            zellen.insert({x, y});
        }
    }
    for (int y = 8; y < 10; ++y) {
        for (int x = 20; x < 24; ++x) {
            zellen.insert({x, y});
        }
    }
    for (int x = 12; x < 15; ++x) {
        strich.insert({x, 3});
    }
    EXPECT_EQ(zeigen(feld.mitfarbe(plot::blau)), zeigen(zellen));
    EXPECT_EQ(zeigen(feld.mitfarbe(plot::schwarz)), zeigen(strich));

    // Without a Schrift: cells 6 pixels a character and 13 high, no letters.
    Feld ohne(24, 16);
    ohne.flaeche.setzepinselfarbe(plot::gruen);
    ohne.flaeche.textaus(1, 1, u"abc");
    ohne.flaeche.liniebis(21, 1);
    Pixelmenge ohnezellen;
    for (int y = 1; y < 14; ++y) {
        for (int x = 1; x < 19; ++x) {
            ohnezellen.insert({x, y});
        }
    }
    EXPECT_EQ(zeigen(ohne.mitfarbe(plot::gruen)), zeigen(ohnezellen));
    EXPECT_EQ(zeigen(ohne.mitfarbe(plot::schwarz)), zeigen(Pixelmenge{{19, 1}, {20, 1}}));
}

TEST(Rasterflaeche, StiftBleibtPinselWirdWeiss)
{
    plot::Rasterflaeche f(10, 10);
    EXPECT_EQ(f.stiftfarbe(), plot::schwarz);
    EXPECT_EQ(f.stiftbreite(), 1);
    EXPECT_EQ(f.pinselfarbe(), plot::weiss);
    EXPECT_EQ(f.bildpunkte()[0], 0xFFFFFFFFu) << "white at first";
    f.setzestiftfarbe(plot::gruen);
    f.setzestiftbreite(4);
    f.setzepinselfarbe(plot::blau);
    f.passbeginnen();
    EXPECT_EQ(f.stiftfarbe(), plot::gruen);
    EXPECT_EQ(f.stiftbreite(), 4);
    EXPECT_EQ(f.pinselfarbe(), plot::weiss);
}

// Drawing into memory with rows longer than the field leaves the rest of each row alone.
TEST(Rasterflaeche, ZeichnetInFremdenSpeicher)
{
    constexpr int abstand = 11;
    std::vector<std::uint32_t> speicher(abstand * 6, 0x12345678u);
    plot::Rasterflaeche f(8, 6);
    f.zeichneauf(speicher.data(), abstand);
    EXPECT_EQ(f.bildpunkte(), speicher.data());
    f.setzepinselfarbe(plot::blau);
    f.rechteckfuellen(-10, -10, 100, 100);
    f.setzestiftbreite(4);
    f.bewegenach(-5, 3);
    f.liniebis(30, 3);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < abstand; ++x) {
            const std::uint32_t p = speicher[static_cast<std::size_t>(y * abstand + x)];
            if (x >= 8) {
                EXPECT_EQ(p, 0x12345678u) << x << ", " << y;
            } else {
                EXPECT_EQ(p, (y >= 1 && y <= 4) ? 0xFF000000u : 0xFF0000FFu) << x << ", " << y;
            }
        }
    }
    f.zeichneauf(nullptr, 0);
    EXPECT_EQ(f.bildpunkte()[0], 0xFFFFFFFFu) << "its own pixels again, untouched";
}

// The canvas's order: the same pixels, red and blue swapped in every word that holds a colour.
TEST(Rasterflaeche, FarbfolgeFuerDieLeinwand)
{
    const auto malen = [](plot::Rasterflaeche& f) {
        f.setzepinselfarbe(0x123456);
        f.rechteckfuellen(0, 0, 4, 4);
        f.setzestiftfarbe(0xA0B0C0);
        f.bewegenach(0, 5);
        f.liniebis(10, 9);
        f.setzestiftbreite(3);
        f.setzestiftfarbe(plot::gruen);
        f.bewegenach(5, 0);
        f.liniebis(9, 6);
        f.setzestiftbreite(1);
        f.setzepinselfarbe(plot::blau);
        f.ellipse(1, 3, 9, 10);
    };
    plot::Rasterflaeche rgb(10, 10);
    plot::Rasterflaeche bgr(10, 10);
    bgr.setzefarbfolge(plot::Rasterflaeche::Farbfolge::bgr);
    malen(rgb);
    malen(bgr);
    const std::set<std::uint32_t> erwartet = {0xFF563412u, 0xFFC0B0A0u, 0xFF008000u, 0xFFFF0000u, 0xFFFFFFFFu};
    std::set<std::uint32_t> gesehen;
    for (int i = 0; i < 100; ++i) {
        const std::uint32_t w = rgb.bildpunkte()[i];
        EXPECT_EQ(bgr.bildpunkte()[i], (w & 0xFF00FF00u) | ((w >> 16) & 0xFFu) | ((w & 0xFFu) << 16)) << i;
        gesehen.insert(bgr.bildpunkte()[i]);
    }
    EXPECT_EQ(gesehen, erwartet);
}

} // namespace
