#!/usr/bin/env python3
"""Writes the SVG sources of the bunker's pictures: blocks (Item1..Item6), bases (Base1..Base9),
soldiers (Zombie1..Zombie4, one frame per rank), the flag animation and the white trace dot.

Pictures are sized to the elements' physics bodies (blocks of 30 px) and drawn centred on the
body origin. Block and base frames: 0 wood, 1 concrete, 2 concrete damaged, 3 steel,
4 steel damaged, 5 wood damaged, 6 titan.

    python3 tools/elementart/generate.py [assets/art]
"""
import math
import os
import random
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'art')
B = 30
OUTLINE = '#1e1a16'

# Block outlines as unions of rectangles (x, y, w, h) in px, picture-local.
BLOCKS = {
    'Item1': (30, 150, [(0, 0, 30, 150)]),
    'Item2': (60, 90, [(30, 0, 30, 90), (0, 60, 30, 30)]),
    'Item3': (90, 60, [(30, 0, 30, 30), (0, 30, 90, 30)]),
    'Item4': (60, 60, [(0, 0, 60, 60)]),
    'Item5': (90, 90, [(0, 0, 90, 90)]),
    'Item6': (60, 60, 'circle'),
}
BASES = [(2, 2), (6, 2), (10, 2), (3, 1.5), (9, 1.5), (15, 1.5), (3, 3), (9, 3), (15, 3)]

MATERIALS = {
    'wood': ('#a8703a', '#c98d4e', '#7a4b22'),
    'concrete': ('#9a9a96', '#b8b8b2', '#6e6e6a'),
    'steel': ('#6f8aa3', '#9cb6cc', '#4a6178'),
    'titan': ('#3b4046', '#5a6068', '#23272b'),
}
FRAMES = [('wood', False), ('concrete', False), ('concrete', True), ('steel', False), ('steel', True),
          ('wood', True), ('titan', False)]


def outline_path(rects):
    """The outline of a union of grid rectangles, as a path of unit cells merged by edges."""
    cells = set()
    for x, y, w, h in rects:
        for cx in range(int(x), int(x + w), 15):
            for cy in range(int(y), int(y + h), 15):
                cells.add((cx, cy))
    edges = {}
    for cx, cy in cells:
        for (a, b, n) in (((cx, cy), (cx + 15, cy), (cx, cy - 15)), ((cx + 15, cy), (cx + 15, cy + 15), (cx + 15, cy)),
                          ((cx + 15, cy + 15), (cx, cy + 15), (cx, cy + 15)), ((cx, cy + 15), (cx, cy), (cx - 15, cy))):
            if n not in cells:
                edges[a] = b
    start = min(edges)
    pts = [start]
    p = edges[start]
    while p != start:
        pts.append(p)
        p = edges[p]
    # drop collinear points
    out = []
    for i, q in enumerate(pts):
        a, c = pts[i - 1], pts[(i + 1) % len(pts)]
        if (q[0] - a[0]) * (c[1] - q[1]) - (q[1] - a[1]) * (c[0] - q[0]) != 0:
            out.append(q)
    return 'M' + ' L'.join('%g %g' % q for q in out) + ' Z'


def texture(material, w, h, rnd):
    base, light, dark = MATERIALS[material]
    s = []
    if material == 'wood':
        for y in range(6, int(h), 10):
            s.append('<path d="M0 %d C%g %d %g %d %g %d" stroke="%s" stroke-width="1.5" fill="none"/>' % (
                y, w * 0.3, y + rnd.choice((-2, 2)), w * 0.7, y + rnd.choice((-2, 2)), w, y, dark))
        for x in range(0, int(w), 30):
            for y in range(0, int(h), 30):
                s.append('<circle cx="%g" cy="%g" r="1.6" fill="%s"/>' % (x + 6, y + 6, '#3a2410'))
                s.append('<circle cx="%g" cy="%g" r="1.6" fill="%s"/>' % (x + 24, y + 24, '#3a2410'))
        s.append('<rect x="0" y="0" width="%g" height="%g" fill="%s" opacity="0.25"/>' % (w, h * 0.3, light))
    elif material == 'concrete':
        for _ in range(int(w * h / 120)):
            s.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (
                rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(0.8, 1.8), rnd.choice((dark, light))))
        s.append('<rect x="4" y="4" width="%g" height="%g" fill="none" stroke="%s" stroke-width="3"/>' % (
            max(1, w - 8), max(1, h - 8), light))
    elif material == 'steel':
        s.append('<path d="M0 0 L%g 0 L0 %g Z" fill="%s" opacity="0.55"/>' % (w * 0.6, h * 0.6, light))
        for x in range(0, int(w), 30):
            for y in range(0, int(h), 30):
                for dx, dy in ((6, 6), (24, 6), (6, 24), (24, 24)):
                    s.append('<circle cx="%g" cy="%g" r="2.2" fill="%s" stroke="%s" stroke-width="0.8"/>' % (
                        x + dx, y + dy, light, dark))
    else:  # titan: gunmetal with a yellow-black hazard band
        band_y, band_h = h * 0.35, max(8, h * 0.3)
        s.append('<rect x="0" y="%g" width="%g" height="%g" fill="#f2c200"/>' % (band_y, w, band_h))
        for x in range(-int(h), int(w) + int(h), 14):
            s.append('<path d="M%g %g l7 0 l%g %g l-7 0 Z" fill="#111"/>' % (x, band_y, band_h, band_h))
        s.append('<rect x="0" y="0" width="%g" height="%g" fill="%s" opacity="0.35"/>' % (w, band_y * 0.5, light))
    return '\n    '.join(s)


def cracks(w, h, rnd):
    s = []
    for _ in range(2 + int(w * h / 2500)):
        x, y = rnd.uniform(w * 0.2, w * 0.8), rnd.uniform(h * 0.2, h * 0.8)
        d = 'M%.1f %.1f' % (x, y)
        ang = rnd.uniform(0, 2 * math.pi)
        for _ in range(4):
            ang += rnd.uniform(-0.8, 0.8)
            x += math.cos(ang) * min(w, h) * 0.18
            y += math.sin(ang) * min(w, h) * 0.18
            d += ' L%.1f %.1f' % (x, y)
        s.append('<path d="%s" stroke="#1a1410" stroke-width="2.2" fill="none" stroke-linejoin="round"/>' % d)
        s.append('<circle cx="%.1f" cy="%.1f" r="3" fill="#1a1410" opacity="0.6"/>' % (
            rnd.uniform(3, w - 3), rnd.uniform(3, h - 3)))
    return '\n    '.join(s)


def block_svg(w, h, shape, material, damaged, seed):
    rnd = random.Random(seed)
    base = MATERIALS[material][0]
    if shape == 'circle':
        clip = '<circle cx="%g" cy="%g" r="%g"/>' % (w / 2, h / 2, w / 2 - 1.5)
        edge = '<circle cx="%g" cy="%g" r="%g" fill="none" stroke="%s" stroke-width="3"/>' % (w / 2, h / 2, w / 2 - 1.5, OUTLINE)
    else:
        d = outline_path(shape)
        clip = '<path d="%s"/>' % d
        # twice the outline's width, clipped to the block below: the whole 3 px lies inside the picture
        edge = '<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linejoin="round" clip-path="url(#c)"/>' % (
            d, OUTLINE)
    body = texture(material, w, h, rnd)
    crack = cracks(w, h, rnd) if damaged else ''
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="0 0 {w:g} {h:g}">
  <defs><clipPath id="c">{clip}</clipPath></defs>
  <g clip-path="url(#c)">
    <rect x="0" y="0" width="{w:g}" height="{h:g}" fill="{base}"/>
    {body}
    {crack}
  </g>
  {edge}
</svg>
'''


RANKS = [  # uniform, trim
    ('#6b7a3a', None),        # private: plain olive
    ('#4d6478', 'bar'),       # captain: one bar
    ('#6d5136', 'star'),      # major: a star
    ('#3a3a44', 'general'),   # general: gold braid and a peaked cap
]
SKINS = ['#9bc27a', '#a7c98a', '#8fb87e', '#b0c77a']


def zombie_svg(family, rank):
    uniform, trim = RANKS[rank]
    skin = SKINS[family]
    w, h = 76, 120
    # The body: the head circle (75 px) centred 60 px from the top, the torso below it.
    arms = [('M18 78 L4 62', 'M58 78 L72 62'), ('M18 78 L2 80', 'M58 78 L74 62'),
            ('M18 78 L6 96', 'M58 78 L72 80'), ('M18 78 L4 66', 'M58 78 L74 82')][family]
    eyes_y = 44
    parts = [
        f'<rect x="16" y="66" width="44" height="52" rx="8" fill="{uniform}" stroke="{OUTLINE}" stroke-width="3"/>',
        f'<path d="{arms[0]}" stroke="{uniform}" stroke-width="9" stroke-linecap="round"/>',
        f'<path d="{arms[1]}" stroke="{uniform}" stroke-width="9" stroke-linecap="round"/>',
        f'<circle cx="38" cy="{eyes_y + 4}" r="21" fill="{skin}" stroke="{OUTLINE}" stroke-width="3"/>',
        f'<circle cx="30" cy="{eyes_y + 2}" r="5" fill="#fff8d0" stroke="{OUTLINE}" stroke-width="1.5"/>',
        f'<circle cx="47" cy="{eyes_y}" r="{3.5 + family * 0.5}" fill="#fff8d0" stroke="{OUTLINE}" stroke-width="1.5"/>',
        f'<circle cx="31" cy="{eyes_y + 3}" r="1.8" fill="#b01010"/>',
        f'<circle cx="46" cy="{eyes_y + 1}" r="1.6" fill="#b01010"/>',
        f'<path d="M28 {eyes_y + 13} Q38 {eyes_y + 9 + family} 48 {eyes_y + 13}" stroke="{OUTLINE}" stroke-width="2" fill="none"/>',
    ]
    if trim == 'general':
        parts.append(f'<path d="M14 {eyes_y - 12} Q38 {eyes_y - 34} 62 {eyes_y - 12} Z" fill="{uniform}" stroke="{OUTLINE}" stroke-width="3"/>')
        parts.append(f'<rect x="10" y="{eyes_y - 14}" width="56" height="6" rx="3" fill="#202024" stroke="{OUTLINE}" stroke-width="2"/>')
        parts.append(f'<rect x="16" y="{eyes_y - 20}" width="44" height="4" fill="#e3b92b"/>')
        parts.append('<path d="M20 70 Q38 84 56 70" stroke="#e3b92b" stroke-width="4" fill="none"/>')
        parts.append('<path d="M18 80 L58 80" stroke="#e3b92b" stroke-width="3"/>')
    else:
        parts.append(f'<path d="M16 {eyes_y - 6} Q38 {eyes_y - 32} 60 {eyes_y - 6} Z" fill="#4f5a2e" stroke="{OUTLINE}" stroke-width="3"/>')
    if trim == 'bar':
        parts.append('<rect x="26" y="80" width="24" height="6" fill="#f0e6c8" stroke="#1e1a16" stroke-width="1.5"/>')
    if trim == 'star':
        pts = []
        for i in range(10):
            r = 9 if i % 2 == 0 else 4
            a = -math.pi / 2 + i * math.pi / 5
            pts.append('%.1f %.1f' % (38 + r * math.cos(a), 86 + r * math.sin(a)))
        parts.append('<path d="M' + ' L'.join(pts) + ' Z" fill="#f2d13a" stroke="#1e1a16" stroke-width="1.5"/>')
    body = '\n  '.join(parts)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  {body}
</svg>
'''


def flag_svg(frame):
    w, h = 72, 130
    # The pole stands at the right edge; the cloth flies to the left and waves frame by frame.
    ph = frame / 8 * 2 * math.pi
    top, bottom = 12, 50
    pts_top = ['%.1f %.1f' % (66 - x, top + 4 * math.sin(ph + x / 14)) for x in range(0, 62, 6)]
    pts_bot = ['%.1f %.1f' % (66 - x, bottom + 4 * math.sin(ph + x / 14)) for x in range(60, -1, -6)]
    d = 'M' + ' L'.join(pts_top + pts_bot) + ' Z'
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <path d="{d}" fill="#b8322a" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>
  <circle cx="40" cy="{(top + bottom) / 2 + 4 * math.sin(ph + 26 / 14):.1f}" r="7" fill="#f2e8d0"/>
  <rect x="66" y="8" width="6" height="120" fill="#6b5a44" stroke="{OUTLINE}" stroke-width="1.5"/>
  <circle cx="69" cy="8" r="4" fill="#e3b92b" stroke="{OUTLINE}" stroke-width="1.5"/>
</svg>
'''


def write(atlas, name, text):
    folder = os.path.join(OUT, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(text)


def main():
    seed = 1
    for name, (w, h, shape) in BLOCKS.items():
        for i, (material, damaged) in enumerate(FRAMES):
            write('Bunker', '%s_%02d' % (name, i), block_svg(w, h, shape, material, damaged, seed))
            seed += 1
    for n, (bw, bh) in enumerate(BASES, start=1):
        w, h = bw * B, bh * B
        for i, (material, damaged) in enumerate(FRAMES):
            write('Bunker', 'Base%d_%02d' % (n, i), block_svg(w, h, [(0, 0, w, h)], material, damaged, seed))
            seed += 1
    for family in range(4):
        for rank in range(4):
            write('Zombies', 'Zombie%d_%02d' % (family + 1, rank), zombie_svg(family, rank))
    for frame in range(8):
        write('Bunker', 'flag_%02d' % frame, flag_svg(frame))
    write('Bunker', 'trace', '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" viewBox="0 0 8 8">\n'
          '  <circle cx="4" cy="4" r="3.6" fill="#ffffff"/>\n</svg>\n')


if __name__ == '__main__':
    main()
