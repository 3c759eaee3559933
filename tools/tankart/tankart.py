#!/usr/bin/env python3
"""Draws the tanks' part pictures and writes their clip document.

    python3 tools/tankart/tankart.py [--root REPO] [--check]

Writes assets/art/Tank<Model>/*.svg (hulls, towers, cannons, tracks and mudflaps of one model),
assets/art/TankGear/*.svg (wheels and the accessories every model shares),
assets/art/TankDummies/*.svg (the ready-made pictures of the fixed models) and
assets/clips/tanks.xml (the part libraries, default placements and anchors).

Everything is drawn in the body frame of a tank facing right: the turret's top at y 0 and the
tracks' bottom at y 200. A part's picture is cut out of that frame with a 2 px margin for the
outline, and the part is placed where its picture came from, so the clips put it back in place.
The output is a pure function of the tables below: running it twice gives the same files.
"""

import argparse
import math
import os
import shutil

OUTLINE = "#1c1812"
STROKE = 3
MARGIN = 2

MODELS = ["Cromwell", "Sherman", "Comet", "Firefly", "Pershing", "T26"]
PAINT_SETS = ["set%d" % i for i in range(7)]
WHEEL_SETS = ["set%d" % i for i in range(15)]
TRACK_SETS = ["set%d" % i for i in range(5)]

# ----------------------------------------------------------------------------------- colours


def hexrgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(c, other, t):
    a, b = hexrgb(c), hexrgb(other)
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def light(c):
    return mix(c, "#ffffff", 0.28)


def dark(c):
    return mix(c, "#000000", 0.32)


FACTORY_PAINT = {
    "Cromwell": "#6f6d3c", "Sherman": "#61693a", "Comet": "#515f38",
    "Firefly": "#72704a", "Pershing": "#59643d", "T26": "#4f6a3a",
}
# set1..set6: desert, winter, navy, crimson, woodland camouflage, black and gold.
PAINT_JOBS = {
    "set1": ("#c8a766", None), "set2": ("#d5dadb", None), "set3": ("#4b5f76", None),
    "set4": ("#8e302a", None), "set5": ("#6c6a3d", "camo"), "set6": ("#333331", "gold"),
}


def paint(model, s):
    if s == "set0":
        return FACTORY_PAINT[model], None
    return PAINT_JOBS[s]

# ------------------------------------------------------------------------------------ models
# Per model: hull outline, turret outline (path data), barrel (x of the breech, y of the axis,
# length, thickness, muzzle brake), tracks span and wheel count; all in the body frame.


def poly(points):
    return "M" + " L".join("%g %g" % p for p in points) + " Z"


MODELS_GEO = {
    "Cromwell": dict(
        hull=[(30, 60), (318, 60), (334, 88), (330, 150), (32, 150), (24, 88)], deck=60,
        tower="M110 2 L222 2 L234 14 L236 64 L104 64 L102 14 Z",
        barrel=(205, 26, 132, 12, False), tracks=(34, 330), wheels=5, mudflaps=False,
        hatch=(150, 2)),
    "Sherman": dict(
        hull=[(36, 66), (238, 62), (326, 100), (334, 150), (36, 150), (28, 102)], deck=64,
        tower="M112 66 C112 34 126 4 176 2 C214 2 236 22 240 44 L244 66 Z",
        barrel=(214, 30, 128, 11, False), tracks=(36, 332), wheels=6, mudflaps=True,
        hatch=(160, 3)),
    "Comet": dict(
        hull=[(22, 66), (326, 66), (342, 94), (336, 150), (22, 150), (16, 94)], deck=66,
        tower="M96 2 L236 2 L260 28 L250 68 L92 68 L86 26 Z",
        barrel=(226, 28, 168, 12, True), tracks=(26, 334), wheels=5, mudflaps=True,
        hatch=(140, 2)),
    "Firefly": dict(
        hull=[(36, 66), (238, 62), (326, 100), (334, 150), (36, 150), (28, 102)], deck=64,
        tower="M86 20 L112 18 C118 8 140 2 176 2 C214 2 236 22 240 44 L244 66 L112 66 L86 60 Z",
        barrel=(212, 30, 210, 10, True), tracks=(36, 332), wheels=6, mudflaps=True,
        hatch=(150, 3)),
    "Pershing": dict(
        hull=[(20, 62), (302, 62), (346, 104), (340, 150), (22, 150), (14, 100)], deck=62,
        tower="M100 64 L94 22 C104 6 140 2 196 2 C236 4 258 14 262 32 L266 64 Z",
        barrel=(236, 30, 176, 13, True), tracks=(24, 340), wheels=6, mudflaps=False,
        hatch=(150, 3)),
    "T26": dict(
        hull=[(50, 78), (282, 78), (302, 104), (298, 150), (50, 150), (42, 104)], deck=78,
        tower="M128 2 L206 2 L214 10 L216 80 L120 80 L120 10 Z",
        barrel=(196, 34, 104, 9, False), tracks=(48, 302), wheels=6, mudflaps=False,
        hatch=(150, 2)),
}

TRACK_TOP, TRACK_BOTTOM = 126, 198   # geometry; the outline brings the bottom to 200
WHEEL_Y = 166


def anchors(model):
    g = MODELS_GEO[model]
    hx0 = min(p[0] for p in g["hull"])
    hx1 = max(p[0] for p in g["hull"])
    bx, by, length, thick, _ = g["barrel"]
    t0, t1 = g["tracks"]
    deck = g["deck"]
    return {
        "silencer": (bx + length, by),
        "spoiler": (hx0 + 20, deck + 2),
        "exhaust": (hx0 + 6, deck + 26),
        "head": g["hatch"],
        "bumper": (hx1 - 6, 136),
        "hood": (hx1 - 62, deck + 2),   # on the front deck, clear of the turret
        "sticker": ((hx0 + hx1) / 2 - 20, (deck + TRACK_TOP) / 2),
        "tracks": ((t0 + t1) / 2, 196),
        "wheels": ((t0 + t1) / 2, WHEEL_Y),
    }

# ------------------------------------------------------------------------------------- SVGs


class Pic:
    """A picture in some frame with its bounding box; written cut out with the margin."""

    def __init__(self, x0, y0, x1, y1):
        self.box = (math.floor(x0 - MARGIN), math.floor(y0 - MARGIN), math.ceil(x1 + MARGIN), math.ceil(y1 + MARGIN))
        self.items = []

    def add(self, s):
        self.items.append(s)
        return self

    @property
    def x(self):
        return self.box[0]

    @property
    def y(self):
        return self.box[1]

    @property
    def w(self):
        return self.box[2] - self.box[0]

    @property
    def h(self):
        return self.box[3] - self.box[1]

    def svg(self, comment):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '  <!-- %s -->\n  <g transform="translate(%d %d)" stroke-linejoin="round" stroke-linecap="round">\n'
                '%s  </g>\n</svg>\n') % (self.w, self.h, self.w, self.h, comment, -self.x, -self.y,
                                        "".join("    " + i + "\n" for i in self.items))


def path(d, fill, stroke=OUTLINE, width=STROKE, extra=""):
    st = 'stroke="%s" stroke-width="%g"' % (stroke, width) if stroke else 'stroke="none"'
    return '<path d="%s" fill="%s" %s%s/>' % (d, fill, st, extra)


def rect(x, y, w, h, fill, rx=0, stroke=OUTLINE, width=STROKE):
    st = 'stroke="%s" stroke-width="%g"' % (stroke, width) if stroke else 'stroke="none"'
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, rx, fill, st)


def circle(cx, cy, r, fill, stroke=OUTLINE, width=STROKE):
    st = 'stroke="%s" stroke-width="%g"' % (stroke, width) if stroke else 'stroke="none"'
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, st)


def clip_to(d, inner, ident):
    return ('<clipPath id="%s"><path d="%s"/></clipPath><g clip-path="url(#%s)">%s</g>' % (ident, d, ident, inner))


def pattern_marks(kind, x0, y0, x1, y1, base, seed):
    """Camouflage blotches or a gold band inside the box, to be clipped to the part."""
    out = []
    if kind == "camo":
        k = seed
        for i in range(9):
            k = (k * 1103515245 + 12345) & 0x7FFFFFFF
            cx = x0 + (k % 1000) / 1000.0 * (x1 - x0)
            k = (k * 1103515245 + 12345) & 0x7FFFFFFF
            cy = y0 + (k % 1000) / 1000.0 * (y1 - y0)
            r = 8 + (k >> 10) % 14
            col = "#5b4330" if i % 3 else "#2a2a22"
            out.append('<ellipse cx="%.1f" cy="%.1f" rx="%d" ry="%d" fill="%s"/>' % (cx, cy, r * 1.6, r, col))
    elif kind == "gold":
        my = (y0 + y1) / 2
        out.append('<rect x="%g" y="%g" width="%g" height="6" fill="#d6a92e"/>' % (x0, my - 3, x1 - x0))
    return "".join(out)


def shaded_body(d, box, base, pattern, ident):
    """Flat base, a lighter upper third (light from the top left), a darker bottom, the outline."""
    x0, y0, x1, y1 = box
    h = y1 - y0
    inner = ('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x0 - 5, y0 - 5, x1 - x0 + 10, h * 0.32 + 5, light(base)) +
             '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x0 - 5, y1 - h * 0.22, x1 - x0 + 10, h * 0.22 + 5, dark(base)) +
             pattern_marks(pattern, x0, y0, x1, y1, base, sum(map(ord, ident))) +
             '<rect x="%g" y="%g" width="8" height="%g" fill="%s" opacity="0.35"/>' % (x0 - 2, y0, h, "#ffffff"))
    return [path(d, base, stroke=None), clip_to(d, inner, ident), path(d, "none")]


def path_box(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def numbers_in(d):
    import re
    vals = [float(v) for v in re.findall(r"-?\d+(?:\.\d+)?", d)]
    return list(zip(vals[0::2], vals[1::2]))

# ------------------------------------------------------------------------------- model parts


def hull_pic(model, s):
    g = MODELS_GEO[model]
    base, pattern = paint(model, s)
    d = poly(g["hull"])
    box = path_box(g["hull"])
    p = Pic(*box)
    for item in shaded_body(d, box, base, pattern, "h%s%s" % (model, s)):
        p.add(item)
    x0, y0, x1, y1 = box
    deck = g["deck"]
    # engine deck louvres, a tool box and rivets along the side
    p.add(rect(x0 + 14, deck + 8, 46, 12, dark(base), rx=2, width=2))
    for i in range(4):
        p.add(path("M%g %g L%g %g" % (x0 + 20 + i * 10, deck + 10, x0 + 20 + i * 10, deck + 18), "none", width=1.5))
    p.add(rect(x1 - 120, deck + 10, 36, 10, light(base), rx=2, width=2))
    for i in range(9):
        p.add(circle(x0 + 30 + i * (x1 - x0 - 60) / 8.0, y1 - 14, 2.2, dark(base), width=1.2))
    return p


def mudflap_pic(model):
    g = MODELS_GEO[model]
    t1 = g["tracks"][1]
    pts = [(t1 - 30, 120), (t1 + 2, 120), (t1 + 6, 160), (t1 - 6, 160)]
    p = Pic(*path_box(pts))
    p.add(path(poly(pts), "#2b2a26"))
    p.add(path("M%g 126 L%g 156" % (t1 - 10, t1 - 6), "none", stroke="#55534c", width=2))
    return p


def tower_pic(model, s):
    g = MODELS_GEO[model]
    base, pattern = paint(model, s)
    d = g["tower"]
    box = path_box(numbers_in(d))
    p = Pic(*box)
    for item in shaded_body(d, box, base, pattern, "t%s%s" % (model, s)):
        p.add(item)
    x0, y0, x1, y1 = box
    hx, hy = g["hatch"]
    # hatch, periscope, vision slit and turret number plate
    p.add(rect(hx - 14, y0 + 2, 28, 6, dark(base), rx=2, width=2))
    p.add(rect(hx + 22, y0 + 4, 8, 8, "#3a3a36", width=1.5))
    p.add(rect(x1 - 34, y0 + (y1 - y0) * 0.45, 16, 4, "#1c1c1a", stroke=None))
    p.add(circle(x0 + (x1 - x0) * 0.35, y0 + (y1 - y0) * 0.6, 4, light(base), width=1.5))
    return p


def cannon_pic(model, s):
    """The cannon part's picture starts at its own (0, 0): the part is placed at its picture."""
    g = MODELS_GEO[model]
    base, pattern = paint(model, s)
    bx, by, length, thick, brake = g["barrel"]
    top = by - thick / 2
    extra = 4 if brake else 0
    p = Pic(bx, top - extra, bx + length, top + thick + extra)
    d = "M%g %g L%g %g L%g %g L%g %g Z" % (bx, top, bx + length, top + 1, bx + length, top + thick - 1, bx, top + thick)
    p.add(path(d, base, stroke=None))
    p.add(rect(bx, top + 1, length, thick * 0.35, light(base), stroke=None))
    if pattern == "gold":
        p.add(rect(bx + length * 0.55, top, 10, thick, "#d6a92e", stroke=None))
    elif pattern == "camo":
        p.add(rect(bx + length * 0.3, top, 14, thick, "#5b4330", stroke=None))
        p.add(rect(bx + length * 0.7, top, 10, thick, "#2a2a22", stroke=None))
    p.add(path(d, "none"))
    # mantlet collar behind the turret face
    p.add(rect(bx, top - 2, 22, thick + 4, dark(base), rx=3))
    if brake:
        p.add(rect(bx + length - 16, top - extra, 16, thick + 2 * extra, dark(base), rx=2))
        p.add(rect(bx + length - 11, top - extra + 2, 3, thick + 2 * extra - 4, "#1c1c1a", stroke=None))
    return p, (bx + 14, by)   # rotation point: inside the turret, on the axis


TRACK_STYLES = [
    # fill, tread colour, tread dash, cleat size
    ("#3b3a37", "#6b6a64", "6 6", 0),
    ("#2f2f2d", "#141413", "10 4", 0),
    ("#5b3b26", "#8a5c3a", "5 7", 0),
    ("#6d7276", "#a3a8ab", "3 3", 3),
    ("#7a6845", "#453a26", "12 6", 4),
]


def tracks_pic(model, s):
    t0, t1 = MODELS_GEO[model]["tracks"]
    fill, tread, dash, cleat = TRACK_STYLES[TRACK_SETS.index(s)]
    y0, y1 = TRACK_TOP, TRACK_BOTTOM
    r = (y1 - y0) / 2.0
    pad = 9
    outer = "M%g %g L%g %g A%g %g 0 0 1 %g %g L%g %g A%g %g 0 0 1 %g %g Z" % (
        t0 + r, y0, t1 - r, y0, r, r, t1 - r, y1, t0 + r, y1, r, r, t0 + r, y0)
    ri = r - pad
    inner = "M%g %g A%g %g 0 0 0 %g %g L%g %g A%g %g 0 0 0 %g %g L%g %g Z" % (
        t0 + r, y0 + pad, ri, ri, t0 + r, y1 - pad, t1 - r, y1 - pad, ri, ri, t1 - r, y0 + pad, t0 + r, y0 + pad)
    p = Pic(t0, y0, t1, y1)
    p.add(path(outer + " " + inner, fill, extra=' fill-rule="evenodd"'))
    p.add('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-dasharray="%s"/>' %
          (outer.replace(" Z", ""), tread, dash))
    if cleat:
        n = int((t1 - t0 - 2 * r) / 18)
        for i in range(n + 1):
            x = t0 + r + i * 18
            p.add(rect(x - 2, y1 - 1 - cleat, 4, cleat, tread, stroke=None))
    p.add(path("M%g %g L%g %g" % (t0 + r, y0 + 3, t1 - r, y0 + 3), "none", stroke=light(fill), width=1.5))
    return p


def wheel_centres(model, radius):
    t0, t1 = MODELS_GEO[model]["tracks"]
    n = MODELS_GEO[model]["wheels"]
    first, last = t0 + 30, t1 - 30
    return [(first + i * (last - first) / (n - 1), WHEEL_Y) for i in range(n)]


# Wheel sets: radius, spokes, rim colour, hub colour, tyre colour.
WHEEL_STYLES = [
    (24, 0, "#4a4a44", "#6a6a60", "#242422"), (24, 5, "#5a5a50", "#8a8a7a", "#242422"),
    (22, 6, "#6c6040", "#a89868", "#2a2622"), (26, 8, "#3f4a55", "#8899aa", "#1e2226"),
    (23, 4, "#7a2f2a", "#d0a040", "#221e1c"), (25, 10, "#555555", "#cccccc", "#202020"),
    (20, 3, "#335533", "#88aa66", "#222a22"), (26, 12, "#6a5030", "#e0c070", "#2a2018"),
    (24, 7, "#2c2c2c", "#e03a2a", "#161616"), (22, 0, "#8a8a80", "#f0f0e0", "#303030"),
    (25, 6, "#4c3a6a", "#b090e0", "#201a28"), (26, 5, "#b08a30", "#fff0a0", "#2a2412"),
    (23, 9, "#2a4a6a", "#60c0f0", "#141c24"), (24, 16, "#5a6a6a", "#d8e8e8", "#1a2020"),
    (26, 3, "#202020", "#ffd040", "#0a0a0a"),
]


def wheel_pic(s, scale=1.0):
    r, spokes, rim, hub, tyre = WHEEL_STYLES[WHEEL_SETS.index(s)]
    r *= scale
    p = Pic(-r, -r, r, r)
    p.add(circle(0, 0, r, tyre))
    p.add(circle(0, 0, r * 0.74, rim, width=2))
    p.add('<path d="M%g %g A%g %g 0 0 1 %g %g" fill="none" stroke="%s" stroke-width="2.5"/>' %
          (-r * 0.55, -r * 0.35, r * 0.65, r * 0.65, r * 0.35, -r * 0.55, light(rim)))
    for i in range(spokes):
        a = 2 * math.pi * i / spokes
        p.add(path("M%.2f %.2f L%.2f %.2f" % (math.cos(a) * r * 0.22, math.sin(a) * r * 0.22,
                                              math.cos(a) * r * 0.66, math.sin(a) * r * 0.66), "none", stroke=dark(rim), width=2.5))
    p.add(circle(0, 0, r * 0.24, hub, width=2))
    return p

# -------------------------------------------------------------------------------- accessories
# Each accessory is drawn in its own frame with the marker (the point that lands on the anchor)
# at (0, 0).

def silencer_pic(s):
    # length, height, colour
    table = {"set1": (34, 20, "#4c4c48"), "set2": (42, 24, "#6b5a3a"), "set3": (50, 30, "#2f3a44"), "set4": (60, 22, "#8a8a84")}
    length, h, col = table[s]
    p = Pic(0, -h / 2, length, h / 2)
    p.add(rect(0, -h / 2, length, h, col, rx=4))
    p.add(rect(2, -h / 2 + 2, length - 4, h * 0.3, light(col), rx=2, stroke=None))
    for i in range(1, 4):
        p.add(path("M%g %g L%g %g" % (length * i / 4, -h / 2, length * i / 4, h / 2), "none", width=1.5))
    return p


def bumper_pic(s):
    col = {"set1": "#5a5a54", "set2": "#8a6a2a"}[s]
    p = Pic(0, -10, 22, 18)
    p.add(rect(0, -4, 14, 8, dark(col), width=2))
    p.add(rect(10, -10, 12, 28 if s == "set2" else 20, col, rx=3))
    if s == "set2":
        p.add(path("M12 -6 L20 2 M12 4 L20 12", "none", stroke="#f0d040", width=2.5))
    return p


def exhaust_pic(s):
    i = int(s[3:])
    length = 22 + 4 * i
    col = ["#000", "#5a4a3a", "#707070", "#8a3a20", "#c0c0b8", "#3a3a3a"][i]
    p = Pic(-length, -18 if i >= 3 else -8, 6, 8)
    p.add(rect(-length, -6, length + 6, 12, col, rx=4))
    p.add(rect(-length - 0, -5, 7, 10, "#1c1c1a", rx=3, width=2))
    if i >= 3:
        p.add(rect(-length + 6, -18, 8, 14, col, rx=2, width=2))
    if i == 5:
        p.add('<ellipse cx="%g" cy="-18" rx="9" ry="5" fill="#9a9a94" stroke="%s" stroke-width="2" opacity="0.8"/>' % (-length + 10, OUTLINE))
    return p


def head_pic(s):
    """Commander in the hatch, the marker at the bottom centre."""
    i = int(s[3:])
    skin = "#e0b088"
    p = Pic(-16, -44, 16, 0)
    p.add(rect(-14, -16, 28, 16, ["", "#5a5a3a", "#3a4a2a", "#6a4a2a", "#4a5a70", "#2a2a2a"][i], rx=4))   # shoulders
    p.add(circle(0, -24, 10, skin))
    hats = {
        1: path("M-16 -27 C-14 -42 14 -42 16 -27 Z", "#6a6a40"),                       # brodie helmet
        2: path("M-11 -28 C-11 -40 11 -40 11 -28 L14 -26 L-14 -26 Z", "#2a3a2a"),        # tanker helmet
        3: path("M-12 -30 L12 -30 L12 -38 C6 -42 -6 -42 -12 -38 Z", "#7a1a1a"),          # beret
        4: path("M-9 -30 L9 -30 L8 -44 L-8 -44 Z M-13 -30 L13 -30 L13 -27 L-13 -27 Z", "#1a1a1a"),  # top hat
        5: path("M-12 -29 C-12 -41 12 -41 12 -29 Z M-14 -29 L16 -29 L16 -26 L-14 -26 Z", "#3a3a5a"),  # peaked cap
    }
    p.add(hats[i])
    if i == 2:
        p.add(rect(-8, -29, 16, 5, "#a0c0d0", rx=2, width=1.5))      # goggles
    p.add(circle(4, -23, 1.4, OUTLINE, stroke=None))
    p.add(path("M1 -18 Q4 -16 7 -18", "none", width=1.5))
    return p


def hood_pic(s):
    col = "#5a5a50"
    p = Pic(-30, -18, 30, 0)
    p.add(path("M-30 0 L-22 -18 L24 -18 L30 0 Z", col))
    for x in (-14, -4, 6, 16):
        p.add(path("M%g -14 L%g -3" % (x, x), "none", stroke=dark(col), width=2))
    return p


def spoiler_pic(s):
    i = int(s[3:])
    col = ["", "#3a3a3a", "#c02a20", "#e0c020", "#2a60c0"][i]
    h = 22 + 6 * i
    p = Pic(-26, -h - 6, 14, 0)
    p.add(rect(-8, -h, 5, h, dark(col), width=2))
    p.add(rect(4, -h, 5, h, dark(col), width=2))
    p.add(path("M-26 %g L14 %g L12 %g L-22 %g Z" % (-h, -h - 6, -h + 4, -h + 6), col))
    return p


def sticker_pic(s):
    i = int(s[3:])
    p = Pic(-20, -15, 20, 15)
    white = "#f2efe6"
    if i == 1:      # allied star in a ring
        p.add(circle(0, 0, 14, "none", stroke=white, width=2.5))
        p.add(star(0, 0, 12, white))
    elif i == 2:    # plain star
        p.add(star(0, 0, 14, white))
    elif i == 3:    # roundel
        p.add(circle(0, 0, 14, "#1a3a8a", stroke=white, width=2))
        p.add(circle(0, 0, 9, white, stroke=None))
        p.add(circle(0, 0, 5, "#c02a20", stroke=None))
    elif i == 4:    # lightning bolt
        p.add(path("M4 -14 L-8 2 L0 2 L-4 14 L8 -2 L0 -2 Z", "#f0d030", width=2))
    elif i == 5:    # chevron stripes
        p.add(path("M-18 -6 L0 6 L18 -6 M-18 4 L0 14 L18 4", "none", stroke="#f0d030", width=5))
    elif i == 6:    # skull
        p.add(circle(0, -3, 11, white, width=2))
        p.add(circle(-4, -4, 3, OUTLINE, stroke=None))
        p.add(circle(4, -4, 3, OUTLINE, stroke=None))
        p.add(rect(-5, 6, 10, 6, white, width=2))
    elif i == 7:    # checker band
        for k in range(8):
            p.add(rect(-20 + k * 5, -5 + (k % 2) * 5, 5, 5, OUTLINE, stroke=None))
            p.add(rect(-20 + k * 5, (1 - k % 2) * 5 - 5, 5, 5, white, stroke=None))
    else:           # number in a box
        p.add(rect(-16, -12, 32, 24, white, rx=3, width=2))
        p.add(path("M-6 -6 L0 -9 L0 8 M-6 8 L6 8", "none", stroke="#c02a20", width=3))
    return p


def placeholder_pic(shape):
    """The dimmed stand-in the workshop shows in an empty accessory slot: the box of the slot's
    first part, dashed, lightly filled (so that it takes a tap everywhere) and with a plus."""
    x0, y0 = shape.x + MARGIN, shape.y + MARGIN
    x1, y1 = shape.box[2] - MARGIN, shape.box[3] - MARGIN
    p = Pic(x0, y0, x1, y1)
    w, h = x1 - x0, y1 - y0
    p.add('<rect x="%g" y="%g" width="%g" height="%g" rx="4" fill="#f2efe6" fill-opacity="0.45" '
          'stroke="%s" stroke-width="2" stroke-dasharray="5 3"/>' % (x0 + 1, y0 + 1, w - 2, h - 2, OUTLINE))
    cx, cy, arm = x0 + w / 2, y0 + h / 2, max(3, min(w, h) * 0.28)
    p.add(path("M%g %g L%g %g M%g %g L%g %g" % (cx - arm, cy, cx + arm, cy, cx, cy - arm, cx, cy + arm),
               "none", stroke=OUTLINE, width=2.5))
    return p


def star(cx, cy, r, fill):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.42
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return '<path d="%s" fill="%s" stroke="none"/>' % ("M" + " L".join("%.2f %.2f" % q for q in pts) + " Z", fill)

# ----------------------------------------------------------------------------- fixed models

DUMMIES = {
    # hull length, hull height, turret width, turret height, barrel length, paint, wheels, sloped
    "PanzerI": (230, 52, 70, 34, 40, "#6e7277", 4, False),
    "PanzerII": (250, 56, 86, 38, 70, "#6e7277", 5, False),
    "PanzerIII": (280, 62, 100, 46, 110, "#6a6e72", 6, False),
    "PanzerIV": (300, 64, 110, 50, 160, "#6a6e72", 8, False),
    "Panther": (330, 66, 120, 52, 220, "#b49a5e", 8, True),
    "T28": (340, 70, 100, 50, 90, "#4f6a3a", 8, False),
    "T34": (300, 62, 110, 48, 170, "#4b6638", 5, True),
    "T37": (210, 50, 64, 34, 40, "#566e40", 4, True),
    "T50": (250, 56, 84, 40, 90, "#4f6a3a", 6, True),
}


def dummy_pic(name):
    hl, hh, tw, th, bl, col, nw, sloped = DUMMIES[name]
    x0 = 20
    x1 = x0 + hl
    ty0 = 2
    hy0 = ty0 + th - 6
    hy1 = max(hy0 + hh, 142)   # the hull reaches down behind the tracks
    p = Pic(x0 - 6, ty0 - 6, max(x1 + 10, x0 + hl * 0.45 + tw + bl), 200 - MARGIN)
    bx = x0 + hl * 0.45 + tw - 24
    by = ty0 + th * 0.45
    p.add(rect(bx, by - 5, bl, 10, col, rx=2))
    if name == "Panther" or name == "PanzerIV":
        p.add(rect(bx + bl - 14, by - 8, 14, 16, dark(col), rx=2))
    hull = [(x0, hy0), (x1 - (40 if sloped else 10), hy0), (x1, hy0 + hh * 0.5), (x1 - 6, hy1), (x0 + 4, hy1), (x0 - 6, hy0 + hh * 0.5)]
    d = poly(hull)
    for item in shaded_body(d, path_box(hull), col, None, "d%s" % name):
        p.add(item)
    tx = x0 + hl * 0.45 - 10
    tower = [(tx + (14 if sloped else 4), ty0), (tx + tw - 10, ty0), (tx + tw, ty0 + th), (tx - 4, ty0 + th)]
    d = poly(tower)
    for item in shaded_body(d, path_box(tower), col, None, "e%s" % name):
        p.add(item)
    if name == "T28":   # two small machine-gun turrets in front of the main one
        p.add(rect(x1 - 44, hy0 - 12, 26, 5, col))
        p.add(rect(x1 - 80, hy0 - 20, 40, 24, col, rx=6))
    ty = 196 - 70
    p.add(path("M%g %g L%g %g A35 35 0 0 1 %g %g L%g %g A35 35 0 0 1 %g %g Z" % (
        x0 + 35, ty, x1 - 35, ty, x1 - 35, ty + 70, x0 + 35, ty + 70, x0 + 35, ty), "#3b3a37"))
    for i in range(nw):
        cx = x0 + 30 + i * (hl - 60) / (nw - 1)
        p.add(circle(cx, ty + 40, 20, "#2a2a28"))
        p.add(circle(cx, ty + 40, 12, dark(col), width=2))
    cross = {"PanzerI": True, "PanzerII": True, "PanzerIII": True, "PanzerIV": True, "Panther": True}
    mx, my = x0 + hl * 0.5, (hy0 + ty) / 2 + 4
    if name in cross:
        p.add(path("M%g %g h16 M%g %g v16" % (mx - 8, my, mx, my - 8), "none", stroke="#f2efe6", width=5))
        p.add(path("M%g %g h16 M%g %g v16" % (mx - 8, my, mx, my - 8), "none", stroke="#1a1a1a", width=2))
    else:
        p.add(star(mx, my, 9, "#c02a20"))
    return p

# ------------------------------------------------------------------------------- the writing


class Writer:
    def __init__(self, root):
        self.root = root
        self.atlases = {}
        self.classes = []

    def picture(self, atlas, frame, pic, comment):
        self.atlases.setdefault(atlas, {})[frame] = pic.svg(comment)
        return frame

    def files(self):
        """Every file the generator writes, path relative to the root -> text."""
        out = {}
        for atlas, frames in self.atlases.items():
            for frame, text in frames.items():
                out[os.path.join("assets", "art", atlas, frame + ".svg")] = text
        out[os.path.join("assets", "clips", "tanks.xml")] = self.document()
        return out

    def check(self):
        """Names every file on disk that differs from what the generator writes; True when none."""
        good = True
        wanted = self.files()
        for rel, text in sorted(wanted.items()):
            full = os.path.join(self.root, rel)
            if not os.path.isfile(full) or open(full).read() != text:
                print("tankart: %s is not what the generator writes" % rel)
                good = False
        for atlas in self.atlases:
            d = os.path.join(self.root, "assets", "art", atlas)
            for name in sorted(os.listdir(d)) if os.path.isdir(d) else []:
                if os.path.join("assets", "art", atlas, name) not in wanted:
                    print("tankart: assets/art/%s/%s is not written by the generator" % (atlas, name))
                    good = False
        return good

    def document(self):
        lines = ['<?xml version="1.0" encoding="UTF-8"?>\n',
                 "<!-- Written by tools/tankart/tankart.py; edit the generator, not this file.\n"
                 "     Part libraries: one child per set, each a clip of its own class whose pictures\n"
                 "     start where the part goes in the body frame (hull, tower, cannon) or with the\n"
                 "     marker that lands on the model's anchor (wheels, tracks and accessories). -->\n",
                 "<clips>\n"]
        for name, children in self.classes:
            lines.append('  <class name="%s">\n    <frame>\n' % name)
            for c in children:
                lines.append("      %s\n" % c)
            lines.append("    </frame>\n  </class>\n")
        lines.append("</clips>\n")
        return "".join(lines)

    def flush(self):
        art = os.path.join(self.root, "assets", "art")
        for atlas, frames in sorted(self.atlases.items()):
            d = os.path.join(art, atlas)
            if os.path.isdir(d):
                shutil.rmtree(d)
            os.makedirs(d)
            for frame, text in sorted(frames.items()):
                with open(os.path.join(d, frame + ".svg"), "w") as f:
                    f.write(text)
        with open(os.path.join(self.root, "assets", "clips", "tanks.xml"), "w") as f:
            f.write(self.document())

    def cls(self, name, children):
        self.classes.append((name, children))


def image(texture, x, y, name=None, scale=None):
    n = ' name="%s"' % name if name else ""
    sc = ' scale="%g"' % scale if scale else ""
    return '<image%s texture="%s" x="%g" y="%g"%s/>' % (n, texture, x, y, sc)


def marker(name, x, y):
    # 2 x 2, no paint; its position is the point that lands on the anchor
    return '<shape name="%s" x="%g" y="%g"><rect width="2" height="2"/></shape>' % (name, round(x - 1), round(y - 1))


def sub(name, cls, x=0, y=0):
    return '<clip name="%s" class="%s" x="%g" y="%g" playing="false"/>' % (name, cls, x, y)


def build(root, check=False):
    w = Writer(root)
    gear = "TankGear"

    # wheels shared by every model (one picture per set), and their list pictures
    for s in WHEEL_SETS:
        w.picture(gear, "Wheel_%s_pic" % s, wheel_pic(s), "road wheel, %s" % s)

    for model in MODELS:
        atlas = "Tank" + model
        g = MODELS_GEO[model]
        anc = anchors(model)

        # hulls, towers, cannons: the part class holds the picture at (0, 0); the part is placed at
        # the picture's place in the body frame, which the default clip keeps.
        places = {}
        for s in PAINT_SETS:
            hp = hull_pic(model, s)
            tex = w.picture(atlas, "%s_hull_%s_pic" % (model, s), hp, "%s hull, %s" % (model, s))
            children = [image(tex, 0, 0, name="pic")]
            if g["mudflaps"]:
                mp = mudflap_pic(model)
                mtex = w.picture(atlas, "%s_mudflaps_pic" % model, mp, "%s mudflaps" % model)
                children.append(image(mtex, mp.x - hp.x, mp.y - hp.y, name="mudflaps"))
            w.cls("%sHulls_%s" % (model, s), children)
            places["hull"] = (hp.x, hp.y)

            tp = tower_pic(model, s)
            tex = w.picture(atlas, "%s_tower_%s_pic" % (model, s), tp, "%s turret, %s" % (model, s))
            w.cls("%sTowers_%s" % (model, s), [image(tex, 0, 0, name="pic")])
            places["tower"] = (tp.x, tp.y)

            cp, centre = cannon_pic(model, s)
            tex = w.picture(atlas, "%s_cannon_%s_pic" % (model, s), cp, "%s gun, %s" % (model, s))
            w.cls("%sCannons_%s" % (model, s), [image(tex, 0, 0, name="pic"),
                                                 marker("center", centre[0] - cp.x, centre[1] - cp.y)])
            places["cannon"] = (cp.x, cp.y)

        for slot, lib in (("hull", "Hulls"), ("tower", "Towers"), ("cannon", "Cannons")):
            w.cls(model + lib, [sub(s, "%s%s_%s" % (model, lib, s)) for s in PAINT_SETS])

        # tracks: marker at the bottom centre
        for s in TRACK_SETS:
            tp = tracks_pic(model, s)
            tex = w.picture(atlas, "%s_tracks_%s_pic" % (model, s), tp, "%s tracks, %s" % (model, s))
            ax, ay = anc["tracks"]
            w.cls("%sTracks_%s" % (model, s), [image(tex, 0, 0, name="pic"), marker("tracks", ax - tp.x, ay - tp.y)])
        w.cls(model + "Tracks", [sub(s, "%sTracks_%s" % (model, s)) for s in TRACK_SETS])

        # wheels: the model's row of wheels, marker at the row's centre
        for s in WHEEL_SETS:
            r = WHEEL_STYLES[WHEEL_SETS.index(s)][0]
            wp = wheel_pic(s)
            centres = wheel_centres(model, r)
            left = centres[0][0] + wp.x
            top = WHEEL_Y + wp.y
            children = [image("Wheel_%s_pic" % s, cx + wp.x - left, cy + wp.y - top) for cx, cy in centres]
            ax, ay = anc["wheels"]
            children.append(marker("wheels", ax - left, ay - top))
            w.cls("%sWheels_%s" % (model, s), children)
        w.cls(model + "Wheels", [sub(s, "%sWheels_%s" % (model, s)) for s in WHEEL_SETS] +
              [sub(s + "_vis", "Wheels_%s_vis" % s) for s in WHEEL_SETS])

        # the default placement and the anchors
        w.cls(model + "Default", [sub(slot, "%s%s_set0" % (model, lib), *places[slot])
                                  for slot, lib in (("cannon", "Cannons"), ("hull", "Hulls"), ("tower", "Towers"))])
        w.cls(model + "Pivots", [marker(k, x, y) for k, (x, y) in anc.items()])

    # a bigger single wheel for lists and panels
    for s in WHEEL_SETS:
        wp = wheel_pic(s)
        w.cls("Wheels_%s_vis" % s, [image("Wheel_%s_pic" % s, 0, 0, scale=1.5), marker("wheels", -wp.x * 1.5, -wp.y * 1.5)])

    accessories = [
        ("Silencers", "silencer", ["set1", "set2", "set3", "set4"], silencer_pic, True),
        ("Bumpers", "bumper", ["set1", "set2"], bumper_pic, True),
        ("Exhausts", "exhaust", ["set1", "set2", "set3", "set4", "set5"], exhaust_pic, True),
        ("Heads", "head", ["set1", "set2", "set3", "set4", "set5"], head_pic, True),
        ("Hoods", "hood", ["set1"], hood_pic, True),
        ("Spoilers", "spoiler", ["set1", "set2", "set3", "set4"], spoiler_pic, True),
        ("Stickers", "sticker", ["set%d" % i for i in range(1, 9)], sticker_pic, False),
    ]
    for lib, pivot, sets, draw, empty in accessories:
        names = []
        if empty:
            # the empty set: only its marker (it still has a size)
            w.cls("%s_set0" % lib, [marker(pivot, 1, 1)])
            names.append("set0")
        for s in sets:
            pp = draw(s)
            tex = w.picture(gear, "%s_%s_pic" % (pivot.capitalize(), s), pp, "%s, %s" % (pivot, s))
            w.cls("%s_%s" % (lib, s), [image(tex, 0, 0, name="pic"), marker(pivot, -pp.x, -pp.y)])
            names.append(s)
        if empty:
            # the workshop's stand-in for the empty set, where the first part would stand
            pp = placeholder_pic(draw(sets[0]))
            tex = w.picture(gear, "%s_placeholder_pic" % pivot.capitalize(), pp, "%s, empty slot" % pivot)
            w.cls("%s_placeholder" % lib, [image(tex, 0, 0, name="pic"), marker(pivot, -pp.x, -pp.y)])
            names.append("placeholder")
        w.cls(lib, [sub(s, "%s_%s" % (lib, s)) for s in names])

    for name in DUMMIES:
        dp = dummy_pic(name)
        tex = w.picture("TankDummies", "Dummy_%s_pic" % name, dp, "%s, ready-made" % name)
        w.cls("Dummy" + name, [image(tex, dp.x, dp.y, name="pic")])

    if check:
        return w.check()
    w.flush()
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    ap.add_argument("--check", action="store_true", help="compare the files on disk instead of writing them")
    args = ap.parse_args()
    return 0 if build(os.path.abspath(args.root), args.check) else 1


if __name__ == "__main__":
    raise SystemExit(main())
