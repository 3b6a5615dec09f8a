#include "gemeinsam/fenstertest.h"

#include <QTest>

#include "plattform/regionaleinstellungen.h"
#include "tables/wertetabellen.h"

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
