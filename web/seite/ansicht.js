// A part of the page's script (see zustand.js): the view, in the window's designed layout or in the narrow one.

    // ---- The view ----

    // The style lays the page out in one column (the narrow layout) while it is narrower than
    // the layout table says and upright. A phone or tablet lays the page out at its own width
    // only where that makes it narrow (the document's setting, which holds until this part
    // runs); any other at the client area's designed width, scaled to its screen, so that the
    // whole window shows at first. Turned, it is laid out anew. A desktop browser ignores the
    // setting: its window's width decides.
    const schmal = window.matchMedia(anordnung.schmal);
    const hochkant = window.matchMedia('(orientation: portrait)');
    const ansicht = document.querySelector('meta[name="viewport"]');
    const eigenebreite = ansicht.content;

    function ansichtwaehlen() {
        // The screen's shorter side: some browsers do not swap its width and height when it turns.
        const schmalesgeraet = Math.min(screen.width, screen.height) < anordnung.schmalbis && hochkant.matches;
        const inhalt = schmalesgeraet ? eigenebreite : 'width=' + anordnung.fensterbreite;
        if (ansicht.content !== inhalt) {
            ansicht.content = inhalt;
        }
    }
    ansichtwaehlen();
    hochkant.addEventListener('change', ansichtwaehlen);
