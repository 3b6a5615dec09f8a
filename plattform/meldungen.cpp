#include "plattform/meldungen.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>

#include "plattform/fensterlage.h"

namespace plattform {

namespace {

Meldungsempfaenger& empfaenger()
{
    static Meldungsempfaenger e;
    return e;
}

long zaehler = 0;

void zeigen(QMessageBox::Icon symbol, const QString& titel, const QString& text)
{
    QMessageBox box(symbol, titel, text, QMessageBox::NoButton, QApplication::activeWindow());
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    // On the screen's centre rather than the main window's, wherever that lies.
    bildschirmmittig(&box);
    box.exec();
}

void melden(Meldungsart art, const QString& titel, const QString& text)
{
    ++zaehler;
    if (empfaenger()) {
        empfaenger()(Meldung{art, titel, text});
        return;
    }
    zeigen(art == Meldungsart::information ? QMessageBox::Information : QMessageBox::Critical, titel, text);
}

} // namespace

void setzemeldungsempfaenger(Meldungsempfaenger e) { empfaenger() = std::move(e); }

long modalzaehler() { return zaehler; }

void informationsmeldung(const QString& text)
{
    melden(Meldungsart::information, QStringLiteral("Information"), text);
}

QString mitschlusspunkt(const QString& meldung)
{
    if (!meldung.isEmpty() && meldung.back() > QLatin1Char('.')) {
        return meldung + QLatin1Char('.');
    }
    return meldung;
}

QString anwendungstitel(const QString& programmdatei)
{
    QString name = QFileInfo(programmdatei).fileName();
    if (const qsizetype punkt = name.indexOf(QLatin1Char('.')); punkt >= 0) {
        name.truncate(punkt);
    }
    if (name.size() > 1) {
        name = name.left(1) + name.mid(1).toLower();
    }
    return name;
}

void fehlerbox(const QString& meldung)
{
    // A drag in progress must not go on behind the box.
    if (QWidget* greifer = QWidget::mouseGrabber()) {
        greifer->releaseMouse();
    }
    melden(Meldungsart::fehler, anwendungstitel(QCoreApplication::applicationFilePath()),
           mitschlusspunkt(meldung));
}

} // namespace plattform
