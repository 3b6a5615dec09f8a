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

#include <functional>
#include <limits>
#include <string_view>
#include <utility>

#include "main/Ufunkt.h"
#include "modell/anordnung.h"
#include "modell/elemente.h"
#include "plattform/deckendesfeld.h"
#include "plattform/fensterlage.h"
#include "plattform/qttext.h"
#include "plattform/radiogruppe.h"
#include "plattform/rahmengruppe.h"
#include "plattform/rollleiste.h"
#include "plattform/wertetabelle.h"
#include "plattform/zeichenfeld.h"

namespace {

using modell::steuerelement;
using plattform::qtext;

QRect lage(const modell::Rechteck& r) { return QRect(r.x, r.y, r.breite, r.hoehe); }

QString text(std::u16string_view name) { return qtext(steuerelement(name).text); }

QLabel* beschriftung(std::u16string_view name, QWidget* eltern)
{
    const modell::Steuerelement& s = steuerelement(name);
    auto* label = new QLabel(qtext(s.text), eltern);
    label->move(s.lage.x, s.lage.y);
    label->adjustSize(); // labels size themselves to their text
    return label;
}

// `deckend`: a field that Qt may move without painting its parent beneath it.
QLineEdit* eingabefeld(std::u16string_view name, QWidget* eltern, bool deckend = false)
{
    const modell::Steuerelement& s = steuerelement(name);
    QLineEdit* feld =
        deckend ? new plattform::DeckendesFeld(qtext(s.text), eltern) : new QLineEdit(qtext(s.text), eltern);
    feld->setGeometry(lage(s.lage));
    feld->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own (Qt's is 32767)
    feld->setEnabled(s.aktiv);
    return feld;
}

QPushButton* knopf(std::u16string_view name, QWidget* eltern)
{
    const modell::Steuerelement& s = steuerelement(name);
    auto* b = new QPushButton(qtext(s.text), eltern);
    b->setGeometry(lage(s.lage));
    b->setAutoDefault(false);
    b->setDefault(s.standard);
    return b;
}

template <class Box> Box* eingerichtet(Box* g, const modell::Steuerelement& s)
{
    g->setGeometry(lage(s.lage));
    if (!s.sichtbar) {
        g->setVisible(false);
        g->setAutoFillBackground(true); // a panel covers the plot beneath it
    }
    return g;
}

// `bildbehalten`: a box that paints its frame and title from a kept picture.
QGroupBox* gruppe(std::u16string_view name, QWidget* eltern, bool bildbehalten = false)
{
    const modell::Steuerelement& s = steuerelement(name);
    return eingerichtet(bildbehalten ? new plattform::Rahmengruppe(qtext(s.text), eltern)
                                     : new QGroupBox(qtext(s.text), eltern),
                        s);
}

plattform::Tafel* tafel(std::u16string_view name, QWidget* eltern, std::function<void()> inhalt)
{
    const modell::Steuerelement& s = steuerelement(name);
    return eingerichtet(new plattform::Tafel(qtext(s.text), eltern, std::move(inhalt)), s);
}

// What a screen reader says for the control: what it is for, in German.
void benennen(QWidget* w, const modell::Steuerelement& s)
{
    if (w && s.art != modell::Art::beschriftung) {
        w->setAccessibleName(qtext(s.zugaenglich.empty() ? s.text : s.zugaenglich));
    }
}

QPlainTextEdit* memo(std::u16string_view name, QWidget* eltern, const QString& text)
{
    const modell::Steuerelement& s = steuerelement(name);
    auto* m = new QPlainTextEdit(eltern);
    m->setGeometry(lage(s.lage));
    m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m->setTabChangesFocus(true);
    m->setPlainText(text);
    benennen(m, s);
    return m;
}

} // namespace

void Tffunkt::steuerelementeanlegen()
{
    setWindowTitle(qtext(modell::fenstertitel));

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

    QStringList arten;
    for (std::u16string_view art : modell::funktionsarten) {
        arten << qtext(art);
    }
    rgfunktauswahl = new plattform::Radiogruppe(text(u"rgfunktauswahl"), arten, klient_);
    rgfunktauswahl->setGeometry(lage(modell::steuerelement(u"rgfunktauswahl").lage));
    rgfunktauswahl->setItemIndex(0);

    GroupBox1 = gruppe(u"GroupBox1", klient_);
    Label1 = beschriftung(u"Label1", GroupBox1);
    Label2 = beschriftung(u"Label2", GroupBox1);
    Label3 = beschriftung(u"Label3", GroupBox1);
    Labd = beschriftung(u"Labd", GroupBox1);
    Labe = beschriftung(u"Labe", GroupBox1);
    eka = eingabefeld(u"eka", GroupBox1);
    ekb = eingabefeld(u"ekb", GroupBox1);
    ekc = eingabefeld(u"ekc", GroupBox1);
    ekd = eingabefeld(u"ekd", GroupBox1);
    eke = eingabefeld(u"eke", GroupBox1);

    pbzfeld = new plattform::Zeichenfeld(klient_);
    pbzfeld->setGeometry(lage(modell::steuerelement(u"pbzfeld").lage));

    gbparam = gruppe(u"gbparam", klient_);
    Label4 = beschriftung(u"Label4", gbparam);
    efdx = eingabefeld(u"efdx", gbparam); // its text comes when the window starts
    Label5 = beschriftung(u"Label5", gbparam);
    etdx = eingabefeld(u"etdx", gbparam);

    sbpos = new plattform::Rollleiste(klient_);
    sbpos->setGeometry(lage(modell::steuerelement(u"sbpos").lage));
    sbpos->setValue(0);

    Button1 = knopf(u"Button1", klient_);
    bnfunkt = knopf(u"bnfunkt", klient_);

    // The slope field moves inside the box on every scroll step: neither needs the repaint of
    // what lies beneath it.
    gbm = gruppe(u"gbm", klient_, true);
    em = eingabefeld(u"em", gbm, true);

    cbabl = new QCheckBox(text(u"cbabl"), gbparam);
    cbabl->setGeometry(lage(modell::steuerelement(u"cbabl").lage));
    cbabl->setChecked(false);

    MainMenu1 = menuBar();
    Anleitung1 = MainMenu1->addAction(qtext(modell::menue[0].text));
    Info1 = MainMenu1->addAction(qtext(modell::menue[1].text));

    // The memos, with the texts they were given meanwhile, once their panels are first shown.
    gbhilfe =
        tafel(u"gbhilfe", klient_, [this] { Memo1 = memo(u"Memo1", gbhilfe, std::exchange(hilfetext_, {})); });
    bhilfeende = knopf(u"bhilfeende", gbhilfe);

    gbinfo = tafel(u"gbinfo", klient_, [this] { Memo3 = memo(u"Memo3", gbinfo, std::exchange(infotext_, {})); });
    Button5 = knopf(u"Button5", gbinfo);

    const modell::Rechteck& aussen = modell::fensterlage;
    plattform::aussenmassesetzen(this, QRect(aussen.x, aussen.y, aussen.breite, aussen.hoehe)); // frame included
    zugaenglichkeitbenennen();
}

void Tffunkt::zugaenglichkeitbenennen()
{
    for (const modell::Steuerelement& s : modell::steuerelemente()) {
        benennen(s.name == u"rgfunktauswahl" ? rgfunktauswahl
                 : s.name == u"GroupBox1"    ? GroupBox1
                 : s.name == u"gbparam"      ? gbparam
                 : s.name == u"gbm"          ? gbm
                                             : steuerelement(s.element),
                 s);
    }
    pbzfeld->setAccessibleDescription(qtext(modell::zeichenfeldbeschreibung));
}

void Tffunkt::tabelleanlegen()
{
    // The value table asks the model for the texts of the rows it shows.
    const modell::Steuerelement& s = modell::steuerelement(u"sgwerte");
    sgwerte = new plattform::Wertetabelle(klient_, [this](int zeile, modell::Tabellenspalte spalte) {
        return qtext(modell_->tabellenzelle(*zustand_, zeile, spalte));
    });
    sgwerte->setGeometry(lage(s.lage));
    sgwerte->setVisible(false); // until the effect that shows it
    benennen(sgwerte, s);
}
