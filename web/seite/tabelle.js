// A part of the page's script (see zustand.js): the value table sgwerte, a grid that makes only the rows in view.

    // ---- The value table: its columns, texts, marks and keys are the core's ----

    // A scroll container whose body is as high as all 601 rows (the spacer); only the rows in
    // view and one beyond either end exist, each placed at its own height. Row elements that
    // leave the view are taken for those that come into it. A scroll step changes at most the
    // marks of four rows and, when the selected row leaves the view, the scroll offset and one
    // row at either end; the sizes it needs are kept from the last measure, so it reads none.
    const sgwerte = $('sgwerte');
    const tabellenkopfzeile = sgwerte.querySelector('.kopf > [role=row]');
    const tabellenkoerper = sgwerte.querySelector('.koerper');
    const tabellenzeilen = 601;
    const zeilenvorrat = 1; // rows made beyond either end of the view, for a scroll the compositor runs ahead
    let zeilenhoehe = 0; // the core's, once the table is first shown
    let tabellenspalten = []; // the core's column numbers, left to right
    let spaltenbreiten = [];
    const tabellenreihen = new Map(); // row number to its element
    const freiereihen = [];
    let gewaehltezeile = -1;
    let zweitezeile = -1;
    // Measured when the table is shown, its size changes or it is scrolled by the user.
    let sichtoben = 0;
    let sichthoehe = 0; // the rows' part of the view, below the header
    let kopfhoehe = 0;

    function zelltext(zeile, spalte) {
        const zeiger = kern._ab_tabellenzelle(zeile, spalte);
        return zeichenkette(zeiger, kern._ab_tabellenzellelaenge());
    }

    function tabellemessen() {
        sichtoben = sgwerte.scrollTop;
        kopfhoehe = tabellenkopfzeile.offsetHeight;
        sichthoehe = Math.max(0, sgwerte.clientHeight - kopfhoehe);
    }

    // The rows a page holds, for Page Up/Down: those wholly in view.
    const seitenzeilen = () => Math.max(1, Math.floor(sichthoehe / zeilenhoehe));

    function reihefuellen(reihe, zeile) {
        reihe.dataset.zeile = String(zeile);
        reihe.id = 'sgwerte-' + zeile;
        reihe.setAttribute('aria-rowindex', String(zeile + 2)); // the header is row 1
        reihe.style.transform = 'translateY(' + zeile * zeilenhoehe + 'px)';
        zellenfuellen(reihe, zeile);
        reihemarkieren(reihe, zeile);
    }

    // Each cell holds one text node; a text that stays is not written again. The core gives the
    // row's texts in one call, in the columns shown.
    function zellenfuellen(reihe, zeile) {
        const zellen = reihe.children;
        const texte = zeichenkette(kern._ab_tabellenzeile(zeile), kern._ab_tabellenzeilelaenge()).split('\t');
        for (let i = 0; i < tabellenspalten.length; ++i) {
            const text = texte[i];
            const knoten = zellen[i].firstChild;
            if (knoten.data !== text) {
                knoten.data = text;
            }
        }
    }

    function reihemarkieren(reihe, zeile) {
        reihe.classList.toggle('gewaehlt', zeile === gewaehltezeile);
        reihe.classList.toggle('zweite', zeile === zweitezeile);
        reihe.setAttribute('aria-selected', zeile === gewaehltezeile ? 'true' : 'false');
    }

    function neuereihe() {
        const reihe = document.createElement('div');
        reihe.className = 'zeile';
        reihe.setAttribute('role', 'row');
        zellenanlegen(reihe, 'gridcell');
        return reihe;
    }

    function zellenanlegen(reihe, rolle) {
        while (reihe.children.length > tabellenspalten.length) {
            reihe.lastElementChild.remove();
        }
        while (reihe.children.length < tabellenspalten.length) {
            const zelle = document.createElement('div');
            zelle.setAttribute('role', rolle);
            zelle.append('');
            reihe.append(zelle);
        }
        spaltenbreiten.forEach((b, i) => {
            reihe.children[i].style.width = b + 'px';
        });
    }

    // The rows from the view's top to its bottom, and one beyond: those outside go, the missing
    // ones come.
    function tabellenbereich() {
        if (zeilenhoehe === 0) {
            return;
        }
        const erste = Math.max(0, Math.floor(sichtoben / zeilenhoehe) - zeilenvorrat);
        const letzte = Math.min(tabellenzeilen - 1, Math.ceil((sichtoben + sichthoehe) / zeilenhoehe) + zeilenvorrat);
        for (const [zeile, reihe] of tabellenreihen) {
            if (zeile < erste || zeile > letzte) {
                tabellenreihen.delete(zeile);
                freiereihen.push(reihe);
            }
        }
        const neu = [];
        for (let zeile = erste; zeile <= letzte; ++zeile) {
            if (!tabellenreihen.has(zeile)) {
                const reihe = freiereihen.pop() || neuereihe();
                reihefuellen(reihe, zeile);
                tabellenreihen.set(zeile, reihe);
                if (!reihe.isConnected) {
                    neu.push(reihe);
                }
            }
        }
        for (const reihe of freiereihen) {
            reihe.remove();
        }
        freiereihen.length = 0;
        tabellenkoerper.append(...neu);
        aktivezeilesetzen();
    }

    // A screen reader follows the selected row while the table has the focus.
    let aktivezeile = null;
    function aktivezeilesetzen() {
        const neu = tabellenreihen.has(gewaehltezeile) ? 'sgwerte-' + gewaehltezeile : null;
        if (neu === aktivezeile) {
            return;
        }
        aktivezeile = neu;
        if (neu) {
            sgwerte.setAttribute('aria-activedescendant', neu);
        } else {
            sgwerte.removeAttribute('aria-activedescendant');
        }
    }

    // tabelleninhalt: the columns (headers, widths, the row height) and every row's texts anew.
    // The table is measured when it has just been shown or its columns changed; else its
    // size is the one the last measure or the size observer found.
    function tabelleninhaltlesen() {
        if (sgwerte.hidden) {
            return;
        }
        const spalten = [];
        for (let i = 0; i < kern._ab_tabellenspalten(); ++i) {
            spalten.push(kern._ab_tabellenspalte(i));
        }
        const hoehe = kern._ab_tabellenzeilenhoehe();
        if (hoehe !== zeilenhoehe || spalten.join() !== tabellenspalten.join()) {
            zeilenhoehe = hoehe;
            tabellenspalten = spalten;
            spaltenbreiten = spalten.map((s) => kern._ab_spaltenbreite(s));
            sgwerte.style.setProperty('--zeilenhoehe', zeilenhoehe + 'px');
            sgwerte.style.setProperty('--zeilenbreite', spaltenbreiten.reduce((a, b) => a + b, 0) + 'px');
            sgwerte.setAttribute('aria-colcount', String(spalten.length));
            tabellenkoerper.style.height = tabellenzeilen * zeilenhoehe + 'px';
            zellenanlegen(tabellenkopfzeile, 'columnheader');
            spalten.forEach((s, i) => {
                tabellenkopfzeile.children[i].textContent = zeichenkette(kern._ab_spaltentitel(s), kern._ab_spaltentitellaenge(s));
            });
            for (const [zeile, reihe] of tabellenreihen) {
                zellenanlegen(reihe, 'gridcell');
                reihefuellen(reihe, zeile);
            }
            sichthoehe = 0;
        } else {
            for (const [zeile, reihe] of tabellenreihen) {
                zellenfuellen(reihe, zeile);
            }
        }
        if (sichthoehe === 0) {
            tabellemessen();
        }
        tabellenbereich();
    }

    // tabellenmarken: the two marked rows, the selected one kept in view as a list keeps its
    // selected item: scrolled to the nearer edge when it lies outside.
    function tabellenmarkenzeigen() {
        if (sgwerte.hidden || zeilenhoehe === 0) {
            return;
        }
        const alt = [gewaehltezeile, zweitezeile];
        gewaehltezeile = kern._ab_tabellenmarkegewaehlt();
        zweitezeile = kern._ab_tabellenmarkezweite();
        const oben = gewaehltezeile * zeilenhoehe;
        let ziel = sichtoben;
        if (oben < sichtoben) {
            ziel = oben;
        } else if (oben + zeilenhoehe > sichtoben + sichthoehe) {
            ziel = oben + zeilenhoehe - sichthoehe;
        }
        // The scroll first: it lays out what is pending, and the marks then change no layout
        // before the frame's.
        if (ziel !== sichtoben) {
            sgwerte.scrollTop = ziel;
            sichtoben = ziel;
            eigenesrollen = true;
            requestAnimationFrame(() => {
                eigenesrollen = false; // the frame brought no scroll event: the offset stayed
            });
        }
        for (const zeile of new Set([...alt, gewaehltezeile, zweitezeile])) {
            const reihe = tabellenreihen.get(zeile);
            if (reihe) {
                reihemarkieren(reihe, zeile);
            }
        }
        tabellenbereich(); // at once, not a frame later with the scroll event
    }

    // The scroll that tabellenmarken made is known already: its event reads no layout.
    let eigenesrollen = false;
    function gerollt() {
        if (sgwerte.scrollTop !== sichtoben) {
            sichtoben = sgwerte.scrollTop;
            tabellenbereich();
        }
    }
    sgwerte.addEventListener('scroll', () => {
        if (eigenesrollen) {
            // A scroll of the user's in the same frame is seen once the frame is laid out.
            eigenesrollen = false;
            setTimeout(gerollt, 0);
        } else {
            gerollt();
        }
    }, { passive: true });
    new ResizeObserver(() => {
        if (sgwerte.hidden) {
            sichthoehe = 0; // measured anew when it is shown
        } else if (zeilenhoehe !== 0) {
            tabellemessen();
            tabellenbereich();
        }
    }).observe(sgwerte);

    // Keys in the order of the core's table keys; Ctrl+C copies the selected rows.
    const tabellentasten = ['ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];
    const kopiertaste = 6;
    sgwerte.addEventListener('keydown', (ereignis) => {
        if (ereignis.altKey || ereignis.metaKey || !kern) {
            return;
        }
        let taste = tabellentasten.indexOf(ereignis.key);
        if (ereignis.ctrlKey && (ereignis.key === 'c' || ereignis.key === 'C')) {
            taste = kopiertaste;
        }
        if (taste < 0) {
            return;
        }
        ereignis.preventDefault();
        kern._ab_tabellentaste(taste, seitenzeilen());
        anwenden(wirkungen());
    });

    // A click or a tap on a row moves the position there (the focus has come with the press).
    tabellenkoerper.addEventListener('click', (ereignis) => {
        const reihe = ereignis.target.closest('[role=row]');
        if (reihe && kern) {
            kern._ab_tabellenwahl(Number(reihe.dataset.zeile));
            anwenden(wirkungen());
        }
    });

    // For the tests: a cell's text as the core gives it.
    const tabellenzelle = (zeile, spalte) => (kern ? zelltext(zeile, spalte) : null);

    // For the comparison with the desktop window: what the table shows while it is shown, in the
    // desktop's form (its marks, its headers, the selected row's texts); null while it is hidden.
    function tabellenzustand() {
        if (sgwerte.hidden) {
            return null;
        }
        const reihe = tabellenreihen.get(gewaehltezeile);
        return {
            gewaehlt: gewaehltezeile,
            spalten: [...tabellenkopfzeile.children].map((z) => z.textContent),
            zeile: reihe ? [...reihe.children].map((z) => z.textContent) : [],
            zweite: zweitezeile,
        };
    }
