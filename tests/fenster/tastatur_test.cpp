// Keyboard rules of the window: the tab order across parents, Enter as the default button.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "gemeinsam/fenstertest.h"
#include "plattform/radiogruppe.h"
#include "tables/wertetabellen.h"

namespace {

using Tastatur = Fenstertest;

TEST_F(Tastatur, TabReihenfolgeUeberAlleElternHinweg)
{
    Tffunkt& f = *fenster;
    QRadioButton* auswahl = f.rgfunktauswahl->eintrag(0);
    EXPECT_EQ(QApplication::focusWidget(), auswahl);
    const std::vector<QWidget*> soll = {f.eka,   f.ekb,     f.ekc,     f.etdx, f.cbabl,
                                        f.sbpos, f.Button1, f.bnfunkt, auswahl};
    EXPECT_EQ(tabrunde(Qt::Key_Tab, soll.size()), soll);

    const std::vector<QWidget*> rueckwaerts = {f.bnfunkt, f.Button1, f.sbpos, f.cbabl, f.etdx,
                                               f.ekc,     f.ekb,     f.eka,   auswahl};
    EXPECT_EQ(tabrunde(Qt::Key_Backtab, rueckwaerts.size()), rueckwaerts);
}

TEST_F(Tastatur, TabReihenfolgeMitDenFeldernDerArtUndDenTafeln)
{
    Tffunkt& f = *fenster;
    QTest::mouseClick(f.rgfunktauswahl->eintrag(2), Qt::LeftButton);
    f.gbhilfe->show();
    f.gbinfo->show();
    QRadioButton* auswahl = f.rgfunktauswahl->eintrag(2);
    ASSERT_EQ(QApplication::focusWidget(), auswahl);
    const std::vector<QWidget*> soll = {f.eka,        f.ekb,   f.ekc,   f.ekd,     f.eke,
                                        f.etdx,       f.cbabl, f.sbpos, f.Button1, f.bnfunkt,
                                        f.bhilfeende, f.Memo1, f.Memo3, f.Button5, auswahl};
    EXPECT_EQ(tabrunde(Qt::Key_Tab, soll.size()), soll);
}

TEST_F(Tastatur, EnterInEinemFeldDruecktDenStandardknopfOhneDenFokusZuBewegen)
{
    struct Fall {
        const char* name;
        QWidget* ziel;
    };
    Tffunkt& f = *fenster;
    const Fall faelle[] = {{"eka", f.eka},     {"ekc", f.ekc},     {"etdx", f.etdx},
                           {"cbabl", f.cbabl}, {"sbpos", f.sbpos}, {"auswahl", f.rgfunktauswahl->eintrag(0)}};
    double a = 1.0;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new coefficient a each time, so that every press shows in the table.
        a += 1.0;
        f.eka->setText(QString::number(static_cast<int>(a)));
        fall.ziel->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(fall.ziel, Qt::Key_Return);
        EXPECT_EQ(fwerte[0], 9.0 * a - 2.0);
        EXPECT_EQ(QApplication::focusWidget(), fall.ziel);
    }
    EXPECT_TRUE(texte(plattform::Meldungsart::fehler).empty());
}

TEST_F(Tastatur, EnterMitUmschaltOderStrgDruecktNichts)
{
    fenster->eka->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(fenster->eka, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(fenster->eka, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(fwerte[0], 0.0);
}

TEST_F(Tastatur, EnterAufEinemKnopfDruecktDiesenKnopf)
{
    Tffunkt& f = *fenster;
    f.gbhilfe->show();
    f.bhilfeende->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.bhilfeende, Qt::Key_Return);
    EXPECT_FALSE(f.gbhilfe->isVisible());
    EXPECT_EQ(fwerte[0], 0.0); // not the default button

    f.Button1->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.Button1, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible()); // "Ende"
}

TEST_F(Tastatur, EnterImMemoBeginntEineNeueZeile)
{
    Tffunkt& f = *fenster;
    f.gbhilfe->show();
    f.Memo1->setFocus(Qt::OtherFocusReason);
    const int zeilen = f.Memo1->blockCount();
    QTest::keyClick(f.Memo1, Qt::Key_Return);
    EXPECT_EQ(f.Memo1->blockCount(), zeilen + 1);
    EXPECT_EQ(fwerte[0], 0.0);
}

} // namespace
