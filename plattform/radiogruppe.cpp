#include "plattform/radiogruppe.h"

#include <QFontMetrics>
#include <QRadioButton>

#include "modell/anordnung.h"

namespace plattform {

Radiogruppe::Radiogruppe(const QString& titel, const QStringList& eintraege, QWidget* eltern)
    : QGroupBox(titel, eltern)
{
    for (const QString& text : eintraege) {
        auto* knopf = new QRadioButton(text, this);
        eintraege_.push_back(knopf);
        connect(knopf, &QRadioButton::toggled, this, [this](bool an) {
            if (an && klick_) {
                klick_();
            }
        });
    }
    anordnen();
}

int Radiogruppe::itemIndex() const
{
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        if (eintraege_[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Radiogruppe::setItemIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(eintraege_.size())) {
        eintraege_[static_cast<std::size_t>(index)]->setChecked(true);
    }
}

QRadioButton* Radiogruppe::gewaehlterEintrag() const
{
    const int index = itemIndex();
    return index < 0 ? nullptr : eintraege_[static_cast<std::size_t>(index)];
}

void Radiogruppe::resizeEvent(QResizeEvent* ereignis)
{
    QGroupBox::resizeEvent(ereignis);
    anordnen();
}

void Radiogruppe::anordnen()
{
    const modell::Rechteck gruppe{0, 0, width(), height()};
    const int zeile = QFontMetrics(font()).height();
    const int eintraege = static_cast<int>(eintraege_.size());
    for (int i = 0; i < eintraege; ++i) {
        const modell::Rechteck r = modell::auswahlzeile(gruppe, zeile, i, eintraege);
        eintraege_[static_cast<std::size_t>(i)]->setGeometry(r.x, r.y, r.breite, r.hoehe);
    }
}

} // namespace plattform
