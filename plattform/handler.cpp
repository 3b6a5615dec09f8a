#include "plattform/handler.h"

#include <exception>

#include <QCoreApplication>
#include <QTimer>

#include "modell/meldungstexte.h"
#include "plattform/meldungen.h"
#include "plattform/qttext.h"

namespace plattform {

bool ausfuehren(const std::function<void()>& handler, bool verzoegert) noexcept
{
    try {
        handler();
        return true;
    } catch (...) {
        try {
            const QString meldung = qtext(modell::meldungvon(std::current_exception()));
            if (verzoegert) {
                QTimer::singleShot(0, qApp, [meldung] { fehlerbox(meldung); });
            } else {
                fehlerbox(meldung);
            }
        } catch (...) {
            // The error box itself failed: nothing more can be shown; the program goes on.
        }
        return false;
    }
}

} // namespace plattform
