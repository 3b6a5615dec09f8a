#include "plattform/klassikstil.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

#include <cmath>
#include <cstring>
#include <optional>

namespace plattform {

namespace {

// An icon of the style's, asked of the style when it is first needed. What it forwards goes
// through the icon's calls that take a ratio of their own: the others would scale for the
// application's ratio once more.
class AufgeschobenesSymbol final : public QIconEngine {
public:
    AufgeschobenesSymbol(QStyle* stil, QStyle::StandardPixmap art, const QWidget* widget)
        : stil_(stil), art_(art), widget_(const_cast<QWidget*>(widget)) // only watched
    {
    }

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        echt().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    // The size of the pixmap for `groesse`, which is the picture fitted into it.
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return pixmap(groesse, modus, zustand).size();
    }
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return echt().pixmap(groesse, 1.0, modus, zustand);
    }
    // `groesse` in device pixels.
    QPixmap scaledPixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand, qreal faktor) override
    {
        const QSize logisch(static_cast<int>(std::lround(groesse.width() / faktor)),
                            static_cast<int>(std::lround(groesse.height() / faktor)));
        return echt().pixmap(logisch, faktor, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override
    {
        return echt().availableSizes(modus, zustand);
    }
    // Asked before anything is drawn; the classic style has this icon.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("ableitung.aufgeschoben"); }
    QIconEngine* clone() const override { return new AufgeschobenesSymbol(*this); }

private:
    AufgeschobenesSymbol(const AufgeschobenesSymbol&) = default;

    const QIcon& echt()
    {
        if (!echt_) {
            // Should the style be gone by then, the application's (this one again, or any other).
            const QStyle* stil = stil_ ? stil_.data() : QApplication::style();
            echt_ = stil->standardIcon(art_, nullptr, widget_.data());
        }
        return *echt_;
    }

    QPointer<QStyle> stil_;
    QStyle::StandardPixmap art_;
    QPointer<QWidget> widget_;
    std::optional<QIcon> echt_;
};

} // namespace

Klassikstil::Klassikstil() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

QIcon Klassikstil::standardIcon(StandardPixmap art, const QStyleOption* option, const QWidget* widget) const
{
    // The menu bar asks without a style option; with one, the icon is made for it at once.
    if (art == SP_ToolBarHorizontalExtensionButton && option == nullptr) {
        return QIcon(new AufgeschobenesSymbol(baseStyle(), art, widget));
    }
    return QProxyStyle::standardIcon(art, option, widget);
}

bool klassisch(const QStyle* stil)
{
    if (const auto* k = dynamic_cast<const Klassikstil*>(stil)) {
        stil = k->baseStyle();
    }
    return stil && std::strcmp(stil->metaObject()->className(), "QWindowsStyle") == 0;
}

} // namespace plattform
