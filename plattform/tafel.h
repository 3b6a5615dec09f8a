#pragma once
// A panel (a group box shown on request) whose content is built when it is first shown. A
// panel's memo is among the costliest controls of the window to build, in memory above all,
// and most sessions never open the panels.

#include <QGroupBox>

#include <functional>

namespace plattform {

class Tafel : public QGroupBox {
public:
    // `inhalt` builds the content, once, just before the panel is first shown.
    Tafel(const QString& titel, QWidget* eltern, std::function<void()> inhalt);

    // Builds the content now, if it is not built yet.
    void inhaltanlegen();
    void setVisible(bool sichtbar) override;

private:
    std::function<void()> inhalt_;
};

} // namespace plattform
