// The table command for each function kind, the scroll sweep with its immediate repaints, and
// long texts in the fields, on the real window under the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>

#include <memory>
#include <string>

#include "main/Ufunkt.h"
#include "modell/kontextmenue.h"
#include "plattform/meldungen.h"
#include "plattform/qtzeichenflaeche.h"
#include "plattform/regionaleinstellungen.h"
#include "plattform/zeichenfeld.h"
#include "plot/zeichenpass.h"
#include "tables/tabellenbefehl.h"

namespace {

// The window as the table command sees it, without a window.
class Feste : public tabellen::Befehlsumgebung {
public:
    explicit Feste(int art) : art_(art) {}
    std::u16string schrittweitetext() override { return u"0,01"; }
    int funktionsart() override { return art_; }
    std::u16string koeffiziententext(tabellen::Koeffizient) override { return u"1,5"; }
    void setzekoeffiziententext(tabellen::Koeffizient, std::u16string_view) override {}
    void meldung(std::u16string_view) override {}
    void zeichenfeldsichtbar(bool) override {}
    char16_t dezimaltrenner() override { return u','; }

private:
    int art_;
};

void Tabellenbefehl(benchmark::State& state)
{
    Feste umgebung(static_cast<int>(state.range(0)));
    tabellen::Tabelle f{}, abl{};
    for (auto _ : state) {
        tabellen::neuewtabelle(umgebung, f, abl);
        benchmark::DoNotOptimize(f.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Tabellenbefehl)->Arg(0)->Arg(1)->Arg(2)->ArgName("art");

// A shown main window with f(x) = x^2, both graphs and every message recorded; with
// `mittabelle` the value table shown beside the controls (the window wide enough for it).
struct Fenster {
    explicit Fenster(bool mittabelle = false)
    {
        plattform::setzedezimaltrenner(u',');
        plattform::setzemeldungsempfaenger([](const plattform::Meldung&) {});
        fenster = std::make_unique<Tffunkt>();
        fenster->resize(1000, 700);
        fenster->show();
        fenster->eka->setText("1");
        fenster->ekb->setText("0");
        fenster->ekc->setText("0");
        fenster->neuewtabelle(nullptr);
        fenster->cbabl->setChecked(true);
        if (mittabelle) {
            fenster->resize(1280, 700);
            fenster->menuewahl(modell::Menuebefehl::wertetabelle);
        }
        // The repaints, then what they leave to be done once they have returned (the group
        // box's picture), as the event loop does between a user's steps.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    ~Fenster()
    {
        fenster.reset();
        plattform::setzemeldungsempfaenger({});
    }
    std::unique_ptr<Tffunkt> fenster;
};

// One step of the scroll bar: the change handler repaints the plot at once. With the value
// table shown (`mittabelle:1`), its marks follow and the rows they change are repainted with the
// next step's repaint.
void Verschiebungsschritt(benchmark::State& state)
{
    Fenster f(state.range(0) != 0);
    QScrollBar* leiste = f.fenster->sbpos;
    int p = 0;
    for (auto _ : state) {
        p = p == 600 ? 0 : p + 1;
        leiste->setValue(p);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Verschiebungsschritt)->Arg(0)->Arg(1)->ArgName("mittabelle");

// The table command through the window's button handler, and the repaint of what it changes
// (the plot field; with the value table shown, the rows in view read anew), as the event loop
// does it after the click.
void Fensterbefehl(benchmark::State& state)
{
    Fenster f(state.range(0) != 0);
    for (auto _ : state) {
        f.fenster->neuewtabelle(nullptr);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(Fensterbefehl)->Arg(0)->Arg(1)->ArgName("mittabelle");

// The same work without the window's wiring: one paint pass into an image of the field, and
// one immediate repaint of an empty widget of the field's size.
void Verschiebungsreferenz(benchmark::State& state)
{
    Fenster f;
    QWidget leer;
    leer.resize(600, 400);
    leer.show();
    QCoreApplication::processEvents();
    plot::QtZeichenflaeche flaeche;
    QImage bild(600, 400, plot::QtZeichenflaeche::bildformat);
    int p = 0;
    for (auto _ : state) {
        p = p == 600 ? 0 : p + 1;
        const plot::Passeingaben eingaben{fwerte, ablwerte, u"0,01", u"1", true, p, u',', {}, nullptr};
        flaeche.beginne(bild);
        benchmark::DoNotOptimize(plot::zeichenpass(flaeche, eingaben));
        flaeche.beende();
        leer.repaint();
    }
}
BENCHMARK(Verschiebungsreferenz);

// The plot field alone repainted, the position unchanged: the part of a scroll step that is
// the field's. The rest of a step is the repaint of the controls it changes with the field
// (the scroll bar's thumb, the slope field's text and place, the group box around it).
void Feldneuzeichnen(benchmark::State& state)
{
    Fenster f;
    f.fenster->sbpos->setValue(300);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        f.fenster->pbzfeld->repaint();
    }
}
BENCHMARK(Feldneuzeichnen);

// A long text in a coefficient field: one message, "1" back, time linear in the length.
void LangerKoeffizient(benchmark::State& state)
{
    Fenster f;
    const QString text(static_cast<qsizetype>(state.range(0)), QLatin1Char('7'));
    const QString lang = text + QStringLiteral("x");
    for (auto _ : state) {
        state.PauseTiming();
        f.fenster->eka->setText(lang);
        state.ResumeTiming();
        f.fenster->neuewtabelle(nullptr);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LangerKoeffizient)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A long t-step text (blanks, then a letter): refused when the field is left.
void LangerTSchritt(benchmark::State& state)
{
    Fenster f;
    const QString lang = QString(static_cast<qsizetype>(state.range(0)), QLatin1Char(' ')) + QStringLiteral("x");
    for (auto _ : state) {
        state.PauseTiming();
        f.fenster->etdx->setText(lang);
        state.ResumeTiming();
        f.fenster->tdxpruefen(nullptr);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(LangerTSchritt)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

} // namespace
