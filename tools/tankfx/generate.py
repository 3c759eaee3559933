#!/usr/bin/env python3
"""Draws the tank's battle furniture: the joystick, the aim arrow, the firing effects, the parachute
and the fire image's gradient.

    python3 tools/tankfx/generate.py [--root REPO] [--check]

Writes
  assets/art/Controls/joypad.svg         360 x 360  the joystick's holder: a round steel plate with a
                                                    rim, rivets and four aiming marks
  assets/art/Controls/fire_button.svg    150 x 150  the stick: a red knob with a cream shell mark
  assets/art/Controls/default_stick.svg             the same picture under its second name
  assets/art/TankFire/AimArrow.svg        64 x 56   the aim arrow's head, pointing along +x from its
                                                    left edge; light grey so that a tint reads
  assets/art/TankFire/AimCorpus.svg       64 x 24   the aim arrow's shaft: every column is the same,
                                                    so its right half stretches to any length
  assets/art/TankFire/topSpot1.svg        84 x 84   the muzzle spot, pivot at the centre
  assets/art/TankFire/bottomDust_NN.svg  400 x 120  12 frames: dust thrown up by the tracks,
                                                    pivot (200, 96): half width, 0.8 x height
  assets/art/TankFire/topDust_NN.svg     240 x 140  12 frames: muzzle smoke along +x, pivot (0, 70)
  assets/art/TankFire/fireFlame_NN.svg   200 x 100  12 frames: the muzzle flame along +x from its
                                                    left edge, pivot (0, 50)
  assets/clips/tankfx.xml                           clip classes `Parashoot` (440 x 400, a khaki
                                                    canopy whose cords meet at its bottom centre;
                                                    wider than the widest tank at battle scale) and
                                                    `FireGradient` (100 x 400, yellow-white to
                                                    orange, fading out at the bottom; stretched to
                                                    the tank's width by the fire image)

The three sequences play once at 24 frames a second from their second frame and stay on their last
frame, so every last frame is empty. Colours come from the UI kit (outline, steel blue, danger red,
khaki, cream). The output is a pure function of this script: running it twice gives the same files.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import generated_files  # noqa: E402

# ----------------------------------------------------------------------------------- the kit

OUTLINE = "#2A2118"
CREAM = "#F6EBD0"
STEEL = ("#51677A", "#7890A5", "#36475A")
RED = ("#D9412B", "#E86A52", "#B8321F")
KHAKI = ("#C8B27A", "#E3D3A0", "#9C8856")
GREY = ("#D6D6D2", "#F4F4F0", "#A6A6A0")
STROKE = 3
SHADOW = 4

FRAMES = 12


def f(v):
    """A number as the SVG files write it: at most two decimals, no trailing zeros."""
    text = "%.2f" % v
    text = text.rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def hexrgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    x, y = hexrgb(a), hexrgb(b)
    return "#%02X%02X%02X" % tuple(int(round(x[i] + (y[i] - x[i]) * t)) for i in range(3))


def svg(w, h, body, comment):
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h),
             "  <!-- %s -->" % comment]
    lines += ["  " + e for e in body]
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(cx), f(cy), f(r), fill, extra)


def outlined(extra=""):
    return ' stroke="%s" stroke-width="%d"%s' % (OUTLINE, STROKE, extra)


# ----------------------------------------------------------------------------------- controls


def joypad():
    s, c = 360, 180
    body = [circle(c, c + SHADOW, 172, "#000000", ' fill-opacity="0.25"'),
            # the rim
            circle(c, c, 170, STEEL[0], outlined()),
            # a lighter arc along the rim's top left, where the light comes from
            '<path d="M%s %s A150 150 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (
                f(c + 150 * math.cos(math.radians(200))), f(c + 150 * math.sin(math.radians(200))),
                f(c + 150 * math.cos(math.radians(290))), f(c + 150 * math.sin(math.radians(290))), STEEL[1]),
            # the well the stick moves in: recessed, so darker with its shadow at the top
            circle(c, c, 136, STEEL[2], outlined()),
            # its floor, lower than the rim: the rim's shadow falls on its top edge
            circle(c, c + 7, 127, mix(STEEL[2], STEEL[0], 0.3))]
    # four aiming marks: power left and right, angle up and down
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        tip = (c + 124 * math.cos(a), c + 124 * math.sin(a))
        base = 104
        left = (c + base * math.cos(a) - 16 * math.sin(a), c + base * math.sin(a) + 16 * math.cos(a))
        right = (c + base * math.cos(a) + 16 * math.sin(a), c + base * math.sin(a) - 16 * math.cos(a))
        body.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s" fill-opacity="0.85" stroke="%s" stroke-width="2" '
                    'stroke-linejoin="round"/>' % (f(tip[0]), f(tip[1]), f(left[0]), f(left[1]), f(right[0]),
                                                   f(right[1]), CREAM, OUTLINE))
    # rivets on the rim, lit from the top left
    for k in range(8):
        a = math.radians(22.5 + 45 * k)
        x, y = c + 153 * math.cos(a), c + 153 * math.sin(a)
        body.append(circle(x, y, 5, STEEL[2], ' stroke="%s" stroke-width="1.5"' % OUTLINE))
        body.append(circle(x - 1.5, y - 1.5, 2, STEEL[1]))
    return svg(s, s, body, "the joystick's holder: a steel plate with a rim and rivets around a recessed well; "
                           "cream marks for power (left, right) and angle (up, down)")


def knob():
    s, c = 150, 75
    r = 68
    body = [circle(c, c - 2 + SHADOW, r, "#000000", ' fill-opacity="0.25"'),
            circle(c, c - 2, r, RED[0], outlined()),
            '<path d="M%s %s A%d %d 0 0 1 %s %s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (
                f(c - 56), f(c - 30), 60, 60, f(c + 56), f(c - 30), RED[1]),
            circle(c, c - 2, 46, RED[2]),
            # the shell mark: a round-nosed shell with its driving band, pointing right
            '<path d="M%s %s H%s C%s %s %s %s %s %s C%s %s %s %s %s %s H%s Z" fill="%s"%s/>' % (
                f(c - 30), f(c - 17), f(c + 8), f(c + 24), f(c - 17), f(c + 32), f(c - 8), f(c + 32), f(c - 2),
                f(c + 32), f(c + 4), f(c + 24), f(c + 13), f(c + 8), f(c + 13), f(c - 30), CREAM,
                outlined(' stroke-linejoin="round"')),
            '<rect x="%s" y="%s" width="7" height="30" fill="%s"/>' % (f(c - 20), f(c - 17), KHAKI[2]),
            '<rect x="%s" y="%s" width="30" height="4" fill="#FFFFFF" fill-opacity="0.55"/>' % (f(c - 28), f(c - 13))]
    return svg(s, s, body, "the joystick's stick: a round danger-red knob with the outline and a lighter top rim; "
                           "a cream shell mark in the middle")


# ----------------------------------------------------------------------------------- aim tool


def aim_arrow():
    w, h = 64, 56
    m = STROKE / 2
    tip = (w - m, h / 2)
    top, bottom = (m, m + 1), (m, h - m - 1)
    body = ['<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (f(top[0]), f(top[1]), f(tip[0]), f(tip[1]),
                                                             f(bottom[0]), f(bottom[1]), GREY[0]),
            # lit upper facet, shaded lower one
            '<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (f(top[0]), f(top[1]), f(tip[0]), f(tip[1]),
                                                             f(m), f(h / 2), GREY[1]),
            '<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (f(m), f(h / 2 + 6), f(tip[0] - 8), f(h / 2 + 2),
                                                             f(bottom[0]), f(bottom[1]), GREY[2]),
            '<path d="M%s %s L%s %s L%s %s Z" fill="none"%s/>' % (f(top[0]), f(top[1]), f(tip[0]), f(tip[1]),
                                                                 f(bottom[0]), f(bottom[1]),
                                                                 outlined(' stroke-linejoin="round"'))]
    return svg(w, h, body, "the aim arrow's head: light grey with a lit upper facet, pointing along +x; "
                           "its left edge meets the shaft")


def aim_corpus():
    w, h = 64, 24
    body = ['<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, GREY[0]),
            '<rect x="0" y="3" width="%d" height="6" fill="%s"/>' % (w, GREY[1]),
            '<rect x="0" y="15" width="%d" height="6" fill="%s"/>' % (w, GREY[2]),
            '<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, STROKE, OUTLINE),
            '<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' % (h - STROKE, w, STROKE, OUTLINE)]
    return svg(w, h, body, "the aim arrow's shaft: the same in every column, outlined above and below only, "
                           "so that its stretched right half stays even")


def top_spot():
    s, c = 84, 42
    pts = []
    for k in range(16):
        r = 41 if k % 2 == 0 else 22
        if k % 4 == 2:
            r = 33
        a = math.radians(k * 22.5 - 90)
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    star = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in pts) + " Z"
    body = ['<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.35" stop-color="#FFF1A8"/>'
            '<stop offset="0.75" stop-color="#FFB22E"/><stop offset="1" stop-color="#F06A14"/>'
            '</radialGradient></defs>',
            '<path d="%s" fill="url(#g)"/>' % star,
            circle(c, c, 18, "#FFF6D0"),
            circle(c - 3, c - 3, 9, "#FFFFFF")]
    return svg(s, s, body, "the muzzle spot: a round white-hot flash with yellow and orange points; "
                           "registration point at its centre")


# ----------------------------------------------------------------------------------- sequences


def ease_out(t):
    return 1 - (1 - t) ** 2


def puff(cx, cy, r, base, lit, alpha):
    """One round puff of dust or smoke: a body, a lit top-left and a shaded bottom."""
    a = f(alpha)
    return [circle(cx, cy + r * 0.12, r, mix(base, "#000000", 0.18), ' fill-opacity="%s"' % a),
            circle(cx, cy, r * 0.94, base, ' fill-opacity="%s"' % a),
            circle(cx - r * 0.28, cy - r * 0.3, r * 0.5, lit, ' fill-opacity="%s"' % a)]


def bottom_dust(i):
    w, h, gy = 400, 120, 96
    body = []
    if i < FRAMES - 1:
        t = i / (FRAMES - 1)
        rnd = random.Random(7)
        alpha = 0.9 * (1 - t) ** 1.2
        for k in range(14):
            side = -1 if k % 2 == 0 else 1
            start = 30 + rnd.random() * 130
            dx = side * (start + ease_out(t) * (30 + rnd.random() * 40))
            rise = ease_out(t) * (10 + rnd.random() * 22)
            r = (14 + rnd.random() * 12) * (0.5 + 0.9 * ease_out(t))
            cx = w / 2 + dx
            cy = gy - r * 0.6 - rise
            cx = max(r + 1, min(w - r - 1, cx))
            cy = max(r + 1, cy)
            body += puff(cx, cy, r, "#B59C72", "#DCCBA4", alpha)
    return svg(w, h, body, "dust thrown up by the tracks, frame %d of %d; the ground line is y %d, "
                           "registration point (200, 96)" % (i + 1, FRAMES, gy))


def top_dust(i):
    w, h, cy = 240, 140, 70
    body = []
    if i < FRAMES - 1:
        t = i / (FRAMES - 1)
        rnd = random.Random(11)
        alpha = 0.85 * (1 - t) ** 1.1
        for k in range(9):
            along = (8 + k * 14) * (0.35 + 1.1 * ease_out(t)) + rnd.random() * 8
            across = (rnd.random() - 0.5) * 26 * (0.4 + ease_out(t)) - ease_out(t) * 8
            r = (9 + rnd.random() * 8 + k * 1.6) * (0.45 + 0.85 * ease_out(t))
            x = min(w - r - 1, max(r + 1, along + r * 0.6))
            y = min(h - r - 1, max(r + 1, cy + across))
            body += puff(x, y, r, "#9E9A90", "#CFCBC1", alpha)
    return svg(w, h, body, "muzzle smoke rolling out along +x, frame %d of %d; registration point (0, 70)" % (
        i + 1, FRAMES))


def flame_path(length, half, cy, jag, rnd):
    """A flame from (0, cy) along +x: a bulging body that ends in a few licking tips."""
    pts_top, pts_bottom = [], []
    steps = 8
    for k in range(1, steps):
        u = k / steps
        spread = half * math.sin(math.pi * (u ** 0.7)) * (1 - 0.25 * u)
        wobble = (rnd.random() - 0.5) * jag
        pts_top.append((length * u, cy - spread - wobble))
        pts_bottom.append((length * u, cy + spread + wobble * 0.8))
    d = "M0 %s" % f(cy - half * 0.25)
    for x, y in pts_top:
        d += " L%s %s" % (f(x), f(y))
    d += " L%s %s" % (f(length), f(cy - half * 0.1))
    d += " L%s %s" % (f(length * 0.86), f(cy))
    d += " L%s %s" % (f(length * 0.97), f(cy + half * 0.18))
    for x, y in reversed(pts_bottom):
        d += " L%s %s" % (f(x), f(y))
    d += " L0 %s Z" % f(cy + half * 0.25)
    return d


def fire_flame(i):
    w, h, cy = 200, 100, 50
    body = []
    if i < FRAMES - 1:
        # a burst: longest on the third frame, then it shrinks back into the muzzle
        peak = 2
        if i <= peak:
            grow = (i + 1) / (peak + 1)
        else:
            grow = 1 - (i - peak) / (FRAMES - 1 - peak)
        grow = max(0.08, grow)
        rnd = random.Random(100 + i)
        length = 190 * grow ** 0.8
        half = 44 * grow ** 0.6
        alpha = f(min(1.0, 0.35 + grow))
        body.append('<path d="%s" fill="#F0641A" fill-opacity="%s"/>' % (flame_path(length, half, cy, 12 * grow, rnd),
                                                                         alpha))
        body.append('<path d="%s" fill="#FFB02E" fill-opacity="%s"/>' % (
            flame_path(length * 0.78, half * 0.7, cy, 8 * grow, rnd), alpha))
        body.append('<path d="%s" fill="#FFF3B8" fill-opacity="%s"/>' % (
            flame_path(length * 0.5, half * 0.4, cy, 4 * grow, rnd), alpha))
    return svg(w, h, body, "the muzzle flame along +x from its left edge, frame %d of %d; "
                           "registration point (0, 50)" % (i + 1, FRAMES))


# ----------------------------------------------------------------------------------- clips


def parashoot():
    w, h = 440, 400
    cx, top, rim = w / 2, 6, 150
    left, right = 8, w - 8
    gores = 6
    xs = [left + (right - left) * k / gores for k in range(gores + 1)]
    apex = (cx, top + 2)

    def seam(k):
        """The seam from the k-th scallop point up to the crown, as its control point."""
        x = xs[k]
        return ((x + cx) / 2, top + (rim - top) * (abs(x - cx) / (cx - left)) ** 1.6 * 0.55)

    edge = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s" % (
        f(left), f(rim), f(left), f(top + 30), f(cx - 150), f(top), f(cx), f(top),
        f(cx + 150), f(top), f(right), f(top + 30), f(right), f(rim))
    for k in range(gores, 0, -1):
        edge += " Q%s %s %s %s" % (f((xs[k] + xs[k - 1]) / 2), f(rim - 22), f(xs[k - 1]), f(rim))
    edge += " Z"
    lines = ['      <path d="%s" fill="%s"/>' % (edge, KHAKI[0])]

    def gore(k):
        (c0x, c0y), (c1x, c1y) = seam(k), seam(k + 1)
        return "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            f(xs[k]), f(rim), f(c0x), f(c0y), f(apex[0]), f(apex[1]), f(c1x), f(c1y), f(xs[k + 1]), f(rim),
            f((xs[k] + xs[k + 1]) / 2), f(rim - 22), f(xs[k]), f(rim))

    # alternate gores lighter; the right-hand gores in shade (light from the top left)
    for k in (1, 3):
        lines.append('      <path d="%s" fill="%s"/>' % (gore(k), KHAKI[1]))
    lines.append('      <path d="%s" fill="%s" fillAlpha="0.55"/>' % (gore(4), KHAKI[2]))
    c5 = seam(5)
    lines.append('      <path d="M%s %s Q%s %s %s %s C%s %s %s %s %s %s Q%s %s %s %s Z" fill="%s" fillAlpha="0.8"/>' % (
        f(xs[5]), f(rim), f(c5[0]), f(c5[1]), f(cx), f(top), f(cx + 150), f(top), f(right), f(top + 30), f(right),
        f(rim), f((xs[5] + right) / 2), f(rim - 22), f(xs[5]), f(rim), KHAKI[2]))
    # a soft highlight on the crown
    lines.append('      <path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="#FFFFFF" fillAlpha="0.3"/>' % (
        f(left + 40), f(rim - 50), f(left + 60), f(top + 22), f(cx - 30), f(top + 10), f(left + 100), f(top + 44),
        f(left + 40), f(rim - 50)))
    for k in range(1, gores):
        c = seam(k)
        lines.append('      <path d="M%s %s Q%s %s %s %s" stroke="%s" strokeWidth="2"/>' % (
            f(xs[k]), f(rim), f(c[0]), f(c[1]), f(apex[0]), f(apex[1]), KHAKI[2]))
    lines.append('      <path d="%s" stroke="%s" strokeWidth="%d"/>' % (edge, OUTLINE, STROKE))
    # cords from each scallop point to the bottom centre, and the ring where they meet
    bottom = h - 6
    for x in xs:
        lines.append('      <path d="M%s %s L%s %s" stroke="%s" strokeWidth="2"/>' % (f(x), f(rim), f(cx), f(bottom),
                                                                                    OUTLINE))
    lines.append('      <circle cx="%s" cy="%s" r="5" fill="%s" stroke="%s" strokeWidth="2"/>' % (
        f(cx), f(bottom), KHAKI[2], OUTLINE))
    # a part that paints nothing, so that the bounds are exactly w x h
    lines.append('      <rect width="%d" height="%d"/>' % (w, h))
    return lines


def fire_gradient():
    w, h, bands = 100, 400, 100
    stops = [(0.0, "#FFFBE6", 0.95), (0.3, "#FFE27A", 0.9), (0.6, "#FF8C1A", 0.8), (0.82, "#FF6A10", 0.0),
             (1.0, "#FF6A10", 0.0)]
    lines = []
    for k in range(bands):
        t = (k + 0.5) / bands
        for (t0, c0, a0), (t1, c1, a1) in zip(stops, stops[1:]):
            if t0 <= t <= t1:
                u = (t - t0) / (t1 - t0)
                colour, alpha = mix(c0, c1, u), a0 + (a1 - a0) * u
                break
        lines.append('      <rect y="%s" width="%d" height="%s" fill="%s" fillAlpha="%s"/>' % (
            f(k * h / bands), w, f(h / bands), colour, f(alpha)))
    return lines


def clips_document():
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           "<!-- Written by tools/tankfx/generate.py; edit the generator, not this file. -->",
           "<clips>",
           "  <!-- The parachute of the tank's drop: 440 x 400, origin at the top left; the cords meet",
           "       at the bottom centre (220, 394), where the tank hangs. -->",
           '  <class name="Parashoot">',
           "    <frame>",
           '      <shape name="canopy">']
    out += parashoot()
    out += ["      </shape>",
            "    </frame>",
            "  </class>",
            "  <!-- The fire image's glow: 100 x 400, yellow-white at the top to orange, fading out",
            "       toward the bottom; the fire image stretches it to the tank's width. -->",
            '  <class name="FireGradient">',
            "    <frame>",
            '      <shape name="glow">']
    out += fire_gradient()
    out += ["      </shape>", "    </frame>", "  </class>", "</clips>"]
    return "\n".join(out) + "\n"


# ----------------------------------------------------------------------------------- output


def wanted_files():
    files = {}
    controls = os.path.join("assets", "art", "Controls")
    fire = os.path.join("assets", "art", "TankFire")
    files[os.path.join(controls, "joypad.svg")] = joypad()
    files[os.path.join(controls, "fire_button.svg")] = knob()
    files[os.path.join(controls, "default_stick.svg")] = knob()
    files[os.path.join(fire, "AimArrow.svg")] = aim_arrow()
    files[os.path.join(fire, "AimCorpus.svg")] = aim_corpus()
    files[os.path.join(fire, "topSpot1.svg")] = top_spot()
    files[os.path.join(fire, "topSpot1.pivot")] = "42 42\n"
    for i in range(FRAMES):
        files[os.path.join(fire, "bottomDust_%02d.svg" % i)] = bottom_dust(i)
        files[os.path.join(fire, "bottomDust_%02d.pivot" % i)] = "200 96\n"
        files[os.path.join(fire, "topDust_%02d.svg" % i)] = top_dust(i)
        files[os.path.join(fire, "topDust_%02d.pivot" % i)] = "0 70\n"
        files[os.path.join(fire, "fireFlame_%02d.svg" % i)] = fire_flame(i)
        files[os.path.join(fire, "fireFlame_%02d.pivot" % i)] = "0 50\n"
    files[os.path.join("assets", "clips", "tankfx.xml")] = clips_document()
    return files


def wanted(root):
    files = wanted_files()
    folders = sorted({os.path.dirname(p) for p in files if p.startswith(os.path.join("assets", "art"))})
    return files, folders


if __name__ == "__main__":
    sys.exit(generated_files.main("tankfx", __doc__, wanted))
