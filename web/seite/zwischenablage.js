// A part of the page's script (see zustand.js): the clipboard and the downloads.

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
