#!/usr/bin/env python3
"""Writes the SVG sources of the country flags: assets/art/Flags/Flag<Place>.svg, one picture per
country or territory of the profile's place list plus FlagUnknown (the fallback).

Every picture is 40 x 26 px at full size: the place's flag reduced to its layout and colours
(stripes, crosses, discs, triangles, stars and crescents drawn; coats of arms, seals and writing
reduced to a plain emblem or left out), flat fills, rounded corners and a dark rim. Names are
"Flag" + the place name with blanks as underscores (FlagUnited_States, FlagThe_Gambia).

    python3 tools/flagart/generate.py [--root REPO] [--check]

--check compares the files on disk with what would be written (and finds stray pictures) instead
of writing them; it exits 1 when they differ.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import generated_files  # noqa: E402

W, H = 40, 26
RIM = '#2A2118'        # the outline colour of the UI kit
RIM_WIDTH = 2
CORNER = 3

# Flag colours, flat.
R = '#D22630'    # red
B = '#0038A8'    # blue
N = '#012169'    # navy
LB = '#6CACE4'   # sky blue
G = '#009A44'    # green
Y = '#FCD116'    # yellow
GO = '#D4A017'   # gold
O = '#FF8200'    # orange
W_ = '#FFFFFF'   # white
K = '#1A1A1A'    # black
GR = '#8A8D8F'   # grey
BR = '#8B5A2B'   # brown
UNKNOWN = '#6F8296'  # grey-blue


def f(v):
    return ('%.2f' % v).rstrip('0').rstrip('.')


# ---- shapes (each returns a list of SVG elements) ------------------------------------------------

def rect(x, y, w, h, c):
    return ['<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), c)]


def poly(points, c):
    return ['<polygon points="%s" fill="%s"/>' % (' '.join('%s,%s' % (f(x), f(y)) for x, y in points), c)]


def disc(cx, cy, r, c):
    return ['<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(cy), f(r), c)]


def ring(cx, cy, r, c, width=1.2):
    return ['<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (f(cx), f(cy), f(r), c, f(width))]


def line(x1, y1, x2, y2, c, width):
    return ['<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s"/>' % (
        f(x1), f(y1), f(x2), f(y2), c, f(width))]


def fill(c):
    return rect(0, 0, W, H, c)


def hstripes(*bands, x=0, y=0, w=W, h=H):
    """Horizontal bands top to bottom; a band is a colour or (colour, weight)."""
    bands = [b if isinstance(b, tuple) else (b, 1) for b in bands]
    total = sum(wt for _, wt in bands)
    out, at = [], y
    for c, wt in bands:
        hh = h * wt / total
        out += rect(x, at, w, hh + 0.02, c)
        at += hh
    return out


def vstripes(*bands, x=0, y=0, w=W, h=H):
    bands = [b if isinstance(b, tuple) else (b, 1) for b in bands]
    total = sum(wt for _, wt in bands)
    out, at = [], x
    for c, wt in bands:
        ww = w * wt / total
        out += rect(at, y, ww + 0.02, h, c)
        at += ww
    return out


def nordic(bg, cross, inner=None):
    out = fill(bg) + rect(11, 0, 6, H, cross) + rect(0, 10, W, 6, cross)
    if inner:
        out += rect(12.5, 0, 3, H, inner) + rect(0, 11.5, W, 3, inner)
    return out


def cross(c, width, cx=W / 2, cy=H / 2):
    return rect(cx - width / 2, 0, width, H, c) + rect(0, cy - width / 2, W, width, c)


def saltire(c, width, x=0, y=0, w=W, h=H):
    return line(x, y, x + w, y + h, c, width) + line(x, y + h, x + w, y, c, width)


def star(cx, cy, r, c, points=5, inner=0.4, rot=-90):
    pts = []
    for i in range(points * 2):
        a = math.radians(rot + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, c)


def crescent(cx, cy, r, c, bg, dx=0.35, scale=0.8):
    """A crescent opening to the right: a disc with a disc of the background over it."""
    return disc(cx, cy, r, c) + disc(cx + r * dx, cy, r * scale, bg)


def crescent_star(cx, cy, r, c, bg):
    return crescent(cx, cy, r, c, bg) + star(cx + r * 1.05, cy, r * 0.45, c)


def emblem(cx, cy, s, c, edge=None):
    """A plain shield standing for a coat of arms or a seal."""
    d = 'M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx - s), f(cy - s * 1.1), f(cx + s), f(cy - s * 1.1), f(cx + s), f(cy + s * 0.2),
        f(cx + s), f(cy + s * 0.9), f(cx), f(cy + s * 1.3), f(cx - s), f(cy + s * 0.9), f(cx - s), f(cy + s * 0.2))
    stroke = ' stroke="%s" stroke-width="0.8"' % edge if edge else ''
    return ['<path d="%s" fill="%s"%s/>' % (d, c, stroke)]


def sun(cx, cy, r, c, rays=12, length=1.6):
    out = []
    for i in range(rays):
        a = 2 * math.pi * i / rays
        out += line(cx, cy, cx + r * length * math.cos(a), cy + r * length * math.sin(a), c, 0.9)
    return out + disc(cx, cy, r, c)


def hoist_triangle(c, depth=W * 0.45):
    return poly([(0, 0), (depth, H / 2), (0, H)], c)


def star_row(cx, cy, r, c, n, spacing):
    x0 = cx - spacing * (n - 1) / 2
    out = []
    for i in range(n):
        out += star(x0 + i * spacing, cy, r, c)
    return out


def star_ring(cx, cy, radius, r, c, n):
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        out += star(cx + radius * math.cos(a), cy + radius * math.sin(a), r, c)
    return out


def diagonal_band(c, width, rising=True):
    """A band corner to corner: rising runs from the bottom of the hoist to the top of the fly."""
    return line(0, H, W, 0, c, width) if rising else line(0, 0, W, H, c, width)


def union_jack(x=0, y=0, w=W, h=H):
    inner = []
    inner += fill(N)
    inner += saltire(W_, 5.2)
    inner += saltire(R, 1.8)
    inner += cross(W_, 8.6)
    inner += cross(R, 5.2)
    # Drawn on the whole picture's frame, then scaled into the box.
    return ['<g transform="translate(%s %s) scale(%s %s)">' % (f(x), f(y), f(w / W), f(h / H))] + inner + ['</g>']


def ensign(bg, badge_colour, badge_edge=None, badge=None):
    out = fill(bg) + union_jack(0, 0, 20, 13)
    out += badge if badge is not None else emblem(29, 13, 4.5, badge_colour, badge_edge)
    return out


def southern_cross(c, x=29, y=13, s=1.0, edge=None, small=True):
    """The four stars of the Southern Cross, and with small the fifth, little one."""
    out = []
    stars = [(x, y - 7 * s, 1.8 * s), (x - 5 * s, y - 1 * s, 1.8 * s), (x + 5 * s, y - 2.5 * s, 1.6 * s), (x, y + 7 * s, 2 * s)]
    if small:
        stars.append((x + 2.6 * s, y + 2 * s, 1.0 * s))
    for cx, cy, r in stars:
        if edge:
            out += star(cx, cy, r + 0.7, edge)
        out += star(cx, cy, r, c)
    return out


def stars_and_stripes():
    out = hstripes(*[(R if i % 2 == 0 else W_) for i in range(13)])
    out += rect(0, 0, 17, 14, N)
    for row in range(5):
        for col in range(6 if row % 2 == 0 else 5):
            x = 1.8 + col * 2.7 + (1.35 if row % 2 else 0)
            out += disc(x, 1.8 + row * 2.6, 0.6, W_)
    return out


def quarters(tl, tr, bl, br):
    return rect(0, 0, W / 2, H / 2, tl) + rect(W / 2, 0, W / 2, H / 2, tr) + rect(0, H / 2, W / 2, H / 2, bl) + \
        rect(W / 2, H / 2, W / 2, H / 2, br)


def question_mark(c):
    return ['<path d="M15.5 9.6 C15.5 6.4 17.6 5 20 5 C22.6 5 24.6 6.6 24.6 9 C24.6 11.6 21.6 12.4 20.6 14.2 '
            'C20.2 15 20 15.8 20 16.8" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % c] + \
        disc(20, 20.8, 1.8, c)


# ---- the flags -----------------------------------------------------------------------------------

def temple(c):
    return rect(13, 14, 14, 4, c) + rect(15, 10, 10, 4, c) + rect(18.5, 6, 3, 4, c) + rect(15, 8, 2, 2, c) + \
        rect(23, 8, 2, 2, c)


def maple_leaf(cx, cy, s, c):
    pts = [(0, -1), (0.22, -0.55), (0.45, -0.65), (0.38, -0.2), (0.9, -0.45), (0.75, -0.05), (1, 0.05),
           (0.55, 0.4), (0.62, 0.6), (0.1, 0.52), (0.08, 0.95), (-0.08, 0.95), (-0.1, 0.52), (-0.62, 0.6),
           (-0.55, 0.4), (-1, 0.05), (-0.75, -0.05), (-0.9, -0.45), (-0.38, -0.2), (-0.45, -0.65), (-0.22, -0.55)]
    return poly([(cx + x * s, cy + y * s) for x, y in pts], c)


def star_of_david(cx, cy, r, c):
    up = [(cx, cy - r), (cx + r * 0.866, cy + r / 2), (cx - r * 0.866, cy + r / 2)]
    down = [(cx, cy + r), (cx + r * 0.866, cy - r / 2), (cx - r * 0.866, cy - r / 2)]
    pts = lambda p: ' '.join('%s,%s' % (f(x), f(y)) for x, y in p)
    return ['<polygon points="%s" fill="none" stroke="%s" stroke-width="1.1"/>' % (pts(up), c),
            '<polygon points="%s" fill="none" stroke="%s" stroke-width="1.1"/>' % (pts(down), c)]


def pentagram(cx, cy, r, c):
    pts = [(cx + r * math.cos(math.radians(-90 + i * 144)), cy + r * math.sin(math.radians(-90 + i * 144)))
           for i in range(5)]
    return ['<polygon points="%s" fill="none" stroke="%s" stroke-width="1.2" stroke-linejoin="round"/>' % (
        ' '.join('%s,%s' % (f(x), f(y)) for x, y in pts), c)]


def taegeuk(cx, cy, r):
    return disc(cx, cy, r, '#CD2E3A') + [
        '<path d="M%s %s A%s %s 0 0 0 %s %s A%s %s 0 0 0 %s %s A%s %s 0 0 1 %s %s Z" fill="#0047A0"/>' % (
            f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r / 2), f(r / 2), f(cx), f(cy),
            f(r / 2), f(r / 2), f(cx - r), f(cy))]


def trigram(cx, cy, angle):
    out = ['<g transform="rotate(%s %s %s)">' % (f(angle), f(cx), f(cy))]
    for i in range(3):
        out += rect(cx - 2.5, cy - 2 + i * 1.6, 5, 0.9, K)
    return out + ['</g>']


def triskelion(cx, cy, s, c):
    out = []
    for i in range(3):
        a = math.radians(-90 + i * 120)
        x, y = cx + s * math.cos(a), cy + s * math.sin(a)
        b = a + math.radians(70)
        out += line(cx, cy, x, y, c, 1.6) + line(x, y, x + s * 0.55 * math.cos(b), y + s * 0.55 * math.sin(b), c, 1.6)
    return out


def zigzag_hoist(bg, band, width, teeth, fly_colour):
    """A band at the hoist whose fly edge is serrated (Bahrain, Qatar)."""
    pts = [(0, 0), (width, 0)]
    step = H / teeth
    for i in range(teeth):
        pts.append((width + 4, step * (i + 0.5)))
        pts.append((width, step * (i + 1)))
    pts.append((0, H))
    return fill(fly_colour) + poly(pts, band)


def seychelles():
    """Five bands fanning out from the bottom of the hoist."""
    return poly([(0, H), (0, 0), (13, 0)], '#003F87') + poly([(0, H), (13, 0), (27, 0)], '#FCD856') + \
        poly([(0, H), (27, 0), (W, 0), (W, 8.7)], '#D62828') + poly([(0, H), (W, 8.7), (W, 17.3)], W_) + \
        poly([(0, H), (W, 17.3), (W, H)], '#007A3D')


NEPAL = [(3, 2.5), (32, 12), (15, 12), (32, 23.5), (3, 23.5)]


def nepal():
    """The two pennants, with the dark rim around their own outline."""
    pts = ' '.join('%s,%s' % (f(x), f(y)) for x, y in NEPAL)
    return ['<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        pts, RIM, RIM, f(RIM_WIDTH * 2 + 2.4)),
            '<polygon points="%s" fill="#DC143C" stroke="#003893" stroke-width="2.4" stroke-linejoin="round"/>' % pts] + \
        disc(9, 8.6, 2.8, W_) + disc(9, 7.2, 2.6, '#DC143C') + sun(9, 18.5, 2, W_, 12, 1.5)


FLAGS = {
    'Unknown': lambda: fill(UNKNOWN) + question_mark(W_),
    'Afghanistan': lambda: vstripes(K, R, G) + emblem(20, 13, 3.6, W_),
    'Albania': lambda: fill('#E41E20') + emblem(20, 12.5, 5, K),
    'Algeria': lambda: vstripes(G, W_) + crescent_star(19, 13, 6, R, W_),
    'Andorra': lambda: vstripes((B, 8), (Y, 9), (R, 8)) + emblem(20, 13, 4, GO, BR),
    'Angola': lambda: hstripes(R, K) + star(20, 13, 4, Y) + ring(20, 13, 6, Y, 1.2),
    'Anguilla': lambda: ensign(N, W_, badge=emblem(29, 13, 4.5, W_) + disc(29, 12, 1.6, O) + rect(24.5, 15.5, 9, 2, LB)),
    'Antigua and Barbuda': lambda: hstripes((K, 11), (B, 5), (W_, 10)) + sun(20, 11, 3, Y, 10, 1.7) +
        rect(0, 11, W, 5, B) + poly([(0, 0), (20, H), (0, H)], R) + poly([(W, 0), (W, H), (20, H)], R),
    'Argentina': lambda: hstripes(LB, W_, LB) + sun(20, 13, 2.4, '#F6B40E', 16, 1.5),
    'Armenia': lambda: hstripes('#D90012', '#0033A0', '#F2A800'),
    'Aruba': lambda: fill('#418FDE') + rect(0, 17, W, 1.6, Y) + rect(0, 20.2, W, 1.6, Y) +
        star(7, 7, 5, W_, 4, 0.3) + star(7, 7, 4, R, 4, 0.3),
    'Australia': lambda: fill(N) + union_jack(0, 0, 20, 13) + star(10, 19.5, 3.2, W_, 7) + southern_cross(W_, 30, 13, 0.95),
    'Austria': lambda: hstripes('#ED2939', W_, '#ED2939'),
    'Azerbaijan': lambda: hstripes('#00B5E2', '#EF3340', '#509E2F') + crescent(19, 13, 3.4, W_, '#EF3340') + star(22.6, 13, 1.6, W_, 8),
    'Bahamas': lambda: hstripes('#00778B', '#FFC72C', '#00778B') + hoist_triangle(K, 17),
    'Bahrain': lambda: zigzag_hoist('#CE1126', W_, 9, 5, '#CE1126'),
    'Baker Island': lambda: stars_and_stripes(),
    'Bangladesh': lambda: fill('#006A4E') + disc(18, 13, 7, '#F42A41'),
    'Barbados': lambda: vstripes('#00267F', '#FFC726', '#00267F') + line(20, 7, 20, 19, K, 1.6) +
        ['<path d="M15.5 8 Q16 14 20 14 Q24 14 24.5 8" fill="none" stroke="%s" stroke-width="1.5"/>' % K],
    'Belarus': lambda: hstripes(('#C8313E', 2), ('#4AA657', 1)) + rect(0, 0, 6, H, W_) +
        sum([star(3, 2.5 + i * 4.2, 1.8, '#C8313E', 4, 0.45) for i in range(6)], []),
    'Belgium': lambda: vstripes(K, '#FDDA24', '#EF3340'),
    'Belize': lambda: fill('#003F87') + rect(0, 0, W, 3, '#CE1126') + rect(0, 23, W, 3, '#CE1126') + disc(20, 13, 7, W_) +
        ring(20, 13, 6, G, 1.4) + emblem(20, 12.5, 2.8, '#6C4A2A'),
    'Benin': lambda: rect(0, 0, W, H / 2, '#FCD116') + rect(0, H / 2, W, H / 2, '#E8112D') + rect(0, 0, 16, H, '#008751'),
    'Bermuda': lambda: ensign('#C8102E', W_, badge=emblem(29, 13, 4.5, W_, N) + disc(29, 13, 2, R)),
    'Bhutan': lambda: poly([(0, 0), (W, 0), (0, H)], '#FFD520') + poly([(W, 0), (W, H), (0, H)], '#FF4E12') +
        ['<path d="M9 18 Q14 8 20 13 Q26 18 31 8" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % W_],
    'Bolivia': lambda: hstripes('#D52B1E', '#F9E300', '#007934'),
    'Bosnia and Herzegovina': lambda: fill('#002395') + poly([(10, 0), (30, 0), (30, H)], '#FECB00') +
        sum([star(7 + i * 3.3, 1 + i * 3.9, 1.6, W_) for i in range(7)], []),
    'Botswana': lambda: fill('#75AADB') + rect(0, 9.5, W, 7, W_) + rect(0, 11, W, 4, K),
    'Bouvet Islands': lambda: nordic('#BA0C2F', W_, '#00205B'),
    'Brazil': lambda: fill('#009C3B') + poly([(20, 2.5), (37, 13), (20, 23.5), (3, 13)], '#FFDF00') + disc(20, 13, 6, '#002776') +
        ['<path d="M14.2 11.6 Q20 10.4 25.8 14.2" fill="none" stroke="%s" stroke-width="1.2"/>' % W_],
    'British Indian Ocean Territory': lambda: hstripes(*[(W_ if i % 2 == 0 else N) for i in range(11)]) +
        union_jack(0, 0, 20, 13) + rect(28, 8, 1.5, 12, '#6C4A2A') + star(28.75, 8, 4, G, 5, 0.25),
    'British Virgin Islands': lambda: ensign(N, G, W_),
    'Brunei': lambda: fill('#F7E017') + poly([(0, 6), (W, 15), (W, 22), (0, 13)], W_) + poly([(0, 13), (W, 22), (W, H), (0, 19)], K) +
        disc(20, 14, 5, '#CF1126') + disc(20, 12.4, 4.2, '#F7E017') + rect(19.2, 6, 1.6, 9, '#CF1126') +
        rect(20.8, 6, 3.4, 2.2, '#CF1126'),
    'Bulgaria': lambda: hstripes(W_, '#00966E', '#D62612'),
    'Burkina Faso': lambda: hstripes('#EF2B2D', '#009E49') + star(20, 13, 4.5, '#FCD116'),
    'Burundi': lambda: poly([(0, 0), (W, 0), (20, 13)], '#CE1126') + poly([(0, H), (W, H), (20, 13)], '#CE1126') +
        poly([(0, 0), (0, H), (20, 13)], '#1EB53A') + poly([(W, 0), (W, H), (20, 13)], '#1EB53A') + saltire(W_, 3.4) +
        disc(20, 13, 6.5, W_) + star(20, 10.2, 1.5, '#CE1126', 6) + star(17.6, 14.6, 1.5, '#CE1126', 6) + star(22.4, 14.6, 1.5, '#CE1126', 6),
    'Cambodia': lambda: hstripes(('#032EA1', 1), ('#E00025', 2), ('#032EA1', 1)) + temple(W_),
    'Cameroon': lambda: vstripes('#007A5E', '#CE1126', '#FCD116') + star(20, 13, 3.4, '#FCD116'),
    'Canada': lambda: vstripes(('#D80621', 1), (W_, 2), ('#D80621', 1)) + maple_leaf(20, 12.5, 7, '#D80621'),
    'Cape Verde': lambda: fill('#003893') + rect(0, 14, W, 6, W_) + rect(0, 16, W, 2, '#CF2027') +
        star_ring(15, 17, 5.5, 1, '#F7D116', 10),
    'Cayman Islands': lambda: ensign(N, W_, R),
    'Chad': lambda: vstripes('#002664', '#FECB00', '#C60C30'),
    'Chile': lambda: hstripes(W_, '#D52B1E') + rect(0, 0, 13, 13, '#0039A6') + star(6.5, 6.5, 3.5, W_),
    'China': lambda: fill('#EE1C25') + star(7, 7, 4.2, '#FFFF00') + star(13.5, 2.6, 1.3, '#FFFF00', rot=-60) +
        star(16, 5.4, 1.3, '#FFFF00', rot=-80) + star(16, 9.2, 1.3, '#FFFF00', rot=-100) + star(13.5, 12, 1.3, '#FFFF00', rot=-120),
    'Christmas Island': lambda: poly([(0, 0), (W, 0), (W, H)], '#1C8A42') + poly([(0, 0), (0, H), (W, H)], '#0021AD') +
        southern_cross(W_, 9, 14, 0.8) + disc(20, 13, 5, '#FFC639') + disc(20, 13, 3, '#1C8A42') +
        ['<path d="M27 7 Q32 3 37 6 Q32 6 30 10" fill="#FFC639"/>'],
    'Cocos Island': lambda: fill('#008000') + disc(9, 8, 5, '#FFE000') + rect(8.4, 6, 1.2, 5.5, '#008000') +
        star(9, 6, 3, '#008000', 5, 0.2) + crescent(20, 13, 3, '#FFE000', '#008000') + southern_cross('#FFE000', 31, 13, 0.75),
    'Colombia': lambda: hstripes(('#FCD116', 2), ('#003893', 1), ('#CE1126', 1)),
    'Cook Islands': lambda: fill(N) + union_jack(0, 0, 20, 13) + star_ring(29, 13, 6.5, 1.1, W_, 15),
    'Costa Rica': lambda: hstripes(('#002B7F', 1), (W_, 1), ('#CE1126', 2), (W_, 1), ('#002B7F', 1)) + disc(13, 13, 3.2, W_) +
        disc(13, 13, 2.2, G),
    'Cote Divoire': lambda: vstripes('#F77F00', W_, '#009E60'),
    'Croatia': lambda: hstripes('#FF0000', W_, '#171796') + rect(15, 7, 10, 11, W_) +
        sum([rect(15 + cx * 2, 7 + cy * 2.2, 2, 2.2, '#FF0000') for cx in range(5) for cy in range(5) if (cx + cy) % 2 == 0], []),
    'Cuba': lambda: hstripes(*[('#002A8F' if i % 2 == 0 else W_) for i in range(5)]) + hoist_triangle('#CB1515', 18) +
        star(6, 13, 3.2, W_),
    'Cyprus': lambda: fill(W_) + ['<path d="M9 11 L16 8 L27 7 L33 5 L30 9 L25 11 L17 13 Z" fill="#D57800"/>'] +
        ['<path d="M13 19 Q20 23 27 19" fill="none" stroke="#4E5B31" stroke-width="2"/>'],
    'Czech Republic': lambda: hstripes(W_, '#D7141A') + hoist_triangle('#11457E', 20),
    'Denmark': lambda: nordic('#C8102E', W_),
    'Djibouty': lambda: hstripes('#6AB2E7', '#12AD2B') + hoist_triangle(W_, 20) + star(6.5, 13, 2.6, '#D7141A'),
    'Dominica': lambda: fill('#006B3F') + rect(14, 0, 5, H, Y) + rect(15.6, 0, 1.8, H, K) + rect(0, 10.5, W, 5, Y) +
        rect(0, 12.1, W, 1.8, K) + disc(16.5, 13, 5.5, '#D41C30') + star_ring(16.5, 13, 4.2, 0.8, '#00A650', 10) +
        disc(16.5, 13, 2, '#8D3F92'),
    'Dominican Republic': lambda: quarters('#002D62', '#CE1126', '#CE1126', '#002D62') + cross(W_, 4.5) +
        emblem(20, 13, 2.4, W_, G),
    'East Timor': lambda: fill('#DC241F') + poly([(0, 0), (22, 13), (0, H)], '#FFC726') + poly([(0, 0), (14, 13), (0, H)], K) +
        star(5, 13, 3, W_, rot=-60),
    'Ecuador': lambda: hstripes(('#FFDD00', 2), ('#034EA2', 1), ('#ED1C24', 1)) + disc(20, 12, 3.8, '#6C9BD2') +
        emblem(20, 12.5, 2.5, '#9C6B30'),
    'Egypt': lambda: hstripes('#CE1126', W_, K) + emblem(20, 13, 2.8, '#C09300'),
    'El Salvador': lambda: hstripes('#0F47AF', W_, '#0F47AF') + poly([(20, 9.5), (23.5, 15.5), (16.5, 15.5)], '#FFD700') +
        ring(20, 13, 4, G, 1.1),
    'Equatorial Guinea': lambda: hstripes('#3E9A00', W_, '#E32118') + hoist_triangle('#0073CE', 11) + emblem(20, 13, 2.6, GR),
    'Eritrea': lambda: poly([(0, 0), (W, 0), (W, H / 2)], '#12AD2B') + poly([(0, H), (W, H), (W, H / 2)], '#4189DD') +
        poly([(0, 0), (W, H / 2), (0, H)], '#EA0437') + ring(9, 13, 3.8, '#FFC726', 1.5) + line(9, 9.5, 9, 16.5, '#FFC726', 1.2),
    'Estonia': lambda: hstripes('#0072CE', K, W_),
    'Ethiopia': lambda: hstripes('#078930', '#FCDD09', '#DA121A') + disc(20, 13, 6, '#0F47AF') + pentagram(20, 13.3, 4.2, '#FCDD09'),
    'Falkland Islands': lambda: ensign(N, '#5B97B1', W_),
    'Faroe Islands': lambda: nordic(W_, '#0065BD', '#EF303E'),
    'Fiji': lambda: ensign('#68BFE5', W_, badge=emblem(29, 13, 4.5, W_, R) + rect(24.5, 8.5, 9, 3, R)),
    'Finland': lambda: nordic(W_, '#002F6C'),
    'France': lambda: vstripes('#002395', W_, '#ED2939'),
    'French Polynesia': lambda: hstripes(('#CE1126', 1), (W_, 2), ('#CE1126', 1)) + disc(20, 13, 5, '#FF9C00') +
        rect(15, 13, 10, 5, '#083D9C') + rect(15, 12, 10, 1.6, '#CE1126'),
    'French Southern And Antarctic Lands': lambda: fill('#002395') + rect(0, 0, 16, 11, W_) +
        vstripes('#002395', W_, '#ED2939', x=0.8, y=0.8, w=14.4, h=9.4) + star_row(29, 18, 1.5, W_, 5, 3.2) +
        rect(24, 9, 10, 1.6, W_),
    'Gabon': lambda: hstripes('#009E60', '#FCD116', '#3A75C4'),
    'Georgia': lambda: fill(W_) + cross('#FF0000', 4.2) +
        sum([cross_small(x, y) for x, y in ((9, 5.5), (31, 5.5), (9, 20.5), (31, 20.5))], []),
    'Germany': lambda: hstripes(K, '#DD0000', '#FFCE00'),
    'Ghana': lambda: hstripes('#CE1126', '#FCD116', '#006B3F') + star(20, 13, 4, K),
    'Gibraltar': lambda: hstripes((W_, 2), ('#DA000C', 1)) + rect(14, 7, 12, 8, '#DA000C') + rect(18, 4, 4, 4, '#DA000C') +
        rect(18.6, 11, 2.8, 4, K) + disc(20, 19, 1.8, '#F8D80F'),
    'Greece': lambda: hstripes(*[('#0D5EAF' if i % 2 == 0 else W_) for i in range(9)]) + rect(0, 0, 14.4, 14.4, '#0D5EAF') +
        rect(5.8, 0, 2.9, 14.4, W_) + rect(0, 5.8, 14.4, 2.9, W_),
    'Greenland': lambda: hstripes(W_, '#C8102E') + ['<path d="M9 13 A6.5 6.5 0 0 1 22 13 Z" fill="#C8102E"/>',
                                                   '<path d="M9 13 A6.5 6.5 0 0 0 22 13 Z" fill="%s"/>' % W_],
    'Grenada': lambda: fill('#CE1126') + poly([(3, 3), (37, 3), (20, 13)], '#FCD116') + poly([(3, 23), (37, 23), (20, 13)], '#FCD116') +
        poly([(3, 3), (3, 23), (20, 13)], '#007A5E') + poly([(37, 3), (37, 23), (20, 13)], '#007A5E') + disc(20, 13, 3.5, '#CE1126') +
        star(20, 13, 2.4, '#FCD116') + star_row(20, 1.5, 1, '#FCD116', 3, 10) + star_row(20, 24.5, 1, '#FCD116', 3, 10),
    'Guam': lambda: fill('#C62139') + rect(2.5, 2.5, 35, 21, '#00297B') +
        ['<ellipse cx="20" cy="13" rx="5" ry="7.5" fill="#6BA0D1" stroke="#C62139" stroke-width="1"/>'] +
        rect(15.5, 14.5, 9, 3.5, '#C2B280'),
    'Guatamela': lambda: vstripes('#4997D0', W_, '#4997D0') + ring(20, 13, 4, '#3C8D0D', 1.4) + rect(17.5, 11, 5, 4, '#C6B67F'),
    'Guernsey': lambda: fill(W_) + cross('#E8112D', 6) + cross('#F9DD16', 2.4),
    'Guinea': lambda: vstripes('#CE1126', '#FCD116', '#009460'),
    'Haiti': lambda: hstripes('#00209F', '#D21034') + rect(14, 8, 12, 10, W_) + emblem(20, 13, 2.8, '#016A16'),
    'Heard Island And MCDonald Islands': lambda: fill(N) + union_jack(0, 0, 20, 13) + star(10, 19.5, 3.2, W_, 7) +
        southern_cross(W_, 30, 13, 0.95),
    'Honduras': lambda: hstripes('#0073CF', W_, '#0073CF') + star(20, 13, 1.3, '#0073CF') +
        sum([star(20 + dx, 13 + dy, 1.3, '#0073CF') for dx, dy in ((-5, -1.8), (5, -1.8), (-5, 1.8), (5, 1.8))], []),
    'Hong Kong': lambda: fill('#DE2910') + sum([petal(20, 13, i) for i in range(5)], []),
    'Hungary': lambda: hstripes('#CD2A3E', W_, '#436F4D'),
    'Iceland': lambda: nordic('#02529C', W_, '#DC1E35'),
    'India': lambda: hstripes('#FF9933', W_, '#138808') + ring(20, 13, 3, '#000080', 1) + disc(20, 13, 0.9, '#000080'),
    'Indonesia': lambda: hstripes('#CE1126', W_),
    'Iran': lambda: hstripes('#239F40', W_, '#DA0000') + emblem(20, 13, 2.6, '#DA0000'),
    'Iraq': lambda: hstripes('#CE1126', W_, K) + rect(13, 12, 14, 2, '#007A3D') + rect(24, 10, 1.6, 4, '#007A3D') +
        rect(16, 10, 1.6, 4, '#007A3D'),
    'Ireland': lambda: vstripes('#169B62', W_, '#FF883E'),
    'Isla Of Man': lambda: fill('#CF142B') + triskelion(20, 13, 6.5, W_),
    'Israel': lambda: fill(W_) + rect(0, 3, W, 3.5, '#0038B8') + rect(0, 19.5, W, 3.5, '#0038B8') + star_of_david(20, 13, 5, '#0038B8'),
    'Italy': lambda: vstripes('#009246', W_, '#CE2B37'),
    'Jamaica': lambda: poly([(0, 0), (W, 0), (20, 13)], '#009B3A') + poly([(0, H), (W, H), (20, 13)], '#009B3A') +
        poly([(0, 0), (0, H), (20, 13)], K) + poly([(W, 0), (W, H), (20, 13)], K) + saltire('#FED100', 3.6),
    'Japan': lambda: fill(W_) + disc(20, 13, 7.5, '#BC002D'),
    'Jersey': lambda: fill(W_) + saltire('#DF112D', 4.2) + emblem(20, 6, 2.6, '#DF112D', '#F9DD16'),
    'Jordan': lambda: hstripes(K, W_, '#007A3D') + hoist_triangle('#CE1126', 20) + star(7, 13, 2.4, W_, 7),
    'Kazakhstan': lambda: fill('#00AFCA') + sun(21, 11, 3.8, '#FEC50C', 16, 1.45) +
        ['<path d="M14 18 Q21 14 28 18 Q21 16.5 14 18 Z" fill="#FEC50C"/>'] +
        sum([star(3.5, 2.5 + i * 3.5, 1.5, '#FEC50C', 4, 0.4) for i in range(7)], []),
    'Kenya': lambda: hstripes((K, 6), (W_, 1), ('#BB0000', 6), (W_, 1), ('#006600', 6)) +
        ['<ellipse cx="20" cy="13" rx="4" ry="8.5" fill="#BB0000" stroke="%s" stroke-width="1"/>' % K] +
        ['<ellipse cx="20" cy="13" rx="1.6" ry="4" fill="%s"/>' % W_],
    'Kiribati': lambda: rect(0, 0, W, 14, '#CE1126') + sun(20, 14, 4.5, '#FCD116', 12, 1.8) +
        hstripes(*[('#003F87' if i % 2 == 0 else W_) for i in range(6)], y=14, h=12) +
        ['<path d="M12 5.5 Q20 1 28 5.5 Q20 4 12 5.5 Z" fill="#FCD116" stroke="#FCD116" stroke-width="0.8"/>'],
    'Kosovo': lambda: fill('#244AA5') + ['<path d="M13 12 L17 9 L22 10 L27 9 L28 14 L25 19 L20 20 L15 18 Z" fill="#D0A650"/>'] +
        sum([star(12 + i * 3.2, 6.4 - math.sin((i + 0.5) / 6 * math.pi) * 2.2, 1.2, W_) for i in range(6)], []),
    'Krygyzstan': lambda: fill('#E8112D') + sun(20, 13, 4.3, '#FFEF00', 20, 1.6) + ring(20, 13, 2.8, '#E8112D', 1.1),
    'Kuwait': lambda: hstripes('#007A3D', W_, '#CE1126') + poly([(0, 0), (10, 8.67), (10, 17.33), (0, H)], K),
    'Laos': lambda: hstripes(('#CE1126', 1), ('#002868', 2), ('#CE1126', 1)) + disc(20, 13, 4, W_),
    'Latvia': lambda: hstripes(('#9E3039', 2), (W_, 1), ('#9E3039', 2)),
    'Lebanon': lambda: hstripes(('#ED1C24', 1), (W_, 2), ('#ED1C24', 1)) + poly([(20, 7), (26, 17), (14, 17)], '#00A651') +
        rect(19, 16, 2, 3, '#00A651'),
    'Lesotho': lambda: hstripes(('#00209F', 3), (W_, 4), ('#009543', 3)) +
        ['<path d="M14 16 Q20 13 26 16 L23 15 L20 8 L17 15 Z" fill="%s"/>' % K],
    'Liberia': lambda: hstripes(*[('#BF0A30' if i % 2 == 0 else W_) for i in range(11)]) + rect(0, 0, 11.8, 11.8, '#002868') +
        star(5.9, 5.9, 3.6, W_),
    'Libya': lambda: hstripes(('#E70013', 1), (K, 2), ('#239E46', 1)) + crescent(19, 13, 3.8, W_, K) + star(22.4, 13, 1.7, W_),
    'Liechtenstein': lambda: hstripes('#002B7F', '#CE1126') + poly([(6, 9), (7, 4.5), (9.5, 6.5), (11, 3.5), (12.5, 6.5), (15, 4.5), (16, 9)], '#FFD83D'),
    'Lithuania': lambda: hstripes('#FDB913', '#006A44', '#C1272D'),
    'Luxembourg': lambda: hstripes('#EF3340', W_, '#00A3E0'),
    'Macau': lambda: fill('#00785E') + ['<path d="M14 15 Q15 9 20 7 Q25 9 26 15 Q20 13 14 15 Z" fill="%s"/>' % W_] +
        ['<path d="M13 17 Q20 21 27 17" fill="none" stroke="%s" stroke-width="1.4"/>' % W_] +
        star(20, 4, 1.7, '#FBD116') + star_row(20, 5, 1.1, '#FBD116', 2, 8) + star_row(20, 7, 1.1, '#FBD116', 2, 13),
    'Macedonia': lambda: fill('#D20000') + poly([(20, 13), (0, 0), (6, 0)], '#FFE600') + poly([(20, 13), (34, 0), (W, 0)], '#FFE600') +
        poly([(20, 13), (0, H), (6, H)], '#FFE600') + poly([(20, 13), (34, H), (W, H)], '#FFE600') +
        poly([(20, 13), (17.5, 0), (22.5, 0)], '#FFE600') + poly([(20, 13), (17.5, H), (22.5, H)], '#FFE600') +
        poly([(20, 13), (0, 10.5), (0, 15.5)], '#FFE600') + poly([(20, 13), (W, 10.5), (W, 15.5)], '#FFE600') +
        disc(20, 13, 4.2, '#D20000') + disc(20, 13, 3.4, '#FFE600'),
    'Madagascar': lambda: rect(0, 0, W, H / 2, '#FC3D32') + rect(0, H / 2, W, H / 2, '#007E3A') + rect(0, 0, 13.3, H, W_),
    'Malawi': lambda: hstripes(K, '#CE1126', '#339E35') + sun(20, 8.7, 3, '#CE1126', 15, 1.8) + rect(10, 8.7, 20, 4.4, K),
    'Malaysia': lambda: hstripes(*[('#CC0001' if i % 2 == 0 else W_) for i in range(14)]) + rect(0, 0, 20, 14, '#010066') +
        crescent(7.5, 7, 4.5, '#FFCC00', '#010066', 0.32, 0.82) + star(14, 7, 3, '#FFCC00', 14, 0.45),
    'Maldives': lambda: fill('#D21034') + rect(7, 5, 26, 16, '#007E3A') + crescent(20, 13, 4.8, W_, '#007E3A', 0.35, 0.82),
    'Mali': lambda: vstripes('#14B53A', '#FCD116', '#CE1126'),
    'Malta': lambda: vstripes(W_, '#CF142B') + rect(2.5, 2.5, 7, 7, '#CF142B') + cross_small(6, 6, '#C0C0C0', 5.5, 1.8),
    'Marshall Islands': lambda: fill('#003893') + poly([(0, H), (W, -0.5), (W, 3.6)], '#DD7500') +
        poly([(0, H), (W, 3.6), (W, 7.8)], W_) + star(8.5, 7.5, 4.2, W_, 24, 0.5),
    'Mauritania': lambda: fill('#006233') + rect(0, 0, W, 4, '#D01C1F') + rect(0, 22, W, 4, '#D01C1F') +
        ['<path d="M13 9 A7 7 0 0 0 27 9 A7 5 0 0 1 13 9 Z" fill="#FFC400" transform="translate(0 4)"/>'] + star(20, 10, 2.4, '#FFC400'),
    'Mauritius': lambda: hstripes('#EA2839', '#1A206D', '#FFD500', '#00A551'),
    'Mexico': lambda: vstripes('#006847', W_, '#CE1126') + ring(20, 14, 3.6, '#5C8A3D', 1.2) + emblem(20, 12.5, 2.4, '#8C5A2B'),
    'Micronesia': lambda: fill('#75B2DD') + star(20, 6.5, 2.4, W_) + star(20, 19.5, 2.4, W_) + star(13, 13, 2.4, W_) + star(27, 13, 2.4, W_),
    'Moldova': lambda: vstripes('#0046AE', '#FFD200', '#CC092F') + emblem(20, 13, 3.2, '#B07E3A'),
    'Monaco': lambda: hstripes('#CE1126', W_),
    'Mongolia': lambda: vstripes('#C4272F', '#015197', '#C4272F') + rect(5.5, 9, 2.4, 11, '#F9CF02') + rect(9, 9, 2.4, 11, '#F9CF02') +
        disc(8.4, 7, 1.6, '#F9CF02') + star(8.4, 3.8, 1.4, '#F9CF02', 3, 0.5),
    'Montenegro': lambda: fill('#C40308') + ['<rect x="1.5" y="1.5" width="37" height="23" fill="none" stroke="#D3AE3B" stroke-width="1.6"/>'] +
        emblem(20, 12.5, 4.5, '#D3AE3B'),
    'Montserrat': lambda: ensign(N, '#4CA6D6', W_),
    'Morocco': lambda: fill('#C1272D') + pentagram(20, 13.6, 6, '#006233'),
    'Mozambique': lambda: hstripes(('#007168', 6), (W_, 1), (K, 6), (W_, 1), ('#FCE100', 6)) + hoist_triangle('#D21034', 18) +
        star(7, 13, 3.8, '#FCE100') + rect(5, 12.2, 4, 2, K),
    'Myanmar': lambda: hstripes('#FECB00', '#34B233', '#EA2839') + star(20, 14, 8.5, W_),
    'Namibia': lambda: poly([(0, 0), (W, 0), (0, H)], '#003580') + poly([(W, 0), (W, H), (0, H)], '#009543') +
        line(0, H, W, 0, W_, 9) + line(0, H, W, 0, '#D21034', 6) + sun(8, 6.5, 2.2, '#FFCE00', 12, 1.7),
    'Nauru': lambda: fill('#002B7F') + rect(0, 12, W, 2, '#FFC61E') + star(11, 19, 3.6, W_, 12, 0.5),
    'Nepal': nepal,
    'Netherlands': lambda: hstripes('#AE1C28', W_, '#21468B'),
    'Netherlands Antilles': lambda: fill(W_) + rect(17, 0, 6, H, '#CF0921') + rect(0, 10, W, 6, '#00267F') +
        sum([star(x, 13, 1.3, W_) for x in (6, 12, 28, 34)], []) + star(20, 13, 1.3, W_),
    'New Zealand': lambda: fill(N) + union_jack(0, 0, 20, 13) + southern_cross('#CC142B', 30, 13, 0.95, W_, small=False),
    'Nicaragua': lambda: hstripes('#0067C6', W_, '#0067C6') + poly([(20, 9), (23.8, 15.6), (16.2, 15.6)], '#3AA5E5') +
        ring(20, 13.3, 4.4, '#C8A233', 0.9),
    'Niger': lambda: hstripes('#E05206', W_, '#0DB02B') + disc(20, 13, 3.2, '#E05206'),
    'Nigeria': lambda: vstripes('#008751', W_, '#008751'),
    'Niue': lambda: fill('#FED100') + union_jack(0, 0, 20, 13) + disc(10, 6.5, 2.6, N) + star(10, 6.5, 2.2, '#FED100'),
    'Norfolk Islands': lambda: vstripes(('#008751', 7), (W_, 9), ('#008751', 7)) + poly([(20, 3), (24.5, 20), (15.5, 20)], '#008751') +
        rect(19.2, 19, 1.6, 4, '#008751'),
    'North Korea': lambda: hstripes(('#024FA2', 6), (W_, 1), ('#ED1C27', 15), (W_, 1), ('#024FA2', 6)) + disc(14, 13, 5.2, W_) +
        star(14, 13.3, 4.8, '#ED1C27'),
    'Northern Mariana Islands': lambda: fill('#0071BC') + ring(20, 13, 8, '#FFA500', 1.4) + rect(18.4, 9, 3.2, 10, GR) +
        ['<ellipse cx="20" cy="9" rx="3.5" ry="1.6" fill="%s"/>' % GR] + star(20, 13, 3, W_),
    'Norway': lambda: nordic('#BA0C2F', W_, '#00205B'),
    'Oman': lambda: hstripes(W_, '#DB161B', '#008000') + rect(0, 0, 11, H, '#DB161B') + saltire(W_, 1.2, 2, 2, 7, 7) +
        disc(5.5, 5.5, 1.6, W_),
    'Pakistan': lambda: vstripes((W_, 1), ('#01411C', 3)) + crescent(25, 13, 6, W_, '#01411C', 0.3, 0.82) + star(29, 10, 2.2, W_, rot=-60),
    'Palau': lambda: fill('#4AADD6') + disc(17, 13, 7, '#FFDE00'),
    'Palestine': lambda: hstripes(K, W_, '#007A3D') + hoist_triangle('#CE1126', 16),
    'Panama': lambda: quarters(W_, '#D21034', '#005293', W_) + star(10, 6.5, 3, '#005293') + star(30, 19.5, 3, '#D21034'),
    'Papau New Guinea': lambda: poly([(0, 0), (W, 0), (W, H)], '#CE1126') + poly([(0, 0), (0, H), (W, H)], K) +
        southern_cross(W_, 10, 16, 0.75) + ['<path d="M24 6 Q30 3 35 6 Q31 7 33 11 Q29 8 27 10 Z" fill="#FCD116"/>'],
    'Paraguay': lambda: hstripes('#D52B1E', W_, '#0038A8') + ring(20, 13, 3.4, '#0038A8', 1) + star(20, 13, 1.6, '#FCD116'),
    'Peru': lambda: vstripes('#D91023', W_, '#D91023'),
    'Philippines': lambda: hstripes('#0038A8', '#CE1126') + poly([(0, 0), (22.5, 13), (0, H)], W_) +
        sun(8, 13, 2.4, '#FCD116', 8, 1.7) + star(2.6, 3.6, 1.3, '#FCD116') + star(2.6, 22.4, 1.3, '#FCD116') + star(18.5, 13, 1.3, '#FCD116'),
    'Pitcairn Islands': lambda: ensign(N, '#4FA830', '#FCD116'),
    'Poland': lambda: hstripes(W_, '#DC143C'),
    'Portugal': lambda: vstripes(('#046A38', 2), ('#DA291C', 3)) + ring(16, 13, 5, '#FFE900', 1.6) + emblem(16, 12.5, 3, W_, '#DA291C'),
    'Puerto Rico': lambda: hstripes(*[('#ED0000' if i % 2 == 0 else W_) for i in range(5)]) + hoist_triangle('#0050F0', 18) +
        star(6, 13, 3.2, W_),
    'Qatar': lambda: zigzag_hoist('#8A1538', W_, 11, 9, '#8A1538'),
    'Romania': lambda: vstripes('#002B7F', '#FCD116', '#CE1126'),
    'Russia': lambda: hstripes(W_, '#0039A6', '#D52B1E'),
    'Rwanda': lambda: hstripes(('#00A1DE', 2), ('#FAD201', 1), ('#20603D', 1)) + sun(32, 6.5, 2.2, '#E5BE01', 24, 1.7),
    'Saint Helena': lambda: ensign(N, '#5B97B1', W_),
    'Saint Kitts And Nevis': lambda: poly([(0, 0), (W, 0), (0, H)], '#009E49') + poly([(W, 0), (W, H), (0, H)], '#CE1126') +
        diagonal_band('#FCD116', 10) + diagonal_band(K, 6.5) + star(13, 17, 2.4, W_, rot=-55) + star(27, 8, 2.4, W_, rot=-55),
    'Saint Lucia': lambda: fill('#65CFFF') + poly([(20, 3), (29, 23), (11, 23)], W_) + poly([(20, 5.5), (27, 23), (13, 23)], K) +
        poly([(20, 13), (29, 23), (11, 23)], '#FCD116'),
    'Saint Vincent And The Grenadines': lambda: vstripes(('#002674', 1), ('#FCD022', 2), ('#007C2E', 1)) +
        sum([poly([(cx, cy - 3), (cx + 2, cy), (cx, cy + 3), (cx - 2, cy)], '#009E60') for cx, cy in ((16.5, 10), (23.5, 10), (20, 16))], []),
    'Samoa': lambda: fill('#CE1126') + rect(0, 0, 20, 13, '#002B7F') + southern_cross(W_, 10, 6.5, 0.6),
    'San Marino': lambda: hstripes(W_, '#5EB6E4') + emblem(20, 13, 3.4, '#C8A93E', '#4E7B3A'),
    'Sao Tome And Principe': lambda: hstripes(('#12AD2B', 2), ('#FFCE00', 3), ('#12AD2B', 2)) + hoist_triangle('#D21034', 12) +
        star(20, 13, 2.6, K) + star(30, 13, 2.6, K),
    'Saudi Arabia': lambda: fill('#006C35') + rect(12, 19, 16, 1.4, W_) + rect(27, 18, 1.4, 3.4, W_) +
        ['<path d="M11 10 Q14 6 17 10 Q20 6 23 10 Q26 6 29 10" fill="none" stroke="%s" stroke-width="1.6"/>' % W_] +
        rect(11, 13, 18, 1.4, W_),
    'Senegal': lambda: vstripes('#00853F', '#FDEF42', '#E31B23') + star(20, 13, 3.6, '#00853F'),
    'Serbia': lambda: hstripes('#C6363C', '#0C4076', W_) + emblem(13, 12.5, 4, '#C6363C', '#EDB92E'),
    'Sierra Leone': lambda: hstripes('#1EB53A', W_, '#0072C6'),
    'Singapore': lambda: hstripes('#EF3340', W_) + crescent(8, 6.5, 4.4, W_, '#EF3340', 0.42, 0.86) + star_ring(12.5, 6.5, 2.2, 0.9, W_, 5),
    'Slovakia': lambda: hstripes(W_, '#0B4EA2', '#EE1C25') + emblem(13, 12.5, 5, '#EE1C25', W_) + cross_small(13, 11, W_, 6, 1.3) +
        disc(13, 17, 2.4, '#0B4EA2'),
    'Slovenia': lambda: hstripes(W_, '#005DA4', '#ED1C24') + emblem(11, 9.5, 3.4, '#005DA4', '#ED1C24') +
        poly([(8.2, 11), (11, 7.5), (13.8, 11)], W_),
    'Solomon Islands': lambda: poly([(0, 0), (W, 0), (0, H)], '#0051BA') + poly([(W, 0), (W, H), (0, H)], '#215B33') +
        diagonal_band('#FCD116', 2.2) + star(4.5, 3, 1.4, W_) + star(12.5, 3, 1.4, W_) + star(8.5, 6.5, 1.4, W_) +
        star(4.5, 10, 1.4, W_) + star(12.5, 10, 1.4, W_),
    'Somalia': lambda: fill('#4189DD') + star(20, 13, 6, W_),
    'South Afrika': lambda: rect(0, 0, W, H / 2, '#E03C31') + rect(0, H / 2, W, H / 2, '#001489') +
        ['<path d="M0 -1 L14 13 L0 27 M14 13 L41 13" fill="none" stroke="%s" stroke-width="8.6"/>' % W_,
         '<path d="M0 -1 L14 13 L0 27 M14 13 L41 13" fill="none" stroke="#007749" stroke-width="5"/>'] +
        poly([(0, 3), (10, 13), (0, 23)], '#FFB81C') + poly([(0, 5.2), (7.8, 13), (0, 20.8)], K),
    'South Georgia And The South Sandwich Islands': lambda: ensign(N, '#5B97B1', W_),
    'South Korea': lambda: fill(W_) + taegeuk(20, 13, 5.6) + trigram(8, 5.5, 56) + trigram(32, 20.5, 56) +
        trigram(32, 5.5, -56) + trigram(8, 20.5, -56),
    'Spain': lambda: hstripes(('#AA151B', 1), ('#F1BF00', 2), ('#AA151B', 1)) + emblem(12, 13, 3, '#AA151B', '#F1BF00'),
    'Sri Lanka': lambda: fill('#FFBE29') + rect(2, 2, 5, 22, '#00534E') + rect(7, 2, 5, 22, '#EB7400') + rect(13, 2, 25, 22, '#8D153A') +
        ['<path d="M19 17 L20 9 Q25 6 29 9 L31 17 Z" fill="#FFBE29"/>'],
    'Sudan': lambda: hstripes('#D21034', W_, K) + hoist_triangle('#007229', 14),
    'Suriname': lambda: hstripes(('#377E3F', 2), (W_, 1), ('#B40A2D', 4), (W_, 1), ('#377E3F', 2)) + star(20, 13.3, 4.2, '#ECC81D'),
    'Swaziland': lambda: hstripes(('#3E5EB9', 3), ('#FFD900', 1), ('#B10C0C', 6), ('#FFD900', 1), ('#3E5EB9', 3)) +
        rect(7, 12.5, 26, 1, '#FFD900') + ['<path d="M11 13 Q20 5 29 13 Q20 21 11 13 Z" fill="%s"/>' % W_,
                                           '<path d="M20 7.8 Q29 13 20 18.2 Z" fill="%s"/>' % K],
    'Sweden': lambda: nordic('#006AA7', '#FECC00'),
    'Switzerland': lambda: fill('#DA291C') + rect(17.5, 6, 5, 14, W_) + rect(13, 10.5, 14, 5, W_),
    'Syria': lambda: hstripes('#CE1126', W_, K) + star(14, 13, 2.6, '#007A3D') + star(26, 13, 2.6, '#007A3D'),
    'Taiwan': lambda: fill('#FE0000') + rect(0, 0, 20, 13, '#000095') + sun(10, 6.5, 2.4, W_, 12, 1.7) + disc(10, 6.5, 2.4, '#000095') +
        disc(10, 6.5, 1.8, W_),
    'Tajikstan': lambda: hstripes(('#CC0000', 2), (W_, 3), ('#006600', 2)) +
        ['<path d="M17 15 L17.5 11.5 L20 13 L22.5 11.5 L23 15 Z" fill="#F8C300"/>'] +
        sum([star(20 + 5.2 * math.cos(math.radians(a)), 13 + 4.2 * math.sin(math.radians(a)), 0.9, '#F8C300')
             for a in (-170, -140, -115, -90, -65, -40, -10)], []),
    'Tanzania': lambda: poly([(0, 0), (W, 0), (0, H)], '#1EB53A') + poly([(W, 0), (W, H), (0, H)], '#00A3DD') +
        diagonal_band('#FCD116', 10) + diagonal_band(K, 6.5),
    'Thailand': lambda: hstripes(('#A51931', 1), (W_, 1), ('#2D2A4A', 2), (W_, 1), ('#A51931', 1)),
    'The Central African Republic': lambda: hstripes('#003082', W_, '#289728', '#FFCE00') + rect(17, 0, 6, H, '#D21034') +
        star(6, 3.2, 2.2, '#FFCE00'),
    'The Comoros': lambda: hstripes('#FFC61E', W_, '#CE1126', '#3A75C4') + hoist_triangle('#3D8E33', 17) +
        crescent(6, 13, 4, W_, '#3D8E33', 0.45, 0.85) + sum([star(7.6, 9.6 + i * 2.3, 0.8, W_) for i in range(4)], []),
    'The Democratic Republic Of The Congo': lambda: fill('#007FFF') + diagonal_band('#F7D618', 9) + diagonal_band('#CE1021', 6) +
        star(7, 6, 4, '#F7D618'),
    'The Republic Of The Congo': lambda: poly([(0, 0), (W, 0), (0, H)], '#009543') + poly([(W, 0), (W, H), (0, H)], '#DC241F') +
        diagonal_band('#FBDE4A', 9),
    'The Seychelles': seychelles,
    'The_Gambia': lambda: hstripes(('#CE1126', 6), (W_, 1), ('#0C1C8C', 4), (W_, 1), ('#3A7728', 6)),
    'Toga': lambda: togo(),
    'Togo': lambda: togo(),
    'Tokelau': lambda: fill('#00247D') + ['<path d="M8 18 Q20 24 32 15 Q24 18 8 18 Z" fill="#FED100"/>'] +
        star(9, 6, 1.6, W_) + star(14, 10, 1.6, W_) + star(9, 13, 1.6, W_) + star(5, 9.5, 1.6, W_),
    'Trinidad And Tobago': lambda: fill('#CE1126') + diagonal_band(W_, 11, False) + diagonal_band(K, 7.6, False),
    'Tunisia': lambda: fill('#E70013') + disc(20, 13, 6.5, W_) + crescent(19.3, 13, 4.8, '#E70013', W_, 0.3, 0.8) +
        star(21.4, 13, 2.2, '#E70013'),
    'Turkey': lambda: fill('#E30A17') + crescent(15, 13, 6, W_, '#E30A17', 0.3, 0.8) + star(22.2, 13, 2.6, W_, rot=180),
    'Turkmenistan': lambda: fill('#00843D') + rect(5, 0, 6, H, '#D22630') +
        sum([poly([(8, 1.5 + i * 4.8), (10.2, 3.9 + i * 4.8), (8, 6.3 + i * 4.8), (5.8, 3.9 + i * 4.8)], '#FFA100') for i in range(5)], []) +
        crescent(17, 6, 3.4, W_, '#00843D', 0.35, 0.82) + star_ring(21.5, 6, 2.6, 0.8, W_, 5),
    'Turks And Caicos Islands': lambda: ensign(N, '#FCD116', G),
    'Tuvalu': lambda: fill('#5B97B1') + union_jack(0, 0, 20, 13) +
        sum([star(x, y, 1.4, '#FFCE00') for x, y in ((24, 5), (28, 8), (31, 4), (35, 7), (26, 14), (32, 13), (36, 18), (30, 20), (24, 21))], []),
    'Uganda': lambda: hstripes(K, '#FCDC04', '#D90000', K, '#FCDC04', '#D90000') + disc(20, 13, 5, W_) +
        ['<path d="M18 17 L19 10 Q21 8 22.5 10 L21 13 L22 17 Z" fill="%s"/>' % K] + disc(21, 9.4, 0.9, '#D90000'),
    'Ukraine': lambda: hstripes('#0057B7', '#FFD700'),
    'United Arab Emirates': lambda: hstripes('#00732F', W_, K) + rect(0, 0, 10, H, '#FF0000'),
    'United Kingdom': lambda: union_jack(),
    'United States': lambda: stars_and_stripes(),
    'United States Virgin Islands': lambda: fill(W_) +
        ['<path d="M20 9 Q14 4 9 7 Q12 9 12.5 12 Q16 11.5 20 14 Q24 11.5 27.5 12 Q28 9 31 7 Q26 4 20 9 Z" fill="#FFD100"/>'] +
        emblem(20, 14, 3, '#0A3D91', '#FFD100') + rect(17, 15.2, 6, 3.5, R) + rect(18.5, 15.2, 1, 3.5, W_) +
        rect(20.5, 15.2, 1, 3.5, W_) +
        ['<path d="M5.5 14 L7.5 20 L9.5 14" fill="none" stroke="#0A3D91" stroke-width="1.4"/>'] + rect(31.3, 14, 1.4, 6, '#0A3D91'),
    'Uruguay': lambda: hstripes(*[(W_ if i % 2 == 0 else '#0038A8') for i in range(9)]) + rect(0, 0, 14.4, 14.4, W_) +
        sun(7.2, 7.2, 2.8, '#FCD116', 16, 1.6),
    'Uzbekistan': lambda: hstripes(('#0099B5', 31), ('#CE1126', 1), (W_, 31), ('#CE1126', 1), ('#1EB53A', 31)) +
        crescent(6.5, 4.3, 3, W_, '#0099B5', 0.35, 0.82) + star_row(14, 2.6, 0.7, W_, 3, 2.6) + star_row(15.3, 5.6, 0.7, W_, 4, 2.6),
    'Vanuatu': lambda: rect(0, 0, W, H / 2, '#D21034') + rect(0, H / 2, W, H / 2, '#009543') +
        ['<path d="M0 0 L16 13 L0 26 M16 13 L41 13" fill="none" stroke="%s" stroke-width="7"/>' % K,
         '<path d="M0 0 L16 13 L0 26 M16 13 L41 13" fill="none" stroke="#FDCE12" stroke-width="3.4"/>'] +
        poly([(0, 1.6), (14, 13), (0, 24.4)], K) + ring(6, 13, 3, '#FDCE12', 1.3),
    'Vatican City': lambda: vstripes('#FFE000', W_) + line(26, 9, 34, 17, '#C8A22B', 1.6) + line(34, 9, 26, 17, GR, 1.6) +
        poly([(27.5, 5), (30, 3), (32.5, 5), (32, 8), (28, 8)], '#C8A22B'),
    'Venezuela': lambda: hstripes('#FFCC00', '#00247D', '#CF142B') +
        sum([star(20 + 7.5 * math.cos(math.radians(a)), 17.5 + 7.5 * math.sin(math.radians(a)), 0.9, W_)
             for a in (-160, -140, -120, -100, -80, -60, -40, -20)], []),
    'Vietnam': lambda: fill('#DA251D') + star(20, 13.5, 7, '#FFFF00'),
    'Yemen': lambda: hstripes('#CE1126', W_, K),
    'Zambia': lambda: fill('#198A00') + vstripes('#DE2010', K, '#EF7D00', x=25, y=10, w=15, h=16) +
        ['<path d="M27 5 Q32 2 37 5 Q32 4.5 32 8 Q32 4.5 27 5 Z" fill="#EF7D00" stroke="#EF7D00" stroke-width="1"/>'],
    'Zimbabwe': lambda: hstripes('#006400', '#FFD200', '#D40000', K, '#D40000', '#FFD200', '#006400') +
        poly([(-1, -1.5), (17, 13), (-1, 27.5)], K) + poly([(0, 0), (15, 13), (0, H)], W_) + star(5.5, 13, 3.2, '#D40000') +
        poly([(4.6, 12), (7, 10.5), (7.5, 14.5), (5, 15)], '#FFD200'),
}


def cross_small(cx, cy, c='#FF0000', size=5, width=1.6):
    return rect(cx - width / 2, cy - size / 2, width, size, c) + rect(cx - size / 2, cy - width / 2, size, width, c)


def petal(cx, cy, i):
    a = -90 + i * 72
    return ['<ellipse cx="%s" cy="%s" rx="2" ry="3.6" fill="%s" transform="rotate(%s %s %s)"/>' % (
        f(cx), f(cy - 3.6), W_, f(a + 90), f(cx), f(cy)),
            ] + disc(cx + 2.2 * math.cos(math.radians(a)), cy + 2.2 * math.sin(math.radians(a)), 0.35, '#DE2910')


def togo():
    out = hstripes('#006A4E', '#FFCE00', '#006A4E', '#FFCE00', '#006A4E')
    out += rect(0, 0, 15.6, 15.6, '#D21034') + star(7.8, 7.8, 4.6, W_)
    return out


# The places of the profile's list that have their own picture, in the order of the list.
PLACES = list(FLAGS)


def image_name(place):
    return 'Flag' + place.replace(' ', '_')


def picture(place):
    body = FLAGS[place]()
    clip = 'M%s 0 H%s Q%s 0 %s %s V%s Q%s %s %s %s H%s Q0 %s 0 %s V%s Q0 0 %s 0 Z' % (
        f(CORNER), f(W - CORNER), f(W), f(W), f(CORNER), f(H - CORNER), f(W), f(H), f(W - CORNER), f(H),
        f(CORNER), f(H), f(H - CORNER), f(CORNER), f(CORNER))
    if place == 'Nepal':
        frame, rim = body, []
    else:
        frame = ['<clipPath id="c"><path d="%s"/></clipPath>' % clip, '<g clip-path="url(#c)">'] + body + ['</g>']
        inset = RIM_WIDTH / 2
        rim = ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
            f(inset), f(inset), f(W - RIM_WIDTH), f(H - RIM_WIDTH), f(CORNER - inset), RIM, f(RIM_WIDTH))]
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (W, H, W, H)]
    lines += ['  ' + e for e in frame + rim]
    lines.append('</svg>')
    return '\n'.join(lines) + '\n'


def wanted(root):
    folder = os.path.join('assets', 'art', 'Flags')
    return {os.path.join(folder, image_name(p) + '.svg'): picture(p) for p in PLACES}, [folder]


if __name__ == '__main__':
    sys.exit(generated_files.main('flagart', __doc__, wanted))
