#!/usr/bin/env python3
"""Writes the scenery's pictures: the five skies, the 24 backdrop strips of the six locations with
scenery, the three cloud bands, the six bush strips, the three menu backdrop pictures (atlases
Skies*, Scenery* and MenuBackground, one sky and one location to an atlas), and the clip document of the ground decorations
(assets/clips/groundelems.xml: ExtraOnElem1 to ExtraOnElem3, vector shapes only, so the ground
drawing can paint them into its textures).

Backdrops carry no outline. Far strips are paler and closer to the haze of the sky; the nearest is
the most saturated. Strips are drawn at a quarter of the size they are shown at: 810 px wide (3240
shown), as high as from their place in layers.xml down to the battlefield's bottom. Cloud bands
wrap from their right edge to their left edge. Every sky's top rows are exactly its sky colour,
so the sky picture joins the flat sky behind it without a seam.

    python3 tools/sceneryart/generate.py [--root REPO] [--check]

--check compares the files on disk with what would be written (and finds stray pictures in the
folders) instead of writing them; it exits 1 when they differ.
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import generated_files  # noqa: E402
import xml.etree.ElementTree as ET

WORLD_H = 1415
STRIP_W = 810
HAZE = '#C9DDE6'
# How far each strip leans toward the haze, layer 1 (farthest, key "06") to layer 5 ("02").
DEPTH = {'06': 0.62, '05': 0.5, '04': 0.38, '03': 0.22, '02': 0.06}
# More haze over the whole of a location's strips, where the bunker's steel and titan blocks would
# otherwise match the fields, ruins or forest behind them in value: the strips are lifted toward
# the haze, the nearer ones the least, so that the blocks stand out dark against a pale distance.
LOCATION_HAZE = {'dday': 0.55, 'Tunisia': 0.45, 'Egypt': 0.0, 'Bulge': 0.0, 'Berlin': 0.8, 'Wolfenstein': 0.25}


def hazed(body, amount, w, h):
    """The strip's elements under a filter that moves every colour toward the haze by amount."""
    if amount <= 0:
        return body
    r, g, b = (c / 255.0 for c in rgb(HAZE))
    k = 1 - amount
    matrix = ' '.join('%.4g' % v for v in (k, 0, 0, 0, amount * r, 0, k, 0, 0, amount * g, 0, 0, k, 0, amount * b,
                                           0, 0, 0, 1, 0))
    return (['<filter id="haze" filterUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d" '
             'color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="%s"/></filter>' % (w, h, matrix),
             '<g filter="url(#haze)">'] + body + ['</g>'])
SKY_COLOURS = {'dusk01': '#1E6DA4', 'sunrise01': '#FFBA3B', 'noon01': '#00CFE7', 'sunset01': '#A40300',
               'night01': '#020202'}


def f(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return '#%02X%02X%02X' % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def shade(c, amount):
    return mix(c, '#FFFFFF', amount) if amount >= 0 else mix(c, '#000000', -amount)


def svg(w, h, body, note):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '  <!-- %s -->\n%s</svg>\n') % (w, h, w, h, note, ''.join('  %s\n' % e for e in body))


def poly(points, fill, extra=''):
    return '<path d="M%s Z" fill="%s"%s/>' % (' L'.join('%s %s' % (f(x), f(y)) for x, y in points), fill, extra)


def rect(x, y, w, h, fill):
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x), f(y), f(w), f(h), fill)


def circle(x, y, r, fill, extra=''):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (f(x), f(y), f(r), fill, extra)


# ---- skylines ------------------------------------------------------------------------------------

def ridge(rnd, w, base, amp, waves, jag=0.0, step=6):
    """A ground line across the strip: a sum of sines (periodic over the width, so strips tile)."""
    terms = [(rnd.randint(1, waves), rnd.random() * 6.28, rnd.uniform(0.3, 1.0)) for _ in range(3)]
    norm = sum(t[2] for t in terms)
    pts = []
    for x in range(0, w + step, step):
        y = base + amp * sum(a * math.sin(2 * math.pi * k * x / w + p) for k, p, a in terms) / norm
        if jag:
            y += rnd.uniform(-jag, jag)
        pts.append((min(x, w), y))
    return pts


def ground_body(line, h, fill):
    return poly(line + [(line[-1][0], h), (0, h)], fill)


def height_at(line, x):
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / max(1e-9, x1 - x0)
    return line[-1][1]


def house(x, g, w, h, wall, roof, rnd, spire=False):
    out = [rect(x, g - h, w, h + 4, wall), poly([(x - 3, g - h), (x + w / 2, g - h - h * 0.7), (x + w + 3, g - h)], roof)]
    for i in range(int(w // 9)):
        out.append(rect(x + 3 + i * 9, g - h * 0.65, 4, 5, shade(wall, -0.35)))
    if spire:
        sx = x + w + 2
        out.append(rect(sx, g - h * 2.2, 10, h * 2.2 + 4, wall))
        out.append(poly([(sx - 1, g - h * 2.2), (sx + 5, g - h * 3.6), (sx + 11, g - h * 2.2)], roof))
    return out


def tree(x, g, s, leaf, trunk):
    return [rect(x - s * 0.12, g - s * 0.9, s * 0.24, s * 0.9 + 3, trunk), circle(x, g - s, s * 0.55, leaf),
            circle(x - s * 0.35, g - s * 0.75, s * 0.4, leaf), circle(x + s * 0.35, g - s * 0.78, s * 0.42, leaf)]


def hedge(line, y0, leaf, rnd, every=14, size=9):
    out = []
    for x in range(0, STRIP_W + 1, every):
        g = height_at(line, x)
        out.append(circle(x + rnd.uniform(-3, 3), g - size * 0.3, size * rnd.uniform(0.8, 1.2), leaf))
    return out


def pine(x, g, s, leaf, snow=None):
    out = [rect(x - 1.5, g - s * 0.3, 3, s * 0.3 + 3, '#4A3222')]
    for i in range(3):
        top = g - s * (0.45 + i * 0.3) - s * 0.35
        wid = s * (0.5 - i * 0.12)
        out.append(poly([(x - wid, top + s * 0.45), (x, top), (x + wid, top + s * 0.45)], leaf))
        if snow:
            out.append(poly([(x - wid * 0.45, top + s * 0.2), (x, top), (x + wid * 0.45, top + s * 0.2)], snow))
    return out


def palm(x, g, s, leaf, trunk):
    out = ['<path d="M%s %s Q%s %s %s %s" stroke="%s" stroke-width="%s" fill="none"/>' % (
        f(x), f(g + 2), f(x + s * 0.2), f(g - s * 0.5), f(x + s * 0.1), f(g - s), trunk, f(s * 0.09))]
    tx, ty = x + s * 0.1, g - s
    for a in (-160, -120, -60, -20, -90):
        r = math.radians(a)
        ex, ey = tx + math.cos(r) * s * 0.6, ty + math.sin(r) * s * 0.35 + s * 0.25
        out.append('<path d="M%s %s Q%s %s %s %s Q%s %s %s %s Z" fill="%s"/>' % (
            f(tx), f(ty), f((tx + ex) / 2), f(min(ty, ey) - s * 0.2), f(ex), f(ey),
            f((tx + ex) / 2), f(min(ty, ey) - s * 0.05), f(tx), f(ty), leaf))
    return out


def ruin(x, g, w, h, wall, rnd, holes=True):
    top = [(x, g - h)]
    n = max(2, int(w // 6))
    for i in range(1, n):
        top.append((x + w * i / n, g - h + rnd.uniform(-h * 0.05, h * 0.45)))
    top.append((x + w, g - h * rnd.uniform(0.5, 1.0)))
    out = [poly(top + [(x + w, g + 4), (x, g + 4)], wall)]
    if holes:
        dark = shade(wall, -0.45)
        for row in range(int(h // 14)):
            for col in range(int(w // 10)):
                if rnd.random() < 0.6:
                    out.append(rect(x + 3 + col * 10, g - h + 10 + row * 14, 5, 7, dark))
    return out


# The least room above a strip's ground line that its tallest features need (default 30 px).
MIN_BASE = {'Tunisia04': 58, 'Tunisia02': 45, 'Egypt03': 45, 'Egypt02': 50, 'dday03': 62, 'Bulge03': 58,
            'Bulge04': 42, 'Bulge02': 50, 'Berlin02': 70, 'Berlin04': 60, 'Berlin05': 52, 'Berlin06': 45,
            'Berlin03': 160, 'Wolfenstein02': 52}


def skyline_bases(ys):
    """The ground line of each strip of a location, in strip pixels from its top: as a rule 45 % of
    its height (at most 70), but lowered toward the strip's top so that every farther skyline shows
    at least 50 world px above the next nearer one, as far as the strip's features leave room."""
    out = {}
    nearer = None
    for key in ('02', '03', '04', '05', '06'):
        if key not in ys:
            continue
        name, y = ys[key]
        h = math.ceil((WORLD_H - y) / 4)
        base = min(h * 0.45, 70)
        if nearer is not None:
            base = min(base, (nearer - 50 - y) / 4)
        base = max(base, MIN_BASE.get(name, 30))
        out[name] = base
        nearer = y + 4 * base if not name.startswith('Wolfenstein03') else y + 4 * 80
    return out


def strip(key, location, rnd, h, base):
    """The picture of one strip: a list of SVG elements, h px high."""
    depth = DEPTH[key[-2:]]
    far = lambda c: mix(c, HAZE, depth)
    out = []
    # The skyline sits in the upper part; a plain fill reaches the bottom.
    if location == 'dday':
        grass = far({'04': '#6E8F46', '03': '#5F8A3A', '02': '#4F7F2E'}[key[-2:]])
        line = ridge(rnd, STRIP_W, base, 10 if key.endswith('04') else 6, 3)
        if key.endswith('04'):  # hedgerows and far farms
            out += hedge(line, base, far('#3E6A2A'), rnd, 11, 7)
            for x in range(40, STRIP_W - 40, 170):
                out += house(x + rnd.randint(0, 50), height_at(line, x) + 2, 22, 12, far('#E2D6BE'), far('#8C4A32'), rnd)
        elif key.endswith('03'):  # farmhouses and a church spire
            for i, x in enumerate(range(30, STRIP_W - 60, 130)):
                out += house(x + rnd.randint(0, 30), height_at(line, x) + 3, 34, 18, far('#E8DCC4'), far('#9A4E34'), rnd,
                             spire=(i == 2))
            for x in range(10, STRIP_W, 60):
                out += tree(x + rnd.randint(0, 20), height_at(line, x) + 2, 16, far('#3F7230'), far('#5A3E28'))
        else:  # bocage and a ruined barn
            out += hedge(line, base, far('#2F5F22'), rnd, 16, 12)
            out += ruin(520, height_at(line, 520) + 4, 60, 34, far('#8E5A3A'), rnd, holes=False)
            out.append(rect(526, height_at(line, 526) - 18, 48, 3, far('#5A3820')))
        out.insert(0, ground_body(line, h, grass))
    elif location == 'Tunisia':
        sand = far({'04': '#C9A46A', '03': '#C69A5A', '02': '#B98A48'}[key[-2:]])
        if key.endswith('04'):  # mountains
            line = ridge(rnd, STRIP_W, base + 30, 8, 2)
            peaks = [(0, base + 30)]
            for x in range(0, STRIP_W + 1, 45):
                peaks.append((x + 22, base - rnd.uniform(10, 55)))
                peaks.append((x + 45, base + rnd.uniform(-5, 20)))
            peaks[-1] = (STRIP_W, peaks[-1][1])
            out.append(poly(peaks + [(STRIP_W, h), (0, h)], far('#A98660')))
            out.append(ground_body(line, h, sand))
        elif key.endswith('03'):  # a kasbah town
            line = ridge(rnd, STRIP_W, base + 10, 5, 2)
            out.append(ground_body(line, h, sand))
            x = 20
            while x < STRIP_W - 30:
                w, hh = rnd.randint(22, 44), rnd.randint(16, 40)
                g = height_at(line, x) + 3
                wall = far(rnd.choice(['#D9B27C', '#CFA56E', '#E1BE8A']))
                out.append(rect(x, g - hh, w, hh + 4, wall))
                for i in range(0, w - 4, 6):
                    out.append(rect(x + i, g - hh - 3, 3, 3, wall))
                out.append(rect(x + w / 2 - 2, g - hh * 0.5, 4, 6, shade(wall, -0.4)))
                x += w + rnd.randint(0, 18)
        else:  # palms and rocks
            line = ridge(rnd, STRIP_W, base + 20, 6, 3)
            for x in range(20, STRIP_W, 90):
                out += palm(x + rnd.randint(0, 40), height_at(line, x) + 2, rnd.uniform(40, 60), far('#4C7A2A'), far('#7A5A34'))
            for x in range(60, STRIP_W, 120):
                g = height_at(line, x)
                out.append('<ellipse cx="%s" cy="%s" rx="14" ry="8" fill="%s"/>' % (f(x), f(g), far('#8A7058')))
            out.insert(0, ground_body(line, h, sand))
    elif location == 'Egypt':
        sand = far({'04': '#E6C27E', '03': '#DDB46C', '02': '#D4A85C'}[key[-2:]])
        line = ridge(rnd, STRIP_W, base + 10, 14 if key.endswith('04') else 8, 2)
        if key.endswith('03'):  # far pyramids
            for x, s in ((150, 70), (260, 50), (600, 60)):
                g = height_at(line, x) + 6
                out.append(poly([(x - s, g), (x, g - s * 0.75), (x + s, g)], far('#D8AE66')))
                out.append(poly([(x, g - s * 0.75), (x + s, g), (x + s * 0.2, g)], far('#B58C4E')))
        if key.endswith('02'):  # an oasis
            for x in (330, 380, 420, 470):
                out += palm(x, height_at(line, x) + 2, rnd.uniform(38, 52), '#3F7A2C', '#7A5A34')
            out.append('<ellipse cx="400" cy="%s" rx="70" ry="6" fill="#3C8FB0"/>' % f(height_at(line, 400) + 6))
        out.insert(0, ground_body(line, h, sand))
        # dunes: a lighter crest on every swell
        out.append('<path d="M%s" stroke="%s" stroke-width="2" fill="none"/>' % (
            ' L'.join('%s %s' % (f(x), f(y + 2)) for x, y in line), shade(sand, 0.25)))
    elif location == 'Bulge':
        snow = far('#F2F5F8')
        line = ridge(rnd, STRIP_W, base, {'06': 18, '05': 14, '04': 10, '03': 8, '02': 4}[key[-2:]], 3)
        out.append(ground_body(line, h, snow))
        if key[-2:] in ('05', '04', '03'):  # pine forest
            step = {'05': 9, '04': 12, '03': 16}[key[-2:]]
            size = {'05': 22, '04': 30, '03': 42}[key[-2:]]
            for x in range(0, STRIP_W + 1, step):
                if key.endswith('03') and (x // 96) % 2:
                    continue  # clearings, through which the farther hills show
                out += pine(x + rnd.uniform(-3, 3), height_at(line, x) + 3, size * rnd.uniform(0.8, 1.2), far('#2E5A3C'), far('#F4F7FA'))
        if key.endswith('02'):  # a village
            for x in range(30, STRIP_W - 60, 110):
                g = height_at(line, x) + 3
                out += house(x + rnd.randint(0, 30), g, 36, 20, '#B9A68A', '#6E4A36', rnd, spire=(x > 300 and x < 420))
                out.append(poly([(x - 3, g - 20), (x + 18, g - 34), (x + 39, g - 20), (x + 18, g - 28)], '#F4F7FA'))
        if key.endswith('06'):  # snowy hills
            out.append('<path d="M%s" stroke="%s" stroke-width="3" fill="none"/>' % (
                ' L'.join('%s %s' % (f(x), f(y + 3)) for x, y in line), far('#DDE6EE')))
    elif location == 'Berlin':
        rubble = far({'06': '#8C8A86', '05': '#85827C', '04': '#7E7A72', '03': '#77716A', '02': '#6E6760'}[key[-2:]])
        line = ridge(rnd, STRIP_W, base + 20, 4, 4, jag=2)
        out.append(ground_body(line, h, rubble))
        wall = far({'06': '#9E9C98', '05': '#A39A90', '04': '#9A8E82', '03': '#8F8070', '02': '#8A7462'}[key[-2:]])
        if key.endswith('03'):  # a cathedral dome
            cx, g = 420, height_at(line, 420) + 4
            out.append(rect(cx - 70, g - 80, 140, 84, wall))
            out.append('<path d="M%s %s A50 50 0 0 1 %s %s Z" fill="%s"/>' % (f(cx - 50), f(g - 80), f(cx + 50), f(g - 80), far('#6F8F84')))
            out.append(rect(cx - 8, g - 145, 16, 18, far('#6F8F84')))
            out.append(rect(cx - 2, g - 160, 4, 16, far('#6F8F84')))
            for i in range(6):
                out.append(rect(cx - 60 + i * 22, g - 60, 8, 18, shade(wall, -0.4)))
        x = 0
        while x < STRIP_W:  # ruined blocks or shelled facades
            w = rnd.randint(40, 80)
            hh = {'06': 50, '05': 60, '04': 70, '03': 50, '02': 80}[key[-2:]] * rnd.uniform(0.6, 1.1)
            if not (key.endswith('03') and 330 < x + w and x < 510):
                out += ruin(x, height_at(line, x) + 4, w, hh, shade(wall, rnd.uniform(-0.08, 0.08)), rnd)
            x += w + rnd.randint(4, 30)
    else:  # Wolfenstein: dark forests and a castle on a crag
        line = ridge(rnd, STRIP_W, base, 10, 3)
        if key.endswith('03'):
            crag = [(300, h), (320, 150), (350, 95), (380, 80), (470, 78), (500, 96), (530, 160), (560, h)]
            out.append(ground_body(ridge(rnd, STRIP_W, h * 0.72, 6, 2), h, far('#2C3A2A')))
            out.append(poly(crag, far('#4E4A48')))
            wall = far('#6E6660')
            for tx, tw, th in ((372, 24, 70), (404, 40, 46), (452, 22, 62)):
                out.append(rect(tx, 82 - th, tw, th + 4, wall))
                for i in range(0, tw, 6):
                    out.append(rect(tx + i, 82 - th - 4, 3, 4, wall))
                out.append(rect(tx + tw / 2 - 2, 82 - th * 0.6, 4, 7, '#E8B850'))
            out.append(poly([(372, 12), (384, -6 + 12), (396, 12)], far('#3A2E2E')))
            for x in range(0, STRIP_W + 1, 14):
                if not 300 < x < 560:
                    out += pine(x, h * 0.72 + 4, 34 * rnd.uniform(0.8, 1.2), far('#1E3322'))
        else:
            leaf = far({'06': '#2A3C30', '05': '#24382A', '04': '#203424', '02': '#1A2C1C'}[key[-2:]])
            out.append(ground_body(line, h, far('#2A2A22')))
            step = {'06': 8, '05': 10, '04': 13, '02': 18}[key[-2:]]
            size = {'06': 20, '05': 26, '04': 32, '02': 44}[key[-2:]]
            for x in range(0, STRIP_W + 1, step):
                out += pine(x + rnd.uniform(-2, 2), height_at(line, x) + 3, size * rnd.uniform(0.8, 1.25), leaf)
    return out


LOCATIONS = [  # (key prefix, layers.xml id)
    ('dday', 0), ('Tunisia', 1), ('Egypt', 2), ('Bulge', 3), ('Berlin', 4), ('Wolfenstein', 5)]


def layer_ys(root):
    doc = ET.parse(os.path.join(root, 'assets', 'xml', 'layers.xml')).getroot()
    out = {}
    for bg in doc.findall('background'):
        out[int(bg.get('id'))] = {l.text.strip(): int(l.get('y')) for l in bg.findall('layer')}
    return out


def scenery(root, prefixes):
    pics = {}
    ys = layer_ys(root)
    for prefix, lid in LOCATIONS:
        if prefix not in prefixes:
            continue
        bases = skyline_bases({key: (prefix + key, y) for key, y in ys[lid].items()})
        for key, y in sorted(ys[lid].items()):
            name = prefix + key
            h = math.ceil((WORLD_H - y) / 4)
            rnd = random.Random(name)
            amount = LOCATION_HAZE.get(prefix, 0) * (1 - 0.4 * (5 - int(key)) / 4)
            pics[name] = svg(STRIP_W, h, hazed(strip(name, prefix, rnd, h, bases[name]), amount, STRIP_W, h),
                             '%s: backdrop strip, shown x 4 from world y %d down to the bottom' % (name, y))
    return pics


def bushes():
    pics = {}
    for i, make in enumerate(BUSHES, 1):
        rnd = random.Random('bush%d' % i)
        pics['bush%02d' % i] = svg(410, 15, make(rnd), 'bush%02d: bush strip, shown x 8 on the bottom of the world' % i)
    return pics


# ---- bushes (410 x 15, shown x 8 along the bottom of the battlefield) ----------------------------

def lumps(rnd, colours, every, rmin, rmax, h=15):
    out = [rect(0, h - 4, 410, 4, colours[0])]
    for x in range(-4, 415, every):
        r = rnd.uniform(rmin, rmax)
        out.append(circle(x + rnd.uniform(-2, 2), h - r * 0.7, r, rnd.choice(colours)))
    return out


def bush_hedge(rnd):
    return lumps(rnd, ['#2F6A22', '#3B7D2A', '#27581C'], 7, 4, 7) + [
        circle(x, 6 + rnd.uniform(0, 2), 1.2, '#C8D85A') for x in range(5, 410, 23)]


def bush_scrub(rnd):
    return lumps(rnd, ['#7A7A34', '#8C8440', '#665F2A'], 9, 3, 6) + [
        '<path d="M%d 15 L%d %d" stroke="#6A4A2A" stroke-width="1.2"/>' % (x, x + rnd.randint(-4, 4), rnd.randint(2, 8))
        for x in range(3, 410, 11)]


def bush_thorn(rnd):
    out = [rect(0, 12, 410, 3, '#C9A060')]
    for x in range(4, 410, 14):
        for _ in range(3):
            out.append('<path d="M%d 15 L%d %d" stroke="#7A5A30" stroke-width="1.2"/>' % (
                x, x + rnd.randint(-6, 6), rnd.randint(3, 9)))
        out.append(circle(x, 11, 2.5, '#8A8A40'))
    return out


def bush_snow(rnd):
    out = lumps(rnd, ['#2E5A36', '#3A6A40'], 9, 4, 7)
    for x in range(-4, 415, 9):
        out.append('<ellipse cx="%s" cy="%s" rx="4" ry="1.8" fill="#F4F8FC"/>' % (f(x + rnd.uniform(-1, 1)), f(rnd.uniform(5, 8))))
    out.append(rect(0, 13, 410, 2, '#EEF3F8'))
    return out


def bush_rubble(rnd):
    out = [rect(0, 11, 410, 4, '#6A6660')]
    for x in range(0, 410, 6):
        w = rnd.uniform(3, 8)
        out.append(poly([(x, 15), (x + w * 0.3, 15 - rnd.uniform(3, 8)), (x + w, 15 - rnd.uniform(2, 6)), (x + w, 15)],
                        rnd.choice(['#8A8680', '#9C948A', '#746E66', '#A0583C'])))
    for x in range(7, 410, 17):
        out.append('<path d="M%d 15 Q%d 8 %d %d" stroke="#5A7A2A" stroke-width="1.3" fill="none"/>' % (
            x, x + 2, x + rnd.randint(-3, 4), rnd.randint(2, 6)))
    return out


def bush_ferns(rnd):
    out = [rect(0, 12, 410, 3, '#1C2A18')]
    for x in range(0, 412, 8):
        c = rnd.choice(['#1E3A20', '#254426', '#18301A'])
        for a in (-50, -20, 20, 50):
            r = math.radians(a - 90)
            out.append('<path d="M%d 15 Q%s %s %s %s" stroke="%s" stroke-width="2" fill="none"/>' % (
                x, f(x + math.cos(r) * 6), f(15 + math.sin(r) * 12), f(x + math.cos(r) * 10), f(15 + math.sin(r) * 8), c))
    return out


BUSHES = [bush_hedge, bush_scrub, bush_thorn, bush_snow, bush_rubble, bush_ferns]


# ---- skies and clouds ---------------------------------------------------------------------------

SKIES = {  # top (the sky colour), horizon
    'dusk01': ('#1E6DA4', '#9CC7E0'),
    'sunrise01': ('#FFBA3B', '#FFE6B0'),
    'noon01': ('#00CFE7', '#BFF1F8'),
    'sunset01': ('#A40300', '#F28A3A'),
    'night01': ('#020202', '#1A2440'),
}


def puff_cloud(cx, cy, w, colour, shadow, rnd):
    out = []
    n = max(3, int(w // 14))
    for i in range(n):
        x = cx - w / 2 + w * (i + 0.5) / n
        r = w / n * rnd.uniform(0.8, 1.3) * (1.2 - abs(i - n / 2) / n)
        out.append(circle(x, cy + r * 0.25, r, shadow))
    for i in range(n):
        x = cx - w / 2 + w * (i + 0.5) / n
        r = w / n * rnd.uniform(0.7, 1.15) * (1.2 - abs(i - n / 2) / n)
        out.append(circle(x, cy, r, colour))
    return out


def sky(name):
    top, horizon = SKIES[name]
    rnd = random.Random(name)
    w, h = 1024, 384
    body = ['<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>' % (top, horizon),
            rect(0, 8, w, h - 8, 'url(#g)'),
            rect(0, 0, w, 10, top)]  # the top rows: exactly the sky colour
    if name == 'night01':
        for _ in range(120):
            body.append(circle(rnd.uniform(0, w), rnd.uniform(16, h * 0.8), rnd.uniform(0.6, 1.6), '#F4F0DC',
                               ' opacity="%s"' % f(rnd.uniform(0.4, 1))))
        body.append(circle(780, 120, 34, '#F2EED8'))
        body.append(circle(794, 110, 30, mix(top, horizon, 0.28)))  # a crescent moon
    elif name == 'dusk01':
        for _ in range(40):
            body.append(circle(rnd.uniform(0, w), rnd.uniform(16, h * 0.4), rnd.uniform(0.5, 1.2), '#EAF2FA',
                               ' opacity="%s"' % f(rnd.uniform(0.3, 0.8))))
        for cx, cy, cw in ((200, 250, 150), (640, 290, 200)):
            body += puff_cloud(cx, cy, cw, '#7FA9CC', '#5E8DB6', rnd)
    else:
        sun = {'sunrise01': (260, 330, 46, '#FFF2C0'), 'noon01': (820, 110, 40, '#FFFBE0'),
               'sunset01': (700, 340, 56, '#FFC060')}[name]
        body.append(circle(sun[0], sun[1], sun[2] * 1.7, sun[3], ' opacity="0.25"'))
        body.append(circle(sun[0], sun[1], sun[2], sun[3]))
        cloud = {'sunrise01': ('#FFE0A8', '#F0B070'), 'noon01': ('#FFFFFF', '#D6EEF4'),
                 'sunset01': ('#E86A3A', '#B03A20')}[name]
        for cx, cy, cw in ((130, 200, 140), (480, 150, 190), (900, 260, 160), (620, 300, 120)):
            body += puff_cloud(cx, cy, cw, cloud[0], cloud[1], rnd)
    return svg(w, h, body, '%s: sky picture; the top rows are the sky colour %s' % (name, top))


def clouds(name, w, h, top):
    """A cloud band whose right edge continues its left edge; nothing above row `top`."""
    rnd = random.Random(name)
    body = []
    x = 0
    while x < w:
        cw = rnd.uniform(80, 160)
        cy = rnd.uniform(top + (h - top) * 0.45, h - (h - top) * 0.35)
        for shift in (-w, 0, w):
            body += puff_cloud(x + cw / 2 + shift, cy, cw, '#FFFFFF', '#DCE6EC', random.Random('%s%d' % (name, x)))
        x += cw + rnd.uniform(40, 140)
    return svg(w, h, body, '%s: cloud band, tiles left to right; clear above row %d' % (name, top))


def cloud_bands():
    return {'clouds01': clouds('clouds01', 810, 96, 30), 'clouds02': clouds('clouds02', 640, 86, 46),
            'clouds03': clouds('clouds03', 640, 96, 64)}


# ---- the menu backdrop --------------------------------------------------------------------------

def menu():
    w, h = 1536, 512
    rnd = random.Random('menu')
    far = [rect(0, 0, w, h, 'url(#m)'),
           circle(1100, 250, 70, '#FFE2A0', ' opacity="0.5"'), circle(1100, 250, 44, '#FFEFC4')]
    hills = ridge(rnd, w, 330, 30, 3)
    far.append(ground_body(hills, h, '#B89A78'))
    far.append(ground_body(ridge(rnd, w, 380, 20, 4), h, '#A08464'))
    far.insert(0, '<defs><linearGradient id="m" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#D9A25E"/>'
                  '<stop offset="1" stop-color="#F6D9A8"/></linearGradient></defs>')
    mid_line = ridge(rnd, w, 380, 16, 3)
    mid = [ground_body(mid_line, h, '#6E6A3A')]
    for x in range(20, w, 70):
        mid += tree(x + rnd.randint(0, 30), height_at(mid_line, x) + 3, rnd.uniform(26, 40), '#4E5A2A', '#4A3424')
    for x in (300, 900, 1300):
        mid += house(x, height_at(mid_line, x) + 3, 60, 30, '#C8B08A', '#7A4430', rnd, spire=(x == 900))
    near_line = ridge(rnd, w, 440, 8, 2)
    near = [ground_body(near_line, h, '#4A3A26')]
    for x in (120, 700, 1180):
        near += ruin(x, height_at(near_line, x) + 4, 120, 150, '#6A5A48', rnd)
    for x, flip in ((420, 1), (1000, -1)):
        g = height_at(near_line, x) + 2
        near.append('<g transform="translate(%d %s) scale(%d 1)">' % (x, f(g), flip))
        near += [rect(-80, -38, 160, 30, '#4C5530'), poly([(-90, -8), (90, -8), (70, 6), (-70, 6)], '#2E3220'),
                 rect(-36, -64, 70, 28, '#56603A'), rect(30, -56, 90, 8, '#3E4628')]
        near += [circle(-60 + i * 30, 0, 8, '#262A1C') for i in range(5)]
        near.append('</g>')
    return {'MenuBackground1': svg(w, h, far, 'MenuBackground1: menu backdrop layer 0, the sky and far hills'),
            'MenuBackground3': svg(w, h, mid, 'MenuBackground3: menu backdrop layer 1, the middle ground'),
            'MenuBackground4': svg(w, h, near, 'MenuBackground4: menu backdrop layer 2, tanks and ruins')}


# ---- ground decorations (clip document) ---------------------------------------------------------
# Origin on the ground surface at the bottom centre; nothing more than 4 px below it. Only frames
# below 80 % of a clip's count are ever drawn, so the last ones are spares.

def shape(parts):
    # Drawn small, shown twice as large (so "2 px below" in the drawing is 4 px on the ground).
    return '<shape scale="2">%s</shape>' % ''.join(parts)


def sp(d, fill, stroke=None, width=None):
    s = '<path d="%s"' % d + ('' if fill == 'none' else ' fill="%s"' % fill)
    if stroke:
        s += ' stroke="%s" strokeWidth="%s"' % (stroke, width)
    return s + '/>'


def tuft(c, c2):
    return [sp('M-10 2 L-7 -10 L-4 1 L-1 -14 L2 1 L5 -11 L8 2 Z', c), sp('M-6 2 L-3 -7 L0 2 Z', c2)]


def stones(c):
    return ['<ellipse cx="-6" cy="-3" rx="7" ry="5" fill="%s"/>' % c, '<ellipse cx="5" cy="-2" rx="5" ry="4" fill="%s"/>' % shade(c, -0.15),
            '<ellipse cx="-7" cy="-5" rx="3" ry="1.5" fill="%s"/>' % shade(c, 0.3)]


EURO = [
    tuft('#4F8A2A', '#6FAE3A'),
    stones('#8C8478'),
    [sp('M-18 0 L-18 -14 L-16 -14 L-16 0 Z', '#5A4634'), sp('M16 0 L16 -14 L18 -14 L18 0 Z', '#5A4634'),
     sp('M-17 -12 C-10 -16 -4 -8 0 -12 C4 -16 10 -8 17 -12', 'none', '#4A4A4A', 1.2),
     sp('M-17 -6 C-10 -10 -4 -2 0 -6 C4 -10 10 -2 17 -6', 'none', '#4A4A4A', 1.2)],
    [sp('M-1 2 L-1 -26 L1 -26 L1 2 Z', '#5A3C24'), sp('M-8 -26 C-8 -34 8 -34 8 -26 L10 -25 L-10 -25 Z', '#4E5A34'),
     sp('M-5 -31 C-3 -33 1 -33 3 -32', 'none', '#6E7A4A', 1)],
    [sp('M-16 0 C-16 -8 -2 -8 -2 0 Z', '#C2A878'), sp('M2 0 C2 -8 16 -8 16 0 Z', '#B89E6E'),
     sp('M-8 -6 C-8 -14 8 -14 8 -6 Z', '#CDB486')],
    tuft('#3F7A22', '#5A9A30') + stones('#9A9288')[:1],
    tuft('#5A9A30', '#7FBF44'),
    stones('#7A7468'),
]
NORTH_AFRICA = [
    [sp('M0 1 L-6 -8 M0 1 L0 -11 M0 1 L6 -8', 'none', '#6A4A2A', 1.4), '<circle cx="-5" cy="-8" r="4" fill="#8A8A44"/>',
     '<circle cx="1" cy="-11" r="4" fill="#9A9450"/>', '<circle cx="6" cy="-8" r="3.5" fill="#7A7A3A"/>'],
    stones('#A08462'),
    [sp('M-7 1 L-7 -16 L7 -16 L7 1 Z', '#3E5A6E'), sp('M-7 -11 L7 -11 M-7 -6 L7 -6', 'none', '#2A3E4E', 1),
     '<ellipse cx="0" cy="-16" rx="7" ry="2" fill="#5A7A90"/>'],
    stones('#B8966A') + [sp('M8 1 L12 -6 L16 1 Z', '#8A6A4A')],
    [sp('M0 1 L-4 -9 M0 1 L3 -10', 'none', '#7A5A34', 1.4), '<circle cx="-3" cy="-9" r="3" fill="#8A8444"/>'],
    tuft('#8A8A44', '#A8A456'),
    stones('#8A7058'),
]
DESERT = [
    [sp('M0 1 L-8 -6 M0 1 L-3 -10 M0 1 L3 -9 M0 1 L8 -5 M-3 -5 L-7 -9 M3 -5 L7 -9', 'none', '#8A6A3A', 1.2)],
    [sp('M-9 1 C-10 -9 -4 -12 0 -12 C5 -12 10 -9 9 1 Z', '#EEE6D2'), '<circle cx="-3.5" cy="-6" r="2.2" fill="#4A4034"/>',
     '<circle cx="3.5" cy="-6" r="2.2" fill="#4A4034"/>', sp('M-3 0 L-3 -2 M0 0 L0 -2 M3 0 L3 -2', 'none', '#8A8270', 1)],
    [sp('M-8 2 L-6 -12 L8 -10 L9 2 Z', '#5A6A34'), sp('M-3 -12 L-2 -15 L2 -15 L3 -11', 'none', '#3E4A24', 1.5),
     sp('M-5 -6 L6 -5', 'none', '#46542A', 1.2), sp('M-12 2 C-6 -3 6 -2 13 2 Z', '#E2C488')],
    stones('#D2B07A'),
    [sp('M0 1 L-5 -7 M0 1 L4 -8', 'none', '#8A6A3A', 1.2)],
    [sp('M-12 2 C-6 -5 6 -5 12 2 Z', '#E8CC90')],
    stones('#C09C68'),
]


def clip_document():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- Written by tools/sceneryart/generate.py: the decorations the ground drawing scatters on the',
             '     surface of a level. Origin on the surface at the bottom centre; vector shapes only. Frames',
             '     from 80 % of a clip\'s count on are never drawn. -->',
             '<clips>']
    for name, frames, note in (('ExtraOnElem1', EURO, 'European: grass tufts, stones, barbed wire, a helmet on a rifle, sandbags'),
                               ('ExtraOnElem2', NORTH_AFRICA, 'North African scrub: dry bush, rocks, an oil drum'),
                               ('ExtraOnElem3', DESERT, 'desert: camel thorn, a bleached skull, a half-buried jerrycan')):
        lines.append('  <!-- %s -->' % note)
        lines.append('  <class name="%s" fps="30">' % name)
        for parts in frames:
            lines.append('    <frame action="stop">%s</frame>' % shape(parts))
        lines.append('  </class>')
    lines.append('</clips>')
    return '\n'.join(lines) + '\n'


# Each atlas fits one page at both scales. A battle shows one sky and one location's strips, so
# each has an atlas of its own: a battle's pictures hold none it does not draw.
ATLASES = {'Skies' + name[:-2].capitalize(): (lambda name=name: {name: sky(name)}) for name in SKIES}
ATLASES.update({'SkiesClouds': cloud_bands, 'MenuBackground': menu, 'Bushes': bushes,
           'SceneryDday': lambda root: scenery(root, ('dday',)),
           'SceneryTunisia': lambda root: scenery(root, ('Tunisia',)),
           'SceneryEgypt': lambda root: scenery(root, ('Egypt',)),
           'SceneryBulge': lambda root: scenery(root, ('Bulge',)),
           'SceneryBerlin': lambda root: scenery(root, ('Berlin',)),
           'SceneryWolfenstein': lambda root: scenery(root, ('Wolfenstein',))})


def wanted(root):
    files, folders = {}, []
    for atlas, make in ATLASES.items():
        folder = os.path.join('assets', 'art', atlas)
        folders.append(folder)
        made = make(root) if atlas.startswith('Scenery') else make()
        files.update({os.path.join(folder, name + '.svg'): text for name, text in made.items()})
    files[os.path.join('assets', 'clips', 'groundelems.xml')] = clip_document()
    return files, folders


if __name__ == '__main__':
    sys.exit(generated_files.main('sceneryart', __doc__, wanted))
