#pragma once
// The horizontal scroll bar sbpos: its range, steps and keys as the window model gives them.
// (Qt's QScrollBar inverts its key controls, which turns Right into a step to the left.)
//
// A new value repaints only where the thumb was and where it is now, and nothing when the
// thumb keeps its place (600 values share fewer columns): with the classic style the rest of
// the bar looks the same for every value. At either end of the range, while the thumb is held,
// and with any other style, the whole bar is repainted as Qt does. With the classic style a
// paint without the mouse on the bar draws only the parts that reach into the area to be painted.

#include <QRect>
#include <QScrollBar>

namespace plattform {

class Rollleiste : public QScrollBar {
public:
    explicit Rollleiste(QWidget* eltern);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void sliderChange(SliderChange aenderung) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QRect daumen() const;
    // Whether the style draws the rest of the bar the same wherever the thumb is.
    bool daumenallein() const;

    // The thumb and the value as last painted or marked for painting.
    QRect daumen_;
    int wert_ = 0;
};

} // namespace plattform
