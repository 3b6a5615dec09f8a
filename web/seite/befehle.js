// A part of the page's script (see zustand.js): the buttons' commands and the window's end.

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
