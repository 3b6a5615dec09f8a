#include "main/Ufunkt.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <optional>
#include <string>
#include <utility>

#include "modell/anordnung.h"
#include "modell/kontextmenue.h"
#include "modell/rollleiste.h"
#include "plattform/dateiwahl.h"
#include "plattform/handler.h"
#include "plattform/kontextmenue.h"
#include "plattform/meldungen.h"
#include "plattform/qttext.h"
#include "plattform/qtzeichenflaeche.h"
#include "plattform/radiogruppe.h"
#include "plattform/regionaleinstellungen.h"
#include "plattform/tastatur.h"
#include "plattform/wertetabelle.h"
#include "plattform/zeichenfeld.h"

Tffunkt* ffunkt = nullptr;

using modell::Element;
using modell::Wirkungsart;
using plattform::abgesichert;
using plattform::qtext;
using plattform::u16;

namespace {

// The window as the model reads it, at the moment it asks.
class Qtzustand final : public modell::Fensterzustand {
public:
    explicit Qtzustand(const Tffunkt& fenster) : f_(fenster) {}

    std::u16string text(Element e) const override
    {
        QWidget* w = f_.steuerelement(e);
        if (auto* feld = qobject_cast<QLineEdit*>(w)) {
            return std::u16string(u16(feld->text()));
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            return std::u16string(u16(memo->toPlainText()));
        }
        if (const QString* wartend = f_.wartendertext(e)) {
            return std::u16string(u16(*wartend));
        }
        return {};
    }
    bool sichtbar(Element e) const override
    {
        const QWidget* w = f_.steuerelement(e);
        return w && w->isVisible();
    }
    bool aktiv(Element e) const override
    {
        const QWidget* w = f_.steuerelement(e);
        return w && w->isEnabled();
    }
    Element fokus() const override { return f_.element(QApplication::focusWidget()); }
    int funktionsart() const override { return f_.rgfunktauswahl->itemIndex(); }
    bool angekreuzt() const override { return f_.cbabl->isChecked(); }
    int position() const override { return f_.sbpos->value(); }
    char16_t dezimaltrenner() const override { return plattform::dezimaltrenner(); }

private:
    const Tffunkt& f_;
};

Qt::FocusReason qtgrund(int grund)
{
    switch (static_cast<modell::Fokusgrund>(grund)) {
    case modell::Fokusgrund::tab:
        return Qt::TabFocusReason;
    case modell::Fokusgrund::ruecktab:
        return Qt::BacktabFocusReason;
    case modell::Fokusgrund::maus:
        return Qt::MouseFocusReason;
    case modell::Fokusgrund::anderer:
        break;
    }
    return Qt::OtherFocusReason;
}

} // namespace

Tffunkt::Tffunkt(QWidget* eltern)
    : QMainWindow(eltern), zustand_(std::make_unique<Qtzustand>(*this)),
      modell_(std::make_unique<modell::Fenstermodell>(std::u16string(u16(plattform::anwendungstitel()))))
{
    ffunkt = this; // valid inside init and every handler
    steuerelementeanlegen();
    ereignisseverbinden();
    plattform::ausfuehren([this] { init(this); });

    // The client area scrolls when it is smaller than what the visible controls cover.
    for (QWidget* kind : klient_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!kind->isHidden()) {
            grundbereich_ |= kind->geometry();
        }
    }
    klientbereichbemessen();
}

void Tffunkt::klientbereichbemessen()
{
    // The value table counts while it is shown, so that a small window scrolls to it.
    const QRect bereich = !sgwerte || sgwerte->isHidden() ? grundbereich_ : grundbereich_ | sgwerte->geometry();
    klient_->setMinimumSize(bereich.right() + 1, bereich.bottom() + 1);
}

Tffunkt::~Tffunkt()
{
    if (ffunkt == this) {
        ffunkt = nullptr;
    }
}

QWidget* Tffunkt::steuerelement(Element e) const
{
    switch (e) {
    case Element::rgfunktauswahl0:
    case Element::rgfunktauswahl1:
    case Element::rgfunktauswahl2:
        return rgfunktauswahl->eintrag(static_cast<int>(e) - static_cast<int>(Element::rgfunktauswahl0));
    case Element::eka:
        return eka;
    case Element::ekb:
        return ekb;
    case Element::ekc:
        return ekc;
    case Element::ekd:
        return ekd;
    case Element::eke:
        return eke;
    case Element::Labd:
        return Labd;
    case Element::Labe:
        return Labe;
    case Element::efdx:
        return efdx;
    case Element::etdx:
        return etdx;
    case Element::cbabl:
        return cbabl;
    case Element::sbpos:
        return sbpos;
    case Element::Button1:
        return Button1;
    case Element::bnfunkt:
        return bnfunkt;
    case Element::em:
        return em;
    case Element::pbzfeld:
        return pbzfeld;
    case Element::gbhilfe:
        return gbhilfe;
    case Element::bhilfeende:
        return bhilfeende;
    case Element::Memo1:
        return Memo1;
    case Element::gbinfo:
        return gbinfo;
    case Element::Memo3:
        return Memo3;
    case Element::Button5:
        return Button5;
    case Element::sgwerte:
        return sgwerte;
    case Element::keines:
    case Element::Anleitung1:
    case Element::Info1:
    case Element::anzahl:
        break;
    }
    return nullptr;
}

template <class Fenster> auto Tffunkt::wartendertext(Fenster& f, Element e) -> decltype(&f.hilfetext_)
{
    if (e == Element::Memo1 && !f.Memo1) {
        return &f.hilfetext_;
    }
    if (e == Element::Memo3 && !f.Memo3) {
        return &f.infotext_;
    }
    return nullptr;
}

const QString* Tffunkt::wartendertext(Element e) const { return wartendertext(*this, e); }

Element Tffunkt::element(const QObject* objekt) const
{
    if (!objekt) {
        return Element::keines;
    }
    for (int i = 1; i < static_cast<int>(Element::anzahl); ++i) {
        const auto e = static_cast<Element>(i);
        if (steuerelement(e) == objekt) {
            return e;
        }
    }
    return Element::keines;
}

void Tffunkt::ereignisseverbinden()
{
    tastatur_ = new plattform::Tastatur(this);
    tastatur_->beitaste([this](QWidget* empfaenger, const QKeyEvent& t) { return taste(empfaenger, t); });
    tastatur_->beiverlassen(etdx, [this](QWidget*, Qt::FocusReason grund) {
        verlassensgrund_ = grund == Qt::MouseFocusReason ? modell::Fokusgrund::maus : modell::Fokusgrund::anderer;
        tdxpruefen(etdx);
    });

    kontextmenue_ = new plattform::Kontextmenue(
        this, [this](QWidget* w) { return !modell_->kontextmenue(element(w)).empty(); },
        [this](QWidget* w, QPoint ort) { kontextmenue(element(w), ort); });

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

void Tffunkt::tabellebereitstellen()
{
    if (sgwerte) {
        return;
    }
    tabelleanlegen();
    sgwerte->beiwahl(
        [this](int zeile) { plattform::ausfuehren([&] { anwenden(modell_->tabellenwahl(*zustand_, zeile)); }); });
}

bool Tffunkt::taste(QWidget* empfaenger, const QKeyEvent& t)
{
    if (empfaenger == sgwerte && tabellentaste(t)) {
        return true;
    }
    const Qt::KeyboardModifiers mods = t.modifiers() & ~Qt::KeypadModifier;
    const bool zusatz = (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    const bool umschalt = (mods & Qt::ShiftModifier) != 0;
    modell::Taste art = modell::Taste::andere;
    if (t.key() == Qt::Key_Tab || t.key() == Qt::Key_Backtab) {
        art = modell::Taste::tab;
    } else if (t.key() == Qt::Key_Return || t.key() == Qt::Key_Enter) {
        art = modell::Taste::enter;
    } else {
        return false;
    }
    // Qt reports Shift+Tab as Backtab, with or without Shift.
    const modell::Tastenantwort antwort =
        modell_->taste(*zustand_, art, umschalt || t.key() == Qt::Key_Backtab, zusatz);
    anwenden(antwort.wirkungen);
    return antwort.verbraucht;
}

bool Tffunkt::tabellentaste(const QKeyEvent& t)
{
    const Qt::KeyboardModifiers mods = t.modifiers() & ~Qt::KeypadModifier;
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    modell::Tabellentaste art{};
    if (t.matches(QKeySequence::Copy)) {
        art = modell::Tabellentaste::kopieren;
    } else {
        switch (t.key()) {
        case Qt::Key_Up:
            art = modell::Tabellentaste::hoch;
            break;
        case Qt::Key_Down:
            art = modell::Tabellentaste::runter;
            break;
        case Qt::Key_PageUp:
            art = modell::Tabellentaste::bildhoch;
            break;
        case Qt::Key_PageDown:
            art = modell::Tabellentaste::bildrunter;
            break;
        case Qt::Key_Home:
            art = modell::Tabellentaste::pos1;
            break;
        case Qt::Key_End:
            art = modell::Tabellentaste::ende;
            break;
        default:
            return false;
        }
    }
    anwenden(modell_->tabellentaste(*zustand_, art, sgwerte->seitenzeilen()));
    return true;
}

void Tffunkt::anwenden(const modell::Wirkungen& wirkungen, bool verzoegert)
{
    for (std::size_t i = 0; i < wirkungen.size(); ++i) {
        const modell::Wirkung& w = wirkungen[i];
        QWidget* ziel = steuerelement(w.ziel);
        switch (w.art) {
        case Wirkungsart::fokus:
            tastatur_->fokussetzen(ziel, qtgrund(w.zahl));
            break;
        case Wirkungsart::text:
            if (auto* feld = qobject_cast<QLineEdit*>(ziel)) {
                feld->setText(qtext(w.text));
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(ziel)) {
                memo->setPlainText(qtext(w.text));
            } else if (QString* wartend = wartendertext(*this, w.ziel)) {
                *wartend = qtext(w.text);
            }
            break;
        case Wirkungsart::zeigen:
            if (w.ziel == Element::sgwerte) {
                tabellebereitstellen();
                ziel = sgwerte;
            }
            ziel->show();
            if (ziel == sgwerte) {
                klientbereichbemessen();
            }
            break;
        case Wirkungsart::verbergen:
            if (!ziel) {
                break; // the value table, never shown yet
            }
            ziel->hide();
            if (ziel == sgwerte) {
                klientbereichbemessen();
            }
            break;
        case Wirkungsart::nachvorn:
            ziel->raise();
            break;
        case Wirkungsart::druecken:
            if (auto* knopf = qobject_cast<QPushButton*>(ziel)) {
                knopf->click();
            }
            break;
        case Wirkungsart::meldung:
        case Wirkungsart::fehlerbox:
            if (verzoegert) {
                const modell::Wirkungen rest(wirkungen.begin() + static_cast<std::ptrdiff_t>(i), wirkungen.end());
                QTimer::singleShot(0, this, [this, rest] { plattform::ausfuehren([&] { anwenden(rest); }); });
                return;
            }
            plattform::melden(w.art == Wirkungsart::meldung ? plattform::Meldungsart::information
                                                            : plattform::Meldungsart::fehler,
                              qtext(w.titel), qtext(w.text));
            break;
        case Wirkungsart::tabellen:
            modell_->tabellenuebernehmen();
            break;
        case Wirkungsart::zeichnen:
            pbzfeld->update();
            break;
        case Wirkungsart::em:
            // Setting a text lays it out anew and repaints the field even when it is the same.
            if (const QString neu = qtext(w.text); neu != em->text()) {
                em->setText(neu);
            }
            em->move(w.zahl, em->y());
            sbpos->setAccessibleDescription(qtext(modell::rollleistenwert(sbpos->value(), w.text)));
            break;
        case Wirkungsart::klickverwerfen:
            tastatur_->klickverwerfen();
            break;
        case Wirkungsart::beenden:
            close();
            break;
        case Wirkungsart::bildkopieren:
            if (!pbzfeld->bild().isNull()) {
                QGuiApplication::clipboard()->setImage(pbzfeld->bild());
            }
            break;
        case Wirkungsart::bildspeichern:
            bildspeichern(w);
            break;
        case Wirkungsart::tabellekopieren:
            QGuiApplication::clipboard()->setText(qtext(w.text));
            break;
        case Wirkungsart::position:
            sbpos->setValue(w.zahl);
            break;
        case Wirkungsart::tabelleninhalt:
            if (sgwerte) {
                sgwerte->inhaltlesen(modell_->tabellenspalten());
            }
            break;
        case Wirkungsart::tabellenmarken:
            if (sgwerte) {
                sgwerte->markensetzen(modell_->tabellenmarken());
            }
            break;
        }
    }
}

void Tffunkt::kontextmenue(Element wo, QPoint ort)
{
    const std::optional<modell::Menuebefehl> befehl = plattform::menuezeigen(this, modell_->kontextmenue(wo), ort);
    if (befehl) {
        menuewahl(*befehl);
    }
}

void Tffunkt::menuewahl(modell::Menuebefehl befehl) { anwenden(modell_->menuebefehl(*zustand_, befehl)); }

void Tffunkt::bildspeichern(const modell::Wirkung& w)
{
    const auto format = static_cast<modell::Bildformat>(w.zahl);
    const QString datei =
        plattform::speicherort(this, {qtext(w.titel), qtext(w.text), qtext(modell::dateityp(format))});
    if (datei.isEmpty()) {
        return;
    }
    bool geschrieben = false;
    if (format == modell::Bildformat::svg) {
        const std::string svg = modell_->svgbild(*zustand_); // a failing pass goes to the error box
        QFile ziel(datei);
        geschrieben = ziel.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                      ziel.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
        geschrieben = ziel.flush() && geschrieben;
    } else {
        // The picture as shown, at the screen's ratio.
        geschrieben = !pbzfeld->bild().isNull() && pbzfeld->bild().save(datei, "PNG");
    }
    if (!geschrieben) {
        anwenden({modell_->speicherfehler(u16(datei))});
    }
}

void Tffunkt::koeffanpassen(QObject*) { anwenden(modell_->koeffanpassen(*zustand_)); }

void Tffunkt::init(QObject*)
{
    anwenden(modell_->start(*zustand_));
    const modell::Rechteck& feld = modell::zeichenfeldlage;
    const modell::Rechteck& leiste = modell::rollleistenlage;
    const modell::Rechteck& steigung = modell::steigungslage;
    pbzfeld->setGeometry(feld.x, feld.y, feld.breite, feld.hoehe);
    sbpos->setGeometry(leiste.x, leiste.y, leiste.breite, sbpos->height());
    gbm->setGeometry(steigung.x, steigung.y, steigung.breite, gbm->height());
    // Double buffering needs no step here: Qt paints every widget into its backing store and
    // shows it in one step, and the plot field draws each pass off screen first.
}

void Tffunkt::ende(QObject*) { close(); }

void Tffunkt::fzeichnen(QObject*)
{
    const modell::Passantwort antwort = modell_->zeichnen(*zustand_, pbzfeld->leinwand());
    if (!antwort.vollstaendig) {
        pbzfeld->passverwerfen();
    }
    anwenden(antwort.wirkungen, true);
}

void Tffunkt::neuewtabelle(QObject*) { anwenden(modell_->befehl(*zustand_, Element::bnfunkt)); }

void Tffunkt::posanpassen(QObject*) { pbzfeld->repaint(); }

void Tffunkt::anleitung(QObject*) { anwenden(modell_->befehl(*zustand_, Element::Anleitung1)); }

void Tffunkt::Info1Click(QObject*) { anwenden(modell_->befehl(*zustand_, Element::Info1)); }

void Tffunkt::Infoweg(QObject*) { anwenden(modell_->befehl(*zustand_, Element::Button5)); }

void Tffunkt::hilfeweg(QObject*) { anwenden(modell_->befehl(*zustand_, Element::bhilfeende)); }

void Tffunkt::tdxpruefen(QObject*)
{
    anwenden(
        modell_->fokusverlassen(*zustand_, Element::etdx, element(QApplication::focusWidget()), verlassensgrund_));
}

void Tffunkt::changeEvent(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::LocaleChange) {
        plattform::dezimaltrennerlesen();
        if (modell_) {
            anwenden(modell_->trennergeaendert(*zustand_));
        }
    }
    QMainWindow::changeEvent(ereignis);
}
