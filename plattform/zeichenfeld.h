#pragma once
// The paint box: a control without input of its own whose picture is painted by its paint
// handler. Every pass draws into an off-screen image; only a pass that completes replaces the
// picture on screen, so a failed pass leaves the last complete picture standing.
//
// The image has the device's resolution: on a screen with a device pixel ratio s, whole or not,
// it has the field's size times s (rounded) and carries the ratio s, so the field keeps its
// logical geometry and the picture maps 1:1 to device pixels.

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace plot {
class QtZeichenflaeche;
}

namespace plattform {

class Zeichenfeld : public QWidget {
public:
    explicit Zeichenfeld(QWidget* eltern);
    ~Zeichenfeld() override;

    // The paint handler; it runs inside every paint of the field.
    void beimalen(std::function<void()> handler) { malen_ = std::move(handler); }

    // For the paint handler: the canvas of the field, already drawing into this pass's image.
    plot::QtZeichenflaeche& leinwand() { return *leinwand_; }
    // For the paint handler: this pass did not complete, keep the last complete picture.
    void passverwerfen() { verworfen_ = true; }

    // The picture on screen: that of the last pass that completed (null before the first), at
    // the ratio it was drawn at (its size over its device pixel ratio is the field's size).
    const QImage& bild() const { return bild_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::function<void()> malen_;
    std::unique_ptr<plot::QtZeichenflaeche> leinwand_;
    QImage passbild_;
    QImage bild_;
    bool verworfen_ = false;
};

} // namespace plattform
