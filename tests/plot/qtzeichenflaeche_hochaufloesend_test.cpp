// The plot on an image with a device pixel ratio other than 1: the desktop's surface draws
// every line, fill and the marker as the toolkit-free device raster does (Geraeteflaeche, whose
// own tests hold it to a model), at the image's resolution, fractional ratios included, and
// letters the labels at that resolution in their cells.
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
#include "plot/geraeteflaeche.h"

namespace {
// Names of its own: the test programs may be compiled with several source files in one unit.
namespace hochaufloesend {

constexpr QRgb grau = 0xFF808080u;
constexpr QRgb weiss = 0xFFFFFFFFu;
constexpr QRgb schwarz = 0xFF000000u;

int geraet(int logisch, qreal s) { return plot::Geraeteflaeche::geraetemass(logisch, s); }

// The image of a field of `breite` x `hoehe` logical pixels at ratio s.
QImage feldbild(int breite, int hoehe, qreal s, QImage::Format format = plot::QtZeichenflaeche::bildformat)
{
    QImage bild(geraet(breite, s), geraet(hoehe, s), format);
    bild.setDevicePixelRatio(s);
    return bild;
}

// A logical rectangle in device pixels.
QRect geraetrechteck(const QRect& r, qreal s)
{
    return QRect(QPoint(geraet(r.left(), s), geraet(r.top(), s)),
                 QPoint(geraet(r.right() + 1, s) - 1, geraet(r.bottom() + 1, s) - 1));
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

// `bild` and `erwartet` have the same pixels outside `ausgenommen` (device pixels).
::testing::AssertionResult gleichwie(const QImage& erwartet, const QImage& bild,
                                     const std::vector<QRect>& ausgenommen = {})
{
    if (bild.size() != erwartet.size()) {
        return ::testing::AssertionFailure() << "sizes " << bild.width() << "x" << bild.height() << " and "
                                             << erwartet.width() << "x" << erwartet.height();
    }
    const QImage a = erwartet.convertToFormat(QImage::Format_RGB32);
    const QImage b = bild.convertToFormat(QImage::Format_RGB32);
    int abweichungen = 0;
    std::ostringstream erste;
    for (int y = 0; y < b.height(); ++y) {
        const auto* za = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < b.width(); ++x) {
            if (za[x] == zb[x] || std::any_of(ausgenommen.begin(), ausgenommen.end(),
                                              [&](const QRect& z) { return z.contains(x, y); })) {
                continue;
            }
            if (++abweichungen <= 6) {
                erste << " (" << x << "," << y << "): " << hex(za[x]) << " vs " << hex(zb[x]);
            }
        }
    }
    if (abweichungen == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << abweichungen << " pixels differ:" << erste.str();
}

QFontMetrics schriftmasse()
{
    const QFont schrift = plattform::beschriftungsschrift();
    return QFontMetrics(schrift);
}

// ---------------------------------------------------------------------------------------------
// The surface's operations on their own, at ratio 1 and r, on a grey field.

using Malen = std::function<void(plot::Zeichenflaeche&)>;

struct Zeichnung {
    const char* name;
    Malen malen;
    QRect feld; // in logical pixels; empty: the whole image
};

constexpr int breite = 128;
constexpr int hoehe = 72;

QImage zeichnen(const Zeichnung& z, qreal r, QImage::Format format)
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

// The window font's widths, and no letters: the cells stay filled.
class Massschrift final : public plot::Schrift {
public:
    int textbreite(std::u16string_view text) const override
    {
        return masse_.horizontalAdvance(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
    }
    int zeilenhoehe() const override { return masse_.height(); }
    void zeichne(int, int, int, int, std::u16string_view) override {}

private:
    QFontMetrics masse_ = schriftmasse();
};

// The same drawing on the device raster, on the same grey ground, as an image of the same size;
// cells of text without letters.
QImage vorbild(const Zeichnung& z, qreal s)
{
    const QRect feld = z.feld.isEmpty() ? QRect(0, 0, breite, hoehe) : z.feld;
    Massschrift schrift;
    plot::Geraeteflaeche flaeche(feld.width(), feld.height(), s);
    flaeche.setzeschrift(&schrift);
    flaeche.raster().setzepinselfarbe(grau & 0xFFFFFFu);
    flaeche.raster().rechteckfuellen(0, 0, flaeche.raster().breite(), flaeche.raster().hoehe());
    flaeche.setzepinselfarbe(plot::weiss);
    z.malen(flaeche);
    QImage bild = feldbild(breite, hoehe, s);
    bild.fill(grau);
    const QPoint ecke(geraet(feld.x(), s), geraet(feld.y(), s));
    for (int y = 0; y < flaeche.raster().hoehe(); ++y) {
        for (int x = 0; x < flaeche.raster().breite(); ++x) {
            bild.setPixel(ecke + QPoint(x, y), flaeche.raster().bildpunkte()[y * flaeche.raster().breite() + x]);
        }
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
     [](plot::Zeichenflaeche& f) {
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
     [](plot::Zeichenflaeche& f) {
         for (const QPoint d :
              {QPoint(20, 0), QPoint(20, 7), QPoint(20, 20), QPoint(7, 20), QPoint(0, 20), QPoint(-7, 20),
               QPoint(-20, 20), QPoint(-20, 7), QPoint(-20, 0), QPoint(-20, -7), QPoint(-20, -20), QPoint(-7, -20),
               QPoint(0, -20), QPoint(7, -20), QPoint(20, -20), QPoint(20, -7)}) {
             linie(f, 90 + d.x(), 34 + d.y(), 90, 34);
         }
     },
     {}},
    {"a chain up and down with a coloured pen",
     [](plot::Zeichenflaeche& f) {
         f.setzestiftfarbe(plot::gruen);
         f.bewegenach(4, 60);
         for (const QPoint p : {QPoint(10, 10), QPoint(16, 60), QPoint(30, 54), QPoint(22, 20), QPoint(100, 20),
                                QPoint(101, 70), QPoint(102, 3), QPoint(127, 4)}) {
             f.liniebis(p.x(), p.y());
         }
     },
     {}},
    {"cut segments with fractional ends, near 45 degrees too",
     [](plot::Zeichenflaeche& f) {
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
     [](plot::Zeichenflaeche& f) {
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
     [](plot::Zeichenflaeche& f) {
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
     [](plot::Zeichenflaeche& f) {
         f.rechteckfuellen(-10, -10, 30, 20);
         f.setzepinselfarbe(plot::blau);
         f.rechteckfuellen(40, 30, 41, 31);
         f.rechteckfuellen(100, 50, 1000, 1000);
         f.rechteckfuellen(60, 60, 50, 70);
     },
     {}},
    {"everything clipped to a field inside the image",
     [](plot::Zeichenflaeche& f) {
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

// Every operation but text draws the device raster's pixels, whether the image's pixels are
// written directly or through a copy for another format.
TEST(Hochaufloesend, JedePixelregelWieDasGeraeteraster)
{
    for (const qreal s : {1.0, 1.5, 2.0, 3.0}) {
        for (const QImage::Format format : {plot::QtZeichenflaeche::bildformat, QImage::Format_RGB888}) {
            for (const Zeichnung& z : zeichnungen) {
                SCOPED_TRACE(testing::Message() << z.name << ", ratio " << s << ", format " << format);
                const QImage bild = zeichnen(z, s, format);
                ASSERT_NE(bild, [&] {
                    QImage leer = feldbild(breite, hoehe, s, format);
                    leer.fill(grau);
                    return leer;
                }()) << "the drawing draws something";
                EXPECT_EQ(bild.devicePixelRatio(), s);
                EXPECT_TRUE(gleichwie(vorbild(z, s), bild.convertToFormat(plot::QtZeichenflaeche::bildformat)));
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
    };
    // The image keeps its ratio, whole or not; the field is what its device pixels hold.
    const Fall faelle[] = {
        {"ratio 1", {600, 400}, 1.0, {600, 400}},
        {"ratio 2", {1200, 800}, 2.0, {600, 400}},
        {"ratio 3, odd device size", {1801, 1202}, 3.0, {600, 400}},
        {"ratio 1.5", {900, 600}, 1.5, {600, 400}},
        {"ratio 1.25", {750, 500}, 1.25, {600, 400}},
        {"ratio 1.75, one device pixel short", {1049, 699}, 1.75, {599, 399}},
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
        EXPECT_EQ(bild.devicePixelRatio(), f.verhaeltnis);
        const int rechts = geraet(f.feld.width(), f.verhaeltnis);
        const int unten = geraet(f.feld.height(), f.verhaeltnis);
        const int vorletzte = geraet(f.feld.width() - 1, f.verhaeltnis);
        EXPECT_EQ(bild.pixel(rechts - 1, 0), 0xFF0000FFu);
        EXPECT_EQ(bild.pixel(vorletzte, unten - 1), 0xFF0000FFu);
        EXPECT_EQ(bild.pixel(vorletzte - 1, geraet(f.feld.height() - 1, f.verhaeltnis) - 1), grau);
        // Device pixels beyond the field stay untouched.
        if (bild.width() > rechts) {
            EXPECT_EQ(bild.pixel(rechts, 0), grau);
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

// The letters are drawn at the finer resolution, black on white, in the device pixels of the
// same cells, and in the same place as at ratio 1; the position afterwards is the same.
TEST(Hochaufloesend, TextFeinerInDenselbenZellen)
{
    const QFontMetrics masse = schriftmasse();
    const QString text = QStringLiteral("x-Achse: +3");
    const QRect zelle(2, 20, masse.horizontalAdvance(text), masse.height());
    const Zeichnung z{"text",
                      [&](plot::Zeichenflaeche& f) {
                          f.textaus(zelle.x(), zelle.y(), u"x-Achse: +3");
                          f.liniebis(zelle.right() + 5, zelle.y() + 3);
                      },
                      {}};
    const QImage grob = zeichnen(z, 1, plot::QtZeichenflaeche::bildformat);
    for (const int r : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "ratio " << r);
        const QImage fein = zeichnen(z, r, plot::QtZeichenflaeche::bildformat);
        const QRect zellen = geraetrechteck(zelle, r);
        EXPECT_TRUE(gleichwie(vorbild(z, r), fein, {zellen})) << "nothing outside the cells but the line";
        int schwarze = 0;
        for (int y = zellen.top(); y <= zellen.bottom(); ++y) {
            for (int x = zellen.left(); x <= zellen.right(); ++x) {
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

// A line drawn over text replaces exactly the device pixels of its stroke; the letters stay
// everywhere else, the pixel it leaves out at its end too.
TEST(Hochaufloesend, LinieUeberTextErsetztNurIhrenStrich)
{
    const QFontMetrics masse = schriftmasse();
    const QRect zelle(4, 20, masse.horizontalAdvance(QStringLiteral("MMMM")), masse.height());
    const auto nurtext = [&](plot::Zeichenflaeche& f) { f.textaus(zelle.x(), zelle.y(), u"MMMM"); };
    const QPoint mitte = zelle.center();
    struct Fall {
        const char* name;
        QPoint von, bis;
        int breite;
    };
    const Fall faelle[] = {
        {"backwards, ending inside the letters", mitte + QPoint(40, 0), mitte, 1},
        {"forwards, ending inside the letters", mitte - QPoint(mitte.x(), 3), mitte, 1},
        {"steep up, ending inside the letters", mitte + QPoint(-3, 20), mitte, 1},
        {"wide across the letters", {0, zelle.top()}, {zelle.right() + 5, zelle.bottom()}, 2},
    };
    for (const qreal s : {1.5, 2.0, 3.0}) {
        const QImage text = zeichnen({"text", nurtext, {}}, s, plot::QtZeichenflaeche::bildformat);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(testing::Message() << fall.name << ", ratio " << s);
            const auto strich = [&](plot::Zeichenflaeche& f) {
                f.setzestiftbreite(fall.breite);
                f.setzestiftfarbe(plot::gruen);
                linie(f, fall.von.x(), fall.von.y(), fall.bis.x(), fall.bis.y());
            };
            // The device pixels of the stroke, from the line alone on the raster.
            const QImage strichallein = vorbild({"line", strich, {}}, s);
            const QImage beides = zeichnen({"text and line",
                                            [&](plot::Zeichenflaeche& f) {
                                                nurtext(f);
                                                strich(f);
                                            },
                                            {}},
                                           s, plot::QtZeichenflaeche::bildformat);
            int abweichungen = 0;
            for (int y = 0; y < beides.height(); ++y) {
                for (int x = 0; x < beides.width(); ++x) {
                    const QRgb erwartet =
                        strichallein.pixel(x, y) != grau ? strichallein.pixel(x, y) : text.pixel(x, y);
                    if (beides.pixel(x, y) != erwartet && ++abweichungen <= 5) {
                        ADD_FAILURE() << "device pixel " << x << ", " << y;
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

// The passes on the device raster, on one surface that keeps its pen, as an image.
class Vorbildpaesse {
public:
    explicit Vorbildpaesse(qreal s) : flaeche_(600, 400, s) { flaeche_.setzeschrift(&schrift_); }
    plot::Passergebnis male(const testhilfen::Pass& pass)
    {
        flaeche_.passbeginnen();
        return plot::zeichenpass(flaeche_, pass.eingaben());
    }
    QImage bild() const
    {
        const plot::Rasterflaeche& r = flaeche_.raster();
        QImage b(reinterpret_cast<const uchar*>(r.bildpunkte()), r.breite(), r.hoehe(), r.breite() * 4,
                 plot::QtZeichenflaeche::bildformat);
        return b.copy();
    }
    const plot::Geraeteflaeche& flaeche() const { return flaeche_; }

private:
    Massschrift schrift_;
    plot::Geraeteflaeche flaeche_;
};

std::vector<QRect> geraetzellen(qreal s)
{
    std::vector<QRect> zellen;
    for (const QRect& z : beschriftungszellen()) {
        zellen.push_back(geraetrechteck(z, s));
    }
    return zellen;
}

// Lines, marker and fills of a pass are the device raster's; the four labels stay in their
// cells, finer than blocks; the pass reports what it reports at ratio 1.
TEST(Hochaufloesend, PassWieDasGeraeteraster)
{
    for (const qreal s : {1.5, 2.0, 3.0}) {
        const std::vector<QRect> zellen = geraetzellen(s);
        for (const Passfall& fall : passfaelle) {
            SCOPED_TRACE(testing::Message() << fall.name << ", ratio " << s);
            testhilfen::Pass pass;
            fall.einstellen(pass);
            testhilfen::Feldbild grob;
            testhilfen::Feldbild fein;
            fein.bild = feldbild(600, 400, s);
            Vorbildpaesse vorbild(s);
            const plot::Passergebnis g = grob.male(pass);
            const plot::Passergebnis f = fein.male(pass);
            vorbild.male(pass);
            EXPECT_EQ(f.emtext, g.emtext);
            EXPECT_EQ(f.emlinks, g.emlinks);
            EXPECT_EQ(f.fehler, g.fehler);

            EXPECT_TRUE(gleichwie(vorbild.bild(), fein.bild, zellen));
            const QImage ohne = vorbild.bild();
            for (size_t i = 0; i < zellen.size(); ++i) {
                const QRect& zelle = zellen[i];
                SCOPED_TRACE(testhilfen::utf8(beschriftungen[i].text));
                // Letters or cell, unless a line crosses here.
                int andere = 0;
                int schwarze = 0;
                for (int y = zelle.top(); y <= zelle.bottom(); ++y) {
                    for (int x = zelle.left(); x <= zelle.right(); ++x) {
                        const QRgb p = fein.bild.pixel(x, y);
                        const QRgb q = ohne.pixel(x, y);
                        schwarze += p == schwarz && q == weiss;
                        andere += q == weiss ? (p != weiss && p != schwarz) : p != q;
                    }
                }
                EXPECT_EQ(andere, 0);
                EXPECT_GT(schwarze, 10) << "the letters";
            }
        }
    }
}

// The pen a pass leaves carries over to the next one at every ratio as at ratio 1, and a later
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
    Vorbildpaesse vorbild(2);
    for (const testhilfen::Pass* pass : {&erster, &zweiter, &erster, &zweiter}) {
        grob.male(*pass);
        fein.male(*pass);
        vorbild.male(*pass);
    }
    EXPECT_EQ(fein.flaeche.stiftfarbe(), grob.flaeche.stiftfarbe());
    EXPECT_EQ(fein.flaeche.stiftbreite(), grob.flaeche.stiftbreite());
    EXPECT_TRUE(gleichwie(vorbild.bild(), fein.bild, geraetzellen(2)));
}

} // namespace hochaufloesend
} // namespace
