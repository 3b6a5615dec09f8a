// The value table's texts as an edition asks for them: the rows in view after a jump of the
// position (40 rows of the table's 577 pixels, the four columns), from the window model through
// its Fensterzustand, as every cell is asked for on its own.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "modell/fenstermodell.h"
#include "modell/wertetabelle.h"

namespace {

using modell::Element;

// The window with f(x) = x^2, as the rules read it.
class Tabellenzustand final : public modell::Fensterzustand {
public:
    std::u16string text(Element e) const override
    {
        const auto it = texte_.find(e);
        return it == texte_.end() ? std::u16string() : it->second;
    }
    bool sichtbar(Element) const override { return true; }
    bool aktiv(Element) const override { return true; }
    Element fokus() const override { return Element::keines; }
    int funktionsart() const override { return 0; }
    bool angekreuzt() const override { return true; }
    int position() const override { return 0; }
    char16_t dezimaltrenner() const override { return u','; }

private:
    std::map<Element, std::u16string> texte_ = {{Element::eka, u"1"},
                                                {Element::ekb, u"0"},
                                                {Element::ekc, u"0"},
                                                {Element::efdx, u"0,01"},
                                                {Element::etdx, u"1"}};
};

void Tabellenseite(benchmark::State& state)
{
    modell::Fenstermodell m(u"Ableitung");
    const Tabellenzustand z;
    m.befehl(z, Element::bnfunkt);
    m.tabellenuebernehmen();
    m.menuebefehl(z, modell::Menuebefehl::tangente); // with the column f'
    const std::vector<modell::Tabellenspalte> spalten = m.tabellenspalten();
    constexpr int zeilen = 40;
    int erste = 0;
    for (auto _ : state) {
        for (int zeile = erste; zeile < erste + zeilen; ++zeile) {
            for (const modell::Tabellenspalte s : spalten) {
                benchmark::DoNotOptimize(m.tabellenzelle(z, zeile, s));
            }
        }
        erste = (erste + 137) % (601 - zeilen);
    }
    state.SetItemsProcessed(state.iterations() * zeilen * static_cast<long>(spalten.size()));
}
BENCHMARK(Tabellenseite); // in nanoseconds, as Verschiebungsschritt, for the ratio

} // namespace
