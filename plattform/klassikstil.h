#pragma once
// Qt's classic Windows style, which the window was designed for, with one difference: the
// icon that a menu bar shows when its entries do not fit is loaded when it is first drawn.
// Qt's menu bar asks for that icon as it is built, and the classic style decodes it from PNG
// files then; so every start would bring in the PNG decoder's code and data for an icon that
// is only drawn in a window too narrow for its two menu entries.

#include <QProxyStyle>

namespace plattform {

class Klassikstil : public QProxyStyle {
public:
    Klassikstil();

    QIcon standardIcon(StandardPixmap art, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

// Whether `stil` draws as Qt's classic style: that style itself or the one above.
bool klassisch(const QStyle* stil);

} // namespace plattform
