// The plot field on devices with a device pixel ratio other than 1, whole or fractional: its
// picture has the device's resolution, lands 1:1 on the device pixels, and a failed pass still
// leaves the last one.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <string>

#include "gemeinsam/fenstertest.h"
#include "gemeinsam/testtabellen.h"
#include "plattform/qtzeichenflaeche.h"
#include "plattform/zeichenfeld.h"
#include "plot/geraeteflaeche.h"
#include "plot/zeichenpass.h"

namespace {

constexpr QRgb fremdfarbe = 0xFFFF00FFu; // no blend of the plot's colours gives it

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

    plot::Passeingaben eingaben() const { return {t.f, t.abl, u"0,01", tschritt, true, 137, u',', {}, nullptr}; }

    // The field rendered onto an image of the given ratio, in the foreign colour where nothing is
    // drawn.
    QImage gerendert(qreal verhaeltnis)
    {
        QImage ziel(plot::Geraeteflaeche::geraetemass(600, verhaeltnis),
                    plot::Geraeteflaeche::geraetemass(400, verhaeltnis), QImage::Format_RGB32);
        ziel.setDevicePixelRatio(verhaeltnis);
        ziel.fill(fremdfarbe);
        feld.render(&ziel);
        return ziel;
    }

    // The same pass drawn on the surface directly, at ratio r.
    QImage direkt(qreal r) const
    {
        QImage bild(plot::Geraeteflaeche::geraetemass(600, r), plot::Geraeteflaeche::geraetemass(400, r),
                    plot::QtZeichenflaeche::bildformat);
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

// At every ratio, whole or fractional, the picture is the pass at that ratio, and the device
// gets it pixel for pixel, with nothing scaled.
TEST_F(Hochaufloesend, JedesVerhaeltnisEinsZuEins)
{
    for (const qreal r : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << r);
        const QImage ziel = gerendert(r);
        const QImage& bild = feld.bild();
        EXPECT_EQ(bild.size(), ziel.size());
        EXPECT_EQ(bild.devicePixelRatio(), r);
        EXPECT_EQ(bild, direkt(r));
        EXPECT_EQ(ziel, bild.convertToFormat(ziel.format()));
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

QImage ohneverhaeltnis(QImage bild)
{
    bild = bild.convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(1);
    return bild;
}

// A pass drawn straight into what the window shows: a failed one puts the last complete
// picture back on screen, over what it had begun.
TEST_F(Hochaufloesend, AufDemSchirmBleibtNachEinemFehlschlagDasLetzteBild)
{
    feld.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&feld));
    feld.repaint();
    const QImage vorher = ohneverhaeltnis(feld.bild());
    ASSERT_EQ(aufdemschirm(feld).copy(vorher.rect()), vorher);

    // The scroll position's line t and marker are gone once the pass fails after the axes.
    tschritt = u"abc";
    feld.repaint();
    EXPECT_EQ(aufdemschirm(feld).copy(vorher.rect()), vorher);
    EXPECT_EQ(ohneverhaeltnis(feld.bild()), vorher);
}

// Where another control lies over part of the field, the pass leaves its pixels alone; the
// rest of the field shows the pass. At 11, 11 the field lies on whole device pixels at ratios
// 1 and 2 but not at 1.5.
TEST_F(Hochaufloesend, EinSteuerelementUeberDemFeldBleibtStehen)
{
    QWidget fenster;
    fenster.resize(700, 500);
    plattform::Zeichenfeld kind(&fenster);
    kind.setGeometry(11, 11, 600, 400);
    kind.beimalen([&] { plot::zeichenpass(kind.leinwand(), eingaben()); });
    QWidget decke(&fenster);
    decke.setGeometry(200, 150, 80, 60);
    decke.setAutoFillBackground(true);
    QPalette farben = decke.palette();
    farben.setColor(QPalette::Window, Qt::magenta);
    decke.setPalette(farben);
    decke.raise();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    kind.repaint();

    const qreal r = fenster.devicePixelRatio();
    const QImage schirm = aufdemschirm(fenster);
    const QImage pass = ohneverhaeltnis(kind.bild());
    ASSERT_EQ(pass.size(),
              QSize(plot::Geraeteflaeche::geraetemass(600, r), plot::Geraeteflaeche::geraetemass(400, r)));
    const QRect bedeckt(plot::Geraeteflaeche::geraetemass(200, r), plot::Geraeteflaeche::geraetemass(150, r),
                        plot::Geraeteflaeche::geraetemass(80, r), plot::Geraeteflaeche::geraetemass(60, r));
    const QPoint ecke(plot::Geraeteflaeche::geraetemass(11, r), plot::Geraeteflaeche::geraetemass(11, r));
    int anders = 0;
    int magentaunter = 0;
    for (int y = 0; y < pass.height(); ++y) {
        for (int x = 0; x < pass.width(); ++x) {
            const QPoint p = ecke + QPoint(x, y);
            if (bedeckt.adjusted(-1, -1, 1, 1).contains(p)) {
                magentaunter += bedeckt.adjusted(1, 1, -1, -1).contains(p) && schirm.pixel(p) == fremdfarbe;
                continue;
            }
            anders += schirm.pixel(p) != pass.pixel(x, y);
        }
    }
    EXPECT_EQ(anders, 0);
    EXPECT_EQ(magentaunter, (bedeckt.width() - 2) * (bedeckt.height() - 2));
}

// The field's own device: the picture has the ratio of the screen (1 here; run with
// QT_SCALE_FACTOR=2 for a high-density one).
TEST_F(Hochaufloesend, BildschirmVerhaeltnis)
{
    const qreal r = feld.devicePixelRatio();
    RecordProperty("verhaeltnis", std::to_string(r));
    const QImage gegriffen = feld.grab().toImage();
    const QImage& bild = feld.bild();
    EXPECT_EQ(bild.devicePixelRatio(), r);
    EXPECT_EQ(bild.size(),
              QSize(plot::Geraeteflaeche::geraetemass(600, r), plot::Geraeteflaeche::geraetemass(400, r)));
    EXPECT_EQ(bild, direkt(r));
    EXPECT_EQ(gegriffen.convertToFormat(bild.format()), bild);
}

} // namespace
