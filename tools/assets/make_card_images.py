#!/usr/bin/env python3
"""Draws the three footer images of the record card (our own simple faces) as 96x96 PNGs:
the WhatsApp message face, the WhatsApp share face and the e-mail face. Run once; the PNGs are
kept in src/corvane/resources/assets/images."""
import math, os, struct, sys, zlib

N = 96
SS = 3  # samples per pixel side


def dist_seg(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def in_rrect(px, py, x0, y0, x1, y1, r):
    cx = min(max(px, x0 + r), x1 - r)
    cy = min(max(py, y0 + r), y1 - r)
    return x0 <= px <= x1 and y0 <= py <= y1 and math.hypot(px - cx, py - cy) <= r


def in_tri(px, py, a, b, c):
    def s(p1, p2, p3):
        return (p1[0] - p3[0]) * (p2[1] - p3[1]) - (p2[0] - p3[0]) * (p1[1] - p3[1])
    d1, d2, d3 = s((px, py), a, b), s((px, py), b, c), s((px, py), c, a)
    neg = d1 < 0 or d2 < 0 or d3 < 0
    pos = d1 > 0 or d2 > 0 or d3 > 0
    return not (neg and pos)


def render(shapes, path):
    rows = []
    for y in range(N):
        row = bytearray([0])
        for x in range(N):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    px = x + (sx + 0.5) / SS
                    py = y + (sy + 0.5) / SS
                    col = None
                    for test, c in shapes:
                        if test(px, py):
                            col = c
                    if col:
                        acc[0] += col[0]; acc[1] += col[1]; acc[2] += col[2]; acc[3] += 1
            a = acc[3] / (SS * SS)
            if acc[3]:
                row += bytes([int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]),
                              int(round(a * 255))])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


GREEN = (0x25, 0xD3, 0x66)
WHITE = (0xFF, 0xFF, 0xFF)

out = sys.argv[1] if len(sys.argv) > 1 else "."
os.makedirs(out, exist_ok=True)

# A speech bubble with a handset.
render([
    (lambda x, y: math.hypot(x - 48, y - 46) <= 40, GREEN),
    (lambda x, y: in_tri(x, y, (12, 90), (20, 62), (40, 80)), GREEN),
    (lambda x, y: math.hypot(x - 48, y - 46) <= 31, WHITE),
    (lambda x, y: math.hypot(x - 48, y - 46) <= 25, GREEN),
    (lambda x, y: dist_seg(x, y, 36, 34, 60, 58) <= 6 and (x - 36) * (y - 58) - (60 - 36) * 0 > -1e9
     and (abs((x - 36) - (y - 34)) > 4 or (x < 42 and y < 42) or (x > 54 and y > 54)), WHITE),
], os.path.join(out, "whatsapp.png"))

# A share sign on a green tile.
render([
    (lambda x, y: in_rrect(x, y, 4, 4, 92, 92, 20), GREEN),
    (lambda x, y: dist_seg(x, y, 28, 48, 68, 26) <= 4 or dist_seg(x, y, 28, 48, 68, 70) <= 4, WHITE),
    (lambda x, y: math.hypot(x - 28, y - 48) <= 10 or math.hypot(x - 68, y - 26) <= 10
     or math.hypot(x - 68, y - 70) <= 10, WHITE),
], os.path.join(out, "Whatapp_Share.png"))

# An envelope with a coloured fold.
render([
    (lambda x, y: in_rrect(x, y, 6, 18, 90, 78, 8), (0xD1, 0xD5, 0xDB)),
    (lambda x, y: in_rrect(x, y, 8, 20, 88, 76, 7), WHITE),
    (lambda x, y: dist_seg(x, y, 12, 28, 12, 74) <= 5, (0x42, 0x85, 0xF4)),
    (lambda x, y: dist_seg(x, y, 84, 28, 84, 74) <= 5, (0x34, 0xA8, 0x53)),
    (lambda x, y: dist_seg(x, y, 14, 26, 48, 54) <= 5 or dist_seg(x, y, 48, 54, 82, 26) <= 5,
     (0xEA, 0x43, 0x35)),
], os.path.join(out, "gmail.png"))
