#include "plattform/fensterlage.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

namespace plattform {

namespace {

// Only the window system's own reports of a new place or size tell that the window manager has
// dealt with the window; the program's own changes arrive as events that are not spontaneous.
bool vomfenstersystem(const QEvent* ereignis)
{
    return ereignis->spontaneous() && (ereignis->type() == QEvent::Move || ereignis->type() == QEvent::Resize);
}

// The margins of the window's frame as Qt knows them; none while they are not those of a frame
// around the client area. While a window manager frames a window, Qt may measure the frame's
// window before it has its size, and keeps what it measured until the window manager announces
// the frame (seen under load: a frame of 1 x 1 pixels around a message of 175 x 85).
QMargins rahmenrand(const QWidget* fenster)
{
    const QWindow* w = fenster->windowHandle();
    const QMargins rand = w ? w->frameMargins() : QMargins();
    return rand.left() < 0 || rand.top() < 0 || rand.right() < 0 || rand.bottom() < 0 ? QMargins() : rand;
}

bool normal(const QWidget* fenster)
{
    return !(fenster->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

// A change of place or size asked for while a report of the window system is being handled is
// overtaken by the rest of that report; asked for once the report is through, it holds.
void danach(QWidget* fenster, std::function<void(QWidget*)> schritt)
{
    QTimer::singleShot(0, fenster, [fenster, schritt = std::move(schritt)] { schritt(fenster); });
}

// Watches the window until its frame covers the outer bounds in the normal state. The window
// manager reports place and size of a restored window one after the other, so the check runs
// once a report has been handled, and again after each further report until the frame fits.
class Aussenmasse : public QObject {
public:
    Aussenmasse(QWidget* fenster, const QRect& aussen) : QObject(fenster), fenster_(fenster), aussen_(aussen)
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Resize && !ereignis->spontaneous() && !fenster_->isVisible() &&
            fenster_->size() != aussen_.size()) {
            aufhoeren(); // the program has given the window other bounds before showing it
        } else if (vomfenstersystem(ereignis) && !vorgemerkt_) {
            vorgemerkt_ = true;
            danach(fenster_, [this](QWidget*) { pruefen(); });
        }
        return false;
    }

private:
    void pruefen()
    {
        vorgemerkt_ = false;
        // A maximised frame has other margins than the normal one.
        if (!fenster_->windowHandle() || !normal(fenster_)) {
            return;
        }
        const QMargins rand = rahmenrand(fenster_);
        if (rand.isNull()) {
            return; // not framed yet, or no frame at all: the client area is the whole window
        }
        const QRect ziel = aussen_.marginsRemoved(rand);
        // Done once the frame fits; a window manager that refuses the size is not asked for ever.
        if (fenster_->geometry() == ziel || versuche_ == 3) {
            aufhoeren();
            return;
        }
        // Until the report is complete the window may still show its maximised size.
        if (fenster_->size() == aussen_.size()) {
            ++versuche_;
            fenster_->setGeometry(ziel);
        }
    }

    void aufhoeren()
    {
        fenster_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* fenster_;
    QRect aussen_;
    bool vorgemerkt_ = false;
    int versuche_ = 0;
};

// The place that centres a window of this outer size on the dialog's screen.
QPoint mittigeslinksoben(const QWidget* dialog, const QSize& groesse)
{
    QRect ziel(QPoint(), groesse);
    ziel.moveCenter(dialog->screen()->geometry().center());
    return ziel.topLeft();
}

// Centres the dialog's frame once it is shown and framed. The first exposure is the first
// moment the frame can be known. Qt learns a frame anew only with a report of a new place or
// size, and a window manager may announce the frame after its first reports: so each move is
// followed by the window manager's report and the frame is centred again until it sits in the
// middle, and a dialog that still shows no frame is moved by a pixel once, a little later, to
// have the frame reported.
class Bildschirmmitte : public QObject {
public:
    explicit Bildschirmmitte(QWidget* dialog) : QObject(dialog), dialog_(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const QEvent::Type art = ereignis->type();
        if (objekt == dialog_) {
            if (art == QEvent::Show && !fenster_ && dialog_->windowHandle()) {
                fenster_ = dialog_->windowHandle();
                fenster_->installEventFilter(this);
            }
        } else if (art == QEvent::Expose && fenster_->isExposed()) {
            freigelegt_ = true;
            vormerken();
        } else if (freigelegt_ && vomfenstersystem(ereignis)) {
            berichtet_ = true;
            vormerken();
        }
        return false;
    }

private:
    void vormerken()
    {
        if (!vorgemerkt_) {
            vorgemerkt_ = true;
            danach(dialog_, [this](QWidget*) { pruefen(); });
        }
    }

    void pruefen()
    {
        vorgemerkt_ = false;
        if (!dialog_->screen()) {
            return;
        }
        const QRect rahmen = dialog_->geometry().marginsAdded(rahmenrand(dialog_));
        const QPoint ziel = mittigeslinksoben(dialog_, rahmen.size());
        if (rahmen.topLeft() == ziel) {
            // Centred with its frame, or the window manager has answered a move without one:
            // from here on the user may move the dialog.
            if (rahmen != dialog_->geometry() || (berichtet_ && angestossen_)) {
                aufhoeren();
            } else if (!angestossen_) {
                angestossen_ = true;
                QTimer::singleShot(100, dialog_, [this, ziel] {
                    berichtet_ = false;
                    dialog_->move(ziel + QPoint(0, 1));
                });
            }
            return;
        }
        if (versuche_ == 3) {
            aufhoeren(); // a window manager that places it elsewhere is not asked for ever
            return;
        }
        ++versuche_;
        berichtet_ = false;
        dialog_->move(ziel); // a window's place is its frame's
    }

    void aufhoeren()
    {
        dialog_->removeEventFilter(this);
        fenster_->removeEventFilter(this);
        deleteLater();
    }

    QWidget* dialog_;
    QWindow* fenster_ = nullptr;
    bool freigelegt_ = false;
    bool berichtet_ = false;
    bool angestossen_ = false;
    bool vorgemerkt_ = false;
    int versuche_ = 0;
};

} // namespace

void aussenmassesetzen(QWidget* fenster, const QRect& aussen)
{
    // Moved before it exists, a window is placed by its frame.
    fenster->move(aussen.topLeft());
    fenster->resize(aussen.size());
    new Aussenmasse(fenster, aussen);
}

void bildschirmmittig(QWidget* dialog)
{
    // Placed before it exists, the dialog keeps its place: Qt does not centre it on its parent,
    // nor does the window manager place it. Its frame is not known yet; it follows once shown.
    if (dialog->screen()) {
        dialog->move(mittigeslinksoben(dialog, dialog->sizeHint()));
    }
    new Bildschirmmitte(dialog);
}

} // namespace plattform
