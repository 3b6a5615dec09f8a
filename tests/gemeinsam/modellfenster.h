#pragma once
// A window as the window model's rules see it, for the model's tests: texts, what is shown and
// enabled, the focus, the kind, the check box, the position and the decimal symbol, each a member
// that a test sets. At first it is the window at start with the first kind.

#include <map>
#include <set>
#include <string>

#include "modell/elemente.h"
#include "modell/fenstermodell.h"

namespace testhilfen {

using modell::Element;

struct Modellfenster : modell::Fensterzustand {
    std::map<Element, std::u16string> texte = {
        {Element::eka, u"1"}, {Element::ekb, u"1"},     {Element::ekc, u"1"}, {Element::ekd, u"1"},
        {Element::eke, u"1"}, {Element::efdx, u"0,01"}, {Element::etdx, u"1"}};
    // Shown at start with the first kind: everything but d, e and the panels' controls.
    std::set<Element> verborgen = {Element::ekd,     Element::eke,        Element::Labd,  Element::Labe,
                                   Element::gbhilfe, Element::bhilfeende, Element::Memo1, Element::gbinfo,
                                   Element::Memo3,   Element::Button5};
    std::set<Element> gesperrt = {Element::efdx, Element::em};
    Element fokusin = Element::rgfunktauswahl0;
    int art = 0;
    bool ankreuz = false;
    int pos = 0;
    char16_t trenner = u',';

    std::u16string text(Element e) const override
    {
        const auto it = texte.find(e);
        return it == texte.end() ? std::u16string() : it->second;
    }
    bool sichtbar(Element e) const override { return !verborgen.contains(e); }
    bool aktiv(Element e) const override { return !gesperrt.contains(e); }
    Element fokus() const override { return fokusin; }
    int funktionsart() const override { return art; }
    bool angekreuzt() const override { return ankreuz; }
    int position() const override { return pos; }
    char16_t dezimaltrenner() const override { return trenner; }

    void panelszeigen()
    {
        for (Element e : {Element::gbhilfe, Element::bhilfeende, Element::Memo1, Element::gbinfo, Element::Memo3,
                          Element::Button5}) {
            verborgen.erase(e);
        }
    }
    void artwaehlen(int neu)
    {
        art = neu;
        for (Element e : {Element::ekd, Element::Labd, Element::eke, Element::Labe}) {
            const bool zeigen = (e == Element::ekd || e == Element::Labd) ? neu >= 1 : neu >= 2;
            if (zeigen) {
                verborgen.erase(e);
            } else {
                verborgen.insert(e);
            }
        }
    }
};

} // namespace testhilfen
