#include "gemeinsam/fenstertest.h"

#include <QBackingStore>
#include <QTest>

#include "plattform/regionaleinstellungen.h"
#include "tables/wertetabellen.h"

QImage aufdemschirm(QWidget& fenster)
{
    QPaintDevice* speicher = fenster.backingStore() ? fenster.backingStore()->paintDevice() : nullptr;
    if (!speicher || speicher->devType() != QInternal::Image) {
        ADD_FAILURE() << "no backing store image";
        return {};
    }
    QImage bild = static_cast<QImage*>(speicher)->convertToFormat(QImage::Format_RGB32);
    bild.setDevicePixelRatio(1);
    return bild;
}

std::vector<QWidget*> tabrunde(Qt::Key taste, std::size_t schritte)
{
    std::vector<QWidget*> besucht;
    for (std::size_t i = 0; i < schritte; ++i) {
        QWidget* jetzt = QApplication::focusWidget();
        QTest::keyClick(jetzt ? jetzt : QApplication::activeWindow(), taste,
                        taste == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        besucht.push_back(QApplication::focusWidget());
    }
    return besucht;
}

void Fenstertest::SetUp()
{
    fwerte.fill(0.0);
    ablwerte.fill(0.0);
    plattform::setzedezimaltrenner(trenner);
    plattform::setzemeldungsempfaenger([this](const plattform::Meldung& m) { meldungen.push_back(m); });
    fenster = std::make_unique<Tffunkt>();
    fenster->resize(1000, 700);
    fenster->show();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    ereignisseabarbeiten();
}

void Fenstertest::TearDown()
{
    fenster.reset();
    plattform::setzemeldungsempfaenger({});
    ereignisseabarbeiten();
}

void Fenstertest::ereignisseabarbeiten()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

std::vector<QString> Fenstertest::texte(plattform::Meldungsart art) const
{
    std::vector<QString> ergebnis;
    for (const auto& m : meldungen) {
        if (m.art == art) {
            ergebnis.push_back(m.text);
        }
    }
    return ergebnis;
}
