// "neue Wertetabelle" through the real window: messages, the error box, the plot field.

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "gemeinsam/fenstertest.h"
#include "plattform/radiogruppe.h"
#include "plattform/regionaleinstellungen.h"
#include "plattform/zeichenfeld.h"
#include "tables/wertetabellen.h"

namespace {

using Befehl = Fenstertest;
using plattform::Meldungsart;

TEST_F(Befehl, KnopfFuelltDieTabellen)
{
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    EXPECT_EQ(fwerte[0], 7.0);
    EXPECT_EQ(fwerte[600], 13.0);
    EXPECT_EQ(ablwerte[0], 0.0);
    EXPECT_TRUE(fenster->pbzfeld->isVisible());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Befehl, SchlechteKoeffizientenEineInformationJeFeld)
{
    QTest::mouseClick(fenster->rgfunktauswahl->eintrag(1), Qt::LeftButton);
    fenster->ekb->setText("zwei");
    fenster->ekd->setText("1.5"); // the point is no decimal symbol here
    fenster->eke->setText("unbenutzt");
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].titel, "Information");
    EXPECT_EQ(meldungen[0].text, "Bitte geben Sie den Koeffizienten b richtig an!");
    EXPECT_EQ(meldungen[1].text, "Bitte geben Sie den Koeffizienten d richtig an!");
    EXPECT_EQ(fenster->ekb->text(), "1");
    EXPECT_EQ(fenster->ekd->text(), "1");
    EXPECT_EQ(fenster->eke->text(), "unbenutzt");
    EXPECT_EQ(fwerte[0], -20.0);
}

TEST_F(Befehl, UeberlaufZeigtDieFehlerboxUndLaesstDasFeldVerborgen)
{
    fenster->eka->setText("1e308");
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].art, Meldungsart::fehler);
    EXPECT_EQ(meldungen[0].text, "Gleitkommaüberlauf.");
    EXPECT_EQ(meldungen[0].titel, plattform::anwendungstitel());
    EXPECT_FALSE(fenster->pbzfeld->isVisible());
    EXPECT_EQ(fwerte[0], 0.0);

    fenster->eka->setText("1");
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    EXPECT_TRUE(fenster->pbzfeld->isVisible());
    EXPECT_EQ(fwerte[0], 7.0);
}

TEST_F(Befehl, DieFesteSchrittweiteTraegtDenRegionalenTrenner)
{
    for (const char16_t t : {u'.', u','}) {
        SCOPED_TRACE(static_cast<char>(t));
        plattform::setzedezimaltrenner(t);
        Tffunkt neues;
        EXPECT_EQ(neues.efdx->text(), QString("0") + QChar(t) + "01");
        fwerte.fill(0.0);
        QTest::mouseClick(neues.bnfunkt, Qt::LeftButton);
        EXPECT_TRUE(texte(Meldungsart::fehler).empty());
        EXPECT_EQ(fwerte[600], 13.0);
    }
}

TEST_F(Befehl, EineAenderungDerRegionaleinstellungenWirdUebernommen)
{
    // The system announces a change; the offscreen platform's locale has the point.
    QEvent aenderung(QEvent::LocaleChange);
    QCoreApplication::sendEvent(fenster.get(), &aenderung);
    EXPECT_EQ(plattform::dezimaltrenner(), QLocale::system().decimalPoint().front().unicode());
    EXPECT_EQ(fenster->efdx->text(), QString("0") + QLocale::system().decimalPoint() + "01");
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Befehl, LangeTexteBleibenGanzUndGebenDieGewoehnlicheMeldung)
{
    const QString lang = QString(200000, QLatin1Char('7')) + QStringLiteral("x");
    fenster->eka->setText(lang);
    EXPECT_TRUE(fenster->eka->text() == lang); // no length limit of the field
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    EXPECT_EQ(texte(Meldungsart::information),
              std::vector<QString>{"Bitte geben Sie den Koeffizienten a richtig an!"});
    EXPECT_EQ(fenster->eka->text(), "1");

    fenster->etdx->setFocus(Qt::OtherFocusReason);
    fenster->etdx->setText(lang);
    EXPECT_TRUE(fenster->etdx->text() == lang);
    QTest::keyClick(fenster->etdx, Qt::Key_Tab);
    EXPECT_EQ(texte(Meldungsart::information).back(), "Angabe für Schrittweite muss ganzzahlig sein!");
    EXPECT_EQ(fenster->etdx->text(), "1");
}

TEST_F(Befehl, EchteMeldungWirdVomTestBeantwortet)
{
    plattform::setzemeldungsempfaenger({});
    fenster->eka->setText("abc");
    QString titel, text;
    bool hatsymbol = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        titel = box->windowTitle();
        text = box->text();
        hatsymbol = box->icon() == QMessageBox::Information;
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons().front()->text(), "OK");
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    EXPECT_EQ(titel, "Information");
    EXPECT_EQ(text, "Bitte geben Sie den Koeffizienten a richtig an!");
    EXPECT_TRUE(hatsymbol);
    EXPECT_EQ(fenster->eka->text(), "1");
    EXPECT_EQ(fwerte[0], 7.0);
}

} // namespace
