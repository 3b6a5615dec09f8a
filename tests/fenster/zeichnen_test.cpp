// The plot in the running window: the typical use from start to the marker following the
// scroll bar, and how failures of a paint pass are reported.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "gemeinsam/fenstertest.h"
#include "plattform/radiogruppe.h"
#include "plattform/zeichenfeld.h"

namespace {

using Zeichnen = Fenstertest;
using plattform::Meldungsart;

constexpr QRgb blau = 0xFF0000FF;

// Blue pixels exactly inside the marker's box around (spalte, zeile), none in the rows just
// above and below it: the marker stands on that row (line t may cover its middle).
bool markerbei(const QImage& bild, int spalte, int zeile)
{
    const auto blauezeile = [&](int y) {
        for (int x = spalte - 3; x < spalte + 3; ++x) {
            if (bild.rect().contains(x, y) && bild.pixel(x, y) == blau) {
                return true;
            }
        }
        return false;
    };
    bool innen = false;
    for (int y = zeile - 3; y < zeile + 3; ++y) {
        innen = innen || blauezeile(y);
    }
    return innen && !blauezeile(zeile - 4) && !blauezeile(zeile + 3);
}

void tippen(QLineEdit* feld, const QString& text)
{
    QTest::mouseClick(feld, Qt::LeftButton);
    feld->selectAll();
    QTest::keyClicks(feld, text);
}

void aufposition(QScrollBar* leiste, int p)
{
    // Home, then single steps to the right, as a pupil would with the keyboard.
    leiste->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(leiste, Qt::Key_Home);
    for (int i = 0; i < p; ++i) {
        QTest::keyClick(leiste, Qt::Key_Right);
    }
}

TEST_F(Zeichnen, DerErsteDurchgangZeigtDieNullSteigung)
{
    EXPECT_EQ(fenster->em->text(), "0");
    EXPECT_EQ(fenster->em->x(), 0);
    const QImage& bild = fenster->pbzfeld->bild();
    ASSERT_EQ(bild.size(), QSize(600, 400));
    EXPECT_TRUE(markerbei(bild, 0, 200)); // right half of the marker at the left edge
}

TEST_F(Zeichnen, TypischeBenutzungBisDerPunktDerLeisteFolgt)
{
    Tffunkt& f = *fenster;
    // 1. the kind, 2. the coefficients of f(x) = x^2 and the table command
    QTest::mouseClick(f.rgfunktauswahl->eintrag(0), Qt::LeftButton);
    tippen(f.eka, "1");
    tippen(f.ekb, "0");
    tippen(f.ekc, "0");
    QTest::mouseClick(f.cbabl, Qt::LeftButton);
    QTest::mouseClick(f.bnfunkt, Qt::LeftButton);
    // 3. the plot field was shown again and is painted once the command has returned
    ereignisseabarbeiten();
    EXPECT_EQ(f.em->text(), "-5,9899999999999");
    const QImage& bild = f.pbzfeld->bild();
    EXPECT_EQ(bild.pixel(200, 100), 0xFF000000u);        // f(-1) = 1 on row 100
    EXPECT_EQ(bild.pixel(400, 1) & 0xFFFFFF, 0x008000u); // difference quotient 1.99

    // 4. the scroll bar moves line t, the marker and the slope field at once
    aufposition(f.sbpos, 300);
    EXPECT_EQ(f.em->text(), "0,0100000000000001");
    EXPECT_EQ(f.em->x(), 300);
    EXPECT_TRUE(markerbei(f.pbzfeld->bild(), 300, 199));

    // 5. a new t-step is checked when the field is left and used by the next pass
    tippen(f.etdx, "10");
    QTest::keyClick(f.etdx, Qt::Key_Tab);
    EXPECT_TRUE(meldungen.empty());
    f.sbpos->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.sbpos, Qt::Key_Right);
    QTest::keyClick(f.sbpos, Qt::Key_Left);
    EXPECT_EQ(f.em->text(), "0,1");
    EXPECT_TRUE(markerbei(f.pbzfeld->bild(), 300, 190));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Zeichnen, EinFehlerDesDurchgangsWirdEinmalGemeldet)
{
    Tffunkt& f = *fenster;
    QTest::mouseClick(f.bnfunkt, Qt::LeftButton);
    ereignisseabarbeiten();
    const QImage vorher = f.pbzfeld->bild();
    const QString emvorher = f.em->text();

    f.etdx->setText("0"); // a whole number, so the check lets it pass
    f.pbzfeld->repaint();
    ereignisseabarbeiten();
    EXPECT_EQ(texte(Meldungsart::fehler), std::vector<QString>{"Ungültige Gleitkommaoperation."});
    EXPECT_EQ(f.pbzfeld->bild(), vorher); // the last complete picture stays
    EXPECT_EQ(f.em->text(), emvorher);

    // Closing the box repaints the window: the same failure is not shown again.
    for (int i = 0; i < 3; ++i) {
        f.repaint();
        f.pbzfeld->repaint();
        ereignisseabarbeiten();
    }
    EXPECT_EQ(texte(Meldungsart::fehler).size(), 1u);

    // A new cause is a new report.
    f.etdx->setText("abc");
    f.pbzfeld->repaint();
    f.pbzfeld->repaint();
    ereignisseabarbeiten();
    EXPECT_EQ(texte(Meldungsart::fehler),
              (std::vector<QString>{"Ungültige Gleitkommaoperation.", "'abc' ist kein gültiger Gleitkommawert."}));

    // Once a pass completes, the same failure later counts as new.
    f.etdx->setText("1");
    f.pbzfeld->repaint();
    f.etdx->setText("abc");
    f.pbzfeld->repaint();
    ereignisseabarbeiten();
    EXPECT_EQ(texte(Meldungsart::fehler).size(), 3u);
    EXPECT_TRUE(texte(Meldungsart::information).empty());
}

TEST_F(Zeichnen, KeineBoxInnerhalbDesMalens)
{
    // The report waits until the paint event has returned.
    fenster->etdx->setText("0");
    fenster->pbzfeld->repaint();
    EXPECT_TRUE(meldungen.empty());
    ereignisseabarbeiten();
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(Zeichnen, ZweiterPunktAusserhalbZeigtLeerenTextOhneFehler)
{
    Tffunkt& f = *fenster;
    QTest::mouseClick(f.bnfunkt, Qt::LeftButton);
    f.sbpos->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.sbpos, Qt::Key_End);
    EXPECT_EQ(f.sbpos->value(), 600);
    EXPECT_EQ(f.em->text(), "");
    EXPECT_TRUE(meldungen.empty());

    f.etdx->setText("-1");
    QTest::keyClick(f.sbpos, Qt::Key_Home);
    EXPECT_EQ(f.em->text(), "");
    QTest::keyClick(f.sbpos, Qt::Key_Right);
    EXPECT_FALSE(f.em->text().isEmpty());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Zeichnen, HexadezimalerSchrittWirdGezeichnet)
{
    Tffunkt& f = *fenster;
    tippen(f.ekb, "0");
    tippen(f.ekc, "0");
    QTest::mouseClick(f.bnfunkt, Qt::LeftButton);
    tippen(f.etdx, "$A");
    QTest::keyClick(f.etdx, Qt::Key_Tab);
    aufposition(f.sbpos, 300);
    EXPECT_EQ(f.em->text(), "0,1"); // as with the t-step 10
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Zeichnen, DieAbleitungZeigtSichErstBeimNaechstenDurchgang)
{
    Tffunkt& f = *fenster;
    QTest::mouseClick(f.bnfunkt, Qt::LeftButton);
    ereignisseabarbeiten();
    const QImage ohne = f.pbzfeld->bild();
    QTest::mouseClick(f.cbabl, Qt::LeftButton);
    ereignisseabarbeiten();
    EXPECT_EQ(f.pbzfeld->bild(), ohne);
    f.sbpos->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(f.sbpos, Qt::Key_Right);
    EXPECT_NE(f.pbzfeld->bild(), ohne);
}

} // namespace
