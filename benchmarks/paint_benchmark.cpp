// One full paint pass of the 600 x 400 field (both graphs of f(x) = x^2 and line t), against
// a reference that draws the same picture from precomputed coordinates with plain QPainter
// calls, with the same pens into an image of the same format.
#include <benchmark/benchmark.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <string>
#include <vector>

#include "gemeinsam/aufzeichner.h"
#include "gemeinsam/testtabellen.h"
#include "plattform/anwendung.h"
#include "plattform/qttext.h"
#include "plattform/qtzeichenflaeche.h"
#include "plot/geraeteflaeche.h"
#include "plot/rasterflaeche.h"
#include "plot/svgflaeche.h"
#include "plot/zeichenpass.h"
#include "tables/wertetabellen.h"

namespace {

const testhilfen::Tabellen& tabellen()
{
    static const testhilfen::Tabellen t = testhilfen::quadratisch(1, 0, 0); // f(x) = x^2
    return t;
}

plot::Passeingaben eingaben()
{
    // Position 350, t-step 1: both graphs, the marker and line t.
    return {tabellen().f, tabellen().abl, u"0,01", u"1", true, 350, u',', {}, nullptr};
}

// One drawing step of the pass, with the pen and brush it was made with.
struct Schritt {
    enum class Art { fuellen, linie, text, ellipse } art;
    QLineF linie;
    QRect rechteck;
    QString text;
    QColor stift;
    int breite;
    QColor pinsel;
};

QColor farbe(plot::Farbe f) { return QColor::fromRgb(0xFF000000u | f); }

// The pass recorded once, so that the reference draws exactly its coordinates.
const std::vector<Schritt>& aufnahme()
{
    static const std::vector<Schritt> schritte = [] {
        testhilfen::Aufzeichner aufzeichner;
        plot::zeichenpass(aufzeichner, eingaben());
        std::vector<Schritt> ergebnis;
        for (const testhilfen::Aufruf& a : aufzeichner.aufrufe) {
            Schritt s{Schritt::Art::linie, {}, {}, {}, farbe(a.stift), a.breite, farbe(a.pinsel)};
            const int x1 = static_cast<int>(a.x1), y1 = static_cast<int>(a.y1);
            const int x2 = static_cast<int>(a.x2), y2 = static_cast<int>(a.y2);
            switch (a.art) {
            case testhilfen::Aufruf::Art::fuellen:
                s.art = Schritt::Art::fuellen;
                s.rechteck = QRect(x1, y1, x2 - x1, y2 - y1);
                break;
            case testhilfen::Aufruf::Art::linie:
                s.linie = QLineF(a.x1, a.y1, a.x2, a.y2);
                break;
            case testhilfen::Aufruf::Art::text:
                s.art = Schritt::Art::text;
                s.rechteck = QRect(x1, y1, 0, 0);
                s.text = plattform::qtext(a.text);
                break;
            case testhilfen::Aufruf::Art::ellipse:
                s.art = Schritt::Art::ellipse;
                s.rechteck = QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
                break;
            }
            ergebnis.push_back(s);
        }
        return ergebnis;
    }();
    return schritte;
}

QPen stift(const QColor& farbe, int breite)
{
    if (breite <= 1) {
        QPen p(farbe, 1);
        p.setCosmetic(true);
        p.setCapStyle(Qt::FlatCap);
        return p;
    }
    QPen p(farbe, breite);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// The field's image at the device pixel ratio of the benchmark's argument.
QImage feldbild(const benchmark::State& state)
{
    const int r = static_cast<int>(state.range(0));
    QImage bild(600 * r, 400 * r, plot::QtZeichenflaeche::bildformat);
    bild.setDevicePixelRatio(r);
    return bild;
}

void Zeichenpass(benchmark::State& state)
{
    QImage bild = feldbild(state);
    plot::QtZeichenflaeche flaeche;
    const plot::Passeingaben e = eingaben();
    for (auto _ : state) {
        plot::Zeichensitzung sitzung(flaeche, bild);
        plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, e);
        benchmark::DoNotOptimize(ergebnis);
    }
    state.counters["Strecken"] = static_cast<double>(aufnahme().size());
}
BENCHMARK(Zeichenpass)->Arg(1)->Arg(2)->Arg(3)->ArgName("verhaeltnis")->Unit(benchmark::kMicrosecond);

// The pass on the software surface alone, as the web page draws it: no letters, the label
// cells filled.
void Rasterpass(benchmark::State& state)
{
    plot::Geraeteflaeche flaeche(600, 400, static_cast<double>(state.range(0)));
    const plot::Passeingaben e = eingaben();
    for (auto _ : state) {
        flaeche.passbeginnen();
        plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, e);
        benchmark::DoNotOptimize(ergebnis);
        benchmark::DoNotOptimize(flaeche.raster().bildpunkte());
    }
}
BENCHMARK(Rasterpass)->Arg(1)->Arg(2)->Arg(3)->ArgName("verhaeltnis")->Unit(benchmark::kMicrosecond);

// The pass's arithmetic alone, on a surface that draws nothing.
class Leereflaeche final : public plot::Zeichenflaeche {
public:
    int breite() const override { return 600; }
    int hoehe() const override { return 400; }
    void rechteckfuellen(int, int, int, int) override {}
    void bewegenach(int, int) override {}
    void liniebis(int, int) override {}
    void streckezeichnen(double, double, double, double) override {}
    void textaus(int, int, std::u16string_view) override {}
    void ellipse(int, int, int, int) override {}
    plot::Farbe stiftfarbe() const override { return stift_; }
    void setzestiftfarbe(plot::Farbe f) override { stift_ = f; }
    int stiftbreite() const override { return breite_; }
    void setzestiftbreite(int b) override { breite_ = b; }
    plot::Farbe pinselfarbe() const override { return pinsel_; }
    void setzepinselfarbe(plot::Farbe f) override { pinsel_ = f; }

private:
    plot::Farbe stift_ = plot::schwarz;
    int breite_ = 1;
    plot::Farbe pinsel_ = plot::weiss;
};

void Passrechnung(benchmark::State& state)
{
    Leereflaeche flaeche;
    const plot::Passeingaben e = eingaben();
    for (auto _ : state) {
        plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, e);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(Passrechnung)->Unit(benchmark::kMicrosecond);

// The same with f', the tangent and the slope triangle, whose f' costs one evaluation of the
// derivative per sample; against Passrechnung.
void PassrechnungMitZusatz(benchmark::State& state)
{
    Leereflaeche flaeche;
    static const tabellen::Polynom quadrat{tabellen::Funktionsart::grad2, {1, 0, 0, 0, 0}};
    plot::Passeingaben e = eingaben();
    e.zusatz = {true, true, true};
    e.polynom = &quadrat;
    for (auto _ : state) {
        plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, e);
        benchmark::DoNotOptimize(ergebnis);
    }
}
BENCHMARK(PassrechnungMitZusatz)->Unit(benchmark::kMicrosecond);

// The pass as a vector drawing, with its document; against Rasterpass.
void Svgpass(benchmark::State& state)
{
    const plot::Passeingaben e = eingaben();
    for (auto _ : state) {
        plot::Svgflaeche flaeche;
        plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, e);
        std::string svg = flaeche.svg();
        benchmark::DoNotOptimize(ergebnis);
        benchmark::DoNotOptimize(svg);
    }
}
BENCHMARK(Svgpass)->Unit(benchmark::kMicrosecond);

// The same picture, one QPainter call per recorded step, pens switched only where they change.
void Referenz(benchmark::State& state)
{
    QImage bild = feldbild(state);
    const QFont schrift = plattform::beschriftungsschrift();
    const std::vector<Schritt>& schritte = aufnahme();
    for (auto _ : state) {
        QPainter maler(&bild);
        maler.setFont(schrift);
        const QFontMetrics masse = maler.fontMetrics();
        QColor stiftfarbe;
        int stiftbreite = -1;
        for (const Schritt& s : schritte) {
            if (s.art == Schritt::Art::linie || s.art == Schritt::Art::ellipse) {
                if (s.stift != stiftfarbe || s.breite != stiftbreite) {
                    stiftfarbe = s.stift;
                    stiftbreite = s.breite;
                    maler.setPen(stift(stiftfarbe, stiftbreite));
                }
            }
            switch (s.art) {
            case Schritt::Art::fuellen:
                maler.fillRect(s.rechteck, s.pinsel);
                break;
            case Schritt::Art::linie:
                maler.drawLine(s.linie);
                break;
            case Schritt::Art::text: {
                const int weite = masse.horizontalAdvance(s.text);
                maler.fillRect(QRect(s.rechteck.x(), s.rechteck.y(), weite, masse.height()), s.pinsel);
                maler.setPen(Qt::black);
                maler.drawText(QPoint(s.rechteck.x(), s.rechteck.y() + masse.ascent()), s.text);
                stiftbreite = -1;
                break;
            }
            case Schritt::Art::ellipse:
                maler.setBrush(s.pinsel);
                maler.drawEllipse(s.rechteck);
                break;
            }
        }
    }
    benchmark::DoNotOptimize(bild.constBits());
}
BENCHMARK(Referenz)->Arg(1)->Arg(2)->Arg(3)->ArgName("verhaeltnis")->Unit(benchmark::kMicrosecond);

// For comparison only: the segments of each pen handed to QPainter in one call.
void ReferenzGebuendelt(benchmark::State& state)
{
    QImage bild(600, 400, plot::QtZeichenflaeche::bildformat);
    const QFont schrift = plattform::beschriftungsschrift();
    struct Buendel {
        QPen stift;
        std::vector<QLineF> linien;
    };
    std::vector<Buendel> buendel;
    std::vector<const Schritt*> uebrige;
    for (const Schritt& s : aufnahme()) {
        if (s.art != Schritt::Art::linie) {
            uebrige.push_back(&s);
            continue;
        }
        if (buendel.empty() || buendel.back().stift != stift(s.stift, s.breite)) {
            buendel.push_back({stift(s.stift, s.breite), {}});
        }
        buendel.back().linien.push_back(s.linie);
    }
    for (auto _ : state) {
        QPainter maler(&bild);
        maler.setFont(schrift);
        const QFontMetrics masse = maler.fontMetrics();
        for (const Schritt* s : uebrige) {
            if (s->art == Schritt::Art::fuellen) {
                maler.fillRect(s->rechteck, s->pinsel);
            } else if (s->art == Schritt::Art::text) {
                const int weite = masse.horizontalAdvance(s->text);
                maler.fillRect(QRect(s->rechteck.x(), s->rechteck.y(), weite, masse.height()), s->pinsel);
                maler.setPen(Qt::black);
                maler.drawText(QPoint(s->rechteck.x(), s->rechteck.y() + masse.ascent()), s->text);
            }
        }
        for (const Buendel& b : buendel) {
            maler.setPen(b.stift);
            maler.drawLines(b.linien.data(), static_cast<int>(b.linien.size()));
        }
        for (const Schritt* s : uebrige) {
            if (s->art == Schritt::Art::ellipse) {
                maler.setPen(stift(s->stift, s->breite));
                maler.setBrush(s->pinsel);
                maler.drawEllipse(s->rechteck);
            }
        }
    }
    benchmark::DoNotOptimize(bild.constBits());
}
BENCHMARK(ReferenzGebuendelt)->Unit(benchmark::kMicrosecond);

} // namespace
