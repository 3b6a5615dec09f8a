#pragma once
// A framed group of mutually exclusive choices with an item index, as one control: the
// choice of the function kind. Its click notice comes only when the selection changes.

#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <vector>

class QRadioButton;

namespace plattform {

class Radiogruppe : public QGroupBox {
public:
    Radiogruppe(const QString& titel, const QStringList& eintraege, QWidget* eltern);

    int itemIndex() const;
    void setItemIndex(int index);
    // The entry that stands for the group in the tab order: the selected one.
    QRadioButton* gewaehlterEintrag() const;
    QRadioButton* eintrag(int index) const { return eintraege_.at(static_cast<std::size_t>(index)); }

    // Called whenever the selection moves to another entry.
    void beiklick(std::function<void()> handler) { klick_ = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void anordnen();

    std::vector<QRadioButton*> eintraege_;
    std::function<void()> klick_;
};

} // namespace plattform
