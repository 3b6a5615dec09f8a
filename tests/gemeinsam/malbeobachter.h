#pragma once
// Calls `bei` for every paint event that reaches a widget, before the widget paints it.
// Header only.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>

#include <functional>
#include <utility>

namespace testhilfen {

class Malbeobachter : public QObject {
public:
    Malbeobachter(QWidget& w, std::function<void(const QPaintEvent&)> bei) : bei_(std::move(bei))
    {
        w.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint) {
            bei_(*static_cast<const QPaintEvent*>(ereignis));
        }
        return false;
    }

private:
    std::function<void(const QPaintEvent&)> bei_;
};

} // namespace testhilfen
