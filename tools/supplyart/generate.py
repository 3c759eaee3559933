#!/usr/bin/env python3
"""Draws the supply drop: the cargo plane, the crate with its parachute, the star burst of the
collection, and the plates of the supply countdown, all in the atlas Supply.

    python3 tools/supplyart/generate.py [--root REPO] [--check]

Writes assets/art/Supply/
  SupplyPlane_NN.svg     500 x 188  4 frames: an olive twin-engine cargo plane seen from its right
                                    side, nose to the left; the propeller blades turn from frame to
                                    frame. Registered at its top-left corner; 500 wide, so that it
                                    ends its crossing just out of the field.
  SupplyBox_NN.svg       110 x 90   4 frames: the crate marked with each shell kind in kind order
                                    (piercing, explosive, nuke, bouncer); also the HUD's box icon
                                    (110 wide, so 44 at the icon's 0.4)
  SupplyParachute.svg    190 x 150  the khaki canopy; its cords end at the crate's top corners
                                    (x 40 and 150 on the bottom edge)
  StarsAnimation_NN.svg  220 x 220  12 frames: a gold star burst flying apart and fading
  HudSupplyCountdown.svg 300 x 104  the countdown's plate: four digit wells (T, -, and two digits)
  HudSupplyHint.svg      360 x 90   the countdown's hint plate

The plates come from the UI kit's table and plate (tools/uikit/generate.py); the plane and the crate
use the kit's olive and khaki, with the art direction's outline. The output is a pure function of
this script.
"""

import importlib.util
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import generated_files  # noqa: E402

_spec = importlib.util.spec_from_file_location('uikit', os.path.join(HERE, '..', 'uikit', 'generate.py'))
uikit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(uikit)
KIT = uikit.KIT

OUT = KIT['outline']
OW = KIT['outline_width']
OLIVE = KIT['olive']
KHAKI = KIT['khaki']
STEEL = KIT['steel']
GOLD = (KIT['gold'], '#FADF7A', '#C99A1C')
CREAM = KIT['cream']
RED = KIT['danger']
GREEN = KIT['go']
GLASS = ('#9FC4D8', '#D4E8F2', '#5E8499')
STAR_BLUE = '#2F4A8A'

FOLDER = os.path.join('assets', 'art', 'Supply')
f = uikit.f


def svg(w, h, body, note):
    return uikit.svg(w, h, body, note)


def poly(points, fill, stroke=OUT, width=OW):
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        ' '.join('%s,%s' % (f(x), f(y)) for x, y in points), fill, stroke, f(width))


def path(d, fill, stroke=OUT, width=OW, extra=''):
    return '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>' % (
        d, fill, stroke, f(width), extra)


def line(x1, y1, x2, y2, colour, width=2, extra=''):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>' % (
        f(x1), f(y1), f(x2), f(y2), colour, f(width), extra)


def circle(cx, cy, r, fill, stroke=OUT, width=OW, extra=''):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"%s/>' % (
        f(cx), f(cy), f(r), fill, stroke, f(width), extra)


def star_points(cx, cy, outer, inner, turn=0.0, n=5):
    pts = []
    for i in range(n * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(-90 + turn + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


# ---- the plane ----------------------------------------------------------------------------------

def propeller(cx, cy, frame):
    """A spinning propeller seen from the side: a pale disc and two blades at this frame's turn."""
    body = ['<ellipse cx="%s" cy="%s" rx="7" ry="46" fill="%s" fill-opacity="0.35"/>' % (f(cx), f(cy), CREAM)]
    for blade in range(2):
        a = math.radians(frame * 45 + blade * 180)
        tip = 44 * math.cos(a)
        body.append(path('M%s %s L%s %s' % (f(cx), f(cy), f(cx - 4), f(cy + tip)), 'none', OUT, 7,
                         ' stroke-linecap="round"'))
        body.append(path('M%s %s L%s %s' % (f(cx), f(cy), f(cx - 4), f(cy + tip)), 'none', '#4A4A44', 3,
                         ' stroke-linecap="round"'))
    body.append(circle(cx - 2, cy, 7, OLIVE[2]))
    return body


def plane(frame):
    fill, light, dark = OLIVE
    b = []
    # The far wing and engine, darker and behind the fuselage.
    b.append(poly([(250, 120), (330, 118), (372, 84), (338, 84)], dark))
    b.append(path('M300 94 Q300 82 318 82 H372 Q384 86 384 94 Q384 102 372 106 H318 Q300 106 300 94 Z', dark))
    b += propeller(298, 94, frame + 2)
    # The tail: fin and the far tailplane.
    b.append(path('M548 112 L590 36 Q600 26 612 30 L622 38 L612 122 Z', fill))
    b.append(path('M568 96 L598 44', 'none', light, 3, ' stroke-linecap="round"'))
    b.append(poly([(560, 122), (620, 110), (626, 124), (566, 134)], fill))
    # The fuselage: a round nose on the left, tapering to the tail.
    b.append(path('M40 132 Q40 96 92 92 L520 100 Q600 104 624 116 Q630 124 620 130 L520 150 L110 164 '
                  'Q44 164 40 132 Z', fill))
    b.append(path('M70 108 Q98 98 140 98 L520 106 Q580 108 606 114', 'none', light, 4, ' stroke-linecap="round"'))
    b.append(path('M80 158 L520 146 Q590 136 616 128', 'none', dark, 4, ' stroke-linecap="round"'))
    # The cockpit glazing and the cabin's round windows.
    b.append(path('M66 112 Q76 96 108 94 L120 112 Z', GLASS[0], OUT, 2.5))
    b.append(path('M74 108 Q82 100 100 98', 'none', GLASS[1], 2.5, ' stroke-linecap="round"'))
    for i in range(7):
        b.append(circle(190 + i * 40, 118, 7, GLASS[0], OUT, 2))
    # The cargo door and the national star.
    b.append('<rect x="448" y="108" width="42" height="42" rx="5" fill="%s" stroke="%s" stroke-width="2.5"/>'
             % (dark, OUT))
    b.append(circle(394, 134, 18, STAR_BLUE, OUT, 2.5))
    b.append(poly(star_points(394, 134, 16, 6.5), CREAM, CREAM, 1))
    # The near tailplane, its tip inside the picture.
    b.append(poly([(552, 128), (626, 128), (630, 140), (556, 142)], fill))
    # The near wing, its engine nacelle and propeller in front of the fuselage.
    b.append(poly([(170, 140), (330, 134), (386, 176), (200, 188)], fill))
    b.append(path('M196 178 L372 168', 'none', light, 3, ' stroke-linecap="round"'))
    b.append(path('M182 150 Q182 134 206 134 H286 Q304 140 304 152 Q304 164 286 170 H206 Q182 170 182 150 Z', fill))
    b.append(path('M196 142 H284', 'none', light, 3, ' stroke-linecap="round"'))
    b += propeller(178, 152, frame)
    # Drawn on a 640 x 240 grid and shown at 500 x 187.5: after its crossing the plane ends just out
    # of the field (x -500).
    return svg(500, 187.5, ['<g transform="scale(0.78125)">'] + b + ['</g>'],
               'the supply plane, nose left, propeller frame %d of 4' % (frame + 1))


# ---- the crate, its parachute, the burst ----------------------------------------------------------

def emblem(kind, cx, cy):
    """The shell kind's mark on the crate's cream label."""
    if kind == 0:    # piercing: a pointed steel shell, nose up
        return [path('M%s %s L%s %s Q%s %s %s %s L%s %s Z' % (
            f(cx - 8), f(cy + 16), f(cx - 8), f(cy - 4), f(cx), f(cy - 22), f(cx + 8), f(cy - 4), f(cx + 8), f(cy + 16)),
            STEEL[0], OUT, 2.5),
            line(cx - 4, cy + 10, cx - 4, cy - 4, STEEL[1], 2.5)]
    if kind == 1:    # explosive: a round-nosed shell with a red band
        return [path('M%s %s V%s Q%s %s %s %s V%s Z' % (
            f(cx - 9), f(cy + 16), f(cx - 4), f(cx - 9), f(cy - 20), f(cx + 9), f(cy - 4), f(cy + 16)),
            OLIVE[0], OUT, 2.5),
            '<rect x="%s" y="%s" width="18" height="6" fill="%s"/>' % (f(cx - 9), f(cy + 2), RED)]
    if kind == 2:    # nuke: the yellow and black trefoil
        b = [circle(cx, cy, 17, GOLD[0], OUT, 2.5)]
        for i in range(3):
            a0 = math.radians(-90 + i * 120 - 30)
            a1 = math.radians(-90 + i * 120 + 30)
            b.append(path('M%s %s L%s %s A15 15 0 0 1 %s %s Z' % (
                f(cx + 4 * math.cos(a0)), f(cy + 4 * math.sin(a0)), f(cx + 15 * math.cos(a0)), f(cy + 15 * math.sin(a0)),
                f(cx + 15 * math.cos(a1)), f(cy + 15 * math.sin(a1))), OUT, OUT, 1))
        b.append(circle(cx, cy, 3.5, OUT, OUT, 1))
        return b
    # bouncer: a green ball with its bounce arcs
    return [path('M%s %s Q%s %s %s %s' % (f(cx - 20), f(cy + 14), f(cx - 12), f(cy - 14), f(cx - 4), f(cy + 14)),
                 'none', OUT, 2, ' stroke-dasharray="3 3"'),
            circle(cx + 6, cy + 2, 11, GREEN, OUT, 2.5),
            circle(cx + 3, cy - 2, 3, '#A6E08E', '#A6E08E', 1)]


def crate(kind):
    fill, light, dark = KHAKI
    b = ['<rect x="3" y="6" width="104" height="80" rx="6" fill="#000000" fill-opacity="0.2"/>',
         '<rect x="3" y="3" width="104" height="80" rx="6" fill="%s" stroke="%s" stroke-width="%s"/>' % (fill, OUT, OW)]
    for y in (29, 57):
        b.append(line(6, y, 104, y, dark, 2))
    b.append(line(8, 8, 102, 8, light, 2))
    # The olive frame: corner posts and a cross brace.
    b.append('<rect x="3" y="3" width="16" height="80" rx="5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (OLIVE[0], OUT))
    b.append('<rect x="91" y="3" width="16" height="80" rx="5" fill="%s" stroke="%s" stroke-width="2.5"/>' % (OLIVE[0], OUT))
    for x in (11, 99):
        for y in (12, 74):
            b.append(circle(x, y, 2.2, OUT, OUT, 1))
    # The label with the kind's mark.
    b.append('<rect x="30" y="17" width="50" height="52" rx="8" fill="%s" stroke="%s" stroke-width="2.5"/>' % (CREAM, OUT))
    b += emblem(kind, 55, 43)
    names = ('piercing', 'explosive', 'nuke', 'bouncer')
    return svg(110, 90, b, 'the supply crate marked %s' % names[kind])


def parachute():
    fill, light, dark = KHAKI
    b = []
    # The cords, from the canopy's rim to the crate's top corners and middle.
    for x0, x1 in ((10, 40), (52, 70), (95, 95), (138, 120), (180, 150)):
        b.append(line(x0, 66, x1, 150, '#6E5E3E', 2))
    # The canopy: a dome with scalloped rim and lighter and darker gores.
    dome = 'M6 68 Q8 6 95 4 Q182 6 184 68 Q163 56 141 68 Q118 56 95 68 Q72 56 49 68 Q27 56 6 68 Z'
    b.append(path(dome, fill))
    b.append(path('M49 68 Q52 16 95 5 Q62 20 49 68 Z', light, 'none', 0))
    b.append(path('M141 68 Q138 16 95 5 Q128 20 141 68 Z', dark, 'none', 0))
    b.append(path(dome, 'none'))
    b.append(path('M30 30 Q50 14 80 10', 'none', '#F4EBCF', 3, ' stroke-linecap="round"'))
    return svg(190, 150, b, 'the supply parachute; cords end at x 40 and 150 on the bottom edge')


def stars(frame, frames=12):
    t = frame / float(frames - 1)
    cx = cy = 110
    b = []
    # A soft flash at the start.
    if t < 0.5:
        b.append(circle(cx, cy, 20 + 70 * t, GOLD[1], 'none', 0, ' fill-opacity="%s"' % f(0.6 * (1 - 2 * t))))
    opacity = 1.0 if t < 0.6 else max(0.0, 1 - (t - 0.6) / 0.4)
    for i in range(8):
        a = math.radians(i * 45 + 10)
        dist = 12 + 84 * math.sqrt(t)
        size = (15 if i % 2 == 0 else 10) * (1.0 - 0.45 * t)
        sx, sy = cx + dist * math.cos(a), cy + dist * math.sin(a)
        b.append('<g opacity="%s">%s</g>' % (f(opacity), poly(star_points(sx, sy, size, size * 0.45, i * 20 + frame * 15),
                                                                 GOLD[0], OUT, 2)))
    if t < 0.75:
        size = 24 * (1 - t)
        b.append('<g opacity="%s">%s</g>' % (f(opacity), poly(star_points(cx, cy, size, size * 0.45, frame * 10),
                                                                 GOLD[1], OUT, 2)))
    return svg(220, 220, b, 'the gold star burst, frame %d of %d' % (frame + 1, frames))


# ---- the countdown's plates -----------------------------------------------------------------------

def countdown_plate():
    w, h = 300, 104
    body = uikit.plate(0, 0, w, h - KIT['shadow_dy'], 'olive')
    for i in range(4):
        body += uikit.well(16 + i * 68, 14, 60, 70, 8)
    return svg(w, h, body, 'the supply countdown plate: wells for T, -, and two digits')


def hint_plate():
    w, h = 360, 90
    body = uikit.plate(0, 0, w, h - KIT['shadow_dy'], 'khaki')
    return svg(w, h, body, 'the supply countdown hint plate')


def pictures():
    pics = {}
    for i in range(4):
        pics['SupplyPlane_%02d' % i] = plane(i)
        pics['SupplyBox_%02d' % i] = crate(i)
    pics['SupplyParachute'] = parachute()
    for i in range(12):
        pics['StarsAnimation_%02d' % i] = stars(i)
    pics['HudSupplyCountdown'] = countdown_plate()
    pics['HudSupplyHint'] = hint_plate()
    return pics


def wanted(root):
    return {os.path.join(FOLDER, name + '.svg'): text for name, text in pictures().items()}, [FOLDER]


if __name__ == '__main__':
    sys.exit(generated_files.main('supplyart', __doc__, wanted))
