// Where the main window and the two messages lie on the screen when a window manager frames
// them. CTest runs all of it on a virtual X server under openbox, and the messages once more
// offscreen. Under X, what Qt believes is checked against the X server's own account, read on a
// connection of the test's own.

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QSocketNotifier>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "main/Ufunkt.h"
#include "plattform/meldungen.h"

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace {

const QRect entwurf(138, 106, 696, 480); // the bounds when not maximised, frame included

bool unterx() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Whether the program has no step waiting for a single-shot timer (QTimer::singleShot with
// a delay), such as the nudge by which it makes a window manager report a frame: such a
// step is part of what it has left to do. Qt keeps those timers as children of the thread's
// event dispatcher until they have fired.
bool keinezeitgeber()
{
    const auto kinder = QThread::currentThread()->eventDispatcher()->children();
    return std::none_of(kinder.begin(), kinder.end(), [](const QObject* k) {
        return qstrcmp(k->metaObject()->className(), "QSingleShotTimer") == 0;
    });
}

// Lets Qt handle everything it has: posted events, zero timers, the window system's events.
void qtleeren(const std::function<void()>& jedesmal = [] {})
{
    QAbstractEventDispatcher* verteiler = QThread::currentThread()->eventDispatcher();
    for (int i = 0; i < 1000; ++i) {
        jedesmal();
        if (!verteiler->processEvents(QEventLoop::AllEvents)) {
            break;
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Freigeben {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using Antwort = std::unique_ptr<T, Freigeben>;

// The X server's account of the windows, and the means to wait for it: a connection of the
// test's own that receives the server's reports on the windows it watches (mapped, moved or
// resized, frame extents and state set by the window manager), and a count of the reports of
// that kind that Qt itself has handled. Nothing here waits for a time: it waits for reports,
// and for a round through the window system that ends in a report.
class Xsicht : public QAbstractNativeEventFilter {
public:
    static Xsicht& die()
    {
        static Xsicht sicht;
        return sicht;
    }

    // The frame of a top-level window as the X server and the window manager have it: the
    // client window's place and size, widened by the frame extents that the window manager
    // announces; none while the window is not viewable or not framed.
    std::optional<QRect> rahmen(const QWidget* fenster)
    {
        const auto w = static_cast<xcb_window_t>(fenster->winId());
        const Antwort<xcb_get_window_attributes_reply_t> art(
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr));
        const Antwort<xcb_get_geometry_reply_t> mass(xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr));
        if (!art || art->map_state != XCB_MAP_STATE_VIEWABLE || !mass) {
            return std::nullopt;
        }
        const int rand = mass->border_width;
        const Antwort<xcb_translate_coordinates_reply_t> ort(xcb_translate_coordinates_reply(
            c_,
            xcb_translate_coordinates(c_, w, mass->root, static_cast<std::int16_t>(-rand),
                                      static_cast<std::int16_t>(-rand)),
            nullptr));
        const auto werte = eigenschaft(w, atome_[netframeextents], XCB_ATOM_CARDINAL);
        if (!ort || werte.size() != 4) {
            return std::nullopt;
        }
        const QRect klient(ort->dst_x, ort->dst_y, mass->width, mass->height);
        // _NET_FRAME_EXTENTS: left, right, top, bottom
        return klient.adjusted(-static_cast<int>(werte[0]), -static_cast<int>(werte[2]),
                               static_cast<int>(werte[1]), static_cast<int>(werte[3]));
    }

    // Whether the window manager has the window maximised in both directions.
    bool maximiert(const QWidget* fenster)
    {
        const auto zustand =
            eigenschaft(static_cast<xcb_window_t>(fenster->winId()), atome_[netwmstate], XCB_ATOM_ATOM);
        int gefunden = 0;
        for (const auto a : zustand) {
            gefunden += a == atome_[netwmstatemaxvert] || a == atome_[netwmstatemaxhorz];
        }
        return gefunden == 2;
    }

    // Runs the event loop until `bedingung` holds and still holds after a whole round through
    // the window system that brought no new report about the windows, neither to this
    // connection nor to Qt. A round starts once Qt has nothing left to do (so the program's
    // answers to earlier reports, a move say, are made); then every request of Qt's reaches the
    // server, openbox deals with all of them (it answers a request for frame extents after the
    // requests before it), and Qt has handled every report the server sent it until then. Qt
    // reads the server's reports in a thread of its own and handles them later in the event
    // loop: a report it has received but not yet handled (the window's first exposure, which
    // the program answers by centring a message) is part of what is left to do. Fails the test
    // rather than hang when that never happens.
    void einschwingen(const QWidget* fenster, const std::function<bool()>& bedingung)
    {
        beobachten(fenster);
        for (;;) {
            ASSERT_TRUE(warten(bedingung)) << "der Fenstermanager meldet den erwarteten Stand nicht";
            ASSERT_TRUE(warten(keinezeitgeber)) << "ein Zeitgeber des Programms läuft nicht ab";
            leeren();
            const long vorher = meldungen_ + qtmeldungen_;
            qtabgleichen();
            ASSERT_TRUE(fenstermanagerabgleichen()) << "openbox antwortet nicht";
            qtabgleichen();
            ASSERT_TRUE(qtnachholen(fenster)) << "Qt behandelt die Meldungen des X-Servers nicht";
            abholen();
            if (meldungen_ + qtmeldungen_ == vorher && bedingung()) {
                return;
            }
        }
    }

private:
    enum Atom {
        netframeextents,
        netrequestframeextents,
        netwmstate,
        netwmstatemaxvert,
        netwmstatemaxhorz,
        wmstate,
        testrunde
    };

    Xsicht() : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_)) {
            ADD_FAILURE() << "keine Verbindung zum X-Server";
            return;
        }
        const std::array<const char*, 7> namen = {
            "_NET_FRAME_EXTENTS",           "_NET_REQUEST_FRAME_EXTENTS",   "_NET_WM_STATE",
            "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "WM_STATE",
            "ABLEITUNG_TESTRUNDE"};
        for (std::size_t i = 0; i < namen.size(); ++i) {
            const Antwort<xcb_intern_atom_reply_t> a(xcb_intern_atom_reply(
                c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(namen[i])), namen[i]), nullptr));
            atome_[i] = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
        wurzel_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        // A window that is never shown, whose frame extents openbox sets when asked.
        schranke_ = xcb_generate_id(c_);
        const std::uint32_t maske = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, schranke_, wurzel_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(c_);
        melder_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c_), QSocketNotifier::Read);
        qApp->installNativeEventFilter(this);
    }

    // Sees every report from the X server as Qt's event loop handles it: counts those about
    // the windows (the kinds this connection counts, and exposures), and takes the marks of
    // qtnachholen.
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t") {
            return false;
        }
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        switch (e->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE: {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            if (m->type != atome_[testrunde]) {
                return false;
            }
            qtrunde_ = m->data.data32[0];
            return true; // the test's own mark: nothing for Qt
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            qtmeldungen_ +=
                p->atom == atome_[netframeextents] || p->atom == atome_[netwmstate] || p->atom == atome_[wmstate];
            break;
        }
        case XCB_EXPOSE:
        case XCB_CONFIGURE_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_REPARENT_NOTIFY:
            ++qtmeldungen_;
            break;
        default:
            break;
        }
        return false;
    }

    ~Xsicht() { xcb_disconnect(c_); }

    std::vector<std::uint32_t> eigenschaft(xcb_window_t w, xcb_atom_t name, xcb_atom_t typ)
    {
        const Antwort<xcb_get_property_reply_t> a(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, name, typ, 0, 64), nullptr));
        if (!a || a->format != 32) {
            return {};
        }
        const auto* werte = static_cast<const std::uint32_t*>(xcb_get_property_value(a.get()));
        return {werte, werte + xcb_get_property_value_length(a.get()) / 4};
    }

    void beobachten(const QWidget* fenster)
    {
        const std::uint32_t maske = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, static_cast<xcb_window_t>(fenster->winId()), XCB_CW_EVENT_MASK, &maske);
        xcb_flush(c_);
    }

    // Takes every report that has arrived; counts those about the watched windows.
    int abholen()
    {
        int n = 0;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            ++n;
            switch (e->response_type & 0x7f) {
            case XCB_PROPERTY_NOTIFY: {
                const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                if (p->window == schranke_) {
                    schrankegemeldet_ = schrankegemeldet_ || p->atom == atome_[netframeextents];
                } else if (p->atom == atome_[netframeextents] || p->atom == atome_[netwmstate] ||
                           p->atom == atome_[wmstate]) {
                    ++meldungen_;
                }
                break;
            }
            case XCB_CONFIGURE_NOTIFY:
            case XCB_MAP_NOTIFY:
            case XCB_UNMAP_NOTIFY:
            case XCB_REPARENT_NOTIFY:
                ++meldungen_;
                break;
            default:
                break;
            }
            std::free(e);
        }
        return n;
    }

    // Runs Qt's event loop until `bedingung` holds; woken by Qt's own events and by every
    // report on this connection. The deadline only ends a run that would otherwise hang.
    bool warten(const std::function<bool()>& bedingung)
    {
        const QDeadlineTimer frist(60000);
        QTimer wecker;
        wecker.setSingleShot(true);
        wecker.start(static_cast<int>(frist.remainingTime()));
        for (;;) {
            abholen();
            if (bedingung()) {
                return true;
            }
            // The queries may have read reports on the way; those are looked at before sleeping.
            if (abholen() > 0) {
                continue;
            }
            if (frist.hasExpired()) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Lets Qt handle everything it has, taking this connection's reports on the way.
    void leeren()
    {
        qtleeren([this] { abholen(); });
    }

    // Every request that Qt has made so far has reached the server: a round trip on Qt's own
    // connection.
    static void qtabgleichen()
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* qt = x11->connection();
        const Antwort<xcb_get_input_focus_reply_t> a(
            xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    }

    // Qt has handled every report that the server sent it before now: a mark sent through the
    // server to one of Qt's windows (with no event mask the server gives it to the window's
    // owner), behind all of them in the order in which Qt handles them.
    bool qtnachholen(const QWidget* fenster)
    {
        const std::uint32_t runde = ++qtmarke_;
        xcb_client_message_event_t marke{};
        marke.response_type = XCB_CLIENT_MESSAGE;
        marke.format = 32;
        marke.window = static_cast<xcb_window_t>(fenster->winId());
        marke.type = atome_[testrunde];
        marke.data.data32[0] = runde;
        xcb_send_event(c_, 0, marke.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&marke));
        xcb_flush(c_);
        return warten([this, runde] { return qtrunde_ == runde; });
    }

    // Openbox has dealt with everything the server passed to it so far: it answers a request for
    // the frame extents of a window by setting them, in turn with the other requests.
    bool fenstermanagerabgleichen()
    {
        schrankegemeldet_ = false;
        xcb_client_message_event_t frage{};
        frage.response_type = XCB_CLIENT_MESSAGE;
        frage.format = 32;
        frage.window = schranke_;
        frage.type = atome_[netrequestframeextents];
        xcb_send_event(c_, 0, wurzel_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&frage));
        xcb_flush(c_);
        return warten([this] { return schrankegemeldet_; });
    }

    xcb_connection_t* c_;
    std::array<xcb_atom_t, 7> atome_{};
    xcb_window_t wurzel_ = XCB_NONE;
    xcb_window_t schranke_ = XCB_NONE;
    std::unique_ptr<QSocketNotifier> melder_;
    bool schrankegemeldet_ = false;
    long meldungen_ = 0;
    long qtmeldungen_ = 0;
    std::uint32_t qtmarke_ = 0;
    std::uint32_t qtrunde_ = 0;
};

std::optional<QRect> xrahmen(const QWidget* fenster) { return Xsicht::die().rahmen(fenster); }

bool gerahmt(const QWidget* fenster) { return fenster->frameGeometry() != fenster->geometry(); }

// Until Qt's view of the window is the X server's: framed, its client area where the server has
// it, and in the normal state its frame the one the window manager announces.
void einschwingen(const QWidget* fenster, const std::function<bool()>& bedingung, bool maximiert)
{
    if (!unterx()) {
        // Offscreen there is no window manager; Qt alone decides, within the event loop: the
        // window has settled once no timer of the program is pending.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                qtleeren();
                return bedingung() && keinezeitgeber();
            },
            60000));
        return;
    }
    auto& x = Xsicht::die();
    x.einschwingen(fenster, [&] {
        const auto r = x.rahmen(fenster);
        return r && bedingung() && x.maximiert(fenster) == maximiert && gerahmt(fenster) &&
               (maximiert || fenster->frameGeometry() == *r);
    });
}

// Shows the window as the program does (maximised) or normal, and waits until it has settled.
void zeigen(QWidget& fenster, bool maximiert)
{
    maximiert ? fenster.showMaximized() : fenster.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster, 60000)); // a bound, generous for emulation
    einschwingen(
        &fenster, [&] { return fenster.isMaximized() == maximiert; }, maximiert);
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
            einschwingen(
                box, [] { return true; }, false);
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
