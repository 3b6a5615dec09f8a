#include "web/kern/seitenkern.h"

#include <emscripten/emscripten.h>
#include <wasm_simd128.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "plot/rasterflaeche.h"
#include "plot/zeichenpass.h"
#include "tables/tabellenbefehl.h"
#include "tables/wertetabellen.h"
#include "zahlen/ganzzahltext.h"
#include "zahlen/programmfehler.h"

// The width of a label in the page's own font, measured by the canvas.
EM_JS(int, ab_textbreitemessen, (const char16_t* text, int laenge), {
    return Module.textbreite(String.fromCharCode.apply(null, HEAPU16.subarray(text >> 1, (text >> 1) + laenge)));
});

namespace {

constexpr int faecher = 8;
constexpr int breite = 600;
constexpr int hoehe = 400;
constexpr char16_t trennzeichen = u'\u0001';

std::array<std::u16string, faecher> eingaben;
std::array<std::u16string, faecher> ausgaben;
char16_t trenner = u',';

std::u16string_view eingabe(int fach) { return eingaben[static_cast<std::size_t>(fach)]; }

// The error box shows a failure's message with a full stop when its last character sorts
// after ".".
std::u16string mitschlusspunkt(std::u16string meldung)
{
    if (!meldung.empty() && meldung.back() > u'.') {
        meldung += u'.';
    }
    return meldung;
}

// The labels are drawn by the page over the cells the surface filled; here they are only
// collected, since the page draws them after the picture is on the canvas.
struct Beschriftung {
    int x;
    int y;
    std::u16string text;
};

class Seitenschrift final : public plot::Schrift {
public:
    int textbreite(std::u16string_view text) const override
    {
        return ab_textbreitemessen(text.data(), static_cast<int>(text.size()));
    }
    int zeilenhoehe() const override { return 13; }
    void zeichne(int x, int y, std::u16string_view text) override
    {
        beschriftungen.push_back({x, y, std::u16string(text)});
    }

    std::vector<Beschriftung> beschriftungen;
};

plot::Rasterflaeche& flaeche()
{
    static plot::Rasterflaeche f(breite, hoehe);
    return f;
}

Seitenschrift schrift;
std::vector<Beschriftung> gezeigtebeschriftungen;
// R, G, B, A in memory order: on the little-endian WebAssembly machine one 0xAABBGGRR word.
std::array<std::uint32_t, breite * hoehe> bild{};

// The tables of a command whose messages are still open, and how often the tables may have
// changed (a pass failure seen before is a new one after a command).
tabellen::Tabelle neuef{};
tabellen::Tabelle neueabl{};
unsigned long tabellenstand = 0;

// The page's fields as the table command sees them. Every step the window would take is
// recorded in order for the page to play back.
class Seitenumgebung final : public tabellen::Befehlsumgebung {
public:
    explicit Seitenumgebung(int art) : art_(art)
    {
        for (int k = 0; k < 5; ++k) {
            texte_[static_cast<std::size_t>(k)] = std::u16string(eingabe(k + 1));
        }
    }

    std::u16string schrittweitetext() override { return std::u16string(eingabe(0)); }
    int funktionsart() override { return art_; }
    std::u16string koeffiziententext(tabellen::Koeffizient k) override { return texte_[index(k)]; }
    void setzekoeffiziententext(tabellen::Koeffizient k, std::u16string_view text) override
    {
        texte_[index(k)] = std::u16string(text);
        schritt(u'S', std::u16string(1, static_cast<char16_t>(u'0' + index(k))) + std::u16string(text));
    }
    void meldung(std::u16string_view text) override { schritt(u'M', std::u16string(text)); }
    void zeichenfeldsichtbar(bool sichtbar) override { schritt(u'V', sichtbar ? u"1" : u"0"); }
    char16_t dezimaltrenner() override { return trenner; }

    void schritt(char16_t art, const std::u16string& text)
    {
        schritte += art;
        schritte += text;
        schritte += trennzeichen;
    }

    std::u16string schritte;

private:
    static std::size_t index(tabellen::Koeffizient k) { return static_cast<std::size_t>(k); }

    int art_;
    std::array<std::u16string, 5> texte_;
};

// The last reported failure of a pass with what caused it; the same failure is not reported
// again until a pass completes or its cause changes.
using Passfehler = std::tuple<std::u16string, std::u16string, std::u16string, int, unsigned long>;
std::optional<Passfehler> gemeldeterfehler;
int emlinks = 0;

// 0xFFRRGGBB words (bytes B, G, R, A in memory) into R, G, B, A bytes: a byte shuffle, four
// pixels at a time. Every scroll step converts the whole picture, so this is worth the vectors.
void bilduebernehmen()
{
    const std::uint32_t* punkte = flaeche().bildpunkte();
    std::uint32_t* ziel = bild.data();
    constexpr std::size_t anzahl = static_cast<std::size_t>(breite * hoehe);
    static_assert(anzahl % 4 == 0);
    for (std::size_t i = 0; i < anzahl; i += 4) {
        const v128_t vier = wasm_v128_load(punkte + i);
        wasm_v128_store(ziel + i,
                        wasm_i8x16_shuffle(vier, vier, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char16_t* ab_eingabe(int fach, int laenge)
{
    std::u16string& text = eingaben[static_cast<std::size_t>(fach)];
    text.assign(static_cast<std::size_t>(laenge), u' ');
    return text.data();
}

EMSCRIPTEN_KEEPALIVE const char16_t* ab_ausgabe(int fach)
{
    return ausgaben[static_cast<std::size_t>(fach)].data();
}

EMSCRIPTEN_KEEPALIVE int ab_ausgabelaenge(int fach)
{
    return static_cast<int>(ausgaben[static_cast<std::size_t>(fach)].size());
}

EMSCRIPTEN_KEEPALIVE void ab_setzetrenner(int t) { trenner = static_cast<char16_t>(t); }

EMSCRIPTEN_KEEPALIVE int ab_tschrittpruefen() { return ganzzahltext::textzuganzzahl(eingabe(0)) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void ab_neuewtabelle(int art)
{
    Seitenumgebung umgebung(art);
    // The command works on copies: entries it rewrote before a failure stay rewritten, the
    // rest keep their values, as with the tables themselves.
    neuef = fwerte;
    neueabl = ablwerte;
    ++tabellenstand;
    try {
        tabellen::neuewtabelle(umgebung, neuef, neueabl);
    } catch (const fehler::Programmfehler& f) {
        umgebung.schritt(u'F', mitschlusspunkt(f.meldung()));
    } catch (...) {
        umgebung.schritt(u'F', u"Unbekannter Fehler.");
    }
    ausgaben[0] = umgebung.schritte;
}

EMSCRIPTEN_KEEPALIVE void ab_tabellenuebernehmen()
{
    fwerte = neuef;
    ablwerte = neueabl;
}

EMSCRIPTEN_KEEPALIVE int ab_zeichnen(int ableitung, int position)
{
    schrift.beschriftungen.clear();
    plot::Rasterflaeche& f = flaeche();
    f.setzeschrift(&schrift);
    f.passbeginnen();
    const plot::Passeingaben eingabewerte{fwerte,         ablwerte, eingabe(0), eingabe(1),
                                          ableitung != 0, position, trenner};
    const plot::Passergebnis ergebnis = plot::zeichenpass(f, eingabewerte);

    int bits = 0;
    if (ergebnis.emtext) {
        ausgaben[0] = *ergebnis.emtext;
        emlinks = ergebnis.emlinks;
        bits |= 2;
    }
    if (!ergebnis.fehler) {
        gemeldeterfehler.reset();
        bilduebernehmen();
        gezeigtebeschriftungen = schrift.beschriftungen;
        for (std::size_t i = 0; i < gezeigtebeschriftungen.size() && i + 2 < faecher; ++i) {
            ausgaben[i + 2] = gezeigtebeschriftungen[i].text;
        }
        return bits | 1;
    }
    // The picture of the last completed pass stays.
    const Passfehler fehler{*ergebnis.fehler, std::u16string(eingabe(1)), std::u16string(eingabe(0)), position,
                            tabellenstand};
    if (gemeldeterfehler == fehler) {
        return bits;
    }
    gemeldeterfehler = fehler;
    ausgaben[1] = mitschlusspunkt(*ergebnis.fehler);
    return bits | 4;
}

EMSCRIPTEN_KEEPALIVE int ab_emlinks() { return emlinks; }

EMSCRIPTEN_KEEPALIVE int ab_beschriftungen()
{
    return static_cast<int>(std::min<std::size_t>(gezeigtebeschriftungen.size(), faecher - 2));
}

EMSCRIPTEN_KEEPALIVE int ab_beschriftungx(int i) { return gezeigtebeschriftungen[static_cast<std::size_t>(i)].x; }

EMSCRIPTEN_KEEPALIVE int ab_beschriftungy(int i) { return gezeigtebeschriftungen[static_cast<std::size_t>(i)].y; }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* ab_bild() { return reinterpret_cast<const std::uint8_t*>(bild.data()); }

EMSCRIPTEN_KEEPALIVE const double* ab_fwerte() { return fwerte.data(); }

EMSCRIPTEN_KEEPALIVE const double* ab_ablwerte() { return ablwerte.data(); }
}
