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


# One colour per faction: British khaki green, American olive drab, Soviet green, German grey and the
# German dark yellow of the late tanks. Set 0 of a factory model wears its faction's colour.
FACTION_PAINT = {"uk": "#77703f", "us": "#5b6532", "su": "#4a6d34", "de": "#5d666e", "de_late": "#b89a58"}
# set1..set6: desert, winter, navy, crimson, woodland camouflage, black and gold.
PAINT_JOBS = {
    "set1": ("#c8a766", None), "set2": ("#d5dadb", None), "set3": ("#4b5f76", None),
    "set4": ("#8e302a", None), "set5": ("#6c6a3d", "camo"), "set6": ("#333331", "gold"),
}


def paint(model, s):
    if s == "set0":
        return FACTION_PAINT[GEO[model]["faction"]], None
    return PAINT_JOBS[s]

# ------------------------------------------------------------------------------------ models
# Every model in the body frame, facing right: the tracks' bottom at y 200 (geometry 198), the
# turret's top (with its cupola) at y 0 for the six factory models (geometry 2); the ready-made
# models stand on the same line and may be lower. A model is told by its hull (length, height,
# glacis), its turret (box, cast dome, wedge, bustle, cupola), its gun (axis, length, calibre,
# muzzle brake) and its running gear (track height, wheel count and size, paired bogies).


def poly(points):
    return "M" + " L".join("%g %g" % (round(p[0], 2), round(p[1], 2)) for p in points) + " Z"


def arc_points(cx, cy, rx, ry, a0, a1, n=8):
    """Points on an ellipse from angle a0 to a1 (degrees, 0 = right, 90 = down)."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def hull_points(x0, x1, deck, bottom=150, glacis=(20, 20), rear=(8, 18), nose=0):
    """A hull side: the deck from x0 to x1, a sloped front plate (glacis dx, dy) down to the nose,
    the lower front slope back to the bottom, and a rear plate."""
    gx, gy = glacis
    rx, ry = rear
    return [(x0 + rx, deck), (x1 - gx, deck), (x1, deck + gy), (x1 + nose, deck + gy + (bottom - deck - gy) * 0.45),
            (x1 - 16, bottom), (x0 + 10, bottom), (x0, deck + ry)]


def box_turret(x0, x1, top, base, front=12, back=4, cupola=None):
    """A welded box turret with a sloped face; the cupola (x, width) rises up to 14 px above the roof,
    never above y 2."""
    pts = [(x0 + back, top)]
    if cupola:
        cx, cw = cupola
        ct = max(2, top - 14)
        pts += [(cx - cw / 2, top), (cx - cw / 2 + 3, ct), (cx + cw / 2 - 3, ct), (cx + cw / 2, top)]
    pts += [(x1 - front, top), (x1, top + (base - top) * 0.4), (x1 - 2, base), (x0, base)]
    return pts


def dome_turret(x0, x1, top, base, bustle=0, cupola=None):
    """A cast turret: a dome from the rear (with a bustle hanging back) to the rounded face."""
    w = x1 - x0
    pts = [(x0 - bustle, base - 6), (x0 - bustle, top + (base - top) * 0.45)]
    pts += arc_points(x0 + w * 0.42, base, w * 0.42 + bustle * 0.2, base - top, 200, 270, 5)[1:]
    if cupola:
        cx, cw = cupola
        ct = max(2, top - 14)
        pts += [(cx - cw / 2, top + 1), (cx - cw / 2 + 4, ct), (cx + cw / 2 - 4, ct), (cx + cw / 2, top + 1)]
    pts += arc_points(x0 + w * 0.42, base, w * 0.58, base - top, 270, 360, 7)[1:]
    pts += [(x0 + 4, base)]
    return pts


def wedge_turret(x0, x1, top, base, cupola=None):
    """A turret with steeply sloped faces all round (the Soviet hexagon, the Panther's)."""
    h = base - top
    pts = [(x0, base - h * 0.2), (x0 + h * 0.25, top)]
    if cupola:
        cx, cw = cupola
        ct = max(2, top - 14)
        pts += [(cx - cw / 2, top), (cx - cw / 2 + 3, ct), (cx + cw / 2 - 3, ct), (cx + cw / 2, top)]
    pts += [(x1 - h * 0.55, top), (x1, base - h * 0.15), (x1 - 4, base), (x0 + 4, base)]
    return pts


def model(faction, hull, deck, tower, barrel, tracks, wheels, mantlet=(24, 0), mudflaps=False, extras=()):
    """barrel: (x of the breech, y of the axis, length, calibre, muzzle brake None/"single"/"double");
    tracks: (x0, x1, top); wheels: (count, scale of the set's wheel, "road"/"bogie"/"interleaved")."""
    tpts = tower
    return dict(faction=faction, hull=hull, deck=deck, tower=tpts, barrel=barrel, tracks=tracks,
                wheels=wheels, mantlet=mantlet, mudflaps=mudflaps, extras=extras)


GEO = {
    # -- factory models (parts in the libraries)
    # Cromwell: a flat-sided box on five big Christie wheels, a square turret, a medium gun. (Its
    # hull's reach, its tracks and its gun are those the battle's shot from the new player's tank
    # starts from: they stay where they are.)
    "Cromwell": model("uk", hull_points(24, 334, 64, glacis=(10, 16), rear=(4, 10)), 64,
                      box_turret(110, 236, 12, 64, front=8, back=2, cupola=(150, 30)),
                      (205, 26, 132, 12, None), (34, 330, 116), (5, 1.2, "road"), mantlet=(24, -4),
                      extras=("stowage",)),
    # Sherman: tall hull with a long sloped glacis, a round cast turret, a short gun, paired bogies.
    "Sherman": model("us", hull_points(34, 334, 58, glacis=(86, 44), rear=(6, 16), nose=-4), 58,
                     dome_turret(118, 238, 12, 60, bustle=4, cupola=(150, 30)),
                     (214, 32, 116, 12, None), (36, 332, 136), (6, 0.78, "bogie"), mantlet=(26, 8),
                     mudflaps=True, extras=("glacis_line",)),
    # Comet: long low hull, a wide turret with a deep bustle, a long gun with a double brake.
    "Comet": model("uk", hull_points(18, 338, 76, glacis=(14, 16), rear=(4, 12)), 76,
                   box_turret(92, 254, 16, 76, front=22, back=-10, cupola=(138, 32)),
                   (230, 42, 170, 12, "double"), (22, 336, 118), (5, 1.2, "road"), mantlet=(26, 4),
                   mudflaps=True, extras=("stowage",)),
    # Firefly: the Sherman's hull with a radio box behind the turret and the very long 17-pounder.
    "Firefly": model("uk", hull_points(34, 334, 58, glacis=(86, 44), rear=(6, 16), nose=-4), 58,
                     dome_turret(118, 238, 12, 60, bustle=34, cupola=(146, 28)),
                     (214, 30, 214, 10, "single"), (36, 332, 136), (6, 0.78, "bogie"), mantlet=(24, 6),
                     mudflaps=True, extras=("glacis_line", "counterweight")),
    # Pershing: the longest, lowest hull, a broad flat cast turret, a long gun with a single brake.
    "Pershing": model("us", hull_points(14, 344, 80, glacis=(48, 26), rear=(4, 12), nose=2), 80,
                      dome_turret(96, 270, 16, 80, bustle=14, cupola=(164, 30)),
                      (236, 46, 180, 14, "single"), (18, 342, 122), (6, 1.0, "road"), mantlet=(30, 8),
                      extras=("glacis_line",)),
    # T26: a small riveted box with a tall drum turret and a thin gun on eight small wheels.
    "T26": model("su", hull_points(54, 298, 86, glacis=(22, 12), rear=(10, 10)), 86,
                 dome_turret(130, 222, 16, 86, bustle=6, cupola=(160, 26)),
                 (204, 44, 100, 8, None), (50, 302, 140), (8, 0.62, "bogie"), mantlet=(18, 2),
                 extras=("rivets",)),

    # -- ready-made models (one picture each)
    # Panzer I: a tiny tankette, a turret offset to the right with two machine guns.
    "PanzerI": model("de", hull_points(80, 290, 118, glacis=(26, 16), rear=(10, 8)), 118,
                     box_turret(168, 232, 78, 118, front=10, back=6),
                     (222, 94, 46, 5, None), (76, 292, 150), (4, 0.75, "road"), mantlet=(12, 2),
                     extras=("twin_mg", "cross")),
    # Panzer II: longer and still light, a small round-faced turret and a 2 cm gun.
    "PanzerII": model("de", hull_points(64, 304, 110, glacis=(28, 16), rear=(8, 10)), 110,
                      box_turret(148, 228, 66, 110, front=14, back=6, cupola=(170, 22)),
                      (218, 84, 70, 6, None), (60, 306, 146), (5, 0.82, "road"), mantlet=(14, 2),
                      extras=("cross",)),
    # Panzer III: square hull, a turret with sloped sides and a cupola at the back, a medium gun.
    "PanzerIII": model("de", hull_points(44, 318, 92, glacis=(18, 20), rear=(6, 14)), 92,
                       wedge_turret(120, 234, 40, 92, cupola=(138, 28)),
                       (220, 62, 106, 9, None), (44, 322, 138), (6, 0.82, "road"), mantlet=(20, 4),
                       extras=("cross", "stowage")),
    # Panzer IV: a long box, the turret forward, skirts on the turret, the long gun with a brake.
    "PanzerIV": model("de", hull_points(30, 328, 88, glacis=(10, 16), rear=(6, 12)), 88,
                      box_turret(110, 236, 36, 88, front=12, back=4, cupola=(128, 28)),
                      (226, 58, 168, 9, "double"), (30, 330, 140), (8, 0.66, "bogie"), mantlet=(20, 4),
                      extras=("cross", "schurzen")),
    # Panther: sloped everywhere, big interleaved wheels, the very long gun, dark yellow.
    "Panther": model("de_late", hull_points(20, 344, 76, glacis=(64, 34), rear=(14, 20), nose=-2), 76,
                     wedge_turret(114, 248, 26, 76, cupola=(134, 30)),
                     (232, 48, 200, 10, "double"), (20, 340, 120), (8, 1.0, "interleaved"),
                     mantlet=(26, 8), extras=("cross",)),
    # T28: the long hull of a multi-turret tank, a tall main turret and two small ones in front.
    "T28": model("su", hull_points(12, 352, 84, glacis=(16, 14), rear=(4, 10)), 84,
                 box_turret(126, 222, 26, 84, front=6, back=4, cupola=(150, 24)),
                 (212, 50, 84, 10, None), (12, 354, 134), (12, 0.62, "bogie"), mantlet=(20, 4),
                 extras=("mg_turrets", "star", "rivets")),
    # T34: sloped front and rear, the hexagonal turret far forward, five big wheels.
    "T34": model("su", hull_points(30, 334, 80, glacis=(58, 40), rear=(24, 28)), 80,
                 wedge_turret(150, 262, 30, 80),
                 (250, 50, 150, 11, None), (30, 334, 118), (5, 1.22, "road"), mantlet=(22, 6),
                 extras=("star", "glacis_line")),
    # T37: a small amphibious boat hull, a tiny turret and a machine gun.
    "T37": model("su", hull_points(74, 294, 118, glacis=(40, 26), rear=(22, 24)), 118,
                 dome_turret(156, 208, 80, 118),
                 (200, 98, 44, 5, None), (84, 288, 154), (4, 0.74, "road"), mantlet=(10, 2),
                 extras=("star", "float")),
    # T50: a light tank with a sloped hull, a low wedge turret and a short gun.
    "T50": model("su", hull_points(56, 312, 98, glacis=(44, 26), rear=(18, 22)), 98,
                 wedge_turret(150, 238, 60, 98, cupola=(168, 22)),
                 (226, 76, 86, 8, None), (56, 312, 142), (6, 0.8, "road"), mantlet=(16, 4),
                 extras=("star",)),
}
MODELS_GEO = {m: GEO[m] for m in MODELS}
DUMMIES = ["PanzerI", "PanzerII", "PanzerIII", "PanzerIV", "Panther", "T28", "T34", "T37", "T50"]

TRACK_BOTTOM = 198   # geometry; the outline brings the bottom to 200


def track_top(model):
    return GEO[model]["tracks"][2]


def wheel_y(model):
    return (track_top(model) + TRACK_BOTTOM) / 2 + 2


def top_at(points, x):
    """The topmost y of a polygon's outline above x (its top edge there)."""
    best = None
    n = len(points)
    for i in range(n):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
        if ax == bx or not (min(ax, bx) <= x <= max(ax, bx)):
            continue
        y = ay + (by - ay) * (x - ax) / (bx - ax)
        best = y if best is None else min(best, y)
    return best


def anchors(model):
    g = GEO[model]
    hx0 = min(p[0] for p in g["hull"])
    hx1 = max(p[0] for p in g["hull"])
    bx, by, length, thick, _ = g["barrel"]
    t0, t1, tt = g["tracks"]
    deck = g["deck"]
    tx0 = min(p[0] for p in g["tower"])
    tx1 = max(p[0] for p in g["tower"])
    top = min(p[1] for p in g["tower"])
    crown = [p[0] for p in g["tower"] if p[1] == top]   # the cupola's (or the roof's) top
    hx = sum(crown) / len(crown) if len(crown) <= 2 else tx0 + (tx1 - tx0) * 0.36
    head = (round(hx), round(top_at(g["tower"], hx)))
    hood = hx1 - 62   # on the front deck, clear of the turret
    return {
        "silencer": (bx + length, by),
        "spoiler": (hx0 + 20, round(top_at(g["hull"], hx0 + 20)) + 2),
        "exhaust": (hx0 + 6, deck + 26),
        "head": head,
        "bumper": (hx1 - 6, 136),
        "hood": (hood, round(top_at(g["hull"], hood)) + 2),
        "sticker": ((hx0 + hx1) / 2 - 20, (deck + tt) / 2),
        "tracks": ((t0 + t1) / 2, 196),
        "wheels": ((t0 + t1) / 2, wheel_y(model)),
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
    g = GEO[model]
    base, pattern = paint(model, s)
    pts = g["hull"]
    d = poly(pts)
    box = path_box(pts)
    p = Pic(*box)
    for item in shaded_body(d, box, base, pattern, "h%s%s" % (model, s)):
        p.add(item)
    x0, y0, x1, y1 = box
    deck = g["deck"]
    ex = g["extras"]
    # the line where the deck meets the side (up to the front plate), the engine louvres, a tool box
    front = [q for q in pts if q[1] == deck][-1][0]
    p.add(path("M%g %g L%g %g" % (x0 + 12, deck + 12, min(x1 - 26, front - 4), deck + 12), "none", stroke=dark(base), width=2))
    p.add(rect(x0 + 14, deck + 18, 44, 12, dark(base), rx=2, width=2))
    for i in range(4):
        p.add(path("M%g %g L%g %g" % (x0 + 21 + i * 10, deck + 20, x0 + 21 + i * 10, deck + 28), "none", width=1.5))
    if "glacis_line" in ex:   # the weld seam of the front plate and the driver's hatch on it
        gx = [q for q in pts if q[1] == deck][-1][0]
        gy = [q for q in pts if q[0] == x1][0][1]
        p.add(path("M%g %g L%g %g" % (gx + 4, deck + 9, x1 - 5, gy + 5), "none", stroke=light(base), width=2))
        p.add(rect(gx - 4, deck - 3, 22, 6, dark(base), rx=2, width=2))
    if "stowage" in ex:       # a bin on the side
        p.add(rect(x1 - 126, deck + 18, 40, 16, light(base), rx=3, width=2))
    if "float" in ex:         # the boat hull's buoyancy line
        p.add(path("M%g %g L%g %g" % (x0 + 20, deck + 26, x1 - 20, deck + 26), "none", stroke=light(base), width=3))
    if "schurzen" in ex:      # side skirt plates hanging over the upper track run
        for i in range(5):
            sx = x0 + 30 + i * (x1 - x0 - 60) / 5.0
            p.add(rect(sx, deck + 34, (x1 - x0 - 60) / 5.0 - 3, y1 - deck - 30, mix(base, "#000000", 0.12), width=2))
    rivets = 14 if "rivets" in ex else 9
    for i in range(rivets):
        p.add(circle(x0 + 30 + i * (x1 - x0 - 60) / (rivets - 1.0), y1 - 12, 2.2, dark(base), width=1.2))
    # headlight on the front of the deck
    p.add(circle(front - 6, deck + 7, 4.5, "#e8e2c8", width=2))
    return p


def mudflap_pic(model):
    t1 = GEO[model]["tracks"][1]
    top = track_top(model) - 8
    pts = [(t1 - 30, top), (t1 + 2, top), (t1 + 6, top + 40), (t1 - 6, top + 40)]
    p = Pic(*path_box(pts))
    p.add(path(poly(pts), "#2b2a26"))
    p.add(path("M%g %g L%g %g" % (t1 - 10, top + 6, t1 - 6, top + 36), "none", stroke="#55534c", width=2))
    return p


def tower_pic(model, s):
    g = GEO[model]
    base, pattern = paint(model, s)
    pts = g["tower"]
    d = poly(pts)
    box = path_box(pts)
    p = Pic(*box)
    for item in shaded_body(d, box, base, pattern, "t%s%s" % (model, s)):
        p.add(item)
    x0, y0, x1, y1 = box
    hx, hy = anchors(model)["head"]
    roof = top_at(pts, x0 + (x1 - x0) * 0.6)
    # hatch ring on the cupola, vision slit, a periscope, the turret number disc
    p.add(rect(hx - 10, hy + 1, 20, 5, dark(base), rx=2, width=2))
    p.add(rect(x1 - 30, roof + (y1 - roof) * 0.35, 14, 4, "#1c1c1a", stroke=None))
    p.add(rect(x0 + (x1 - x0) * 0.62, roof - 6, 7, 7, "#3a3a36", width=1.5))
    p.add(circle(x0 + (x1 - x0) * 0.3, roof + (y1 - roof) * 0.55, 5, light(base), width=1.5))
    if "counterweight" in g["extras"]:   # the radio box hanging off the back
        p.add(rect(x0 + 2, roof + 10, 26, (y1 - roof) * 0.5, dark(base), rx=3, width=2))
    if "schurzen" in g["extras"]:        # turret skirt
        p.add(path("M%g %g L%g %g L%g %g L%g %g Z" % (x0 - 6, roof + 8, x1 - 16, roof + 8, x1 - 12, y1 - 4, x0 - 6, y1 - 4),
                   mix(base, "#000000", 0.12), width=2))
    return p


def cannon_pic(model, s):
    """The cannon part's picture starts at its own (0, 0): the part is placed at its picture."""
    g = GEO[model]
    base, pattern = paint(model, s)
    bx, by, length, thick, brake = g["barrel"]
    mw, mx = g["mantlet"]
    top = by - thick / 2
    extra = {None: 0, "single": 4, "double": 5}[brake]
    collar = thick + 4 + mx
    p = Pic(bx, min(top - extra, by - collar / 2), bx + length, max(top + thick + extra, by + collar / 2))
    taper = thick * 0.18   # the barrel narrows toward the muzzle
    d = "M%g %g L%g %g L%g %g L%g %g Z" % (bx, top, bx + length, top + taper, bx + length, top + thick - taper, bx, top + thick)
    p.add(path(d, base, stroke=None))
    p.add(rect(bx, top + 1, length, thick * 0.32, light(base), stroke=None))
    if pattern == "gold":
        p.add(rect(bx + length * 0.55, top, 10, thick, "#d6a92e", stroke=None))
    elif pattern == "camo":
        p.add(rect(bx + length * 0.3, top, 14, thick, "#5b4330", stroke=None))
        p.add(rect(bx + length * 0.7, top, 10, thick, "#2a2a22", stroke=None))
    p.add(path(d, "none"))
    # the mantlet at the turret face, and the muzzle brake
    p.add(rect(bx, by - collar / 2, mw, collar, dark(base), rx=4))
    p.add(rect(bx + 3, by - collar / 2 + 2, mw - 8, collar * 0.3, base, rx=2, stroke=None))
    if "twin_mg" in g["extras"]:
        p.add(rect(bx + mw - 4, by + thick / 2 + 1, length * 0.8 - mw, 4, "#2e2e2b", width=1.5))
    if brake == "single":
        p.add(rect(bx + length - 14, top - extra, 14, thick + 2 * extra, dark(base), rx=2))
    elif brake == "double":
        p.add(rect(bx + length - 18, top - extra, 18, thick + 2 * extra, dark(base), rx=2))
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
    t0, t1, y0 = GEO[model]["tracks"]
    fill, tread, dash, cleat = TRACK_STYLES[TRACK_SETS.index(s)]
    y1 = TRACK_BOTTOM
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


def wheel_centres(model):
    """Where a model's road wheels stand: evenly spread, in pairs on bogies, or interleaved (the
    inner row a little higher)."""
    t0, t1, _ = GEO[model]["tracks"]
    n, scale, kind = GEO[model]["wheels"]
    y = wheel_y(model)
    first, last = t0 + 30, t1 - 30
    if kind == "bogie":
        pairs = n // 2
        gap = 24 * scale * 1.05
        centres = []
        for i in range(pairs):
            c = first + gap / 2 + i * (last - first - gap) / max(1, pairs - 1)
            centres += [(c - gap / 2, y), (c + gap / 2, y)]
        return centres
    if kind == "interleaved":
        return [(first + i * (last - first) / (n - 1), y - (3 if i % 2 else 0)) for i in range(n)]
    return [(first + i * (last - first) / (n - 1), y) for i in range(n)]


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

def group(pic, transform=None):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (t, "".join(pic.items))


def mg_turret(x, deck, base):
    """One of the T28's small machine-gun turrets on the front deck."""
    p = Pic(x - 18, deck - 24, x + 40, deck)
    d = poly(dome_turret(x - 16, x + 16, deck - 24, deck))
    for item in shaded_body(d, (x - 16, deck - 24, x + 16, deck), base, None, "m%d" % x):
        p.add(item)
    p.add(rect(x + 12, deck - 15, 26, 5, dark(base), rx=1.5, width=2))
    return p


def dummy_pic(name):
    """A ready-made model: its parts drawn as the factory models' are (set 0 paint, tracks and
    wheels), in one picture in the body frame."""
    g = GEO[name]
    parts = [cannon_pic(name, "set0")[0], hull_pic(name, "set0"), tower_pic(name, "set0")]
    base = paint(name, "set0")[0]
    if "mg_turrets" in g["extras"]:
        x1 = max(q[0] for q in g["hull"])
        parts.append(mg_turret(x1 - 70, g["deck"], base))
        parts.append(mg_turret(min(q[0] for q in g["hull"]) + 70, g["deck"], base))
    tracks = tracks_pic(name, "set0")
    wheel = wheel_pic("set0")
    scale = g["wheels"][1]
    centres = wheel_centres(name)
    boxes = [q.box for q in parts + [tracks]]
    p = Pic(0, 0, 0, 0)
    p.box = (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))
    for q in parts:
        p.add(group(q))
    for cx, cy in centres:
        p.add(group(wheel, "translate(%g %g) scale(%g)" % (round(cx, 2), round(cy, 2), scale)))
    p.add(group(tracks))
    hx0 = min(q[0] for q in g["hull"])
    hx1 = max(q[0] for q in g["hull"])
    mx, my = (hx0 + hx1) / 2 - 10, (g["deck"] + track_top(name)) / 2 + 2
    if "cross" in g["extras"]:
        p.add(path("M%g %g h20 M%g %g v20" % (mx - 10, my, mx, my - 10), "none", stroke="#f2efe6", width=7))
        p.add(path("M%g %g h20 M%g %g v20" % (mx - 10, my, mx, my - 10), "none", stroke="#1a1a1a", width=3))
    if "star" in g["extras"]:
        p.add(star(mx, my, 10, "#c8302a"))
        p.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (star(mx, my, 10, "x").split('"')[1], OUTLINE))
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
        scale = g["wheels"][1]
        centres = wheel_centres(model)
        for s in WHEEL_SETS:
            wp = wheel_pic(s)
            left = min(cx for cx, _ in centres) + wp.x * scale
            top = min(cy for _, cy in centres) + wp.y * scale
            children = [image("Wheel_%s_pic" % s, cx + wp.x * scale - left, cy + wp.y * scale - top,
                              scale=scale if scale != 1 else None) for cx, cy in centres]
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
