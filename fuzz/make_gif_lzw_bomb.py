#!/usr/bin/env python3
"""Writes a GIF of about 64 KB whose LZW data expands to about 170 million indices.

The screen is 1 x 1, the frame 30000 x 30000: a run of colour 0 coded as ever longer
strings until the code table is full, then the longest string over and over.

    fuzz/make_gif_lzw_bomb.py tests/fixtures/damaged/gif-lzw-bomb-64k.gif
"""
import struct
import sys

TARGET = 64 * 1024


def lzw_codes(count):
    """(code, width) pairs: clear, colour 0, then code `next` until the table is full."""
    width, nxt = 3, 6
    yield 4, width
    yield 0, width
    for _ in range(count):
        yield (nxt if nxt < 4096 else 4095), width
        if nxt < 4096:
            nxt += 1
            if nxt == (1 << width) and width < 12:
                width += 1


def pack(codes):
    out, bits, n = bytearray(), 0, 0
    for code, width in codes:
        bits |= code << n
        n += width
        while n >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            n -= 8
    if n:
        out.append(bits & 0xFF)
    return bytes(out)


def main():
    head = b"GIF89a" + struct.pack("<HHBBB", 1, 1, 0x80, 0, 0) + b"\x00\x00\x00\xff\xff\xff"
    head += b"\x2c" + struct.pack("<HHHHB", 0, 0, 30000, 30000, 0) + b"\x02"
    budget = TARGET - len(head) - 2
    data = pack(lzw_codes(budget * 8 // 12))
    data = data[: budget * 255 // 256]
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    with open(sys.argv[1], "wb") as f:
        f.write(head + blocks + b"\x00\x3b")


if __name__ == "__main__":
    main()
