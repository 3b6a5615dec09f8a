#pragma once
// The horizontal scroll bar sbpos: its range, steps and keys as the window model gives them.
// (Qt's QScrollBar inverts its key controls, which turns Right into a step to the left.)

#include <QScrollBar>

namespace plattform {

class Rollleiste : public QScrollBar {
public:
    explicit Rollleiste(QWidget* eltern);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

} // namespace plattform
