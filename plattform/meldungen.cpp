/*
 * Sends the program's messages through one function, melden, which gives them to an installed
 * receiver or else shows a modal box with a single OK button. The functions for information and
 * failure only choose kind and caption and prepare the text. The receiver is one object for the
 * whole process, so setting it affects all later messages.
 */
#include "plattform/meldungen.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>

#include "modell/elemente.h"
#include "modell/meldungstexte.h"
#include "plattform/fensterlage.h"
#include "plattform/qttext.h"

namespace plattform {

namespace {

// Created empty on first use, which means dialogs. The reference lets the setter replace the
// function in place.
Meldungsempfaenger& empfaenger()
{
    static Meldungsempfaenger e;
    return e;
}

void zeigen(QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::NoButton, QApplication::activeWindow());
    // A button with its own text keeps the label "OK" in any language, which a standard button
    // need not. As default and escape button it answers Enter, Escape and the closing of the box.
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    // On the screen's centre rather than the main window's, wherever that lies.
    bildschirmmittig(&box);
    box.exec();
}

} // namespace

void melden(Meldungsart art, const QString& titel, const QString& text)
{
    if (art == Meldungsart::fehler) {
        // A drag in progress must not go on behind the box.
        if (QWidget* greifer = QWidget::mouseGrabber()) {
            greifer->releaseMouse();
        }
    }
    // Asked only after the mouse grab is released, so an error frees the mouse with a receiver
    // installed too.
    if (empfaenger()) {
        empfaenger()(Meldung{art, titel, text});
        return;
    }
    zeigen(art == Meldungsart::information ? QMessageBox::Information : QMessageBox::Critical, titel, text);
}

void setzemeldungsempfaenger(Meldungsempfaenger e) { empfaenger() = std::move(e); }

void informationsmeldung(const QString& text)
{
    melden(Meldungsart::information, qtext(modell::informationstitel), text);
}

QString anwendungstitel() { return qtext(modell::anwendungstitel(u16(QCoreApplication::applicationFilePath()))); }

void fehlerbox(const QString& meldung)
{
    melden(Meldungsart::fehler, anwendungstitel(), qtext(modell::mitschlusspunkt(u16(meldung))));
}

} // namespace plattform
