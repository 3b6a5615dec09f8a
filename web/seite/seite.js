// The page's script: it wires the window's controls to the program's core (WebAssembly, ahead of
// this part in the same file). Every event goes to the core, which decides what it does and
// hands back effects, applied here in order; the rules read the controls through
// Module.abfrage. What the browser lacks is emulated here: a modal message box, the scroll
// bar widget and a context menu. No rule, figure or fixed text of the window is made here.
(function () {
    'use strict';

    const breite = 600;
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
    let trenner = '.';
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

    // ---- Effects ----

    // The effects of the core's last call, read at once: the next call replaces them.
    function wirkungen() {
        const liste = [];
        const anzahl = kern._ab_wirkungen();
        for (let i = 0; i < anzahl; ++i) {
            liste.push({
                art: String.fromCharCode(kern._ab_wirkungsart(i)),
                ziel: elemente[kern._ab_wirkungsziel(i)] || null,
                zahl: kern._ab_wirkungszahl(i),
                text: zeichenkette(kern._ab_wirkungstext(i), kern._ab_wirkungstextlaenge(i)),
                titel: zeichenkette(kern._ab_wirkungstitel(i), kern._ab_wirkungstitellaenge(i)),
            });
        }
        return liste;
    }

    let vorne = 1;

    function fokussetzen(ziel, grund) {
        if (!ziel) {
            const a = steuerelementmitfokus();
            if (a) {
                a.blur();
            }
            return;
        }
        ziel.focus({ preventScroll: true });
        if ((grund === 1 || grund === 2) && ziel instanceof HTMLInputElement && ziel.type !== 'radio' && ziel.type !== 'checkbox') {
            ziel.select(); // an edit field entered by Tab selects its text, as on the desktop
        }
    }

    // Applies effects in order; a message or error box holds back the rest until it is closed.
    async function anwenden(liste) {
        for (const w of liste) {
            switch (w.art) {
            case 'F': fokussetzen(w.ziel, w.zahl); break;
            case 'T': w.ziel.value = w.text; break;
            case 'Z':
            case 'V':
                if (w.ziel === pbzfeld) {
                    feldsichtbar = w.art === 'Z';
                    pbzfeld.classList.toggle('versteckt', !feldsichtbar);
                } else {
                    w.ziel.hidden = w.art === 'V';
                }
                break;
            case 'N': w.ziel.style.zIndex = String(++vorne); break;
            case 'D': w.ziel.click(); break;
            case 'M': await melden('information', w.titel, w.text); break;
            case 'E': await melden('fehler', w.titel, w.text); break;
            case 'U': kern._ab_tabellenuebernehmen(); break;
            case 'P': fzeichnen(); break;
            case 'S':
                em.value = w.text;
                em.style.left = w.zahl + 'px';
                steigungda = true;
                rollleistenwertzeigen();
                break;
            case 'K': klickverwerfen = true; break;
            case 'B': ende(); break;
            case 'C': bildkopieren(); break;
            case 'W':
                if (w.zahl === 1) {
                    svgspeichern(w.text);
                } else {
                    pngspeichern(w.text);
                }
                break;
            case 'X': textkopieren(w.text); break;
            case 'R': setzeposition(w.zahl); break;
            }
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

    meldungok.addEventListener('click', meldungschliessen);

    // ---- Paint pass ----

    // A label's letters, black on nothing, with room around them for the edges of the glyphs,
    // at the pass's ratio: the font's size and the baseline scale with it. Lettered once on a
    // small canvas of its own and copied from there in later passes: the same labels come in
    // nearly every pass, and copying takes the browser a small part of the time lettering
    // takes. The copy lands on the canvas as the lettering itself would, but for a level of
    // rounding at a few edge pixels of the glyphs.
    const zellen = new Map();
    const zellenrand = 4;
    const schriftfamilie = '"Ableitung Sans", "Liberation Sans", sans-serif';
    const schriftgroesse = 11;
    // Widths are measured at ratio 1, on a canvas of their own that keeps its font.
    const messer = document.createElement('canvas').getContext('2d');

    function zellenbild(text, zellenbreite, zellenhoehe, s) {
        const schluessel = s + ' ' + zellenbreite + ' ' + text;
        let zelle = zellen.get(schluessel);
        if (zelle === undefined) {
            if (zellen.size >= 16) {
                zellen.clear();
            }
            zelle = document.createElement('canvas');
            zelle.width = zellenbreite + 2 * zellenrand;
            zelle.height = zellenhoehe + 2 * zellenrand;
            const maler = zelle.getContext('2d');
            maler.font = schriftgroesse * s + 'px ' + schriftfamilie;
            maler.textBaseline = 'alphabetic';
            maler.fillStyle = '#000';
            maler.fillText(text, zellenrand, zellenrand + zeilenoben * s);
            zellen.set(schluessel, zelle);
        }
        return zelle;
    }

    // The canvas holds the picture at the device's resolution: its backing store is the pass's
    // picture, as many pixels as the core drew; its CSS size stays that of the field.
    function bildzeigen() {
        const w = kern._ab_bildbreite();
        const h = kern._ab_bildhoehe();
        if (pbzfeld.width !== w || pbzfeld.height !== h) {
            pbzfeld.width = w;
            pbzfeld.height = h;
        }
        if (!bild || bild.data.buffer !== kern.HEAPU8.buffer || bild.data.byteOffset !== kern._ab_bild() ||
            bild.width !== w || bild.height !== h) {
            bild = new ImageData(new Uint8ClampedArray(kern.HEAPU8.buffer, kern._ab_bild(), w * h * 4), w, h);
        }
        leinwand.putImageData(bild, 0, 0);
        const s = kern._ab_passverhaeltnis();
        const anzahl = kern._ab_beschriftungen();
        for (let i = 0; i < anzahl; ++i) {
            const text = zeichenkette(kern._ab_beschriftungstext(i), kern._ab_beschriftungstextlaenge(i));
            const zelle = zellenbild(text, kern._ab_beschriftungbreite(i), kern._ab_beschriftunghoehe(i), s);
            leinwand.drawImage(zelle, kern._ab_beschriftungx(i) - zellenrand, kern._ab_beschriftungy(i) - zellenrand);
        }
    }

    const breiten = new Map();

    function textbreite(text) {
        let b = breiten.get(text);
        if (b === undefined) {
            b = Math.round(messer.measureText(text).width);
            breiten.set(text, b);
        }
        return b;
    }

    // The device's pixels per CSS pixel, anew when it changes (the page zoomed, the window moved
    // to another screen): then the plot is drawn anew at the new resolution.
    let verhaeltnisabfrage = null;
    function verhaeltnisbeobachten() {
        if (verhaeltnisabfrage) {
            verhaeltnisabfrage.removeEventListener('change', verhaeltnisgeaendert);
        }
        verhaeltnisabfrage = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
        verhaeltnisabfrage.addEventListener('change', verhaeltnisgeaendert);
    }
    function verhaeltnisgeaendert() {
        verhaeltnisbeobachten();
        fzeichnen();
    }
    // Some browsers tell a zoom only by a change of the window's size.
    window.addEventListener('resize', () => {
        if (kern && verhaeltnisabfrage && !verhaeltnisabfrage.matches) {
            verhaeltnisgeaendert();
        }
    });

    // fzeichnen: one whole pass; a pass that fails keeps the last complete picture.
    function fzeichnen() {
        if (!feldsichtbar) {
            return;
        }
        kern._ab_verhaeltnis(window.devicePixelRatio || 1);
        const fertig = kern._ab_zeichnen();
        const liste = wirkungen();
        if (fertig) {
            bildzeigen();
        }
        anwenden(liste);
    }

    // ---- Commands ----

    async function befehl(element) {
        kern._ab_befehl(nummern.get(element));
        await anwenden(wirkungen());
    }

    async function neuewtabelle() {
        if (befehllaeuft) {
            return;
        }
        befehllaeuft = true;
        try {
            await befehl(bnfunkt);
        } finally {
            befehllaeuft = false;
        }
    }

    function ende() {
        window.close();
        // A page that the browser will not close shows nothing more.
        document.body.classList.add('beendet');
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
    let hoechsteposition = 1; // the core's, once it is loaded
    const ziehweite = 60;

    function rollleistezeigen() {
        const links = pfeilbreite + Math.floor((2 * position * spanne + hoechsteposition) / (2 * hoechsteposition));
        schieber.style.left = links + 'px';
        sbpos.setAttribute('aria-valuenow', String(position));
        rollleistenwertzeigen();
    }

    // What a screen reader says of the scroll bar: the core's text of the position and em's slope.
    function rollleistenwertzeigen() {
        const zeiger = kern._ab_rollleistenwert(steigungda ? 1 : 0);
        sbpos.setAttribute('aria-valuetext', zeichenkette(zeiger, kern._ab_rollleistenwertlaenge()));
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
    const rollen = (aktion) => setzeposition(kern._ab_rollen(aktion, position));

    function wiederholen(element, aktion, weiter) {
        rollen(aktion);
        element.classList.add('gedrueckt');
        const takt = (verzug) => {
            wiederholung.zeit = setTimeout(() => {
                if (!wiederholung || offen) {
                    return;
                }
                if (weiter()) {
                    rollen(aktion);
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
        if (!klickpruefen(sbpos)) {
            return;
        }
        sbpos.focus({ preventScroll: true });
        const ziel = ereignis.target;
        const x = ereignis.clientX - sbpos.getBoundingClientRect().left;
        if (ziel.id === 'sbpos-links') {
            wiederholen(ziel, 1, () => true); // a step back
        } else if (ziel.id === 'sbpos-rechts') {
            wiederholen(ziel, 0, () => true); // a step forward
        } else if (ziel === schieber) {
            ziehen = { zeiger: ereignis.pointerId, versatz: x - schieber.offsetLeft, anfang: position };
            schieber.setPointerCapture(ereignis.pointerId);
        } else {
            // The free track: a page step towards the click, repeated while the thumb has not
            // reached the pointer.
            const richtung = x < schieber.offsetLeft ? -1 : 1;
            wiederholen(sbpos, richtung < 0 ? 3 : 2, () => {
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

    // Keys in the order of the core's scroll keys.
    const rolltasten = ['ArrowRight', 'ArrowLeft', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];
    sbpos.addEventListener('keydown', (ereignis) => {
        const taste = rolltasten.indexOf(ereignis.key);
        if (ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey || taste < 0) {
            return;
        }
        setzeposition(kern._ab_rolltaste(taste, position));
        ereignis.preventDefault();
    });

    // ---- Mouse: a click on a control moves the focus before it acts; elsewhere it does not ----

    let klickverwerfen = false;

    function steuerelementunter(element) {
        for (let e = element; e && e !== flaeche; e = e.parentElement) {
            if (e.classList.contains('eintrag')) {
                return e.querySelector('input');
            }
            if (nummern.has(e) && e.matches('input, button, textarea, [role=scrollbar]')) {
                return e;
            }
        }
        return null;
    }

    // The rules decide whether the focus may move into `ziel`; false: the click has no effect.
    function klickpruefen(ziel) {
        kern._ab_klick(nummern.get(ziel));
        const liste = wirkungen();
        if (liste.some((w) => w.art === 'K')) {
            // The click under way is dropped now; the message comes after it.
            klickverwerfen = true;
            anwenden(liste.filter((w) => w.art !== 'K'));
            return false;
        }
        return true;
    }

    document.addEventListener('mousedown', (ereignis) => {
        klickverwerfen = false;
        if (aufgeklappt && kontextmenue.contains(ereignis.target)) {
            ereignis.preventDefault(); // the focus stays in the menu
            return;
        }
        if (offen) {
            if (!meldungsfenster.contains(ereignis.target)) {
                ereignis.preventDefault();
            }
            return;
        }
        const ziel = steuerelementunter(ereignis.target);
        if (!ziel || ziel.disabled || ereignis.button !== 0 || !kern) {
            ereignis.preventDefault(); // the plot, labels, frames and the menu keep the focus where it is
            return;
        }
        if (ziel === sbpos) {
            return; // its pointer events come first and have asked already
        }
        if (!klickpruefen(ziel)) {
            ereignis.preventDefault();
            ereignis.stopPropagation();
            return;
        }
        if (ziel instanceof HTMLTextAreaElement || (ziel instanceof HTMLInputElement && ziel.type === 'text')) {
            return; // the field takes the focus and the caret itself
        }
        ereignis.preventDefault();
        ziel.focus({ preventScroll: true });
    }, true);

    document.addEventListener('click', (ereignis) => {
        if ((klickverwerfen || offen) && !meldungsfenster.contains(ereignis.target)) {
            klickverwerfen = false;
            ereignis.preventDefault();
            ereignis.stopPropagation();
        }
    }, true);

    // ---- The context menu (the core's: of the plot field and the scroll bar) ----

    // Its rows are the core's, read anew each time it opens (the switches' state with them).
    // While it is open it holds the browser's focus; the window's focus stays with the control
    // that had it (see fensterfokus) and comes back there when it closes.
    const kontextmenue = $('kontextmenue');
    const langdruckzeit = 500; // ms a finger rests on a control to open its menu
    const langdruckweg = 8; // CSS pixels it may move meanwhile

    function menuezeilen(wo) {
        const zeilen = [];
        const anzahl = kern._ab_menue(nummern.get(wo));
        for (let i = 0; i < anzahl; ++i) {
            zeilen.push({
                befehl: kern._ab_menuezeilenbefehl(i),
                text: zeichenkette(kern._ab_menuezeilentext(i), kern._ab_menuezeilentextlaenge(i)),
                schalter: kern._ab_menuezeilenschalter(i) !== 0,
                an: kern._ab_menuezeilean(i) !== 0,
            });
        }
        return zeilen;
    }

    const menueeintraege = () => [...kontextmenue.querySelectorAll('.menuezeile')];

    // Opens the menu of the control `wo` with its top left corner at the client point (x, y);
    // where it would leave the view at the bottom it ends at `ausweich` instead (y unless given),
    // at the right it ends at x, and it never starts outside the view. `mittasten`: opened by a
    // key, so its first entry is highlighted at once. False when the control has no menu.
    function menueoeffnen(wo, x, y, mittasten, ausweich = y) {
        if (!kern || offen || aufgeklappt) {
            return false;
        }
        const zeilen = menuezeilen(wo);
        if (zeilen.length === 0) {
            return false;
        }
        langdruckbeenden();
        ziehenbeenden();
        kontextmenue.replaceChildren(...zeilen.map((z) => {
            const e = document.createElement('div');
            if (z.befehl === 0) {
                e.className = 'trenner';
                e.setAttribute('role', 'separator');
                return e;
            }
            e.className = 'menuezeile';
            e.tabIndex = -1;
            e.dataset.befehl = String(z.befehl);
            e.textContent = z.text;
            if (z.schalter) {
                e.setAttribute('role', 'menuitemcheckbox');
                e.setAttribute('aria-checked', z.an ? 'true' : 'false');
            } else {
                e.setAttribute('role', 'menuitem');
            }
            return e;
        }));
        aufgeklappt = { wo, zurueck: steuerelementmitfokus() };
        kontextmenue.style.left = '0px';
        kontextmenue.style.top = '0px';
        kontextmenue.hidden = false;
        const b = kontextmenue.offsetWidth;
        const h = kontextmenue.offsetHeight;
        const sichtbreite = document.documentElement.clientWidth;
        const sichthoehe = document.documentElement.clientHeight;
        kontextmenue.style.left = Math.max(0, x + b > sichtbreite ? Math.min(x, sichtbreite) - b : x) + 'px';
        kontextmenue.style.top = Math.max(0, y + h > sichthoehe ? Math.min(ausweich, sichthoehe) - h : y) + 'px';
        if (mittasten) {
            menueeintraege()[0].focus({ preventScroll: true });
        } else {
            kontextmenue.focus({ preventScroll: true });
        }
        return true;
    }

    // Closes the menu; the focus goes back to the control that had it, or to no control.
    function menueschliessen() {
        if (!aufgeklappt) {
            return;
        }
        const { zurueck } = aufgeklappt;
        aufgeklappt = null;
        const hatfokus = kontextmenue.contains(document.activeElement);
        kontextmenue.hidden = true;
        kontextmenue.replaceChildren();
        if (zurueck && istsichtbar(zurueck)) {
            zurueck.focus({ preventScroll: true });
        } else if (hatfokus && document.activeElement && document.activeElement !== document.body) {
            document.activeElement.blur();
        }
    }

    // An entry chosen: the menu closes first, so that the rules see the window as it is.
    function menuewahl(eintrag) {
        const befehl = Number(eintrag.dataset.befehl);
        menueschliessen();
        kern._ab_menuebefehl(befehl);
        anwenden(wirkungen());
    }

    // The keys while the menu is open; none of them reaches the window.
    function menuetaste(ereignis) {
        const eintraege = menueeintraege();
        const jetzt = eintraege.indexOf(document.activeElement);
        const gehezu = (i) => eintraege[(i + eintraege.length) % eintraege.length].focus({ preventScroll: true });
        switch (ereignis.key) {
        case 'ArrowDown': gehezu(jetzt < 0 ? 0 : jetzt + 1); break;
        case 'ArrowUp': gehezu(jetzt < 0 ? -1 : jetzt - 1); break;
        case 'Home': gehezu(0); break;
        case 'End': gehezu(-1); break;
        case 'Enter':
        case ' ':
            if (jetzt >= 0 && !ereignis.repeat) {
                menuewahl(eintraege[jetzt]);
            }
            break;
        case 'Escape':
        case 'Tab':
        case 'ContextMenu':
        case 'Alt':
            menueschliessen();
            break;
        case 'F10':
            if (ereignis.shiftKey) {
                menueschliessen();
            }
            break;
        }
        ereignis.preventDefault();
        ereignis.stopPropagation();
    }

    kontextmenue.addEventListener('click', (ereignis) => {
        const eintrag = ereignis.target.closest('.menuezeile');
        if (eintrag && aufgeklappt) {
            menuewahl(eintrag);
        }
    });
    // The highlight follows the pointer; off the entries nothing is highlighted.
    kontextmenue.addEventListener('pointermove', (ereignis) => {
        const eintrag = ereignis.target.closest('.menuezeile');
        if (eintrag && document.activeElement !== eintrag) {
            eintrag.focus({ preventScroll: true });
        } else if (!eintrag && ereignis.pointerType === 'mouse' && document.activeElement !== kontextmenue) {
            kontextmenue.focus({ preventScroll: true });
        }
    });
    kontextmenue.addEventListener('pointerleave', (ereignis) => {
        if (aufgeklappt && ereignis.pointerType === 'mouse') {
            kontextmenue.focus({ preventScroll: true });
        }
    });
    // A press anywhere else closes it before that press does what it does.
    document.addEventListener('pointerdown', (ereignis) => {
        if (aufgeklappt && !kontextmenue.contains(ereignis.target)) {
            menueschliessen();
        }
    }, true);
    window.addEventListener('resize', () => menueschliessen());
    $('fenster').addEventListener('scroll', () => menueschliessen());

    // Which control has the program's menu is the core's: the page asks for the control under
    // the pointer or with the focus, and a control without entries keeps the browser's own menu.
    function steuerelementvon(element) {
        for (let e = element; e && e !== document.body; e = e.parentElement) {
            if (nummern.has(e)) {
                return e;
            }
        }
        return null;
    }

    // The mouse's right button (or the browser's own way to ask for a context menu).
    document.addEventListener('contextmenu', (ereignis) => {
        if (aufgeklappt || kontextmenue.contains(ereignis.target)) {
            ereignis.preventDefault(); // asked for again by the key that opened it
            return;
        }
        const wo = steuerelementvon(ereignis.target);
        if (wo && menueoeffnen(wo, ereignis.clientX, ereignis.clientY, false)) {
            ereignis.preventDefault();
        }
    });

    // The context-menu key or Shift+F10: the menu of the control with the focus opens under it
    // (under the scroll bar's thumb), or above it where there is no room below.
    document.addEventListener('keydown', (ereignis) => {
        if (ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey ||
            !(ereignis.key === 'ContextMenu' || (ereignis.key === 'F10' && ereignis.shiftKey))) {
            return;
        }
        const wo = steuerelementmitfokus();
        if (!wo) {
            return;
        }
        const k = (wo === sbpos ? schieber : wo).getBoundingClientRect();
        if (menueoeffnen(wo, k.left, k.bottom, true, k.top)) {
            ereignis.preventDefault();
        }
    });

    // A finger resting on a control: the menu opens after a while unless it moved away or was
    // lifted; a finger that moves pans the window as before, and one that holds the scroll
    // bar's arrow or thumb keeps doing that.
    let langdruck = null;

    function langdruckbeenden() {
        if (langdruck) {
            clearTimeout(langdruck.zeit);
            langdruck = null;
        }
    }

    document.addEventListener('pointerdown', (ereignis) => {
        langdruckbeenden();
        const wo = steuerelementvon(ereignis.target);
        if (ereignis.pointerType === 'mouse' || !ereignis.isPrimary || offen || !kern || !wo) {
            return;
        }
        const x = ereignis.clientX;
        const y = ereignis.clientY;
        langdruck = {
            zeiger: ereignis.pointerId,
            x,
            y,
            zeit: setTimeout(() => {
                langdruck = null;
                if (!wiederholung && !ziehen) {
                    menueoeffnen(wo, x, y, false);
                }
            }, langdruckzeit),
        };
    });
    document.addEventListener('pointermove', (ereignis) => {
        if (langdruck && ereignis.pointerId === langdruck.zeiger &&
            Math.hypot(ereignis.clientX - langdruck.x, ereignis.clientY - langdruck.y) > langdruckweg) {
            langdruckbeenden();
        }
    });
    for (const art of ['pointerup', 'pointercancel']) {
        document.addEventListener(art, () => langdruckbeenden());
    }

    // ---- Clipboard and downloads: the browser's own, nothing is sent or kept ----

    // The picture as the canvas shows it: the pass's pixels at the device's ratio, labels included.
    function bildalspng() {
        return new Promise((fertig, fehler) => {
            pbzfeld.toBlob((b) => (b ? fertig(b) : fehler(new Error('toBlob'))), 'image/png');
        });
    }

    // A refusal of the clipboard (no permission, no focus) leaves it as it was: the browser
    // shows nothing of its own, and the page has no text for it.
    function ablageverweigert(grund) {
        console.warn('Zwischenablage:', grund);
    }

    // The clipboard item is handed over at once with the picture still to come, so that the
    // write stays within the user's action.
    function bildkopieren() {
        if (!navigator.clipboard || typeof navigator.clipboard.write !== 'function' || typeof ClipboardItem !== 'function') {
            ablageverweigert('kein Schreiben von Bildern');
            return;
        }
        navigator.clipboard.write([new ClipboardItem({ 'image/png': bildalspng() })]).catch(ablageverweigert);
    }

    // Text through the asynchronous clipboard, or where that is missing or refuses, through the
    // copy command's event.
    function textkopieren(text) {
        const perbefehl = () => {
            const fuellen = (ereignis) => {
                ereignis.clipboardData.setData('text/plain', text);
                ereignis.preventDefault();
            };
            document.addEventListener('copy', fuellen);
            try {
                if (!document.execCommand('copy')) {
                    ablageverweigert('copy');
                }
            } finally {
                document.removeEventListener('copy', fuellen);
            }
        };
        if (navigator.clipboard && typeof navigator.clipboard.writeText === 'function') {
            navigator.clipboard.writeText(text).catch(perbefehl);
        } else {
            perbefehl();
        }
    }

    // A download of the data under `name` through a link to it in the browser's memory.
    function herunterladen(daten, name) {
        const adresse = URL.createObjectURL(daten);
        const verweis = document.createElement('a');
        verweis.href = adresse;
        verweis.download = name;
        verweis.hidden = true;
        document.body.append(verweis);
        verweis.click();
        verweis.remove();
        // The browser has taken the data by then; the address is not needed afterwards.
        setTimeout(() => URL.revokeObjectURL(adresse), 60000);
    }

    function pngspeichern(name) {
        bildalspng().then((b) => herunterladen(b, name), (grund) => console.warn('PNG:', grund));
    }

    // The core's picture as vector drawing, UTF-8.
    function svgspeichern(name) {
        const zeiger = kern._ab_svgbild();
        const laenge = kern._ab_svgbildlaenge();
        const text = kern.HEAPU8.slice(zeiger, zeiger + laenge);
        anwenden(wirkungen());
        if (laenge > 0) {
            herunterladen(new Blob([text], { type: 'image/svg+xml' }), name);
        }
    }

    // ---- Keyboard ----

    document.addEventListener('keydown', (ereignis) => {
        if (aufgeklappt) {
            menuetaste(ereignis);
            return;
        }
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
        const taste = { Tab: 0, Enter: 1 }[ereignis.key];
        if (taste === undefined || !kern) {
            return;
        }
        if (kern._ab_taste(taste, ereignis.shiftKey ? 1 : 0, mitzusatz ? 1 : 0)) {
            ereignis.preventDefault();
        }
        anwenden(wirkungen());
    }, true);

    // ---- Wiring ----

    for (const r of radios) {
        r.addEventListener('change', () => {
            kern._ab_koeffanpassen();
            anwenden(wirkungen());
        });
    }
    bnfunkt.addEventListener('click', () => {
        if (kern) {
            neuewtabelle();
        }
    });
    for (const id of ['Button1', 'Anleitung1', 'Info1', 'bhilfeende', 'Button5']) {
        $(id).addEventListener('click', () => {
            if (kern) {
                befehl($(id));
            }
        });
    }
    window.addEventListener('languagechange', () => {
        trenner = dezimaltrennerlesen();
        if (kern) {
            kern._ab_trennergeaendert();
            anwenden(wirkungen());
        }
    });

    trenner = dezimaltrennerlesen();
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

    // The labels of the last completed pass: the top left corner of each one's cell in the
    // field's own pixels (the core gives the device's), and its text.
    function beschriftungen() {
        const liste = [];
        const s = kern._ab_passverhaeltnis();
        for (let i = 0; i < kern._ab_beschriftungen(); ++i) {
            liste.push([
                Math.round(kern._ab_beschriftungx(i) / s),
                Math.round(kern._ab_beschriftungy(i) / s),
                zeichenkette(kern._ab_beschriftungstext(i), kern._ab_beschriftungstextlaenge(i)),
            ]);
        }
        return liste;
    }

    // What the tests read: the state of the window as the desktop program reports it.
    window.ableitung = {
        bereit,
        zustand() {
            const fokus = fensterfokus();
            return {
                em: em.value,
                emLinks: em.offsetLeft,
                feldsichtbar,
                fwerte: kern ? hex(kern._ab_fwerte()) : null,
                ablwerte: kern ? hex(kern._ab_ablwerte()) : null,
                fokus: fokus ? fokus.id : null,
                meldung: offen ? { titel: offen.titel, text: offen.text } : null,
                beschriftungen: kern ? beschriftungen() : [],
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
    // object is completed here (the core asks for text widths and the controls' state only
    // while it handles a call), and taken at once when it is running already.
    const kerngeladen = new Promise((r) => {
        const modul = window.Module || (window.Module = {});
        modul.textbreite = textbreite;
        modul.abfrage = abfrage;
        if (modul.calledRun) {
            r(modul);
        } else {
            modul.onRuntimeInitialized = () => r(modul);
        }
    });

    kerngeladen.then((modul) => {
        kern = modul;
        const anzahl = kern._ab_elementanzahl();
        elemente = new Array(anzahl).fill(null);
        for (let i = 1; i < anzahl; ++i) {
            elemente[i] = $(zeichenkette(kern._ab_elementname(i), kern._ab_elementnamelaenge(i)));
            if (elemente[i]) {
                nummern.set(elemente[i], i);
            }
        }
        hoechsteposition = kern._ab_groessteposition();
        rollleistezeigen();
        kern._ab_start(); // the texts, the fields of the kind and the focus
        const start = wirkungen();
        anwenden(start);
        return schrift.then(() => start);
    }).then((start) => {
        messer.font = schriftgroesse + 'px ' + schriftfamilie;
        verhaeltnisbeobachten();
        menue.inert = false;
        fenster.inert = false;
        // An inert window takes no focus: the start's focus once more.
        anwenden(start.filter((w) => w.art === 'F'));
        fzeichnen(); // the window is first shown: the first pass, from tables of zeros
        bereitmelden();
    });
})();
