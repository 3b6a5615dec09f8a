// A scroll step repaints only what it changes (the thumb's old and new place, the slope field,
// the strip of its group box that the field uncovers), and the group box paints from a picture
// it keeps. Neither may change a pixel: after steps in both directions the window shows what a
// full repaint shows, and the kept picture is what Qt's own group box paints, after changes of
// style, palette, font, enabled state and size. Run with QT_SCALE_FACTOR=2 for a high-density
// screen.

#include <QBackingStore>
#include <QCheckBox>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "gemeinsam/fenstertest.h"
#include "gemeinsam/malbeobachter.h"
#include "plot/geraeteflaeche.h"

namespace {

constexpr QRgb magenta = 0xFFFF00FFu; // no colour of the window

// The widget rendered on magenta at the screen's ratio, in the backing store's pixel format
// (a style's blending may round differently in another).
QImage gerendert(QWidget& w, QWidget::RenderFlags wie)
{
    const QPaintDevice* speicher =
        w.window()->backingStore() ? w.window()->backingStore()->paintDevice() : nullptr;
    const QImage::Format format = speicher && speicher->devType() == QInternal::Image
                                      ? static_cast<const QImage*>(speicher)->format()
                                      : QImage::Format_RGB32;
    const qreal r = w.devicePixelRatio();
    QImage bild(plot::Geraeteflaeche::geraetemass(w.width(), r), plot::Geraeteflaeche::geraetemass(w.height(), r),
                format);
    bild.setDevicePixelRatio(r);
    bild.fill(magenta);
    w.render(&bild, QPoint(), QRegion(), wie);
    bild = bild.convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(1);
    return bild;
}

// Both pictures are RGB32 (gerendert, aufdemschirm): a row is read as words.
int magentapunkte(const QImage& bild)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        n += static_cast<int>(std::count(zeile, zeile + bild.width(), magenta));
    }
    return n;
}

// A change of how the window looks, applied to the shown window.
struct Aenderung {
    const char* name;
    std::function<void(Tffunkt&, QStyle&)> anwenden;
};

std::vector<Aenderung> aenderungen()
{
    return {
        {"keine", [](Tffunkt&, QStyle&) {}},
        {"farben",
         [](Tffunkt& f, QStyle&) {
             QPalette p = f.palette();
             p.setColor(QPalette::Window, QColor(200, 220, 190));
             p.setColor(QPalette::WindowText, QColor(120, 0, 60));
             p.setColor(QPalette::Light, QColor(250, 250, 120));
             p.setColor(QPalette::Dark, QColor(40, 90, 160));
             p.setColor(QPalette::Mid, QColor(90, 130, 190));
             p.setColor(QPalette::Button, QColor(230, 180, 140));
             p.setColor(QPalette::Base, QColor(240, 240, 255));
             p.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 20, 20));
             f.setPalette(p);
         }},
        {"rahmenfarben", // the frame's colours alone: neither the title's nor the ground's
         [](Tffunkt& f, QStyle&) {
             QPalette p = f.palette();
             p.setColor(QPalette::Light, QColor(255, 160, 0));
             p.setColor(QPalette::Dark, QColor(0, 120, 60));
             p.setColor(QPalette::Midlight, QColor(255, 200, 90));
             p.setColor(QPalette::Shadow, QColor(90, 0, 90));
             f.setPalette(p);
         }},
        {"stil",
         [](Tffunkt& f, QStyle& stil) {
             // Every control, as an application-wide style would.
             for (QWidget* w : f.findChildren<QWidget*>()) {
                 w->setStyle(&stil);
             }
         }},
        {"schrift", [](Tffunkt& f, QStyle&) { f.setFont(QFont(QStringLiteral("Liberation Serif"), 13)); }},
        {"gesperrt", [](Tffunkt& f, QStyle&) { f.gbm->setEnabled(false); }},
        {"schmaler", [](Tffunkt& f, QStyle&) { f.gbm->resize(450, f.gbm->height() + 6); }},
    };
}

// The same changes with the change of style last: after it the classic style's own paths are
// no longer taken, so the changes before it test them.
std::vector<Aenderung> stilzuletzt()
{
    std::vector<Aenderung> folge = aenderungen();
    std::stable_partition(folge.begin(), folge.end(),
                          [](const Aenderung& a) { return std::string(a.name) != "stil"; });
    return folge;
}

class Rollschritt : public Fenstertest {
protected:
    void SetUp() override
    {
        Fenstertest::SetUp();
        fenster->eka->setText("1");
        fenster->ekb->setText("0");
        fenster->ekc->setText("-1");
        fenster->neuewtabelle(nullptr);
        fenster->cbabl->setChecked(true);
        ereignisseabarbeiten();
    }

    // One step as the user makes it: the immediate repaint, then what it marked for later.
    void schritt(int p)
    {
        fenster->sbpos->setValue(p);
        ereignisseabarbeiten();
    }

    // What the window shows now against Qt painting every control of it afresh (rendered on
    // magenta: every control that Qt no longer paints beneath paints every pixel of its own).
    void wievoll(const std::string& wo)
    {
        SCOPED_TRACE(wo);
        const QImage schirm = aufdemschirm(*fenster);
        const QImage voll = gerendert(*fenster, QWidget::DrawWindowBackground | QWidget::DrawChildren);
        ASSERT_FALSE(voll.isNull());
        EXPECT_EQ(magentapunkte(voll), 0);
        ASSERT_EQ(schirm.size(), voll.size());
        QRect anders;
        for (int y = 0; y < voll.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(schirm.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(voll.constScanLine(y));
            for (int x = 0; x < voll.width(); ++x) {
                if (a[x] != b[x]) {
                    anders |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_TRUE(anders.isEmpty()) << "the steps left pixels that differ in " << anders.x() << ", "
                                      << anders.y() << ", " << anders.width() << " x " << anders.height();
    }

    std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
};

// Single steps right and back where the field is whole in its box, where the box cuts it off
// and where it lies wholly outside it at the right end, with jumps between these stretches
// (every step is a whole paint pass, so not every position of the range), after each change
// of look. A pixel left behind stays wrong until something paints it anew, so it shows at the
// next comparison.
TEST_F(Rollschritt, SchritteZeigenWasVollesNeuzeichnenZeigt)
{
    ASSERT_TRUE(fusion);
    const int strecken[][2] = {{41, 47}, {120, 126}, {296, 304}, {476, 484}, {588, 600}};
    for (const Aenderung& a : aenderungen()) {
        SCOPED_TRACE(a.name);
        for (int p = 0; p <= 40; ++p) {
            schritt(p); // the kept pictures in the old look
        }
        a.anwenden(*fenster, *fusion);
        ereignisseabarbeiten();
        for (const auto& [von, bis] : strecken) {
            for (int p = von; p <= bis; ++p) {
                schritt(p);
            }
            wievoll("right to " + std::to_string(bis));
        }
        for (auto s = std::rbegin(strecken); s != std::rend(strecken); ++s) {
            for (int p = (*s)[1] - 1; p >= (*s)[0]; --p) {
                schritt(p);
            }
            wievoll("left to " + std::to_string((*s)[0]));
        }
        // Jumps, and a value whose thumb stays where it is.
        for (const int p : {17, 18, 555, 556, 3}) {
            schritt(p);
        }
        wievoll("jumps");
    }
}

// With the window's style a step repaints the thumb's old and new place in the bar, not the
// whole bar; with another style, the whole bar.
TEST_F(Rollschritt, SchrittMaltBeiDerLeisteNurDenDaumen)
{
    ASSERT_TRUE(fusion);
    if (fenster->devicePixelRatio() != std::floor(fenster->devicePixelRatio())) {
        GTEST_SKIP() << "the whole bar at a ratio that is not whole";
    }
    QScrollBar& leiste = *fenster->sbpos;
    schritt(100);
    for (const bool klassisch : {true, false}) {
        SCOPED_TRACE(klassisch ? "the window's style" : "Fusion");
        if (!klassisch) {
            leiste.setStyle(fusion.get());
            ereignisseabarbeiten();
        }
        QRegion bereich;
        const testhilfen::Malbeobachter protokoll(leiste,
                                                  [&bereich](const QPaintEvent& e) { bereich += e.region(); });
        schritt(klassisch ? 130 : 100);
        const QRect gemalt = bereich.boundingRect();
        if (klassisch) {
            EXPECT_FALSE(gemalt.isEmpty());
            EXPECT_LT(gemalt.width(), leiste.width() / 4) << gemalt.x() << " to " << gemalt.right();
        } else {
            EXPECT_EQ(gemalt, leiste.rect());
        }
    }
}

// The box's kept picture is what Qt's own group box paints in the same state, at the screen's
// ratio: drawn anew after every change, never the picture of the look before.
TEST_F(Rollschritt, GruppenbildWieQtsGruppe)
{
    ASSERT_TRUE(fusion);
    // Qt's group box beside ours, with the same parent, title and geometry; never shown.
    auto* qts = new QGroupBox(fenster->gbm->title(), fenster->gbm->parentWidget());
    qts->hide();
    QWidget* unsere = fenster->gbm;
    for (const Aenderung& a : aenderungen()) {
        SCOPED_TRACE(a.name);
        schritt(7);
        gerendert(*unsere, QWidget::DrawWindowBackground); // a picture in the old look
        a.anwenden(*fenster, *fusion);
        qts->setStyle(unsere->style());
        qts->setEnabled(unsere->isEnabled());
        qts->setGeometry(unsere->geometry());
        ereignisseabarbeiten(); // Qt's repaint for the change, then the new picture
        schritt(8);
        unsere->repaint(); // all of it from the picture
        // On screen: the box's pixels outside the slope field.
        const qreal r = fenster->devicePixelRatio();
        const QImage bild = gerendert(*qts, QWidget::DrawWindowBackground);
        EXPECT_EQ(magentapunkte(bild), 0);
        EXPECT_TRUE(gerendert(*unsere, QWidget::DrawWindowBackground) == bild) << "rendered";
        ereignisseabarbeiten();
        EXPECT_TRUE(gerendert(*unsere, QWidget::DrawWindowBackground) == bild) << "rendered again";
        const QImage schirm = aufdemschirm(*fenster);
        const QPoint ecke = unsere->mapTo(fenster.get(), QPoint(0, 0));
        // Where the box's corner falls inside a device pixel, Qt paints it (ours too, then)
        // rounded otherwise than the box drawn alone at a whole corner: nothing to compare.
        const QPointF geraeteecke = QPointF(ecke) * r;
        if (geraeteecke != QPointF(geraeteecke.toPoint())) {
            EXPECT_FALSE(unsere->testAttribute(Qt::WA_OpaquePaintEvent)) << "painted as Qt's own";
            continue;
        }
        const QRect feld = fenster->em->geometry();
        int anders = 0;
        for (int y = 0; y < bild.height(); ++y) {
            for (int x = 0; x < bild.width(); ++x) {
                const QPoint logisch(static_cast<int>(x / r), static_cast<int>(y / r));
                if (!feld.adjusted(-1, -1, 1, 1).contains(logisch)) {
                    anders += schirm.pixel(plot::Geraeteflaeche::geraetemass(ecke.x(), r) + x,
                                           plot::Geraeteflaeche::geraetemass(ecke.y(), r) + y) != bild.pixel(x, y);
                }
            }
        }
        EXPECT_EQ(anders, 0) << "on screen";
    }
}

// The slope field paints itself while it is disabled and its paint covers its rect. Its
// pixels are those of Qt's own line edit with the same text, look and size, at the screen's
// ratio: texts that fit, texts longer than the field (Qt shows their end), and texts that
// follow a longer one (Qt keeps the scroll while the end stays in view). The change of style
// comes last: Fusion's rounded corners leave pixels uncovered, and so do the classic style's
// one-pixel frame lines at ratio 2; there Qt paints the field.
TEST_F(Rollschritt, FeldWieQtsFeld)
{
    ASSERT_TRUE(fusion);
    auto* qts = new QLineEdit(fenster->gbm); // beside ours, never shown
    qts->hide();
    QLineEdit* unseres = fenster->em;
    const std::vector<Aenderung> folge = stilzuletzt();
    const QString texte[] = {"1,01",
                             "-5,9899999999999",
                             "0,0100000000000001",
                             "-0,01000000000000012345",
                             "-0,0100000000000001",
                             "0,0100000000000001",
                             "12",
                             "",
                             "-0,01000000000000012345",
                             "-3,58",
                             "\u0162\u0150"}; // ink beyond the font's line
    for (const Aenderung& a : folge) {
        SCOPED_TRACE(a.name);
        a.anwenden(*fenster, *fusion);
        ereignisseabarbeiten();
        qts->setStyle(unseres->style());
        // No font of its own: face, size and the unshaped setting follow the window's.
        EXPECT_EQ(QFontInfo(unseres->font()).family(), QFontInfo(fenster->font()).family());
        EXPECT_EQ(QFontInfo(unseres->font()).pixelSize(), QFontInfo(fenster->font()).pixelSize());
        EXPECT_TRUE(unseres->font().styleStrategy() & QFont::PreferNoShaping);
        qts->setFont(unseres->font());
        qts->setEnabled(unseres->isEnabled());
        qts->setGeometry(unseres->geometry());
        const bool klassisch = std::string(a.name) != "stil";
        EXPECT_EQ(unseres->testAttribute(Qt::WA_OpaquePaintEvent), klassisch && fenster->devicePixelRatio() == 1);
        for (const QString& text : texte) {
            SCOPED_TRACE(text.toStdString());
            unseres->setText(text);
            qts->setText(text);
            const QImage bild = gerendert(*qts, {});
            if (unseres->testAttribute(Qt::WA_OpaquePaintEvent)) {
                EXPECT_EQ(magentapunkte(bild), 0);
            }
            EXPECT_TRUE(gerendert(*unseres, {}) == bild);
        }
    }
}

// The scroll bar draws its track and thumb from pictures it keeps. Its pixels are those of Qt's
// own scroll bar with the same range, value, look and size: with the thumb at either end, beside
// an arrow and in the middle, and with the focus frame on the thumb.
TEST_F(Rollschritt, LeisteWieQtsLeiste)
{
    ASSERT_TRUE(fusion);
    QScrollBar* unsere = fenster->sbpos;
    auto* qts = new QScrollBar(Qt::Horizontal, unsere->parentWidget());
    qts->setRange(unsere->minimum(), unsere->maximum());
    qts->setPageStep(unsere->pageStep());
    qts->show(); // for the focus; beneath the bar where no other control is
    qts->setGeometry(unsere->geometry().translated(0, unsere->height()));
    const std::vector<Aenderung> folge = stilzuletzt();
    for (const Aenderung& a : folge) {
        SCOPED_TRACE(a.name);
        a.anwenden(*fenster, *fusion);
        qts->setStyle(unsere->style());
        ereignisseabarbeiten();
        // Where Qt's bar leaves a device pixel unpainted (at 1.25, a column at the thumb's
        // edge), ours shows what lies beneath it.
        const QWidget& eltern = *unsere->parentWidget();
        const QRgb darunter = eltern.palette().color(eltern.backgroundRole()).rgb();
        const bool ganz = fenster->devicePixelRatio() == std::floor(fenster->devicePixelRatio());
        const auto abweichungen = [&](const QImage& u, const QImage& q) {
            EXPECT_EQ(u.size(), q.size());
            int n = 0;
            for (int y = 0; y < q.height(); ++y) {
                for (int x = 0; x < q.width(); ++x) {
                    const bool leer = q.pixel(x, y) == magenta;
                    EXPECT_FALSE(leer && ganz) << "Qt's bar leaves " << x << ", " << y << " unpainted";
                    n += u.pixel(x, y) != (leer ? darunter : q.pixel(x, y));
                }
            }
            return n;
        };
        for (const int wert : {0, 1, 2, 150, 299, 300, 301, 599, 600}) {
            SCOPED_TRACE(wert);
            unsere->setValue(wert);
            qts->setValue(wert);
            EXPECT_EQ(abweichungen(gerendert(*unsere, {}), gerendert(*qts, {})), 0);
            unsere->setFocus(Qt::TabFocusReason);
            const QImage mitfokus = gerendert(*unsere, {});
            qts->setFocus(Qt::TabFocusReason);
            EXPECT_EQ(abweichungen(mitfokus, gerendert(*qts, {})), 0) << "with the focus";
            qts->clearFocus();
        }
    }
}

} // namespace
