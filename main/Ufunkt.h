#pragma once
// The main window of the program and its only window.
//
// How the pieces fit: `Tffunkt` owns every control and wires each event to one of its handlers.
// The handlers are thin: each asks the window model (modell/, no toolkit) what the event does
// and applies the effects it gives back; the model reads the controls through the window's
// `Fensterzustand`. The dialogs, the key and focus events and the paint box are in plattform/.
// Controls are public so that tests drive the window by their names.

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include <memory>

#include "modell/fenstermodell.h"
#include "plattform/tafel.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace plattform {
class Kontextmenue;
class Radiogruppe;
class Tastatur;
class Wertetabelle;
class Zeichenfeld;
} // namespace plattform

class Tffunkt : public QMainWindow {
public:
    explicit Tffunkt(QWidget* eltern = nullptr);
    ~Tffunkt() override;

    // Controls, in the order of the layout.
    plattform::Radiogruppe* rgfunktauswahl = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Labd = nullptr;
    QLabel* Labe = nullptr;
    QLineEdit* eka = nullptr;
    QLineEdit* ekb = nullptr;
    QLineEdit* ekc = nullptr;
    QLineEdit* ekd = nullptr;
    QLineEdit* eke = nullptr;
    plattform::Zeichenfeld* pbzfeld = nullptr;
    QGroupBox* gbparam = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* efdx = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* etdx = nullptr;
    QScrollBar* sbpos = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* bnfunkt = nullptr;
    QGroupBox* gbm = nullptr;
    QLineEdit* em = nullptr;
    QCheckBox* cbabl = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QAction* Anleitung1 = nullptr;
    QAction* Info1 = nullptr;
    // A panel's memo is built when the panel is first shown (null until then).
    plattform::Tafel* gbhilfe = nullptr;
    QPushButton* bhilfeende = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    plattform::Tafel* gbinfo = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QPushButton* Button5 = nullptr;
    // The value table, built when its switch in the context menu first shows it (null until
    // then: the window starts without its cost).
    plattform::Wertetabelle* sgwerte = nullptr;

    // Event handlers; the sender is not used.
    void koeffanpassen(QObject* Sender);
    void init(QObject* Sender);
    void ende(QObject* Sender);
    void fzeichnen(QObject* Sender);
    void neuewtabelle(QObject* Sender);
    void posanpassen(QObject* Sender);
    void anleitung(QObject* Sender);
    void Info1Click(QObject* Sender);
    void Infoweg(QObject* Sender);
    void hilfeweg(QObject* Sender);
    void tdxpruefen(QObject* Sender);
    // What an entry of a context menu does, as if it had been chosen.
    void menuewahl(modell::Menuebefehl befehl);

    // The control that stands for an element of the model (null for the menu entries and
    // Element::keines), and the element of a widget of the window (Element::keines if none).
    QWidget* steuerelement(modell::Element e) const;
    modell::Element element(const QObject* objekt) const;
    // The text of a memo not built yet, which it gets when it is built (null for any other
    // element).
    const QString* wartendertext(modell::Element e) const;

    // The client area, which scrolls when it is smaller than the controls need.
    QWidget* klientbereich() const { return klient_; }
    plattform::Tastatur* tastatur() const { return tastatur_; }
    // The window's rules and what they keep (the switches, the polynomial), for tests.
    const modell::Fenstermodell& fenstermodell() const { return *modell_; }
    // The window as the model reads it, for tests that ask the model what the window shows.
    const modell::Fensterzustand& fensterzustand() const { return *zustand_; }

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void steuerelementeanlegen();
    void zugaenglichkeitbenennen();
    // The value table built and wired, once.
    void tabelleanlegen();
    void tabellebereitstellen();
    void ereignisseverbinden();
    // Applies the model's effects in order. Inside a paint event no modal window may open:
    // with `verzoegert` the effects from the first message on follow once the event has
    // returned.
    void anwenden(const modell::Wirkungen& wirkungen, bool verzoegert = false);
    bool taste(QWidget* empfaenger, const QKeyEvent& taste);
    // A key for the value table while it has the focus; returns whether it is one.
    bool tabellentaste(const QKeyEvent& taste);
    // The client area's least size: what the visible controls cover.
    void klientbereichbemessen();
    // The context menu opened on `wo` at `ort` (global), and the effects of its entry.
    void kontextmenue(modell::Element wo, QPoint ort);
    void bildspeichern(const modell::Wirkung& w);

    QScrollArea* rollbereich_ = nullptr;
    QWidget* klient_ = nullptr;
    // What the controls visible at the start cover; the value table adds its place while shown.
    QRect grundbereich_;
    plattform::Tastatur* tastatur_ = nullptr;
    plattform::Kontextmenue* kontextmenue_ = nullptr;
    std::unique_ptr<modell::Fensterzustand> zustand_;
    std::unique_ptr<modell::Fenstermodell> modell_;
    // For both constnesses of the window.
    template <class Fenster> static auto wartendertext(Fenster& f, modell::Element e) -> decltype(&f.hilfetext_);
    QString hilfetext_;
    QString infotext_;
    // Why the focus left etdx, for its exit handler.
    modell::Fokusgrund verlassensgrund_ = modell::Fokusgrund::anderer;
};

// The program's single reference to its main window, valid inside `init` and every handler.
extern Tffunkt* ffunkt;
