#!/usr/bin/env python3
"""Puts the first frame of every level of a mission into one picture, three to a row, each named.

Each frame is drawn by battle_sim --screenshot (the bunkers and their ground) and scaled down.

Usage: levelgrid.py --battle-sim BUILD/tools/battle_sim --mission F2M4 --out grid.png [--file DOC] [--assets DIR]
"""
import argparse
import os
import struct
import subprocess
import sys
import tempfile
import zlib

CELL_W, CELL_H, LABEL, COLUMNS = 600, 230, 18, 3

# 5x7 digits and the letters of a level name, for the labels
GLYPHS = {
    "0": "01110100011001110101110011000101110", "1": "00100011000010000100001000010001110",
    "2": "01110100010000100010001000100011111", "3": "11111000100010000010000011000101110",
    "4": "00010001100101010010111110001000010", "5": "11111100001111000001000011000101110",
    "6": "00110010001000011110100011000101110", "7": "11111000010001000100010000100001000",
    "8": "01110100011000101110100011000101110", "9": "01110100011000101111000010001001100",
    "F": "11111100001000011110100001000010000", "M": "10001110111010110101100011000110001",
    "L": "10000100001000010000100001000011111",
}


def read_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise SystemExit(f"levelgrid: {path}: only 8-bit RGB or RGBA pictures")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as fh:
        fh.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                 chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--battle-sim", required=True)
    ap.add_argument("--mission", required=True, help="e.g. F2M4")
    ap.add_argument("--out", required=True)
    ap.add_argument("--file", default="assets/xml/data.xml")
    ap.add_argument("--assets", default=None)
    args = ap.parse_args()
    rows_n = (21 + COLUMNS - 1) // COLUMNS
    W, H = COLUMNS * CELL_W, rows_n * (CELL_H + LABEL)
    out = bytearray(b"\xff" * (W * H * 3))
    with tempfile.TemporaryDirectory() as tmp:
        for n in range(1, 22):
            name = f"{args.mission}L{n}"
            shot = os.path.join(tmp, name + ".png")
            cmd = [args.battle_sim, "--level", name, "--file", args.file, "--frames", "1", "--screenshot", shot]
            if args.assets:
                cmd += ["--assets", args.assets]
            if subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0 or not os.path.exists(shot):
                raise SystemExit(f"levelgrid: battle_sim drew no picture of {name}")
            w, h, ch, rows = read_png(shot)
            scale = max(w / CELL_W, h / CELL_H)
            ox = ((n - 1) % COLUMNS) * CELL_W
            oy = ((n - 1) // COLUMNS) * (CELL_H + LABEL)
            for y in range(min(CELL_H, int(h / scale))):
                src = rows[int(y * scale)]
                base = ((oy + LABEL + y) * W + ox) * 3
                for x in range(min(CELL_W - 4, int(w / scale))):
                    i = int(x * scale) * ch
                    out[base + x * 3:base + x * 3 + 3] = src[i:i + 3]
            for k, c in enumerate(name):
                glyph = GLYPHS[c]
                for gy in range(7):
                    for gx in range(5):
                        if glyph[gy * 5 + gx] == "1":
                            for sy in range(2):
                                for sx in range(2):
                                    p = ((oy + 2 + gy * 2 + sy) * W + ox + 4 + k * 12 + gx * 2 + sx) * 3
                                    out[p:p + 3] = b"\x00\x00\x00"
    write_png(args.out, W, H, out)
    print(f"levelgrid: {args.mission} in {args.out}")


if __name__ == "__main__":
    sys.exit(main())
