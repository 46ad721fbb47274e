#!/usr/bin/env python3
"""Writes the image target's hand-made seeds: small PNGs of every colour type and bit depth the decoder
takes (interlaced among them) and JPEGs made by cjpeg (baseline, progressive, grey, subsampled).

usage: make-image-seeds.py FOLDER   (cjpeg from libjpeg-turbo-progs for the JPEGs)
"""
import os
import struct
import subprocess
import sys
import zlib

W, H = 9, 7


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def pixel(x, y):
    return (x * 28) & 255, (y * 36) & 255, ((x + y) * 16) & 255, 255 if (x + y) % 3 else 96


def samples(colour, depth, x, y):
    r, g, b, a = pixel(x, y)
    grey = (r + g + b) // 3
    scale = (1 << depth) - 1
    if colour == 0:
        return [grey * scale // 255]
    if colour == 2:
        return [v * scale // 255 for v in (r, g, b)]
    if colour == 3:
        return [(x + y * W) % (1 << depth)]
    if colour == 4:
        return [grey * scale // 255, a * scale // 255]
    return [v * scale // 255 for v in (r, g, b, a)]


def row_bytes(colour, depth, xs, y):
    bits = []
    for x in xs:
        for s in samples(colour, depth, x, y):
            bits.append(s)
    if depth == 16:
        return b"".join(struct.pack(">H", s) for s in bits)
    if depth == 8:
        return bytes(bits)
    out, acc, n = bytearray(), 0, 0
    for s in bits:
        acc = (acc << depth) | s
        n += depth
        if n == 8:
            out.append(acc)
            acc, n = 0, 0
    if n:
        out.append(acc << (8 - n))
    return bytes(out)


ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def png(colour, depth, interlaced=False):
    raw = bytearray()
    passes = ADAM7 if interlaced else [(0, 0, 1, 1)]
    for x0, y0, dx, dy in passes:
        xs = list(range(x0, W, dx))
        if not xs:
            continue
        for y in range(y0, H, dy):
            raw += bytes([0])
            raw += row_bytes(colour, depth, xs, y)
    header = struct.pack(">IIBBBBB", W, H, depth, colour, 0, 0, 1 if interlaced else 0)
    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    if colour == 3:
        entries = 1 << depth
        out += chunk(b"PLTE", bytes(v for i in range(entries) for v in pixel(i, i)[:3]))
        out += chunk(b"tRNS", bytes(pixel(i, i)[3] for i in range(entries)))
    return out + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def ppm():
    body = bytes(v for y in range(H * 2) for x in range(W * 2) for v in pixel(x, y)[:3])
    return b"P6\n%d %d\n255\n" % (W * 2, H * 2) + body


def main(folder):
    os.makedirs(folder, exist_ok=True)
    kinds = {"grey1": (0, 1), "grey8": (0, 8), "grey16": (0, 16), "rgb8": (2, 8), "rgb16": (2, 16),
             "palette2": (3, 2), "palette8": (3, 8), "grey-alpha8": (4, 8), "rgba8": (6, 8), "rgba16": (6, 16)}
    for name, (colour, depth) in kinds.items():
        with open(os.path.join(folder, "made-%s.png" % name), "wb") as f:
            f.write(png(colour, depth))
    with open(os.path.join(folder, "made-rgb8-interlaced.png"), "wb") as f:
        f.write(png(2, 8, interlaced=True))
    source = ppm()
    for name, args in {"baseline": [], "progressive": ["-progressive"], "grey": ["-grayscale"],
                       "full-chroma": ["-sample", "1x1"], "optimized": ["-optimize", "-restart", "1"]}.items():
        data = subprocess.run(["cjpeg", "-quality", "75"] + args, input=source, capture_output=True, check=True)
        with open(os.path.join(folder, "made-%s.jpg" % name), "wb") as f:
            f.write(data.stdout)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
