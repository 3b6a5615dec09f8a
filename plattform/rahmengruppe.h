#pragma once
// A group box that paints its frame and title from a picture it keeps. Qt's group box lays out
// and shapes its title anew on every paint, even for a clip one pixel wide; the slope field
// moves inside such a box on every scroll step and uncovers a strip of it each time.
//
// The picture is Qt's own paint of the box, rendered onto the parent's background colour, so
// the box paints every pixel of its rect and Qt need not paint the parent beneath it. Whenever
// anything it shows could differ (the style option Qt paints the box from: size, state,
// palette and its colour group, font, title, direction; the style, the background colour, the
// device pixel ratio, the target's pixel format), the box paints as Qt's own on that colour
// and renders a new picture once the paint is done. Where the parent does not fill its
// background with one opaque colour, the box paints as Qt's own over the parent; where a
// painter does not map the box to whole device pixels, it fills the background and paints as
// Qt's own.

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QStyleOptionGroupBox>

#include <optional>

namespace plattform {

class Rahmengruppe : public QGroupBox {
public:
    Rahmengruppe(const QString& titel, QWidget* eltern);

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    // The colour Qt paints beneath the box, if it is one opaque colour.
    std::optional<QColor> hintergrund() const;
    void deckendpruefen();

    // What the kept picture was drawn from.
    struct Merkmale {
        QStyleOptionGroupBox art;
        QFont schrift;
        const QStyle* stil = nullptr;
        QColor grund;
        qreal verhaeltnis = 0;
        QImage::Format format = QImage::Format_Invalid;
    };
    static bool gleich(const Merkmale& a, const Merkmale& b);
    Merkmale merkmale(qreal verhaeltnis, QImage::Format format, QColor grund) const;
    // Draws the picture for a target of this ratio and format, by Qt's own paint of the box.
    void bildzeichnen(qreal verhaeltnis, QImage::Format format);

    Merkmale merkmale_;
    QImage bild_;
    bool zeichnetbild_ = false; // inside bildzeichnen: paint as Qt's own
    bool neuesbild_ = false;    // a new picture is on its way
};

} // namespace plattform
