#pragma once
// The main window of the program and its only window.
//
// How the pieces fit: `Tffunkt` owns every control and wires each event to one of its handlers.
// The handlers are thin: the table command lives in tables/ (it sees the window through
// `Fensterumgebung`), the paint pass in plot/ (it draws through plot::Zeichenflaeche and hands
// back what the slope field shows), and the dialogs, keyboard rules and paint box in plattform/.
// Controls are public so that tests drive the window by their names.

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;

namespace plattform {
class Radiogruppe;
class Tastatur;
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
    QGroupBox* gbhilfe = nullptr;
    QPushButton* bhilfeende = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QGroupBox* gbinfo = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QPushButton* Button5 = nullptr;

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

    // The client area, which scrolls when it is smaller than the controls need.
    QWidget* klientbereich() const { return klient_; }
    plattform::Tastatur* tastatur() const { return tastatur_; }

protected:
    void changeEvent(QEvent* ereignis) override;

private:
    void steuerelementeanlegen();
    void zugaenglichkeitbenennen();
    void ereignisseverbinden();

    QScrollArea* rollbereich_ = nullptr;
    QWidget* klient_ = nullptr;
    plattform::Tastatur* tastatur_ = nullptr;

    // The last failure of a paint pass that was reported, with what caused it; the same
    // failure is not reported again until a pass completes or its cause changes.
    struct Passfehler {
        QString meldung;
        QString tschritt;
        QString schrittweite;
        int position;
        unsigned long tabellenstand;
        bool operator==(const Passfehler&) const = default;
    };
    std::optional<Passfehler> gemeldeterpassfehler_;
    unsigned long tabellenstand_ = 0;
};

// The program's single reference to its main window, valid inside `init` and every handler.
extern Tffunkt* ffunkt;
