#!/usr/bin/env python3
"""Converts an X window dump (xwd) of a TrueColor window into a PNG, with no image library.

Usage: xwd-to-png.py IN.xwd OUT.png

The header is 25 big-endian 32-bit fields (header_size, version, pixmap format, depth, width,
height, x offset, byte order, bitmap unit, bit order, pad, bits_per_pixel, bytes_per_line, visual
class, red/green/blue masks, ...); the window name fills the rest of header_size, then come
ncolors colour entries of 12 bytes, then height rows of bytes_per_line bytes.
"""
import struct
import sys
import zlib


def shift_of(mask):
    shift = 0
    while mask and not mask & 1:
        mask >>= 1
        shift += 1
    return shift, mask


def read_xwd(data):
    fields = struct.unpack(">25I", data[:100])
    header_size, version = fields[0], fields[1]
    if version != 7:
        raise ValueError("not an X11 window dump (version %d)" % version)
    width, height = fields[4], fields[5]
    byte_order = fields[7]
    bits_per_pixel, bytes_per_line = fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    if bits_per_pixel not in (24, 32):
        raise ValueError("only 24- and 32-bit TrueColor dumps are handled (got %d)" % bits_per_pixel)
    start = header_size + ncolors * 12
    step = bits_per_pixel // 8
    endian = "little" if byte_order == 0 else "big"
    channels = [shift_of(m) for m in masks]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        if len(line) < width * step:
            raise ValueError("the dump ends early, at row %d" % y)
        out = bytearray(b"\x00")  # PNG filter type 0 for the row
        for x in range(0, width * step, step):
            pixel = int.from_bytes(line[x:x + step], endian)
            for shift, size in channels:
                value = (pixel >> shift) & size
                out.append(value * 255 // size if size else 0)
        rows.append(bytes(out))
    return width, height, b"".join(rows)


def write_png(path, width, height, raw):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    with open(sys.argv[1], "rb") as dump:
        width, height, raw = read_xwd(dump.read())
    write_png(sys.argv[2], width, height, raw)
    return 0


if __name__ == "__main__":
    sys.exit(main())
