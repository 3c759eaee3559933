#!/usr/bin/env python3
"""Writes the SVG sources of the bunker's pictures: blocks (Item1..Item6), bases (Base1..Base9),
soldiers (Zombie1..Zombie4, one frame per rank), the flag animation and the white trace dot.

The four soldier families stand in four poses (idle, cheering, cowering, falling) and each holds one
frame per rank: private plain olive, captain steel blue with one bar, major brown with a star,
general dark grey with gold braid and a peaked cap. A soldier's arms, legs and boots are outlined
like the rest of it and stay inside the 76 x 120 px frame (the generator refuses a pose that
reaches out of it).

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
GOLD = '#e3b92b'
BOOT = '#2e2418'

# A soldier picture is 76 x 120 px, centred on the body origin (head circle 37.5 px from the top
# of the body, the trunk below it). Everything drawn, outline included, stays this far inside the
# frame so that no arm or boot is cut at its edge.
ZW, ZH, ZMARGIN = 76, 120, 2.5

# The four soldier families stand in four poses; every family holds one frame per rank. A pose is
# the skeleton in picture px: the head centre, the shoulders and hips (left, right), and each limb
# as joints from the body outwards. `tilt` turns the upper body (degrees, about the hips' middle).
POSES = [
    # idle: arms hanging, one reaching forward in the zombie way, feet together
    dict(head=(38, 33), shoulders=((26, 53), (50, 53)), hips=((28, 85), (48, 85)),
         arms=(((27, 56), (19, 71), (20, 85)), ((49, 56), (59, 65), (64, 58))),
         legs=(((32, 86), (31, 99), (30, 110)), ((44, 86), (45, 99), (46, 110))),
         tilt=0, face='idle'),
    # cheering: both fists up, legs apart
    dict(head=(38, 35), shoulders=((26, 55), (50, 55)), hips=((28, 86), (48, 86)),
         arms=(((27, 58), (15, 43), (12, 24)), ((49, 58), (61, 43), (64, 24))),
         legs=(((32, 87), (25, 99), (19, 110)), ((44, 87), (51, 99), (57, 110))),
         tilt=0, face='cheer'),
    # cowering: crouched low, arms over the helmet, knees bent
    dict(head=(38, 55), shoulders=((25, 71), (51, 71)), hips=((27, 95), (49, 95)),
         arms=(((26, 74), (12, 58), (27, 40)), ((50, 74), (64, 58), (49, 40))),
         legs=(((31, 96), (18, 102), (24, 110)), ((45, 96), (58, 102), (52, 110))),
         tilt=0, face='cower'),
    # falling: thrown backwards, arms flung up, one leg kicked out
    dict(head=(38, 34), shoulders=((26, 54), (50, 54)), hips=((28, 86), (48, 86)),
         arms=(((27, 57), (20, 44), (22, 28)), ((49, 57), (62, 48), (66, 34))),
         legs=(((32, 87), (27, 100), (20, 108)), ((44, 87), (53, 94), (58, 88))),
         tilt=-12, face='fall'),
]


def _shade(color, f):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    if f < 1:
        r, g, b = r * f, g * f, b * f
    else:
        r, g, b = r + (255 - r) * (f - 1), g + (255 - g) * (f - 1), b + (255 - b) * (f - 1)
    return '#%02x%02x%02x' % (int(round(r)), int(round(g)), int(round(b)))


def _turn(p, centre, degrees):
    a = math.radians(degrees)
    dx, dy = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + dx * math.cos(a) - dy * math.sin(a), centre[1] + dx * math.sin(a) + dy * math.cos(a))


def _line(points):
    return 'M' + ' L'.join('%.1f %.1f' % p for p in points)


def _limb(points, colour, width):
    """A limb as an outlined stroke: the outline colour 6 px wider underneath, the fill on top."""
    d = _line(points)
    return [f'<path d="{d}" stroke="{OUTLINE}" stroke-width="{width + 6}" stroke-linecap="round" stroke-linejoin="round" fill="none"/>',
            f'<path d="{d}" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" fill="none"/>']


def _boot(foot, knee):
    """A boot at the foot, its toe pointing away from the body's middle."""
    toe = 1 if foot[0] >= 38 else -1
    x, y = foot
    if abs(foot[1] - knee[1]) < 8:   # a kicked-out leg: the sole faces outwards
        return f'<ellipse cx="{x + 2 * toe:.1f}" cy="{y:.1f}" rx="5" ry="6.5" fill="{BOOT}" stroke="{OUTLINE}" stroke-width="3"/>'
    return (f'<path d="M{x - 5:.1f} {y - 2:.1f} L{x + 5:.1f} {y - 2:.1f} Q{x + 5 + 6 * (toe > 0):.1f} {y + 1:.1f} '
            f'{x + 5 + 6 * (toe > 0):.1f} {y + 4:.1f} L{x - 5 - 6 * (toe < 0):.1f} {y + 4:.1f} '
            f'Q{x - 5 - 6 * (toe < 0):.1f} {y + 1:.1f} {x - 5:.1f} {y - 2:.1f} Z" fill="{BOOT}" stroke="{OUTLINE}" '
            f'stroke-width="3" stroke-linejoin="round"/>')


def _face(kind, skin):
    """Eyes and mouth around a head centred at (0, 0)."""
    eye = '#fff8d0'
    big, small = (5.5, 4.5) if kind in ('cower', 'fall') else (4.5, 3.5)
    s = [f'<circle cx="-7" cy="1" r="{big}" fill="{eye}" stroke="{OUTLINE}" stroke-width="1.5"/>',
         f'<circle cx="7" cy="0" r="{small}" fill="{eye}" stroke="{OUTLINE}" stroke-width="1.5"/>',
         '<circle cx="-6.5" cy="1.5" r="1.8" fill="#b01010"/>', '<circle cx="6.5" cy="0.5" r="1.5" fill="#b01010"/>']
    if kind == 'cheer':
        s.append(f'<path d="M-7 8 Q0 18 7 8 Z" fill="#5a1a14" stroke="{OUTLINE}" stroke-width="1.5" stroke-linejoin="round"/>')
        s.append('<path d="M-4 9 L-2 11.5 L0 9 L2 11.5 L4 9" stroke="#fff8d0" stroke-width="1.2" fill="none"/>')
    elif kind == 'cower':
        s.append(f'<path d="M-6 11 Q-3 8 0 11 Q3 14 6 11" stroke="{OUTLINE}" stroke-width="2" fill="none"/>')
        s.append('<path d="M11 -4 Q13 0 11 3" stroke="#7fd0ff" stroke-width="2" fill="none"/>')   # a drop of sweat
    elif kind == 'fall':
        s.append(f'<ellipse cx="0" cy="11" rx="3.5" ry="4" fill="#5a1a14" stroke="{OUTLINE}" stroke-width="1.5"/>')
    else:
        s.append(f'<path d="M-7 10 Q0 7 7 10" stroke="{OUTLINE}" stroke-width="2" fill="none"/>')
        s.append(f'<path d="M-4 8.5 L-4 11 M0 8 L0 10.5 M4 8.5 L4 11" stroke="{OUTLINE}" stroke-width="1"/>')
    return s


def _headgear(trim, uniform):
    """The helmet, or the general's peaked cap, on a head of radius 15 centred at (0, 0)."""
    if trim == 'general':
        return [f'<path d="M-14 -7 Q-17 -21 0 -22 Q17 -21 14 -7 Z" fill="{uniform}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>',
                f'<rect x="-14" y="-11" width="28" height="4.5" fill="{GOLD}"/>',
                f'<path d="M-16 -6 Q0 -1 16 -6 L16 -4 Q0 2 -16 -4 Z" fill="#202024" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>',
                f'<circle cx="0" cy="-16" r="2.6" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="1"/>']
    # The helmet in the uniform's colour with the rank mark on its front, as the enemies-left
    # panel draws the heads.
    helmet = _shade(uniform, 0.9)
    s = [f'<path d="M-18 -3 Q-18 -21 0 -21 Q18 -21 18 -3 Z" fill="{helmet}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>',
         f'<path d="M-12 -9 Q-10 -17 -2 -18" stroke="{_shade(helmet, 1.35)}" stroke-width="2.5" stroke-linecap="round" fill="none"/>']
    if trim == 'bar':
        s.append(f'<rect x="-5" y="-15" width="10" height="4" rx="1" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="1"/>')
    if trim == 'star':
        s.append(_star(0, -12, 5.5, 2.3, GOLD, 1))
    return s


def _star(cx, cy, r_out, r_in, fill, stroke):
    pts = []
    for i in range(10):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / 5
        pts.append('%.1f %.1f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return '<path d="M' + ' L'.join(pts) + f' Z" fill="{fill}" stroke="{OUTLINE}" stroke-width="{stroke}" stroke-linejoin="round"/>'


def _insignia(trim):
    """The rank mark on the chest, centred at (0, 0)."""
    if trim == 'bar':
        return [f'<rect x="-8" y="-3" width="16" height="5" rx="1" fill="#f0e6c8" stroke="{OUTLINE}" stroke-width="1.5"/>']
    if trim == 'star':
        return [_star(0, 0, 7.5, 3.2, '#f2d13a', 1.5)]
    if trim == 'general':
        return [f'<path d="M-12 -9 Q0 3 12 -9" stroke="{GOLD}" stroke-width="3" fill="none"/>',
                f'<path d="M-12 -3 Q0 9 12 -3" stroke="{GOLD}" stroke-width="2" fill="none"/>',
                f'<rect x="-3" y="5" width="6" height="6" fill="{GOLD}" stroke="{OUTLINE}" stroke-width="1"/>']
    return []


def zombie_svg(family, rank):
    uniform, trim = RANKS[rank]
    skin = SKINS[family]
    pose = POSES[family]
    trousers = _shade(uniform, 0.78)
    pivot = ((pose['hips'][0][0] + pose['hips'][1][0]) / 2, pose['hips'][0][1])
    turn = lambda p: _turn(p, pivot, pose['tilt'])
    head = turn(pose['head'])
    (sl, sr), (hl, hr) = [turn(p) for p in pose['shoulders']], [turn(p) for p in pose['hips']]
    arms = [[turn(p) for p in arm] for arm in pose['arms']]
    legs = pose['legs']  # the legs stay as drawn; only the upper body turns

    # Everything must stay inside the frame: limbs (half their stroke plus the outline), the
    # head with its helmet, the boots.
    reach = [(p, 7, 7) for arm in arms for p in arm] + [(p, 7.5, 7.5) for leg in legs for p in leg]
    reach += [(leg[2], 12.5, 7) for leg in legs] + [(head, 22.5, 22.5)]
    for (x, y), rx, ry in reach:
        assert ZMARGIN <= x - rx and x + rx <= ZW - ZMARGIN and ZMARGIN <= y - ry and y + ry <= ZH - ZMARGIN, \
            'Zombie%d: a part at (%.1f, %.1f) reaches out of the frame' % (family + 1, x, y)

    parts = []
    for leg in legs:
        parts += _limb(leg, trousers, 9)
        parts.append(_boot(leg[2], leg[1]))
    back, front = (arms[0], arms[1])
    torso = 'M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z' % (*sl, *sr, *hr, *hl)
    parts.append(f'<path d="{torso}" fill="{uniform}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    chest = ((sl[0] + sr[0] + hl[0] + hr[0]) / 4, (sl[1] + sr[1] + hl[1] + hr[1]) / 4)
    tilt = pose['tilt']
    g = f'transform="translate({chest[0]:.1f} {chest[1]:.1f}) rotate({tilt})"'
    parts.append(f'<g {g}>')
    parts.append(f'  <path d="M-11 -14 L-3 -14 L-6 12 L-11 12 Z" fill="{_shade(uniform, 1.22)}"/>')   # light from the top left
    parts.append(f'  <rect x="-13" y="10" width="26" height="4" fill="#3a2c1c"/>')                     # belt
    parts.append(f'  <rect x="-2.5" y="9.5" width="5" height="5" fill="{GOLD if trim == "general" else "#a89060"}"/>')
    parts += ['  ' + s for s in _insignia(trim)]
    parts.append('</g>')
    def arm_with_hand(points):
        hx, hy = points[-1]
        return _limb(points, uniform, 8) + [
            f'<circle cx="{hx:.1f}" cy="{hy:.1f}" r="4.5" fill="{skin}" stroke="{OUTLINE}" stroke-width="2.5"/>']

    for arm in (back, front):
        parts += arm_with_hand(arm)
    parts.append(f'<g transform="translate({head[0]:.1f} {head[1]:.1f}) rotate({tilt})">')
    parts.append(f'  <circle cx="0" cy="0" r="15" fill="{skin}" stroke="{OUTLINE}" stroke-width="3"/>')
    parts.append(f'  <path d="M9 -9 Q13 -3 12 4" stroke="{_shade(skin, 0.8)}" stroke-width="3" fill="none" stroke-linecap="round"/>')
    parts += ['  ' + s for s in _face(pose['face'], skin)]
    parts += ['  ' + s for s in _headgear(trim, uniform)]
    parts.append('</g>')
    if pose['face'] == 'cower':   # the hands over the helmet are drawn in front of it
        for arm in (back, front):
            parts += arm_with_hand(arm[1:])
    body = '\n  '.join(parts)
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{ZW}" height="{ZH}" viewBox="0 0 {ZW} {ZH}">
  {body}
</svg>
'''


def flag_svg(frame):
    w, h = 72, 130
    # The pole stands at the right edge, its outline inside the frame; the cloth flies to the left
    # and waves frame by frame.
    ph = frame / 8 * 2 * math.pi
    top, bottom = 12, 50
    pts_top = ['%.1f %.1f' % (66 - x, top + 4 * math.sin(ph + x / 14)) for x in range(0, 62, 6)]
    pts_bot = ['%.1f %.1f' % (66 - x, bottom + 4 * math.sin(ph + x / 14)) for x in range(60, -1, -6)]
    d = 'M' + ' L'.join(pts_top + pts_bot) + ' Z'
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">
  <path d="{d}" fill="#b8322a" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>
  <circle cx="40" cy="{(top + bottom) / 2 + 4 * math.sin(ph + 26 / 14):.1f}" r="7" fill="#f2e8d0"/>
  <rect x="63.5" y="8" width="6" height="119" fill="#6b5a44" stroke="{OUTLINE}" stroke-width="1.5"/>
  <circle cx="66.5" cy="7" r="3.2" fill="#e3b92b" stroke="{OUTLINE}" stroke-width="1.5"/>
</svg>
'''


def write(atlas, name, text):
    folder = os.path.join(OUT, atlas)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + '.svg'), 'w') as f:
        f.write(text)


# Each material's frames, whole and damaged, in an atlas of their own: a bunker uploads only the
# materials it is built of.
MATERIAL_ATLAS = ('BunkerWood', 'BunkerConcrete', 'BunkerConcrete', 'BunkerSteel', 'BunkerSteel', 'BunkerWood',
                  'BunkerTitan')


def main():
    seed = 1
    for name, (w, h, shape) in BLOCKS.items():
        for i, (material, damaged) in enumerate(FRAMES):
            write(MATERIAL_ATLAS[i], '%s_%02d' % (name, i), block_svg(w, h, shape, material, damaged, seed))
            seed += 1
    for n, (bw, bh) in enumerate(BASES, start=1):
        w, h = bw * B, bh * B
        for i, (material, damaged) in enumerate(FRAMES):
            write(MATERIAL_ATLAS[i], 'Base%d_%02d' % (n, i), block_svg(w, h, [(0, 0, w, h)], material, damaged, seed))
            seed += 1
    for family in range(4):
        for rank in range(4):
            write('Zombies', 'Zombie%d_%02d' % (family + 1, rank), zombie_svg(family, rank))
    for frame in range(8):
        write('Bunker', 'flag_%02d' % frame, flag_svg(frame))
    # The trace dot is tinted by the game (the aiming preview in the aim arrow's colour): a white
    # middle takes the tint, the dark rim keeps it readable on grass, sand and snow alike.
    write('Bunker', 'trace', '<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20" viewBox="0 0 20 20">\n'
          f'  <circle cx="10" cy="10" r="6.6" fill="#ffffff" stroke="{OUTLINE}" stroke-width="3"/>\n</svg>\n')


if __name__ == '__main__':
    main()
