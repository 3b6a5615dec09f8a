// The window's style is Qt's classic style with the menu bar's extension icon loaded when it is
// first drawn: the window and a menu bar too narrow for its entries look exactly as under Qt's
// own classic style, and the scroll bar still treats the style as the classic one.

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>

#include <memory>

#include "gemeinsam/fenstertest.h"
#include "plattform/klassikstil.h"

namespace {

QImage bildvon(QWidget& w)
{
    QImage bild(w.size(), QImage::Format_RGB32);
    bild.fill(Qt::magenta);
    w.render(&bild);
    return bild;
}

bool erweiterungsichtbar(const QMenuBar& menue)
{
    for (const QToolButton* knopf : menue.findChildren<QToolButton*>()) {
        if (knopf->isVisible()) {
            return true;
        }
    }
    return false;
}

class Klassikstil : public Fenstertest {
protected:
    // A menu bar with the window's two entries, too narrow for them: it shows its extension
    // button.
    static std::unique_ptr<QMenuBar> schmalesmenue()
    {
        auto menue = std::make_unique<QMenuBar>();
        menue->addAction(QStringLiteral("Anleitung"));
        menue->addAction(QStringLiteral("Info"));
        menue->resize(40, menue->sizeHint().height());
        return menue;
    }
    static void zeigen(QMenuBar& menue)
    {
        menue.show();
        ereignisseabarbeiten();
    }
};

TEST_F(Klassikstil, ErweiterungssymbolWieInQtsKlassischemStil)
{
    const std::unique_ptr<QStyle> qts(QStyleFactory::create(QStringLiteral("Windows")));
    const QIcon unseres = QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon vorbild = qts->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_FALSE(unseres.isNull());
    EXPECT_EQ(unseres.availableSizes(), vorbild.availableSizes());
    for (const int seite : {8, 12, 16, 32}) {
        for (const qreal verhaeltnis : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << seite << " at " << verhaeltnis);
            const QSize groesse(seite, seite);
            EXPECT_EQ(unseres.actualSize(groesse), vorbild.actualSize(groesse));
            const QPixmap a = unseres.pixmap(groesse, verhaeltnis);
            const QPixmap b = vorbild.pixmap(groesse, verhaeltnis);
            EXPECT_EQ(a.devicePixelRatio(), b.devicePixelRatio());
            EXPECT_EQ(a.toImage(), b.toImage());
        }
    }
}

// The window and narrow menu bars rendered under the window's style and again under Qt's own
// classic style as the application's style. A menu bar built under the window's style asks for
// its icon only when it is drawn: `unseres` first, `spaeter` only after that style is gone.
TEST_F(Klassikstil, FensterUndSchmalesMenueWieInQtsKlassischemStil)
{
    fenster->show();
    ereignisseabarbeiten();
    const std::unique_ptr<QMenuBar> unseres = schmalesmenue();
    const std::unique_ptr<QMenuBar> spaeter = schmalesmenue();
    zeigen(*unseres);
    ASSERT_TRUE(erweiterungsichtbar(*unseres));
    const QImage fensterbild = bildvon(*fenster);
    const QImage unseresbild = bildvon(*unseres);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows"))); // deletes ours
    ereignisseabarbeiten();
    const std::unique_ptr<QMenuBar> vorbild = schmalesmenue();
    zeigen(*vorbild);
    zeigen(*spaeter);
    ASSERT_TRUE(erweiterungsichtbar(*vorbild));
    EXPECT_TRUE(bildvon(*fenster) == fensterbild);
    const QImage menuebild = bildvon(*vorbild);
    EXPECT_TRUE(unseresbild == menuebild);
    EXPECT_TRUE(bildvon(*spaeter) == menuebild) << "the icon asked for after its style was gone";

    QApplication::setStyle(new plattform::Klassikstil);
    ereignisseabarbeiten();
    EXPECT_TRUE(bildvon(*unseres) == menuebild);
    EXPECT_TRUE(bildvon(*fenster) == fensterbild);
}

TEST(Klassisch, NurQtsKlassischerStilUndUnsererDraus)
{
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const plattform::Klassikstil unserer;
    // Any other proxy may draw otherwise.
    const QProxyStyle fremder(QStyleFactory::create(QStringLiteral("Windows")));
    EXPECT_TRUE(plattform::klassisch(windows.get()));
    EXPECT_TRUE(plattform::klassisch(&unserer));
    EXPECT_FALSE(plattform::klassisch(fusion.get()));
    EXPECT_FALSE(plattform::klassisch(&fremder));
    EXPECT_FALSE(plattform::klassisch(nullptr));
}

} // namespace
