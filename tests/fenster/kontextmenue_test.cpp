// The context menu of the plot field in the running window: opened by mouse and by keyboard,
// the picture and the table on the clipboard, saving through the file dialog's seam, and the
// switches in the picture. CTest runs this group again at device pixel ratio 2.

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <vector>

#include "gemeinsam/fenstertest.h"
#include "gemeinsam/menuehilfe.h"
#include "modell/kontextmenue.h"
#include "plattform/dateiwahl.h"
#include "plattform/qttext.h"
#include "plattform/zeichenfeld.h"
#include "plot/geraeteflaeche.h"

namespace {

using plattform::Meldungsart;
using testhilfen::immenue;
using testhilfen::klickeeintrag;
using testhilfen::tasteeintrag;

constexpr QRgb rot = 0xFFFF0000;

QString text(modell::Menuebefehl b) { return plattform::qtext(modell::menuetext(b)); }

const QStringList programmeintraege = {"Bild kopieren",
                                       "Bild als PNG speichern \u2026",
                                       "Bild als SVG speichern \u2026",
                                       "Wertetabelle kopieren",
                                       "",
                                       "Tangente zeigen",
                                       "Ableitung f\u2032 zeigen",
                                       "Steigungsdreieck zeigen",
                                       "Wertetabelle zeigen"};
const QStringList rollleisteneintraege = {"", "Linker Rand",           "Rechter Rand",
                                          "", "Eine Seite nach links", "Eine Seite nach rechts",
                                          "", "Nach links scrollen",   "Nach rechts scrollen"};

class Kontextmenue : public Fenstertest {
protected:
    void SetUp() override
    {
        Fenstertest::SetUp();
        plattform::setzedateiwaehler([this](const plattform::Dateiwahl& wahl) {
            anfragen.push_back(wahl);
            return antwort;
        });
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        plattform::setzedateiwaehler({});
        Fenstertest::TearDown();
    }

    // A right click with the real mouse path (through the window, as the platform delivers it).
    void rechtsklick(QWidget* ziel, QPoint ort)
    {
        QTest::mouseClick(fenster->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          ziel->mapTo(fenster.get(), ort));
    }

    // The menu of the plot field by right click, `eintrag` chosen with the mouse.
    testhilfen::Menuebild feldmenue(const QString& eintrag)
    {
        const auto bild = immenue([&] { rechtsklick(fenster->pbzfeld, QPoint(300, 200)); },
                                  [&](QMenu& m) { klickeeintrag(m, eintrag); });
        ereignisseabarbeiten();
        return bild;
    }

    void tabellenbefehl(const QString& a, const QString& b, const QString& c)
    {
        fenster->eka->setText(a);
        fenster->ekb->setText(b);
        fenster->ekc->setText(c);
        QTest::mouseClick(fenster->bnfunkt, Qt::LeftButton);
        ereignisseabarbeiten();
    }

    QImage bild() const { return fenster->pbzfeld->bild().convertToFormat(QImage::Format_RGB32); }

    std::vector<plattform::Dateiwahl> anfragen;
    QString antwort;
};

bool hatpixel(const QImage& bild, QRgb farbe)
{
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) == farbe) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(Kontextmenue, MitDerMausAufDemFeld)
{
    const testhilfen::Menuebild menue = feldmenue(text(modell::Menuebefehl::tangente));
    ASSERT_TRUE(menue.gezeigt);
    EXPECT_EQ(menue.texte, programmeintraege);
    EXPECT_EQ(menue.pruefbar, (QStringList{"Tangente zeigen", "Ableitung f\u2032 zeigen",
                                           "Steigungsdreieck zeigen", "Wertetabelle zeigen"}));
    EXPECT_TRUE(menue.an.isEmpty());
    // The switch chosen is checked the next time; closing the menu changes nothing.
    const testhilfen::Menuebild wieder =
        immenue([&] { rechtsklick(fenster->pbzfeld, QPoint(10, 390)); }, [](QMenu& m) { m.close(); });
    EXPECT_EQ(wieder.an, QStringList{"Tangente zeigen"});
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kontextmenue, RechtsklickAufDieRollleisteGibtDasProgrammMenueMitIhrenEintraegen)
{
    fenster->sbpos->setValue(300);
    ereignisseabarbeiten();
    const testhilfen::Menuebild menue = immenue([&] { rechtsklick(fenster->sbpos, QPoint(100, 8)); },
                                                [](QMenu& m) { klickeeintrag(m, "Rechter Rand"); });
    ereignisseabarbeiten();
    ASSERT_TRUE(menue.gezeigt);
    EXPECT_EQ(menue.texte, programmeintraege + rollleisteneintraege);
    EXPECT_EQ(fenster->sbpos->value(), 600);
    EXPECT_EQ(fenster->em->x(), 600); // the pass for the new position ran
}

TEST_F(Kontextmenue, MitDerTastaturAufDerRollleiste)
{
    struct Fall {
        const char* name;
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        QString eintrag;
        int position;
    };
    const Fall faelle[] = {
        {"Umschalt+F10, rechter Rand", Qt::Key_F10, Qt::ShiftModifier, "Rechter Rand", 600},
        {"Menuetaste, Schritt links", Qt::Key_Menu, Qt::NoModifier, "Nach links scrollen", 599},
        {"Menuetaste, Seite links", Qt::Key_Menu, Qt::NoModifier, "Eine Seite nach links", 598},
        {"Umschalt+F10, Schritt rechts", Qt::Key_F10, Qt::ShiftModifier, "Nach rechts scrollen", 599},
        {"Menuetaste, linker Rand", Qt::Key_Menu, Qt::NoModifier, "Linker Rand", 0},
    };
    fenster->sbpos->setFocus(Qt::TabFocusReason);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const testhilfen::Menuebild menue =
            immenue([&] { QTest::keyClick(fenster->sbpos, fall.taste, fall.mods); },
                    [&](QMenu& m) { tasteeintrag(m, fall.eintrag); });
        ereignisseabarbeiten();
        ASSERT_TRUE(menue.gezeigt);
        EXPECT_EQ(menue.texte, programmeintraege + rollleisteneintraege);
        EXPECT_EQ(fenster->sbpos->value(), fall.position);
        EXPECT_EQ(fenster->em->x(), fall.position);
        // The menu leaves the window's focus on the scroll bar. (The offscreen platform does not
        // give the window its activation back after a popup, as a window system does.)
        EXPECT_EQ(fenster->focusWidget(), fenster->sbpos);
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
        ASSERT_EQ(QApplication::focusWidget(), fenster->sbpos);
    }

    // Other keys open nothing, and the keys open nothing where the focus is elsewhere.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keine[] = {
        {Qt::Key_F10, Qt::NoModifier},
        {Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier},
        {Qt::Key_Menu, Qt::ShiftModifier}};
    for (const auto& fall : keine) {
        // Named copies: clang 14 cannot capture a structured binding in a lambda.
        const Qt::Key taste = fall.first;
        const Qt::KeyboardModifiers mods = fall.second;
        const auto menue =
            immenue([&] { QTest::keyClick(fenster->sbpos, taste, mods); }, [](QMenu& m) { m.close(); });
        EXPECT_FALSE(menue.gezeigt) << static_cast<int>(taste) << " " << mods.toInt();
    }
    fenster->etdx->setFocus(Qt::TabFocusReason);
    const auto imfeld = immenue([&] { QTest::keyClick(fenster->etdx, Qt::Key_F10, Qt::ShiftModifier); },
                                [](QMenu& m) { m.close(); });
    EXPECT_FALSE(imfeld.gezeigt);
}

// Qt's German translation words its scroll bar menu as the program's menu does.
TEST_F(Kontextmenue, RollleistenTexteWieQtsDeutscheUebersetzung)
{
    const std::pair<modell::Menuebefehl, const char*> eintraege[] = {
        {modell::Menuebefehl::linkerrand, "Left edge"},     {modell::Menuebefehl::rechterrand, "Right edge"},
        {modell::Menuebefehl::seitelinks, "Page left"},     {modell::Menuebefehl::seiterechts, "Page right"},
        {modell::Menuebefehl::schrittlinks, "Scroll left"}, {modell::Menuebefehl::schrittrechts, "Scroll right"},
    };
    for (const auto& [befehl, englisch] : eintraege) {
        EXPECT_EQ(QCoreApplication::translate("QScrollBar", englisch), text(befehl));
    }
}

TEST_F(Kontextmenue, BildKopierenMitDemGeraeteverhaeltnis)
{
    tabellenbefehl("1", "0", "0");
    const qreal s = fenster->pbzfeld->devicePixelRatioF();
    // The group runs at ratio 1 and under QT_SCALE_FACTOR=2.
    EXPECT_EQ(s, qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                                              : 1.0);
    ASSERT_TRUE(feldmenue(text(modell::Menuebefehl::bildkopieren)).gezeigt);
    const QImage kopiert = QGuiApplication::clipboard()->image();
    EXPECT_EQ(kopiert.size(),
              QSize(plot::Geraeteflaeche::geraetemass(600, s), plot::Geraeteflaeche::geraetemass(400, s)));
    EXPECT_EQ(kopiert.convertToFormat(QImage::Format_RGB32), bild());
}

TEST_F(Kontextmenue, WertetabelleKopieren)
{
    tabellenbefehl("1", "0", "0");
    ASSERT_TRUE(feldmenue(text(modell::Menuebefehl::tabellekopieren)).gezeigt);
    const QStringList zeilen = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(zeilen.size(), 603); // the header, 601 samples, and nothing after the last line end
    EXPECT_EQ(zeilen[0], "x\tf(x)\tDifferenzenquotient");
    EXPECT_EQ(zeilen[1], "-3\t9\t");
    EXPECT_TRUE(zeilen[2].startsWith("-2,99\t")) << zeilen[2].toStdString();
    EXPECT_TRUE(zeilen[601].startsWith("3\t9\t")) << zeilen[601].toStdString();
    EXPECT_EQ(zeilen[601].count('\t'), 2);
    EXPECT_TRUE(zeilen[602].isEmpty());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Kontextmenue, AlsPngSpeichernIstDasBildWieGezeigt)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    tabellenbefehl("1", "0", "0");
    antwort = ordner.filePath("Blatt.png");
    ASSERT_TRUE(feldmenue(text(modell::Menuebefehl::pngspeichern)).gezeigt);
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].titel, "Bild als PNG speichern");
    EXPECT_EQ(anfragen[0].vorschlag, "Ableitung.png");
    EXPECT_EQ(anfragen[0].dateityp, "PNG-Bild (*.png)");
    QImage gelesen;
    ASSERT_TRUE(gelesen.load(antwort, "PNG"));
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), bild());
    EXPECT_TRUE(meldungen.empty());

    // Cancelled: nothing written, nothing said.
    antwort.clear();
    ASSERT_TRUE(feldmenue(text(modell::Menuebefehl::pngspeichern)).gezeigt);
    EXPECT_EQ(anfragen.size(), 2u);
    EXPECT_TRUE(meldungen.empty());

    // A file that cannot be written is reported.
    antwort = ordner.filePath("fehlt/Blatt.png");
    ASSERT_TRUE(feldmenue(text(modell::Menuebefehl::pngspeichern)).gezeigt);
    EXPECT_EQ(
        texte(Meldungsart::fehler),
        std::vector<QString>{QString("Die Datei \u201e%1\u201c konnte nicht gespeichert werden.").arg(antwort)});
}

TEST_F(Kontextmenue, AlsSvgSpeichernGibtEinLesbaresSvg)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    tabellenbefehl("1", "0", "0");
    antwort = ordner.filePath("Blatt.svg");
    ASSERT_TRUE(feldmenue(text(modell::Menuebefehl::svgspeichern)).gezeigt);
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].titel, "Bild als SVG speichern");
    EXPECT_EQ(anfragen[0].vorschlag, "Ableitung.svg");
    EXPECT_EQ(anfragen[0].dateityp, "SVG-Bild (*.svg)");

    QFile datei(antwort);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&datei);
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), QStringLiteral("svg"));
    EXPECT_EQ(xml.attributes().value("width"), QStringLiteral("600"));
    EXPECT_EQ(xml.attributes().value("height"), QStringLiteral("400"));
    QStringList beschriftungen;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("text")) {
            beschriftungen.push_back(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(beschriftungen.size(), 4) << beschriftungen.join('|').toStdString();
    EXPECT_TRUE(meldungen.empty());

    // A pass that fails gives no file but its failure.
    fenster->etdx->setText("abc");
    ereignisseabarbeiten();
    meldungen.clear();
    antwort = ordner.filePath("Fehler.svg");
    ASSERT_TRUE(feldmenue(text(modell::Menuebefehl::svgspeichern)).gezeigt);
    EXPECT_FALSE(QFile::exists(antwort));
    EXPECT_EQ(texte(Meldungsart::fehler), std::vector<QString>{"'abc' ist kein gültiger Gleitkommawert."});
}

TEST_F(Kontextmenue, SchalterAendernDasBildUndAlleAusGibtDasBildVonHeute)
{
    tabellenbefehl("1", "0", "0");
    fenster->sbpos->setValue(400);
    ereignisseabarbeiten();
    const QImage heute = bild();
    ASSERT_FALSE(heute.isNull());
    EXPECT_FALSE(hatpixel(heute, rot));

    const modell::Menuebefehl schalter[] = {modell::Menuebefehl::tangente, modell::Menuebefehl::ableitungf,
                                            modell::Menuebefehl::dreieck};
    for (modell::Menuebefehl b : schalter) {
        SCOPED_TRACE(text(b).toStdString());
        ASSERT_TRUE(feldmenue(text(b)).gezeigt);
        const QImage an = bild();
        EXPECT_NE(an, heute);
        if (b != modell::Menuebefehl::dreieck) {
            EXPECT_TRUE(hatpixel(an, rot)); // the tangent and f' are red
        }
        ASSERT_TRUE(feldmenue(text(b)).gezeigt);
        EXPECT_EQ(bild(), heute);
    }
    for (modell::Menuebefehl b : schalter) {
        feldmenue(text(b));
    }
    EXPECT_NE(bild(), heute);
    for (modell::Menuebefehl b : schalter) {
        feldmenue(text(b));
    }
    EXPECT_EQ(bild(), heute);
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
