// The started window: controls, texts, positions, the help and information texts, the kinds.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "gemeinsam/fenstertest.h"
#include "modell/elemente.h"
#include "plattform/qttext.h"
#include "plattform/radiogruppe.h"
#include "plattform/zeichenfeld.h"
#include "tables/wertetabellen.h"

namespace {

struct Steuerelementfall {
    const char* name;
    QWidget* element;
    QRect lage;
    QString text; // caption or text; empty where the control shows none
};

QString textvon(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    return {};
}

using FensterStart = Fenstertest;

TEST_F(FensterStart, JedesSteuerelementAnSeinemPlatzMitSeinemText)
{
    const Tffunkt& f = *fenster;
    // The memos as their panels' first showing builds them.
    f.gbhilfe->inhaltanlegen();
    f.gbinfo->inhaltanlegen();
    const Steuerelementfall faelle[] = {
        {"pbzfeld", f.pbzfeld, {20, 20, 600, 400}, {}},
        {"rgfunktauswahl", f.rgfunktauswahl, {728, 16, 185, 113}, "Auswahl"},
        {"GroupBox1", f.GroupBox1, {728, 152, 185, 161}, "Koeffizienten"},
        {"eka", f.eka, {40, 24, 49, 21}, "1"},
        {"ekb", f.ekb, {40, 52, 49, 21}, "1"},
        {"ekc", f.ekc, {40, 80, 49, 21}, "1"},
        {"ekd", f.ekd, {40, 108, 49, 21}, "1"},
        {"eke", f.eke, {40, 136, 49, 21}, "1"},
        {"gbparam", f.gbparam, {728, 328, 185, 193}, "Parameter"},
        {"efdx", f.efdx, {32, 48, 121, 21}, "0,01"},
        {"etdx", f.etdx, {32, 112, 121, 21}, "1"},
        {"cbabl", f.cbabl, {31, 156, 121, 17}, "Ableitung zeichnen"},
        {"sbpos", f.sbpos, {20, 500, 600, 16}, {}},
        {"Button1", f.Button1, {728, 568, 185, 25}, "Ende"},
        {"bnfunkt", f.bnfunkt, {728, 536, 185, 25}, "neue Wertetabelle"},
        {"gbm", f.gbm, {20, 550, 600, 41}, "aktuelle Steigung der Gerade t:"},
        {"gbhilfe", f.gbhilfe, {72, 16, 521, 361}, "Anleitung"},
        {"bhilfeende", f.bhilfeende, {32, 320, 457, 25}, "zurück"},
        {"Memo1", f.Memo1, {32, 24, 457, 281}, {}},
        {"gbinfo", f.gbinfo, {96, 32, 441, 345}, "Info"},
        {"Memo3", f.Memo3, {32, 24, 385, 273}, {}},
        {"Button5", f.Button5, {32, 304, 385, 25}, "zurück"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QWidget* w = fall.element;
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), fall.lage);
        EXPECT_EQ(textvon(w), fall.text);
    }
    // em starts with its own name, 121 wide, until the first complete pass moves it.
    EXPECT_EQ(fenster->em->size(), QSize(121, 21));
    EXPECT_EQ(fenster->em->y(), 12);
}

TEST_F(FensterStart, BeschriftungenLinksObenUndSoBreitWieIhrText)
{
    const std::pair<QLabel * Tffunkt::*, QPoint> faelle[] = {
        {&Tffunkt::Label1, {8, 24}},  {&Tffunkt::Label2, {8, 52}}, {&Tffunkt::Label3, {8, 80}},
        {&Tffunkt::Labd, {8, 108}},   {&Tffunkt::Labe, {8, 136}},  {&Tffunkt::Label4, {32, 24}},
        {&Tffunkt::Label5, {32, 88}},
    };
    for (const auto& [label, ort] : faelle) {
        QLabel* l = fenster.get()->*label;
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_EQ(l->pos(), ort);
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
    }
}

TEST_F(FensterStart, ZustandZuBeginn)
{
    EXPECT_EQ(fenster->windowTitle(), "Darstellung von Funktionen");
    EXPECT_EQ(fenster->rgfunktauswahl->itemIndex(), 0);
    EXPECT_EQ(fenster->rgfunktauswahl->eintrag(0)->text(), "f(x) = ax^2+bx+c");
    EXPECT_EQ(fenster->rgfunktauswahl->eintrag(1)->text(), "f(x) = ax^3+bx^2+cx+d");
    EXPECT_EQ(fenster->rgfunktauswahl->eintrag(2)->text(), "f(x) = ax^4+bx^3+cx^2+dx+e");
    EXPECT_FALSE(fenster->ekd->isVisible());
    EXPECT_FALSE(fenster->eke->isVisible());
    EXPECT_FALSE(fenster->Labd->isVisible());
    EXPECT_FALSE(fenster->Labe->isVisible());
    EXPECT_FALSE(fenster->efdx->isEnabled());
    EXPECT_FALSE(fenster->em->isEnabled());
    EXPECT_FALSE(fenster->cbabl->isChecked());
    EXPECT_FALSE(fenster->gbhilfe->isVisible());
    EXPECT_FALSE(fenster->gbinfo->isVisible());
    EXPECT_EQ(fenster->sbpos->orientation(), Qt::Horizontal);
    EXPECT_EQ(fenster->sbpos->minimum(), 0);
    EXPECT_EQ(fenster->sbpos->maximum(), 600);
    EXPECT_EQ(fenster->sbpos->value(), 0);
    EXPECT_EQ(fenster->sbpos->singleStep(), 1);
    EXPECT_EQ(fenster->sbpos->pageStep(), 1);
    EXPECT_TRUE(fenster->bnfunkt->isDefault());
    EXPECT_TRUE(fenster->Button5->isDefault());
    EXPECT_FALSE(fenster->testAttribute(Qt::WA_PaintOnScreen)); // double-buffered
    EXPECT_EQ(QApplication::focusWidget(), fenster->rgfunktauswahl->eintrag(0));
    EXPECT_EQ(fenster->font().pixelSize(), 11);
    EXPECT_EQ(QFontInfo(fenster->eka->font()).family(), "Liberation Sans");
}

TEST_F(FensterStart, MenueMitZweiBefehlen)
{
    const QList<QAction*> eintraege = fenster->MainMenu1->actions();
    ASSERT_EQ(eintraege.size(), 2);
    EXPECT_EQ(eintraege[0], fenster->Anleitung1);
    EXPECT_EQ(eintraege[1], fenster->Info1);
    EXPECT_EQ(fenster->Anleitung1->text(), "Anleitung");
    EXPECT_EQ(fenster->Info1->text(), "Info");
    EXPECT_EQ(fenster->Anleitung1->menu(), nullptr);
    EXPECT_TRUE(fenster->Anleitung1->shortcut().isEmpty());
    EXPECT_EQ(fenster->menuBar(), fenster->MainMenu1);
}

TEST_F(FensterStart, HilfetextZeileFuerZeile)
{
    fenster->Anleitung1->trigger();
    ASSERT_NE(fenster->Memo1, nullptr);
    const QStringList zeilen = fenster->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 20);
    EXPECT_EQ(zeilen, plattform::qtext(modell::hilfetext()).split(QLatin1Char('\n')));
    EXPECT_EQ(zeilen[0], "Das Programm ist fast selbsterklärend.");
    EXPECT_EQ(zeilen[5], "      - 3 < x < 3 und -2 < y < 2 zeigt !");
    EXPECT_EQ(zeilen[7], "2.   Die Schrittweite, die der Erstellung der Wertetabelle der Funktion selbst ");
    EXPECT_EQ(zeilen[13], "      d. h. die Angabe 1 bedeutet den kleinstmöglichen Abstand zweier Punkte ! ");
    EXPECT_EQ(zeilen[19], "      Punkt zur Geradenerstellung quer über den Bildschirm führen.");
    EXPECT_FALSE(fenster->Memo1->isReadOnly());
    EXPECT_EQ(fenster->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(fenster->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// A panel's memo is built at the panel's first showing, with the text it was given at the start
// and its name for screen readers; closing and opening the panel again keeps it and what the
// pupil typed into it.
TEST_F(FensterStart, MemosEntstehenMitIhrenTafeln)
{
    Tffunkt& f = *fenster;
    EXPECT_EQ(f.Memo1, nullptr);
    EXPECT_EQ(f.Memo3, nullptr);

    f.Anleitung1->trigger();
    ASSERT_TRUE(f.gbhilfe->isVisible());
    QPlainTextEdit* memo = f.Memo1;
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->parentWidget(), f.gbhilfe);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->geometry(), QRect(32, 24, 457, 281));
    EXPECT_EQ(memo->toPlainText(), plattform::qtext(modell::hilfetext()));
    EXPECT_EQ(memo->accessibleName(), "Text der Anleitung");
    EXPECT_EQ(f.Memo3, nullptr) << "the other panel's memo waits for its panel";

    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "Notiz");
    QTest::mouseClick(f.bhilfeende, Qt::LeftButton);
    ASSERT_FALSE(f.gbhilfe->isVisible());
    f.Anleitung1->trigger();
    EXPECT_EQ(f.Memo1, memo);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_TRUE(memo->toPlainText().endsWith("Notiz"));
}

TEST_F(FensterStart, InfotextInSeinenGruppen)
{
    fenster->Info1->trigger();
    ASSERT_NE(fenster->Memo3, nullptr);
    const QStringList zeilen = fenster->Memo3->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 20);
    for (const int leer : {4, 9, 13, 19}) {
        EXPECT_TRUE(zeilen[leer - 1].isEmpty()) << "Zeile " << leer;
    }
    for (int zeile = 1; zeile <= 18; ++zeile) {
        if (zeile != 4 && zeile != 9 && zeile != 13) {
            EXPECT_FALSE(zeilen[zeile - 1].trimmed().isEmpty()) << "Zeile " << zeile;
        }
    }
    EXPECT_EQ(zeilen[19], " ");
    EXPECT_TRUE(zeilen[10].startsWith("Version"));
    EXPECT_TRUE(zeilen[11].contains("@example.org"));
    EXPECT_TRUE(zeilen[17].contains("2026"));
    EXPECT_FALSE(fenster->Memo3->isReadOnly());
}

TEST_F(FensterStart, FunktionsartZeigtUndVerbirgtDieFelderDundE)
{
    struct Fall {
        int art;
        bool d, e;
    };
    const Fall faelle[] = {{2, true, true}, {1, true, false}, {0, false, false}, {2, true, true}};
    fenster->ekd->setText("4,5");
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.art);
        QTest::mouseClick(fenster->rgfunktauswahl->eintrag(fall.art), Qt::LeftButton);
        EXPECT_EQ(fenster->rgfunktauswahl->itemIndex(), fall.art);
        EXPECT_EQ(fenster->ekd->isVisible(), fall.d);
        EXPECT_EQ(fenster->Labd->isVisible(), fall.d);
        EXPECT_EQ(fenster->eke->isVisible(), fall.e);
        EXPECT_EQ(fenster->Labe->isVisible(), fall.e);
    }
    EXPECT_EQ(fenster->ekd->text(), "4,5"); // a hidden field keeps its text
}

TEST_F(FensterStart, FunktionsartAendertDieTabellenNicht)
{
    QTest::mouseClick(fenster->rgfunktauswahl->eintrag(2), Qt::LeftButton);
    EXPECT_EQ(fwerte[0], 0.0);
    QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
    EXPECT_EQ(fwerte[0], 61.0);
    QTest::mouseClick(fenster->rgfunktauswahl->eintrag(0), Qt::LeftButton);
    EXPECT_EQ(fwerte[0], 61.0);
}

TEST_F(FensterStart, RollleistenNurWennDerKlientbereichZuKleinIst)
{
    auto* rollbereich = qobject_cast<QScrollArea*>(fenster->centralWidget());
    ASSERT_NE(rollbereich, nullptr);
    EXPECT_EQ(fenster->klientbereich()->minimumSize(), QSize(913, 593));

    fenster->resize(696, 480);
    ereignisseabarbeiten();
    EXPECT_TRUE(rollbereich->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(rollbereich->verticalScrollBar()->isVisible());

    fenster->resize(913 + 40, 593 + fenster->menuBar()->height() + 40);
    ereignisseabarbeiten();
    EXPECT_FALSE(rollbereich->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(rollbereich->verticalScrollBar()->isVisible());
}

TEST_F(FensterStart, LageWennNichtMaximiert)
{
    Tffunkt zweites;
    EXPECT_EQ(zweites.geometry(), QRect(138, 106, 696, 480));
}

TEST(FensterLebenszyklus, MehrmalsAnlegenUndZerstoeren)
{
    for (int i = 0; i < 3; ++i) {
        auto f = std::make_unique<Tffunkt>();
        EXPECT_EQ(ffunkt, f.get());
        f->show();
        QCoreApplication::processEvents();
        f.reset();
        EXPECT_EQ(ffunkt, nullptr);
    }
}

} // namespace
