// The page's script: it wires the controls to the program's core (WebAssembly, ahead of this
// part in the same file) and keeps the rules of the desktop window: focus and Tab order, Enter
// as the default button, the t-step check when the focus leaves etdx, the scroll bar, the
// panels and the modal messages. Every figure comes from the core; nothing here computes one.
(function () {
    'use strict';

    const breite = 600;
    const hoehe = 400;
    const hoechsteposition = 600;
    const zeilenoben = 10; // the font's ascent: the baseline lies this far below a label's cell top
    const zeilenhoehe = 13; // a label's cells are this high, as the core lays them out

    const hilfetext = [
        "Das Programm ist fast selbsterklärend.",
        "",
        "1.   Die Auswahlbox ermöglicht zusammen mit der Koeffizientenbox die Angabe",
        "      von verschiedenen Funktionen.",
        "      Dabei ist darauf zu achten, dass das Zeichenfeld nur den Bereich von",
        "      - 3 < x < 3 und -2 < y < 2 zeigt !",
        "",
        "2.   Die Schrittweite, die der Erstellung der Wertetabelle der Funktion selbst ",
        "      zugrunde liegt, ist unveränderlich bei 0,01 festgelegt.",
        "",
        "3.   Die Schrittweite, die zur Erstellung der Geraden ( Tangente ) ",
        "      durch 2 Punkte des Funktionsgraphen benutzt wird,",
        "      ist veränderlich und wird in pixel angegeben",
        "      d. h. die Angabe 1 bedeutet den kleinstmöglichen Abstand zweier Punkte ! ",
        "",
        "4.   Ob die Ableitungsfunktion gleich miteingezeichnet wird, ist durch die ",
        "      Auswahlbox frei wählbar.",
        "",
        "5.   Mit dem Schieber auf der Scrollleiste läßt sich der jeweils ausgewählte ",
        "      Punkt zur Geradenerstellung quer über den Bildschirm führen."
    ];
    const infotext = [
        "Dieses Programm",
        "zur Darstellung der Ableitung",
        "wurde von",
        "",
        "der Projektgruppe Ableitung",
        "Beispielschule",
        "Beispielweg 1",
        "12345 Musterstadt",
        "",
        "erstellt.",
        "Version 1.0 vom 16.12.2026",
        "E-Mail: ableitung@example.org",
        "",
        "Die Schülerinnen, Schüler und Lehrkräfte einer Schule dürfen",
        "das Programm frei verwenden.",
        "Alle weiteren Rechte, insbesondere die der gewerblichen",
        "Nutzung, bleiben vorbehalten.",
        "© 2026 Projektgruppe Ableitung",
        "",
        " "
    ];

    const $ = (id) => document.getElementById(id);
    const flaeche = $('flaeche');
    const pbzfeld = $('pbzfeld');
    const leinwand = pbzfeld.getContext('2d', { alpha: false });
    const radios = [$('rgfunktauswahl0'), $('rgfunktauswahl1'), $('rgfunktauswahl2')];
    const koeffizienten = [$('eka'), $('ekb'), $('ekc'), $('ekd'), $('eke')];
    const efdx = $('efdx');
    const etdx = $('etdx');
    const cbabl = $('cbabl');
    const sbpos = $('sbpos');
    const schieber = $('sbpos-schieber');
    const em = $('em');
    const bnfunkt = $('bnfunkt');
    const Button1 = $('Button1');
    const gbhilfe = $('gbhilfe');
    const gbinfo = $('gbinfo');
    const Memo1 = $('Memo1');
    const Memo3 = $('Memo3');
    const bhilfeende = $('bhilfeende');
    const Button5 = $('Button5');
    const sperre = $('sperre');
    const meldungsfenster = $('meldung');
    const meldungok = $('meldungok');

    let kern = null;
    let position = 0;
    let feldsichtbar = true;
    let trenner = '.';
    let bild = null;
    let befehllaeuft = false;

    // ---- Texts between the page and the core (UTF-16 both ways) ----

    function eingeben(fach, text) {
        const anfang = kern._ab_eingabe(fach, text.length) >> 1;
        const speicher = kern.HEAPU16;
        for (let i = 0; i < text.length; ++i) {
            speicher[anfang + i] = text.charCodeAt(i);
        }
    }

    function zeichenkette(anfang, laenge) {
        const speicher = kern.HEAPU16;
        let text = '';
        for (let i = 0; i < laenge; i += 8192) {
            text += String.fromCharCode.apply(null, speicher.subarray(anfang + i, anfang + Math.min(laenge, i + 8192)));
        }
        return text;
    }

    function ausgabe(fach) {
        return zeichenkette(kern._ab_ausgabe(fach) >> 1, kern._ab_ausgabelaenge(fach));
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

    function trennersetzen() {
        trenner = dezimaltrennerlesen();
        efdx.value = '0' + trenner + '01';
        if (kern) {
            kern._ab_setzetrenner(trenner.charCodeAt(0));
        }
    }

    // ---- Modal messages: one at a time; while one is open the window takes no input ----

    const warteschlange = [];
    let offen = null;
    let fokusvormeldung = null;

    function melden(art, titel, text) {
        return new Promise((fertig) => {
            warteschlange.push({ art, titel, text, fertig });
            if (!offen) {
                naechstemeldung();
            }
        });
    }

    function naechstemeldung() {
        offen = warteschlange.shift() || null;
        if (!offen) {
            sperre.hidden = true;
            const zurueck = fokusvormeldung;
            fokusvormeldung = null;
            if (zurueck && istsichtbar(zurueck)) {
                zurueck.focus({ preventScroll: true });
            }
            return;
        }
        if (sperre.hidden) {
            // The window's focus comes back when the last message is closed; a drag ends.
            fokusvormeldung = steuerelementmitfokus();
            ziehenbeenden();
        }
        meldungsfenster.className = offen.art;
        meldungsfenster.querySelector('.titel').textContent = offen.titel;
        meldungsfenster.querySelector('.text').textContent = offen.text;
        sperre.hidden = false;
        meldungok.focus({ preventScroll: true });
    }

    function meldungschliessen() {
        if (!offen) {
            return;
        }
        const fertig = offen.fertig;
        naechstemeldung();
        fertig();
    }

    const information = (text) => melden('information', 'Information', text);
    // The error box: its caption is the program's name.
    const fehlerbox = (text) => melden('fehler', 'Ableitung', text);

    meldungok.addEventListener('click', meldungschliessen);

    // ---- Visibility and focus ----

    function istsichtbar(element) {
        return element.checkVisibility({ visibilityProperty: true });
    }

    const steuerelemente = new Set([...radios, ...koeffizienten, etdx, cbabl, sbpos, Button1, bnfunkt, bhilfeende, Memo1, Memo3, Button5]);

    function steuerelementmitfokus() {
        const a = document.activeElement;
        return steuerelemente.has(a) ? a : null;
    }

    // The controls that take the focus, in tab order across parents; hidden and disabled ones
    // are left out.
    function tabreihenfolge() {
        const gewaehlt = radios.find((r) => r.checked);
        return [gewaehlt, ...koeffizienten, etdx, cbabl, sbpos, Button1, bnfunkt, bhilfeende, Memo1, Memo3, Button5].filter(
            (e) => e && !e.disabled && istsichtbar(e));
    }

    // The exit check of etdx. Returns false when it showed its message: the rest of the focus
    // move is then dropped.
    function verlassen(ziel) {
        if (document.activeElement !== etdx || ziel === etdx) {
            return true;
        }
        return tdxpruefen();
    }

    function tdxpruefen() {
        eingeben(0, etdx.value);
        if (kern._ab_tschrittpruefen()) {
            return true;
        }
        information('Angabe für Schrittweite muss ganzzahlig sein!').then(() => {
            etdx.value = '1';
        });
        return false;
    }

    function fokusweiter(vorwaerts) {
        const kette = tabreihenfolge();
        if (kette.length === 0) {
            return;
        }
        const jetzt = kette.indexOf(document.activeElement);
        let ziel;
        if (jetzt < 0) {
            ziel = vorwaerts ? 0 : kette.length - 1; // no control has the focus: start again
        } else {
            ziel = vorwaerts ? (jetzt + 1) % kette.length : (jetzt + kette.length - 1) % kette.length;
        }
        const element = kette[ziel];
        if (!verlassen(element)) {
            return;
        }
        element.focus({ preventScroll: true });
        if (element instanceof HTMLInputElement && element.type === 'text') {
            element.select(); // an edit field entered other than by a click selects its text
        }
    }

    // Hiding a control that holds the focus leaves the focus with no control.
    function verbergen(element) {
        const a = document.activeElement;
        if (a && element.contains(a)) {
            a.blur();
        }
        element.hidden = true;
    }

    // ---- Paint pass ----

    // A label's letters, black on nothing, with room around them for the edges of the glyphs.
    // Lettered once on a small canvas of its own and copied from there in later passes: the
    // same labels come in nearly every pass, and copying takes the browser a small part of the
    // time lettering takes. The copy lands on the canvas as the lettering itself would, but for
    // a level of rounding at a few edge pixels of the glyphs.
    const zellen = new Map();
    const zellenrand = 4;

    function zellenbild(text) {
        let zelle = zellen.get(text);
        if (zelle === undefined) {
            if (zellen.size >= 16) {
                zellen.clear();
            }
            zelle = document.createElement('canvas');
            zelle.width = textbreite(text) + 2 * zellenrand;
            zelle.height = zeilenhoehe + 2 * zellenrand;
            const maler = zelle.getContext('2d');
            maler.font = leinwand.font;
            maler.textBaseline = leinwand.textBaseline;
            maler.fillStyle = '#000';
            maler.fillText(text, zellenrand, zellenrand + zeilenoben);
            zellen.set(text, zelle);
        }
        return zelle;
    }

    function bildzeigen() {
        if (!bild || bild.data.buffer !== kern.HEAPU8.buffer) {
            bild = new ImageData(new Uint8ClampedArray(kern.HEAPU8.buffer, kern._ab_bild(), breite * hoehe * 4), breite, hoehe);
        }
        leinwand.putImageData(bild, 0, 0);
        const anzahl = kern._ab_beschriftungen();
        for (let i = 0; i < anzahl; ++i) {
            const x = kern._ab_beschriftungx(i) - zellenrand;
            const y = kern._ab_beschriftungy(i) - zellenrand;
            leinwand.drawImage(zellenbild(ausgabe(2 + i)), x, y);
        }
    }

    const breiten = new Map();

    function textbreite(text) {
        let b = breiten.get(text);
        if (b === undefined) {
            b = Math.round(leinwand.measureText(text).width);
            breiten.set(text, b);
        }
        return b;
    }

    // fzeichnen: one whole pass. A pass that fails keeps the last complete picture; the core
    // reports each cause once.
    function fzeichnen() {
        if (!feldsichtbar) {
            return;
        }
        eingeben(0, efdx.value);
        eingeben(1, etdx.value);
        const ergebnis = kern._ab_zeichnen(cbabl.checked ? 1 : 0, position);
        if (ergebnis & 2) {
            em.value = ausgabe(0);
            em.style.left = kern._ab_emlinks() + 'px';
        }
        if (ergebnis & 1) {
            bildzeigen();
        }
        if (ergebnis & 4) {
            fehlerbox(ausgabe(1));
        }
    }

    function zeichenfeldsichtbar(sichtbar) {
        feldsichtbar = sichtbar;
        pbzfeld.classList.toggle('versteckt', !sichtbar);
    }

    // ---- Handlers ----

    function koeffanpassen() {
        const art = radios.findIndex((r) => r.checked);
        const zeigen = [[koeffizienten[3], art >= 1], [koeffizienten[4], art >= 2], [$('Labd'), art >= 1], [$('Labe'), art >= 2]];
        for (const [element, sichtbar] of zeigen) {
            if (sichtbar) {
                element.hidden = false;
            } else {
                verbergen(element);
            }
        }
    }

    // neuewtabelle: the core runs the command at once and hands back what the window does; the
    // messages are shown one after the other, each field set to "1" when its message is closed.
    async function neuewtabelle() {
        if (befehllaeuft) {
            return;
        }
        befehllaeuft = true;
        try {
            eingeben(0, efdx.value);
            koeffizienten.forEach((feld, k) => eingeben(k + 1, feld.value));
            kern._ab_neuewtabelle(radios.findIndex((r) => r.checked));
            const schritte = ausgabe(0).split('\u0001');
            schritte.pop();
            let fehler = null;
            let sichtbar = feldsichtbar;
            for (const schritt of schritte) {
                const art = schritt[0];
                const rest = schritt.slice(1);
                if (art === 'V') {
                    sichtbar = rest === '1';
                    if (!sichtbar) {
                        zeichenfeldsichtbar(false);
                    }
                } else if (art === 'M') {
                    await information(rest);
                } else if (art === 'S') {
                    koeffizienten[Number(rest[0])].value = rest.slice(1);
                } else if (art === 'F') {
                    fehler = rest;
                }
            }
            kern._ab_tabellenuebernehmen();
            if (fehler !== null) {
                await fehlerbox(fehler);
            } else if (sichtbar) {
                zeichenfeldsichtbar(true);
                fzeichnen(); // showing the field repaints it
            }
        } finally {
            befehllaeuft = false;
        }
    }

    function ende() {
        window.close();
        // A page that the browser will not close shows nothing more.
        document.body.classList.add('beendet');
    }

    let vorne = 1;

    function zeigenundnachvorn(tafel) {
        tafel.hidden = false;
        tafel.style.zIndex = String(++vorne);
    }

    // Hiding a panel uncovers the plot, which is then repainted, unless another shown panel
    // covers all that was uncovered.
    function tafelverbergen(tafel) {
        verbergen(tafel);
        const andere = tafel === gbinfo ? gbhilfe : gbinfo;
        const verdeckt = tafel === gbinfo && !andere.hidden;
        if (!verdeckt) {
            fzeichnen();
        }
    }

    // posanpassen: every change of the position repaints at once.
    function setzeposition(neu) {
        neu = Math.max(0, Math.min(hoechsteposition, neu));
        if (neu === position) {
            return;
        }
        position = neu;
        rollleistezeigen();
        fzeichnen();
    }

    // ---- The scroll bar ----

    const pfeilbreite = 16;
    const schieberbreite = 8;
    const spanne = breite - 2 * pfeilbreite - schieberbreite; // thumb travel in pixels
    const ziehweite = 60;

    function rollleistezeigen() {
        const links = pfeilbreite + Math.floor((2 * position * spanne + hoechsteposition) / (2 * hoechsteposition));
        schieber.style.left = links + 'px';
        sbpos.setAttribute('aria-valuenow', String(position));
    }

    function wertausstelle(stelle) {
        if (stelle <= 0) {
            return 0;
        }
        if (stelle >= spanne) {
            return hoechsteposition;
        }
        return Math.floor((2 * hoechsteposition * stelle + spanne) / (2 * spanne));
    }

    let wiederholung = null;
    let ziehen = null;

    function ziehenbeenden() {
        if (wiederholung) {
            clearTimeout(wiederholung.zeit);
            wiederholung.element.classList.remove('gedrueckt');
            wiederholung = null;
        }
        if (ziehen) {
            try {
                schieber.releasePointerCapture(ziehen.zeiger);
            } catch (e) {
                // already released
            }
            ziehen = null;
        }
    }

    // A held arrow or track repeats its step, first after 500 ms, then every 50 ms.
    function wiederholen(element, schritt, weiter) {
        setzeposition(position + schritt);
        element.classList.add('gedrueckt');
        const takt = (verzug) => {
            wiederholung.zeit = setTimeout(() => {
                if (!wiederholung || offen) {
                    return;
                }
                if (weiter()) {
                    setzeposition(position + schritt);
                }
                takt(50);
            }, verzug);
        };
        wiederholung = { element, zeit: 0, x: 0 };
        takt(500);
    }

    // The pointer events of the scroll bar come before mousedown: the focus rule runs here first.
    sbpos.addEventListener('pointerdown', (ereignis) => {
        ereignis.preventDefault();
        if (offen || ereignis.button !== 0) {
            return;
        }
        if (!verlassen(sbpos)) {
            klickverwerfen = true;
            return;
        }
        sbpos.focus({ preventScroll: true });
        const ziel = ereignis.target;
        const x = ereignis.clientX - sbpos.getBoundingClientRect().left;
        if (ziel.id === 'sbpos-links') {
            wiederholen(ziel, -1, () => true);
        } else if (ziel.id === 'sbpos-rechts') {
            wiederholen(ziel, 1, () => true);
        } else if (ziel === schieber) {
            ziehen = { zeiger: ereignis.pointerId, versatz: x - schieber.offsetLeft, anfang: position };
            schieber.setPointerCapture(ereignis.pointerId);
        } else {
            // The free track: a step of 1 towards the click, repeated while the thumb has not
            // reached the pointer.
            const richtung = x < schieber.offsetLeft ? -1 : 1;
            wiederholen(sbpos, richtung, () => {
                const s = schieber.offsetLeft;
                const px = wiederholung.x;
                return richtung < 0 ? px < s : px >= s + schieberbreite;
            });
            wiederholung.x = x;
        }
    });

    sbpos.addEventListener('pointermove', (ereignis) => {
        const x = ereignis.clientX - sbpos.getBoundingClientRect().left;
        if (wiederholung) {
            wiederholung.x = x;
        }
        if (ziehen && ereignis.pointerId === ziehen.zeiger) {
            // Dragged too far away from the bar, the thumb goes back to where the drag began.
            const r = sbpos.getBoundingClientRect();
            const weit = ereignis.clientX < r.left - ziehweite || ereignis.clientX >= r.right + ziehweite ||
                ereignis.clientY < r.top - ziehweite || ereignis.clientY >= r.bottom + ziehweite;
            setzeposition(weit ? ziehen.anfang : wertausstelle(x - ziehen.versatz - pfeilbreite));
        }
    });

    for (const art of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        sbpos.addEventListener(art, () => ziehenbeenden());
    }
    document.addEventListener('pointerup', () => ziehenbeenden());

    // The wheel moves three steps a notch, one repaint per wheel event; turning it away from
    // the user moves towards 0.
    let radrest = 0;
    sbpos.addEventListener('wheel', (ereignis) => {
        ereignis.preventDefault();
        if (offen) {
            return;
        }
        const delta = Math.abs(ereignis.deltaY) >= Math.abs(ereignis.deltaX) ? ereignis.deltaY : ereignis.deltaX;
        const rasten = ereignis.deltaMode === 1 ? delta / 3 : ereignis.deltaMode === 2 ? delta : delta / 100;
        radrest += rasten * 3;
        const schritte = Math.trunc(radrest);
        radrest -= schritte;
        if (schritte !== 0) {
            setzeposition(position + schritte);
        }
    }, { passive: false });

    sbpos.addEventListener('keydown', (ereignis) => {
        if (ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey) {
            return;
        }
        const schritte = { ArrowRight: 1, ArrowDown: 1, PageDown: 1, ArrowLeft: -1, ArrowUp: -1, PageUp: -1 };
        if (ereignis.key in schritte) {
            setzeposition(position + schritte[ereignis.key]);
        } else if (ereignis.key === 'Home') {
            setzeposition(0);
        } else if (ereignis.key === 'End') {
            setzeposition(hoechsteposition);
        } else {
            return;
        }
        ereignis.preventDefault();
    });

    // ---- Mouse: a click on a control moves the focus before it acts; elsewhere it does not ----

    let klickverwerfen = false;

    function steuerelementunter(element) {
        for (let e = element; e && e !== flaeche; e = e.parentElement) {
            if (steuerelemente.has(e)) {
                return e;
            }
            if (e.classList.contains('eintrag')) {
                return e.querySelector('input');
            }
        }
        return null;
    }

    document.addEventListener('mousedown', (ereignis) => {
        klickverwerfen = false;
        if (offen) {
            if (!meldungsfenster.contains(ereignis.target)) {
                ereignis.preventDefault();
            }
            return;
        }
        const ziel = steuerelementunter(ereignis.target);
        if (!ziel || ziel.disabled || ereignis.button !== 0) {
            ereignis.preventDefault(); // the plot, labels, frames and the menu keep the focus where it is
            return;
        }
        if (!verlassen(ziel)) {
            ereignis.preventDefault();
            ereignis.stopPropagation();
            klickverwerfen = true;
            return;
        }
        if (ziel === etdx || koeffizienten.includes(ziel) || ziel === Memo1 || ziel === Memo3) {
            return; // the field takes the focus and the caret itself
        }
        ereignis.preventDefault();
        ziel.focus({ preventScroll: true });
    }, true);

    document.addEventListener('click', (ereignis) => {
        if ((klickverwerfen && !meldungsfenster.contains(ereignis.target)) || (offen && !meldungsfenster.contains(ereignis.target))) {
            klickverwerfen = false;
            ereignis.preventDefault();
            ereignis.stopPropagation();
        }
    }, true);

    // ---- Keyboard ----

    document.addEventListener('keydown', (ereignis) => {
        const mitzusatz = ereignis.ctrlKey || ereignis.altKey || ereignis.metaKey;
        if (offen) {
            if ((ereignis.key === 'Enter' || ereignis.key === 'Escape' || ereignis.key === ' ') && !mitzusatz) {
                ereignis.preventDefault();
                if (!ereignis.repeat || ereignis.key !== ' ') {
                    meldungschliessen();
                }
            } else if (ereignis.key === 'Tab') {
                ereignis.preventDefault();
            }
            ereignis.stopPropagation();
            return;
        }
        if (ereignis.key === 'Tab' && !ereignis.ctrlKey && !ereignis.altKey && !ereignis.metaKey) {
            ereignis.preventDefault();
            fokusweiter(!ereignis.shiftKey);
            return;
        }
        if (ereignis.key === 'Enter' && !mitzusatz && !ereignis.shiftKey) {
            const ziel = document.activeElement;
            if (ziel === Memo1 || ziel === Memo3) {
                return; // a new line
            }
            ereignis.preventDefault();
            if (ziel instanceof HTMLButtonElement && steuerelemente.has(ziel)) {
                ziel.click();
            } else {
                bnfunkt.click(); // the default button; the focus stays where it is
            }
        }
    }, true);

    // ---- Wiring ----

    for (const r of radios) {
        r.addEventListener('change', koeffanpassen);
    }
    bnfunkt.addEventListener('click', () => {
        if (kern) {
            neuewtabelle();
        }
    });
    Button1.addEventListener('click', ende);
    $('Anleitung1').addEventListener('click', () => zeigenundnachvorn(gbhilfe));
    $('Info1').addEventListener('click', () => zeigenundnachvorn(gbinfo));
    bhilfeende.addEventListener('click', () => tafelverbergen(gbhilfe));
    Button5.addEventListener('click', () => tafelverbergen(gbinfo));
    window.addEventListener('languagechange', () => {
        trennersetzen();
    });

    Memo1.value = hilfetext.join('\n');
    Memo3.value = infotext.join('\n');
    trennersetzen();
    koeffanpassen();
    rollleistezeigen();
    // Until the core is loaded the window takes no input.
    const menue = $('menue');
    const fenster = $('fenster');
    menue.inert = true;
    fenster.inert = true;

    // ---- Start: the core and the font, then the first paint ----

    let bereitmelden;
    const bereit = new Promise((r) => {
        bereitmelden = r;
    });

    function hex(zeiger) {
        const sicht = new DataView(kern.HEAPU8.buffer, zeiger, 601 * 8);
        const werte = new Array(601);
        for (let i = 0; i < 601; ++i) {
            werte[i] = sicht.getBigUint64(8 * i, true).toString(16).padStart(16, '0');
        }
        return werte;
    }

    // What the tests read: the state of the window as the desktop program reports it.
    window.ableitung = {
        bereit,
        zustand() {
            const fokus = offen ? fokusvormeldung : steuerelementmitfokus();
            return {
                em: em.value,
                emLinks: em.offsetLeft,
                feldsichtbar,
                fwerte: kern ? hex(kern._ab_fwerte()) : null,
                ablwerte: kern ? hex(kern._ab_ablwerte()) : null,
                fokus: fokus ? fokus.id : null,
                meldung: offen ? { titel: offen.titel, text: offen.text } : null,
            };
        },
    };

    // The desktop's font comes in the page's script, ahead of this part, as WOFF2 data.
    const schrift = new Promise((r) => {
        try {
            const daten = window.ableitungschrift;
            delete window.ableitungschrift;
            const gesicht = new FontFace('Ableitung Sans', daten.buffer);
            document.fonts.add(gesicht);
            gesicht.load().then(r, r);
        } catch (e) {
            r(); // without it the page draws with the nearest face
        }
    });
    // The core runs ahead of this part in the same script and is compiled as it runs. Its Module
    // object is completed here (the core asks for text widths only during a pass), and taken at
    // once when it is running already.
    const kerngeladen = new Promise((r) => {
        const modul = window.Module || (window.Module = {});
        modul.textbreite = textbreite;
        if (modul.calledRun) {
            r(modul);
        } else {
            modul.onRuntimeInitialized = () => r(modul);
        }
    });

    Promise.all([kerngeladen, schrift]).then(([modul]) => {
        kern = modul;
        kern._ab_setzetrenner(trenner.charCodeAt(0));
        leinwand.font = '11px "Ableitung Sans", "Liberation Sans", sans-serif';
        leinwand.textBaseline = 'alphabetic';
        menue.inert = false;
        fenster.inert = false;
        radios[0].focus({ preventScroll: true }); // the selected entry of the kind choice
        fzeichnen(); // the window is first shown: the first pass, from tables of zeros
        bereitmelden();
    });
})();
