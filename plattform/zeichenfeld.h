#pragma once
// The paint box: a control without input of its own whose picture is painted by its paint
// handler. Only a pass that completes replaces the picture on screen, so a failed pass leaves
// the last complete picture standing.
//
// A pass draws straight into the pixels the window shows (the backing store) wherever the
// whole field may be painted there; otherwise (part of the field covered or not exposed, a
// target of another kind) it draws into an image of its own that is then painted as usual. The
// last complete picture is kept not as an image but as the calls its pass made: a failed pass
// draws them again over what it had begun. So the field holds no picture buffer of its own.
//
// The picture has the device's resolution: on a screen with a device pixel ratio s, whole or
// not, it has the field's size times s (rounded) and carries the ratio s, so the field keeps its
// logical geometry and the picture maps 1:1 to device pixels.

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

#include "plattform/qtzeichenflaeche.h"

namespace plattform {

class Zeichenfeld : public QWidget {
public:
    explicit Zeichenfeld(QWidget* eltern);
    ~Zeichenfeld() override;

    // The paint handler; it runs inside every paint of the field.
    void beimalen(std::function<void()> handler) { malen_ = std::move(handler); }

    // For the paint handler: the canvas of the field, already drawing into this pass's pixels.
    plot::QtZeichenflaeche& leinwand() { return *leinwand_; }
    // For the paint handler: this pass did not complete, keep the last complete picture.
    void passverwerfen() { verworfen_ = true; }

    // The picture on screen: that of the last pass that completed (null before the first), at
    // the ratio it was drawn at (its size over its device pixel ratio is the field's size).
    // Drawn from the kept calls when first asked for after a pass.
    const QImage& bild() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    std::function<void()> malen_;
    std::unique_ptr<plot::QtZeichenflaeche> leinwand_;
    // The calls of the running pass and of the last complete one.
    plot::QtZeichenflaeche::Aufnahme laufend_;
    plot::QtZeichenflaeche::Aufnahme letzte_;
    bool verworfen_ = false;
    mutable QImage bild_;
    mutable bool bildveraltet_ = false;
};

} // namespace plattform
