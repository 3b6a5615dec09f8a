// The plot field on devices with a device pixel ratio above 1: its picture has the device's
// resolution, lands 1:1 on the device pixels, and a failed pass still leaves the last one.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "gemeinsam/testtabellen.h"
#include "plattform/qtzeichenflaeche.h"
#include "plattform/zeichenfeld.h"
#include "plot/zeichenpass.h"

namespace {

constexpr QRgb magenta = 0xFFFF00FFu; // no blend of the plot's colours gives it

// A 600 x 400 field whose handler paints the whole pass and drops it when the pass fails.
class Hochaufloesend : public ::testing::Test {
protected:
    Hochaufloesend()
    {
        feld.resize(600, 400);
        feld.beimalen([this] {
            if (plot::zeichenpass(feld.leinwand(), eingaben()).fehler) {
                feld.passverwerfen();
            }
        });
    }

    plot::Passeingaben eingaben() const { return {t.f, t.abl, u"0,01", tschritt, true, 137, u','}; }

    // The field rendered onto an image of the given ratio, magenta where nothing is drawn.
    QImage gerendert(qreal verhaeltnis)
    {
        QImage ziel(static_cast<int>(std::ceil(600 * verhaeltnis)), static_cast<int>(std::ceil(400 * verhaeltnis)),
                    QImage::Format_RGB32);
        ziel.setDevicePixelRatio(verhaeltnis);
        ziel.fill(magenta);
        feld.render(&ziel);
        return ziel;
    }

    // The same pass drawn on the surface directly, at ratio r.
    QImage direkt(int r) const
    {
        QImage bild(600 * r, 400 * r, plot::QtZeichenflaeche::bildformat);
        bild.setDevicePixelRatio(r);
        plot::QtZeichenflaeche flaeche;
        plot::Zeichensitzung sitzung(flaeche, bild);
        plot::zeichenpass(flaeche, eingaben());
        return bild;
    }

    testhilfen::Tabellen t = testhilfen::quadratisch(1, 0, 0);
    std::u16string tschritt = u"1";
    plattform::Zeichenfeld feld{nullptr};
};

// At a whole ratio the picture is the pass at that ratio, and the device gets it pixel for
// pixel.
TEST_F(Hochaufloesend, GanzesVerhaeltnisEinsZuEins)
{
    for (const int r : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "ratio " << r);
        const QImage ziel = gerendert(r);
        const QImage& bild = feld.bild();
        EXPECT_EQ(bild.size(), QSize(600 * r, 400 * r));
        EXPECT_EQ(bild.devicePixelRatio(), r);
        EXPECT_EQ(bild, direkt(r));
        EXPECT_EQ(ziel, bild.convertToFormat(ziel.format()));
    }
}

// A fractional ratio: the pass is drawn at the next whole one and scaled down to the device.
TEST_F(Hochaufloesend, BruchteiligesVerhaeltnisAufgerundet)
{
    struct Fall {
        const char* name;
        qreal verhaeltnis;
        int bildverhaeltnis;
    };
    const Fall faelle[] = {{"1.25", 1.25, 2}, {"1.5", 1.5, 2}, {"1.75", 1.75, 2}, {"2.5", 2.5, 3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QImage ziel = gerendert(f.verhaeltnis);
        const QImage& bild = feld.bild();
        EXPECT_EQ(bild.size(), QSize(600, 400) * f.bildverhaeltnis);
        EXPECT_EQ(bild.devicePixelRatio(), f.bildverhaeltnis);
        EXPECT_EQ(bild, direkt(f.bildverhaeltnis));
        // The whole device is covered, the axes in their places: the centre row and column
        // darker than the white a few logical pixels away.
        const auto geraet = [&](double logisch) { return static_cast<int>(logisch * f.verhaeltnis); };
        for (int y = 0; y < ziel.height(); y += 7) {
            for (int x = 0; x < ziel.width(); x += 7) {
                ASSERT_NE(ziel.pixel(x, y), magenta) << x << ", " << y;
            }
        }
        for (const double x : {40.5, 250.5, 450.5}) {
            EXPECT_LT(qGray(ziel.pixel(geraet(x), geraet(200.5))), 128) << x;
            EXPECT_EQ(ziel.pixel(geraet(x), geraet(196.5)), 0xFFFFFFFFu) << x;
        }
        EXPECT_LT(qGray(ziel.pixel(geraet(300.5), geraet(300.5))), 128);
    }
}

// A failed pass keeps the last complete picture at the ratio it was drawn at; drawn on a
// device of another ratio, it keeps its logical size.
TEST_F(Hochaufloesend, FehlgeschlagenerPassLaesstDasLetzteBild)
{
    gerendert(2);
    const QImage vorher = feld.bild();
    ASSERT_EQ(vorher.devicePixelRatio(), 2);

    tschritt = u"abc";
    const QImage ziel = gerendert(2);
    EXPECT_EQ(feld.bild(), vorher);
    EXPECT_EQ(ziel, vorher.convertToFormat(ziel.format()));

    const QImage einfach = gerendert(1);
    EXPECT_EQ(feld.bild(), vorher);
    EXPECT_EQ(feld.bild().devicePixelRatio(), 2);
    ASSERT_EQ(einfach.size(), QSize(600, 400));
    EXPECT_LT(qGray(einfach.pixel(40, 200)), 128) << "the x axis";
    EXPECT_EQ(einfach.pixel(40, 196), 0xFFFFFFFFu);
    EXPECT_EQ(einfach.pixel(599, 399) & 0xFFFFFFu, 0xFFFFFFu) << "the whole field";

    tschritt = u"1";
    gerendert(1);
    EXPECT_EQ(feld.bild().devicePixelRatio(), 1);
    EXPECT_EQ(feld.bild(), direkt(1));
}

// The field's own device: the picture has the ratio of the screen (1 here; run with
// QT_SCALE_FACTOR=2 for a high-density one).
TEST_F(Hochaufloesend, BildschirmVerhaeltnis)
{
    const int r = static_cast<int>(std::ceil(feld.devicePixelRatio() - 1.0 / 64));
    RecordProperty("verhaeltnis", r);
    const QImage gegriffen = feld.grab().toImage();
    const QImage& bild = feld.bild();
    EXPECT_EQ(bild.devicePixelRatio(), r);
    EXPECT_EQ(bild.size(), QSize(600, 400) * r);
    EXPECT_EQ(bild, direkt(r));
    if (feld.devicePixelRatio() == r) {
        EXPECT_EQ(gegriffen.convertToFormat(bild.format()), bild);
    }
}

} // namespace
