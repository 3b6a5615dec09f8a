#pragma once
// Keyboard and focus services of the main window:
// - Tab and Shift+Tab walk a tab order across parents that the window supplies;
// - Enter presses the default button without moving the focus, from every control that does
//   not use Enter itself; a focused push button presses itself; memos keep Enter for new lines;
// - the exit notice of a control is sent when the focus moves from it to another control of
//   the same window, never on switching windows. If the notice opens a modal message, the rest
//   of the focus move is dropped: the focus stays in the control, and the click that tried to
//   move it has no effect.

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QWidget;

namespace plattform {

class Tastatur : public QObject {
public:
    explicit Tastatur(QWidget* fenster);
    ~Tastatur() override;

    void setzestandardknopf(QAbstractButton* knopf) { standardknopf_ = knopf; }
    // The controls in tab order as they stand now; hidden and disabled ones are skipped.
    void setzetabreihenfolge(std::function<std::vector<QWidget*>()> reihenfolge)
    {
        reihenfolge_ = std::move(reihenfolge);
    }
    void beiverlassen(QWidget* steuerelement, std::function<void()> handler);

    // Moves the focus one step along the tab order, as Tab (vorwaerts) or Shift+Tab do.
    void fokusweiter(bool vorwaerts);

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    bool gehoertzumfenster(QObject* objekt) const;
    bool tasteneingabe(QWidget* empfaenger, QEvent* ereignis);
    void fokusverlust(QWidget* verlierer, QEvent* ereignis);

    QPointer<QWidget> fenster_;
    QPointer<QAbstractButton> standardknopf_;
    std::function<std::vector<QWidget*>()> reihenfolge_;
    std::map<QWidget*, std::function<void()>> verlassen_;
    bool klickverwerfen_ = false;
};

} // namespace plattform
