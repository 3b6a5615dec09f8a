// A part of the page's script (see zustand.js): which click moves the focus.

    // ---- Mouse: a click on a control moves the focus before it acts; elsewhere it does not ----

    let klickverwerfen = false;

    function steuerelementunter(element) {
        for (let e = element; e && e !== flaeche; e = e.parentElement) {
            if (e.classList.contains('eintrag')) {
                return e.querySelector('input');
            }
            if (nummern.has(e) && e.matches('input, button, textarea, [role=scrollbar], [role=grid]')) {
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
