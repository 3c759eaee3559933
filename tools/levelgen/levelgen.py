#!/usr/bin/env python3
"""Writes the level document (assets/xml/data.xml) from a seed and the design table below.

Three factions of six missions of 21 levels. Faction 1 is the campaign that is played; factions 2
and 3 are built by the same rules from other seeds and stay locked in the game.

Geometry (battlefield px, y down, 3210 x 1415):
  * the ground outline has a point every 100 px; under the tank and under the bunker it is flat
    with 200 px to spare on each side, so the smoothed surface is exactly flat there;
  * the ground's collision chain lies 12 px below the drawn surface, so everything that rests on
    the ground rests on surface + 12;
  * bunkers stand on a static base sunk into the ground, within the stability envelope of the
    physics: post-and-lintel cells (two upright planks under one lying plank) up to three
    stories, columns of 60 px boxes up to four high, soldiers inside the cells or on the base.

Mission 1 of faction 1 is laid out by hand (HAND_MISSION_1). From mission 3 on a level can have an
outpost, a one-cell bunker of its own far enough from the main one that no single shell takes both.

Shots granted: with --solutions (the file level_check --solve writes), a level grants the shots its
stored solution fires plus the mission's spare shots; without, an estimate from the soldiers.

Faction 1's missions 1 and 2 are the gentle start: they are kept as they stand in the document
(--keep), and only the rest is built anew.

Usage: levelgen.py [--seed N] [--out FILE] [--low FILE] [--solutions FILE] [--keep F1M1,F1M2]
"""
import json
import argparse
import math
import random
import sys

W, H = 3210, 1415
CHAIN_DROP = 12          # collision chain below the drawn surface
STEP = 100               # outline point spacing

PLANK, L_SHAPE, SMALL_T, BOX, HUGE_BOX, CIRCLE = 0, 1, 2, 3, 4, 5
SOLDIER = 1000
TANK = 1111
# static bases: id -> (width, height)
BASES = {100: (60, 60), 101: (180, 60), 102: (300, 60), 103: (90, 45), 104: (270, 45),
         105: (450, 45), 106: (90, 90), 107: (270, 90), 108: (450, 90)}
SOLDIER_TOP, SOLDIER_BOTTOM = 37.5, 60.0   # extent above / below the soldier's origin
CELL_W = 150             # a lying plank
STORY_H = 180            # an upright plank (150) and the lintel (30)
GAP = 6                  # free space between neighbouring structures

TUTORIAL = {
    (1, 1): "Drag the stick to aim: sideways sets the power, up and down the barrel. Tap it to fire the piercing shell.",
    (1, 3): "Piercing shells break wood they hit. Knock the zombies out of their shelter.",
    (1, 6): "The explosive shell blasts everything around the point it hits.",
    (1, 8): "One explosive shell in the middle of a bunker can bring all of it down.",
    (1, 11): "The nuclear shell has the widest blast of all. Save it for crowded bunkers.",
    (1, 16): "The bouncer always flies at full power and bounces off the ground. Use the walls and the roof.",
    (1, 19): "Mix your shells: every kind left over pays a bonus when the level is won.",
    (2, 1): "Concrete takes two hits where wood takes one.",
    (3, 1): "Steel is tough and light. Wind now pushes your shells: watch the flags.",
    (4, 1): "Titan blocks cannot be destroyed. Find the way around them.",
    (5, 1): "Generals are heavy. Bring the bunker down on top of them.",
    (6, 1): "The last front: every shot counts.",
}

# per mission: materials (weights), max stories, cells, ranks, wind, right-to-left share, spare shots
MISSIONS = {
    1: dict(mats=[1, 0, 0, 0], stories=(1, 1), cells=(1, 2), ranks=[1, 0, 0, 0], wind=(0, 0), rtl=0.0, spare=(3, 2), hills=40),
    2: dict(mats=[3, 2, 0, 0], stories=(1, 2), cells=(1, 3), ranks=[3, 1, 0, 0], wind=(0, 0), rtl=0.0, spare=(3, 1), hills=70),
    3: dict(mats=[1, 3, 2, 0], stories=(1, 2), cells=(2, 3), ranks=[2, 2, 1, 0], wind=(0, 1), rtl=0.3, spare=(2, 1), hills=100),
    4: dict(mats=[0, 2, 3, 1], stories=(1, 2), cells=(2, 3), ranks=[1, 2, 2, 0], wind=(0, 2), rtl=0.35, spare=(2, 1), hills=130),
    5: dict(mats=[0, 1, 3, 2], stories=(2, 2), cells=(2, 4), ranks=[0, 2, 2, 1], wind=(1, 3), rtl=0.4, spare=(1, 1), hills=160),
    6: dict(mats=[0, 1, 2, 2], stories=(2, 2), cells=(3, 4), ranks=[0, 1, 2, 2], wind=(1, 3), rtl=0.5, spare=(1, 1), hills=180),
}

# Outposts: per mission the chance of one (levels 2 to 21).
OUTPOST_CHANCE = {1: 0.0, 2: 0.0, 3: 0.35, 4: 0.5, 5: 0.6, 6: 0.7}
OUTPOST_GAP = (420, 650)   # px between the outpost's base and the main bunker's

# Mission 1 by hand: the bunker, its distance and the shots of each kind.
# Structures left to right: C a cell with a soldier inside, E an empty cell, ^ after a cell a lookout
# on its roof, B2/B3 a column of two or three boxes, S a soldier in the open at the right end.
HAND_MISSION_1 = {
    1: ("C", 1500, [3, 0, 0, 0]),
    2: ("C", 1750, [3, 0, 0, 0]),
    3: ("C C", 1850, [4, 0, 0, 0]),
    4: ("B2 C", 2100, [4, 0, 0, 0]),
    5: ("C^", 1900, [4, 0, 0, 0]),
    6: ("C S", 2000, [0, 3, 0, 0]),
    7: ("C C", 2200, [0, 3, 0, 0]),
    8: ("C B3 C", 2300, [2, 2, 0, 0]),
    9: ("C^ C", 2400, [2, 2, 0, 0]),
    10: ("B2 C C^", 2500, [2, 3, 0, 0]),
    11: ("C C C", 2300, [0, 0, 2, 0]),
    12: ("C^ B3 C", 2500, [0, 0, 2, 0]),
    13: ("C C^ S", 2400, [1, 1, 1, 0]),
    14: ("B3 C^ C", 2600, [2, 1, 1, 0]),
    15: ("C^ C^ C", 2700, [2, 2, 1, 0]),
    16: ("C", 1800, [0, 0, 0, 3]),
    17: ("C C^", 2600, [0, 0, 0, 3]),
    18: ("C B2 C^", 2500, [1, 1, 0, 2]),
    19: ("C^ C S", 2600, [1, 1, 1, 1]),
    20: ("B3 C^ C C", 2700, [2, 1, 1, 1]),
    21: ("C^ B3 C^ C", 2750, [2, 2, 1, 1]),
}
SPARE_KINDS = [1, 0, 3]    # the kinds spare shots come in, in turn
NARROW_WINDOW = 0.01       # a level whose first shots win alone less often than this grants one more


def fmt(v):
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


class Level:
    def __init__(self, f, m, l, rnd):
        self.f, self.m, self.l, self.rnd = f, m, l, rnd
        self.items = []       # dicts of attributes
        self.ground = []
        self.ammo = [[0, 0], [0, 0], [0, 0], [0, 0]]
        self.tutorial = ""

    def add(self, item_id, x, y, material=0, rot=0, mirror=False, gravity=0):
        self.items.append(dict(id=item_id, x=x, y=y, material=material, rot=rot, mirror=mirror, gravity=gravity))


def pick(rnd, weights):
    return rnd.choices(range(len(weights)), weights=weights)[0]


def make_ground(rnd, base_y, hills, flats, gentle):
    """Outline points every 100 px; flats: list of (left, right, y) kept level."""
    xs = list(range(0, W, STEP)) + [W]
    phase = rnd.uniform(0, 2 * math.pi)
    phase2 = rnd.uniform(0, 2 * math.pi)
    amp = hills * (0.35 if gentle else 1.0)
    pts = []
    for x in xs:
        y = base_y + amp * math.sin(x / 430.0 + phase) + 0.4 * amp * math.sin(x / 170.0 + phase2)
        for left, right, fy in flats:
            if left - 200 <= x <= right + 200:
                y = fy
        pts.append([x, y])
    # ease the steps between hills and flats
    max_step = 36 if gentle else 70
    def clamp(i, j):
        # point i kept within max_step of its neighbour j, unless it belongs to a flat
        if not in_flat(pts[i][0], flats):
            pts[i][1] = min(max(pts[i][1], pts[j][1] - max_step), pts[j][1] + max_step)
    for _ in range(20):
        for i in range(1, len(pts)):
            clamp(i, i - 1)
        for i in range(len(pts) - 2, -1, -1):
            clamp(i, i + 1)
    for p in pts:
        p[1] = min(max(p[1], 700), 1300)
    # the last 10 px to the wall stay level
    pts[-1][1] = pts[-2][1]
    return pts


def in_flat(x, flats):
    return any(left - 200 <= x <= right + 200 for left, right, _ in flats)


def build_cell(lv, cx, floor, stories, mat, soldier_rank, soldiers_inside):
    """Post-and-lintel cell of width 150 centred on cx, standing on floor (y)."""
    y = floor
    for s in range(stories):
        for px in (cx - 60, cx + 60):
            lv.add(PLANK, px, y - 75, mat)
        if soldier_rank is not None and s < soldiers_inside:
            lv.add(SOLDIER + lv.rnd.randrange(16), cx, y - SOLDIER_BOTTOM, soldier_rank[s])
        lv.add(PLANK, cx, y - 165, mat, rot=90)
        y -= STORY_H
    return y


def build_column(lv, cx, floor, boxes, mat):
    y = floor
    for _ in range(boxes):
        lv.add(BOX, cx, y - 30, mat)
        y -= 60
    return y


def design_bunker(lv, rnd, mission, left_to_right, teach_level):
    m, l = lv.m, lv.l
    # size grows through the mission
    t = (l - 1) / 20.0
    cells = mission["cells"][0] + int(round(t * (mission["cells"][1] - mission["cells"][0]) + rnd.uniform(-0.4, 0.4)))
    cells = max(1, min(cells, mission["cells"][1]))
    lo, hi = mission["stories"]
    columns = 0 if m == 1 and l <= 5 else rnd.randint(0, 1 + (m >= 3))
    width = cells * CELL_W + (cells - 1) * GAP + columns * (60 + GAP)
    # one row of static bases under the whole bunker, raised ones later on
    base_id = 102 if width <= 300 else 105
    if m >= 4 and rnd.random() < 0.4:
        base_id = 107 if width <= 270 else 108
    bw, bh = BASES[base_id]
    count = max(1, math.ceil(width / bw))
    far = W - 350 - rnd.randint(0, 250 + 60 * m)
    near = 1500 + rnd.randint(0, 200)
    cx_base = rnd.randint(min(near, far), max(near, far)) if m > 1 else 2000 + rnd.randint(0, 500)
    cx_base = min(cx_base, W - 250 - bw * count / 2)
    if not left_to_right:
        cx_base = W - cx_base
    return dict(cells=cells, columns=columns, base=base_id, count=count, bw=bw * count, unit=bw, bh=bh, cx=cx_base,
                lo=lo, hi=hi, t=t)


def place_bunker(lv, rnd, mission, plan, surface_y):
    m = lv.m
    chain = surface_y + CHAIN_DROP
    bw, bh = plan["bw"], plan["bh"]
    base_mat = pick(rnd, mission["mats"])
    for i in range(plan["count"]):
        lv.add(plan["base"], plan["cx"] - bw / 2 + plan["unit"] * (i + 0.5), chain - bh / 2, base_mat)
    floor = chain - bh
    x = plan["cx"] - (plan["cells"] * CELL_W + (plan["cells"] - 1) * GAP + plan["columns"] * (60 + GAP)) / 2
    order = ["cell"] * plan["cells"] + ["column"] * plan["columns"]
    rnd.shuffle(order)
    soldiers = 0
    for kind in order:
        if kind == "cell":
            stories = rnd.randint(plan["lo"], plan["hi"])
            if plan["t"] < 0.3:
                stories = plan["lo"]
            mat = pick(rnd, mission["mats"])
            inside = rnd.randint(1, stories)
            ranks = [pick(rnd, mission["ranks"]) for _ in range(stories)]
            top = build_cell(lv, x + CELL_W / 2, floor, stories, mat, ranks, inside)
            soldiers += inside
            if stories == 1 and rnd.random() < 0.25 + 0.1 * m and mission.get("lookouts", True):
                # a lookout on the roof
                lv.add(SOLDIER + rnd.randrange(16), x + CELL_W / 2, top - SOLDIER_BOTTOM, pick(rnd, mission["ranks"]))
                soldiers += 1
            x += CELL_W + GAP
        else:
            boxes = rnd.randint(2, 4)
            build_column(lv, x + 30, floor, boxes, pick(rnd, mission["mats"]))
            x += 60 + GAP
    # a soldier in the open beside the bunker on the base when room is left
    used = plan["cells"] * CELL_W + (plan["cells"] - 1) * GAP + plan["columns"] * (60 + GAP)
    if bw - used >= 2 * (75 + GAP) and rnd.random() < 0.5:
        lv.add(SOLDIER + rnd.randrange(16), plan["cx"] + used / 2 + GAP + 38, floor - SOLDIER_BOTTOM, pick(rnd, mission["ranks"]))
        soldiers += 1
    if m >= 5 and rnd.random() < 0.3:
        # a floating soldier above the bunker, held in place until something moves it
        lv.add(SOLDIER + rnd.randrange(16), plan["cx"], floor - 3 * STORY_H - 150, pick(rnd, mission["ranks"]), gravity=1)
        soldiers += 1
    return soldiers


def teach_ammo(l):
    """Mission 1 teaches the shells one after another."""
    if l <= 5:
        return [0]
    if l <= 10:
        return [1] if l <= 7 else [0, 1]
    if l <= 15:
        return [2] if l <= 12 else [0, 1, 2]
    return [3] if l <= 17 else [0, 1, 2, 3]


def layout_width(layout):
    widths = {"C": CELL_W, "E": CELL_W, "B": 60, "S": 75}
    parts = layout.split()
    return sum(widths[part[0]] for part in parts) + GAP * (len(parts) - 1)


def place_hand_bunker(lv, rnd, layout, cx, surface_y):
    """A wooden bunker of one-story cells and box columns laid out by hand; returns its soldiers."""
    chain = surface_y + CHAIN_DROP
    width = layout_width(layout)
    base_id = 102 if width <= 300 else 105
    bw, bh = BASES[base_id]
    count = max(1, math.ceil(width / bw))
    for i in range(count):
        lv.add(base_id, cx - bw * count / 2 + bw * (i + 0.5), chain - bh / 2, 0)
    floor = chain - bh
    x = cx - width / 2
    soldiers = 0
    for part in layout.split():
        if part[0] in "CE":
            inside = 1 if part[0] == "C" else 0
            top = build_cell(lv, x + CELL_W / 2, floor, 1, 0, [0], inside)
            soldiers += inside
            if part.endswith("^"):
                lv.add(SOLDIER + rnd.randrange(16), x + CELL_W / 2, top - SOLDIER_BOTTOM, 0)
                soldiers += 1
            x += CELL_W + GAP
        elif part[0] == "B":
            build_column(lv, x + 30, floor, int(part[1:]), 0)
            x += 60 + GAP
        else:
            lv.add(SOLDIER + rnd.randrange(16), x + 38, floor - SOLDIER_BOTTOM, 0)
            soldiers += 1
            x += 75 + GAP
    return soldiers


def plan_outpost(orng, m, l, plan, tank_x, left_to_right, bunker_y):
    """Where an outpost goes, or None: on the tank's side of the main bunker when there is room."""
    if l < 2 or orng.random() >= OUTPOST_CHANCE[m]:
        return None
    gap = orng.randint(*OUTPOST_GAP)
    y = bunker_y + orng.randint(-40, 40)
    toward = -1 if left_to_right else 1
    while True:
        half = plan["bw"] / 2
        for side in (toward, -toward):
            cx = plan["cx"] + side * (half + gap + 150)
            clear_of_tank = cx - 150 > tank_x + 660 if left_to_right else cx + 150 < tank_x - 660
            if clear_of_tank and 400 <= cx <= W - 400:
                return dict(cx=cx, y=y)
        # no room: the main bunker gives up a column or a cell
        if not shrink_plan(plan):
            return None


def shrink_plan(plan):
    """One column or one cell less, so that an outpost finds room; False when nothing is left to take."""
    if plan["columns"] > 0:
        plan["columns"] -= 1
    elif plan["cells"] > 1:
        plan["cells"] -= 1
    else:
        return False
    width = plan["cells"] * CELL_W + (plan["cells"] - 1) * GAP + plan["columns"] * (60 + GAP)
    plan["count"] = max(1, math.ceil(width / plan["unit"]))
    plan["bw"] = plan["unit"] * plan["count"]
    return True


def place_outpost(lv, orng, mission, outpost):
    chain = outpost["y"] + CHAIN_DROP
    bw, bh = BASES[102]
    lv.add(102, outpost["cx"], chain - bh / 2, pick(orng, mission["mats"]))
    build_cell(lv, outpost["cx"], chain - bh, 1, pick(orng, mission["mats"]), [pick(orng, mission["ranks"])], 1)
    return 1


def grant(lv, m, l, mission, soldiers, kinds, rnd, solved):
    """Shots per kind: the stored solution's plus the spare shots, or an estimate without one."""
    lo, hi = mission["spare"]
    spare = round(lo + (hi - lo) * ((l - 1) / 20.0))
    if solved is not None:
        used, window = solved
        if window < NARROW_WINDOW:
            # hardly any single aim wins it: one shot more to find the way in
            spare += 1
        shares = list(used)
        spare_kinds = [k for k in SPARE_KINDS if k in kinds] or kinds
        first = next((i for i, k in enumerate(spare_kinds) if shares[k] > 0), 0)
        for i in range(spare):
            shares[spare_kinds[(first + i) % len(spare_kinds)]] += 1
    else:
        need = max(1, (soldiers + 1) // 2 + (1 if m >= 3 else 0))
        shares = [0, 0, 0, 0]
        for i in range(need + spare):
            shares[kinds[i % len(kinds)]] += 1
        if m > 1 and shares[2] > 1:
            # the heavy shells are rarer later on
            shares[2] -= 1
            shares[0] += 1
    return shares


def make_hand_level(lv, rnd):
    """Mission 1 of faction 1, laid out by HAND_MISSION_1."""
    layout, cx, ammo = HAND_MISSION_1[lv.l]
    lv.location = 0
    lv.time_of_day = lv.l % 5
    lv.wind, lv.wind_direction, lv.direction = 0, rnd.randint(0, 1), 0
    tank_x = 320 + rnd.randint(0, 60)
    base_y = 1130 + rnd.randint(-30, 30)
    bunker_y = base_y + rnd.randint(-30, 20)
    half = max(300, BASES[102 if layout_width(layout) <= 300 else 105][0] * math.ceil(layout_width(layout) / 450)) / 2
    flats = [(tank_x - 250, tank_x + 250, base_y), (cx - half, cx + half, bunker_y)]
    lv.ground = make_ground(rnd, base_y, MISSIONS[1]["hills"], flats, gentle=(lv.l == 1))
    lv.add(TANK, tank_x, base_y - 90, 0, mirror=False)
    place_hand_bunker(lv, rnd, layout, cx, bunker_y)
    lv.ammo = [[shots, 0] for shots in ammo]
    # the supply drop refills the kind the level introduces or the last one taught
    lv.ammo[max(k for k in range(4) if ammo[k] > 0)][1] = 1
    lv.tutorial = TUTORIAL.get((1, lv.l), "")
    return lv


# From mission 3 of faction 1 on, and in every mission of factions 2 and 3, each level is built
# around one idea, in a turn that starts at another place in every mission:
#   topple   a tall tower beside the far bunker that falls onto it when its top is hit;
#   split    the soldiers split between two bunkers too far apart for one shell;
#   outpost  a small outpost in the line of fire to clear before the main bunker;
#   shield   a wall of titan (steel before titan is taught) on the tank's side: shoot over it or bounce;
#   ledge    the far bunker on a ledge behind a ridge, reached only by a high shot;
#   wind     strong wind over two bunkers.
IDEAS = ["topple", "split", "outpost", "shield", "ledge", "wind", "split"]
# The shells granted for each idea. A split explosive shell scatters along its path and a bouncer
# skips along the ground, so either can reach two bunkers at once: they are given where there is one
# bunker, or where the second stands high on a ledge.
IDEA_KINDS = {"topple": [0], "split": [0], "outpost": [0], "shield": [3, 1], "ledge": [0], "wind": [0]}
FAR_APART = (1300, 1500)   # px between the centres of two bunkers no single shell takes both


def idea_of(f, m, l):
    return IDEAS[(l - 1 + 3 * f + m) % len(IDEAS)]


def mats_at(mission, t, rnd, f):
    """A material drawn from the mission's weights, leaning to the stronger ones late in the mission."""
    weights = list(mission["mats"])
    if f > 1 and sum(weights[:2]) == sum(weights):
        weights = [weights[0] + 1, weights[1] + 1, 0, 0]
    for k in range(len(weights)):
        weights[k] = weights[k] * (1.0 + 1.5 * t * k / 3.0)
    return pick(rnd, weights)


def build_bunker(lv, rnd, mission, cx, floor_chain, cells, stories, t, f, columns=0, lookout=True, rank_boost=0):
    """Cells (and box columns) side by side on one row of static bases centred on cx; returns soldiers
    and the width used."""
    width = cells * CELL_W + (cells - 1) * GAP + columns * (60 + GAP)
    base_id = 102 if width <= 300 else 105
    bw, bh = BASES[base_id]
    count = max(1, math.ceil(width / bw))
    base_mat = mats_at(mission, t, rnd, f)
    for i in range(count):
        lv.add(base_id, cx - bw * count / 2 + bw * (i + 0.5), floor_chain - bh / 2, base_mat)
    floor = floor_chain - bh
    order = ["cell"] * cells + ["column"] * columns
    rnd.shuffle(order)
    x = cx - width / 2
    soldiers = 0
    ranks = mission["ranks"]
    for kind in order:
        if kind == "cell":
            mat = mats_at(mission, t, rnd, f)
            inside = rnd.randint(1, stories)
            rk = [min(3, pick(rnd, ranks) + rank_boost) for _ in range(stories)]
            top = build_cell(lv, x + CELL_W / 2, floor, stories, mat, rk, inside)
            soldiers += inside
            if lookout and stories == 1 and rnd.random() < 0.45:
                lv.add(SOLDIER + rnd.randrange(16), x + CELL_W / 2, top - SOLDIER_BOTTOM, pick(rnd, ranks))
                soldiers += 1
            x += CELL_W + GAP
        else:
            build_column(lv, x + 30, floor, rnd.randint(2, 3), mats_at(mission, t, rnd, f))
            x += 60 + GAP
    return soldiers, count * bw


def make_idea_level(lv, rnd, mission, low, more=(0, None)):
    f, m, l = lv.f, lv.m, lv.l
    t = (l - 1) / 20.0
    idea = idea_of(f, m, l)
    if l == 1 and idea == "ledge":
        idea = "split"   # the villain drives in across level 1: no cliffs there
    lv.idea = idea
    lv.location = m - 1 if f == 1 else (m - 1 + f) % 6
    lv.time_of_day = (l - 1 + m + f) % 5
    wlo, whi = mission["wind"]
    lv.wind = rnd.randint(wlo, whi) if l > 2 else wlo
    if idea == "wind":
        lv.wind = min(5, max(3, whi + 1 + (f > 1)))
    lv.wind_direction = rnd.randint(0, 1)
    rtl = l > 3 and rnd.random() < max(mission["rtl"], 0.3)
    lv.direction = 1 if rtl else 0
    stories_hi = 1 if low else min(2, mission["stories"][1])
    tank_x = 300 + rnd.randint(0, 120)
    base_y = 1120 + rnd.randint(-60, 60)
    tank_y = base_y + rnd.randint(-30, 30)
    # cells grow through the mission
    grow = lambda lo, hi: max(lo, min(hi, lo + int(round(t * (hi - lo) + rnd.uniform(-0.4, 0.4)))))
    near_x = tank_x + 850 + rnd.randint(0, 250)
    groups = []   # (cx, ground y, flat width, builder) in left-to-right coordinates
    soldiers = 0
    flats = [(tank_x - 250, tank_x + 250, tank_y)]
    ridge = None
    if idea == "outpost":
        a_cells, b_cells = 1, grow(2, 3)
    elif idea in ("split", "wind", "topple"):
        a_cells, b_cells = grow(1, 2), grow(1, 2)
    else:
        a_cells, b_cells = 1, grow(1, 2)
    ax = near_x
    bx = ax + rnd.randint(*FAR_APART)
    if bx > W - 330:
        bx = W - 330
        ax = bx - FAR_APART[0]
    ay = base_y + rnd.randint(-50, 30)
    by = base_y + rnd.randint(-80, 20)
    if idea == "ledge":
        by = max(770, base_y - 220 - int(120 * t) - rnd.randint(0, 40))
        edge = bx - (240 + 160 * b_cells) / 2 - 60
        ridge = (edge - 560, edge - 420, max(705, by - 60 - rnd.randint(0, 40)))
    a_stories = 1 if idea == "outpost" else rnd.randint(1, stories_hi)
    b_stories = rnd.randint(1, stories_hi) if t >= 0.3 else 1
    def ba(cx=ax, y=ay, cells=a_cells, st=a_stories):
        return build_bunker(lv, rnd, mission, cx, y + CHAIN_DROP, cells, st, t, f, lookout=st == 1)[0]
    def bb(cx=bx, y=by, cells=b_cells, st=b_stories):
        chain = y + CHAIN_DROP
        s, w = build_bunker(lv, rnd, mission, cx, chain, cells, st, t, f, lookout=st == 1 and idea != "shield",
                            rank_boost=1 if idea == "outpost" and t > 0.5 else 0)
        if idea in ("shield", "topple"):
            # on the tank's side, on a base of its own: a wall of titan as high as the bunker, or
            # a tower of the weaker stuff that falls onto the bunker when its top is hit
            wx = cx - w / 2 - GAP - 30 - 20
            lv.add(100, wx, chain - 30, 0)
            if idea == "shield":
                build_column(lv, wx, chain - 60, min(4, 3 * st), 3 if m >= 4 or f > 1 else 2)
            else:
                build_column(lv, wx, chain - 60, 4, min(1, mats_at(mission, t, rnd, f)))
        return s
    groups.append((ax, ay, 170 + 160 * a_cells, ba))
    groups.append((bx, by, 240 + 160 * b_cells, bb))
    if ridge:
        flats.append(ridge)   # before the bunkers, whose flats win where they meet
    if idea == "shield":
        groups = groups[1:]   # one bunker behind its wall
    for cx, y, half, _ in groups:
        flats.append((cx - half / 2 - 60, cx + half / 2, y))
    mirror = (lambda x: W - x) if rtl else (lambda x: x)
    mflats = []
    for left, right, y in flats:
        a, b2 = mirror(left), mirror(right)
        mflats.append((min(a, b2), max(a, b2), y))
    lv.ground = make_ground(rnd, base_y, mission["hills"] * 0.6, mflats, gentle=(l == 1))
    lv.add(TANK, tank_x, tank_y - 90, 0, mirror=False)
    for _, _, _, build in groups:
        soldiers += build()
    if rtl:
        for it in lv.items:
            it["x"] = W - it["x"]
    # shots: one a bunker, the stronger the materials the more, the idea's two kinds, the mission's spare
    kinds = list(IDEA_KINDS[idea])
    if m >= 5 and idea == "shield":
        kinds.append(2)
    more_shots, more_kind = more
    need = len(groups) + (1 if t > 0.5 else 0) + (more_shots if more_kind is None else 0)
    lo, hi = mission["spare"]
    spare = round(lo + (hi - lo) * t)
    shares = [0, 0, 0, 0]
    for i in range(need + spare):
        shares[kinds[i % len(kinds)]] += 1
    if more_kind is not None:
        shares[more_kind] += more_shots
    supply = kinds[0] if kinds[0] != 2 else kinds[1]
    lv.ammo = [[shares[k], 1 if k == supply else 0] for k in range(4)]
    lv.tutorial = TUTORIAL.get((m, l), "") if f == 1 else ""
    return lv


def make_level(f, m, l, rnd, low=False, orng=None, solved=None, more=(0, None)):
    lv = Level(f, m, l, rnd)
    if f == 1 and m == 1:
        lv = make_hand_level(lv, rnd)
        if solved is not None and any(u > g for u, g in zip(solved[0], (a for a, _ in lv.ammo))):
            raise SystemExit(f"levelgen: the stored solution of F1M1L{l} fires more than the hand table grants")
        return lv
    mission = dict(MISSIONS[m])
    if f > 1 or m >= 3:
        if f > 1 and m <= 2:
            # the other factions start where faction 1's second mission left off
            mission = dict(MISSIONS[m + 1])
        return make_idea_level(lv, rnd, mission, low, more)
    if low:
        # measured too tall to stand: one story everywhere
        mission["stories"] = (1, 1)
        mission["lookouts"] = False
    lv.location = m - 1 if f == 1 else rnd.randrange(6)
    lv.time_of_day = (l - 1 + m) % 5
    wlo, whi = mission["wind"]
    lv.wind = rnd.randint(wlo, whi) if l > 2 else wlo
    lv.wind_direction = rnd.randint(0, 1)
    rtl = l > 3 and rnd.random() < mission["rtl"]
    lv.direction = 1 if rtl else 0
    left_to_right = not rtl
    plan = design_bunker(lv, rnd, mission, left_to_right, m == 1)
    tank_x = 300 + rnd.randint(0, 120)
    if not left_to_right:
        tank_x = W - tank_x
    base_y = 1120 + rnd.randint(-60, 60)
    tank_y = base_y + rnd.randint(-30, 30)
    bunker_y = base_y + rnd.randint(-80, 40) - (40 if m >= 4 else 0)
    half = plan["bw"] / 2
    flats = [(tank_x - 250, tank_x + 250, tank_y), (plan["cx"] - half, plan["cx"] + half, bunker_y)]
    outpost = plan_outpost(orng, m, l, plan, tank_x, left_to_right, bunker_y) if orng else None
    if outpost:
        flats.append((outpost["cx"] - 150, outpost["cx"] + 150, outpost["y"]))
    lv.ground = make_ground(rnd, base_y, mission["hills"], flats, gentle=(l == 1))
    lv.add(TANK, tank_x, tank_y - 90, 0, mirror=False)
    soldiers = place_bunker(lv, rnd, mission, plan, bunker_y)
    if outpost:
        soldiers += place_outpost(lv, orng, mission, outpost)
    kinds = teach_ammo(l) if m == 1 else [0, 1, 2, 3]
    shares = grant(lv, m, l, mission, soldiers, kinds, rnd, solved)
    supply = kinds[-1] if m == 1 else rnd.choice([k for k in (0, 1, 3) if shares[k] > 0] or [0])
    lv.ammo = [[shares[k], 1 if k == supply else 0] for k in range(4)]
    lv.tutorial = TUTORIAL.get((m, l), "") if f == 1 else ""
    return lv


def kept_levels(path, missions):
    """The <level> elements of the given missions ("F1M1") as they stand in the document at path."""
    import re
    try:
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
    except FileNotFoundError:
        return {}
    kept = {}
    for block in re.findall(r"  <level name=\"[^\"]+\".*?</level>", text, re.S):
        name = re.match(r'  <level name="([^"]+)"', block).group(1)
        if name[:name.index("L")] in missions:
            kept[name] = block
    return kept


def layout_of(lv, mirrored=False):
    """The elements (the tank aside) set by their lowest left corner, as level_check compares them."""
    out = []
    for it in lv.items:
        if it["id"] == TANK:
            continue
        kind = SOLDIER if SOLDIER <= it["id"] < SOLDIER + 16 else it["id"]
        out.append((kind, it["material"], round(it["rot"]) % 180, -it["x"] if mirrored else it["x"], it["y"]))
    left = min(p[3] for p in out)
    bottom = max(p[4] for p in out)
    return sorted((k, mat, rot, x - left, y - bottom) for k, mat, rot, x, y in out)


def same_layout(a, b, offset=30):
    if len(a) != len(b):
        return False
    used = [False] * len(b)
    for k, mat, rot, x, y in a:
        for i, (k2, mat2, rot2, x2, y2) in enumerate(b):
            if not used[i] and (k, mat, rot) == (k2, mat2, rot2) and abs(x - x2) <= offset and abs(y - y2) <= offset:
                used[i] = True
                break
        else:
            return False
    return True


def repeats(lv, others):
    mine = layout_of(lv)
    return any(same_layout(mine, layout_of(o)) or same_layout(mine, layout_of(o, True)) for o in others)


def write(levels, out, kept=None):
    kept = kept or {}
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<levels>"]
    for lv in levels:
        name = f"F{lv.f}M{lv.m}L{lv.l}"
        if name in kept:
            lines.append(kept[name])
            continue
        lines.append(
            f'  <level name="F{lv.f}M{lv.m}L{lv.l}" faction="{lv.f}" location="{lv.location}" '
            f'time_of_day="{lv.time_of_day}" wind="{lv.wind}" windDirection="{lv.wind_direction}" '
            f'direction="{lv.direction}" animation="0" gameplayType="0" thumbnail="">')
        lines.append("    <items>")
        for it in lv.items:
            lines.append(
                f'      <item id="{it["id"]}" mirror="{"true" if it["mirror"] else "false"}" '
                f'material="{it["material"]}" rotation="{fmt(it["rot"])}" destruction="0" '
                f'xPos="{fmt(it["x"])}" yPos="{fmt(it["y"])}" gravity="{it["gravity"]}"/>')
        lines.append("    </items>")
        lines.append("    <ground>")
        for x, y in lv.ground:
            lines.append(f'      <point x="{fmt(x)}" y="{fmt(y)}"/>')
        lines.append("    </ground>")
        lines.append("    <ammo>")
        for shots, supply in lv.ammo:
            lines.append(f'      <shell shots="{shots}" supply="{supply}"/>')
        lines.append("    </ammo>")
        txt = lv.tutorial.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")
        lines.append(f'    <tutorial txt="{txt}"/>')
        lines.append("  </level>")
    lines.append("</levels>")
    with open(out, "w", encoding="utf-8") as fh:
        fh.write("\n".join(lines) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--seed", type=int, default=1944)
    ap.add_argument("--out", default="assets/xml/data.xml")
    ap.add_argument("--low", default="tools/levelgen/low_levels.txt",
                    help="names of levels built one story high (those whose taller bunker did not stand)")
    ap.add_argument("--solutions", default=None,
                    help="level_check --solve output: grant each solved level its solution's shots plus the spare ones")
    ap.add_argument("--keep", default="F1M1,F1M2",
                    help="missions whose levels are copied as they stand from the document at --out (the gentle start)")
    ap.add_argument("--more", default="tools/levelgen/more_shots.txt",
                    help="lines 'NAME N [KIND]': levels granted N shots more (of KIND), where the search found no win within the usual grant")
    args = ap.parse_args()
    more = {}
    try:
        with open(args.more, encoding="utf-8") as fh:
            for line in fh:
                if line.strip() and not line.startswith("#"):
                    fields = line.split()
                    more[fields[0]] = (int(fields[1]), int(fields[2]) if len(fields) > 2 else None)
    except FileNotFoundError:
        pass
    kept = kept_levels(args.out, set(filter(None, args.keep.split(","))))
    solved = {}
    if args.solutions:
        with open(args.solutions, encoding="utf-8") as fh:
            for name, entry in json.load(fh)["levels"].items():
                used = [0, 0, 0, 0]
                for shot in entry["shots"]:
                    used[shot["kind"]] += 1
                solved[name] = (used, entry.get("window", 1.0))
    low = set()
    try:
        with open(args.low, encoding="utf-8") as fh:
            low = {line.strip() for line in fh if line.strip() and not line.startswith("#")}
    except FileNotFoundError:
        pass
    levels = []
    for f in (1, 2, 3):
        for m in range(1, 7):
            for l in range(1, 22):
                name = f"F{f}M{m}L{l}"
                rnd = random.Random(f"{args.seed}-{f}-{m}-{l}")
                # outposts draw from a stream of their own, so adding them moved nothing else
                orng = random.Random(f"{args.seed}-{f}-{m}-{l}-outpost")
                lv = make_level(f, m, l, rnd, low=name in low, orng=orng, solved=solved.get(name), more=more.get(name, (0, None)))
                # no layout twice in a faction: a level that repeats one is drawn again from another seed
                again = 0
                while (f, m) != (1, 1) and name not in kept and repeats(lv, [o for o in levels if o.f == f and (o.f, o.m) != (1, 1)]):
                    again += 1
                    rnd = random.Random(f"{args.seed}-{f}-{m}-{l}-again-{again}")
                    lv = make_level(f, m, l, rnd, low=name in low, orng=orng, solved=solved.get(name), more=more.get(name, (0, None)))
                levels.append(lv)
    write(levels, args.out, kept)
    print(f"levelgen: {len(levels)} levels written to {args.out}")


if __name__ == "__main__":
    sys.exit(main())
