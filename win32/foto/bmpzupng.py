#!/usr/bin/env python3
"""Converts a 24-bit BMP file (as win32foto writes it) into a PNG file, with the standard
library only.

    python3 bmpzupng.py bild.bmp bild.png
"""
import struct, sys, zlib
d = open(sys.argv[1], 'rb').read()
off = struct.unpack_from('<I', d, 10)[0]
w, h = struct.unpack_from('<ii', d, 18)
bpp = struct.unpack_from('<H', d, 28)[0]
assert bpp == 24
row = (w * 3 + 3) // 4 * 4
zeilen = []
for y in range(abs(h)):
    src = y if h < 0 else abs(h) - 1 - y
    line = d[off + src * row: off + src * row + w * 3]
    rgb = bytearray(w * 3)
    rgb[0::3] = line[2::3]; rgb[1::3] = line[1::3]; rgb[2::3] = line[0::3]
    zeilen.append(b'\0' + bytes(rgb))
raw = b''.join(zeilen)
def chunk(t, b):
    return struct.pack('>I', len(b)) + t + b + struct.pack('>I', zlib.crc32(t + b) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, abs(h), 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
open(sys.argv[2], 'wb').write(png)
