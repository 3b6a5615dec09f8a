#pragma once
// The window's keyboard, focus and click events, forwarded: the rules that decide what they
// do live in the window model; this filter only hands them on and carries out what Qt cannot
// be told otherwise.
// - Every key press in the window goes to the key handler first; what it takes, the control
//   never sees.
// - The exit notice of a control comes when the focus has moved from it to another widget of
//   the same window; switching windows or opening a menu is no such move.
// - `klickverwerfen` drops the mouse click that is under way.
// - A focus move the window makes itself through `fokussetzen` sends no exit notice: the
//   rules have already decided on it.

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>

class QKeyEvent;
class QWidget;

namespace plattform {

class Tastatur : public QObject {
public:
    explicit Tastatur(QWidget* fenster);
    ~Tastatur() override;

    // Returns true when the key was taken.
    void beitaste(std::function<bool(QWidget* empfaenger, const QKeyEvent& taste)> handler)
    {
        taste_ = std::move(handler);
    }
    // The exit notice of `steuerelement`: the widget that now has the focus, and why.
    void beiverlassen(QWidget* steuerelement, std::function<void(QWidget* neu, Qt::FocusReason grund)> handler);

    void klickverwerfen();
    void fokussetzen(QWidget* ziel, Qt::FocusReason grund);

protected:
    bool eventFilter(QObject* empfaenger, QEvent* ereignis) override;

private:
    bool gehoertzumfenster(QObject* objekt) const;
    void fokusverlust(QWidget* verlierer, QEvent* ereignis);

    QPointer<QWidget> fenster_;
    std::function<bool(QWidget*, const QKeyEvent&)> taste_;
    std::map<QWidget*, std::function<void(QWidget*, Qt::FocusReason)>> verlassen_;
    bool klickverwerfen_ = false;
    bool selbstbewegt_ = false;
};

} // namespace plattform
