#include "modell/fenstermodell.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <utility>

#include "modell/meldungstexte.h"
#include "modell/rollleiste.h"
#include "plot/svgflaeche.h"
#include "plot/zeichenpass.h"
#include "plot/zusatz.h"
#include "tables/tabellenbefehl.h"
#include "tables/tabellenrechnung.h"
#include "tables/tabellentext.h"
#include "tables/wertetabellen.h"
#include "zahlen/ganzzahltext.h"
#include "zahlen/gleitkomma.h"
#include "zahlen/programmfehler.h"
#include "zahlen/steigungstext.h"
#include "zahlen/zahltext.h"

namespace modell {

namespace {

Wirkung wirkung(Wirkungsart art, Element ziel = Element::keines, int zahl = 0)
{
    return Wirkung{art, ziel, zahl, {}, {}};
}

Wirkung textwirkung(Element ziel, std::u16string text)
{
    Wirkung w = wirkung(Wirkungsart::text, ziel);
    w.text = std::move(text);
    return w;
}

void anhaengen(Wirkungen& ziel, Wirkungen quelle)
{
    ziel.insert(ziel.end(), std::make_move_iterator(quelle.begin()), std::make_move_iterator(quelle.end()));
}

bool istknopf(Element e)
{
    return e == Element::Button1 || e == Element::bnfunkt || e == Element::bhilfeende || e == Element::Button5;
}

// The panel that holds a control, or the control itself.
bool liegtin(Element e, Element behaelter)
{
    if (e == behaelter) {
        return true;
    }
    if (behaelter == Element::gbhilfe) {
        return e == Element::bhilfeende || e == Element::Memo1;
    }
    if (behaelter == Element::gbinfo) {
        return e == Element::Memo3 || e == Element::Button5;
    }
    return false;
}

// The window as the table command sees it: texts read from the window as the command asks
// for them, and every step it takes recorded in order. A field the command has set reads as
// set.
class Befehlsaufzeichnung final : public tabellen::Befehlsumgebung {
public:
    explicit Befehlsaufzeichnung(const Fensterzustand& z) : z_(z) {}

    std::u16string schrittweitetext() override { return z_.text(Element::efdx); }
    int funktionsart() override { return z_.funktionsart(); }
    std::u16string koeffiziententext(tabellen::Koeffizient k) override
    {
        const Element feld = koeffizientenfeld(static_cast<int>(k));
        if (const auto gesetzt = gesetzt_.find(feld); gesetzt != gesetzt_.end()) {
            return gesetzt->second;
        }
        return z_.text(feld);
    }
    void setzekoeffiziententext(tabellen::Koeffizient k, std::u16string_view text) override
    {
        const Element feld = koeffizientenfeld(static_cast<int>(k));
        gesetzt_[feld] = std::u16string(text);
        wirkungen.push_back(textwirkung(feld, std::u16string(text)));
    }
    void meldung(std::u16string_view text) override
    {
        Wirkung w = wirkung(Wirkungsart::meldung);
        w.text = std::u16string(text);
        w.titel = std::u16string(informationstitel);
        wirkungen.push_back(std::move(w));
    }
    void zeichenfeldsichtbar(bool sichtbar) override
    {
        if (sichtbar) {
            // The command has filled the tables and shows the plot field again.
            tabellenuebernommen = true;
            wirkungen.push_back(wirkung(Wirkungsart::tabellen));
        }
        wirkungen.push_back(wirkung(sichtbar ? Wirkungsart::zeigen : Wirkungsart::verbergen, Element::pbzfeld));
    }
    char16_t dezimaltrenner() override { return z_.dezimaltrenner(); }

    Wirkungen wirkungen;
    bool tabellenuebernommen = false;

private:
    const Fensterzustand& z_;
    std::map<Element, std::u16string> gesetzt_;
};

} // namespace

Fenstermodell::Fenstermodell(std::u16string titel) : titel_(std::move(titel)) {}

std::vector<Element> Fenstermodell::tabreihenfolge(const Fensterzustand& z) const
{
    const std::array<Element, 15> reihe = {auswahleintrag(z.funktionsart()),
                                           Element::eka,
                                           Element::ekb,
                                           Element::ekc,
                                           Element::ekd,
                                           Element::eke,
                                           Element::etdx,
                                           Element::cbabl,
                                           Element::sbpos,
                                           Element::Button1,
                                           Element::bnfunkt,
                                           Element::bhilfeende,
                                           Element::Memo1,
                                           Element::Memo3,
                                           Element::Button5};
    std::vector<Element> kette;
    for (Element e : reihe) {
        if (z.sichtbar(e) && z.aktiv(e)) {
            kette.push_back(e);
        }
    }
    // The value table is one stop after the last control, while its switch has it shown; with
    // the switch off the chain is that of a window without it, whatever the edition reports.
    if (tabellegezeigt_ && z.sichtbar(Element::sgwerte) && z.aktiv(Element::sgwerte)) {
        kette.push_back(Element::sgwerte);
    }
    return kette;
}

Wirkungen Fenstermodell::start(const Fensterzustand& z) const
{
    Wirkungen w = {textwirkung(Element::Memo1, hilfetext()), textwirkung(Element::Memo3, infotext()),
                   textwirkung(Element::efdx, schrittweite(z.dezimaltrenner()))};
    anhaengen(w, koeffanpassen(z));
    w.push_back(
        wirkung(Wirkungsart::fokus, auswahleintrag(z.funktionsart()), static_cast<int>(Fokusgrund::anderer)));
    return w;
}

Wirkungen Fenstermodell::verbergen(const Fensterzustand& z, Element e) const
{
    Wirkungen w;
    if (z.fokus() != Element::keines && liegtin(z.fokus(), e)) {
        w.push_back(wirkung(Wirkungsart::fokus, Element::keines));
    }
    w.push_back(wirkung(Wirkungsart::verbergen, e));
    return w;
}

Wirkungen Fenstermodell::koeffanpassen(const Fensterzustand& z) const
{
    const int art = z.funktionsart();
    const std::pair<Element, bool> felder[] = {
        {Element::ekd, art >= 1}, {Element::eke, art >= 2}, {Element::Labd, art >= 1}, {Element::Labe, art >= 2}};
    Wirkungen w;
    for (const auto& [feld, zeigen] : felder) {
        if (zeigen) {
            w.push_back(wirkung(Wirkungsart::zeigen, feld));
        } else {
            anhaengen(w, verbergen(z, feld));
        }
    }
    return w;
}

Wirkungen Fenstermodell::pruefen(const Fensterzustand& z, Element von, Element nach) const
{
    if (von != Element::etdx || nach == Element::etdx || nach == Element::keines) {
        return {};
    }
    if (ganzzahltext::textzuganzzahl(z.text(Element::etdx))) {
        return {};
    }
    Wirkung meldung = wirkung(Wirkungsart::meldung);
    meldung.text = std::u16string(tschrittmeldung);
    meldung.titel = std::u16string(informationstitel);
    return {std::move(meldung), textwirkung(Element::etdx, u"1")};
}

Tastenantwort Fenstermodell::taste(const Fensterzustand& z, Taste t, bool umschalt, bool zusatz) const
{
    if (t == Taste::tab && !zusatz) {
        const std::vector<Element> kette = tabreihenfolge(z);
        if (kette.empty()) {
            return {true, {}};
        }
        const auto jetzt = std::find(kette.begin(), kette.end(), z.fokus());
        std::size_t ziel = 0;
        if (jetzt == kette.end()) {
            ziel = umschalt ? kette.size() - 1 : 0; // no control has the focus: start again
        } else {
            const auto stelle = static_cast<std::size_t>(jetzt - kette.begin());
            ziel = umschalt ? (stelle + kette.size() - 1) % kette.size() : (stelle + 1) % kette.size();
        }
        if (Wirkungen pruefung = pruefen(z, z.fokus(), kette[ziel]); !pruefung.empty()) {
            return {true, std::move(pruefung)};
        }
        const Fokusgrund grund = umschalt ? Fokusgrund::ruecktab : Fokusgrund::tab;
        return {true, {wirkung(Wirkungsart::fokus, kette[ziel], static_cast<int>(grund))}};
    }
    if (t == Taste::enter && !umschalt && !zusatz) {
        const Element fokus = z.fokus();
        if (fokus == Element::Memo1 || fokus == Element::Memo3) {
            return {false, {}}; // a new line
        }
        if (istknopf(fokus)) {
            return {true, {wirkung(Wirkungsart::druecken, fokus)}};
        }
        if (z.sichtbar(Element::bnfunkt) && z.aktiv(Element::bnfunkt)) {
            return {true, {wirkung(Wirkungsart::druecken, Element::bnfunkt)}};
        }
    }
    return {false, {}};
}

Wirkungen Fenstermodell::klick(const Fensterzustand& z, Element ziel) const
{
    Wirkungen w = pruefen(z, z.fokus(), ziel);
    if (!w.empty()) {
        w.push_back(wirkung(Wirkungsart::klickverwerfen));
        return w;
    }
    return {wirkung(Wirkungsart::fokus, ziel, static_cast<int>(Fokusgrund::maus))};
}

Wirkungen Fenstermodell::fokusverlassen(const Fensterzustand& z, Element von, Element nach, Fokusgrund grund) const
{
    Wirkungen w = pruefen(z, von, nach);
    if (w.empty()) {
        return w;
    }
    // The move is dropped: the focus goes back, so that the new control never hears of it.
    w.push_back(wirkung(Wirkungsart::fokus, von, static_cast<int>(Fokusgrund::anderer)));
    if (grund == Fokusgrund::maus) {
        w.push_back(wirkung(Wirkungsart::klickverwerfen));
    }
    return w;
}

Wirkungen Fenstermodell::befehl(const Fensterzustand& z, Element element)
{
    switch (element) {
    case Element::bnfunkt:
        return neuewtabelle(z);
    case Element::Button1:
        return {wirkung(Wirkungsart::beenden)};
    case Element::Anleitung1:
        return {wirkung(Wirkungsart::zeigen, Element::gbhilfe), wirkung(Wirkungsart::nachvorn, Element::gbhilfe)};
    case Element::Info1:
        return {wirkung(Wirkungsart::zeigen, Element::gbinfo), wirkung(Wirkungsart::nachvorn, Element::gbinfo)};
    case Element::bhilfeende:
    case Element::Button5: {
        const Element tafel = element == Element::bhilfeende ? Element::gbhilfe : Element::gbinfo;
        const Element andere = element == Element::bhilfeende ? Element::gbinfo : Element::gbhilfe;
        const Rechteck& lage = tafel == Element::gbhilfe ? hilfelage : infolage;
        const Rechteck& anderelage = andere == Element::gbhilfe ? hilfelage : infolage;
        Wirkungen w = verbergen(z, tafel);
        // Hiding a panel uncovers the plot beneath it, unless the other panel, shown, covers
        // all of what was uncovered.
        if (!(z.sichtbar(andere) && anderelage.enthaelt(lage))) {
            w.push_back(wirkung(Wirkungsart::zeichnen, Element::pbzfeld));
        }
        return w;
    }
    default:
        return {};
    }
}

Wirkungen Fenstermodell::neuewtabelle(const Fensterzustand& z)
{
    // Even a failed command may have rewritten entries: a paint failure seen before is then a
    // new one.
    ++tabellenstand_;
    Befehlsaufzeichnung aufzeichnung(z);
    // The command works on copies: entries it rewrote before a failure stay rewritten, the rest
    // keep their values, as with the tables themselves.
    neuef_ = fwerte;
    neueabl_ = ablwerte;
    // A failed command leaves the polynomial of the last one that completed.
    neuespolynom_ = polynom_;
    std::optional<Wirkung> fehler;
    try {
        neuespolynom_ = tabellen::neuewtabelle(aufzeichnung, neuef_, neueabl_);
    } catch (...) {
        fehler = fehlervon(std::current_exception());
    }
    Wirkungen w = std::move(aufzeichnung.wirkungen);
    if (!aufzeichnung.tabellenuebernommen) {
        w.push_back(wirkung(Wirkungsart::tabellen)); // what the failure left
    }
    if (tabellegezeigt_) {
        // The shown table reads the rows anew once the tables have taken effect.
        const auto tabellen =
            std::find_if(w.begin(), w.end(), [](const Wirkung& x) { return x.art == Wirkungsart::tabellen; });
        w.insert(std::next(tabellen), wirkung(Wirkungsart::tabelleninhalt, Element::sgwerte));
    }
    if (fehler) {
        w.push_back(std::move(*fehler));
    } else {
        // Showing the plot field paints it.
        w.push_back(wirkung(Wirkungsart::zeichnen, Element::pbzfeld));
    }
    return w;
}

void Fenstermodell::tabellenuebernehmen()
{
    fwerte = neuef_;
    ablwerte = neueabl_;
    polynom_ = neuespolynom_;
}

plot::Passeingaben Fenstermodell::passeingaben(const Fensterzustand& z, const std::u16string& schrittweite,
                                               const std::u16string& tschritt) const
{
    return plot::Passeingaben{fwerte,       ablwerte,           schrittweite, tschritt, z.angekreuzt(),
                              z.position(), z.dezimaltrenner(), zusatz_,      &polynom_};
}

Passantwort Fenstermodell::zeichnen(const Fensterzustand& z, plot::Zeichenflaeche& flaeche)
{
    const std::u16string schrittweite = z.text(Element::efdx);
    const std::u16string tschritt = z.text(Element::etdx);
    const int position = z.position();
    const plot::Passeingaben eingaben = passeingaben(z, schrittweite, tschritt);
    plot::Passergebnis ergebnis;
    try {
        ergebnis = plot::zeichenpass(flaeche, eingaben);
    } catch (...) {
        ergebnis.fehler = meldungvon(std::current_exception());
    }

    // The table's marks follow every pass, complete or not: p, and l where line t was drawn.
    marken_.gewaehlt = std::clamp(position, 0, tabellen::letzterwert);
    marken_.zweite = ergebnis.zweiteprobe ? *ergebnis.zweiteprobe : -1;

    Passantwort antwort;
    if (ergebnis.emtext) {
        Wirkung w = wirkung(Wirkungsart::em, Element::em, ergebnis.emlinks);
        w.text = std::move(*ergebnis.emtext);
        antwort.wirkungen.push_back(std::move(w));
    }
    if (!ergebnis.fehler) {
        gemeldet_.reset();
        antwort.vollstaendig = true;
    } else if (Passfehler fehler{*ergebnis.fehler, tschritt, schrittweite, position, tabellenstand_, zusatz_};
               gemeldet_ != fehler) {
        // Reported once, until something that caused it changes.
        antwort.wirkungen.push_back(fehlerbox(fehler.meldung));
        gemeldet_ = std::move(fehler);
    }
    if (tabellegezeigt_) {
        antwort.wirkungen.push_back(wirkung(Wirkungsart::tabellenmarken, Element::sgwerte));
    }
    return antwort;
}

std::vector<Menuezeile> Fenstermodell::kontextmenue(Element wo) const
{
    if (wo != Element::pbzfeld && wo != Element::sbpos) {
        return {};
    }
    const auto zeile = [](Menuebefehl b, bool an = false) {
        return Menuezeile{b, menuetext(b), istschalter(b), an};
    };
    std::vector<Menuezeile> menue = {zeile(Menuebefehl::bildkopieren),
                                     zeile(Menuebefehl::pngspeichern),
                                     zeile(Menuebefehl::svgspeichern),
                                     zeile(Menuebefehl::tabellekopieren),
                                     zeile(Menuebefehl::trenner),
                                     zeile(Menuebefehl::tangente, zusatz_.tangente),
                                     zeile(Menuebefehl::ableitungf, zusatz_.ableitungf),
                                     zeile(Menuebefehl::dreieck, zusatz_.dreieck),
                                     zeile(Menuebefehl::wertetabelle, tabellegezeigt_)};
    if (wo == Element::sbpos) {
        for (Menuebefehl b : {Menuebefehl::trenner, Menuebefehl::linkerrand, Menuebefehl::rechterrand,
                              Menuebefehl::trenner, Menuebefehl::seitelinks, Menuebefehl::seiterechts,
                              Menuebefehl::trenner, Menuebefehl::schrittlinks, Menuebefehl::schrittrechts}) {
            menue.push_back(zeile(b));
        }
    }
    return menue;
}

namespace {

// The scroll bar's entries as its own steps (horizontal: left is towards the start).
std::optional<Rollaktion> rollaktion(Menuebefehl b)
{
    switch (b) {
    case Menuebefehl::linkerrand:
        return Rollaktion::anfang;
    case Menuebefehl::rechterrand:
        return Rollaktion::ende;
    case Menuebefehl::seitelinks:
        return Rollaktion::seitezurueck;
    case Menuebefehl::seiterechts:
        return Rollaktion::seitevor;
    case Menuebefehl::schrittlinks:
        return Rollaktion::schrittzurueck;
    case Menuebefehl::schrittrechts:
        return Rollaktion::schrittvor;
    default:
        return std::nullopt;
    }
}

Wirkung bildspeichern(Bildformat format)
{
    Wirkung w = wirkung(Wirkungsart::bildspeichern, Element::keines, static_cast<int>(format));
    w.text = std::u16string(bilddateiname(format));
    w.titel = std::u16string(speichertitel(format));
    return w;
}

} // namespace

Wirkungen Fenstermodell::menuebefehl(const Fensterzustand& z, Menuebefehl b)
{
    if (const auto aktion = rollaktion(b)) {
        const int neu = neueposition(*aktion, z.position());
        if (neu == z.position()) {
            return {};
        }
        return {wirkung(Wirkungsart::position, Element::sbpos, neu)};
    }
    switch (b) {
    case Menuebefehl::bildkopieren:
        return {wirkung(Wirkungsart::bildkopieren, Element::pbzfeld)};
    case Menuebefehl::pngspeichern:
        return {bildspeichern(Bildformat::png)};
    case Menuebefehl::svgspeichern:
        return {bildspeichern(Bildformat::svg)};
    case Menuebefehl::tabellekopieren: {
        // The step as the table command reads it, with the same failures.
        const std::u16string text = z.text(Element::efdx);
        const auto schritt = zahltext::textzuzahl(text, z.dezimaltrenner());
        if (!schritt) {
            return {fehlerbox(zahltext::ungueltigmeldung(text))};
        }
        const auto schrittweite = gleitkomma::zudouble(*schritt);
        if (!schrittweite) {
            return {fehlerbox(fehler::gleitkommaueberlauf)};
        }
        Wirkung w = wirkung(Wirkungsart::tabellekopieren);
        w.text = tabellen::wertetabellentext(*schrittweite, fwerte, ablwerte, z.dezimaltrenner());
        return {std::move(w)};
    }
    case Menuebefehl::tangente:
        zusatz_.tangente = !zusatz_.tangente;
        break;
    case Menuebefehl::ableitungf:
        zusatz_.ableitungf = !zusatz_.ableitungf;
        break;
    case Menuebefehl::dreieck:
        zusatz_.dreieck = !zusatz_.dreieck;
        break;
    case Menuebefehl::wertetabelle:
        // The plot stays as it is.
        tabellegezeigt_ = !tabellegezeigt_;
        if (!tabellegezeigt_) {
            return verbergen(z, Element::sgwerte);
        }
        return {wirkung(Wirkungsart::zeigen, Element::sgwerte),
                wirkung(Wirkungsart::tabelleninhalt, Element::sgwerte),
                wirkung(Wirkungsart::tabellenmarken, Element::sgwerte)};
    default:
        return {};
    }
    Wirkungen w = {wirkung(Wirkungsart::zeichnen, Element::pbzfeld)};
    // Tangent and f' bring the column f'.
    if (tabellegezeigt_ && (b == Menuebefehl::tangente || b == Menuebefehl::ableitungf)) {
        w.push_back(wirkung(Wirkungsart::tabelleninhalt, Element::sgwerte));
    }
    return w;
}

std::string Fenstermodell::svgbild(const Fensterzustand& z)
{
    const std::u16string schrittweite = z.text(Element::efdx);
    const std::u16string tschritt = z.text(Element::etdx);
    plot::Svgflaeche flaeche(zeichenfeldlage.breite, zeichenfeldlage.hoehe);
    const plot::Passergebnis ergebnis = plot::zeichenpass(flaeche, passeingaben(z, schrittweite, tschritt));
    if (ergebnis.fehler) {
        throw fehler::Programmfehler(*ergebnis.fehler);
    }
    return flaeche.svg();
}

Wirkung Fenstermodell::speicherfehler(std::u16string_view datei) const
{
    std::u16string meldung(speicherfehlermeldung);
    meldung.replace(meldung.find(u"%s"), 2, datei);
    return fehlerbox(meldung);
}

Wirkungen Fenstermodell::trennergeaendert(const Fensterzustand& z) const
{
    Wirkungen w = {textwirkung(Element::efdx, schrittweite(z.dezimaltrenner()))};
    if (tabellegezeigt_) {
        w.push_back(wirkung(Wirkungsart::tabelleninhalt, Element::sgwerte));
    }
    return w;
}

Wirkung Fenstermodell::fehlerbox(std::u16string_view meldung) const
{
    Wirkung w = wirkung(Wirkungsart::fehlerbox);
    w.text = mitschlusspunkt(meldung);
    w.titel = titel_;
    return w;
}

Wirkung Fenstermodell::fehlervon(std::exception_ptr ausnahme) const { return fehlerbox(meldungvon(ausnahme)); }

std::vector<Tabellenspalte> Fenstermodell::tabellenspalten() const
{
    std::vector<Tabellenspalte> spalten = {Tabellenspalte::x, Tabellenspalte::f,
                                           Tabellenspalte::differenzenquotient};
    if (zusatz_.tangente || zusatz_.ableitungf) {
        spalten.push_back(Tabellenspalte::ableitung);
    }
    return spalten;
}

const Fenstermodell::Schrittlesung& Fenstermodell::schrittlesen(const Fensterzustand& z) const
{
    std::u16string text = z.text(Element::efdx);
    const char16_t trenner = z.dezimaltrenner();
    if (schritt_.gelesen && schritt_.trenner == trenner && schritt_.text == text) {
        return schritt_;
    }
    // As the table command reads it; a text it refuses, or one beyond the double range, gives
    // no step.
    schritt_.schrittweite.reset();
    schritt_.stellen = 0;
    if (const auto schritt = zahltext::textzuzahl(text, trenner)) {
        schritt_.schrittweite = gleitkomma::zudouble(*schritt);
        if (schritt_.schrittweite) {
            schritt_.stellen = tabellen::xstellen(*schritt_.schrittweite);
        }
    }
    schritt_.gelesen = true;
    schritt_.text = std::move(text);
    schritt_.trenner = trenner;
    return schritt_;
}

std::u16string Fenstermodell::zelle(const Schrittlesung& schritt, char16_t trenner, int zeile,
                                    Tabellenspalte spalte) const
{
    if (zeile < 0 || zeile > tabellen::letzterwert) {
        return {};
    }
    const auto i = static_cast<std::size_t>(zeile);
    switch (spalte) {
    case Tabellenspalte::x:
        if (!schritt.schrittweite) {
            return {};
        }
        return tabellen::xtext(tabellen::stelle(zeile, *schritt.schrittweite), schritt.stellen, trenner);
    case Tabellenspalte::f:
        return steigungstext::zahlzutext(fwerte[i], trenner);
    case Tabellenspalte::differenzenquotient:
        // ablwerte[0] carries no meaning.
        return zeile == 0 ? std::u16string() : steigungstext::zahlzutext(ablwerte[i], trenner);
    case Tabellenspalte::ableitung:
        if (!schritt.schrittweite) {
            return {};
        }
        // The tangent's slope at this sample, as its slope text shows it.
        return steigungstext::zahlzutext(
            gleitkomma::rundeaufdouble(plot::tangentensteigung(polynom_, zeile, *schritt.schrittweite)), trenner);
    }
    return {};
}

std::u16string Fenstermodell::tabellenzelle(const Fensterzustand& z, int zeile, Tabellenspalte spalte) const
{
    // Only the columns that need x read the step.
    if (spalte == Tabellenspalte::f || spalte == Tabellenspalte::differenzenquotient) {
        return zelle(Schrittlesung{}, z.dezimaltrenner(), zeile, spalte);
    }
    return zelle(schrittlesen(z), z.dezimaltrenner(), zeile, spalte);
}

Wirkungen Fenstermodell::tabellentaste(const Fensterzustand& z, Tabellentaste t, int seitenzeilen) const
{
    if (!tabellegezeigt_) {
        return {};
    }
    if (t == Tabellentaste::kopieren) {
        // The selected rows as the table shows them: the header of the columns shown, then the
        // rows in ascending order, as the table text writes them.
        const std::vector<Tabellenspalte> spalten = tabellenspalten();
        const char16_t trenner = z.dezimaltrenner();
        const Schrittlesung& schritt = schrittlesen(z);
        std::vector<int> zeilen = {marken_.gewaehlt};
        if (marken_.zweite >= 0) {
            zeilen.push_back(marken_.zweite);
        }
        std::sort(zeilen.begin(), zeilen.end());
        Wirkung w = wirkung(Wirkungsart::tabellekopieren);
        for (std::size_t s = 0; s < spalten.size(); ++s) {
            w.text += (s > 0 ? u"\t" : u"");
            w.text += spaltentitel(spalten[s]);
        }
        w.text += u'\n';
        for (const int zeile : zeilen) {
            for (std::size_t s = 0; s < spalten.size(); ++s) {
                w.text += (s > 0 ? u"\t" : u"");
                w.text += zelle(schritt, trenner, zeile, spalten[s]);
            }
            w.text += u'\n';
        }
        return {std::move(w)};
    }
    const int p = z.position();
    const int seite = std::max(seitenzeilen, 1);
    int neu = p;
    switch (t) {
    case Tabellentaste::hoch:
        neu = p - 1;
        break;
    case Tabellentaste::runter:
        neu = p + 1;
        break;
    case Tabellentaste::bildhoch:
        neu = p - seite;
        break;
    case Tabellentaste::bildrunter:
        neu = p + seite;
        break;
    case Tabellentaste::pos1:
        neu = 0;
        break;
    case Tabellentaste::ende:
        neu = tabellen::letzterwert;
        break;
    case Tabellentaste::kopieren:
        break;
    }
    return tabellenwahl(z, std::clamp(neu, 0, tabellen::letzterwert));
}

Wirkungen Fenstermodell::tabellenwahl(const Fensterzustand& z, int zeile) const
{
    if (!tabellegezeigt_ || zeile < 0 || zeile > tabellen::letzterwert || zeile == z.position()) {
        return {};
    }
    // As if the scroll bar had been moved there: its change paints, and the pass moves the marks.
    return {wirkung(Wirkungsart::position, Element::sbpos, zeile)};
}

} // namespace modell
