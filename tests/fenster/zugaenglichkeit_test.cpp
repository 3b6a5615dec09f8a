// What a screen reader learns of the window through Qt's accessibility interface.

#include <QAccessible>
#include <QAccessibleInterface>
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
#include "plattform/zeichenfeld.h"

namespace {

using Zugaenglichkeit = Fenstertest;

QString name(QWidget* w)
{
    // Qt keeps ownership of the interface, so it is not deleted. A widget without one yields an
    // empty name, which fails the comparison instead of crashing.
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(QAccessible::Name) : QString();
}

TEST_F(Zugaenglichkeit, JedesBedienelementHatEinenDeutschenNamen)
{
    Tffunkt& f = *fenster;
    // The memos are named as they are built, with their panels' first showing.
    f.gbhilfe->inhaltanlegen();
    f.gbinfo->inhaltanlegen();
    // The table copies the pointers as they are now, so the panels' contents must be built before
    // this point for Memo1 and Memo3 to be usable.
    const std::pair<QWidget*, QString> faelle[] = {
        {f.eka, "Koeffizient a"},
        {f.ekb, "Koeffizient b"},
        {f.ekc, "Koeffizient c"},
        {f.ekd, "Koeffizient d"},
        {f.eke, "Koeffizient e"},
        {f.etdx, "Schrittweite für t in Pixeln, ganzzahlig"},
        {f.efdx, "Schrittweite für f, fest 0,01"},
        {f.sbpos, "Position des ersten Punkts der Gerade t"},
        {f.em, "aktuelle Steigung der Gerade t"},
        {f.bnfunkt, "neue Wertetabelle berechnen und zeichnen"},
        {f.Button1, "Ende: Programm beenden"},
        {f.cbabl, "Ableitung zeichnen"},
        {f.rgfunktauswahl, "Auswahl der Funktionsart"},
        {f.pbzfeld, "Zeichenfeld mit Funktion, Ableitung und Gerade t"},
        {f.gbhilfe, "Anleitung"},
        {f.bhilfeende, "zurück: Anleitung schließen"},
        {f.Memo1, "Text der Anleitung"},
        {f.gbinfo, "Info"},
        {f.Memo3, "Text der Information zum Programm"},
        {f.Button5, "zurück: Info schließen"},
    };
    for (const auto& [w, soll] : faelle) {
        SCOPED_TRACE(soll.toStdString());
        EXPECT_EQ(name(w), soll);
    }
    // A radio button's name is its own caption; index 1 is the second kind of function.
    EXPECT_EQ(name(f.rgfunktauswahl->eintrag(1)), "f(x) = ax^3+bx^2+cx+d");
}

TEST_F(Zugaenglichkeit, DieSteigungIstAlsTextLesbar)
{
    Tffunkt& f = *fenster;
    QTest::mouseClick(f.bnfunkt, Qt::LeftButton);
    // The click's consequences have to be worked off before the slope is read.
    ereignisseabarbeiten();
    f.sbpos->setValue(300);
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(f.em);
    ASSERT_NE(schnittstelle, nullptr);
    EXPECT_EQ(schnittstelle->role(), QAccessible::EditableText);
    ASSERT_NE(schnittstelle->textInterface(), nullptr);
    // Reads the whole text the way a screen reader would, through the text interface and not
    // through the widget.
    const QString wert = schnittstelle->textInterface()->text(0, schnittstelle->textInterface()->characterCount());
    EXPECT_EQ(wert, f.em->text());
    // The samples are f(0) = 1 and f(0.01) = 1.0101; their difference divided by 0.01 is 1.01,
    // shown with a decimal comma.
    EXPECT_EQ(wert, "1,01"); // f(x) = x^2 + x + 1 at x = 0 with the t-step 1
}

TEST_F(Zugaenglichkeit, DieLeisteNenntPositionUndSteigung)
{
    Tffunkt& f = *fenster;
    QTest::mouseClick(f.bnfunkt, Qt::LeftButton);
    ereignisseabarbeiten();
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(f.sbpos);
    ASSERT_NE(schnittstelle, nullptr);
    // 600 must stay the last case, because the check after the loop expects em to be empty, as it
    // is at that position.
    const std::pair<int, QString> faelle[] = {
        {300, "Position 300, Steigung 1,01"},
        {600, "Position 600"}, // the second sample lies outside the table: em shows no slope
    };
    for (const auto& [position, soll] : faelle) {
        SCOPED_TRACE(position);
        f.sbpos->setValue(position);
        // The interface was fetched once, before the loop; the description must nevertheless
        // follow each new position.
        EXPECT_EQ(schnittstelle->text(QAccessible::Description), soll);
    }
    EXPECT_EQ(f.em->text(), "");
    // Elsewhere the slope as em shows it, whatever its digits.
    for (const int position : {0, 1, 599}) {
        SCOPED_TRACE(position);
        f.sbpos->setValue(position);
        // Rules out an empty slope first, since the description compared below would otherwise end
        // in "Steigung " with nothing after it.
        EXPECT_FALSE(f.em->text().isEmpty());
        EXPECT_EQ(schnittstelle->text(QAccessible::Description),
                  QString("Position %1, Steigung %2").arg(position).arg(f.em->text()));
    }
}

} // namespace
