// A part of the page's script (see zustand.js): the keys and the controls' events wired to the core.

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

    // Until the core is loaded the window takes no input.
    const menue = $('menue');
    const fenster = $('fenster');
    menue.inert = true;
    fenster.inert = true;
