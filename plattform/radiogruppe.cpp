#include "plattform/radiogruppe.h"

#include <QFontMetrics>
#include <QRadioButton>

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
    // One column of equal rows below the caption, as the classic radio group arranges them.
    if (eintraege_.empty()) {
        return;
    }
    const int zeile = QFontMetrics(font()).height();
    const int oben = zeile + 1;
    const int hoehe = (height() - oben - 5) / static_cast<int>(eintraege_.size());
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const int y = oben + static_cast<int>(i) * hoehe;
        eintraege_[i]->setGeometry(8, y, width() - 16, hoehe);
    }
}

} // namespace plattform
