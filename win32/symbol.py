#!/usr/bin/env python3
"""Writes the program's icon (an XPM of 32 x 32 pixels) as a Windows icon file: one image of
16 colours (4 bits a pixel, the standard palette of 16 colours), no transparent pixel.

    python3 symbol.py ableitung.xpm ableitung.ico
"""
import re
import struct
import sys

# The 16 standard colours, in the order of the Windows palette.
PALETTE = [
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
]


def read_xpm(path):
    strings = re.findall(r'"((?:[^"\\]|\\.)*)"', open(path, encoding="ascii").read())
    width, height, colours, per_pixel = (int(v) for v in strings[0].split()[:4])
    table = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if not value.startswith("#") or len(value) != 7:
            sys.exit(f"{path}: colour {value!r} is not #RRGGBB")
        rgb = int(value[1:], 16)
        if rgb not in PALETTE:
            sys.exit(f"{path}: colour {value} is not one of the 16 standard colours")
        table[key] = PALETTE.index(rgb)
    rows = strings[1 + colours:1 + colours + height]
    pixels = [[table[row[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)] for row in rows]
    return width, height, pixels


def main():
    width, height, pixels = read_xpm(sys.argv[1])
    # The image: a bitmap header (height counts the colour and the mask image), the palette,
    # the rows bottom up at 4 bits a pixel, then the AND mask at 1 bit (all 0: opaque). Rows are
    # padded to 4 bytes.
    colour_row = ((width * 4 + 31) // 32) * 4
    mask_row = ((width + 31) // 32) * 4
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0,
                         (colour_row + mask_row) * height, 0, 0, 16, 0)
    palette = b"".join(struct.pack("<BBBB", c & 0xFF, (c >> 8) & 0xFF, c >> 16, 0) for c in PALETTE)
    colour = b""
    for row in reversed(pixels):
        packed = bytearray(colour_row)
        for x, index in enumerate(row):
            packed[x // 2] |= index << (4 if x % 2 == 0 else 0)
        colour += bytes(packed)
    image = header + palette + colour + bytes(mask_row * height)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", width % 256, height % 256, 16, 0, 1, 4,
                                                            len(image), 6 + 16)
    with open(sys.argv[2], "wb") as out:
        out.write(directory + image)


if __name__ == "__main__":
    main()
