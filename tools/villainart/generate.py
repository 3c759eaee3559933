#!/usr/bin/env python3
"""Draws Rar Evav, the villain who drives across the first level of every mission, in the atlas
Villain.

    python3 tools/villainart/generate.py [--root REPO] [--check]

Writes assets/art/Villain/
  RarEvav.svg   420 x 200  a black and red armoured half-track facing right, tracks at the back,
                           a steered wheel at the front, a caped officer standing up in the open
                           fighting compartment and pointing ahead. The game sets its registration
                           point on the bottom edge (x 250, y 200), where the tracks touch the
                           ground, so the vehicle rides on the surface points it follows.

Colours: the hull is near-black armour with one lighter and one darker tone, a red band and a red
roundel; the running gear is gunmetal; the dark outline is the art direction's. The output is a
pure function of this script.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import generated_files  # noqa: E402

OUTLINE = "#2A2118"
STROKE = 3
ARMOUR = ("#2E2E33", "#4A4A52", "#18181C")
RED = ("#C0261C", "#E2533F", "#8A1812")
GUNMETAL = ("#55585E", "#7A7E86", "#34363B")
SKIN = ("#E6C9A4", "#F4DDC0", "#BF9F7A")
GOLD = "#F2C230"
LAMP = "#FFE9A0"

WIDTH, HEIGHT = 420, 200
FOLDER = os.path.join("assets", "art", "Villain")


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s</svg>\n'
            % (w, h, w, h, body))


def poly(points, fill, width=STROKE):
    pts = " ".join("%.1f,%.1f" % p for p in points)
    return '  <polygon points="%s" fill="%s" stroke="%s" stroke-width="%d" stroke-linejoin="round"/>\n' % (
        pts, fill, OUTLINE, width)


def line(x1, y1, x2, y2, colour, width):
    return '  <line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" stroke-linecap="round"/>\n' % (
        x1, y1, x2, y2, colour, width)


def circle(cx, cy, r, fill, width=STROKE):
    return '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="%d"/>\n' % (
        cx, cy, r, fill, OUTLINE, width)


def wheel(cx, cy, r):
    body = circle(cx, cy, r, GUNMETAL[2])
    body += '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n' % (cx, cy, r * 0.62, GUNMETAL[0])
    body += '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n' % (cx - r * 0.15, cy - r * 0.15, r * 0.28, GUNMETAL[1])
    body += '  <circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n' % (cx, cy, r * 0.14, OUTLINE)
    return body


def tracks():
    # The track run: a long rounded loop from the idler at the back to the sprocket under the cab.
    body = ('  <rect x="24" y="142" width="236" height="56" rx="28" fill="%s" stroke="%s" stroke-width="%d"/>\n'
            % (GUNMETAL[2], OUTLINE, STROKE))
    for k in range(16):
        x = 38 + k * 14
        body += line(x, 145, x, 151, GUNMETAL[1], 3)
        body += line(x + 4, 192, x + 4, 196, GUNMETAL[0], 3)
    for cx in (58, 106, 154, 202):
        body += wheel(cx, 172, 19)
    body += wheel(238, 168, 14)
    return body


def hull():
    body = ""
    # The lower hull, then the sloped armour of the bonnet and the fighting compartment.
    body += poly([(16, 150), (20, 104), (112, 92), (292, 92), (352, 112), (404, 132), (406, 156), (16, 158)], ARMOUR[0])
    # Lighter top plates (light from the top left).
    body += poly([(22, 104), (112, 93), (292, 93), (352, 112), (346, 118), (288, 101), (114, 101), (24, 112)], ARMOUR[1], 2)
    # The bonnet's louvres and the darker underside.
    for k in range(5):
        x = 306 + k * 14
        body += line(x, 118 + k * 3, x + 10, 122 + k * 3, ARMOUR[2], 3)
    body += '  <rect x="18" y="146" width="388" height="10" fill="%s"/>\n' % ARMOUR[2]
    # The red band along the side and the roundel.
    body += poly([(20, 124), (396, 124), (404, 136), (20, 136)], RED[0], 2)
    body += line(24, 126, 392, 126, RED[1], 1.5)
    body += circle(196, 128, 16, RED[0])
    body += '  <circle cx="196" cy="128" r="9" fill="%s"/>\n' % ARMOUR[2]
    body += poly([(196, 119), (203, 128), (196, 137), (189, 128)], GOLD, 2)
    # Rivets along the top plate.
    for k in range(12):
        body += '  <circle cx="%.1f" cy="112" r="2" fill="%s"/>\n' % (40 + k * 24, ARMOUR[2])
    # The headlight, the bumper, the exhaust and a pennant mast at the back.
    body += circle(398, 124, 7, LAMP, 2)
    body += poly([(390, 150), (414, 148), (414, 160), (390, 160)], GUNMETAL[0], 2)
    body += poly([(8, 118), (20, 116), (20, 124), (8, 126)], GUNMETAL[0], 2)
    body += line(34, 96, 34, 30, OUTLINE, 4)
    body += poly([(36, 30), (70, 38), (36, 46)], RED[0], 2)
    return body


def front_wheel():
    return wheel(352, 168, 28) + poly([(318, 140), (390, 140), (396, 152), (312, 152)], ARMOUR[1], 2)


def officer():
    body = ""
    # The cape streams back from the shoulders, behind everything else of him.
    body += ('  <path d="M196 46 C160 44 118 58 96 84 L136 90 C150 76 170 66 200 62 Z" fill="%s" stroke="%s" '
             'stroke-width="%d" stroke-linejoin="round"/>\n' % (RED[0], OUTLINE, STROKE))
    body += '  <path d="M120 78 C140 66 160 60 184 56" fill="none" stroke="%s" stroke-width="3"/>\n' % RED[2]
    body += '  <path d="M110 82 C130 70 150 62 176 60" fill="none" stroke="%s" stroke-width="2"/>\n' % RED[1]
    # Torso in a black greatcoat with a belt and a gold shoulder board.
    body += poly([(184, 52), (220, 52), (226, 96), (180, 96)], ARMOUR[0])
    body += poly([(186, 54), (200, 54), (198, 94), (184, 94)], ARMOUR[1], 1)
    body += line(181, 78, 225, 78, RED[2], 4)
    body += poly([(206, 52), (222, 52), (222, 58), (206, 58)], GOLD, 2)
    # The arm points ahead, towards where he is driving.
    body += poly([(214, 58), (262, 50), (264, 60), (218, 70)], ARMOUR[0])
    body += circle(268, 54, 6, SKIN[0], 2)
    # Head, with a monocle and a sneer, under a peaked cap with a red band.
    body += circle(204, 36, 15, SKIN[0])
    body += '  <circle cx="199" cy="31" r="5" fill="%s"/>\n' % SKIN[1]
    body += '  <circle cx="211" cy="34" r="4.5" fill="none" stroke="%s" stroke-width="2"/>\n' % GOLD
    body += '  <circle cx="211" cy="34" r="1.8" fill="%s"/>\n' % OUTLINE
    body += '  <path d="M204 44 L216 42" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>\n' % OUTLINE
    body += poly([(186, 26), (190, 12), (222, 10), (226, 24)], ARMOUR[0])
    body += poly([(188, 22), (224, 20), (224, 26), (188, 28)], RED[0], 2)
    body += poly([(212, 26), (234, 26), (230, 32), (210, 30)], ARMOUR[2], 2)
    body += '  <circle cx="206" cy="16" r="3" fill="%s"/>\n' % GOLD
    # The rim of the fighting compartment in front of his legs.
    body += poly([(150, 86), (256, 86), (262, 98), (146, 98)], ARMOUR[1], 2)
    return body


def rar_evav():
    return svg(WIDTH, HEIGHT, officer() + hull() + tracks() + front_wheel())


def wanted_files():
    return {os.path.join(FOLDER, "RarEvav.svg"): rar_evav()}


def wanted(root):
    return wanted_files(), [FOLDER]


if __name__ == "__main__":
    sys.exit(generated_files.main("villainart", __doc__, wanted))
