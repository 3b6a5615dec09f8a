#include "main/Ufunkt.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "main/texte.h"
#include "plattform/handler.h"
#include "plattform/meldungen.h"
#include "plattform/qttext.h"
#include "plattform/qtzeichenflaeche.h"
#include "plattform/radiogruppe.h"
#include "plattform/regionaleinstellungen.h"
#include "plattform/steuerelemente.h"
#include "plattform/tastatur.h"
#include "plattform/zeichenfeld.h"
#include "plot/zeichenpass.h"
#include "tables/tabellenbefehl.h"
#include "zahlen/ganzzahltext.h"

Tffunkt* ffunkt = nullptr;

using plattform::abgesichert;
using plattform::qtext;
using plattform::u16;

namespace {

// The window as the table command sees it.
class Fensterumgebung : public tabellen::Befehlsumgebung {
public:
    explicit Fensterumgebung(Tffunkt& fenster) : f_(fenster) {}

    std::u16string schrittweitetext() override { return std::u16string(u16(f_.efdx->text())); }
    int funktionsart() override { return f_.rgfunktauswahl->itemIndex(); }
    std::u16string koeffiziententext(tabellen::Koeffizient k) override
    {
        return std::u16string(u16(feld(k)->text()));
    }
    void setzekoeffiziententext(tabellen::Koeffizient k, std::u16string_view text) override
    {
        feld(k)->setText(qtext(text));
    }
    void meldung(std::u16string_view text) override { plattform::informationsmeldung(qtext(text)); }
    void zeichenfeldsichtbar(bool sichtbar) override { f_.pbzfeld->setVisible(sichtbar); }
    char16_t dezimaltrenner() override { return plattform::dezimaltrenner(); }

private:
    QLineEdit* feld(tabellen::Koeffizient k) const
    {
        switch (k) {
        case tabellen::Koeffizient::a:
            return f_.eka;
        case tabellen::Koeffizient::b:
            return f_.ekb;
        case tabellen::Koeffizient::c:
            return f_.ekc;
        case tabellen::Koeffizient::d:
            return f_.ekd;
        case tabellen::Koeffizient::e:
            return f_.eke;
        }
        return f_.eka;
    }

    Tffunkt& f_;
};

} // namespace

Tffunkt::Tffunkt(QWidget* eltern) : QMainWindow(eltern)
{
    ffunkt = this; // valid inside init and every handler
    steuerelementeanlegen();
    ereignisseverbinden();
    plattform::ausfuehren([this] { init(this); });

    // The client area scrolls when it is smaller than what the visible controls cover.
    QRect bereich;
    for (QWidget* kind : klient_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!kind->isHidden()) {
            bereich |= kind->geometry();
        }
    }
    klient_->setMinimumSize(bereich.right() + 1, bereich.bottom() + 1);

    if (QRadioButton* start = rgfunktauswahl->gewaehlterEintrag()) {
        start->setFocus(Qt::OtherFocusReason);
    }
}

Tffunkt::~Tffunkt()
{
    if (ffunkt == this) {
        ffunkt = nullptr;
    }
}

void Tffunkt::ereignisseverbinden()
{
    tastatur_ = new plattform::Tastatur(this);
    tastatur_->setzestandardknopf(bnfunkt);
    tastatur_->setzetabreihenfolge([this]() -> std::vector<QWidget*> {
        return {rgfunktauswahl->gewaehlterEintrag(),
                eka,
                ekb,
                ekc,
                ekd,
                eke,
                etdx,
                cbabl,
                sbpos,
                Button1,
                bnfunkt,
                bhilfeende,
                Memo1,
                Memo3,
                Button5};
    });
    tastatur_->beiverlassen(etdx, [this] { tdxpruefen(etdx); });

    rgfunktauswahl->beiklick([this] { plattform::ausfuehren([this] { koeffanpassen(rgfunktauswahl); }); });
    pbzfeld->beimalen([this] { fzeichnen(pbzfeld); });
    connect(sbpos, &QScrollBar::valueChanged, this, abgesichert([this] { posanpassen(sbpos); }));
    connect(Button1, &QPushButton::clicked, this, abgesichert([this] { ende(Button1); }));
    connect(bnfunkt, &QPushButton::clicked, this, abgesichert([this] { neuewtabelle(bnfunkt); }));
    connect(Anleitung1, &QAction::triggered, this, abgesichert([this] { anleitung(Anleitung1); }));
    connect(Info1, &QAction::triggered, this, abgesichert([this] { Info1Click(Info1); }));
    connect(bhilfeende, &QPushButton::clicked, this, abgesichert([this] { hilfeweg(bhilfeende); }));
    connect(Button5, &QPushButton::clicked, this, abgesichert([this] { Infoweg(Button5); }));
}

void Tffunkt::koeffanpassen(QObject*)
{
    const int art = rgfunktauswahl->itemIndex();
    ekd->setVisible(art >= 1);
    eke->setVisible(art >= 2);
    Labd->setVisible(art >= 1);
    Labe->setVisible(art >= 2);
}

void Tffunkt::init(QObject*)
{
    koeffanpassen(this);
    pbzfeld->setGeometry(20, 20, 600, 400);
    sbpos->setGeometry(20, 500, 600, sbpos->height());
    gbm->setGeometry(20, 550, 600, gbm->height());
    // Double buffering needs no step here: Qt paints every widget into its backing store and
    // shows it in one step, and the plot field draws each pass off screen first.
}

void Tffunkt::ende(QObject*) { close(); }

void Tffunkt::fzeichnen(QObject*)
{
    const QString schrittweite = efdx->text();
    const QString tschritt = etdx->text();
    const plot::Passeingaben eingaben{fwerte,
                                      ablwerte,
                                      u16(schrittweite),
                                      u16(tschritt),
                                      cbabl->isChecked(),
                                      sbpos->value(),
                                      plattform::dezimaltrenner()};
    const plot::Passergebnis ergebnis = plot::zeichenpass(pbzfeld->leinwand(), eingaben);

    if (ergebnis.emtext) {
        em->setText(qtext(*ergebnis.emtext));
        em->move(ergebnis.emlinks, em->y());
    }
    if (!ergebnis.fehler) {
        gemeldeterpassfehler_.reset();
        return;
    }
    pbzfeld->passverwerfen();
    const Passfehler fehler{qtext(*ergebnis.fehler), tschritt, schrittweite, sbpos->value(), tabellenstand_};
    if (gemeldeterpassfehler_ == fehler) {
        return; // already reported, and nothing that caused it has changed
    }
    gemeldeterpassfehler_ = fehler;
    // No modal window inside a paint event: the box follows once the event has returned.
    QTimer::singleShot(0, this, [meldung = fehler.meldung] { plattform::fehlerbox(meldung); });
}

void Tffunkt::neuewtabelle(QObject*)
{
    Fensterumgebung umgebung(*this);
    // Even a failed command may have rewritten entries: a paint failure seen before is then
    // a new one.
    ++tabellenstand_;
    tabellen::neuewtabelle(umgebung, fwerte, ablwerte);
}

void Tffunkt::posanpassen(QObject*) { pbzfeld->repaint(); }

void Tffunkt::anleitung(QObject*)
{
    gbhilfe->show();
    gbhilfe->raise();
}

void Tffunkt::Info1Click(QObject*)
{
    gbinfo->show();
    gbinfo->raise();
}

void Tffunkt::Infoweg(QObject*) { plattform::verbergen(gbinfo); }

void Tffunkt::hilfeweg(QObject*) { plattform::verbergen(gbhilfe); }

void Tffunkt::tdxpruefen(QObject*)
{
    if (!ganzzahltext::textzuganzzahl(u16(etdx->text()))) {
        plattform::informationsmeldung(QStringLiteral("Angabe für Schrittweite muss ganzzahlig sein!"));
        etdx->setText(QStringLiteral("1"));
    }
}

void Tffunkt::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LocaleChange) {
        plattform::dezimaltrennerlesen();
        efdx->setText(texte::schrittweite(plattform::dezimaltrenner()));
    }
    QMainWindow::changeEvent(ereignis);
}
