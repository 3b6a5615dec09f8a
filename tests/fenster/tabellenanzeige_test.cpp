// The value table sgwerte in the running window: switched on and off by the context menu, its
// texts as the window model gives them, its marks following the scroll bar, its keys, a click on
// a row, its stop in the Tab order, what a screen reader learns of it, and its place beside the
// other controls (CTest runs the placement again maximised on screens of 1280 x 800 and
// 1024 x 768).

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <iostream>
#include <vector>

#include "gemeinsam/fenstertest.h"
#include "gemeinsam/menuehilfe.h"
#include "modell/anordnung.h"
#include "modell/kontextmenue.h"
#include "modell/wertetabelle.h"
#include "plattform/qttext.h"
#include "plattform/radiogruppe.h"
#include "plattform/regionaleinstellungen.h"
#include "plattform/wertetabelle.h"
#include "plattform/zeichenfeld.h"

namespace {

using modell::Tabellenspalte;
using plattform::qtext;

const QString schaltertext = qtext(modell::menuetext(modell::Menuebefehl::wertetabelle));

// The plot field's context menu of `f`, `eintrag` chosen with the mouse.
testhilfen::Menuebild feldmenue(Tffunkt& f, const QString& eintrag)
{
    const QPoint ort = f.pbzfeld->mapTo(&f, QPoint(10, 390));
    const testhilfen::Menuebild bild =
        testhilfen::immenue([&] { QTest::mouseClick(f.windowHandle(), Qt::RightButton, Qt::NoModifier, ort); },
                            [&](QMenu& m) { testhilfen::klickeeintrag(m, eintrag); });
    // The offscreen platform leaves the window inactive after a popup.
    f.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
    return bild;
}

QString zelle(const Tffunkt& f, int zeile, int spalte)
{
    return f.sgwerte->model()->index(zeile, spalte).data().toString();
}

// What the window model says the cell holds.
QString sollzelle(const Tffunkt& f, int zeile, Tabellenspalte spalte)
{
    return qtext(f.fenstermodell().tabellenzelle(f.fensterzustand(), zeile, spalte));
}

QStringList kopfzeile(const Tffunkt& f)
{
    QStringList titel;
    for (int s = 0; s < f.sgwerte->model()->columnCount(); ++s) {
        titel << f.sgwerte->model()->headerData(s, Qt::Horizontal).toString();
    }
    return titel;
}

std::vector<int> gewaehltezeilen(const Tffunkt& f)
{
    std::vector<int> zeilen;
    for (const QModelIndex& i : f.sgwerte->selectionModel()->selectedRows()) {
        zeilen.push_back(i.row());
    }
    return zeilen;
}

// Whether row `zeile` lies wholly in the table's view.
bool imblick(const Tffunkt& f, int zeile)
{
    const QRect r = f.sgwerte->visualRect(f.sgwerte->model()->index(zeile, 0));
    return r.isValid() && f.sgwerte->viewport()->rect().contains(r);
}

class Tabellenanzeige : public Fenstertest {
protected:
    void SetUp() override
    {
        Fenstertest::SetUp();
        // Wide enough for the table beside the controls, as on a screen of 1280 pixels.
        fenster->resize(1280, 700);
        ereignisseabarbeiten();
        QGuiApplication::clipboard()->clear();
    }

    testhilfen::Menuebild schalten()
    {
        const testhilfen::Menuebild bild = feldmenue(*fenster, schaltertext);
        ereignisseabarbeiten();
        return bild;
    }

    // f(x) = x^2 through the button.
    void normalparabel()
    {
        fenster->eka->setText("1");
        fenster->ekb->setText("0");
        fenster->ekc->setText("0");
        QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
        ereignisseabarbeiten();
    }

    void position(int p)
    {
        fenster->sbpos->setValue(p);
        ereignisseabarbeiten();
    }

    void tabellefokussieren()
    {
        fenster->sgwerte->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), fenster->sgwerte);
    }
};

TEST_F(Tabellenanzeige, DerVierteSchalterZeigtUndVerbirgtSie)
{
    Tffunkt& f = *fenster;
    EXPECT_EQ(f.sgwerte, nullptr); // built when first shown
    const testhilfen::Menuebild menue = schalten();
    ASSERT_TRUE(menue.gezeigt);
    EXPECT_EQ(menue.pruefbar, (QStringList{"Tangente zeigen", "Ableitung f\u2032 zeigen",
                                           "Steigungsdreieck zeigen", "Wertetabelle zeigen"}));
    EXPECT_TRUE(menue.an.isEmpty());
    ASSERT_TRUE(f.sgwerte->isVisible());
    EXPECT_EQ(f.sgwerte->geometry(), QRect(921, 16, 351, 577));
    EXPECT_EQ(f.sgwerte->model()->rowCount(), 601);
    EXPECT_EQ(kopfzeile(f), (QStringList{"x", "f(x)", "Differenzenquotient"}));
    for (const Tabellenspalte s : {Tabellenspalte::x, Tabellenspalte::f, Tabellenspalte::differenzenquotient}) {
        EXPECT_EQ(f.sgwerte->columnWidth(static_cast<int>(s)), modell::spaltenbreite(s));
    }
    EXPECT_EQ(f.sgwerte->rowHeight(300), modell::tabellenzeilenhoehe);
    // The client area now reaches to the table, so that a smaller window scrolls to it.
    EXPECT_EQ(f.klientbereich()->minimumSize(), QSize(1272, 593));

    const testhilfen::Menuebild wieder = schalten();
    EXPECT_EQ(wieder.an, QStringList{"Wertetabelle zeigen"});
    EXPECT_TRUE(f.sgwerte->isHidden());
    EXPECT_EQ(f.klientbereich()->minimumSize(), QSize(913, 593));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Tabellenanzeige, DieSpalteDerAbleitungKommtMitDerTangente)
{
    Tffunkt& f = *fenster;
    schalten();
    normalparabel();
    feldmenue(f, qtext(modell::menuetext(modell::Menuebefehl::tangente)));
    ereignisseabarbeiten();
    ASSERT_EQ(kopfzeile(f), (QStringList{"x", "f(x)", "Differenzenquotient", "f\u2032(x)"}));
    EXPECT_EQ(f.sgwerte->columnWidth(3), modell::spaltenbreite(Tabellenspalte::ableitung));
    for (const int zeile : {0, 300, 450}) {
        EXPECT_EQ(zelle(f, zeile, 3), sollzelle(f, zeile, Tabellenspalte::ableitung)) << zeile;
    }
    EXPECT_EQ(zelle(f, 450, 3), "3"); // f'(1.5) = 3
    // The marks survive the new columns.
    position(120);
    EXPECT_EQ(gewaehltezeilen(f), std::vector<int>{120});

    feldmenue(f, qtext(modell::menuetext(modell::Menuebefehl::tangente)));
    ereignisseabarbeiten();
    EXPECT_EQ(kopfzeile(f), (QStringList{"x", "f(x)", "Differenzenquotient"}));
    EXPECT_EQ(gewaehltezeilen(f), std::vector<int>{120});
}

// The texts of a window with the decimal symbol `trenner`, before and after a command.
void zellenpruefen(Tffunkt& f, QChar trenner)
{
    const int zeilen[] = {0, 1, 150, 300, 599, 600};
    const Tabellenspalte spalten[] = {Tabellenspalte::x, Tabellenspalte::f, Tabellenspalte::differenzenquotient};
    for (const int zeile : zeilen) {
        for (const Tabellenspalte s : spalten) {
            SCOPED_TRACE(testing::Message() << "Zeile " << zeile << ", Spalte " << static_cast<int>(s));
            EXPECT_EQ(zelle(f, zeile, static_cast<int>(s)), sollzelle(f, zeile, s));
        }
    }
    EXPECT_EQ(zelle(f, 300, 0), "0");
    EXPECT_EQ(zelle(f, 1, 0), QString("-2") + trenner + "99");
    EXPECT_EQ(zelle(f, 0, 2), "");
    EXPECT_EQ(f.sgwerte->model()->index(1, 1).data(Qt::TextAlignmentRole).toInt(),
              static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
}

TEST_F(Tabellenanzeige, DieZellenSindDieDesModellsMitBeidenTrennern)
{
    for (const char16_t t : {u',', u'.'}) {
        SCOPED_TRACE(static_cast<char>(t));
        plattform::setzedezimaltrenner(t);
        fwerte.fill(0.0);
        ablwerte.fill(0.0);
        Tffunkt f;
        f.resize(1300, 700);
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        feldmenue(f, schaltertext);
        ereignisseabarbeiten();
        ASSERT_TRUE(f.sgwerte->isVisible());
        // Before any command: the zero tables.
        EXPECT_EQ(zelle(f, 300, 1), "0");
        zellenpruefen(f, QChar(t));
        // f(x) = x^2 + x + 1 from the start's coefficients: the rows are read anew.
        QTest::mouseClick(f.bnfunkt, Qt::LeftButton);
        ereignisseabarbeiten();
        EXPECT_EQ(zelle(f, 0, 1), "7");
        EXPECT_EQ(zelle(f, 300, 1), "1");
        EXPECT_EQ(zelle(f, 600, 1), "13");
        zellenpruefen(f, QChar(t));
    }
    // A new decimal symbol from the system: every row read anew.
    plattform::setzedezimaltrenner(u',');
    schalten();
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    ereignisseabarbeiten();
    EXPECT_EQ(zelle(*fenster, 1, 0), "-2,99");
    QEvent aenderung(QEvent::LocaleChange);
    QCoreApplication::sendEvent(fenster.get(), &aenderung);
    ereignisseabarbeiten();
    zellenpruefen(*fenster, QChar(plattform::dezimaltrenner()));
}

TEST_F(Tabellenanzeige, DieMarkenFolgenDerRollleiste)
{
    Tffunkt& f = *fenster;
    schalten();
    normalparabel();
    struct Fall {
        const char* tschritt;
        int p;
        int zweite;
    };
    const Fall faelle[] = {
        {"1", 0, 1},   {"1", 300, 301},  {"1", 600, -1},  {"1", 1, 2},     {"1", 599, 600},
        {"50", 0, 50}, {"50", 300, 350}, {"50", 600, -1}, {"50", 599, -1}, {"50", 550, 600},
    };
    const QColor markiert = f.sgwerte->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor grund = f.sgwerte->palette().color(QPalette::Active, QPalette::Base);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "t-Schritt " << fall.tschritt << ", p " << fall.p);
        f.etdx->setText(fall.tschritt);
        position(fall.p == 0 ? 1 : 0); // a step away and back, so that the pass runs
        position(fall.p);
        EXPECT_EQ(f.fenstermodell().tabellenmarken(), (modell::Tabellenmarken{fall.p, fall.zweite}));
        EXPECT_EQ(f.sgwerte->marken(), (modell::Tabellenmarken{fall.p, fall.zweite}));
        EXPECT_EQ(gewaehltezeilen(f), std::vector<int>{fall.p});
        EXPECT_EQ(f.sgwerte->currentIndex().row(), fall.p);
        EXPECT_TRUE(imblick(f, fall.p));
        // What the screen shows: the selected row highlighted, the second one lighter, the
        // rows beside them plain (the left edge of a cell, where no right-aligned digit is).
        const QImage bild = f.sgwerte->viewport()->grab().toImage();
        const auto farbe = [&](int zeile) {
            const QRect r = f.sgwerte->visualRect(f.sgwerte->model()->index(zeile, 1));
            return r.isValid() ? QColor(bild.pixel(r.left() + 2, r.center().y())) : QColor();
        };
        EXPECT_EQ(farbe(fall.p), markiert);
        if (fall.zweite >= 0 && imblick(f, fall.zweite)) {
            EXPECT_NE(farbe(fall.zweite), markiert);
            EXPECT_NE(farbe(fall.zweite), grund);
        }
        for (const int daneben : {fall.p - 2, fall.p + 2}) {
            if (daneben >= 0 && daneben <= 600 && daneben != fall.zweite && imblick(f, daneben)) {
                EXPECT_EQ(farbe(daneben), grund) << daneben;
            }
        }
    }
    // The table scrolled along: at the end its last row, at the start its first.
    position(600);
    EXPECT_EQ(f.sgwerte->verticalScrollBar()->value(), f.sgwerte->verticalScrollBar()->maximum());
    position(0);
    EXPECT_EQ(f.sgwerte->verticalScrollBar()->value(), 0);
}

TEST_F(Tabellenanzeige, TastenBewegenDiePositionUndDieLeiste)
{
    Tffunkt& f = *fenster;
    schalten();
    normalparabel();
    tabellefokussieren();
    const int seite = f.sgwerte->seitenzeilen();
    ASSERT_GT(seite, 10);
    ASSERT_LT(seite, 40);
    struct Fall {
        const char* name;
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        int p;
    };
    const Fall faelle[] = {
        {"runter", Qt::Key_Down, Qt::NoModifier, 1},
        {"runter", Qt::Key_Down, Qt::NoModifier, 2},
        {"hoch", Qt::Key_Up, Qt::NoModifier, 1},
        {"Ende", Qt::Key_End, Qt::NoModifier, 600},
        {"runter am Ende", Qt::Key_Down, Qt::NoModifier, 600},
        {"hoch", Qt::Key_Up, Qt::NoModifier, 599},
        {"Pos1", Qt::Key_Home, Qt::NoModifier, 0},
        {"hoch am Anfang", Qt::Key_Up, Qt::NoModifier, 0},
        {"Bild runter", Qt::Key_PageDown, Qt::NoModifier, seite},
        {"noch ein Bild runter", Qt::Key_PageDown, Qt::NoModifier, 2 * seite},
        {"Bild hoch", Qt::Key_PageUp, Qt::NoModifier, seite},
        // -2: where it was.
        {"Alt+runter bleibt", Qt::Key_Down, Qt::AltModifier, -2},
        {"eine Ziffer sucht nicht", Qt::Key_5, Qt::NoModifier, -2},
    };
    int vorher = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTest::keyClick(f.sgwerte, fall.taste, fall.mods);
        ereignisseabarbeiten();
        const int soll = fall.p == -2 ? vorher : fall.p;
        EXPECT_EQ(f.sbpos->value(), soll);
        EXPECT_EQ(f.em->x(), soll); // the pass for the new position ran
        EXPECT_EQ(gewaehltezeilen(f), std::vector<int>{soll});
        EXPECT_EQ(f.sgwerte->currentIndex().row(), soll);
        EXPECT_TRUE(imblick(f, soll));
        EXPECT_EQ(QApplication::focusWidget(), f.sgwerte);
        vorher = soll;
    }
    QTest::keyClick(f.sgwerte, Qt::Key_End);
    EXPECT_EQ(f.sgwerte->verticalScrollBar()->value(), f.sgwerte->verticalScrollBar()->maximum());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Tabellenanzeige, StrgCKopiertDieMarkiertenZeilen)
{
    Tffunkt& f = *fenster;
    schalten();
    normalparabel();
    const auto zeile = [&](int z) {
        QStringList texte;
        for (int s = 0; s < f.sgwerte->model()->columnCount(); ++s) {
            texte << zelle(f, z, s);
        }
        return texte.join('\t') + "\n";
    };
    // The selected row and the second one, in the table's order; at the end only the selected.
    const std::pair<int, QString> faelle[] = {{300, zeile(300) + zeile(301)}, {600, zeile(600)}};
    for (const auto& [p, soll] : faelle) {
        SCOPED_TRACE(p);
        position(p);
        tabellefokussieren();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f.sgwerte, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), kopfzeile(f).join('\t') + "\n" + soll);
        EXPECT_EQ(f.sbpos->value(), p);
        EXPECT_EQ(gewaehltezeilen(f), std::vector<int>{p});
    }
    EXPECT_TRUE(zeile(300).startsWith("0\t"));
}

TEST_F(Tabellenanzeige, EinKlickAufEineZeileSetztDiePosition)
{
    Tffunkt& f = *fenster;
    schalten();
    normalparabel();
    const auto klick = [&](int zeile) {
        const QRect r = f.sgwerte->visualRect(f.sgwerte->model()->index(zeile, 1));
        ASSERT_TRUE(f.sgwerte->viewport()->rect().contains(r));
        QTest::mouseClick(f.sgwerte->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        ereignisseabarbeiten();
    };
    klick(5);
    EXPECT_EQ(f.sbpos->value(), 5);
    EXPECT_EQ(f.em->x(), 5);
    EXPECT_EQ(gewaehltezeilen(f), std::vector<int>{5});
    EXPECT_EQ(QApplication::focusWidget(), f.sgwerte);
    // A drag selects nothing of its own.
    const QRect von = f.sgwerte->visualRect(f.sgwerte->model()->index(5, 1));
    const QRect bis = f.sgwerte->visualRect(f.sgwerte->model()->index(9, 1));
    QTest::mousePress(f.sgwerte->viewport(), Qt::LeftButton, Qt::NoModifier, von.center());
    QTest::mouseMove(f.sgwerte->viewport(), bis.center());
    QTest::mouseRelease(f.sgwerte->viewport(), Qt::LeftButton, Qt::NoModifier, bis.center());
    ereignisseabarbeiten();
    EXPECT_EQ(gewaehltezeilen(f), std::vector<int>{5});
    // A row far down, reached with the table's own scroll bar.
    f.sgwerte->verticalScrollBar()->setValue(f.sgwerte->verticalScrollBar()->maximum());
    ereignisseabarbeiten();
    klick(598);
    EXPECT_EQ(f.sbpos->value(), 598);
    // A right click moves nothing.
    QTest::mouseClick(f.sgwerte->viewport(), Qt::RightButton, Qt::NoModifier,
                      f.sgwerte->visualRect(f.sgwerte->model()->index(590, 1)).center());
    ereignisseabarbeiten();
    EXPECT_EQ(f.sbpos->value(), 598);

    // While etdx holds no whole number, the click goes to the check and moves nothing.
    f.etdx->setFocus(Qt::OtherFocusReason);
    f.etdx->setText("x");
    klick(590);
    EXPECT_EQ(texte(plattform::Meldungsart::information),
              std::vector<QString>{"Angabe für Schrittweite muss ganzzahlig sein!"});
    EXPECT_EQ(f.sbpos->value(), 598);
    EXPECT_EQ(gewaehltezeilen(f), std::vector<int>{598});
    EXPECT_EQ(QApplication::focusWidget(), f.etdx);
}

TEST_F(Tabellenanzeige, IhreLeisteZeigtNachJedemSchrittWasQtsLeisteZeigt)
{
    Tffunkt& f = *fenster;
    schalten();
    normalparabel();
    QScrollBar* unsere = f.sgwerte->verticalScrollBar();
    QScrollBar qts(Qt::Vertical);
    qts.setPalette(unsere->palette());
    qts.resize(unsere->size());
    qts.setRange(unsere->minimum(), unsere->maximum());
    qts.setPageStep(unsere->pageStep());
    std::vector<int> positionen;
    for (int p = 0; p <= 80; ++p) {
        positionen.push_back(p); // the row leaves the view at the bottom, more than once
    }
    for (const int p : {300, 599, 600, 20, 0}) {
        positionen.push_back(p);
    }
    int verschoben = 0;
    for (const int p : positionen) {
        SCOPED_TRACE(p);
        const int vorher = unsere->value();
        position(p);
        verschoben += unsere->value() != vorher;
        qts.setValue(unsere->value());
        QImage soll(qts.size(), QImage::Format_RGB32);
        qts.render(&soll);
        const QImage schirm = aufdemschirm(f).copy(QRect(unsere->mapTo(&f, QPoint(0, 0)), unsere->size()));
        ASSERT_EQ(schirm, soll);
    }
    EXPECT_GE(verschoben, 6);
}

TEST_F(Tabellenanzeige, TabErreichtSieAlsLetzteStation)
{
    Tffunkt& f = *fenster;
    QRadioButton* auswahl = f.rgfunktauswahl->eintrag(0);
    schalten();
    auswahl->setFocus(Qt::OtherFocusReason);
    const std::vector<QWidget*> soll = {f.eka,   f.ekb,     f.ekc,     f.etdx,    f.cbabl,
                                        f.sbpos, f.Button1, f.bnfunkt, f.sgwerte, auswahl};
    EXPECT_EQ(tabrunde(Qt::Key_Tab, soll.size()), soll);
    const std::vector<QWidget*> rueckwaerts = {f.sgwerte, f.bnfunkt};
    EXPECT_EQ(tabrunde(Qt::Key_Backtab, rueckwaerts.size()), rueckwaerts);
    // Hidden again, the table is no stop, and the focus it held moves on.
    f.sgwerte->setFocus(Qt::OtherFocusReason);
    schalten();
    EXPECT_NE(QApplication::focusWidget(), f.sgwerte);
    auswahl->setFocus(Qt::OtherFocusReason);
    const std::vector<QWidget*> ohne = {f.eka,   f.ekb,     f.ekc,     f.etdx, f.cbabl,
                                        f.sbpos, f.Button1, f.bnfunkt, auswahl};
    EXPECT_EQ(tabrunde(Qt::Key_Tab, ohne.size()), ohne);
}

TEST_F(Tabellenanzeige, DerBildschirmleserLiestNamenUndZellen)
{
    Tffunkt& f = *fenster;
    schalten();
    normalparabel();
    position(300);
    QAccessibleInterface* tabelle = QAccessible::queryAccessibleInterface(f.sgwerte);
    ASSERT_NE(tabelle, nullptr);
    EXPECT_EQ(tabelle->role(), QAccessible::Table);
    EXPECT_EQ(tabelle->text(QAccessible::Name), "Wertetabelle");
    QAccessibleTableInterface* zellen = tabelle->tableInterface();
    ASSERT_NE(zellen, nullptr);
    EXPECT_EQ(zellen->rowCount(), 601);
    EXPECT_EQ(zellen->columnCount(), 3);
    for (const auto& [zeile, spalte] : {std::pair{300, 0}, {301, 1}, {1, 0}, {600, 2}}) {
        SCOPED_TRACE(testing::Message() << zeile << ", " << spalte);
        QAccessibleInterface* z = zellen->cellAt(zeile, spalte);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->text(QAccessible::Name), zelle(f, zeile, spalte));
        ASSERT_NE(z->tableCellInterface(), nullptr);
        EXPECT_EQ(z->tableCellInterface()->rowIndex(), zeile);
        // The header as the table reports it (Qt 6.4's header cells of a cell are made anew on
        // every call and never freed, so they are not asked for here).
        EXPECT_EQ(zellen->columnDescription(spalte), kopfzeile(f)[spalte]);
    }
    EXPECT_EQ(zellen->cellAt(300, 0)->text(QAccessible::Name), "0");
    EXPECT_EQ(zellen->cellAt(301, 1)->text(QAccessible::Name), sollzelle(f, 301, Tabellenspalte::f));
    EXPECT_EQ(zellen->selectedRows(), QList<int>{300});
}

// Every control of the window that is shown, with its place in the client area.
std::vector<std::pair<QWidget*, QRect>> sichtbaresteuerelemente(const Tffunkt& f)
{
    std::vector<std::pair<QWidget*, QRect>> liste;
    for (QWidget* w : f.klientbereich()->findChildren<QWidget*>()) {
        if (w->isVisible() && w != f.sgwerte && !f.sgwerte->isAncestorOf(w)) {
            liste.emplace_back(w, QRect(w->mapTo(f.klientbereich(), QPoint(0, 0)), w->size()));
        }
    }
    return liste;
}

TEST_F(Tabellenanzeige, SieDecktKeinSteuerelement)
{
    Tffunkt& f = *fenster;
    schalten();
    const QRect tabelle = f.sgwerte->geometry();
    const std::vector<std::pair<QWidget*, QRect>> andere = sichtbaresteuerelemente(f);
    ASSERT_GT(andere.size(), 20u);
    for (const auto& [w, lage] : andere) {
        EXPECT_FALSE(lage.intersects(tabelle))
            << w->metaObject()->className() << " " << w->accessibleName().toStdString();
    }
    for (const QWidget* w : {static_cast<QWidget*>(f.pbzfeld), static_cast<QWidget*>(f.sbpos),
                             static_cast<QWidget*>(f.gbm), static_cast<QWidget*>(f.em)}) {
        EXPECT_TRUE(w->isVisible());
    }
    // Within a screen of 1280 x 800 beside the menu bar.
    EXPECT_LE(tabelle.right() + 1, 1280);
    EXPECT_LE(tabelle.bottom() + 1 + f.menuBar()->height(), 800);
}

// Maximised on the screen it runs on: the table wholly in view where the screen is wide enough,
// otherwise reached by scrolling the client area to its right end. Prints where it stands.
TEST_F(Tabellenanzeige, MaximiertImBlickOderErreichbar)
{
    Tffunkt& f = *fenster;
    f.showMaximized();
    ereignisseabarbeiten();
    QTest::qWait(50);
    schalten();
    auto* rollbereich = qobject_cast<QScrollArea*>(f.centralWidget());
    ASSERT_NE(rollbereich, nullptr);
    const QSize schirm = f.screen()->geometry().size();
    const auto lageimblick = [&] {
        return QRect(f.sgwerte->mapTo(rollbereich->viewport(), QPoint(0, 0)), f.sgwerte->size());
    };
    const QRect blick = rollbereich->viewport()->rect();
    const auto melden = [&](const char* wann) {
        const QRect t = lageimblick();
        std::cout << wann << ": Bildschirm " << schirm.width() << "x" << schirm.height() << ", Fenster "
                  << f.width() << "x" << f.height() << ", sichtbarer Klientbereich " << blick.width() << "x"
                  << blick.height() << ", Tabelle im Blick bei x " << t.x() << ".." << t.right() << ", y " << t.y()
                  << ".." << t.bottom() << ", davon sichtbar " << (t & blick).width() << "x"
                  << (t & blick).height() << "\n";
    };
    melden("maximiert");
    if (blick.width() >= 1272 && blick.height() >= 593) {
        EXPECT_FALSE(rollbereich->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(rollbereich->verticalScrollBar()->isVisible());
        EXPECT_TRUE(blick.contains(lageimblick()));
        return;
    }
    // The client area scrolls, and as far as the table: the view's scroll bars at their ends
    // show as much of it as the view can hold.
    EXPECT_TRUE(rollbereich->horizontalScrollBar()->isVisible() || rollbereich->verticalScrollBar()->isVisible());
    rollbereich->horizontalScrollBar()->setValue(rollbereich->horizontalScrollBar()->maximum());
    ereignisseabarbeiten();
    melden("ganz nach rechts gerollt");
    const QRect sichtbar = lageimblick() & blick;
    EXPECT_EQ(sichtbar.width(), std::min(f.sgwerte->width(), blick.width()));
    EXPECT_LE(lageimblick().right(), blick.right());
    if (blick.height() >= 593) {
        EXPECT_EQ(sichtbar.height(), f.sgwerte->height());
    }
}

// The table widget alone: it asks for the texts of the rows it paints only, keeps them until
// the contents are read anew, and takes its marks from outside only.
TEST(Wertetabelle, FragtNurDieGezeigtenZeilen)
{
    std::vector<int> gefragt(601, 0);
    QString stand = "a";
    plattform::Wertetabelle tabelle(nullptr, [&](int zeile, Tabellenspalte s) {
        ++gefragt[static_cast<std::size_t>(zeile)];
        return stand + QString::number(zeile) + "/" + QString::number(static_cast<int>(s));
    });
    tabelle.resize(351, 577);
    tabelle.inhaltlesen({Tabellenspalte::x, Tabellenspalte::f});
    tabelle.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabelle));
    tabelle.viewport()->repaint();
    const int seite = tabelle.seitenzeilen();
    const auto gefragtezeilen = [&] {
        std::vector<int> zeilen;
        for (int i = 0; i < 601; ++i) {
            if (gefragt[static_cast<std::size_t>(i)] > 0) {
                zeilen.push_back(i);
            }
        }
        return zeilen;
    };
    std::vector<int> zeilen = gefragtezeilen();
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen.front(), 0);
    EXPECT_LE(zeilen.back(), seite + 1);
    for (int i = 0; i < 601; ++i) {
        EXPECT_LE(gefragt[static_cast<std::size_t>(i)], 2) << i; // once per column
    }
    tabelle.viewport()->repaint();
    EXPECT_EQ(gefragtezeilen(), zeilen); // kept, not asked again

    std::fill(gefragt.begin(), gefragt.end(), 0);
    tabelle.markensetzen({600, 599});
    tabelle.viewport()->repaint();
    zeilen = gefragtezeilen();
    ASSERT_FALSE(zeilen.empty());
    EXPECT_GE(zeilen.front(), 600 - seite - 1);
    EXPECT_EQ(tabelle.marken(), (modell::Tabellenmarken{600, 599}));
    EXPECT_EQ(tabelle.model()->index(600, 1).data().toString(), "a600/1");

    // Read anew: the rows in view ask again and show the new texts.
    stand = "b";
    std::fill(gefragt.begin(), gefragt.end(), 0);
    tabelle.inhaltlesen({Tabellenspalte::x, Tabellenspalte::f});
    tabelle.viewport()->repaint();
    EXPECT_GT(gefragt[600], 0);
    EXPECT_EQ(tabelle.model()->index(600, 1).data().toString(), "b600/1");
    EXPECT_EQ(tabelle.marken(), (modell::Tabellenmarken{600, 599}));

    // A click reports the row and leaves the selection to the window.
    int gewaehlt = -1;
    tabelle.beiwahl([&](int zeile) { gewaehlt = zeile; });
    const QRect r = tabelle.visualRect(tabelle.model()->index(598, 0));
    QTest::mouseClick(tabelle.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_EQ(gewaehlt, 598);
    EXPECT_EQ(tabelle.marken().gewaehlt, 600);
    QTest::keyClick(&tabelle, Qt::Key_Up);
    EXPECT_EQ(tabelle.marken().gewaehlt, 600);
    EXPECT_EQ(tabelle.currentIndex().row(), 600);
}

} // namespace
