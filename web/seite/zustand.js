// The page's script: it wires the window's controls to the program's core (WebAssembly, ahead of
// this part in the same file). Every event goes to the core, which decides what it does and
// hands back effects, applied here in order; the rules read the controls through
// Module.abfrage. What the browser lacks is emulated here: a modal message box, the scroll
// bar widget and a context menu. No rule, figure or fixed text of the window is made here.
//
// The script is joined from parts, one file for each thing it emulates or wires, that share the
// scope of the one function this part opens and start.js closes; werkzeuge/web joins them in the
// order they run. They are no scripts of their own.
(function () {
    'use strict';

    const zeilenoben = 10; // the font's ascent: the baseline lies this far below a label's cell top

    const $ = (id) => document.getElementById(id);
    const flaeche = $('flaeche');
    const pbzfeld = $('pbzfeld');
    const leinwand = pbzfeld.getContext('2d', { alpha: false });
    const radios = [$('rgfunktauswahl0'), $('rgfunktauswahl1'), $('rgfunktauswahl2')];
    const cbabl = $('cbabl');
    const sbpos = $('sbpos');
    const schieber = $('sbpos-schieber');
    const em = $('em');
    const bnfunkt = $('bnfunkt');
    const sperre = $('sperre');
    const meldungsfenster = $('meldung');
    const meldungok = $('meldungok');

    let kern = null;
    let elemente = []; // the core's controls by number
    const nummern = new Map();
    let position = 0;
    let steigungda = false; // em shows a slope once a pass has written one
    let feldsichtbar = true;
    // The decimal symbol the core gets. Until the first picture is shown it is the one the
    // page's text presumes; the browser's own comes after that picture (start.js), since its
    // first number format takes the browser some 20 ms, on a slow device 100.
    let trenner = ',';
    let bild = null;
    let befehllaeuft = false;
    let aufgeklappt = null; // the open context menu: {wo, zurueck}

    // ---- Texts between the page and the core (UTF-16 both ways) ----

    function eingeben(element, text) {
        const anfang = kern._ab_eingabe(element, text.length) >> 1;
        const speicher = kern.HEAPU16;
        for (let i = 0; i < text.length; ++i) {
            speicher[anfang + i] = text.charCodeAt(i);
        }
    }

    function zeichenkette(zeiger, laenge) {
        const speicher = kern.HEAPU16;
        const anfang = zeiger >> 1;
        let text = '';
        for (let i = 0; i < laenge; i += 8192) {
            text += String.fromCharCode.apply(null, speicher.subarray(anfang + i, anfang + Math.min(laenge, i + 8192)));
        }
        return text;
    }

    // The decimal symbol of the browser's language; "." when it gives none of one character.
    function dezimaltrennerlesen() {
        try {
            const teil = new Intl.NumberFormat(navigator.language).formatToParts(1.5).find((t) => t.type === 'decimal');
            if (teil && teil.value.length === 1) {
                return teil.value;
            }
        } catch (e) {
            // no number format for this language
        }
        return '.';
    }

    function istsichtbar(element) {
        return element.checkVisibility({ visibilityProperty: true });
    }

    // ---- What the rules read ----

    const steuerelementmitfokus = () => (nummern.has(document.activeElement) ? document.activeElement : null);
    // The control the window's focus belongs to: while a message or the context menu holds the
    // browser's focus, the one that had it before.
    const fensterfokus = () => (offen ? fokusvormeldung : aufgeklappt ? aufgeklappt.zurueck : steuerelementmitfokus());

    const abfrage = {
        text(i) {
            const e = elemente[i];
            const text = e && typeof e.value === 'string' ? e.value : '';
            eingeben(i, text);
            return text.length;
        },
        sichtbar: (i) => Boolean(elemente[i]) && istsichtbar(elemente[i]),
        aktiv: (i) => Boolean(elemente[i]) && !elemente[i].disabled,
        fokus() {
            const e = fensterfokus();
            return e ? nummern.get(e) : 0;
        },
        art: () => radios.findIndex((r) => r.checked),
        angekreuzt: () => cbabl.checked,
        position: () => position,
        trenner: () => trenner.charCodeAt(0),
    };
