// A part of the page's script (see zustand.js): the scroll bar widget (arrows, track, thumb, wheel, keys).

    // posanpassen: every change of the position repaints at once.
    function setzeposition(neu) {
        neu = Math.max(0, Math.min(hoechsteposition, neu));
        if (neu === position) {
            return;
        }
        position = neu;
        rollleistezeigen();
        fzeichnen();
    }

    // ---- The scroll bar ----

    let hoechsteposition = 1; // the core's, once it is loaded
    const ziehweite = 60;

    // Its parts as laid out (the narrow layout's are larger): an arrow's width, the thumb's and
    // the thumb's travel between the arrows. Measured when first needed, not at the start, where
    // the thumb lies at the left arrow as the style puts it; anew when the layout changes them.
    let leiste = null;
    function leistenmasse() {
        if (!leiste) {
            const pfeil = $('sbpos-links').offsetWidth;
            const breite = schieber.offsetWidth;
            leiste = { pfeil, schieber: breite, spanne: sbpos.clientWidth - 2 * pfeil - breite };
        }
        return leiste;
    }

    function schieberzeigen() {
        if (position === 0) {
            schieber.style.left = '';
            return;
        }
        const { pfeil, spanne } = leistenmasse();
        schieber.style.left = pfeil + Math.floor((2 * position * spanne + hoechsteposition) / (2 * hoechsteposition)) + 'px';
    }

    const leistenbeobachter = new ResizeObserver(() => {
        leiste = null;
        schieberzeigen();
    });
    leistenbeobachter.observe(sbpos);
    leistenbeobachter.observe(schieber);

    function rollleistezeigen() {
        schieberzeigen();
        sbpos.setAttribute('aria-valuenow', String(position));
        rollleistenwertzeigen();
    }

    // What a screen reader says of the scroll bar: the core's text of the position and em's slope.
    function rollleistenwertzeigen() {
        const zeiger = kern._ab_rollleistenwert(steigungda ? 1 : 0);
        sbpos.setAttribute('aria-valuetext', zeichenkette(zeiger, kern._ab_rollleistenwertlaenge()));
    }

    function wertausstelle(stelle) {
        const { spanne } = leistenmasse();
        if (stelle <= 0) {
            return 0;
        }
        if (stelle >= spanne) {
            return hoechsteposition;
        }
        return Math.floor((2 * hoechsteposition * stelle + spanne) / (2 * spanne));
    }

    let wiederholung = null;
    let ziehen = null;

    function ziehenbeenden() {
        if (wiederholung) {
            clearTimeout(wiederholung.zeit);
            wiederholung.element.classList.remove('gedrueckt');
            wiederholung = null;
        }
        if (ziehen) {
            try {
                schieber.releasePointerCapture(ziehen.zeiger);
            } catch (e) {
                // already released
            }
            ziehen = null;
        }
    }

    // A held arrow or track repeats its step, first after 500 ms, then every 50 ms.
    const rollen = (aktion) => setzeposition(kern._ab_rollen(aktion, position));

    function wiederholen(element, aktion, weiter) {
        rollen(aktion);
        element.classList.add('gedrueckt');
        const takt = (verzug) => {
            wiederholung.zeit = setTimeout(() => {
                if (!wiederholung || offen) {
                    return;
                }
                if (weiter()) {
                    rollen(aktion);
                }
                takt(50);
            }, verzug);
        };
        wiederholung = { element, zeit: 0, x: 0 };
        takt(500);
    }

    // The pointer events of the scroll bar come before mousedown: the focus rule runs here first.
    sbpos.addEventListener('pointerdown', (ereignis) => {
        ereignis.preventDefault();
        if (offen || ereignis.button !== 0) {
            return;
        }
        if (!klickpruefen(sbpos)) {
            return;
        }
        sbpos.focus({ preventScroll: true });
        const ziel = ereignis.target;
        const x = ereignis.clientX - sbpos.getBoundingClientRect().left;
        if (ziel.id === 'sbpos-links') {
            wiederholen(ziel, 1, () => true); // a step back
        } else if (ziel.id === 'sbpos-rechts') {
            wiederholen(ziel, 0, () => true); // a step forward
        } else if (ziel === schieber) {
            ziehen = { zeiger: ereignis.pointerId, versatz: x - schieber.offsetLeft, anfang: position };
            schieber.setPointerCapture(ereignis.pointerId);
        } else {
            // The free track: a page step towards the click, repeated while the thumb has not
            // reached the pointer.
            const richtung = x < schieber.offsetLeft ? -1 : 1;
            wiederholen(sbpos, richtung < 0 ? 3 : 2, () => {
                const s = schieber.offsetLeft;
                const px = wiederholung.x;
                return richtung < 0 ? px < s : px >= s + leistenmasse().schieber;
            });
            wiederholung.x = x;
        }
    });

    sbpos.addEventListener('pointermove', (ereignis) => {
        const x = ereignis.clientX - sbpos.getBoundingClientRect().left;
        if (wiederholung) {
            wiederholung.x = x;
        }
        if (ziehen && ereignis.pointerId === ziehen.zeiger) {
            // Dragged too far away from the bar, the thumb goes back to where the drag began.
            const r = sbpos.getBoundingClientRect();
            const weit = ereignis.clientX < r.left - ziehweite || ereignis.clientX >= r.right + ziehweite ||
                ereignis.clientY < r.top - ziehweite || ereignis.clientY >= r.bottom + ziehweite;
            setzeposition(weit ? ziehen.anfang : wertausstelle(x - ziehen.versatz - leistenmasse().pfeil));
        }
    });

    for (const art of ['pointerup', 'pointercancel', 'lostpointercapture']) {
        sbpos.addEventListener(art, () => ziehenbeenden());
    }
    document.addEventListener('pointerup', () => ziehenbeenden());

    // The wheel moves three steps a notch, one repaint per wheel event; turning it away from
    // the user moves towards 0.
    let radrest = 0;
    sbpos.addEventListener('wheel', (ereignis) => {
        ereignis.preventDefault();
        if (offen) {
            return;
        }
        const delta = Math.abs(ereignis.deltaY) >= Math.abs(ereignis.deltaX) ? ereignis.deltaY : ereignis.deltaX;
        const rasten = ereignis.deltaMode === 1 ? delta / 3 : ereignis.deltaMode === 2 ? delta : delta / 100;
        radrest += rasten * 3;
        const schritte = Math.trunc(radrest);
        radrest -= schritte;
        if (schritte !== 0) {
            setzeposition(position + schritte);
        }
    }, { passive: false });

    // Keys in the order of the core's scroll keys.
    const rolltasten = ['ArrowRight', 'ArrowLeft', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];
    sbpos.addEventListener('keydown', (ereignis) => {
        const taste = rolltasten.indexOf(ereignis.key);
        if (ereignis.altKey || ereignis.ctrlKey || ereignis.metaKey || taste < 0) {
            return;
        }
        setzeposition(kern._ab_rolltaste(taste, position));
        ereignis.preventDefault();
    });
