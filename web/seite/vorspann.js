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
