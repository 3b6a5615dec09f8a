// A part of the page's script (see zustand.js): the plot field's canvas, the core's picture with its labels.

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

    // The pass draws the field at the device's pixels as it is laid out: at the device pixel
    // ratio in the designed layout; at the column's width in the narrow one, measured there when
    // first needed and anew when the field's size changes (then it is drawn anew).
    let feldmass = null; // CSS pixels per logical pixel of the field in the narrow layout
    let gezeichnetesverhaeltnis = 0;
    function passverhaeltnis() {
        const v = window.devicePixelRatio || 1;
        if (!schmal.matches) {
            return v;
        }
        if (feldmass === null) {
            feldmass = pbzfeld.getBoundingClientRect().width / anordnung.feldbreite;
        }
        return v * feldmass;
    }
    new ResizeObserver((eintraege) => {
        feldmass = eintraege[eintraege.length - 1].contentRect.width / anordnung.feldbreite;
        if (kern && gezeichnetesverhaeltnis !== 0 && passverhaeltnis() !== gezeichnetesverhaeltnis) {
            fzeichnen();
        }
    }).observe(pbzfeld);

    // fzeichnen: one whole pass; a pass that fails keeps the last complete picture.
    function fzeichnen() {
        if (!feldsichtbar) {
            return;
        }
        gezeichnetesverhaeltnis = passverhaeltnis();
        kern._ab_verhaeltnis(gezeichnetesverhaeltnis);
        const fertig = kern._ab_zeichnen();
        const liste = wirkungen();
        if (fertig) {
            bildzeigen();
        }
        anwenden(liste);
    }
