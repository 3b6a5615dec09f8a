// A part of the page's script (see zustand.js): the modal message box.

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
