// The page's layout from the window's layout table (modell/anordnung.h), written when the page
// is built (werkzeuge/web runs it under node), so that the page states no place, size or
// caption of its own and its start does no layout work of its own:
//
//   seitenanordnung stil < seite.css     the page's style with the controls' places after it,
//                                        in the designed layout and in the narrow one
//   seitenanordnung seite < index.html   the document with the captions and names filled in
//   seitenanordnung skript               the part of the script with the layout's figures
//
// A text that it cannot fill in, or a style without the narrow layout's place, fails the build.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "modell/anordnung.h"
#include "modell/elemente.h"

namespace {

using modell::Art;
using modell::Rechteck;
using modell::Steuerelement;

// The line of the page's font (11 pixels), as its style sets it: the kind choice's rows lie
// below the caption's line.
constexpr int zeilenhoehe = 13;

// The media query of the narrow layout; the style's own rules for it stand under "@media schmal".
// Below the width in the form that every browser reads (not the newer "width <").
std::string schmalabfrage()
{
    return "(max-width: " + std::to_string(modell::schmaleanordnung.bisbreite - 1) +
           ".98px) and (orientation: portrait)";
}

std::string utf8(std::u16string_view text)
{
    std::string aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t z = text[i];
        if (z >= 0xD800 && z < 0xDC00 && i + 1 < text.size()) {
            z = 0x10000 + ((z - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (z < 0x80) {
            aus += static_cast<char>(z);
        } else if (z < 0x800) {
            aus += static_cast<char>(0xC0 | (z >> 6));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        } else if (z < 0x10000) {
            aus += static_cast<char>(0xE0 | (z >> 12));
            aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            aus += static_cast<char>(0xF0 | (z >> 18));
            aus += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
            aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return aus;
}

std::string zahl(double wert)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", wert);
    return text;
}

std::string px(double wert) { return zahl(wert) + "px"; }

// A share of the parent's width, as a percentage of its containing block.
std::string anteil(int teil, int ganzes) { return zahl(100.0 * teil / ganzes) + "%"; }

// Where the page puts a control: as the table says, or where the window's creation moves it.
Rechteck lage(const Steuerelement& s)
{
    if (s.name == u"sbpos") {
        return modell::rollleistenlage;
    }
    if (s.name == u"gbm") {
        return modell::steigungslage;
    }
    return s.lage;
}

bool inderspalte(const Steuerelement& s)
{
    for (std::u16string_view name : modell::schmaleanordnung.spalte) {
        if (name == s.name) {
            return true;
        }
    }
    return false;
}

int spaltenplatz(const Steuerelement& s)
{
    int i = 0;
    for (std::u16string_view name : modell::schmaleanordnung.spalte) {
        if (name == s.name) {
            return i;
        }
        ++i;
    }
    return -1;
}

// The client area as designed: what the controls shown at the start cover, from its corner.
Rechteck fenstermass()
{
    Rechteck f{0, 0, 0, 0};
    for (const Steuerelement& s : modell::steuerelemente()) {
        const Rechteck r = lage(s);
        if (s.eltern.empty() && s.sichtbar) {
            f.breite = std::max(f.breite, r.x + r.breite);
            f.hoehe = std::max(f.hoehe, r.y + r.hoehe);
        }
    }
    return f;
}

std::string id(const Steuerelement& s) { return "#" + utf8(s.name); }

void regel(std::string& aus, const std::string& waehler, const std::string& inhalt)
{
    aus += waehler + " { " + inhalt + "}\n";
}

std::string ort(const Rechteck& r) { return "left: " + px(r.x) + "; top: " + px(r.y) + "; "; }
std::string masse(const Rechteck& r) { return "width: " + px(r.breite) + "; height: " + px(r.hoehe) + "; "; }

// The designed layout: every control at its place in its parent, in CSS pixels.
std::string entworfen()
{
    std::string aus;
    regel(aus, "#flaeche", masse(fenstermass()));
    for (const Steuerelement& s : modell::steuerelemente()) {
        const Rechteck r = lage(s);
        switch (s.art) {
        case Art::beschriftung: // sized by its text
            regel(aus, id(s), ort(r));
            break;
        case Art::ankreuz: // the caption beside the box starts at the control's corner too
            regel(aus, id(s), ort(r) + masse(r));
            regel(aus, id(s) + "-text", ort(r));
            break;
        case Art::radiogruppe:
            regel(aus, id(s), ort(r) + masse(r));
            for (int i = 0; i < static_cast<int>(modell::funktionsarten.size()); ++i) {
                const Rechteck z =
                    modell::auswahlzeile(r, zeilenhoehe, i, static_cast<int>(modell::funktionsarten.size()));
                regel(aus, id(s) + " > .zeile" + std::to_string(i), ort(z) + masse(z));
            }
            break;
        default:
            if (s.element == modell::Element::em) {
                // Its left edge comes with each paint pass (--links, in the field's pixels).
                regel(aus, id(s),
                      "left: calc(var(--links, " + zahl(r.x) + ") * 1px); top: " + px(r.y) + "; " + masse(r));
            } else {
                regel(aus, id(s), ort(r) + masse(r));
            }
            break;
        }
    }
    return aus;
}

// The narrow layout: the column of modell::schmaleanordnung.
std::string schmal()
{
    const modell::Schmaleanordnung& a = modell::schmaleanordnung;
    std::string aus = "@media " + schmalabfrage() + " {\n";
    regel(aus, ":root", "--mass: " + zahl(a.mass) + "; ");
    regel(aus, "#flaeche",
          "display: flex; flex-direction: column; width: auto; height: auto; box-sizing: border-box; padding: " +
              px(a.rand * a.mass) + "; gap: " + px(a.abstand * a.mass) + "; ");
    for (const Steuerelement& s : modell::steuerelemente()) {
        const Rechteck r = lage(s);
        if (s.eltern.empty()) {
            if (inderspalte(s)) {
                std::string inhalt =
                    "position: relative; left: auto; top: auto; order: " + std::to_string(spaltenplatz(s)) + "; ";
                if (s.art == Art::zeichenfeld) {
                    inhalt += "width: 100%; height: auto; aspect-ratio: " + zahl(r.breite) + " / " +
                              zahl(r.hoehe) + "; ";
                } else if (s.art == Art::rollleiste) {
                    inhalt += "width: auto; height: " + px(r.hoehe * a.mass) + "; ";
                } else {
                    inhalt += "width: auto; zoom: " + zahl(a.mass) + "; ";
                }
                regel(aus, id(s), inhalt);
            } else {
                // A panel, over the column's top; its lengths are multiplied by its zoom.
                regel(aus, id(s),
                      "left: " + px(a.rand) + "; right: " + px(a.rand) + "; top: " + px(a.rand) +
                          "; width: auto; zoom: " + zahl(a.mass) + "; ");
            }
            continue;
        }
        // Inside a box that spans the column: across in proportion to the box's width, down
        // as designed (the box's zoom makes it larger).
        const int breite = lage(modell::steuerelement(s.eltern)).breite;
        switch (s.art) {
        case Art::beschriftung:
            regel(aus, id(s), "left: " + anteil(r.x, breite) + "; ");
            break;
        case Art::ankreuz:
            regel(aus, id(s), "left: " + anteil(r.x, breite) + "; width: " + anteil(r.breite, breite) + "; ");
            regel(aus, id(s) + "-text", "left: " + anteil(r.x, breite) + "; ");
            break;
        default:
            if (s.element == modell::Element::em) {
                // em follows line t across the field at the column's width, and keeps its size
                // and the whole of it in the box.
                regel(aus, id(s),
                      "left: min(calc(var(--links, " + zahl(r.x) + ") * 100% / " + zahl(breite) +
                          "), calc(100% - " + px(r.breite) + ")); ");
            } else {
                regel(aus, id(s), "left: " + anteil(r.x, breite) + "; width: " + anteil(r.breite, breite) + "; ");
            }
            break;
        }
    }
    const Steuerelement& auswahl = modell::steuerelement(u"rgfunktauswahl");
    for (int i = 0; i < static_cast<int>(modell::funktionsarten.size()); ++i) {
        const Rechteck z =
            modell::auswahlzeile(lage(auswahl), zeilenhoehe, i, static_cast<int>(modell::funktionsarten.size()));
        regel(aus, id(auswahl) + " > .zeile" + std::to_string(i),
              "left: " + anteil(z.x, lage(auswahl).breite) + "; width: " + anteil(z.breite, lage(auswahl).breite) +
                  "; ");
    }
    aus += "}\n";
    return aus;
}

std::string eingabe()
{
    return std::string((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
}

int stil()
{
    std::string text = eingabe();
    const std::string platz = "@media schmal {";
    const std::size_t stelle = text.find(platz);
    if (stelle == std::string::npos) {
        std::cerr << "seitenanordnung: der Stil hat keine Regeln unter \"" << platz << "\"\n";
        return 1;
    }
    text.replace(stelle, platz.size(), "@media " + schmalabfrage() + " {");
    std::cout << text << "\n/* The controls' places, from the layout table (modell/anordnung.h). */\n"
              << entworfen() << schmal();
    return 0;
}

std::string html(std::u16string_view text)
{
    std::string aus;
    for (const char z : utf8(text)) {
        switch (z) {
        case '&':
            aus += "&amp;";
            break;
        case '<':
            aus += "&lt;";
            break;
        case '>':
            aus += "&gt;";
            break;
        case '"':
            aus += "&quot;";
            break;
        default:
            aus += z;
        }
    }
    return aus;
}

// The text of a placeholder: titel, menue.N, art.N, or NAME.text (the caption or first text),
// NAME.name (what a screen reader says), NAME.breite, NAME.hoehe of a control of the table.
bool fuellen(std::string_view schluessel, std::string& aus)
{
    const auto nummer = [](std::string_view s, std::size_t anzahl) -> int {
        if (s.size() != 1 || s[0] < '0' || static_cast<std::size_t>(s[0] - '0') >= anzahl) {
            return -1;
        }
        return s[0] - '0';
    };
    if (schluessel == "titel") {
        aus = html(modell::fenstertitel);
        return true;
    }
    const std::size_t punkt = schluessel.find('.');
    if (punkt == std::string_view::npos) {
        return false;
    }
    const std::string_view vorn = schluessel.substr(0, punkt);
    const std::string_view hinten = schluessel.substr(punkt + 1);
    if (vorn == "menue") {
        const int i = nummer(hinten, modell::menue.size());
        if (i >= 0) {
            aus = html(modell::menue[static_cast<std::size_t>(i)].text);
        }
        return i >= 0;
    }
    if (vorn == "art") {
        const int i = nummer(hinten, modell::funktionsarten.size());
        if (i >= 0) {
            aus = html(modell::funktionsarten[static_cast<std::size_t>(i)]);
        }
        return i >= 0;
    }
    for (const Steuerelement& s : modell::steuerelemente()) {
        if (utf8(s.name) != vorn) {
            continue;
        }
        if (hinten == "text") {
            aus = html(s.text);
        } else if (hinten == "name") {
            aus = html(s.zugaenglich.empty() ? s.text : s.zugaenglich);
        } else if (hinten == "breite") {
            aus = std::to_string(lage(s).breite);
        } else if (hinten == "hoehe") {
            aus = std::to_string(lage(s).hoehe);
        } else {
            return false;
        }
        return true;
    }
    return false;
}

int seite()
{
    const std::string text = eingabe();
    std::string aus;
    std::size_t von = 0;
    for (;;) {
        const std::size_t auf = text.find("{{", von);
        if (auf == std::string::npos) {
            break;
        }
        const std::size_t zu = text.find("}}", auf);
        if (zu == std::string::npos) {
            std::cerr << "seitenanordnung: \"{{\" ohne \"}}\"\n";
            return 1;
        }
        const std::string_view schluessel = std::string_view(text).substr(auf + 2, zu - auf - 2);
        std::string wert;
        if (!fuellen(schluessel, wert)) {
            std::cerr << "seitenanordnung: unbekannter Platzhalter {{" << schluessel << "}}\n";
            return 1;
        }
        aus.append(text, von, auf - von);
        aus += wert;
        von = zu + 2;
    }
    aus.append(text, von, std::string::npos);
    std::cout << aus;
    return 0;
}

int skript()
{
    std::cout << "// A part of the page's script (see zustand.js), written by the build from the layout table\n"
                 "// (modell/anordnung.h): the figures of the layout that the script needs.\n\n"
                 "    const anordnung = {\n"
                 "        feldbreite: "
              << modell::zeichenfeldlage.breite
              << ", // the plot field's logical width\n"
                 "        fensterbreite: "
              << fenstermass().breite
              << ", // the client area's designed width\n"
                 "        schmal: '"
              << schmalabfrage()
              << "', // the narrow layout's media query\n"
                 "        schmalbis: "
              << modell::schmaleanordnung.bisbreite
              << ", // a screen narrower than this, held upright, is laid out narrow\n"
                 "    };\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view was = argc == 2 ? argv[1] : "";
    if (was == "stil") {
        return stil();
    }
    if (was == "seite") {
        return seite();
    }
    if (was == "skript") {
        return skript();
    }
    std::cerr << "Aufruf: seitenanordnung stil|seite|skript\n";
    return 2;
}
