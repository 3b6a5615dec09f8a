#pragma once
// Where the program's windows lie on the screen. Qt places a window by its client area, while
// the window's bounds are meant with the frame that a window manager adds; that frame is known
// only once the window manager has framed the window, so both services finish their work then.

class QRect;
class QWidget;

namespace plattform {

// Gives a main window the outer bounds `aussen`, frame included, for its normal state (neither
// maximised nor minimised). Call before the window is first shown. Until the window is framed
// its client area has these bounds; the first time the window manager reports it framed in the
// normal state, the client area shrinks by the frame so that the frame covers `aussen`. Bounds
// that the program changed in the meantime are kept.
void aussenmassesetzen(QWidget* fenster, const QRect& aussen);

// Centres a dialog's frame on its screen when it is shown, and once more when the window manager
// has framed it. Call before the dialog is shown.
void bildschirmmittig(QWidget* dialog);

} // namespace plattform
