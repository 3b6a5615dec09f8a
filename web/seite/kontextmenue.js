// A part of the page's script (see zustand.js): the context menu, by mouse, finger or key.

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
    // key, so its first entry is highlighted at once; `finger`: opened by a touch, so its rows
    // are high enough for a finger. False when the control has no menu.
    function menueoeffnen(wo, x, y, mittasten, ausweich = y, finger = false) {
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
        kontextmenue.classList.toggle('finger', finger);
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
        // A finger's long press can come as this event too (a pointer event of its kind).
        const finger = ereignis.pointerType === 'touch' || ereignis.pointerType === 'pen';
        if (wo && menueoeffnen(wo, ereignis.clientX, ereignis.clientY, false, ereignis.clientY, finger)) {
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
                    menueoeffnen(wo, x, y, false, y, true);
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
