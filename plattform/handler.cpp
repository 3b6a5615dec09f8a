#include "plattform/handler.h"

#include "plattform/qttext.h"

#include <exception>
#include <new>

#include <QCoreApplication>
#include <QTimer>

#include "plattform/meldungen.h"
#include "zahlen/programmfehler.h"

namespace plattform {

namespace {

QString meldungvon(const std::exception_ptr& ausnahme)
{
    try {
        std::rethrow_exception(ausnahme);
    } catch (const fehler::Programmfehler& f) {
        return qtext(f.meldung());
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Zu wenig Arbeitsspeicher");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unbekannter Fehler");
    }
}

} // namespace

bool ausfuehren(const std::function<void()>& handler, bool verzoegert) noexcept
{
    try {
        handler();
        return true;
    } catch (...) {
        try {
            const QString meldung = meldungvon(std::current_exception());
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
