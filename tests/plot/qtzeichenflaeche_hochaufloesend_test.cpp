// The plot at a device pixel ratio above 1: the same logical picture as at ratio 1, each
// logical pixel a block of device pixels, with only the letters drawn at the finer resolution.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "feldbild.h"
#include "gemeinsam/testhilfen.h"
#include "plattform/anwendung.h"
#include "plattform/qtzeichenflaeche.h"

namespace {

constexpr QRgb grau = 0xFF808080u;
constexpr QRgb weiss = 0xFFFFFFFFu;
constexpr QRgb schwarz = 0xFF000000u;

// The image of a field of `breite` x `hoehe` logical pixels at ratio r.
QImage feldbild(int breite, int hoehe, int r, QImage::Format format = plot::QtZeichenflaeche::bildformat)
{
    QImage bild(breite * r, hoehe * r, format);
    bild.setDevicePixelRatio(r);
    return bild;
}

// The colour of the block of logical pixel (x, y) when all its device pixels share one.
std::optional<QRgb> blockfarbe(const QImage& fein, int r, int x, int y)
{
    const QRgb erste = fein.pixel(x * r, y * r);
    for (int j = 0; j < r; ++j) {
        for (int i = 0; i < r; ++i) {
            if (fein.pixel(x * r + i, y * r + j) != erste) {
                return std::nullopt;
            }
        }
    }
    return erste;
}

std::string hex(QRgb wert)
{
    std::ostringstream os;
    os << std::hex << (wert & 0xFFFFFFu);
    return os.str();
}

// Every logical pixel of `grob` (ratio 1) outside `ausgenommen` is a block of its colour in
// `fein` (ratio r).
::testing::AssertionResult bloeckegleich(const QImage& grob, const QImage& fein, int r,
                                         const std::vector<QRect>& ausgenommen = {})
{
    if (fein.size() != grob.size() * r) {
        return ::testing::AssertionFailure() << "sizes " << fein.width() << "x" << fein.height();
    }
    int abweichungen = 0;
    std::ostringstream erste;
    for (int y = 0; y < grob.height(); ++y) {
        for (int x = 0; x < grob.width(); ++x) {
            if (std::any_of(ausgenommen.begin(), ausgenommen.end(),
                            [&](const QRect& z) { return z.contains(x, y); })) {
                continue;
            }
            const auto block = blockfarbe(fein, r, x, y);
            if (!block || *block != grob.pixel(x, y)) {
                if (++abweichungen <= 6) {
                    erste << " (" << x << "," << y << "): " << hex(grob.pixel(x, y)) << " vs "
                          << (block ? hex(*block) : std::string("mixed"));
                }
            }
        }
    }
    if (abweichungen == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << abweichungen << " blocks differ:" << erste.str();
}

QFontMetrics schriftmasse()
{
    QFont schrift = plattform::fensterschrift();
    schrift.setStyleStrategy(QFont::NoAntialias);
    return QFontMetrics(schrift);
}

// ---------------------------------------------------------------------------------------------
// The surface's operations on their own, at ratio 1 and r, on a grey field.

using Malen = std::function<void(plot::QtZeichenflaeche&)>;

struct Zeichnung {
    const char* name;
    Malen malen;
    QRect feld; // in logical pixels; empty: the whole image
};

constexpr int breite = 128;
constexpr int hoehe = 72;

QImage zeichnen(const Zeichnung& z, int r, QImage::Format format)
{
    QImage bild = feldbild(breite, hoehe, r, format);
    bild.fill(grau);
    plot::QtZeichenflaeche flaeche;
    if (z.feld.isEmpty()) {
        plot::Zeichensitzung sitzung(flaeche, bild);
        z.malen(flaeche);
    } else {
        plot::Zeichensitzung sitzung(flaeche, bild, z.feld);
        z.malen(flaeche);
    }
    return bild;
}

void linie(plot::Zeichenflaeche& f, int x1, int y1, int x2, int y2)
{
    f.bewegenach(x1, y1);
    f.liniebis(x2, y2);
}

const Zeichnung zeichnungen[] = {
    {"thin lines out of one pixel in every direction",
     [](plot::QtZeichenflaeche& f) {
         for (const QPoint d :
              {QPoint(20, 0), QPoint(20, 7), QPoint(20, 20), QPoint(7, 20), QPoint(0, 20), QPoint(-7, 20),
               QPoint(-20, 20), QPoint(-20, 7), QPoint(-20, 0), QPoint(-20, -7), QPoint(-20, -20), QPoint(-7, -20),
               QPoint(0, -20), QPoint(7, -20), QPoint(20, -20), QPoint(20, -7), QPoint(1, 0), QPoint(0, -1)}) {
             linie(f, 32, 32, 32 + d.x(), 32 + d.y());
         }
     },
     {}},
    // Every line ends on the centre, which therefore stays grey.
    {"thin lines into one pixel from every direction",
     [](plot::QtZeichenflaeche& f) {
         for (const QPoint d :
              {QPoint(20, 0), QPoint(20, 7), QPoint(20, 20), QPoint(7, 20), QPoint(0, 20), QPoint(-7, 20),
               QPoint(-20, 20), QPoint(-20, 7), QPoint(-20, 0), QPoint(-20, -7), QPoint(-20, -20), QPoint(-7, -20),
               QPoint(0, -20), QPoint(7, -20), QPoint(20, -20), QPoint(20, -7)}) {
             linie(f, 90 + d.x(), 34 + d.y(), 90, 34);
         }
     },
     {}},
    {"a chain up and down with a coloured pen",
     [](plot::QtZeichenflaeche& f) {
         f.setzestiftfarbe(plot::gruen);
         f.bewegenach(4, 60);
         for (const QPoint p : {QPoint(10, 10), QPoint(16, 60), QPoint(30, 54), QPoint(22, 20), QPoint(100, 20),
                                QPoint(101, 70), QPoint(102, 3), QPoint(127, 4)}) {
             f.liniebis(p.x(), p.y());
         }
     },
     {}},
    {"cut segments with fractional ends, near 45 degrees too",
     [](plot::QtZeichenflaeche& f) {
         f.streckezeichnen(-16.5, 29.0, 140.0, 29.0);
         f.streckezeichnen(3.25, -2.5, 40.75, 50.5);
         f.streckezeichnen(80.7, 60.4, 60.5, 40.2);
         f.streckezeichnen(100.5, 10.25, 120.5, 30.75);
         f.streckezeichnen(126.4, 70.6, 110.0, 54.0);
         f.setzestiftbreite(2);
         f.streckezeichnen(-3.5, 70.5, 60.25, 48.75);
     },
     {}},
    {"wide lines with round ends",
     [](plot::QtZeichenflaeche& f) {
         f.setzestiftbreite(2);
         linie(f, 10, 20, 50, 22);
         linie(f, 8, 8, 40, 40);
         linie(f, 120, 60, 70, 5);
         f.setzestiftbreite(4);
         f.setzestiftfarbe(plot::blau);
         linie(f, 10, 50, 50, 50);
         linie(f, 90, 66, 96, 14);
         linie(f, 60, 30, 60, 30);
     },
     {}},
    {"ellipses with a thin and a wide outline",
     [](plot::QtZeichenflaeche& f) {
         f.setzepinselfarbe(plot::blau);
         f.ellipse(20, 20, 26, 26);
         f.ellipse(40, 10, 31, 19);
         f.ellipse(60, 30, 100, 60);
         f.setzestiftbreite(3);
         f.setzestiftfarbe(plot::gruen);
         f.setzepinselfarbe(plot::weiss);
         f.ellipse(100, 5, 124, 25);
     },
     {}},
    {"fills, in and beyond the field",
     [](plot::QtZeichenflaeche& f) {
         f.rechteckfuellen(-10, -10, 30, 20);
         f.setzepinselfarbe(plot::blau);
         f.rechteckfuellen(40, 30, 41, 31);
         f.rechteckfuellen(100, 50, 1000, 1000);
         f.rechteckfuellen(60, 60, 50, 70);
     },
     {}},
    {"everything clipped to a field inside the image",
     [](plot::QtZeichenflaeche& f) {
         f.setzepinselfarbe(plot::blau);
         f.rechteckfuellen(-100, -100, 1000, 1000);
         f.setzestiftbreite(4);
         linie(f, -5, 0, 95, 0);
         f.streckezeichnen(-16.5, 49.0, 106.0, 49.0);
         f.setzestiftbreite(1);
         linie(f, -3, 10, 120, 10);
         linie(f, 95, 60, -20, -4);
         f.ellipse(87, -3, 93, 3);
     },
     {12, 10, 90, 50}},
};

// Every operation but text covers the same logical pixels at ratio r as at ratio 1, each as a
// whole block, whether the image's pixels are written directly or through the painter.
TEST(Hochaufloesend, JedePixelregelGiltFuerGanzeBloecke)
{
    for (const int r : {2, 3}) {
        for (const QImage::Format format : {plot::QtZeichenflaeche::bildformat, QImage::Format_RGB888}) {
            for (const Zeichnung& z : zeichnungen) {
                SCOPED_TRACE(testing::Message() << z.name << ", ratio " << r << ", format " << format);
                const QImage grob = zeichnen(z, 1, format);
                ASSERT_NE(grob, [&] {
                    QImage leer = feldbild(breite, hoehe, 1, format);
                    leer.fill(grau);
                    return leer;
                }()) << "the drawing draws something";
                const QImage fein = zeichnen(z, r, format);
                EXPECT_EQ(fein.devicePixelRatio(), r);
                EXPECT_TRUE(bloeckegleich(grob, fein, r));
            }
        }
    }
}

TEST(Hochaufloesend, FeldIstDasBildInLogischenPixeln)
{
    struct Fall {
        const char* name;
        QSize geraet;
        qreal verhaeltnis;
        QSize feld;
        qreal verhaeltnisdanach;
    };
    const Fall faelle[] = {
        {"ratio 1", {600, 400}, 1.0, {600, 400}, 1.0},
        {"ratio 2", {1200, 800}, 2.0, {600, 400}, 2.0},
        {"ratio 3, odd device size", {1801, 1202}, 3.0, {600, 400}, 3.0},
        // A fractional ratio is rounded to the nearest whole one, which the image then carries.
        {"ratio 1.5 rounded up", {900, 600}, 1.5, {450, 300}, 2.0},
        {"ratio 1.25 rounded down", {750, 500}, 1.25, {750, 500}, 1.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QImage bild(f.geraet, plot::QtZeichenflaeche::bildformat);
        bild.setDevicePixelRatio(f.verhaeltnis);
        bild.fill(grau);
        plot::QtZeichenflaeche flaeche;
        {
            plot::Zeichensitzung sitzung(flaeche, bild);
            EXPECT_EQ(flaeche.breite(), f.feld.width());
            EXPECT_EQ(flaeche.hoehe(), f.feld.height());
            // The last column and row of the field.
            flaeche.setzepinselfarbe(plot::blau);
            flaeche.rechteckfuellen(f.feld.width() - 1, 0, f.feld.width() + 5, f.feld.height() + 5);
            flaeche.rechteckfuellen(0, f.feld.height() - 1, f.feld.width() + 5, f.feld.height() + 5);
        }
        EXPECT_EQ(bild.devicePixelRatio(), f.verhaeltnisdanach);
        const int r = static_cast<int>(f.verhaeltnisdanach);
        EXPECT_EQ(bild.pixel(f.feld.width() * r - 1, 0), 0xFF0000FFu);
        EXPECT_EQ(bild.pixel(f.feld.width() * r - r, f.feld.height() * r - 1), 0xFF0000FFu);
        EXPECT_EQ(bild.pixel(f.feld.width() * r - r - 1, f.feld.height() * r - r - 1), grau);
        // Device pixels beyond the field's last block stay untouched.
        if (bild.width() > f.feld.width() * r) {
            EXPECT_EQ(bild.pixel(f.feld.width() * r, 0), grau);
        }
    }
}

// The black pixels of `bild` in `bereich` (device pixels), as a box in logical pixels.
QRectF tinte(const QImage& bild, int r, const QRect& bereich)
{
    QRect box;
    for (int y = bereich.top() * r; y < (bereich.bottom() + 1) * r; ++y) {
        for (int x = bereich.left() * r; x < (bereich.right() + 1) * r; ++x) {
            if (bild.pixel(x, y) == schwarz) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return QRectF(box.x() / double(r), box.y() / double(r), box.width() / double(r), box.height() / double(r));
}

// Whether some block inside `zelle` has device pixels of more than one colour.
bool feinerals(const QImage& fein, int r, const QRect& zelle)
{
    for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
        for (int x = zelle.left(); x <= zelle.right(); ++x) {
            if (!blockfarbe(fein, r, x, y)) {
                return true;
            }
        }
    }
    return false;
}

// The letters are drawn at the finer resolution, black on white, in the same cells, and in
// the same place as at ratio 1; the position afterwards is the same.
TEST(Hochaufloesend, TextFeinerInDenselbenZellen)
{
    const QFontMetrics masse = schriftmasse();
    const QString text = QStringLiteral("x-Achse: +3");
    const QRect zelle(2, 20, masse.horizontalAdvance(text), masse.height());
    const Zeichnung z{"text",
                      [&](plot::QtZeichenflaeche& f) {
                          f.textaus(zelle.x(), zelle.y(), u"x-Achse: +3");
                          f.liniebis(zelle.right() + 5, zelle.y() + 3);
                      },
                      {}};
    const QImage grob = zeichnen(z, 1, plot::QtZeichenflaeche::bildformat);
    for (const int r : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "ratio " << r);
        const QImage fein = zeichnen(z, r, plot::QtZeichenflaeche::bildformat);
        EXPECT_TRUE(bloeckegleich(grob, fein, r, {zelle})) << "nothing outside the cells but the line";
        int schwarze = 0;
        for (int y = zelle.top() * r; y < (zelle.bottom() + 1) * r; ++y) {
            for (int x = zelle.left() * r; x < (zelle.right() + 1) * r; ++x) {
                const QRgb p = fein.pixel(x, y);
                EXPECT_TRUE(p == weiss || p == schwarz) << x << ", " << y << ": " << hex(p);
                schwarze += p == schwarz;
            }
        }
        EXPECT_GT(schwarze, 20 * r * r / 2) << "the letters";
        EXPECT_TRUE(feinerals(fein, r, zelle)) << "not an enlarged copy of the coarse letters";
        // The letters where the coarse ones are, give or take a logical pixel at each edge.
        const QRectF grobetinte = tinte(grob, 1, zelle);
        const QRectF feinetinte = tinte(fein, r, zelle);
        EXPECT_NEAR(feinetinte.left(), grobetinte.left(), 1.0);
        EXPECT_NEAR(feinetinte.right(), grobetinte.right(), 1.0);
        EXPECT_NEAR(feinetinte.top(), grobetinte.top(), 1.0);
        EXPECT_NEAR(feinetinte.bottom(), grobetinte.bottom(), 1.0);
    }
}

// A line drawn over text covers whole blocks; the pixel it leaves out at its end keeps the
// fine letters under it, as does every block the line does not touch.
TEST(Hochaufloesend, LinieUeberTextLaesstDasEndeStehen)
{
    const QFontMetrics masse = schriftmasse();
    const QRect zelle(4, 20, masse.horizontalAdvance(QStringLiteral("MMMM")), masse.height());
    const auto nurtext = [&](plot::QtZeichenflaeche& f) { f.textaus(zelle.x(), zelle.y(), u"MMMM"); };
    for (const int r : {2, 3}) {
        const QImage text = zeichnen({"text", nurtext, {}}, r, plot::QtZeichenflaeche::bildformat);
        // A pixel in the middle of the letters whose block is finer than a block.
        QPoint ende(-1, -1);
        for (int x = zelle.left() + 2; x < zelle.right() && ende.x() < 0; ++x) {
            if (!blockfarbe(text, r, x, zelle.center().y())) {
                ende = QPoint(x, zelle.center().y());
            }
        }
        ASSERT_GE(ende.x(), 0);
        struct Fall {
            const char* name;
            QPoint von, bis;
            int breite;
        };
        const Fall faelle[] = {
            {"backwards, ending inside the letters", ende + QPoint(40, 0), ende, 1},
            {"forwards, ending inside the letters", ende - QPoint(ende.x(), 3), ende, 1},
            {"steep up, ending inside the letters", ende + QPoint(-3, 20), ende, 1},
            {"diagonal back up, ending inside the letters", ende + QPoint(9, 9), ende, 1},
            {"wide across the letters", {0, zelle.top()}, {zelle.right() + 5, zelle.bottom()}, 2},
        };
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(testing::Message() << fall.name << ", ratio " << r);
            const auto strich = [&](plot::QtZeichenflaeche& f) {
                f.setzestiftbreite(fall.breite);
                f.setzestiftfarbe(plot::gruen);
                linie(f, fall.von.x(), fall.von.y(), fall.bis.x(), fall.bis.y());
            };
            // The logical pixels the line covers, from the line alone at ratio 1.
            const QImage strichallein = zeichnen({"line", strich, {}}, 1, plot::QtZeichenflaeche::bildformat);
            const QImage beides = zeichnen({"text and line",
                                            [&](plot::QtZeichenflaeche& f) {
                                                nurtext(f);
                                                strich(f);
                                            },
                                            {}},
                                           r, plot::QtZeichenflaeche::bildformat);
            int abweichungen = 0;
            for (int y = 0; y < hoehe; ++y) {
                for (int x = 0; x < breite; ++x) {
                    const QRect block(x * r, y * r, r, r);
                    const bool gleich = strichallein.pixel(x, y) != grau
                                            ? blockfarbe(beides, r, x, y) == std::optional<QRgb>(0xFF008000u)
                                            : beides.copy(block) == text.copy(block);
                    if (!gleich && ++abweichungen <= 5) {
                        ADD_FAILURE() << "block " << x << ", " << y;
                    }
                }
            }
            EXPECT_EQ(abweichungen, 0);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Whole passes at ratio 1 and 2.

struct Beschriftung {
    const char16_t* text;
    int x, y;
};
const Beschriftung beschriftungen[] = {
    {u"x-Achse: +3", 520, 210}, {u" -3", 5, 210}, {u"y-Achse: +2", 305, 5}, {u" -2", 305, 385}};

std::vector<QRect> beschriftungszellen()
{
    const QFontMetrics masse = schriftmasse();
    std::vector<QRect> zellen;
    for (const Beschriftung& b : beschriftungen) {
        zellen.emplace_back(b.x, b.y, masse.horizontalAdvance(QString::fromUtf16(b.text)), masse.height());
    }
    return zellen;
}

struct Passfall {
    const char* name;
    std::function<void(testhilfen::Pass&)> einstellen;
};

testhilfen::Tabellen parabel() { return testhilfen::quadratisch(1, 0, 0); }

const Passfall passfaelle[] = {
    {"zero tables", [](testhilfen::Pass&) {}},
    {"x^2 at position 0", [](testhilfen::Pass& p) { p.tabellen = parabel(); }},
    {"x^2 with quotients at position 0",
     [](testhilfen::Pass& p) {
         p.tabellen = parabel();
         p.ableitung = true;
     }},
    {"x^2 with quotients at position 137",
     [](testhilfen::Pass& p) {
         p.tabellen = parabel();
         p.ableitung = true;
         p.position = 137;
     }},
    {"x^2 with quotients at position 300",
     [](testhilfen::Pass& p) {
         p.tabellen = parabel();
         p.ableitung = true;
         p.position = 300;
     }},
    {"x^2 with quotients at position 480, t-step 1,2",
     [](testhilfen::Pass& p) {
         p.tabellen = parabel();
         p.ableitung = true;
         p.position = 480;
         p.tschritt = u"1,2";
     }},
    {"x^2 with quotients at position 599, back by -4",
     [](testhilfen::Pass& p) {
         p.tabellen = parabel();
         p.ableitung = true;
         p.position = 599;
         p.tschritt = u"-4";
     }},
    {"x^2 at position 600: no line t",
     [](testhilfen::Pass& p) {
         p.tabellen = parabel();
         p.position = 600;
     }},
    {"failing pass: t-step 'abc'",
     [](testhilfen::Pass& p) {
         p.tabellen = parabel();
         p.ableitung = true;
         p.position = 200;
         p.tschritt = u"abc";
     }},
    {"failing pass: t-step 0",
     [](testhilfen::Pass& p) {
         p.tabellen = parabel();
         p.position = 200;
         p.tschritt = u"0";
     }},
};

// Lines, marker and fills of a pass are the ratio-1 picture in blocks; the four labels stay
// in their cells, finer than blocks; the pass reports the same.
TEST(Hochaufloesend, PassWieBeiVerhaeltnisEinsInBloecken)
{
    const std::vector<QRect> zellen = beschriftungszellen();
    for (const Passfall& fall : passfaelle) {
        SCOPED_TRACE(fall.name);
        testhilfen::Pass pass;
        fall.einstellen(pass);
        testhilfen::Feldbild grob;
        testhilfen::Feldbild fein;
        fein.bild = feldbild(600, 400, 2);
        const plot::Passergebnis g = grob.male(pass);
        const plot::Passergebnis f = fein.male(pass);
        EXPECT_EQ(f.emtext, g.emtext);
        EXPECT_EQ(f.emlinks, g.emlinks);
        EXPECT_EQ(f.fehler, g.fehler);

        EXPECT_TRUE(bloeckegleich(grob.bild, fein.bild, 2, zellen));
        for (size_t i = 0; i < zellen.size(); ++i) {
            const QRect& zelle = zellen[i];
            SCOPED_TRACE(testhilfen::utf8(beschriftungen[i].text));
            int andere = 0;
            for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
                for (int x = zelle.left(); x <= zelle.right(); ++x) {
                    const QRgb p = grob.bild.pixel(x, y);
                    if (p == weiss || p == schwarz) {
                        // Letters or cell, unless a black line crosses here.
                        for (int j = 0; j < 2; ++j) {
                            for (int k = 0; k < 2; ++k) {
                                const QRgb q = fein.bild.pixel(2 * x + k, 2 * y + j);
                                andere += q != weiss && q != schwarz;
                            }
                        }
                    } else {
                        andere += blockfarbe(fein.bild, 2, x, y) != std::optional<QRgb>(p); // a line drawn later
                    }
                }
            }
            EXPECT_EQ(andere, 0);
            EXPECT_TRUE(feinerals(fein.bild, 2, zelle));
        }
    }
}

// The pen a pass leaves carries over to the next one at ratio 2 as at ratio 1, and a later
// pass on the same surface overwrites the whole picture.
TEST(Hochaufloesend, FolgepassAufDerselbenFlaeche)
{
    testhilfen::Pass erster;
    erster.tabellen = parabel();
    erster.ableitung = true;
    erster.position = 250;
    erster.tschritt = u"abc"; // stops after the graphs
    testhilfen::Pass zweiter;
    zweiter.tabellen = testhilfen::konstant(0.5);
    zweiter.position = 420;

    testhilfen::Feldbild grob;
    testhilfen::Feldbild fein;
    fein.bild = feldbild(600, 400, 2);
    for (const testhilfen::Pass* pass : {&erster, &zweiter, &erster, &zweiter}) {
        grob.male(*pass);
        fein.male(*pass);
    }
    EXPECT_EQ(fein.flaeche.stiftfarbe(), grob.flaeche.stiftfarbe());
    EXPECT_EQ(fein.flaeche.stiftbreite(), grob.flaeche.stiftbreite());
    EXPECT_TRUE(bloeckegleich(grob.bild, fein.bild, 2, beschriftungszellen()));
}

} // namespace
