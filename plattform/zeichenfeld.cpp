#include "plattform/zeichenfeld.h"

#include <QPainter>

#include "plattform/handler.h"
#include "plot/qtzeichenflaeche.h"

namespace plattform {

Zeichenfeld::Zeichenfeld(QWidget* eltern)
    : QWidget(eltern), leinwand_(std::make_unique<plot::QtZeichenflaeche>())
{
    setFocusPolicy(Qt::NoFocus);
    // Every pixel comes from the pass; nothing needs to be erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Zeichenfeld::~Zeichenfeld() = default;

void Zeichenfeld::paintEvent(QPaintEvent*)
{
    if (malen_) {
        if (passbild_.size() != size()) {
            passbild_ = QImage(size(), QImage::Format_RGB32);
        }
        verworfen_ = false;
        leinwand_->beginne(passbild_);
        if (!ausfuehren(malen_, true)) {
            verworfen_ = true;
        }
        leinwand_->beende();
        if (!verworfen_) {
            std::swap(passbild_, bild_);
        }
    }

    QPainter maler(this);
    if (bild_.isNull()) {
        maler.fillRect(rect(), Qt::white);
    } else {
        maler.drawImage(0, 0, bild_);
    }
}

} // namespace plattform
