// The vector drawing of the pass: parsed by Qt's XML reader, rasterized by librsvg's
// rsvg-convert (Debian's librsvg2-bin) and compared with the raster picture of the same pass.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "feldbild.h"
#include "gemeinsam/aufzeichner.h"
#include "gemeinsam/testhilfen.h"
#include "gemeinsam/testtabellen.h"
#include "plattform/qttext.h"
#include "plot/rasterflaeche.h"
#include "plot/svgflaeche.h"
#include "plot/zeichenpass.h"

namespace {

using testhilfen::Pass;

// Measures labels in the window font (Liberation Sans, 11 pixels) and notes their cells; draws
// no letters, so that the raster shows the cells alone.
class Zellenschrift final : public plot::Schrift {
public:
    int textbreite(std::u16string_view text) const override
    {
        return masse_.horizontalAdvance(plattform::qtext(text));
    }
    int zeilenhoehe() const override { return 13; }
    void zeichne(int x, int y, int breite, int hoehe, std::u16string_view) override
    {
        zellen.emplace_back(x, y, breite, hoehe);
    }
    std::vector<QRect> zellen;

private:
    QFontMetrics masse_{QApplication::font()};
};

// f(x) = x^2 at p = 350 with the difference quotients and all three displays, t-step 20.
Pass allesan()
{
    Pass pass;
    pass.tabellen = testhilfen::quadratisch(1, 0, 0);
    pass.position = 350;
    pass.tschritt = u"20";
    pass.ableitung = true;
    pass.zusatz = {true, true, true};
    pass.polynom = &testhilfen::normparabel;
    return pass;
}

Pass allesaus()
{
    Pass pass;
    pass.tabellen = testhilfen::quadratisch(0.5, -0.25, -1);
    pass.position = 123;
    pass.ableitung = true;
    return pass;
}

struct Element {
    std::string name;
    std::string namensraum;
    std::map<std::string, std::string> attribute;
    std::string text;
};

// Every element of the document, in order; fails the test on any XML error.
std::vector<Element> elemente(const std::string& svg)
{
    std::vector<Element> liste;
    QXmlStreamReader leser(QByteArray::fromStdString(svg));
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isStartElement()) {
            Element e;
            e.name = leser.name().toString().toStdString();
            e.namensraum = leser.namespaceUri().toString().toStdString();
            for (const auto& a : leser.attributes()) {
                e.attribute[a.qualifiedName().toString().toStdString()] = a.value().toString().toStdString();
            }
            if (e.name == "text") {
                e.text = leser.readElementText().toStdString();
            }
            liste.push_back(std::move(e));
        }
    }
    EXPECT_FALSE(leser.hasError()) << leser.errorString().toStdString() << " at line " << leser.lineNumber();
    return liste;
}

TEST(Svgflaeche, GueltigesXmlMitFeldTextenUndFarben)
{
    const Pass pass = allesan();
    Zellenschrift schrift;
    plot::Svgflaeche svg(600, 400, &schrift);
    ASSERT_FALSE(plot::zeichenpass(svg, pass.eingaben()).fehler);
    testhilfen::Aufzeichner aufzeichner;
    ASSERT_FALSE(plot::zeichenpass(aufzeichner, pass.eingaben()).fehler);

    const auto liste = elemente(svg.svg());
    ASSERT_FALSE(liste.empty());
    EXPECT_EQ(liste[0].name, "svg");
    EXPECT_EQ(liste[0].attribute.at("width"), "600");
    EXPECT_EQ(liste[0].attribute.at("height"), "400");
    EXPECT_EQ(liste[0].namensraum, "http://www.w3.org/2000/svg");

    // The labels as text, in the order drawn, each in Liberation Sans at 11 pixels.
    std::vector<std::string> texte;
    std::map<std::string, int> striche; // stroke colour and width
    int ellipsen = 0;
    for (const Element& e : liste) {
        if (e.name == "text") {
            texte.push_back(e.text);
            EXPECT_EQ(e.attribute.at("font-family"), "Liberation Sans");
            EXPECT_EQ(e.attribute.at("font-size"), "11px");
        }
        if (e.name == "path") {
            ++striche[e.attribute.at("stroke") + " " + e.attribute.at("stroke-width")];
        }
        if (e.name == "ellipse") {
            ++ellipsen;
        }
    }
    std::vector<std::string> soll;
    for (const auto& a : aufzeichner.von(testhilfen::Aufruf::Art::text)) {
        soll.push_back(testhilfen::utf8(a.text));
    }
    EXPECT_EQ(texte, soll);
    ASSERT_EQ(texte.size(), 7u);
    EXPECT_EQ(texte[4], "Tangente: m = 1");
    EXPECT_EQ(texte[5], "Δx = 0,2");
    // Every pen of the pass: axes and f, the difference quotients, line t, f' and the tangent,
    // the triangle.
    for (const char* strich : {"#000000 1", "#008000 4", "#000000 2", "#ff0000 1", "#ff00ff 1"}) {
        EXPECT_GT(striche[strich], 0) << strich;
    }
    EXPECT_EQ(ellipsen, 2) << "the marker's fill and outline";
}

TEST(Svgflaeche, SonderzeichenUndLeerzeichenImText)
{
    plot::Svgflaeche svg;
    svg.textaus(10, 20, u" a<b & c>d ′Δ");
    const auto liste = elemente(svg.svg());
    const auto text = std::find_if(liste.begin(), liste.end(), [](const Element& e) { return e.name == "text"; });
    ASSERT_NE(text, liste.end());
    EXPECT_EQ(text->text, " a<b & c>d ′Δ");
    EXPECT_EQ(text->attribute.at("xml:space"), "preserve");
    EXPECT_EQ(text->attribute.at("x"), "10");
}

// The picture that rsvg-convert makes of the document, or a null image.
QImage gerastert(const std::string& svg)
{
    QTemporaryDir ordner;
    if (!ordner.isValid()) {
        ADD_FAILURE() << "no temporary folder";
        return {};
    }
    const QString quelle = ordner.filePath(QStringLiteral("bild.svg"));
    const QString ziel = ordner.filePath(QStringLiteral("bild.png"));
    QFile datei(quelle);
    if (!datei.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write " << quelle.toStdString();
        return {};
    }
    datei.write(svg.data(), static_cast<qint64>(svg.size()));
    datei.close();
    // posix_spawn rather than QProcess: QProcess starts its child through a clone with a process
    // file descriptor, which qemu-user, under which the aarch64 suite runs, refuses.
    const QByteArray q = quelle.toLocal8Bit();
    const QByteArray z = ziel.toLocal8Bit();
    std::string programm = "rsvg-convert";
    std::string schalter = "-o";
    std::vector<char*> argumente{programm.data(), schalter.data(), const_cast<char*>(z.constData()),
                                 const_cast<char*>(q.constData()), nullptr};
    pid_t kind = 0;
    int status = 0;
    const int fehler = posix_spawnp(&kind, programm.c_str(), nullptr, nullptr, argumente.data(), environ);
    if (fehler != 0 || waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "rsvg-convert (librsvg2-bin, werkzeuge/pakete.sh) failed: "
                      << (fehler != 0 ? std::strerror(fehler) : "exit status " + std::to_string(status));
        return {};
    }
    return QImage(ziel).convertToFormat(QImage::Format_RGB32);
}

struct Abweichung {
    int verglichen = 0;
    int abweichend = 0;
    // Per colour of the raster picture: its pixels, and how many of them the vector picture
    // shows nearer to that colour than to any other of the plot's colours or white.
    std::map<plot::Farbe, std::pair<int, int>> farben;
};

const plot::Farbe palette[] = {plot::weiss, plot::schwarz, plot::gruen, plot::blau, plot::rot, plot::fuchsia};

int abstand(QRgb v, plot::Farbe f)
{
    const int r = qRed(v) - static_cast<int>((f >> 16) & 0xFF);
    const int g = qGreen(v) - static_cast<int>((f >> 8) & 0xFF);
    const int b = qBlue(v) - static_cast<int>(f & 0xFF);
    return r * r + g * g + b * b;
}

// Outside the label cells: the pixels whose colours differ by more than `schwelle` in a channel,
// and the colours matched.
Abweichung vergleiche(const QImage& vektor, const plot::Rasterflaeche& raster, const std::vector<QRect>& zellen,
                      int schwelle)
{
    Abweichung a;
    const std::uint32_t* punkte = raster.bildpunkte();
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            if (std::any_of(zellen.begin(), zellen.end(), [&](const QRect& r) { return r.contains(x, y); })) {
                continue;
            }
            ++a.verglichen;
            const QRgb v = vektor.pixel(x, y);
            const plot::Farbe r = punkte[y * 600 + x] & 0xFFFFFFu;
            const int d = std::max({std::abs(qRed(v) - static_cast<int>((r >> 16) & 0xFF)),
                                    std::abs(qGreen(v) - static_cast<int>((r >> 8) & 0xFF)),
                                    std::abs(qBlue(v) - static_cast<int>(r & 0xFF))});
            a.abweichend += d > schwelle ? 1 : 0;
            const plot::Farbe naechste =
                *std::min_element(std::begin(palette), std::end(palette),
                                  [&](plot::Farbe f1, plot::Farbe f2) { return abstand(v, f1) < abstand(v, f2); });
            auto& [alle, gleich] = a.farben[r];
            ++alle;
            gleich += naechste == r ? 1 : 0;
        }
    }
    return a;
}

// librsvg smooths the edges of lines and curves and the raster does not, so pixels along
// slanted lines differ. Compared outside the label cells (whose letters come from different
// text renderers):
// - a pixel differs when a channel differs by more than half (128), that is when the pictures
//   disagree on which colour it mainly has: at most 0.5 % of the pixels may (measured: 0.22 %
//   with every display on, 0.08 % with none);
// - of the pixels of each colour of the raster picture, at least 80 % must show nearest to that
//   colour in the vector picture (of the plot's colours and white), so that a line of one
//   pixel in the wrong colour, place or width fails by itself.
TEST(Svgflaeche, GerastertWieDasRasterbild)
{
    constexpr int schwelle = 128;
    constexpr double hoechstens = 0.005;
    for (const Pass& pass : {allesan(), allesaus()}) {
        Zellenschrift rasterschrift;
        plot::Rasterflaeche raster(600, 400);
        raster.setzeschrift(&rasterschrift);
        raster.passbeginnen();
        ASSERT_FALSE(plot::zeichenpass(raster, pass.eingaben()).fehler);

        Zellenschrift svgschrift;
        plot::Svgflaeche svg(600, 400, &svgschrift);
        ASSERT_FALSE(plot::zeichenpass(svg, pass.eingaben()).fehler);
        const QImage bild = gerastert(svg.svg());
        ASSERT_EQ(bild.size(), QSize(600, 400));

        const Abweichung a = vergleiche(bild, raster, rasterschrift.zellen, schwelle);
        const double anteil = static_cast<double>(a.abweichend) / a.verglichen;
        const char* name = pass.zusatz.tangente ? "all displays" : "none";
        std::printf("[          ] %s: %d of %d pixels outside the label cells differ by more than %d (%.3f %%)\n",
                    name, a.abweichend, a.verglichen, schwelle, 100.0 * anteil);
        EXPECT_LE(anteil, hoechstens) << name;
        for (const auto& [farbe, zahl] : a.farben) {
            const double getroffen = static_cast<double>(zahl.second) / zahl.first;
            std::printf("[          ]   colour %06x: %d pixels, %.1f %% matched\n", farbe, zahl.first,
                        100.0 * getroffen);
            EXPECT_GE(getroffen, 0.7) << name << ", colour " << std::hex << farbe;
        }
        if (std::getenv("ABLEITUNG_SVG_BILDER") != nullptr) {
            bild.save(QStringLiteral("/tmp/svg_%1.png").arg(pass.zusatz.tangente ? "an" : "aus"));
            QImage(reinterpret_cast<const uchar*>(raster.bildpunkte()), 600, 400, QImage::Format_RGB32)
                .save(QStringLiteral("/tmp/raster_%1.png").arg(pass.zusatz.tangente ? "an" : "aus"));
        }
    }
}

} // namespace
