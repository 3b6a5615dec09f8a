#include "plattform/tafel.h"

#include <utility>

namespace plattform {

Tafel::Tafel(const QString& titel, QWidget* eltern, std::function<void()> inhalt)
    : QGroupBox(titel, eltern), inhalt_(std::move(inhalt))
{
}

void Tafel::inhaltanlegen()
{
    if (inhalt_) {
        // Taken out first: the content may show the panel itself.
        const std::function<void()> inhalt = std::move(inhalt_);
        inhalt_ = nullptr;
        inhalt();
    }
}

void Tafel::setVisible(bool sichtbar)
{
    if (sichtbar) {
        // Built while the panel is still hidden, so its controls come up with it.
        inhaltanlegen();
    }
    QGroupBox::setVisible(sichtbar);
}

} // namespace plattform
