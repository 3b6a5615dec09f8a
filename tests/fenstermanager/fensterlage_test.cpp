// Where the main window and the two messages lie on the screen when a window manager frames
// them. CTest runs all of it on a virtual X server under openbox, and the messages once more
// offscreen. Under X, what Qt believes is checked against the X server's own account (xwininfo).

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

#include "main/Ufunkt.h"
#include "plattform/meldungen.h"

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

const QRect entwurf(138, 106, 696, 480); // the bounds when not maximised, frame included

bool unterx() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The frame of a top-level window as the X server and the window manager have it: the client
// window's place and size, widened by the frame extents that the window manager announces.
std::optional<QRect> xrahmen(const QWidget* fenster)
{
    const auto ausgabe = [&](const QString& programm, const QStringList& argumente) -> std::optional<QString> {
        QProcess prozess;
        prozess.start(programm, argumente);
        if (!prozess.waitForFinished(5000) || prozess.exitCode() != 0) {
            return std::nullopt;
        }
        return QString::fromLocal8Bit(prozess.readAllStandardOutput());
    };
    const QString id = QString::number(fenster->winId());
    const auto info = ausgabe(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto extents =
        ausgabe(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!info || !extents) {
        return std::nullopt;
    }
    const auto wert = [&](const char* name) {
        const QRegularExpression muster(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return muster.match(*info).captured(1).toInt();
    };
    const QRegularExpressionMatch rand =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(*extents);
    if (!rand.hasMatch()) {
        return std::nullopt;
    }
    const QRect klient(wert("Absolute upper-left X"), wert("Absolute upper-left Y"), wert("Width"),
                       wert("Height"));
    // _NET_FRAME_EXTENTS: left, right, top, bottom
    return klient.adjusted(-rand.captured(1).toInt(), -rand.captured(3).toInt(), rand.captured(2).toInt(),
                           rand.captured(4).toInt());
}

bool gerahmt(const QWidget* fenster) { return fenster->frameGeometry() != fenster->geometry(); }

// Lets the window system settle: until `bedingung` holds (at most five seconds), then a little
// longer, so that a window that only passes through the expected place is caught.
void abwarten(const std::function<bool()>& bedingung)
{
    static_cast<void>(QTest::qWaitFor(bedingung, 5000)); // the caller checks what it needs
    QTest::qWait(300);
}

// Shows the window as the program does (maximised) or normal, and waits until it is framed.
void zeigen(QWidget& fenster, bool maximiert)
{
    maximiert ? fenster.showMaximized() : fenster.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    abwarten([&] { return fenster.isMaximized() == maximiert && (!unterx() || gerahmt(&fenster)); });
}

class Fensterlage : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Offscreen, frame and client area are one: the test would say nothing there.
        ASSERT_TRUE(unterx()) << "braucht einen X-Server mit Fenstermanager, nicht "
                              << QGuiApplication::platformName().toStdString();
        fenster = std::make_unique<Tffunkt>();
    }

    std::unique_ptr<Tffunkt> fenster;
};

TEST_F(Fensterlage, NichtMaximiertDeckenRahmenUndEntwurfSichGenau)
{
    // Restored after the maximised start, again after a second maximise, and a window that was
    // never maximised.
    struct Schritt {
        const char* name;
        bool maximiert;
    };
    const Schritt programmstart[] = {{"maximiert gestartet", true},
                                     {"wiederhergestellt", false},
                                     {"erneut maximiert", true},
                                     {"erneut wiederhergestellt", false}};
    for (const auto& schritt : programmstart) {
        SCOPED_TRACE(schritt.name);
        zeigen(*fenster, schritt.maximiert);
        if (schritt.maximiert) {
            // Qt may still hold the normal frame's margins for a while; the X server knows.
            EXPECT_EQ(xrahmen(fenster.get()), fenster->screen()->availableGeometry());
        } else {
            EXPECT_TRUE(gerahmt(fenster.get()));
            EXPECT_EQ(fenster->frameGeometry(), entwurf);
            EXPECT_EQ(xrahmen(fenster.get()), entwurf);
        }
    }

    auto nie = std::make_unique<Tffunkt>();
    zeigen(*nie, false);
    EXPECT_EQ(nie->frameGeometry(), entwurf);
    EXPECT_EQ(xrahmen(nie.get()), entwurf);
}

TEST_F(Fensterlage, GeaenderteMasseBleiben)
{
    fenster->setGeometry(200, 150, 900, 650);
    zeigen(*fenster, false);
    EXPECT_EQ(fenster->size(), QSize(900, 650));
}

// The messages, under X and offscreen.
class Meldungslage : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        fenster = std::make_unique<Tffunkt>();
        zeigen(*fenster, GetParam());
    }

    std::unique_ptr<Tffunkt> fenster;
};

TEST_P(Meldungslage, MittigAufDemBildschirm)
{
    struct Fall {
        const char* name;
        std::function<void()> oeffnen;
    };
    const Fall faelle[] = {
        {"Information",
         [] {
             plattform::informationsmeldung(QStringLiteral("Bitte geben Sie den Koeffizienten a richtig an!"));
         }},
        {"Fehlerbox", [] { plattform::fehlerbox(QStringLiteral("Gleitkommaüberlauf")); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QRect rahmen, schirm;
        std::optional<QRect> xr;
        bool gesehen = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            abwarten([&] { return !unterx() || gerahmt(box); });
            gesehen = true;
            rahmen = box->frameGeometry();
            schirm = box->screen()->geometry();
            if (unterx()) {
                EXPECT_TRUE(gerahmt(box));
                xr = xrahmen(box);
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        fall.oeffnen();
        ASSERT_TRUE(gesehen);
        const QPoint abstand = rahmen.center() - schirm.center();
        EXPECT_TRUE(std::abs(abstand.x()) <= 1 && std::abs(abstand.y()) <= 1)
            << "Rahmen " << rahmen.center().x() << ',' << rahmen.center().y() << ", Bildschirm "
            << schirm.center().x() << ',' << schirm.center().y();
        if (unterx()) {
            ASSERT_TRUE(xr.has_value());
            EXPECT_EQ(*xr, rahmen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hauptfenster, Meldungslage, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& art) {
                             return art.param ? "maximiert" : "normal";
                         });

} // namespace
