//# allFunctionsCalledOnLoad
// (The line above asks V8 to compile every function of the page's script while it loads the
// script, on a thread of its own, and not each one when it is first called: most of them run
// before the first picture.)
//
// The first part of the page's script: base64 text to bytes, by the browser itself where it
// can. The core's WebAssembly and the font come in the script as such text (a page opened as a
// file may not load a file beside it).
function ableitungbytes(base64) {
    'use strict';
    if (typeof Uint8Array.fromBase64 === 'function') {
        return Uint8Array.fromBase64(base64);
    }
    const zeichen = atob(base64);
    const bytes = new Uint8Array(zeichen.length);
    for (let i = 0; i < zeichen.length; ++i) {
        bytes[i] = zeichen.charCodeAt(i);
    }
    return bytes;
}

// The core's instance, made as the core's loader would make it, at once as the script runs, but
// from these bytes themselves: that loader copies them first.
function ableitungkern(bytes) {
    'use strict';
    return (importe, fertig) => {
        const instanz = new WebAssembly.Instance(new WebAssembly.Module(bytes), importe);
        fertig(instanz);
        return instanz.exports;
    };
}
