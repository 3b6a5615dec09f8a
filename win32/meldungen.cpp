#include "win32/meldungen.h"

#include <utility>

#include "win32/text.h"

namespace win32 {

namespace {

Meldungsempfaenger& empfaenger()
{
    static Meldungsempfaenger e;
    return e;
}

} // namespace

void setzemeldungsempfaenger(Meldungsempfaenger e) { empfaenger() = std::move(e); }

void melden(HWND besitzer, const Meldung& meldung)
{
    if (meldung.art == Meldungsart::fehler) {
        ReleaseCapture(); // a drag in progress must not go on behind the box
    }
    if (empfaenger()) {
        empfaenger()(meldung);
        return;
    }
    // OK is the only button, so Enter, Escape and the close box all close it.
    const UINT symbol = meldung.art == Meldungsart::information ? MB_ICONINFORMATION : MB_ICONERROR;
    MessageBoxW(besitzer, breit(meldung.text).c_str(), breit(meldung.titel).c_str(),
                MB_OK | symbol | MB_APPLMODAL | MB_SETFOREGROUND);
}

} // namespace win32
