#include "web/kern/seitenkern.h"

#include <emscripten/emscripten.h>

#include <array>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modell/elemente.h"
#include "modell/fenstermodell.h"
#include "modell/kontextmenue.h"
#include "modell/rollleiste.h"
#include "modell/wertetabelle.h"
#include "plot/geraeteflaeche.h"
#include "plot/rasterflaeche.h"
#include "tables/wertetabellen.h"

// The width of a label in the page's own font, measured by the canvas.
EM_JS(int, ab_textbreitemessen, (const char16_t* text, int laenge), {
    return Module.textbreite(String.fromCharCode.apply(null, HEAPU16.subarray(text >> 1, (text >> 1) + laenge)));
});

// The page's controls as the rules read them (see Module.abfrage in the page's script).
EM_JS(int, ab_js_text, (int element), { return Module.abfrage.text(element); });
EM_JS(int, ab_js_sichtbar, (int element), { return Module.abfrage.sichtbar(element) ? 1 : 0; });
EM_JS(int, ab_js_aktiv, (int element), { return Module.abfrage.aktiv(element) ? 1 : 0; });
EM_JS(int, ab_js_fokus, (), { return Module.abfrage.fokus(); });
EM_JS(int, ab_js_art, (), { return Module.abfrage.art(); });
EM_JS(int, ab_js_angekreuzt, (), { return Module.abfrage.angekreuzt() ? 1 : 0; });
EM_JS(int, ab_js_position, (), { return Module.abfrage.position(); });
EM_JS(int, ab_js_trenner, (), { return Module.abfrage.trenner(); });

namespace {

using modell::Element;

constexpr int breite = 600;
constexpr int hoehe = 400;
constexpr std::size_t elemente = static_cast<std::size_t>(Element::anzahl);

std::array<std::u16string, elemente> eingaben;

bool gueltig(int element) { return element >= 0 && element < static_cast<int>(elemente); }

class Seitenzustand final : public modell::Fensterzustand {
public:
    std::u16string text(Element e) const override
    {
        const int i = static_cast<int>(e);
        eingaben[static_cast<std::size_t>(i)].clear();
        ab_js_text(i); // the page writes the text into the slot
        return eingaben[static_cast<std::size_t>(i)];
    }
    bool sichtbar(Element e) const override { return ab_js_sichtbar(static_cast<int>(e)) != 0; }
    bool aktiv(Element e) const override { return ab_js_aktiv(static_cast<int>(e)) != 0; }
    Element fokus() const override
    {
        const int e = ab_js_fokus();
        return gueltig(e) ? static_cast<Element>(e) : Element::keines;
    }
    int funktionsart() const override { return ab_js_art(); }
    bool angekreuzt() const override { return ab_js_angekreuzt() != 0; }
    int position() const override { return ab_js_position(); }
    char16_t dezimaltrenner() const override { return static_cast<char16_t>(ab_js_trenner()); }
};

// The labels are drawn by the page over the cells the surface filled; here they are only
// collected, since the page draws them after the picture is on the canvas. Cells in device
// pixels; the page letters them at the pass's ratio.
struct Beschriftung {
    int x;
    int y;
    int breite;
    int hoehe;
    std::u16string text;
};

class Seitenschrift final : public plot::Schrift {
public:
    int textbreite(std::u16string_view text) const override
    {
        return ab_textbreitemessen(text.data(), static_cast<int>(text.size()));
    }
    int zeilenhoehe() const override { return 13; }
    void zeichne(int x, int y, int zellenbreite, int zellenhoehe, std::u16string_view text) override
    {
        beschriftungen.push_back({x, y, zellenbreite, zellenhoehe, std::u16string(text)});
    }

    std::vector<Beschriftung> beschriftungen;
};

// The field at the ratio the page asked for last (1 until it asks).
std::unique_ptr<plot::Geraeteflaeche> geraeteflaeche;
double gewuenschtesverhaeltnis = 1.0;

plot::Geraeteflaeche& flaeche()
{
    const double s = plot::Geraeteflaeche::gehalten(gewuenschtesverhaeltnis);
    if (!geraeteflaeche || geraeteflaeche->verhaeltnis() != s) {
        std::unique_ptr<plot::Geraeteflaeche> neu;
        try {
            neu = std::make_unique<plot::Geraeteflaeche>(breite, hoehe, s);
            neu->raster().setzefarbfolge(plot::Rasterflaeche::Farbfolge::bgr);
            neu->raster().bildpunkte(); // its pixels now, while a lack of memory can still be met
        } catch (const std::bad_alloc&) {
            // Too little memory for this resolution: the field stays at the one it has (at the
            // start ratio 1, which the page's memory always holds).
            neu.reset();
            if (!geraeteflaeche) {
                neu = std::make_unique<plot::Geraeteflaeche>(breite, hoehe, 1.0);
                neu->raster().setzefarbfolge(plot::Rasterflaeche::Farbfolge::bgr);
            }
        }
        if (neu) {
            if (geraeteflaeche) {
                neu->setzestiftfarbe(geraeteflaeche->stiftfarbe());
                neu->setzestiftbreite(geraeteflaeche->stiftbreite());
            }
            geraeteflaeche = std::move(neu);
        }
    }
    return *geraeteflaeche;
}

Seitenschrift schrift;
std::vector<Beschriftung> gezeigtebeschriftungen;
// The picture of the last completed pass: the raster's own pixels, which it draws as R, G, B, A
// bytes (bgr words on the little-endian WebAssembly machine), so the canvas takes them as they
// are. A pass that fails draws on them too, but the page then keeps what its canvas shows.
const std::uint32_t* bild = nullptr;
int bildbreite = 0;
int bildhoehe = 0;

Seitenzustand zustand;
modell::Fenstermodell& fenstermodell()
{
    static modell::Fenstermodell m(u"Ableitung");
    return m;
}
modell::Wirkungen wirkungen;
std::u16string rollleistenwert;
std::vector<modell::Menuezeile> menue;
std::string svgbild;
std::vector<modell::Tabellenspalte> tabellenspalten;
std::u16string tabellenzelle;

// A column's number as the page gives it; empty for any other.
std::optional<modell::Tabellenspalte> spalte(int nummer)
{
    if (nummer < static_cast<int>(modell::Tabellenspalte::x) ||
        nummer > static_cast<int>(modell::Tabellenspalte::ableitung)) {
        return std::nullopt;
    }
    return static_cast<modell::Tabellenspalte>(nummer);
}

const modell::Menuezeile* menuezeile(int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < menue.size() ? &menue[static_cast<std::size_t>(i)] : nullptr;
}

void merken(modell::Wirkungen neu) { wirkungen = std::move(neu); }

// The letter of each effect kind (see the header); a kind without one fails to compile here.
char16_t artbuchstabe(modell::Wirkungsart art)
{
    using enum modell::Wirkungsart;
    switch (art) {
    case fokus:
        return u'F';
    case text:
        return u'T';
    case zeigen:
        return u'Z';
    case verbergen:
        return u'V';
    case nachvorn:
        return u'N';
    case druecken:
        return u'D';
    case meldung:
        return u'M';
    case fehlerbox:
        return u'E';
    case tabellen:
        return u'U';
    case zeichnen:
        return u'P';
    case em:
        return u'S';
    case klickverwerfen:
        return u'K';
    case beenden:
        return u'B';
    case bildkopieren:
        return u'C';
    case bildspeichern:
        return u'W';
    case tabellekopieren:
        return u'X';
    case position:
        return u'R';
    case tabelleninhalt:
        return u'I';
    case tabellenmarken:
        return u'H';
    }
    return 0;
}

const modell::Wirkung* wirkung(int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < wirkungen.size() ? &wirkungen[static_cast<std::size_t>(i)]
                                                                    : nullptr;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int ab_elementanzahl() { return static_cast<int>(elemente); }

EMSCRIPTEN_KEEPALIVE const char16_t* ab_elementname(int element)
{
    return modell::name(static_cast<Element>(element)).data();
}

EMSCRIPTEN_KEEPALIVE int ab_elementnamelaenge(int element)
{
    return static_cast<int>(modell::name(static_cast<Element>(element)).size());
}

EMSCRIPTEN_KEEPALIVE char16_t* ab_eingabe(int element, int laenge)
{
    std::u16string& text = eingaben[gueltig(element) ? static_cast<std::size_t>(element) : 0];
    text.assign(static_cast<std::size_t>(laenge), u' ');
    return text.data();
}

EMSCRIPTEN_KEEPALIVE void ab_start() { merken(fenstermodell().start(zustand)); }

EMSCRIPTEN_KEEPALIVE void ab_koeffanpassen() { merken(fenstermodell().koeffanpassen(zustand)); }

EMSCRIPTEN_KEEPALIVE int ab_taste(int taste, int umschalt, int zusatz)
{
    const modell::Taste t = taste == 0   ? modell::Taste::tab
                            : taste == 1 ? modell::Taste::enter
                                         : modell::Taste::andere;
    modell::Tastenantwort antwort = fenstermodell().taste(zustand, t, umschalt != 0, zusatz != 0);
    merken(std::move(antwort.wirkungen));
    return antwort.verbraucht ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void ab_klick(int element)
{
    merken(gueltig(element) ? fenstermodell().klick(zustand, static_cast<Element>(element)) : modell::Wirkungen{});
}

EMSCRIPTEN_KEEPALIVE void ab_befehl(int element)
{
    try {
        merken(gueltig(element) ? fenstermodell().befehl(zustand, static_cast<Element>(element))
                                : modell::Wirkungen{});
    } catch (...) {
        merken({fenstermodell().fehlervon(std::current_exception())});
    }
}

EMSCRIPTEN_KEEPALIVE void ab_trennergeaendert() { merken(fenstermodell().trennergeaendert(zustand)); }

EMSCRIPTEN_KEEPALIVE void ab_tabellenuebernehmen() { fenstermodell().tabellenuebernehmen(); }

EMSCRIPTEN_KEEPALIVE int ab_zeichnen()
{
    schrift.beschriftungen.clear();
    plot::Geraeteflaeche& f = flaeche();
    f.setzeschrift(&schrift);
    f.passbeginnen();
    modell::Passantwort antwort = fenstermodell().zeichnen(zustand, f);
    merken(std::move(antwort.wirkungen));
    if (!antwort.vollstaendig) {
        return 0; // the picture of the last completed pass stays
    }
    const plot::Rasterflaeche& raster = f.raster();
    bild = raster.bildpunkte();
    bildbreite = raster.breite();
    bildhoehe = raster.hoehe();
    gezeigtebeschriftungen = schrift.beschriftungen;
    return 1;
}

EMSCRIPTEN_KEEPALIVE int ab_rollen(int aktion, int position)
{
    return modell::neueposition(static_cast<modell::Rollaktion>(aktion), position);
}

EMSCRIPTEN_KEEPALIVE int ab_rolltaste(int taste, int position)
{
    return modell::neueposition(modell::rollaktion(static_cast<modell::Rolltaste>(taste)), position);
}

EMSCRIPTEN_KEEPALIVE int ab_groessteposition() { return modell::groessteposition; }

EMSCRIPTEN_KEEPALIVE const char16_t* ab_rollleistenwert(int steigungda)
{
    rollleistenwert = modell::rollleistenwert(zustand.position(),
                                              steigungda != 0 ? zustand.text(Element::em) : std::u16string());
    return rollleistenwert.data();
}

EMSCRIPTEN_KEEPALIVE int ab_rollleistenwertlaenge() { return static_cast<int>(rollleistenwert.size()); }

EMSCRIPTEN_KEEPALIVE int ab_wirkungen() { return static_cast<int>(wirkungen.size()); }

EMSCRIPTEN_KEEPALIVE int ab_wirkungsart(int i)
{
    const auto* w = wirkung(i);
    return w ? artbuchstabe(w->art) : 0;
}

EMSCRIPTEN_KEEPALIVE int ab_wirkungsziel(int i)
{
    const auto* w = wirkung(i);
    return w ? static_cast<int>(w->ziel) : 0;
}

EMSCRIPTEN_KEEPALIVE int ab_wirkungszahl(int i)
{
    const auto* w = wirkung(i);
    return w ? w->zahl : 0;
}

EMSCRIPTEN_KEEPALIVE const char16_t* ab_wirkungstext(int i)
{
    const auto* w = wirkung(i);
    return w ? w->text.data() : u"";
}

EMSCRIPTEN_KEEPALIVE int ab_wirkungstextlaenge(int i)
{
    const auto* w = wirkung(i);
    return w ? static_cast<int>(w->text.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char16_t* ab_wirkungstitel(int i)
{
    const auto* w = wirkung(i);
    return w ? w->titel.data() : u"";
}

EMSCRIPTEN_KEEPALIVE int ab_wirkungstitellaenge(int i)
{
    const auto* w = wirkung(i);
    return w ? static_cast<int>(w->titel.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE int ab_beschriftungen() { return static_cast<int>(gezeigtebeschriftungen.size()); }

EMSCRIPTEN_KEEPALIVE int ab_beschriftungx(int i) { return gezeigtebeschriftungen[static_cast<std::size_t>(i)].x; }

EMSCRIPTEN_KEEPALIVE int ab_beschriftungy(int i) { return gezeigtebeschriftungen[static_cast<std::size_t>(i)].y; }

EMSCRIPTEN_KEEPALIVE int ab_beschriftungbreite(int i)
{
    return gezeigtebeschriftungen[static_cast<std::size_t>(i)].breite;
}

EMSCRIPTEN_KEEPALIVE int ab_beschriftunghoehe(int i)
{
    return gezeigtebeschriftungen[static_cast<std::size_t>(i)].hoehe;
}

EMSCRIPTEN_KEEPALIVE const char16_t* ab_beschriftungstext(int i)
{
    return gezeigtebeschriftungen[static_cast<std::size_t>(i)].text.data();
}

EMSCRIPTEN_KEEPALIVE int ab_beschriftungstextlaenge(int i)
{
    return static_cast<int>(gezeigtebeschriftungen[static_cast<std::size_t>(i)].text.size());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* ab_bild() { return reinterpret_cast<const std::uint8_t*>(bild); }

EMSCRIPTEN_KEEPALIVE int ab_bildbreite() { return bildbreite; }

EMSCRIPTEN_KEEPALIVE int ab_bildhoehe() { return bildhoehe; }

EMSCRIPTEN_KEEPALIVE void ab_verhaeltnis(double verhaeltnis) { gewuenschtesverhaeltnis = verhaeltnis; }

EMSCRIPTEN_KEEPALIVE double ab_passverhaeltnis()
{
    return plot::Geraeteflaeche::gehalten(gewuenschtesverhaeltnis);
}

EMSCRIPTEN_KEEPALIVE const double* ab_fwerte() { return fwerte.data(); }

EMSCRIPTEN_KEEPALIVE const double* ab_ablwerte() { return ablwerte.data(); }

EMSCRIPTEN_KEEPALIVE int ab_menue(int wo)
{
    menue =
        gueltig(wo) ? fenstermodell().kontextmenue(static_cast<Element>(wo)) : std::vector<modell::Menuezeile>{};
    return static_cast<int>(menue.size());
}

EMSCRIPTEN_KEEPALIVE int ab_menuezeilenbefehl(int i)
{
    const auto* z = menuezeile(i);
    return z ? static_cast<int>(z->befehl) : 0;
}

EMSCRIPTEN_KEEPALIVE const char16_t* ab_menuezeilentext(int i)
{
    const auto* z = menuezeile(i);
    return z ? z->text.data() : u"";
}

EMSCRIPTEN_KEEPALIVE int ab_menuezeilentextlaenge(int i)
{
    const auto* z = menuezeile(i);
    return z ? static_cast<int>(z->text.size()) : 0;
}

EMSCRIPTEN_KEEPALIVE int ab_menuezeilenschalter(int i)
{
    const auto* z = menuezeile(i);
    return z && z->schalter ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int ab_menuezeilean(int i)
{
    const auto* z = menuezeile(i);
    return z && z->an ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void ab_menuebefehl(int befehl)
{
    // Only the commands a menu offers; a number outside them does nothing.
    const bool bekannt = befehl > static_cast<int>(modell::Menuebefehl::trenner) &&
                         befehl <= static_cast<int>(modell::Menuebefehl::schrittrechts);
    try {
        merken(bekannt ? fenstermodell().menuebefehl(zustand, static_cast<modell::Menuebefehl>(befehl))
                       : modell::Wirkungen{});
    } catch (...) {
        merken({fenstermodell().fehlervon(std::current_exception())});
    }
}

EMSCRIPTEN_KEEPALIVE const char* ab_svgbild()
{
    try {
        svgbild = fenstermodell().svgbild(zustand);
        merken({});
    } catch (...) {
        svgbild.clear();
        merken({fenstermodell().fehlervon(std::current_exception())});
    }
    return svgbild.data();
}

EMSCRIPTEN_KEEPALIVE int ab_svgbildlaenge() { return static_cast<int>(svgbild.size()); }

EMSCRIPTEN_KEEPALIVE int ab_tabellegezeigt() { return fenstermodell().tabellegezeigt() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int ab_tabellenzeilen() { return tabellen::anzahlwerte; }

EMSCRIPTEN_KEEPALIVE int ab_tabellenzeilenhoehe() { return modell::tabellenzeilenhoehe; }

EMSCRIPTEN_KEEPALIVE int ab_tabellenspalten()
{
    tabellenspalten = fenstermodell().tabellenspalten();
    return static_cast<int>(tabellenspalten.size());
}

EMSCRIPTEN_KEEPALIVE int ab_tabellenspalte(int i)
{
    return i >= 0 && static_cast<std::size_t>(i) < tabellenspalten.size()
               ? static_cast<int>(tabellenspalten[static_cast<std::size_t>(i)])
               : -1;
}

EMSCRIPTEN_KEEPALIVE const char16_t* ab_spaltentitel(int nummer)
{
    const auto s = spalte(nummer);
    return s ? modell::spaltentitel(*s).data() : u"";
}

EMSCRIPTEN_KEEPALIVE int ab_spaltentitellaenge(int nummer)
{
    const auto s = spalte(nummer);
    return s ? static_cast<int>(modell::spaltentitel(*s).size()) : 0;
}

EMSCRIPTEN_KEEPALIVE int ab_spaltenbreite(int nummer)
{
    const auto s = spalte(nummer);
    return s ? modell::spaltenbreite(*s) : 0;
}

EMSCRIPTEN_KEEPALIVE const char16_t* ab_tabellenzelle(int zeile, int nummer)
{
    const auto s = spalte(nummer);
    tabellenzelle = s ? fenstermodell().tabellenzelle(zustand, zeile, *s) : std::u16string();
    return tabellenzelle.data();
}

EMSCRIPTEN_KEEPALIVE int ab_tabellenzellelaenge() { return static_cast<int>(tabellenzelle.size()); }

EMSCRIPTEN_KEEPALIVE int ab_tabellenmarkegewaehlt() { return fenstermodell().tabellenmarken().gewaehlt; }

EMSCRIPTEN_KEEPALIVE int ab_tabellenmarkezweite() { return fenstermodell().tabellenmarken().zweite; }

EMSCRIPTEN_KEEPALIVE void ab_tabellentaste(int taste, int seitenzeilen)
{
    // Only the keys the table takes; a number outside them does nothing.
    const bool bekannt = taste >= static_cast<int>(modell::Tabellentaste::hoch) &&
                         taste <= static_cast<int>(modell::Tabellentaste::kopieren);
    merken(bekannt
               ? fenstermodell().tabellentaste(zustand, static_cast<modell::Tabellentaste>(taste), seitenzeilen)
               : modell::Wirkungen{});
}

EMSCRIPTEN_KEEPALIVE void ab_tabellenwahl(int zeile) { merken(fenstermodell().tabellenwahl(zustand, zeile)); }
}
