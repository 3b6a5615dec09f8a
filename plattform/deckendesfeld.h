#pragma once
// An edit field that tells Qt when its paint covers every pixel of its rect, so that Qt moves
// it without painting its parent beneath it again (the slope field moves on every scroll step).
// Whether it does depends on the style (a frame with rounded corners leaves them out) and the
// palette (a base colour that is not opaque): the field finds out by painting itself once onto
// a transparent image whenever its look or size changes.
//
// While it is disabled and covers its rect it paints itself: the empty panel from a picture
// it keeps, and its text laid out once per text. Qt's line edit draws the panel's frame line
// by line and measures its text's ink anew on every paint, and the slope field's text changes
// on almost every scroll step; for a number the field takes the ink from its characters'
// kept extents. The pixels are those of Qt's paint: the text at the place Qt puts it,
// scrolled as Qt scrolls it when it is longer than the field. Enabled (a cursor, a selection),
// with side buttons, a placeholder, another echo mode or alignment, a style sheet, or on a
// screen whose device pixels per pixel are not whole, Qt paints it.

#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QRect>
#include <QStyle>
#include <QTextLayout>

#include <unordered_map>
#include <utility>

class QFontMetrics;

namespace plattform {

class DeckendesFeld : public QLineEdit {
public:
    DeckendesFeld(const QString& text, QWidget* eltern);

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void deckendpruefen();
    bool selbstzeichnen() const;
    void grundzeichnen();
    void textsetzen();
    // Whether the ink of the text may reach beyond the font's line (then Qt centres the ink).
    bool tintenhoeheuebersteigt(const QFontMetrics& masse);

    bool pruefend_ = false;

    // The empty panel, opaque, at the device pixel ratio, and what it was drawn for.
    QImage grund_;
    struct Grundart {
        const QStyle* stil = nullptr;
        QRect rechteck;
        QPalette farben;
        QStyle::State zustand;
        int linienbreite = 0;
        qreal verhaeltnis = 0;
        bool operator==(const Grundart&) const = default;
    } grundart_;

    // The text as laid out for the font it had, with what its place depends on.
    QTextLayout satz_;
    QString satztext_;
    QFont satzschrift_;
    bool gesetzt_ = false;
    int satzhoehe_ = 0;  // the taller of the text's ink and the font's line
    int satzbreite_ = 0; // the width Qt counts as used: the natural width, rounded, plus one
    int satzende_ = 0;   // the cursor's place after the last character
    int satzoberlaenge_ = 0;
    // The ink's top and bottom of single characters, from the base line, for this font.
    std::unordered_map<char16_t, std::pair<qreal, qreal>> tinten_;
    QFont tintenschrift_;
    // How far the text is scrolled to the left, kept from paint to paint as Qt keeps it.
    int verschoben_ = 0;
};

} // namespace plattform
