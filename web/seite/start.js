// A part of the page's script (see zustand.js): the start (core, font, the tests' view); it closes the scope.

    // ---- Start: the core and the font, then the first paint ----

    let bereitmelden;
    const bereit = new Promise((r) => {
        bereitmelden = r;
    });
    // The first complete picture on the canvas, before the window is ready (for the figures).
    let erstesbildmelden;
    const erstesbild = new Promise((r) => {
        erstesbildmelden = r;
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
        erstesbild,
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
                ...(tabellenzustand() ? { tabelle: tabellenzustand() } : {}),
            };
        },
        tabellenzelle,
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

    // Core and font at hand, the window is set up and drawn at once; the browser shows it in
    // the frame after this script's task (index.html holds the page's rendering back until this
    // script has run, so no earlier frame shows the window without its font and picture).
    Promise.all([kerngeladen, schrift]).then(([modul]) => {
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
        messer.font = schriftgroesse + 'px ' + schriftfamilie;
        verhaeltnisbeobachten();
        menue.inert = false;
        fenster.inert = false;
        kern._ab_start(); // the texts, the fields of the kind and the focus
        anwenden(wirkungen());
        fzeichnen(); // the window is first shown: the first pass, from tables of zeros
        erstesbildmelden();
        // After the frame that shows it, the browser's decimal symbol: where it is another one
        // than the page presumed, as after a change of the browser's language (the first
        // picture, from tables of zeros, shows no decimal number; efdx's text is written anew).
        return new Promise((weiter) => requestAnimationFrame(() => setTimeout(weiter, 0)));
    }).then(() => {
        const neu = dezimaltrennerlesen();
        if (neu !== trenner) {
            trenner = neu;
            kern._ab_trennergeaendert();
            anwenden(wirkungen());
        }
        bereitmelden();
        dienstanmelden();
    });

    // Served over http(s), the page keeps its own files for a start without a network: its
    // service worker (dienst.js). Opened as a file it has none and needs none. The browser asks
    // the server for a changed worker at each start; `updateViaCache: 'none'` past any cache.
    function dienstanmelden() {
        if ((location.protocol === 'http:' || location.protocol === 'https:') && navigator.serviceWorker) {
            navigator.serviceWorker.register('dienst.js', { updateViaCache: 'none' }).catch(() => {
                // without it the page works as before, only not without a network
            });
        }
    }
})();
