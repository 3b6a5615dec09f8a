// The window's controls with their designed positions, texts and settings.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <limits>
#include <utility>

#include "main/Ufunkt.h"
#include "modell/elemente.h"
#include "plattform/fensterlage.h"
#include "plattform/radiogruppe.h"
#include "plattform/rollleiste.h"
#include "plattform/zeichenfeld.h"

namespace {

QLabel* beschriftung(const QString& text, QWidget* eltern, int links, int oben)
{
    auto* label = new QLabel(text, eltern);
    label->move(links, oben);
    label->adjustSize(); // labels size themselves to their text
    return label;
}

QLineEdit* eingabefeld(const QString& text, QWidget* eltern, int links, int oben, int breite)
{
    auto* feld = new QLineEdit(text, eltern);
    feld->setGeometry(links, oben, breite, 21);
    feld->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own (Qt's is 32767)
    return feld;
}

QRect lage(const modell::Rechteck& r) { return QRect(r.x, r.y, r.breite, r.hoehe); }

QPushButton* knopf(const QString& text, QWidget* eltern, int links, int oben, int breite)
{
    auto* b = new QPushButton(text, eltern);
    b->setGeometry(links, oben, breite, 25);
    b->setAutoDefault(false);
    return b;
}

// Its text comes when the window starts.
QPlainTextEdit* memo(QWidget* eltern, int links, int oben, int breite, int hoehe)
{
    auto* m = new QPlainTextEdit(eltern);
    m->setGeometry(links, oben, breite, hoehe);
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setTabChangesFocus(true);
    return m;
}

} // namespace

void Tffunkt::steuerelementeanlegen()
{
    setWindowTitle(QStringLiteral("Darstellung von Funktionen"));

    rollbereich_ = new QScrollArea(this);
    rollbereich_->setFrameShape(QFrame::NoFrame);
    rollbereich_->setFocusPolicy(Qt::NoFocus);
    rollbereich_->setWidgetResizable(true);
    klient_ = new QWidget;
    klient_->setFocusPolicy(Qt::NoFocus);
    klient_->setAutoFillBackground(true);
    klient_->setBackgroundRole(QPalette::Window);
    rollbereich_->setWidget(klient_);
    setCentralWidget(rollbereich_);

    rgfunktauswahl =
        new plattform::Radiogruppe(QStringLiteral("Auswahl"),
                                   {QStringLiteral("f(x) = ax^2+bx+c"), QStringLiteral("f(x) = ax^3+bx^2+cx+d"),
                                    QStringLiteral("f(x) = ax^4+bx^3+cx^2+dx+e")},
                                   klient_);
    rgfunktauswahl->setGeometry(728, 16, 185, 113);
    rgfunktauswahl->setItemIndex(0);

    GroupBox1 = new QGroupBox(QStringLiteral("Koeffizienten"), klient_);
    GroupBox1->setGeometry(728, 152, 185, 161);
    Label1 = beschriftung(QStringLiteral("a="), GroupBox1, 8, 24);
    Label2 = beschriftung(QStringLiteral("b="), GroupBox1, 8, 52);
    Label3 = beschriftung(QStringLiteral("c="), GroupBox1, 8, 80);
    Labd = beschriftung(QStringLiteral("d="), GroupBox1, 8, 108);
    Labe = beschriftung(QStringLiteral("e="), GroupBox1, 8, 136);
    eka = eingabefeld(QStringLiteral("1"), GroupBox1, 40, 24, 49);
    ekb = eingabefeld(QStringLiteral("1"), GroupBox1, 40, 52, 49);
    ekc = eingabefeld(QStringLiteral("1"), GroupBox1, 40, 80, 49);
    ekd = eingabefeld(QStringLiteral("1"), GroupBox1, 40, 108, 49);
    eke = eingabefeld(QStringLiteral("1"), GroupBox1, 40, 136, 49);

    pbzfeld = new plattform::Zeichenfeld(klient_);
    pbzfeld->setGeometry(lage(modell::zeichenfeldlage));

    gbparam = new QGroupBox(QStringLiteral("Parameter"), klient_);
    gbparam->setGeometry(728, 328, 185, 193);
    Label4 = beschriftung(QStringLiteral("Schrittweite für f"), gbparam, 32, 24);
    efdx = eingabefeld(QString(), gbparam, 32, 48, 121); // its text comes when the window starts
    efdx->setEnabled(false);
    Label5 = beschriftung(QStringLiteral("Schrittweite für t"), gbparam, 32, 88);
    etdx = eingabefeld(QStringLiteral("1"), gbparam, 32, 112, 121);

    sbpos = new plattform::Rollleiste(klient_);
    sbpos->setGeometry(24, 568, 657, 16);
    sbpos->setValue(0);

    Button1 = knopf(QStringLiteral("Ende"), klient_, 728, 568, 185);
    bnfunkt = knopf(QStringLiteral("neue Wertetabelle"), klient_, 728, 536, 185);
    bnfunkt->setDefault(true);

    gbm = new QGroupBox(QStringLiteral("aktuelle Steigung der Gerade t:"), klient_);
    gbm->setGeometry(24, 600, 657, 41);
    em = eingabefeld(QStringLiteral("em"), gbm, 272, 12, 121);
    em->setEnabled(false);

    cbabl = new QCheckBox(QStringLiteral("Ableitung zeichnen"), gbparam);
    cbabl->setGeometry(31, 156, 121, 17);
    cbabl->setChecked(false);

    MainMenu1 = menuBar();
    Anleitung1 = MainMenu1->addAction(QStringLiteral("Anleitung"));
    Info1 = MainMenu1->addAction(QStringLiteral("Info"));

    gbhilfe = new QGroupBox(QStringLiteral("Anleitung"), klient_);
    gbhilfe->setGeometry(lage(modell::hilfelage));
    gbhilfe->setVisible(false);
    gbhilfe->setAutoFillBackground(true); // the panel covers the plot beneath it
    bhilfeende = knopf(QStringLiteral("zurück"), gbhilfe, 32, 320, 457);
    Memo1 = memo(gbhilfe, 32, 24, 457, 281);

    gbinfo = new QGroupBox(QStringLiteral("Info"), klient_);
    gbinfo->setGeometry(lage(modell::infolage));
    gbinfo->setVisible(false);
    gbinfo->setAutoFillBackground(true);
    Memo3 = memo(gbinfo, 32, 24, 385, 273);
    Button5 = knopf(QStringLiteral("zurück"), gbinfo, 32, 304, 385);
    Button5->setDefault(true);

    plattform::aussenmassesetzen(this, QRect(138, 106, 696, 480)); // frame included
    zugaenglichkeitbenennen();
}

void Tffunkt::zugaenglichkeitbenennen()
{
    // What a screen reader says for each control: what it is for, in German.
    const std::pair<QWidget*, const char*> namen[] = {
        {rgfunktauswahl, "Auswahl der Funktionsart"},
        {GroupBox1, "Koeffizienten"},
        {eka, "Koeffizient a"},
        {ekb, "Koeffizient b"},
        {ekc, "Koeffizient c"},
        {ekd, "Koeffizient d"},
        {eke, "Koeffizient e"},
        {pbzfeld, "Zeichenfeld mit Funktion, Ableitung und Gerade t"},
        {gbparam, "Parameter"},
        {efdx, "Schrittweite für f, fest 0,01"},
        {etdx, "Schrittweite für t in Pixeln, ganzzahlig"},
        {cbabl, "Ableitung zeichnen"},
        {sbpos, "Position des ersten Punkts der Gerade t"},
        {Button1, "Ende: Programm beenden"},
        {bnfunkt, "neue Wertetabelle berechnen und zeichnen"},
        {gbm, "aktuelle Steigung der Gerade t"},
        {em, "aktuelle Steigung der Gerade t"},
        {gbhilfe, "Anleitung"},
        {bhilfeende, "zurück: Anleitung schließen"},
        {Memo1, "Text der Anleitung"},
        {gbinfo, "Info"},
        {Memo3, "Text der Information zum Programm"},
        {Button5, "zurück: Info schließen"},
    };
    for (const auto& [steuerelement, name] : namen) {
        steuerelement->setAccessibleName(QString::fromUtf8(name));
    }
    pbzfeld->setAccessibleDescription(
        QStringLiteral("Bereich -3 < x < 3 und -2 < y < 2; der blaue Punkt zeigt die Steigung der Gerade t"));
}
