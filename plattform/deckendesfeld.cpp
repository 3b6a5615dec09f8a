#include "plattform/deckendesfeld.h"

#include <QEvent>
#include <QImage>

namespace plattform {

DeckendesFeld::DeckendesFeld(const QString& text, QWidget* eltern) : QLineEdit(text, eltern) {}

void DeckendesFeld::deckendpruefen()
{
    if (pruefend_ || size().isEmpty()) {
        return;
    }
    pruefend_ = true;
    const qreal r = devicePixelRatio();
    QImage bild(QSize(width(), height()) * r, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(r);
    bild.fill(Qt::transparent);
    render(&bild, QPoint(), QRegion(), {}); // its own paint alone
    bool deckend = true;
    for (int y = 0; y < bild.height() && deckend; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width() && deckend; ++x) {
            deckend = qAlpha(zeile[x]) == 255;
        }
    }
    setAttribute(Qt::WA_OpaquePaintEvent, deckend);
    pruefend_ = false;
}

bool DeckendesFeld::event(QEvent* ereignis)
{
    const bool ergebnis = QLineEdit::event(ereignis);
    switch (ereignis->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
    case QEvent::ScreenChangeInternal:
        if (isVisible()) {
            deckendpruefen();
        }
        break;
    default:
        break;
    }
    return ergebnis;
}

} // namespace plattform
