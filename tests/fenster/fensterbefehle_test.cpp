// The small window commands: the t-step check, the scroll bar's repaint, the panels, the end.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include "gemeinsam/fenstertest.h"
#include "gemeinsam/malbeobachter.h"
#include "plattform/radiogruppe.h"
#include "plattform/zeichenfeld.h"
#include "tables/wertetabellen.h"

namespace {

using Befehle = Fenstertest;
using plattform::Meldungsart;

const QString tschrittmeldung = QStringLiteral("Angabe für Schrittweite muss ganzzahlig sein!");

TEST_F(Befehle, TabAusEtdxPrueftDenText)
{
    struct Fall {
        const char* text;
        bool angenommen;
    };
    const Fall faelle[] = {{"2,5", false}, {"3 ", false}, {"", false},  {"-$10", false},
                           {" +3", true},  {"$A", true},  {"007", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        meldungen.clear();
        fenster->etdx->setFocus(Qt::OtherFocusReason);
        fenster->etdx->setText(fall.text);
        QTest::keyClick(fenster->etdx, Qt::Key_Tab);
        if (fall.angenommen) {
            EXPECT_TRUE(meldungen.empty());
            EXPECT_EQ(fenster->etdx->text(), fall.text); // kept exactly as typed
            EXPECT_EQ(QApplication::focusWidget(), fenster->cbabl);
        } else {
            EXPECT_EQ(texte(Meldungsart::information), std::vector<QString>{tschrittmeldung});
            EXPECT_EQ(fenster->etdx->text(), "1");
            // The message drops the focus move: the field keeps the focus for a new value.
            EXPECT_EQ(QApplication::focusWidget(), fenster->etdx);
        }
    }
}

TEST_F(Befehle, ShiftTabUndKlickPruefenEbenso)
{
    fenster->etdx->setFocus(Qt::OtherFocusReason);
    fenster->etdx->setText("1.0");
    QTest::keyClick(fenster->etdx, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(texte(Meldungsart::information).size(), 1u);
    EXPECT_EQ(fenster->etdx->text(), "1");

    fenster->etdx->setText("1e2");
    QTest::mouseClick(fenster->eka, Qt::LeftButton);
    EXPECT_EQ(texte(Meldungsart::information).size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), fenster->etdx);
}

TEST_F(Befehle, DerKlickDerDenFokusBewegenSollteWirktNichtNachDerMeldung)
{
    fenster->etdx->setFocus(Qt::OtherFocusReason);
    fenster->etdx->setText("2,5");
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    EXPECT_EQ(texte(Meldungsart::information), std::vector<QString>{tschrittmeldung});
    EXPECT_EQ(fwerte[0], 0.0); // the table command did not run
    EXPECT_EQ(QApplication::focusWidget(), fenster->etdx);

    // With a whole number the same click moves the focus and acts.
    fenster->etdx->setText("2");
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    EXPECT_EQ(fwerte[0], 7.0);
    EXPECT_EQ(QApplication::focusWidget(), fenster->bnfunkt);
    EXPECT_EQ(texte(Meldungsart::information).size(), 1u);

    // And the next click after a dropped one is not swallowed.
    fenster->etdx->setFocus(Qt::OtherFocusReason);
    fenster->etdx->setText("x");
    QTest::mouseClick(fenster->cbabl, Qt::LeftButton);
    EXPECT_FALSE(fenster->cbabl->isChecked());
    QTest::mouseClick(fenster->cbabl, Qt::LeftButton);
    EXPECT_TRUE(fenster->cbabl->isChecked());
}

TEST_F(Befehle, EnterInEtdxLaeuftOhnePruefungDiePruefungFolgtBeimVerlassen)
{
    fenster->etdx->setFocus(Qt::OtherFocusReason);
    fenster->etdx->setText("2,5");
    QTest::keyClick(fenster->etdx, Qt::Key_Return);
    EXPECT_EQ(fwerte[0], 7.0);
    EXPECT_TRUE(texte(Meldungsart::information).empty());
    EXPECT_EQ(fenster->etdx->text(), "2,5");

    QTest::keyClick(fenster->etdx, Qt::Key_Tab);
    EXPECT_EQ(texte(Meldungsart::information), std::vector<QString>{tschrittmeldung});
    EXPECT_EQ(fenster->etdx->text(), "1");
}

TEST_F(Befehle, FensterwechselUndMeldungenPruefenNicht)
{
    fenster->etdx->setFocus(Qt::OtherFocusReason);
    fenster->etdx->setText("2,5");

    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(QApplication::focusWidget(), fenster->etdx);

    // A real message window opening and closing over the field.
    plattform::setzemeldungsempfaenger({});
    fenster->eka->setText("abc");
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    QTest::keyClick(fenster->etdx, Qt::Key_Return);
    EXPECT_EQ(fenster->eka->text(), "1");
    EXPECT_EQ(fenster->etdx->text(), "2,5");
}

TEST_F(Befehle, EchteMeldungDerPruefung)
{
    plattform::setzemeldungsempfaenger({});
    fenster->etdx->setFocus(Qt::OtherFocusReason);
    fenster->etdx->setText("2,5");
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        // The field still holds what was typed while the message is open.
        EXPECT_EQ(ffunkt->etdx->text(), "2,5");
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(fenster->etdx, Qt::Key_Tab);
    EXPECT_EQ(text, tschrittmeldung);
    EXPECT_EQ(fenster->etdx->text(), "1");
}

TEST_F(Befehle, JedeNeuePositionMaltSofortUndEinmal)
{
    int gemalt = 0;
    const testhilfen::Malbeobachter zaehler(*fenster->pbzfeld, [&gemalt](const QPaintEvent&) { ++gemalt; });
    fenster->sbpos->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(fenster->sbpos, Qt::Key_Right);
    EXPECT_EQ(fenster->sbpos->value(), 1);
    EXPECT_EQ(gemalt, 1); // inside the handler, before the key event returned
    QTest::keyClick(fenster->sbpos, Qt::Key_PageDown);
    EXPECT_EQ(fenster->sbpos->value(), 2);
    QTest::keyClick(fenster->sbpos, Qt::Key_End);
    EXPECT_EQ(fenster->sbpos->value(), 600);
    EXPECT_EQ(gemalt, 3);

    QTest::keyClick(fenster->sbpos, Qt::Key_Right);
    QTest::keyClick(fenster->sbpos, Qt::Key_PageDown);
    EXPECT_EQ(fenster->sbpos->value(), 600);
    EXPECT_EQ(gemalt, 3); // a step at the end changes nothing and paints nothing

    QTest::keyClick(fenster->sbpos, Qt::Key_Home);
    EXPECT_EQ(fenster->sbpos->value(), 0);
    QTest::keyClick(fenster->sbpos, Qt::Key_Left);
    EXPECT_EQ(gemalt, 4);
}

TEST_F(Befehle, ZiehenMaltEinmalJeGemeldeterPosition)
{
    QScrollBar* leiste = fenster->sbpos;
    QStyleOptionSlider opt;
    opt.initFrom(leiste);
    opt.orientation = Qt::Horizontal;
    opt.minimum = leiste->minimum();
    opt.maximum = leiste->maximum();
    opt.sliderPosition = leiste->sliderPosition();
    opt.sliderValue = leiste->value();
    opt.singleStep = leiste->singleStep();
    opt.pageStep = leiste->pageStep();
    opt.upsideDown = false;
    const QRect griff =
        leiste->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, leiste);
    ASSERT_TRUE(griff.isValid());

    int gemalt = 0;
    const testhilfen::Malbeobachter zaehler(*fenster->pbzfeld, [&gemalt](const QPaintEvent&) { ++gemalt; });
    std::vector<int> positionen;
    QObject::connect(leiste, &QScrollBar::valueChanged, [&](int p) { positionen.push_back(p); });
    QPoint ort = griff.center();
    QTest::mousePress(leiste, Qt::LeftButton, Qt::NoModifier, ort);
    for (int i = 0; i < 5; ++i) {
        ort += QPoint(40, 0);
        QMouseEvent bewegung(QEvent::MouseMove, ort, leiste->mapToGlobal(ort), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
        QApplication::sendEvent(leiste, &bewegung);
    }
    const int vordemloslassen = gemalt;
    QTest::mouseRelease(leiste, Qt::LeftButton, Qt::NoModifier, ort);

    ASSERT_GE(positionen.size(), 3u);
    EXPECT_EQ(gemalt, static_cast<int>(positionen.size()));
    EXPECT_EQ(vordemloslassen, gemalt); // releasing at the last position paints nothing
    EXPECT_GT(leiste->value(), 0);
}

TEST_F(Befehle, TafelnUeberdeckenSichInDerReihenfolgeIhresOeffnens)
{
    Tffunkt& f = *fenster;
    // A point inside the information panel, which lies wholly inside the help panel.
    const QPoint mitte = f.gbinfo->geometry().center();
    f.Info1->trigger();
    EXPECT_TRUE(f.gbinfo->isVisible());
    EXPECT_TRUE(f.gbinfo->isAncestorOf(f.klientbereich()->childAt(mitte)) ||
                f.klientbereich()->childAt(mitte) == f.gbinfo);

    f.Anleitung1->trigger();
    // The panel is opaque: in its margin over the plot the window colour shows, not the plot.
    const QImage bild = f.klientbereich()->grab().toImage();
    const QPoint rand = f.gbhilfe->geometry().topLeft() + QPoint(6, 200);
    ASSERT_TRUE(f.pbzfeld->geometry().contains(rand));
    EXPECT_EQ(bild.pixelColor(rand), f.gbhilfe->palette().color(QPalette::Window));
    QWidget* oben = f.klientbereich()->childAt(mitte);
    EXPECT_TRUE(oben == f.gbhilfe || f.gbhilfe->isAncestorOf(oben));
    EXPECT_TRUE(f.gbinfo->isVisible());

    QTest::mouseClick(f.bhilfeende, Qt::LeftButton);
    EXPECT_FALSE(f.gbhilfe->isVisible());
    oben = f.klientbereich()->childAt(mitte);
    EXPECT_TRUE(oben == f.gbinfo || f.gbinfo->isAncestorOf(oben));

    f.Anleitung1->trigger();
    f.Anleitung1->trigger(); // again: still shown, in front
    EXPECT_TRUE(f.gbhilfe->isVisible());
    f.Info1->trigger();
    oben = f.klientbereich()->childAt(mitte);
    EXPECT_TRUE(oben == f.gbinfo || f.gbinfo->isAncestorOf(oben));
}

TEST_F(Befehle, ZurueckLaesstKeinSteuerelementMitFokusTabBeginntVorn)
{
    Tffunkt& f = *fenster;
    f.Info1->trigger();
    QTest::mouseClick(f.Button5, Qt::LeftButton);
    EXPECT_FALSE(f.gbinfo->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), fenster.get());
    QTest::keyClick(fenster.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.rgfunktauswahl->eintrag(0));

    // Enter with no control focused presses the default button.
    f.Anleitung1->trigger();
    f.bhilfeende->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.bhilfeende, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(fenster.get(), Qt::Key_Return);
    EXPECT_EQ(fwerte[0], 7.0);
}

TEST_F(Befehle, MemotexteBleibenBeimWiederoeffnen)
{
    Tffunkt& f = *fenster;
    f.Anleitung1->trigger();
    f.Memo1->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(f.Memo1, "Notiz");
    QTest::mouseClick(f.bhilfeende, Qt::LeftButton);
    f.Anleitung1->trigger();
    EXPECT_TRUE(f.Memo1->toPlainText().contains("Notiz"));
}

TEST_F(Befehle, EndeUndSchliessenBeendenOhneFrage)
{
    // The event loop ends with the last window; no window may remain open, none may ask.
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    const auto offeneFenster = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            n += w->isVisible() ? 1 : 0;
        }
        return n;
    };
    QTest::mouseClick(fenster->Button1, Qt::LeftButton);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(offeneFenster(), 0);
    EXPECT_TRUE(meldungen.empty());

    fenster->show();
    EXPECT_TRUE(fenster->close()); // the close box and Alt+F4 close the window the same way
    EXPECT_EQ(offeneFenster(), 0);
}

} // namespace
