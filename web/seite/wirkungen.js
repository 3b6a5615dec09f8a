// A part of the page's script (see zustand.js): the core's effects, applied in order.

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
        // The designed window does not scroll to it, as the desktop's does not; in the narrow
        // layout's long column the control comes into view.
        ziel.focus({ preventScroll: !schmal.matches });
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
                em.style.setProperty('--links', String(w.zahl)); // its left edge, as the style places it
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
            case 'I': tabelleninhaltlesen(); break;
            case 'H': tabellenmarkenzeigen(); break;
            }
        }
    }
