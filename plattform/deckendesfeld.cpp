#include "plattform/deckendesfeld.h"

#include "plattform/geraetepunkte.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLine>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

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
    render(&bild, QPoint(), QRegion(), {}); // Qt's paint of it alone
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

bool DeckendesFeld::selbstzeichnen() const
{
    // At a ratio that is not whole the field need not lie on whole device pixels, and its kept
    // panel would be drawn between them.
    return !pruefend_ && !isEnabled() && ganz(devicePixelRatio()) && testAttribute(Qt::WA_OpaquePaintEvent) &&
           actions().isEmpty() && (placeholderText().isEmpty() || !text().isEmpty()) &&
           echoMode() == QLineEdit::Normal && alignment() == (Qt::AlignLeft | Qt::AlignVCenter) &&
           layoutDirection() == Qt::LeftToRight && !style()->inherits("QStyleSheetStyle");
}

void DeckendesFeld::grundzeichnen()
{
    QStyleOptionFrame art;
    initStyleOption(&art);
    const Grundart neu{style(), art.rect, art.palette, art.state, art.lineWidth, devicePixelRatio()};
    if (neu == grundart_ && !grund_.isNull()) {
        return;
    }
    grundart_ = neu;
    // Without alpha, so that painting it is a copy; the field covers its rect, so no pixel
    // of the panel is transparent.
    grund_ = QImage(QSize(width(), height()) * neu.verhaeltnis, QImage::Format_RGB32);
    grund_.setDevicePixelRatio(neu.verhaeltnis);
    grund_.fill(Qt::black);
    QPainter maler(&grund_);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &art, &maler, this);
}

bool DeckendesFeld::tintenhoeheuebersteigt(const QFontMetrics& masse)
{
    // A number's characters: each is shaped to its own glyph in one run, so the ink of the text
    // lies within the union of theirs. Qt counts the ink from the base line at least.
    static constexpr std::u16string_view zahlzeichen = u"0123456789,.-+E";
    if (satzschrift_ != tintenschrift_) {
        tintenschrift_ = satzschrift_;
        tinten_.clear();
    }
    qreal oben = 0;
    qreal unten = 0;
    for (const QChar z : std::as_const(satztext_)) {
        if (zahlzeichen.find(z.unicode()) == std::u16string_view::npos) {
            return true;
        }
        auto tinte = tinten_.find(z.unicode());
        if (tinte == tinten_.end()) {
            const QRectF r = QFontMetricsF(satzschrift_).boundingRect(z);
            tinte = tinten_.emplace(z.unicode(), std::pair(r.top(), r.bottom())).first;
        }
        oben = std::min(oben, tinte->second.first);
        unten = std::max(unten, tinte->second.second);
    }
    return std::lround(unten - oben) > masse.height();
}

void DeckendesFeld::textsetzen()
{
    if (gesetzt_ && satztext_ == text() && satzschrift_ == font()) {
        return;
    }
    satztext_ = text();
    satzschrift_ = font();
    gesetzt_ = true;
    // As Qt's line edit lays out its text: one line, trailing blanks counted.
    satz_.setCacheEnabled(true); // drawn on every paint: keep the shaped glyphs
    satz_.setText(satztext_);
    satz_.setFont(satzschrift_);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    satz_.setTextOption(option);
    satz_.beginLayout();
    QTextLine zeile = satz_.createLine();
    satz_.endLayout();
    const QFontMetrics masse(satzschrift_);
    satzhoehe_ = tintenhoeheuebersteigt(masse) ? std::max(masse.boundingRect(satztext_).height(), masse.height())
                                               : masse.height();
    satzbreite_ = static_cast<int>(std::lround(zeile.naturalTextWidth())) + 1;
    satzende_ = static_cast<int>(std::lround(zeile.cursorToX(static_cast<int>(satztext_.size()))));
    satzoberlaenge_ = static_cast<int>(std::lround(zeile.ascent()));
}

void DeckendesFeld::paintEvent(QPaintEvent* ereignis)
{
    if (!selbstzeichnen()) {
        QLineEdit::paintEvent(ereignis);
        return;
    }
    grundzeichnen();
    textsetzen();
    QPainter maler(this);
    maler.drawImage(QPoint(0, 0), grund_);

    QStyleOptionFrame art;
    initStyleOption(&art);
    const QRect innen =
        style()->subElementRect(QStyle::SE_LineEditContents, &art, this).marginsRemoved(textMargins());
    maler.setClipRect(innen);
    // Qt's margins inside the contents: two pixels left and right; centred vertically.
    constexpr int seitenrand = 2;
    const QRect zeilenrechteck(innen.x() + seitenrand, innen.y() + (innen.height() - satzhoehe_ + 1) / 2,
                               innen.width() - 2 * seitenrand, satzhoehe_);
    // The cursor stands after the last character: a text wider than the field shows its end,
    // and one that has become narrower keeps its scroll until its end would leave a gap.
    const int breite = zeilenrechteck.width();
    if (satzbreite_ <= breite) {
        verschoben_ = 0;
    } else if (satzende_ - verschoben_ >= breite) {
        verschoben_ = satzende_ - breite + 1;
    } else if (satzende_ - verschoben_ < 0 && verschoben_ < satzbreite_) {
        verschoben_ = satzende_;
    } else if (satzbreite_ - verschoben_ < breite) {
        verschoben_ = satzbreite_ - breite + 1;
    } else {
        verschoben_ = std::max(0, verschoben_);
    }
    const QFontMetrics masse = fontMetrics();
    const QPoint links = zeilenrechteck.topLeft() - QPoint(verschoben_, satzoberlaenge_ - masse.ascent());
    maler.setPen(palette().text().color());
    satz_.draw(&maler, links, {}, innen);
}

} // namespace plattform
