// The QPainter surface on its own: which pixels its operations cover.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

#include "plattform/anwendung.h"
#include "plattform/qtzeichenflaeche.h"

namespace {

using Pixel = std::pair<int, int>;
using plot::Farbe;

// An opaque grey that none of the drawings here use as pen or brush colour, so a pixel still
// holding exactly this value counts as untouched. A test that painted in this grey would have its
// pixels missed.
constexpr QRgb grundfarbe = 0xFF808080u;

// The ground the tests share: a small grey image and one surface, joined for the length of a
// Zeichensitzung. Tests draw inside a session and then compare pixels with the starting grey.
// GoogleTest builds a fresh fixture for each test, so a pen set in one does not reach another, but
// within a test the pen carries over from session to session.
class Flaechentest : public ::testing::Test {
protected:
    Flaechentest() { bild.fill(grundfarbe); }

    // The alpha byte is masked off so that the value compares with plot colours such as
    // plot::blau. Comparisons with grundfarbe must use bild.pixel() instead, because that constant
    // includes the alpha.
    Farbe farbe(int x, int y) const { return bild.pixel(x, y) & 0xFFFFFFu; }
    // Every pixel that no longer has the grey of the start.
    std::set<Pixel> bemalt() const
    {
        std::set<Pixel> ergebnis;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                if (bild.pixel(x, y) != grundfarbe) {
                    ergebnis.insert({x, y});
                }
            }
        }
        return ergebnis;
    }
    // Draws one line on a freshly grey image and returns the pixels it covers, with whatever pen
    // the surface holds. The pixels are collected while the session is still open, so this relies
    // on liniebis having reached the image by then and not only at the session's end.
    std::set<Pixel> strich(QPoint von, QPoint bis)
    {
        bild.fill(grundfarbe);
        plot::Zeichensitzung sitzung(flaeche, bild);
        flaeche.bewegenach(von.x(), von.y());
        flaeche.liniebis(bis.x(), bis.y());
        return bemalt();
    }

    QImage bild{64, 64, plot::QtZeichenflaeche::bildformat};
    plot::QtZeichenflaeche flaeche;
};

// Width 1: one pixel for every step along the longer axis, the start pixel covered and the end
// pixel not, whichever way the line runs, and each pixel the one the line passes through.
TEST_F(Flaechentest, DuenneLinieDecktAnfangNichtEnde)
{
    struct Fall {
        const char* name;
        int dx, dy;
    };
    // The four axes, the four diagonals, the eight octants between them and two lines of a single
    // step, since stepping and rounding can differ by direction.
    const Fall faelle[] = {
        {"right", 12, 0},
        {"left", -12, 0},
        {"down", 0, 12},
        {"up", 0, -12},
        {"flat right down", 12, 5},
        {"flat left down", -12, 5},
        {"flat right up", 12, -5},
        {"flat left up", -12, -5},
        {"steep right down", 5, 12},
        {"steep left down", -5, 12},
        {"steep right up", 5, -12},
        {"steep left up", -5, -12},
        {"diagonal right down", 9, 9},
        {"diagonal left up", -9, -9},
        {"diagonal right up", 9, -9},
        {"diagonal left down", -9, 9},
        {"one step", 1, 0},
        {"one step back", 0, -1},
    };
    // The middle of the image: the longest case reaches 12 pixels, so coordinates stay within 20
    // to 44 and clipping cannot change the counts.
    const QPoint a(32, 32);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QPoint b(a.x() + f.dx, a.y() + f.dy);
        const std::set<Pixel> hin = strich(a, b);
        EXPECT_TRUE(hin.count({a.x(), a.y()})) << "start pixel";
        EXPECT_FALSE(hin.count({b.x(), b.y()})) << "end pixel";

        // A diagonal counts as flat; both axes then have the same number of steps, so either could
        // serve as the longer one.
        const bool steil = std::abs(f.dy) > std::abs(f.dx);
        const int schritte = std::max(std::abs(f.dx), std::abs(f.dy));
        EXPECT_EQ(hin.size(), static_cast<size_t>(schritte));
        // Distinct coordinates along the longer axis. Together with the pixel count above, their
        // number rules out both a gap and two pixels at one step.
        std::set<int> haupt;
        for (const auto& [x, y] : hin) {
            EXPECT_EQ(farbe(x, y), plot::schwarz);
            const int entlang = steil ? y : x;
            haupt.insert(entlang);
            // The line's exact position across the major axis at this pixel.
            const double t = static_cast<double>(entlang - (steil ? a.y() : a.x())) / (steil ? f.dy : f.dx);
            // For the flat line (12, 5) at x = 37, t is 5/12 and the exact y is about 34.08. Rows
            // 34 and 35 pass and 33 does not, so the bound leaves the rounding direction open.
            const double quer = steil ? a.x() + t * f.dx : a.y() + t * f.dy;
            EXPECT_LT(std::abs((steil ? x : y) - quer), 1.0) << x << ", " << y;
        }
        EXPECT_EQ(haupt.size(), static_cast<size_t>(schritte)) << "one pixel per step";

        // The same segment the other way round differs only in its two ends.
        std::set<Pixel> zurueck = strich(b, a);
        EXPECT_TRUE(zurueck.count({b.x(), b.y()}));
        EXPECT_FALSE(zurueck.count({a.x(), a.y()}));
        // For the case "right", the way out covers x = 32 to 43 and the way back 33 to 44. Without
        // 32 and 44 both leave 33 to 43. On sloped lines this also demands that rounding does not
        // depend on the direction.
        std::set<Pixel> hinohneanfang = hin;
        hinohneanfang.erase({a.x(), a.y()});
        zurueck.erase({b.x(), b.y()});
        EXPECT_EQ(hinohneanfang, zurueck);
    }
}

// The only pixel is both start and end, and leaving out the end wins.
TEST_F(Flaechentest, LinieOhneLaengeDecktNichts) { EXPECT_TRUE(strich({20, 20}, {20, 20}).empty()); }

TEST_F(Flaechentest, StreckenzugDecktJedeEckeEinmal)
{
    // Up and down again: every corner is the start of the next segment, the last is left out.
    const QPoint ecken[] = {{4, 40}, {10, 10}, {16, 40}, {30, 34}, {22, 20}, {40, 20}};
    {
        plot::Zeichensitzung sitzung(flaeche, bild);
        flaeche.bewegenach(ecken[0].x(), ecken[0].y());
        for (size_t i = 1; i < std::size(ecken); ++i) {
            flaeche.liniebis(ecken[i].x(), ecken[i].y());
        }
    }
    const std::set<Pixel> pixel = bemalt();
    size_t summe = 0;
    for (size_t i = 1; i < std::size(ecken); ++i) {
        // The steps add up to 30 + 30 + 14 + 14 + 18 = 106. The set holds a pixel once, so a pixel
        // covered by two segments would make it smaller than this sum.
        summe += static_cast<size_t>(
            std::max(std::abs(ecken[i].x() - ecken[i - 1].x()), std::abs(ecken[i].y() - ecken[i - 1].y())));
        EXPECT_TRUE(pixel.count({ecken[i - 1].x(), ecken[i - 1].y()})) << "corner " << i - 1;
    }
    EXPECT_FALSE(pixel.count({ecken[5].x(), ecken[5].y()}));
    EXPECT_EQ(pixel.size(), summe);
}

// Distance of point (px, py) from the segment a..b.
double abstand(double px, double py, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // The foot of the perpendicular as a fraction of the segment, held to 0..1 so that points
    // beyond an end measure to that end, which gives the round caps. The points a and b must
    // differ, or the division is 0/0.
    const double t = std::clamp(((px - a.x()) * dx + (py - a.y()) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (a.x() + t * dx), py - (a.y() + t * dy));
}

// Wider: a solid stroke centred on the segment with round ends. A pixel counts as inside when
// its centre is; Qt's edges may be off by a fraction of a pixel, so only pixels clearly inside
// or clearly outside are checked.
TEST_F(Flaechentest, BreiteLinieMitRundenEnden)
{
    struct Fall {
        const char* name;
        int breite;
        QPoint a, b;
    };
    const Fall faelle[] = {
        {"width 2, flat", 2, {10, 20}, {50, 22}},
        {"width 4, flat", 4, {10, 30}, {50, 30}},
        {"width 4, steep back up", 4, {30, 60}, {36, 8}},
        {"width 2, diagonal", 2, {8, 8}, {40, 40}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bild.fill(grundfarbe);
        {
            plot::Zeichensitzung sitzung(flaeche, bild);
            flaeche.setzestiftbreite(f.breite);
            flaeche.bewegenach(f.a.x(), f.a.y());
            flaeche.liniebis(f.b.x(), f.b.y());
        }
        const double halb = f.breite / 2.0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                // Pixel centres lie at +0.5 while the ends are whole coordinates, so the stroke is
                // centred on a pixel boundary. Width 4 at y = 30 has rows 28 to 31 inside, at most
                // 1.5 away, and rows 27 and 32 outside, at 2.5.
                const double d = abstand(x + 0.5, y + 0.5, f.a, f.b);
                if (d < halb - 0.3) {
                    EXPECT_EQ(farbe(x, y), plot::schwarz) << x << ", " << y;
                } else if (d > halb + 0.3) {
                    EXPECT_EQ(bild.pixel(x, y), grundfarbe) << x << ", " << y;
                }
            }
        }
    }
    flaeche.setzestiftbreite(1);
}

TEST_F(Flaechentest, EllipseSechsPixelBreitOhneRechteUndUntereKante)
{
    {
        plot::Zeichensitzung sitzung(flaeche, bild);
        flaeche.setzepinselfarbe(plot::blau);
        flaeche.ellipse(20, 20, 26, 26);
    }
    const std::set<Pixel> pixel = bemalt();
    ASSERT_FALSE(pixel.empty());
    // Starting values outside the 64 pixel image, so the first painted pixel replaces them all.
    int xmin = 99, xmax = -1, ymin = 99, ymax = -1;
    for (const auto& [x, y] : pixel) {
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    EXPECT_EQ(xmin, 20);
    EXPECT_EQ(xmax, 25);
    EXPECT_EQ(ymin, 20);
    EXPECT_EQ(ymax, 25);
    EXPECT_EQ(farbe(22, 22), plot::blau);
    EXPECT_EQ(farbe(23, 23), plot::blau);
    EXPECT_EQ(farbe(20, 22), plot::schwarz) << "outline with the pen";
    EXPECT_EQ(bild.pixel(20, 20), grundfarbe) << "a circle, not a box";
}

TEST_F(Flaechentest, TextInDeckendenZellenAbDerOberenLinkenEcke)
{
    const QFont schrift = plattform::beschriftungsschrift();
    const QFontMetrics masse(schrift);
    const QString text = QStringLiteral("x-Achse: +3");
    const QRect zelle(2, 20, masse.horizontalAdvance(text), masse.height());
    // The text's width depends on the font, so room for the line behind it is checked first. The
    // line's end pixel is left out, hence right() + 5 may equal the image width.
    ASSERT_LE(zelle.right() + 5, bild.width());
    {
        plot::Zeichensitzung sitzung(flaeche, bild);
        flaeche.textaus(zelle.x(), zelle.y(), u"x-Achse: +3");
        // The current position is now behind the text.
        flaeche.liniebis(zelle.right() + 5, zelle.y());
    }
    int schwarz = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const bool drin = zelle.contains(x, y);
            // QRect::right() is the last column of the cells, so the line starts at right() + 1
            // and, without its end pixel, covers four columns.
            const bool aufstrich = y == zelle.y() && x > zelle.right() && x <= zelle.right() + 4;
            if (drin) {
                // Cells in the brush colour, letters in plain black.
                EXPECT_TRUE(farbe(x, y) == plot::weiss || farbe(x, y) == plot::schwarz) << x << ", " << y;
                schwarz += farbe(x, y) == plot::schwarz;
            } else if (!aufstrich) {
                EXPECT_EQ(bild.pixel(x, y), grundfarbe) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(schwarz, 20) << "the letters";
    EXPECT_EQ(farbe(zelle.right() + 1, zelle.y()), plot::schwarz) << "the line starts behind the text";
}

// Labels are set character by character, as the Windows edition sets them: a number's digits
// keep their equal widths, though the face kerns the pair "11".
TEST_F(Flaechentest, ZiffernOhneUnterschneidung)
{
    // The expected widths are measured with this font, while textaus is given none. The comparison
    // below therefore holds only as long as the surface's labels have the same digit width.
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setPixelSize(11);
    const int eins = QFontMetrics(schrift).horizontalAdvance(QStringLiteral("1"));
    // Without kerning in the face, kerned and unkerned setting would give equal widths and the
    // test would prove nothing.
    ASSERT_LT(QFontMetrics(schrift).horizontalAdvance(QStringLiteral("11")), 2 * eins)
        << "the face kerns the pair";
    for (const auto& [text, ziffern] : {std::pair<std::u16string_view, int>{u"1", 1}, {u"11", 2}, {u"111", 3}}) {
        bild.fill(grundfarbe);
        {
            plot::Zeichensitzung sitzung(flaeche, bild);
            flaeche.textaus(2, 20, text);
        }
        int ende = 2; // the cells' row below their top, from their left edge on
        // The cells are opaque, so white gaps between digits count as covered and the first grey
        // pixel marks their end. The bounds test comes first to keep pixel() inside the image.
        while (ende < bild.width() && bild.pixel(ende, 25) != grundfarbe) {
            ++ende;
        }
        EXPECT_EQ(ende - 2, ziffern * eins) << "the cells of " << ziffern << " digits";
    }
}

TEST_F(Flaechentest, StiftBleibtVonPassZuPassPinselWirdWeiss)
{
    {
        plot::Zeichensitzung sitzung(flaeche, bild);
        flaeche.setzestiftfarbe(plot::gruen);
        flaeche.setzestiftbreite(4);
        flaeche.setzepinselfarbe(plot::blau);
    }
    // A second session on the same surface, opened after the block above has closed the first.
    // Nothing was drawn there, so all painted pixels come from here.
    plot::Zeichensitzung sitzung(flaeche, bild);
    EXPECT_EQ(flaeche.stiftfarbe(), plot::gruen);
    EXPECT_EQ(flaeche.stiftbreite(), 4);
    EXPECT_EQ(flaeche.pinselfarbe(), plot::weiss);
    flaeche.bewegenach(10, 10);
    flaeche.liniebis(40, 10);
    flaeche.rechteckfuellen(10, 40, 20, 50);
    EXPECT_EQ(farbe(20, 10), plot::gruen);
    // The stroke around y = 10 covers rows 8 to 11, so row 11 is its lowest.
    EXPECT_EQ(farbe(20, 11), plot::gruen) << "4 pixels wide";
    EXPECT_EQ(farbe(15, 45), plot::weiss);
}

TEST_F(Flaechentest, NichtsAusserhalbDesFeldes)
{
    // The field spans columns 10 to 49 and rows 12 to 41, leaving a grey margin on all four sides
    // where stray pixels would show.
    const QRect feld(10, 12, 40, 30);
    {
        plot::Zeichensitzung sitzung(flaeche, bild, feld);
        EXPECT_EQ(flaeche.breite(), 40);
        EXPECT_EQ(flaeche.hoehe(), 30);
        flaeche.setzepinselfarbe(plot::blau);
        // The fill must come first, because the checks at the end expect the lines on top of it.
        flaeche.rechteckfuellen(-100, -100, 1000, 1000);
        flaeche.setzestiftbreite(4);
        flaeche.bewegenach(-5, 0);
        flaeche.liniebis(45, 0);
        // Row 29 is the last of the field's 30, so a stroke 4 wide reaches past the bottom edge,
        // as the one at row 0 reaches past the top.
        flaeche.streckezeichnen(-16.5, 29.0, 56.0, 29.0);
        flaeche.setzestiftbreite(1);
        flaeche.bewegenach(-3, 10);
        flaeche.liniebis(60, 10);
        // Only 10 columns and 5 rows remain from here, so the label runs over the right and bottom
        // edges; the ellipse after it straddles the top right corner.
        flaeche.textaus(30, 25, u"y-Achse: +2");
        flaeche.ellipse(37, -3, 43, 3);
    }
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (!feld.contains(x, y)) {
                EXPECT_EQ(bild.pixel(x, y), grundfarbe) << x << ", " << y;
            }
        }
    }
    // Field coordinates start at the field's corner.
    EXPECT_EQ(farbe(feld.x(), feld.y()), plot::schwarz);
    // The thin line at field row 10 starts left of the field, at -3, and must still show from the
    // field's first column on.
    EXPECT_EQ(farbe(feld.x(), feld.y() + 10), plot::schwarz);
    EXPECT_EQ(farbe(feld.x() + 5, feld.y() + 5), plot::blau);
}

} // namespace
