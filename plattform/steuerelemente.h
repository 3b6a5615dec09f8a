#pragma once
// Small services on controls that Qt does a little differently from what the window needs.

class QWidget;

namespace plattform {

// Hides the control. If it holds the keyboard focus, the window keeps the focus and no control
// has it (Qt would hand it to the next control); the next Tab starts at the first control.
void verbergen(QWidget* steuerelement);

} // namespace plattform
