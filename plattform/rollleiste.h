#pragma once
// The horizontal scroll bar sbpos: its range, steps and keys as the window model gives them.
// (Qt's QScrollBar inverts its key controls, which turns Right into a step to the left.)
//
// Its painting, which the value table's vertical bar shares (`Leiste`): a new value repaints only where the thumb
// was and where it is now, and nothing when the thumb keeps its place (600 values share fewer columns): with the
// classic style the rest of the bar looks the same for every value. At either end of the range, while the thumb is
// held, with any other style, and on a screen whose device pixels per pixel are not whole, the whole bar is
// repainted as Qt does. Otherwise a paint without the mouse on the bar draws only the parts that reach into the
// area to be painted, and while the bar is enabled and its ground is a solid colour, the track and the thumb come
// from pictures the bar keeps: Qt's drawing of them, which is the same wherever the thumb stands, drawn anew when
// the look changes.

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QScrollBar>
#include <QStyle>

class QStyleOptionSlider;

namespace plattform {

// A scroll bar of either direction that repaints on a new value only what the thumb leaves and
// covers, and paints its track and thumb from the pictures it keeps (as described above). The
// value table's vertical bar is one: its thumb moves on most scroll steps of sbpos.
class Leiste : public QScrollBar {
public:
    Leiste(Qt::Orientation richtung, QWidget* eltern);

protected:
    void sliderChange(SliderChange aenderung) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QRect daumen() const;
    // Whether the style draws the rest of the bar the same wherever the thumb is.
    bool daumenallein() const;

    // Whether the kept pictures serve the bar as it is now (drawn anew if need be).
    bool bilderbereit(const QStyleOptionSlider& art);

    // The thumb and the value as last painted or marked for painting.
    QRect daumen_;
    int wert_ = 0;

    // The track as its pages are drawn over all of it, the thumb alone, at the device pixel
    // ratio, and what they were drawn for.
    QImage bahn_;
    QImage daumenbild_;
    struct Bildart {
        const QStyle* stil = nullptr;
        QRect rechteck;
        QRect daumen;
        QPalette farben;
        QStyle::State zustand;
        qreal verhaeltnis = 0;
        bool operator==(const Bildart&) const = default;
    } bildart_;
};

// The horizontal scroll bar sbpos, with the window model's range, steps and keys.
class Rollleiste : public Leiste {
public:
    explicit Rollleiste(QWidget* eltern);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

} // namespace plattform
