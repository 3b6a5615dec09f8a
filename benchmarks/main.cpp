// Benchmarks of the plot: a Qt GUI application on the offscreen platform (unless another
// platform is named), then Google Benchmark, then the ratio of a paint pass to its reference.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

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
            const std::string name = lauf.run_name.function_name;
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Zeitenerfasser erfasser;
    benchmark::RunSpecifiedBenchmarks(&erfasser);
    benchmark::Shutdown();

    // CPU time as well: on a busy machine the real time of a run also holds the time other
    // processes had the core.
    const auto pass = erfasser.zeit("Zeichenpass");
    for (const char* referenz : {"Referenz", "ReferenzGebuendelt"}) {
        const auto ref = erfasser.zeit(referenz);
        if (pass.real > 0 && ref.real > 0 && ref.cpu > 0) {
            std::printf("Zeichenpass / %s: real %.1f us / %.1f us = %.2f, CPU %.1f us / %.1f us = %.2f\n", referenz,
                        pass.real, ref.real, pass.real / ref.real, pass.cpu, ref.cpu, pass.cpu / ref.cpu);
        }
    }
    return 0;
}
