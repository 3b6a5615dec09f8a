#pragma once
// An edit field that tells Qt when its paint covers every pixel of its rect, so that Qt moves
// it without painting its parent beneath it again (the slope field moves on every scroll step).
// Whether it does depends on the style (a frame with rounded corners leaves them out) and the
// palette (a base colour that is not opaque): the field finds out by painting itself once onto
// a transparent image whenever its look or size changes.

#include <QLineEdit>

namespace plattform {

class DeckendesFeld : public QLineEdit {
public:
    DeckendesFeld(const QString& text, QWidget* eltern);

protected:
    bool event(QEvent* ereignis) override;

private:
    void deckendpruefen();
    bool pruefend_ = false;
};

} // namespace plattform
