#!/usr/bin/env python3
"""Draws the aftermath of a destroyed bunker element and its rewards: debris, dust, the soul and the
coin-jump icons, all in the atlas Effects.

    python3 tools/effectsart/generate.py [--root REPO] [--check]

Writes assets/art/Effects/
  Soul.svg            120 x 160  a pale blue ghost soldier (helmet, arms up, a wispy tail); the pool
                                 centres it
  Wood_NN.svg          48 x 48   6 frames: splinters of a plank (warm brown, grain, a nail dot)
  Concrete_NN.svg      48 x 48   6 frames: grey chunks with speckles
  Steel_NN.svg         48 x 48   6 frames: blue-grey bolts, nuts and plate scraps with rivets
  Bones_NN.svg         48 x 48   6 frames: cartoon bones
  Cloud_NN.svg         80 x 80   4 frames: a grey-brown dust puff, slightly changing (it swells to
                                 twice its size)
  Coins_NN.svg         96 x 96   3 frames: one, two, a pile of gold coins (points)
  Star_NN.svg          96 x 96   3 frames: one, two, three blue XP stars
  Medals_NN.svg        96 x 96   4 frames: one, two, three medals, a full batch with a ribbon bar
  XPStar_NN.svg        96 x 96   4 frames: one, two, three, four blue XP stars

Debris pieces never show their last frame (the pick leaves it out), so the last frame of each
family is a duplicate of the first. Colours follow the art direction's material colours and the UI
kit (outline, reward gold, steel blue). The output is a pure function of this script.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import generated_files  # noqa: E402

OUTLINE = "#2A2118"
STROKE = 3
GOLD = ("#F2C230", "#FADF7A", "#C99A1C")
BLUE = ("#4FA3E0", "#9FD3F7", "#2C6EA6")
WOOD = ("#9A5F2E", "#C08048", "#6B3E1C")
CONCRETE = ("#9A9A94", "#BDBDB6", "#6E6E68")
STEEL = ("#51677A", "#7890A5", "#36475A")
BONE = ("#EDE3C8", "#FFF8E6", "#B9AD8C")
DUST = ("#9C8F7A", "#B8AC96", "#7A6E5C")
SOUL = ("#BFE3F5", "#E8F6FD", "#8CC3E0")
RED = "#D9412B"

FOLDER = os.path.join("assets", "art", "Effects")


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (w, h, w, h, body))


def poly(points, fill, stroke=OUTLINE, width=STROKE, extra=""):
    pts = " ".join("%.1f,%.1f" % p for p in points)
    return '  <polygon points="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round"%s/>\n' % (
        pts, fill, stroke, width, extra)


def rotated(points, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def splinter(rng):
    angle = rng.uniform(-60, 60)
    length, width = rng.uniform(30, 40), rng.uniform(9, 13)
    x0, y0 = 24 - length / 2, 24 - width / 2
    pts = [(x0, y0 + 2), (x0 + length * 0.7, y0), (x0 + length, y0 + width * 0.4),
           (x0 + length * 0.8, y0 + width), (x0 + 3, y0 + width)]
    body = poly(rotated(pts, 24, 24, angle), WOOD[0])
    grain = rotated([(x0 + 5, y0 + width * 0.45), (x0 + length * 0.75, y0 + width * 0.45)], 24, 24, angle)
    body += '  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1.5"/>\n' % (
        grain[0] + grain[1] + (WOOD[2],))
    nail = rotated([(x0 + 6, y0 + width * 0.5)], 24, 24, angle)[0]
    body += '  <circle cx="%.1f" cy="%.1f" r="1.6" fill="%s"/>\n' % (nail[0], nail[1], OUTLINE)
    hi = rotated([(x0 + 4, y0 + 3), (x0 + length * 0.6, y0 + 2)], 24, 24, angle)
    body += '  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1.5"/>\n' % (
        hi[0] + hi[1] + (WOOD[1],))
    return body


def chunk(rng):
    n = rng.randint(5, 7)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.3, 0.3)
        r = rng.uniform(12, 19)
        pts.append((24 + r * math.cos(a), 24 + r * math.sin(a)))
    body = poly(pts, CONCRETE[0])
    body += poly([(p[0] * 0.6 + 24 * 0.4 - 2, p[1] * 0.6 + 24 * 0.4 - 3) for p in pts[: n // 2 + 1]],
                 CONCRETE[1], stroke="none", width=0)
    for _ in range(5):
        body += '  <circle cx="%.1f" cy="%.1f" r="1.3" fill="%s"/>\n' % (
            24 + rng.uniform(-9, 9), 24 + rng.uniform(-9, 9), CONCRETE[2])
    return body


def bolt(rng, k):
    angle = rng.uniform(0, 180)
    if k % 3 == 0:  # a nut
        pts = [(24 + 14 * math.cos(math.radians(60 * i + angle)), 24 + 14 * math.sin(math.radians(60 * i + angle)))
               for i in range(6)]
        return poly(pts, STEEL[0]) + '  <circle cx="24" cy="24" r="5" fill="%s" stroke="%s" stroke-width="2"/>\n' % (
            STEEL[2], OUTLINE)
    if k % 3 == 1:  # a bolt
        pts = [(10, 20), (30, 20), (30, 16), (40, 16), (40, 32), (30, 32), (30, 28), (10, 28)]
        body = poly(rotated(pts, 24, 24, angle), STEEL[0])
        hi = rotated([(12, 22), (29, 22)], 24, 24, angle)
        return body + '  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>\n' % (
            hi[0] + hi[1] + (STEEL[1],))
    pts = [(8, 12), (38, 8), (40, 30), (24, 40), (10, 34)]  # a plate scrap
    body = poly(rotated(pts, 24, 24, angle), STEEL[0])
    for p in rotated([(15, 16), (32, 14), (20, 32)], 24, 24, angle):
        body += '  <circle cx="%.1f" cy="%.1f" r="2.2" fill="%s" stroke="%s" stroke-width="1"/>\n' % (
            p[0], p[1], STEEL[1], OUTLINE)
    return body


def bone(rng):
    angle = rng.uniform(0, 180)
    length = rng.uniform(26, 34)
    a = math.radians(angle)
    # The knobs (4 px off the shaft, 5.5 px round, outlined) stay 2.5 px inside the 48 px frame.
    for along, across in ((abs(math.cos(a)), abs(math.sin(a))), (abs(math.sin(a)), abs(math.cos(a)))):
        if along > 0.01:
            length = min(length, 2 * (24 - 2.5 - 7 - 4 * across) / along)
    dx, dy = math.cos(a) * length / 2, math.sin(a) * length / 2
    x1, y1, x2, y2 = 24 - dx, 24 - dy, 24 + dx, 24 + dy
    body = '  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="11" stroke-linecap="round"/>\n' % (
        x1, y1, x2, y2, OUTLINE)
    nx, ny = -math.sin(a) * 4, math.cos(a) * 4
    for (x, y) in ((x1, y1), (x2, y2)):
        for sgn in (-1, 1):
            body += '  <circle cx="%.1f" cy="%.1f" r="5.5" fill="%s" stroke="%s" stroke-width="%d"/>\n' % (
                x + sgn * nx, y + sgn * ny, BONE[0], OUTLINE, STROKE)
    body += '  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n' % (
        x1, y1, x2, y2, BONE[0])
    body += '  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2" stroke-linecap="round"/>\n' % (
        x1 + nx * 0.3, y1 + ny * 0.3 - 1, x2 + nx * 0.3, y2 + ny * 0.3 - 1, BONE[1])
    return body


def debris(name, draw, seed):
    rng = random.Random(seed)
    frames = [draw(rng, k) for k in range(5)]
    frames.append(frames[0])
    return {"%s_%02d.svg" % (name, k): svg(48, 48, f) for k, f in enumerate(frames)}


def cloud(k):
    rng = random.Random(40 + k)
    body = ""
    puffs = [(80, 88, 44), (52, 96, 30), (108, 96, 32), (66, 64, 30), (98, 66, 28), (80, 112, 26)]
    for layer, colour, grow in ((0, DUST[2], 4), (1, DUST[0], 0), (2, DUST[1], -8)):
        for (x, y, r) in puffs:
            rr = r + grow + k * 2 + rng.uniform(-2, 2)
            dy = -6 if layer == 2 else 0
            body += '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="%.2f"/>\n' % (
                x + rng.uniform(-2, 2), y + dy, max(rr, 4), colour, 0.9 - 0.1 * k)
    return svg(80, 80, '  <g transform="scale(0.5)">\n%s  </g>\n' % body)


def coin(x, y, r=20):
    return ('  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%d"/>\n'
            '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="none" stroke="%s" stroke-width="2"/>\n'
            '  <text x="%.1f" y="%.1f" font-family="DejaVu Sans" font-weight="bold" font-size="%d" fill="%s" '
            'text-anchor="middle">$</text>\n'
            % (x, y, r, GOLD[0], OUTLINE, STROKE, x, y, r * 0.7, GOLD[2], x, y + r * 0.35, int(r), GOLD[2]))


def star(x, y, r, colours):
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    inner = [(x + (px - x) * 0.55, y + (py - y) * 0.55 - 2) for px, py in pts]
    return poly(pts, colours[0]) + poly(inner, colours[1], stroke="none", width=0)


def medal(x, y):
    body = poly([(x - 10, y - 34), (x + 10, y - 34), (x + 6, y - 12), (x - 6, y - 12)], RED)
    body += '  <circle cx="%.1f" cy="%.1f" r="14" fill="%s" stroke="%s" stroke-width="%d"/>\n' % (
        x, y, GOLD[0], OUTLINE, STROKE)
    return body + star(x, y, 8, (GOLD[2], GOLD[1]))


def group(draw, n, spread):
    places = {1: [(48, 50)], 2: [(36, 54), (60, 44)], 3: [(30, 58), (66, 58), (48, 40)],
              4: [(28, 62), (68, 62), (36, 38), (60, 38)]}[n]
    return "".join(draw(x, y) for x, y in places)


def soul():
    body = ('  <path d="M60 14 C88 14 100 40 98 70 C97 96 104 120 112 148 C96 140 88 152 76 142 '
            'C66 154 56 140 46 150 C36 140 24 150 10 146 C20 120 24 96 22 70 C20 40 32 14 60 14 Z" '
            'fill="%s" opacity="0.85" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>\n'
            % (SOUL[0], SOUL[2], STROKE))
    body += ('  <path d="M30 40 C30 20 90 20 90 40 L96 46 L24 46 Z" fill="%s" opacity="0.9" stroke="%s" '
             'stroke-width="2"/>\n' % (SOUL[1], SOUL[2]))
    body += '  <ellipse cx="48" cy="62" rx="6" ry="8" fill="%s"/>\n  <ellipse cx="72" cy="62" rx="6" ry="8" fill="%s"/>\n' % (
        SOUL[2], SOUL[2])
    body += '  <path d="M50 82 Q60 90 70 82" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n' % SOUL[2]
    body += ('  <path d="M24 76 C10 66 8 50 12 40" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" opacity="0.85"/>\n'
             '  <path d="M96 76 C110 66 112 50 108 40" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" opacity="0.85"/>\n'
             % (SOUL[0], SOUL[0]))
    return svg(120, 160, body)


def wanted_files():
    files = {"Soul.svg": soul()}
    files.update(debris("Wood", lambda rng, k: splinter(rng), 1))
    files.update(debris("Concrete", lambda rng, k: chunk(rng), 2))
    files.update(debris("Steel", bolt, 3))
    files.update(debris("Bones", lambda rng, k: bone(rng), 4))
    for k in range(4):
        files["Cloud_%02d.svg" % k] = cloud(k)
    for k in range(3):
        files["Coins_%02d.svg" % k] = svg(96, 96, group(lambda x, y: coin(x, y), k + 1, 0))
        files["Star_%02d.svg" % k] = svg(96, 96, group(lambda x, y: star(x, y, 20, BLUE), k + 1, 0))
    for k in range(4):
        files["Medals_%02d.svg" % k] = svg(96, 96, group(medal, k + 1, 0))
        files["XPStar_%02d.svg" % k] = svg(96, 96, group(lambda x, y: star(x, y, 18, BLUE), k + 1, 0))
    return {os.path.join(FOLDER, name): text for name, text in files.items()}


def wanted(root):
    return wanted_files(), [FOLDER]


if __name__ == "__main__":
    sys.exit(generated_files.main("effectsart", __doc__, wanted))
