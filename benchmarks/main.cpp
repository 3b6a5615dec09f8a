// Benchmarks of the plot: a Qt GUI application on the offscreen platform (unless another
// platform is named), then Google Benchmark, then the ratio of a paint pass to its reference.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/Ufunkt.h"
#include "plattform/anwendung.h"

#include <QCheckBox>
#include <QScrollBar>

namespace {

// Console output as usual, and the real time of every benchmark for the ratio at the end.
class Zeitenerfasser : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& laeufe) override
    {
        ConsoleReporter::ReportRuns(laeufe);
        for (const Run& lauf : laeufe) {
            if (lauf.error_occurred) {
                continue;
            }
            // With its arguments: "Zeichenpass/verhaeltnis:2".
            std::string name = lauf.run_name.function_name;
            if (!lauf.run_name.args.empty()) {
                name += "/" + lauf.run_name.args;
            }
            const Zeiten z{lauf.GetAdjustedRealTime(), lauf.GetAdjustedCPUTime()};
            if (lauf.run_type == Run::RT_Iteration) {
                zeiten[name] = z;
            } else if (lauf.aggregate_name == "median") {
                medianzeiten[name] = z;
            }
        }
    }
    struct Zeiten {
        double real = 0;
        double cpu = 0;
    };
    // With repetitions the median, otherwise the single run.
    Zeiten zeit(const std::string& name) const
    {
        if (const auto m = medianzeiten.find(name); m != medianzeiten.end()) {
            return m->second;
        }
        const auto z = zeiten.find(name);
        return z == zeiten.end() ? Zeiten{} : z->second;
    }

private:
    std::map<std::string, Zeiten> zeiten;
    std::map<std::string, Zeiten> medianzeiten;
};

// The peak resident memory of this process (VmHWM). getrusage's ru_maxrss would not do: Linux
// keeps it across fork and exec, so a child would report its parent's peak.
long spitzenspeicherkb()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return -1;
    }
    char zeile[256];
    long kb = -1;
    while (std::fgets(zeile, sizeof zeile, status)) {
        if (std::sscanf(zeile, "VmHWM: %ld kB", &kb) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// In a process of its own: the running program (window shown, a table, a full sweep) or a
// minimal Qt window of the same size; prints its peak resident memory.
int speicherkind(const char* art, int argc, char** argv)
{
    QApplication app(argc, argv);
    plattform::anwendungeinrichten(app);
    std::unique_ptr<QWidget> fenster;
    if (std::strcmp(art, "programm") == 0) {
        auto programm = std::make_unique<Tffunkt>();
        programm->resize(1000, 700);
        programm->show();
        QCoreApplication::processEvents();
        programm->neuewtabelle(nullptr);
        programm->cbabl->setChecked(true);
        QCoreApplication::processEvents();
        for (int p = 0; p <= 600; ++p) {
            programm->sbpos->setValue(p);
        }
        fenster = std::move(programm);
    } else {
        fenster = std::make_unique<QWidget>();
        fenster->resize(1000, 700);
        fenster->show();
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    std::printf("%ld\n", spitzenspeicherkb());

    return 0;
}

long speichervon(const char* programm, const char* art)
{
    QProcess kind;
    kind.start(QString::fromLocal8Bit(programm), {QStringLiteral("--speicherkind=") + QLatin1String(art)});
    if (!kind.waitForFinished(60000) || kind.exitCode() != 0) {
        return -1;
    }
    return kind.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    if (argc == 2 && std::strncmp(argv[1], "--speicherkind=", 15) == 0) {
        return speicherkind(argv[1] + 15, argc, argv);
    }
    QApplication app(argc, argv);
    plattform::anwendungeinrichten(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Zeitenerfasser erfasser;
    benchmark::RunSpecifiedBenchmarks(&erfasser);
    benchmark::Shutdown();

    // CPU time as well: on a busy machine the real time of a run also holds the time other
    // processes had the core.
    // The desktop's pass (software surface and Qt's letters) and the software surface alone.
    // At each device pixel ratio against the reference at that ratio; the bundled reference
    // at ratio 1 only.
    for (const char* verhaeltnis : {"1", "2", "3"}) {
        const std::string a = std::string("/verhaeltnis:") + verhaeltnis;
        for (const std::string& passname : {"Zeichenpass" + a, "Rasterpass" + a}) {
            const auto pass = erfasser.zeit(passname);
            for (const std::string& referenz :
                 {"Referenz" + a, std::string(a == "/verhaeltnis:1" ? "ReferenzGebuendelt" : "")}) {
                const auto ref = erfasser.zeit(referenz);
                if (pass.real > 0 && ref.real > 0 && ref.cpu > 0) {
                    std::printf("%s / %s: real %.1f us / %.1f us = %.2f, CPU %.1f us / %.1f us = %.2f\n",
                                passname.c_str(), referenz.c_str(), pass.real, ref.real, pass.real / ref.real,
                                pass.cpu, ref.cpu, pass.cpu / ref.cpu);
                }
            }
        }
    }

    // What the extra displays cost the pass's arithmetic, and the vector drawing against the raster.
    for (const auto& [passname, referenz] :
         {std::pair<std::string, std::string>{"PassrechnungMitZusatz", "Passrechnung"},
          {"Svgpass", "Rasterpass/verhaeltnis:1"}}) {
        const auto pass = erfasser.zeit(passname);
        const auto ref = erfasser.zeit(referenz);
        if (pass.real > 0 && ref.real > 0 && ref.cpu > 0) {
            std::printf("%s / %s: real %.1f us / %.1f us = %.2f, CPU %.1f us / %.1f us = %.2f\n", passname.c_str(),
                        referenz.c_str(), pass.real, ref.real, pass.real / ref.real, pass.cpu, ref.cpu,
                        pass.cpu / ref.cpu);
        }
    }

    // What the value table adds to a scroll step and to the table command in the window.
    for (const char* name : {"Verschiebungsschritt", "Fensterbefehl"}) {
        const auto mit = erfasser.zeit(std::string(name) + "/mittabelle:1");
        const auto ohne = erfasser.zeit(std::string(name) + "/mittabelle:0");
        if (mit.real > 0 && ohne.real > 0 && ohne.cpu > 0) {
            std::printf(
                "%s mit / ohne Wertetabelle: real %.1f us / %.1f us = %.2f, CPU %.1f us / %.1f us = %.2f\n", name,
                mit.real / 1000, ohne.real / 1000, mit.real / ohne.real, mit.cpu / 1000, ohne.cpu / 1000,
                mit.cpu / ohne.cpu);
        }
    }

    const auto schritt = erfasser.zeit("Verschiebungsschritt/mittabelle:0");
    const auto referenz = erfasser.zeit("Verschiebungsreferenz");
    if (schritt.real > 0 && referenz.real > 0 && referenz.cpu > 0) {
        std::printf("Verschiebungsschritt / (Zeichenpass + leeres Neuzeichnen): real %.1f us / %.1f us = %.2f, "
                    "CPU %.1f us / %.1f us = %.2f\n",
                    schritt.real / 1000, referenz.real / 1000, schritt.real / referenz.real, schritt.cpu / 1000,
                    referenz.cpu / 1000, schritt.cpu / referenz.cpu);
    }

    // A page of the value table's texts, as the rows in view after a jump of the position: what
    // a scroll step adds at most when the table is shown and every row in view is new.
    const auto tabellenseite = erfasser.zeit("Tabellenseite");
    if (tabellenseite.real > 0 && schritt.real > 0 && schritt.cpu > 0) {
        std::printf(
            "Tabellenseite / Verschiebungsschritt: real %.1f us / %.1f us = %.2f, CPU %.1f us / %.1f us = %.2f\n",
            tabellenseite.real / 1000, schritt.real / 1000, tabellenseite.real / schritt.real,
            tabellenseite.cpu / 1000, schritt.cpu / 1000, tabellenseite.cpu / schritt.cpu);
    }

    const auto feld = erfasser.zeit("Feldneuzeichnen");
    if (feld.real > 0 && referenz.real > 0 && referenz.cpu > 0) {
        std::printf("Feldneuzeichnen / (Zeichenpass + leeres Neuzeichnen): real %.1f us / %.1f us = %.2f, "
                    "CPU %.1f us / %.1f us = %.2f\n",
                    feld.real / 1000, referenz.real / 1000, feld.real / referenz.real, feld.cpu / 1000,
                    referenz.cpu / 1000, feld.cpu / referenz.cpu);
    }

    // A start's peak varies by about 100 KiB from start to start (which pages of the libraries
    // the kernel maps with each one touched): the median of several starts, in turns.
    constexpr int starts = 7;
    std::vector<long> programm;
    std::vector<long> minimal;
    for (int i = 0; i < starts; ++i) {
        programm.push_back(speichervon(argv[0], "programm"));
        minimal.push_back(speichervon(argv[0], "minimal"));
    }
    std::sort(programm.begin(), programm.end());
    std::sort(minimal.begin(), minimal.end());
    if (programm.front() > 0 && minimal.front() > 0) {
        const long p = programm[starts / 2];
        const long m = minimal[starts / 2];
        std::printf(
            "Spitzenspeicher (Median von %d Starts): Programm %ld KiB (%ld bis %ld) / minimales Qt-Fenster "
            "%ld KiB (%ld bis %ld) = %.3f\n",
            starts, p, programm.front(), programm.back(), m, minimal.front(), minimal.back(),
            static_cast<double>(p) / static_cast<double>(m));
    } else {
        std::printf("Spitzenspeicher: Messung fehlgeschlagen\n");
        return 1;
    }
    return 0;
}
