#pragma once
// The program's two modal messages behind one seam, as Windows message boxes:
// - the information message for refused input (caption "Information", information icon, OK);
// - the error box for a failure that no handler catches (caption: the application title,
//   error icon, OK).
// Captions and texts come from the window model. Tests can put a recorder in place of the
// boxes; it then sees every message with its kind, caption and text, and nothing blocks.

#include <windows.h>

#include <functional>
#include <string>

namespace win32 {

enum class Meldungsart { information, fehler };

struct Meldung {
    Meldungsart art;
    std::u16string titel;
    std::u16string text;
};

using Meldungsempfaenger = std::function<void(const Meldung&)>;

// Replaces the boxes with `empfaenger`; an empty function brings the boxes back.
void setzemeldungsempfaenger(Meldungsempfaenger empfaenger);

// Shows the message, modal to `besitzer` (which takes no input meanwhile but is still
// repainted), and returns when the user has closed it.
void melden(HWND besitzer, const Meldung& meldung);

} // namespace win32
