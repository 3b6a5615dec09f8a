#pragma once
// A horizontal scroll bar whose keys move it as a desktop user expects: Right, Down and
// Page Down step towards the end, Left, Up and Page Up towards the start, Home and End jump.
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
