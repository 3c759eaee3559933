#!/usr/bin/env python3
"""Writes the SVG sources of the UI kit: every plate, badge, button face and icon of the HUD, drawn
from one table of shared values (palette, outline, corners, shadow, rim), so that all screens look
like one game. The pictures go to assets/art/<Atlas>/<Frame>.svg; clip documents place them.

    python3 tools/uikit/generate.py [--root REPO] [--check]

--check compares the files on disk with what would be written (and finds stray pictures in the
kit's folders) instead of writing them; it exits 1 when they differ.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402

# ---- the kit's one table ----------------------------------------------------------------------

KIT = {
    'olive': ('#5B6B2F', '#7D8F45', '#3E4A1F'),
    'khaki': ('#C8B27A', '#E3D3A0', '#9C8856'),
    'steel': ('#51677A', '#7890A5', '#36475A'),
    # Plates in the accent colours (buttons that go on, buttons that leave).
    'go_tone': ('#5DBB3A', '#8ECF75', '#418329'),
    'danger_tone': ('#D9412B', '#E47A6B', '#982E1E'),
    'outline': '#2A2118',
    'cream': '#F6EBD0',
    'go': '#5DBB3A',
    'danger': '#D9412B',
    'gold': '#F2C230',
    'locked': '#7A7A72',
    'outline_width': 3,
    'panel_corner': 12,
    'button_corner': 8,
    'shadow_dy': 4,
    'shadow_alpha': 0.25,
    'over_lighter': 0.10,
    'pressed_darker': 0.12,
    'pressed_dy': 2,
}

OUT = KIT['outline']
OW = KIT['outline_width']


def f(v):
    return ('%.2f' % v).rstrip('0').rstrip('.')


def shade(colour, amount):
    """amount > 0 lightens toward white, < 0 darkens toward black."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if amount >= 0:
        r, g, b = (round(c + (255 - c) * amount) for c in (r, g, b))
    else:
        r, g, b = (round(c * (1 + amount)) for c in (r, g, b))
    return '#%02X%02X%02X' % (r, g, b)


def svg(w, h, body, note):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
            '  <!-- %s -->\n%s</svg>\n') % (f(w), f(h), f(w), f(h), note, ''.join('  %s\n' % e for e in body))


def plate(x, y, w, h, tone, corner=None, dy=0, lighten=0.0):
    """A raised rounded plate: drop shadow, fill with the outline, a 1 px lighter rim along the top."""
    fill, light, _ = KIT[tone]
    corner = KIT['panel_corner'] if corner is None else corner
    fill = shade(fill, lighten) if lighten else fill
    light = shade(light, lighten) if lighten > 0 else (shade(light, lighten) if lighten < 0 else light)
    half = OW / 2
    return [
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#000000" fill-opacity="%s"/>'
        % (f(x + half), f(y + half + KIT['shadow_dy'] + dy), f(w - OW), f(h - OW), f(corner), f(KIT['shadow_alpha'])),
        '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
        % (f(x + half), f(y + half + dy), f(w - OW), f(h - OW), f(corner), fill, OUT, OW),
        '<path d="M%s %s H%s" stroke="%s" stroke-width="1" stroke-linecap="round"/>'
        % (f(x + corner), f(y + OW + 1 + dy), f(x + w - corner), light),
    ]


def well(x, y, w, h, corner=6):
    """A sunken dark field inside a plate (for digits and bars)."""
    return ['<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" fill-opacity="0.85"/>'
            % (f(x), f(y), f(w), f(h), f(corner), OUT)]


# ---- the pictures -----------------------------------------------------------------------------

def hud_pictures():
    pics = {}
    shadow = KIT['shadow_dy']

    # Score: nine digit wells on one khaki plate; the digits are text fields of the clip.
    w, h = 258, 50
    body = plate(0, 0, w, h - shadow, 'khaki')
    for i in range(9):
        body += well(12 + i * 26, 8, 22, 30, 4)
    pics['HudScorePlate'] = svg(w, h, body, 'the score plate: nine digit wells on khaki')

    # XP: a khaki plate with a dark track for the bar and a gold level badge at its left.
    w, h = 236, 58
    body = plate(22, 4, w - 22, h - shadow - 4, 'khaki')
    body += well(64, 30, 151, 14, 5)
    pics['HudXPPlate'] = svg(w, h, body, 'the XP plate: khaki, with the dark track of the bar')
    r = 24
    body = ['<circle cx="%s" cy="%s" r="%s" fill="#000000" fill-opacity="%s"/>' % (f(27), f(27 + shadow), f(r), f(KIT['shadow_alpha'])),
            '<circle cx="27" cy="27" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(r), KIT['gold'], OUT, OW),
            '<path d="M12 20 A17 17 0 0 1 42 20" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % shade(KIT['gold'], 0.45)]
    pics['HudXPBadge'] = svg(54, 58, body, 'the XP level badge: a gold disc with the outline')
    body = ['<rect x="0" y="0" width="145" height="10" rx="4" fill="%s"/>' % KIT['go'],
            '<rect x="2" y="1" width="141" height="3" rx="1.5" fill="%s"/>' % shade(KIT['go'], 0.35)]
    pics['HudXPBar'] = svg(145, 10, body, 'the XP bar at its full width, registered at its left end')

    # Enemies left: a steel plate for four heads with their counts.
    w, h = 456, 88
    pics['HudZombiesPlate'] = svg(w, h, plate(0, 0, w, h - shadow, 'steel'), 'the enemies-left plate')
    pics.update(rank_heads())
    body = ['<path d="M6 6 L34 34 M34 6 L6 34" stroke="%s" stroke-width="12" stroke-linecap="round"/>' % OUT,
            '<path d="M6 6 L34 34 M34 6 L6 34" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % KIT['danger']]
    pics['HudCross'] = svg(40, 40, body, 'a red cross over a rank wiped out')

    # Wind: a khaki plate (drawn around its centre by the clip), a windmill and six strength bars.
    w, h = 150, 72
    pics['HudWindPlate'] = svg(w, h, plate(0, 0, w, h - shadow, 'khaki'), 'the wind plate')
    body = []
    for angle in (0, 90, 180, 270):
        body.append('<path d="M24 24 L24 2 Q34 8 30 22 Z" fill="%s" stroke="%s" stroke-width="2" '
                    'stroke-linejoin="round" transform="rotate(%d 24 24)"/>' % (KIT['cream'], OUT, angle))
    body.append('<circle cx="24" cy="24" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['danger'], OUT))
    pics['HudWindmill'] = svg(48, 48, body, 'the windmill; it turns about its hub (24, 24)')
    for strength in range(6):
        body = []
        for i in range(5):
            bh = 8 + i * 5
            lit = i < strength
            body.append('<rect x="%s" y="%s" width="9" height="%s" rx="2" fill="%s" stroke="%s" stroke-width="2"/>'
                        % (f(2 + i * 13), f(34 - bh), f(bh), KIT['go'] if lit else KIT['khaki'][2], OUT))
        pics['HudWindPower_%02d' % strength] = svg(68, 36, body, 'wind strength %d of 5' % strength)

    # Mission name: a long olive ribbon with folded ends.
    w, h = 460, 46
    body = ['<path d="M4 10 H30 V40 H4 L14 25 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['olive'][2], OUT, OW),
            '<path d="M456 10 H430 V40 H456 L446 25 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['olive'][2], OUT, OW)]
    body += plate(22, 2, w - 44, h - shadow - 2, 'olive', corner=10)
    pics['HudNameRibbon'] = svg(w, h, body, 'the mission-name ribbon')

    # Pause button: three faces (rest, over, pressed) of a steel button with a cream pause sign.
    for frame, (lighten, dy) in enumerate(((0.0, 0), (KIT['over_lighter'], 0), (-KIT['pressed_darker'], KIT['pressed_dy']))):
        size = 56
        body = plate(0, 0, size, size - shadow, 'steel', corner=KIT['button_corner'], dy=dy, lighten=lighten)
        for bx in (17, 30):
            body.append('<rect x="%s" y="%s" width="9" height="24" rx="2" fill="%s" stroke="%s" stroke-width="2"/>'
                        % (f(bx), f(13 + dy), KIT['cream'], OUT))
        pics['HudPauseButton_%02d' % frame] = svg(size, size + KIT['pressed_dy'], body,
                                                  ('the pause button', 'the pause button under the pointer',
                                                   'the pause button pressed')[frame])

    # The restart notice's banner.
    w, h = 440, 96
    pics['HudRestartBanner'] = svg(w, h, plate(0, 0, w, h - shadow, 'olive'), 'the banner of the restart notice')
    pics.update(shells_hud_pictures())
    pics.update(mission_screen_pictures())
    return pics



def shells_hud_pictures():
    """The shells panel (a steel plate for four kind buttons 45 apart), the faces of a kind button
    and its marks, and the out-of-ammunition screen's panel and buttons."""
    pics = {}
    sd = KIT['shadow_dy']
    cream = KIT['cream']
    pics['HudAmmoPlate'] = svg(188, 70, plate(0, 0, 188, 70 - sd, 'steel'), 'the shells panel: four kind buttons 45 apart')
    pics.update(button_faces('HudAmmoButton', 44, 60, 'khaki', 'a kind button of the shells panel'))
    pics['HudAmmoColoredBg'] = svg(36, 34, ['<rect x="0" y="0" width="36" height="34" rx="6" fill="%s" fill-opacity="0.55"/>' % KIT['gold']],
                                   'the coloured background of a kind button')
    pics['HudAmmoVeil'] = svg(44, 56, ['<rect x="1.5" y="1.5" width="41" height="53" rx="8" fill="%s" fill-opacity="0.8"/>' % KIT['locked']],
                              'the grey veil of a kind the level does not grant')
    body = ['<path d="M7 7 L29 29 M29 7 L7 29" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % OUT,
            '<path d="M7 7 L29 29 M29 7 L7 29" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % KIT['danger']]
    pics['HudAmmoCross'] = svg(36, 36, body, 'the cross of a spent kind')
    body = ['<circle cx="17" cy="17" r="13" fill="none" stroke="%s" stroke-width="7"/>' % OUT,
            '<path d="M17 4 A13 13 0 1 1 4 17" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % KIT['gold'],
            '<path d="M1 12 L4 19 L10 14 Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (KIT['gold'], OUT)]
    pics['HudAmmoLoading'] = svg(34, 34, body, 'the reload ring of the chosen kind')
    pics['HudAmmoOutline'] = svg(50, 62, ['<rect x="2.5" y="2.5" width="45" height="57" rx="10" fill="none" stroke="%s" stroke-width="5"/>' % OUT,
                                          '<rect x="2.5" y="2.5" width="45" height="57" rx="10" fill="none" stroke="%s" stroke-width="3"/>' % KIT['danger']],
                              'the red outline of the chosen kind')
    for side, d in (('Prev', 'M13 6 L5 20 L13 34'), ('Next', 'M5 6 L13 20 L5 34')):
        pics['HudAmmoArrow%s' % side] = svg(18, 40, ['<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>' % (d, OUT),
                                                      '<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>' % (d, cream)],
                                            'the %s arrow of the shells panel (kept hidden)' % side.lower())
    # The out-of-ammunition screen: a khaki panel, a red title band, a plate for the best score.
    w, h = 440, 330
    body = plate(0, 0, w, h - sd, 'khaki')
    body += plate(20, 14, w - 40, 56, 'danger_tone', corner=10)
    body += well(120, 138, 200, 40, 8)
    pics['HudNoAmmoPanel'] = svg(w, h, body, 'the out-of-ammunition panel')
    pics.update(button_faces('HudNoAmmoAgain', 120, 56, 'go_tone', 'the again button',
                             lambda dy: cream_path('M44 %s A14 14 0 1 0 58 %s' % (f(26 + dy), f(12 + dy)), 0, 4) +
                             cream_shape('M56 %s L66 %s L58 %s Z' % (f(4 + dy), f(13 + dy), f(20 + dy)), 0)))
    pics.update(button_faces('HudNoAmmoExit', 120, 56, 'danger_tone', 'the exit button',
                             lambda dy: cream_path('M48 %s L72 %s M72 %s L48 %s' % (f(14 + dy), f(38 + dy), f(14 + dy), f(38 + dy)), 0, 5)))
    pics.update(button_faces('HudNoAmmoWait', 190, 56, 'olive', 'the wait button'))
    pics.update(button_faces('HudNoAmmoBuy', 190, 56, 'steel', 'the buy button'))
    pics['HudNoAmmoHint'] = svg(220, 60, plate(0, 0, 220, 56, 'olive', corner=10), 'the hint over the wait button')
    # The zoom button of the sidebar: a magnifier with a plus.
    pics.update(button_faces('HudZoomButton', 56, 56, 'steel', 'the zoom button',
                             lambda dy: cream_path('M%s %s L%s %s' % (f(33), f(33 + dy), f(44), f(44 + dy)), 0, 6) +
                             ['<circle cx="25" cy="%s" r="12" fill="none" stroke="%s" stroke-width="7"/>' % (f(24 + dy), OUT),
                              '<circle cx="25" cy="%s" r="12" fill="none" stroke="%s" stroke-width="4"/>' % (f(24 + dy), cream)] +
                             cream_path('M19 %s H31 M25 %s V%s' % (f(24 + dy), f(18 + dy), f(30 + dy)), 0, 3)))
    # The tutorial panel, one plate per faction, and its close button.
    for frame, tone in enumerate(('olive', 'steel', 'khaki')):
        w, h = 520, 300
        body = plate(0, 0, w, h - sd, tone)
        body += well(20, 190, w - 40, 86, 8)
        pics['HudTutorialPlate_%02d' % frame] = svg(w, h, body, 'the tutorial panel of faction %d' % (frame + 1))
    pics.update(button_faces('HudTutorialClose', 48, 44, 'danger_tone', 'the tutorial panel\'s close button',
                             lambda dy: cream_path('M16 %s L32 %s M32 %s L16 %s' % (f(12 + dy), f(28 + dy), f(12 + dy), f(28 + dy)), 0, 4)))
    # The pre-tutorial picture, drawn on the 760 x 590 stage and stretched over it.
    body = ['<rect width="760" height="590" fill="%s" fill-opacity="0.85"/>' % OUT]
    body += plate(130, 170, 500, 250, 'khaki')
    pics['HudPretutorial'] = svg(760, 590, body, 'the pre-tutorial picture')
    return pics


# The shells' own pictures (drawn by scripts/gen-explosion-art), by help kind.
SHELL_PICTURES = ('Piercing', 'Explosive', 'Nuclear', 'Bouncer')
REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')


def shell_picture(name):
    """The drawing of assets/art/Shells/<name>.svg (40 x 24), without its svg element, its ids made
    its own so that it can sit beside the other shells in one picture."""
    with open(os.path.join(REPO, 'assets', 'art', 'Shells', name + '.svg'), encoding='utf-8') as fh:
        lines = fh.read().splitlines()
    inner = [l.strip() for l in lines if not l.startswith('<svg') and not l.startswith('</svg') and '<!--' not in l]
    return [l.replace('id="', 'id="help-').replace('url(#', 'url(#help-') for l in inner if l]


def help_pictures(keep=(0, 1, 2, 3)):
    """The first-use help of the four shells, 1280 x 720 each: the shell, how the stick aims, what
    the shell does, and "Tap to continue". `keep` takes only those kinds (two fit one full-size
    page)."""
    cream = KIT['cream']
    kinds = (
        ('PIERCING SHELL', ('A fast, hard slug', 'with a small blast: it punches', 'through planks and soldiers.')),
        ('EXPLOSIVE SHELL', ('Tap the screen', 'while it flies and it splits', 'into three shells.')),
        ('NUCLEAR SHELL', ('The biggest blast of all.', 'It shakes the whole bunker:', 'use it well!')),
        ('BOUNCER', ('Always fired at full power.', 'It bounces off the ground', 'and wakes the blocks it passes.')),
    )
    pics = {}
    for kind, (title, lines) in enumerate(kinds):
        if kind not in keep:
            continue
        body = ['<rect width="1280" height="720" fill="%s" fill-opacity="0.92"/>' % OUT]
        body += plate(80, 50, 1120, 620, 'khaki')
        body += plate(340, 76, 600, 84, 'olive', corner=10)
        body.append('<text x="640" y="134" font-family="DejaVu Sans" font-weight="bold" font-size="46" fill="%s" '
                    'text-anchor="middle">%s</text>' % (cream, title))
        # The shell, big, pointing right: the very picture the HUD's ammunition buttons show.
        body += ['<g transform="translate(262 200) scale(5)">'] + shell_picture(SHELL_PICTURES[kind]) + ['</g>']
        # The stick: its ring, the knob, arrows for angle (up, down) and power (left, right).
        cx, cy = 950, 330
        body += ['<circle cx="%d" cy="%d" r="110" fill="%s" stroke="%s" stroke-width="%s"/>' % (cx, cy, KIT['steel'][2], OUT, OW),
                 '<circle cx="%d" cy="%d" r="44" fill="%s" stroke="%s" stroke-width="%s"/>' % (cx + 30, cy - 20, KIT['danger'], OUT, OW)]
        for d in ('M%d %d l-16 24 h32 Z' % (cx, cy - 100), 'M%d %d l-16 -24 h32 Z' % (cx, cy + 100),
                  'M%d %d l24 -16 v32 Z' % (cx - 100, cy), 'M%d %d l-24 -16 v32 Z' % (cx + 100, cy)):
            body.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (d, cream, OUT))
        for i, line in enumerate(('UP / DOWN: AIM', 'LEFT / RIGHT: POWER')):
            body.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="24" fill="%s" '
                        'text-anchor="middle">%s</text>' % (cx, cy + 146 + i * 30, OUT, line))
        body.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="22" fill="%s" '
                    'text-anchor="middle">Tap the red button to fire</text>' % (cx, cy + 206, OUT))
        for i, line in enumerate(lines):
            body.append('<text x="362" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="25" fill="%s" '
                        'text-anchor="middle">%s</text>' % (380 + i * 42, OUT, line))
        body += plate(440, 560, 400, 76, 'go_tone', corner=KIT['button_corner'])
        body.append('<text x="640" y="610" font-family="DejaVu Sans" font-weight="bold" font-size="36" fill="%s" '
                    'text-anchor="middle">Tap to continue</text>' % cream)
        pics['help_screen%d' % kind] = svg(1280, 720, body, 'the first-use help of %s' % title.lower())
    return pics

def rank_heads():
    """Soldier heads for the enemies-left panel, one per rank, matching the field's uniforms:
    private plain, captain one bar, major a star, general gold braid and a peaked cap."""
    skin, skin_dark = '#9DBF6A', '#6F8F45'
    uniforms = ('#6B7A3A', '#5E6E8A', '#7A5A3A', '#3F3F46')
    pics = {}
    for rank, name in enumerate(('Private', 'Captain', 'Major', 'General')):
        cap = uniforms[rank]
        body = [
            '<ellipse cx="32" cy="60" rx="22" ry="5" fill="#000000" fill-opacity="0.25"/>',
            '<path d="M12 60 Q12 46 32 46 Q52 46 52 60 Z" fill="%s" stroke="%s" stroke-width="%s"/>' % (cap, OUT, OW),
            '<circle cx="32" cy="32" r="17" fill="%s" stroke="%s" stroke-width="%s"/>' % (skin, OUT, OW),
            '<path d="M20 38 Q32 46 44 38" fill="none" stroke="%s" stroke-width="2"/>' % skin_dark,
            '<circle cx="26" cy="31" r="3.5" fill="#F6EBD0" stroke="%s" stroke-width="1.5"/>' % OUT,
            '<circle cx="38" cy="31" r="3.5" fill="#F6EBD0" stroke="%s" stroke-width="1.5"/>' % OUT,
            '<circle cx="26" cy="31" r="1.3" fill="%s"/>' % OUT,
            '<circle cx="38" cy="31" r="1.3" fill="%s"/>' % OUT,
        ]
        if rank == 3:
            body += ['<path d="M10 22 Q32 2 54 22 L50 26 H14 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (cap, OUT, OW),
                     '<path d="M12 26 H52" stroke="%s" stroke-width="4"/>' % KIT['gold'],
                     '<path d="M14 24 Q32 30 50 24 L52 29 Q32 35 12 29 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (OUT, OUT),
                     '<path d="M16 54 H48" stroke="%s" stroke-width="3"/>' % KIT['gold']]
        else:
            body += ['<path d="M14 24 Q14 8 32 8 Q50 8 50 24 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (cap, OUT, OW)]
        if rank == 1:
            body.append('<rect x="27" y="13" width="10" height="4" rx="1" fill="%s" stroke="%s" stroke-width="1"/>' % (KIT['gold'], OUT))
        if rank == 2:
            body.append('<path d="M32 10 L34 15 L39 15 L35 18 L36.5 23 L32 20 L27.5 23 L29 18 L25 15 L30 15 Z" '
                        'fill="%s" stroke="%s" stroke-width="1"/>' % (KIT['gold'], OUT))
        pics['HudHead%s' % name] = svg(64, 66, body, 'the head of a %s' % name.lower())
    return pics


# ---- the garage ---------------------------------------------------------------------------------

def garage_pictures():
    """The garage: the hangar panel, the bays of the slots, their outlines, locks, covers and
    ribbons, the thermometer's bar end and marks, the paging, tune, shop and close buttons, the
    star, the empty bay, the tune sign and the shadow under a tank."""
    pics = {}
    shadow = KIT['shadow_dy']
    cream = KIT['cream']

    # The hangar: a khaki panel, an olive header band and five steel columns 136 wide from x 40.
    w, h = 760, 590
    body = plate(0, 0, w, h - shadow, 'khaki')
    body += ['<rect x="14" y="44" width="732" height="%s" rx="10" fill="%s" stroke="%s" stroke-width="2"/>'
             % (f(h - 44 - 80), KIT['khaki'][2], OUT)]
    for k in range(5):
        x = 40 + 136 * k
        body.append('<rect x="%s" y="140" width="130" height="344" rx="8" fill="%s" stroke="%s" stroke-width="2"/>'
                    % (f(x + 3), KIT['steel'][2], OUT))
        body.append('<path d="M%s 143 H%s" stroke="%s" stroke-width="1"/>' % (f(x + 11), f(x + 125), KIT['steel'][1]))
    body += plate(250, 6, 260, 34, 'olive', corner=10)
    pics['GaragePanel'] = svg(w, h, body, 'the hangar panel, 760 x 590; five columns 136 wide from x 40')

    # A bay of a slot (126 x 90), its dashed empty underlay, and the outline's three faces.
    bw, bh = 126, 90
    pics['GarageBay'] = svg(bw, bh, ['<rect x="1" y="1" width="%s" height="%s" rx="8" fill="%s" stroke="%s" stroke-width="2"/>'
                                     % (f(bw - 2), f(bh - 2), KIT['steel'][0], OUT),
                                     '<path d="M10 %s H%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                                     % (f(bh - 12), f(bw - 10), KIT['steel'][2])], 'the bay of one slot')
    pics['GarageFreeBay'] = svg(124, 88, ['<rect x="3" y="3" width="118" height="82" rx="8" fill="%s" fill-opacity="0.6" '
                                          'stroke="%s" stroke-width="2" stroke-dasharray="7 5"/>' % (KIT['steel'][2], cream)],
                                'an empty bay: dashed cream border')
    for frame, (colour, width) in enumerate(((None, 0), (KIT['gold'], 4), (shade(KIT['gold'], -KIT['pressed_darker']), 5))):
        body = ['<rect x="0" y="0" width="%s" height="%s" rx="9" fill="#000000" fill-opacity="0"/>' % (f(bw), f(bh))]
        if colour:
            body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="9" fill="none" stroke="%s" stroke-width="%s"/>'
                        % (f(width / 2), f(width / 2), f(bw - width), f(bh - width), colour, f(width)))
        pics['GarageOutline_%02d' % frame] = svg(bw, bh, body, ('the outline, clear', 'the outline, lit',
                                                                'the outline, pressed')[frame])

    # The lock of a stock slot: closed, then 20 frames of the shackle lifting and the lock fading.
    for frame in range(21):
        t = frame / 20.0
        lift = 14 * min(1.0, t * 1.6)
        turn = -35 * max(0.0, (t - 0.4) / 0.6)
        fade = 1.0 - max(0.0, (t - 0.55) / 0.45)
        body = ['<g opacity="%s">' % f(fade),
                '<rect x="0" y="0" width="126" height="90" rx="8" fill="%s" fill-opacity="0.55"/>' % OUT,
                '<path d="M52 %s V%s A11 11 0 0 1 74 %s V%s" fill="none" stroke="%s" stroke-width="9" '
                'stroke-linecap="round" transform="rotate(%s 74 %s)"/>'
                % (f(44 - lift), f(34 - lift), f(34 - lift), f(44 - lift), OUT, f(turn), f(44 - lift)),
                '<path d="M52 %s V%s A11 11 0 0 1 74 %s V%s" fill="none" stroke="%s" stroke-width="4" '
                'stroke-linecap="round" transform="rotate(%s 74 %s)"/>'
                % (f(44 - lift), f(34 - lift), f(34 - lift), f(44 - lift), KIT['locked'], f(turn), f(44 - lift)),
                '<rect x="44" y="42" width="38" height="32" rx="6" fill="%s" stroke="%s" stroke-width="%s"/>'
                % (KIT['gold'], OUT, OW),
                '<path d="M50 46 H76" stroke="%s" stroke-width="1"/>' % shade(KIT['gold'], 0.45),
                '<circle cx="63" cy="56" r="4" fill="%s"/>' % OUT,
                '<path d="M63 58 V66" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % OUT,
                '</g>']
        pics['GarageLock_%02d' % frame] = svg(126, 90, body, 'the lock, frame %d of the opening' % frame)
    pics['GarageCover'] = svg(126, 90, ['<rect x="0" y="0" width="126" height="90" rx="8" fill="%s" fill-opacity="0.8"/>' % KIT['locked'],
                                        '<path d="M0 60 L60 0 H80 L0 80 Z M46 90 L126 10 V30 L66 90 Z" fill="%s" fill-opacity="0.25"/>' % OUT,
                                        '<rect x="49" y="36" width="28" height="24" rx="5" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['locked'], OUT),
                                        '<path d="M55 37 V31 A8 8 0 0 1 71 31 V37" fill="none" stroke="%s" stroke-width="3"/>' % OUT],
                                'the cover of a custom slot that cannot be used')
    body = ['<path d="M2 4 H58 L50 13 L58 22 H2 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (KIT['danger'], OUT),
            '<path d="M6 7 H52" stroke="%s" stroke-width="1"/>' % shade(KIT['danger'], 0.35)]
    pics['GarageNewRibbon'] = svg(60, 26, body, 'the "NEW" ribbon; its text is a field of the clip')

    # Level badge of a stock slot and the player's level badge.
    pics['GarageLevelTag'] = svg(40, 22, ['<rect x="1" y="1" width="38" height="20" rx="6" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['gold'], OUT)],
                                 'the unlock-level tag of a stock slot')
    r = 24
    pics['GarageLevelBadge'] = svg(54, 58, ['<circle cx="27" cy="%s" r="%s" fill="#000000" fill-opacity="%s"/>' % (f(27 + shadow), f(r), f(KIT['shadow_alpha'])),
                                            '<circle cx="27" cy="27" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(r), KIT['gold'], OUT, OW),
                                            '<path d="M12 20 A17 17 0 0 1 42 20" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % shade(KIT['gold'], 0.45)],
                                   'the player\'s level badge')
    pics['GarageXPPlate'] = svg(300, 40, plate(0, 0, 300, 36, 'steel', corner=10), 'the plate of the XP caption')

    # The thermometer: its track, the glossy bar end the bar is made of, the left cap and the marks.
    pics['GarageBarTrack'] = svg(688, 24, ['<rect x="1" y="1" width="686" height="22" rx="11" fill="%s" stroke="%s" stroke-width="2"/>' % (OUT, OUT)],
                                 'the dark track under the bar')
    body = ['<rect x="0" y="0" width="40" height="16" fill="%s"/>' % KIT['steel'][1],
            '<rect x="0" y="2" width="40" height="5" fill="%s"/>' % shade(KIT['steel'][1], 0.45),
            '<rect x="0" y="12" width="40" height="4" fill="%s"/>' % KIT['steel'][0],
            '<path d="M32 0 H34 A8 8 0 0 1 34 16 H32 Z" fill="%s"/>' % shade(KIT['steel'][1], 0.2)]
    pics['GarageBlueFilling'] = svg(40, 16, body, 'the glossy end of the XP bar, 40 x 16')
    pics['GarageBarCap'] = svg(12, 16, ['<path d="M12 0 H8 A8 8 0 0 0 8 16 H12 Z" fill="%s"/>' % KIT['steel'][1]],
                               'the bar\'s rounded left cap')
    pics['GarageMarkWhite'] = svg(24, 24, ['<circle cx="12" cy="12" r="9" fill="%s" stroke="%s" stroke-width="%s"/>' % (cream, OUT, OW),
                                           '<circle cx="12" cy="12" r="4" fill="%s"/>' % KIT['go']], 'a lit mark of the bar')
    pics['GarageMarkGrey'] = svg(24, 24, ['<circle cx="12" cy="12" r="9" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['locked'], OUT, OW)],
                                 'a dark mark of the bar')
    pics['GarageRowFill'] = svg(130, 344, ['<rect x="0" y="0" width="130" height="344" rx="8" fill="%s" fill-opacity="0.5"/>' % KIT['steel'][1]],
                                'the blue fill of a column')

    # Buttons: paging (dimmed, rest, over, pressed), tune, shop (dimmed) and close.
    faces = ((0.0, 0), (KIT['over_lighter'], 0), (-KIT['pressed_darker'], KIT['pressed_dy']))
    for side, name in ((-1, 'Left'), (1, 'Right')):
        for frame in range(4):
            bw, bh = 40, 84
            if frame == 0:
                body = plate(0, 0, bw, bh - shadow, 'steel', corner=KIT['button_corner'])
                body.append('<rect x="1.5" y="1.5" width="%s" height="%s" rx="8" fill="%s" fill-opacity="0.55"/>' % (f(bw - 3), f(bh - 3 - shadow), KIT['locked']))
                dy = 0
            else:
                lighten, dy = faces[frame - 1]
                body = plate(0, 0, bw, bh - shadow, 'olive', corner=KIT['button_corner'], dy=dy, lighten=lighten)
            cx, cy = 20, 40 + dy
            tip = cx + 8 * side
            body.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"%s/>'
                        % (f(cx - 7 * side), f(cy - 13), f(tip), f(cy), f(cx - 7 * side), f(cy + 13), cream, OUT,
                           ' fill-opacity="0.5"' if frame == 0 else ''))
            pics['GarageScroll%s_%02d' % (name, frame)] = svg(bw, bh + KIT['pressed_dy'], body,
                                                              'the %s paging button, frame %d' % (name.lower(), frame + 1))
    for frame, (lighten, dy) in enumerate(faces):
        pics['GarageTuneButton_%02d' % frame] = svg(220, 52 + KIT['pressed_dy'],
                                                    plate(0, 0, 220, 48, 'olive', corner=KIT['button_corner'], dy=dy, lighten=lighten),
                                                    'the tune button, frame %d' % (frame + 1))
        body = plate(0, 0, 48, 44, 'steel', corner=KIT['button_corner'], dy=dy, lighten=lighten)
        body.append('<path d="M16 %s L32 %s M32 %s L16 %s" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % (f(13 + dy), f(29 + dy), f(13 + dy), f(29 + dy), OUT))
        body.append('<path d="M16 %s L32 %s M32 %s L16 %s" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (f(13 + dy), f(29 + dy), f(13 + dy), f(29 + dy), cream))
        pics['GarageCloseButton_%02d' % frame] = svg(48, 48 + KIT['pressed_dy'], body, 'the close button, frame %d' % (frame + 1))
    body = plate(0, 0, 150, 48, 'steel', corner=KIT['button_corner'])
    body.append('<rect x="1.5" y="1.5" width="147" height="45" rx="8" fill="%s" fill-opacity="0.55"/>' % KIT['locked'])
    pics['GarageShopButton'] = svg(150, 52, body, 'the shop button, dimmed: it is denied')

    # The star, the tune sign (a wrench and a plus) and the shadow under a built tank.
    pts = []
    import math
    for i in range(10):
        rr = 15 if i % 2 == 0 else 6.5
        a = math.pi / 2 + i * math.pi / 5
        pts.append('%s %s' % (f(17 + rr * math.cos(a)), f(17 - rr * math.sin(a))))
    pics['GarageStar'] = svg(34, 34, ['<path d="M%s Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (' L'.join(pts), KIT['gold'], OUT, OW)],
                             'the selected-tank star')
    body = ['<path d="M10 38 L26 22" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % OUT,
            '<path d="M10 38 L26 22" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % cream,
            '<circle cx="29" cy="19" r="9" fill="%s" stroke="%s" stroke-width="%s"/>' % (cream, OUT, OW),
            '<path d="M29 10 L34 15 L31 19 L27 17 Z" fill="%s"/>' % KIT['steel'][0],
            '<circle cx="38" cy="36" r="9" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['go'], OUT, OW),
            '<path d="M38 31 V41 M33 36 H43" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % cream]
    pics['GarageTuneSign'] = svg(48, 48, body, 'the sign of a free custom slot: a wrench and a plus')
    pics['GarageShadeCircle'] = svg(100, 16, ['<ellipse cx="50" cy="8" rx="48" ry="7" fill="#000000" fill-opacity="0.35"/>'],
                                    'the shadow under a built tank')
    return pics




def button_faces(name, w, h, tone, note, icon=None):
    """Three faces of a raised button: rest, over (lighter), pressed (darker, 2 px lower). `icon`
    draws the face's picture given the vertical offset of the frame."""
    pics = {}
    states = ((0.0, 0), (KIT['over_lighter'], 0), (-KIT['pressed_darker'], KIT['pressed_dy']))
    for frame, (lighten, dy) in enumerate(states):
        body = plate(0, 0, w, h - KIT['shadow_dy'], tone, corner=KIT['button_corner'], dy=dy, lighten=lighten)
        if icon:
            body += icon(dy)
        pics['%s_%02d' % (name, frame)] = svg(w, h + KIT['pressed_dy'], body,
                                              '%s%s' % (note, ('', ' under the pointer', ' pressed')[frame]))
    return pics


def cream_path(d, dy, width=None):
    """A cream icon stroke with the outline colour around it."""
    width = width or 5
    return ['<path d="%s" transform="translate(0 %s)" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, f(dy), OUT, f(width + 4)),
            '<path d="%s" transform="translate(0 %s)" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, f(dy), KIT['cream'], f(width))]


def cream_shape(d, dy):
    """A filled cream icon shape with the outline around it."""
    return ['<path d="%s" transform="translate(0 %s)" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (d, f(dy), KIT['cream'], OUT)]


def menu_pictures():
    pics = {}
    # The bottom bar's back button: steel, a cream arrow pointing left (the label is a text field).
    pics.update(button_faces('MenuBackBtn', 132, 54, 'steel', 'the back button',
                             lambda dy: cream_path('M36 25 H16 M25 15 L15 25 L25 35', dy)))
    # The top bar: an olive strip holding five square icon buttons.
    w, h = 330, 62
    pics['MenuTopStrip'] = svg(w, h, plate(0, 0, w, h - KIT['shadow_dy'], 'olive'), 'the strip of the top bar')
    icons = {
        'Credits': lambda dy: cream_shape('M22 10 L26 19 L36 20 L28.5 26.5 L31 36 L22 31 L13 36 L15.5 26.5 L8 20 L18 19 Z', dy),
        'Leaders': lambda dy: cream_shape('M8 36 V24 H16 V36 Z M18 36 V13 H26 V36 Z M28 36 V20 H36 V36 Z', dy),
        'Soon': lambda dy: cream_path('M14 36 V9', dy, 4) + cream_shape('M15 10 H34 L29 16 L34 22 H15 Z', dy),
        'Join': lambda dy: cream_shape('M17 9 A6 6 0 1 1 16.99 9 Z M7 34 Q7 22 17 22 Q27 22 27 34 Z', dy) + cream_path('M33 15 V27 M27 21 H39', dy, 4),
        'Help': lambda dy: cream_path('M15 16 Q15 9 22 9 Q29 9 29 15 Q29 20 22 23 V26', dy, 5) + cream_shape('M22 31 A2.8 2.8 0 1 1 21.99 31 Z', dy),
    }
    for key, icon in icons.items():
        pics.update(button_faces('MenuTop%s' % key, 44, 44, 'steel', 'the top bar\'s %s button' % key.lower(), icon))
    # The quit confirmation and pause body: a khaki panel with wide buttons and a sound toggle.
    w, h = 300, 334
    pics['MenuPausePanel'] = svg(w, h, plate(0, 0, w, h - KIT['shadow_dy'], 'khaki'), 'the pause and quit panel')
    pics.update(button_faces('MenuWideGo', 220, 50, 'go_tone', 'a wide green button'))
    pics.update(button_faces('MenuWideDanger', 220, 50, 'danger_tone', 'a wide red button'))
    pics.update(button_faces('MenuWideOlive', 220, 50, 'olive', 'a wide olive button'))
    speaker = 'M9 18 H15 L23 11 V33 L15 26 H9 Z'
    pics.update(button_faces('MenuSoundOn', 50, 50, 'steel', 'the sound button (sound on)',
                             lambda dy: cream_shape(speaker, dy) + cream_path('M28 16 Q32 22 28 28 M32 12 Q39 22 32 32', dy, 3)))
    pics.update(button_faces('MenuSoundOff', 50, 50, 'steel', 'the sound button (muted)',
                             lambda dy: cream_shape(speaker, dy) + cream_path('M28 16 L38 28 M38 16 L28 28', dy, 3)))

    # The start screen: a warm backdrop, the garage bay the tank stands in, a nameplate, the big
    # play button, two menu buttons and the parts of the sound toggle.
    w, h = 420, 324
    body = plate(0, 0, w, h - KIT['shadow_dy'], 'khaki')
    # The tank's tracks stand at about y 281 of the bay, in the middle of its floor.
    body += ['<rect x="14" y="14" width="392" height="284" rx="8" fill="%s"/>' % KIT['khaki'][2],
             '<rect x="14" y="252" width="392" height="46" rx="6" fill="%s"/>' % KIT['olive'][2]]
    for i in range(7):
        body.append('<path d="M%s 24 V244" stroke="%s" stroke-width="2" stroke-opacity="0.35"/>' % (f(40 + i * 56), OUT))
    body.append('<path d="M14 252 H406" stroke="%s" stroke-width="3"/>' % OUT)
    pics['MenuPostGarage'] = svg(w, h, body, 'the garage bay on the start screen')
    pics['MenuNameplate'] = svg(340, 50, plate(0, 0, 340, 46, 'olive'), 'the plate behind the nickname')
    body = plate(0, 0, 240, 92, 'go_tone', corner=KIT['button_corner'])
    body += cream_shape('M186 26 L212 46 L186 66 Z', 0)
    pics['MenuPlayBtn'] = svg(240, 96, body, 'the play button (its label is a text field)')
    pics['MenuPostBtn'] = svg(190, 62, plate(0, 0, 190, 58, 'olive', corner=KIT['button_corner']),
                              'a start-screen button (its label is a text field)')
    pics['MenuSoundPlate'] = svg(56, 60, plate(0, 0, 56, 56, 'steel', corner=KIT['button_corner']), 'the sound toggle\'s plate')
    pics['MenuSoundBee'] = svg(40, 40, cream_shape(speaker, -2) + cream_path('M28 14 Q33 20 28 26', -2, 3),
                               'the loudspeaker of the sound toggle')
    pics['MenuSoundCloseFrame'] = svg(44, 44, ['<circle cx="22" cy="22" r="18" fill="none" stroke="%s" stroke-width="7"/>' % OUT,
                                               '<circle cx="22" cy="22" r="18" fill="none" stroke="%s" stroke-width="4"/>' % KIT['danger']],
                                      'the ring of the muted sound toggle')
    pics['MenuSoundCloseBar'] = svg(44, 44, ['<path d="M9 35 L35 9" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % OUT,
                                             '<path d="M9 35 L35 9" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % KIT['danger']],
                                    'the bar of the muted sound toggle')
    return pics


def selection_pictures():
    """The faction, mission and level selection: faction cards, maps, mission and level plates,
    medals, padlocks, page dots, arrows and the level backdrops."""
    pics = {}
    sd = KIT['shadow_dy']
    emblems = {
        'Allies': ('olive', '<path d="M168 92 L184 140 L234 140 L194 170 L209 218 L168 188 L127 218 L142 170 L102 140 L152 140 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['cream'], OUT, OW)),
        'Soviet': ('steel', '<path d="M168 92 L184 140 L234 140 L194 170 L209 218 L168 188 L127 218 L142 170 L102 140 L152 140 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['danger'], OUT, OW)),
        'Germany': ('khaki', '<path d="M150 84 H186 V138 H240 V174 H186 V228 H150 V174 H96 V138 H150 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['locked'], OUT, OW)),
    }
    for name, (tone, emblem) in emblems.items():
        body = plate(0, 0, 336, 340 - sd, tone)
        body += ['<circle cx="168" cy="156" r="92" fill="%s" fill-opacity="0.5"/>' % KIT[tone][2], emblem]
        pics['FactionCard%s' % name] = svg(336, 340, body, 'the %s faction card (its name is a text field)' % name.lower())
    # The faction frame's arrows.
    for side, d in (('Left', 'M34 10 L12 32 L34 54'), ('Right', 'M14 10 L36 32 L14 54')):
        body = ['<path d="%s" fill="none" stroke="%s" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>' % (d, OUT),
                '<path d="%s" fill="none" stroke="%s" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>' % (d, KIT['go'])]
        pics['FactionArrow%s' % side] = svg(48, 64, body, 'the %s arrow of the faction carousel' % side.lower())
    pics['FactionTitlePlate'] = svg(440, 52, plate(0, 0, 440, 48, 'olive'), 'the plate of the faction title')
    pics['FactionDescPlate'] = svg(520, 58, plate(0, 0, 520, 54, 'khaki'), 'the plate of a faction description')
    # Page dots.
    pics['DotActive'] = svg(22, 22, ['<circle cx="11" cy="11" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (KIT['gold'], OUT)], 'the active page dot')
    pics['DotInactive'] = svg(22, 22, ['<circle cx="11" cy="11" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (KIT['khaki'][2], OUT)], 'an inactive page dot')
    # Medals: dim and lit.
    for size, name in ((22, 'Medal'), (18, 'MedalSmall')):
        r = size / 2 - 2
        c = size / 2
        pics['%sDim' % name] = svg(size, size, ['<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="0.55" stroke="%s" stroke-width="2"/>' % (f(c), f(c), f(r), KIT['locked'], OUT)], 'a medal not won')
        pics['%sLit' % name] = svg(size, size, ['<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (f(c), f(c), f(r), KIT['gold'], OUT),
                                                '<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (f(c), f(c), f(r - 3), shade(KIT['gold'], 0.45))], 'a medal won')
    # Padlocks: the body and the shackle, drawn separately so the shackle can rise.
    body = ['<rect x="4" y="4" width="56" height="46" rx="8" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['gold'], OUT, OW),
            '<circle cx="32" cy="24" r="6" fill="%s"/>' % OUT, '<rect x="29" y="26" width="6" height="14" rx="2" fill="%s"/>' % OUT]
    pics['PadlockBody'] = svg(64, 54, body, 'the body of a padlock')
    body = ['<path d="M10 40 V24 Q10 6 26 6 Q42 6 42 24 V40" fill="none" stroke="%s" stroke-width="12"/>' % OUT,
            '<path d="M10 40 V24 Q10 6 26 6 Q42 6 42 24 V40" fill="none" stroke="%s" stroke-width="6"/>' % KIT['locked']]
    pics['PadlockShackle'] = svg(52, 42, body, 'the shackle of a padlock')
    # Mission cards and level buttons.
    pics['MissionCardPlate'] = svg(180, 150, plate(0, 0, 180, 146, 'khaki'), 'a mission card')
    pics['LevelPlate'] = svg(68, 68, plate(0, 0, 68, 64, 'steel', corner=KIT['button_corner']), 'a level button')
    pics['LevelLockPlate'] = svg(68, 68, ['<rect x="1.5" y="1.5" width="65" height="61" rx="8" fill="%s" fill-opacity="0.55"/>' % KIT['locked']], 'the dimming of a locked level')
    # Small flags of the level map.
    for name, colours in (('Allies', ('#3E5A8A', KIT['cream'], '#B03A2E')), ('Soviet', ('#B03A2E', KIT['gold'], '#B03A2E')), ('Germany', ('#3F3F46', KIT['cream'], '#3F3F46'))):
        body = ['<path d="M6 4 V60" stroke="%s" stroke-width="4"/>' % OUT,
                '<rect x="8" y="6" width="50" height="34" rx="3" fill="%s" stroke="%s" stroke-width="3"/>' % (colours[0], OUT),
                '<circle cx="33" cy="23" r="8" fill="%s"/>' % colours[1]]
        pics['MapFlag%s' % name] = svg(62, 64, body, 'the %s flag of the level map' % name.lower())
    # The maps of the three factions and the level map: muted terrain, no outlines.
    for name, tint in (('Allies', ('#8C8A5E', '#A3A06C', '#6F7A4A')), ('Soviet', ('#8A8E88', '#A6AAA2', '#6C7470')), ('German', ('#8E7E62', '#A8977A', '#6E624A')), ('Single', ('#7F8666', '#989E7C', '#646B4E'))):
        body = ['<rect x="0" y="0" width="720" height="470" rx="%s" fill="%s"/>' % (f(KIT['panel_corner']), tint[0]),
                '<path d="M0 120 Q180 60 360 130 T720 110 V0 H0 Z" fill="%s" fill-opacity="0.6"/>' % tint[1],
                '<path d="M0 360 Q200 300 420 370 T720 340 V470 H0 Z" fill="%s" fill-opacity="0.6"/>' % tint[2],
                '<path d="M60 420 C200 300 300 260 380 220 S600 120 680 60" fill="none" stroke="%s" stroke-width="5" stroke-dasharray="14 10" stroke-opacity="0.5"/>' % OUT]
        pics['Map%s' % name] = svg(720, 470, body, 'a campaign map')
    return pics


def backdrop_pictures(names=None):
    """The ten level-selection backdrops, 760 x 590 landscapes of the theatres: muted, no outlines;
    far layers paler. Their sky is left clear: the moving menu backdrop shows above the horizon.
    `names` keeps only those (five fit one full-size page)."""
    scenes = {
        'bgdday': ('#9FB0B8', '#7E8F96', '#6A7A70', 'sea'),
        'bgtunisia': ('#D8C49A', '#C2A878', '#A88E60', 'dunes'),
        'bgegypt': ('#E0C890', '#C8AC74', '#AC8E5A', 'pyramids'),
        'bgardhennes': ('#B8C0C4', '#8E9A92', '#6E7C6E', 'forest'),
        'bgberlin': ('#A8A096', '#8A8278', '#6E665C', 'city'),
        'bgwolfenstein': ('#9A9AA6', '#7C7C88', '#5E5E6A', 'castle'),
        'bgmoscow': ('#C4C8CC', '#A4AAB0', '#868C90', 'domes'),
        'bgstalingrad': ('#B4A89C', '#948878', '#766A5C', 'ruins'),
        'bgleningrad': ('#B0BCC8', '#909CA8', '#748090', 'river'),
        'bgkursk': ('#C8C098', '#A8A078', '#88805C', 'fields'),
    }
    pics = {}
    for name, (sky, far, near, kind) in scenes.items():
        if names is not None and name not in names:
            continue
        body = ['<path d="M0 300 Q190 250 380 290 T760 280 V590 H0 Z" fill="%s"/>' % far]
        if kind == 'sea':
            body.append('<rect x="0" y="360" width="760" height="80" fill="%s"/>' % shade(sky, -0.15))
        elif kind in ('dunes', 'fields'):
            body.append('<path d="M0 360 Q120 320 260 350 T520 340 T760 350 V590 H0 Z" fill="%s"/>' % shade(far, 0.1))
        elif kind == 'pyramids':
            body.append('<path d="M420 300 L500 200 L580 300 Z M540 300 L600 230 L660 300 Z" fill="%s"/>' % shade(far, -0.1))
        elif kind == 'forest':
            for i in range(14):
                x = 20 + i * 55
                body.append('<path d="M%d 330 L%d 250 L%d 330 Z" fill="%s"/>' % (x, x + 20, x + 40, shade(far, -0.12)))
        elif kind in ('city', 'ruins'):
            for i in range(12):
                x = 10 + i * 64
                h = 60 + (i * 37) % 90
                body.append('<rect x="%d" y="%d" width="50" height="%d" fill="%s"/>' % (x, 320 - h, h, shade(far, -0.1)))
        elif kind == 'castle':
            body.append('<path d="M300 320 V200 H330 V180 H350 V200 H410 V180 H430 V200 H460 V320 Z" fill="%s"/>' % shade(far, -0.12))
        elif kind == 'domes':
            for x in (300, 380, 460):
                body.append('<path d="M%d 320 V250 Q%d 200 %d 250 V320 Z" fill="%s"/>' % (x - 25, x, x + 25, shade(far, -0.12)))
        elif kind == 'river':
            body.append('<path d="M0 380 Q380 340 760 390 V420 Q380 370 0 410 Z" fill="%s"/>' % shade(sky, -0.1))
        body.append('<path d="M0 450 Q200 420 400 445 T760 440 V590 H0 Z" fill="%s"/>' % near)
        pics[name] = svg(760, 590, body, 'the level-selection backdrop %s' % name)
    return pics


# ---- the mission screens: victory, new XP level ---------------------------------------------

MEDAL_TONES = {
    'Bronze': ('#C77B3A', '#E3A66E', '#8A4F1E'),
    'Silver': ('#B9C2CA', '#E4E9EE', '#7D8893'),
    'Gold': (KIT['gold'], shade(KIT['gold'], 0.45), shade(KIT['gold'], -0.3)),
    'Rest': (KIT['locked'], shade(KIT['locked'], 0.3), shade(KIT['locked'], -0.3)),
}


def medal(tone, ribbon):
    """A medal on its ribbon, 84 x 110: the ribbon's two tails above a disc with a star."""
    fill, light, dark = MEDAL_TONES[tone]
    r1, r2 = ribbon
    star = 'M42 52 L47 63 L59 64 L50 72 L53 84 L42 78 L31 84 L34 72 L25 64 L37 63 Z'
    return [
        '<path d="M22 4 H40 L48 44 H30 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (r1, OUT, OW),
        '<path d="M62 4 H44 L36 44 H54 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (r2, OUT, OW),
        '<circle cx="42" cy="%s" r="32" fill="#000000" fill-opacity="%s"/>' % (f(70 + KIT['shadow_dy']), f(KIT['shadow_alpha'])),
        '<circle cx="42" cy="70" r="32" fill="%s" stroke="%s" stroke-width="%s"/>' % (fill, OUT, OW),
        '<circle cx="42" cy="70" r="24" fill="none" stroke="%s" stroke-width="3"/>' % dark,
        '<path d="M20 58 A24 24 0 0 1 48 46" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % light,
        '<path d="%s" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (star, light, OUT),
    ]


def mission_screen_pictures():
    pics = {}
    sd = KIT['shadow_dy']
    # Victory: a khaki panel with a gold title ribbon; three medals; dark fields for the numbers.
    w, h = 520, 440
    pics['HudVictoryPanel'] = svg(w, h, plate(0, 0, w, h - sd, 'khaki'), 'the victory panel')
    w, h = 380, 64
    body = ['<path d="M4 14 H40 V58 H4 L18 36 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (shade(KIT['gold'], -0.3), OUT, OW),
            '<path d="M376 14 H340 V58 H376 L362 36 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (shade(KIT['gold'], -0.3), OUT, OW)]
    body += ['<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="#000000" fill-opacity="%s"/>' % (f(30 + OW / 2), f(2 + OW / 2 + sd), f(320 - OW), f(52 - OW), f(KIT['shadow_alpha'])),
             '<rect x="%s" y="%s" width="%s" height="%s" rx="10" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(30 + OW / 2), f(2 + OW / 2), f(320 - OW), f(52 - OW), KIT['gold'], OUT, OW),
             '<path d="M42 7 H338" stroke="%s" stroke-width="1.5" stroke-linecap="round"/>' % shade(KIT['gold'], 0.45)]
    pics['HudVictoryRibbon'] = svg(w, h, body, 'the gold title ribbon of the victory panel')
    pics['HudVictoryField'] = svg(440, 40, well(0, 0, 440, 40, 8), 'a dark field for a line of the victory panel')
    ribbons = {'Bronze': ('#3E5A8A', '#B03A2E'), 'Silver': ('#3E5A8A', KIT['cream']), 'Gold': ('#B03A2E', KIT['cream']),
               'Rest': (shade(KIT['locked'], 0.15), shade(KIT['locked'], -0.15))}
    for tone in ('Bronze', 'Silver', 'Gold'):
        pics['HudMedal%s' % tone] = svg(84, 110, medal(tone, ribbons[tone]), 'the %s medal, registered at its top left' % tone.lower())
    pics['HudMedalRest'] = svg(84, 110, medal('Rest', ribbons['Rest']), 'a medal not yet awarded, greyed')
    body = ['<path d="M30 0 L35 25 L60 30 L35 35 L30 60 L25 35 L0 30 L25 25 Z" fill="#FFFFFF" fill-opacity="0.9"/>']
    pics['HudMedalShine'] = svg(60, 60, body, 'the glint that crosses an awarded medal, drawn around its centre (30, 30)')
    # The victory buttons: play again (steel), next level (green), level map (olive).
    pics.update(button_faces('HudVictoryAgain', 96, 66, 'steel', 'the play-again button',
                             lambda dy: cream_path('M62 22 A17 17 0 1 0 65 38', dy, 6) + cream_shape('M56 12 L70 20 L57 30 Z', dy)))
    pics.update(button_faces('HudVictoryNext', 96, 66, 'go_tone', 'the next-level button',
                             lambda dy: cream_shape('M34 14 L64 31 L34 48 Z', dy)))
    pics.update(button_faces('HudVictoryExit', 96, 66, 'olive', 'the level-map button',
                             lambda dy: cream_shape('M28 16 H40 V28 H28 Z M44 16 H56 V28 H44 Z M60 16 H68 V28 H60 Z '
                                                    'M28 34 H40 V46 H28 Z M44 34 H56 V46 H44 Z M60 34 H68 V46 H60 Z', dy)))
    # New XP level: a khaki panel, a dark picture box, a green OK button and a red close button.
    w, h = 520, 420
    pics['HudXPLevelPanel'] = svg(w, h, plate(0, 0, w, h - sd, 'khaki'), 'the new XP level panel')
    pics['HudXPPictureBox'] = svg(300, 170, well(0, 0, 300, 170, 10), 'the box of the unlocked item\'s picture')
    pics.update(button_faces('HudXPOkButton', 180, 58, 'go_tone', 'the OK button of the new XP level panel'))
    pics.update(button_faces('HudXPCloseButton', 50, 50, 'danger_tone', 'the close button of the new XP level panel',
                             lambda dy: cream_path('M16 15 L34 33 M34 15 L16 33', dy, 5)))
    # The faction heads: a helmet on a disc in each faction's colour.
    for n, tone in ((1, '#3E5A8A'), (2, '#B03A2E'), (3, '#3F3F46')):
        body = ['<circle cx="36" cy="%s" r="32" fill="#000000" fill-opacity="%s"/>' % (f(36 + sd), f(KIT['shadow_alpha'])),
                '<circle cx="36" cy="36" r="32" fill="%s" stroke="%s" stroke-width="%s"/>' % (tone, OUT, OW),
                '<path d="M16 42 Q16 16 36 16 Q56 16 56 42 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['olive'][0], OUT, OW),
                '<path d="M10 44 H62" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % OUT,
                '<path d="M10 44 H62" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % KIT['olive'][1],
                '<circle cx="36" cy="30" r="4" fill="%s"/>' % KIT['gold']]
        pics['HudFactionHead_%02d' % n] = svg(72, 76, body, 'the helmet of faction %d' % n)
    return pics


# ---- the information overlays, the profile dialog and the keyboard's icons -----------------------

def overlays_pictures():
    """The end screen, the help screen, the credits, the mechanic and the profile dialog: their
    panels, wells, buttons and pictures."""
    pics = {}
    sd = KIT['shadow_dy']
    cream = KIT['cream']
    faces = ((0.0, 0), (KIT['over_lighter'], 0), (-KIT['pressed_darker'], KIT['pressed_dy']))

    def panel_with_header(w, h, header_h, note):
        body = plate(0, 0, w, h - sd, 'khaki')
        body += plate(14, 12, w - 28, header_h, 'olive', corner=10)
        return svg(w, h, body, note)

    # The end screen, 746 x 580: a khaki panel, the title band, a gold medal and a dark well for the
    # news of the campaigns to come.
    w, h = 746, 580
    body = plate(0, 0, w, h - sd, 'khaki')
    body += plate(14, 12, w - 28, 64, 'olive', corner=10)
    body += well(40, 318, w - 80, 150, 10)
    body += ['<path d="M343 92 L373 150 L403 92 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['danger'], OUT, OW),
             '<circle cx="373" cy="196" r="52" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['gold'], OUT, OW),
             '<circle cx="373" cy="196" r="38" fill="none" stroke="%s" stroke-width="3"/>' % shade(KIT['gold'], 0.45),
             '<path d="M373 168 L381 188 L402 188 L385 201 L391 222 L373 209 L355 222 L361 201 L344 188 L365 188 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (shade(KIT['gold'], -0.25), OUT)]
    pics['OverlayEndPanel'] = svg(w, h, body, 'the end screen, 746 x 580: title band, medal and the well of news')
    # A round-cornered close button: three faces with a cream cross.
    for frame, (lighten, dy) in enumerate(faces):
        body = plate(0, 0, 56, 52, 'danger_tone', corner=KIT['button_corner'], dy=dy, lighten=lighten)
        for colour, width in ((OUT, 10), (cream, 5)):
            body.append('<path d="M19 %s L37 %s M37 %s L19 %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                        % (f(15 + dy), f(33 + dy), f(15 + dy), f(33 + dy), colour, width))
        pics['OverlayCloseBtn_%02d' % frame] = svg(56, 56 + KIT['pressed_dy'], body, 'the close button, frame %d' % (frame + 1))
    # The share button, dimmed: it does nothing (its label is a text field).
    body = plate(0, 0, 220, 56, 'steel', corner=KIT['button_corner'])
    body.append('<rect x="1.5" y="1.5" width="217" height="53" rx="8" fill="%s" fill-opacity="0.55"/>' % KIT['locked'])
    pics['OverlayShareBtn'] = svg(220, 60, body, 'the share button, dimmed')

    # The help screen, 720 x 540 (the clip puts its centre at the origin): four wells.
    w, h = 720, 540
    body = plate(0, 0, w, h - sd, 'khaki')
    body += plate(14, 12, w - 28, 54, 'olive', corner=10)
    for x, y in ((26, 80), (370, 80), (26, 300), (370, 300)):
        body.append('<rect x="%s" y="%s" width="324" height="206" rx="10" fill="%s" stroke="%s" stroke-width="2"/>'
                    % (f(x), f(y), KIT['khaki'][2], OUT))
    pics['OverlayHelpPanel'] = svg(w, h, body, 'the help screen, 720 x 540, four sections')
    # Aiming: a small tank, its raised barrel and the dotted flight of the shell.
    body = ['<path d="M30 58 Q80 -6 150 40" fill="none" stroke="%s" stroke-width="3" stroke-dasharray="2 7" stroke-linecap="round"/>' % cream,
            '<path d="M34 52 L58 36" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % OUT,
            '<path d="M34 52 L58 36" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % KIT['olive'][1],
            '<rect x="8" y="58" width="52" height="16" rx="6" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['olive'][0], OUT, OW),
            '<path d="M18 58 Q22 44 34 44 Q46 44 48 58 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['olive'][1], OUT, OW),
            '<rect x="4" y="72" width="60" height="12" rx="6" fill="%s" stroke="%s" stroke-width="2"/>' % (OUT, OUT)]
    for cx in (14, 26, 38, 50):
        body.append('<circle cx="%d" cy="78" r="3" fill="%s"/>' % (cx, KIT['locked']))
    body.append('<circle cx="150" cy="40" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['gold'], OUT))
    pics['OverlayHelpAim'] = svg(164, 88, body, 'aiming: the tank, its barrel and the dotted flight')
    # Supply: a plane dropping a crate under a parachute.
    body = ['<path d="M8 22 H92 Q106 22 106 30 Q106 38 92 38 H8 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['steel'][0], OUT, OW),
            '<path d="M40 30 L58 6 H70 L60 30 Z M40 30 L58 54 H70 L60 30 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (KIT['steel'][1], OUT),
            '<path d="M8 22 L2 10 H14 L20 22 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (KIT['steel'][1], OUT),
            '<path d="M112 58 Q132 36 152 58 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (cream, OUT),
            '<path d="M114 58 L128 76 M150 58 L136 76" stroke="%s" stroke-width="1.5"/>' % OUT,
            '<rect x="122" y="74" width="20" height="16" rx="2" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['khaki'][2], OUT),
            '<path d="M122 82 H142" stroke="%s" stroke-width="1.5"/>' % OUT]
    pics['OverlayHelpSupply'] = svg(160, 94, body, 'the supply plane and its crate')

    # The credits, 740 x 560 (the clip puts its horizontal centre at the origin): the title band
    # and the dark well the roll runs in.
    w, h = 740, 560
    body = plate(0, 0, w, h - sd, 'khaki')
    body += plate(14, 12, w - 28, 60, 'olive', corner=10)
    body += well(30, 88, w - 60, 440, 10)
    pics['OverlayCreditsPanel'] = svg(w, h, body, 'the credits, 740 x 560, with the well of the roll')

    # The mechanic on his plank, which hangs from two chains; the chains are drawn on their own
    # (one link family) so the clip can make them as long as it needs.
    body = ['<ellipse cx="130" cy="292" rx="96" ry="6" fill="#000000" fill-opacity="0.25"/>',
            '<rect x="24" y="262" width="212" height="22" rx="6" fill="%s" stroke="%s" stroke-width="%s"/>' % ('#8A6136', OUT, OW),
            '<path d="M34 270 H226" stroke="%s" stroke-width="1.5"/>' % '#6B4626',
            # legs and boots
            '<path d="M104 262 V218 H124 V262 Z M136 262 V218 H156 V262 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['steel'][0], OUT, OW),
            '<path d="M96 262 H126 V254 Q112 248 100 252 Z M134 262 H164 V254 Q150 248 138 252 Z" fill="%s" stroke="%s" stroke-width="2.5"/>' % (OUT, OUT),
            # body in overalls
            '<path d="M92 224 Q90 150 130 146 Q170 150 168 224 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['steel'][0], OUT, OW),
            '<rect x="108" y="168" width="44" height="34" rx="5" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['steel'][1], OUT),
            '<circle cx="112" cy="164" r="3" fill="%s"/>' % KIT['gold'], '<circle cx="148" cy="164" r="3" fill="%s"/>' % KIT['gold'],
            # arms up to the chains
            '<path d="M96 172 Q64 150 50 96" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % OUT,
            '<path d="M96 172 Q64 150 50 96" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % KIT['steel'][0],
            '<path d="M164 172 Q196 150 210 96" fill="none" stroke="%s" stroke-width="18" stroke-linecap="round"/>' % OUT,
            '<path d="M164 172 Q196 150 210 96" fill="none" stroke="%s" stroke-width="11" stroke-linecap="round"/>' % KIT['steel'][0],
            '<circle cx="50" cy="92" r="10" fill="#E8B890" stroke="%s" stroke-width="2.5"/>' % OUT,
            '<circle cx="210" cy="92" r="10" fill="#E8B890" stroke="%s" stroke-width="2.5"/>' % OUT,
            # head, cap, moustache
            '<circle cx="130" cy="118" r="30" fill="#E8B890" stroke="%s" stroke-width="%s"/>' % (OUT, OW),
            '<path d="M98 110 Q100 78 130 78 Q160 78 162 110 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['olive'][0], OUT, OW),
            '<path d="M98 110 H176 Q178 118 166 118 H98 Z" fill="%s" stroke="%s" stroke-width="2.5" stroke-linejoin="round"/>' % (KIT['olive'][2], OUT),
            '<circle cx="120" cy="122" r="3.5" fill="%s"/>' % OUT, '<circle cx="142" cy="122" r="3.5" fill="%s"/>' % OUT,
            '<path d="M114 136 Q122 130 130 136 Q138 130 146 136 Q138 142 130 138 Q122 142 114 136 Z" fill="%s" stroke="%s" stroke-width="1.5"/>' % ('#6B4626', OUT),
            # the wrench in his belt
            '<path d="M160 214 L186 238" stroke="%s" stroke-width="9" stroke-linecap="round"/>' % OUT,
            '<path d="M160 214 L186 238" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % KIT['locked'],
            '<circle cx="189" cy="241" r="7" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['locked'], OUT)]
    pics['OverlayMechanic'] = svg(260, 300, body, 'the mechanic on his plank; the chains meet the plank at x 40 and 220')
    body = []
    for i in range(6):
        y = i * 20
        body.append('<rect x="2" y="%s" width="12" height="22" rx="6" fill="none" stroke="%s" stroke-width="6"/>' % (f(y), OUT))
        body.append('<rect x="2" y="%s" width="12" height="22" rx="6" fill="none" stroke="%s" stroke-width="3"/>' % (f(y), KIT['locked']))
    pics['OverlayChain'] = svg(16, 122, body, 'six links of chain, 120 px from top to bottom')
    body = ['<path d="M20 4 H300 Q316 4 316 20 V104 Q316 120 300 120 H70 L34 148 L44 120 H20 Q4 120 4 104 V20 Q4 4 20 4 Z" '
            'fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (cream, OUT, OW)]
    pics['OverlayBubble'] = svg(320, 152, body, 'the mechanic\'s speech bubble; its tail points down left')

    # The profile dialog, 1000 x 500, drawn large because the dialog scales it down; the wells of
    # the two fields; Save and Close; the picker's flag slot.
    w, h = 1000, 500
    body = plate(0, 0, w, h - sd, 'khaki')
    body.append('<path d="M40 338 H960" stroke="%s" stroke-width="2" stroke-opacity="0.5"/>' % KIT['khaki'][2])
    pics['OverlayConfigPanel'] = svg(w, h, body, 'the profile dialog, 1000 x 500')
    body = ['<rect x="1.5" y="1.5" width="877" height="77" rx="12" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['steel'][2], OUT, OW),
            '<path d="M14 76 H866" stroke="%s" stroke-width="1"/>' % KIT['steel'][1]]
    pics['OverlayFieldWell'] = svg(880, 80, body, 'the well of a profile field, 880 x 80')
    for key, tone in (('Save', 'go_tone'), ('Close', 'danger_tone')):
        for frame, (lighten, dy) in enumerate(faces):
            pics['OverlayConfig%s_%02d' % (key, frame)] = svg(380, 110 + KIT['pressed_dy'],
                                                               plate(0, 0, 380, 110 - sd, tone, corner=KIT['button_corner'], dy=dy, lighten=lighten),
                                                               'the %s button of the profile, frame %d' % (key.lower(), frame + 1))
    pics['OverlayFlagSlot'] = svg(68, 48, ['<rect x="1" y="1" width="66" height="46" rx="6" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['khaki'][2], OUT)],
                                  'a slot of the flag picker')
    return pics


def keyboard_pictures():
    """The keyboard's key icons: white on the grey keys, with a dark rim like the labels' shadow."""
    def icon(d, fill=False):
        body = []
        for colour, width in (('#000000', 7), ('#FFFFFF', 3.5)):
            if fill:
                body.append('<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (d, colour, f(width - 1.5)))
            else:
                body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, f(width)))
        return svg(44, 44, body, 'a key icon')
    return {
        'KeyBoardUI_shift_icon': icon('M22 6 L38 24 H29 V38 H15 V24 H6 Z'),
        'KeyBoardUI_delete_icon': icon('M14 10 H38 V34 H14 L6 22 Z M20 16 L31 28 M31 16 L20 28'),
        'KeyBoardUI_space_icon': icon('M6 22 V32 H38 V22'),
        'KeyBoardUI_tab_icon': icon('M6 22 H32 M24 13 L33 22 L24 31 M38 11 V33'),
    }


WEST = ('bgdday', 'bgtunisia', 'bgegypt', 'bgardhennes', 'bgberlin')
EAST = ('bgwolfenstein', 'bgmoscow', 'bgstalingrad', 'bgleningrad', 'bgkursk')
def tutorial_picture(name):
    return name.startswith('HudTutorialPlate') or name == 'HudPretutorial'


# The tutorial's panels are drawn in the first battles only: an atlas of their own keeps them out of
# every other battle's pictures.
ATLASES = {'Hud': lambda: {k: v for k, v in hud_pictures().items() if not tutorial_picture(k)},
           'HudTutorial': lambda: {k: v for k, v in hud_pictures().items() if tutorial_picture(k)}, 'HelpA': lambda: help_pictures((0,)), 'HelpB': lambda: help_pictures((1,)),
           'HelpC': lambda: help_pictures((2,)), 'HelpD': lambda: help_pictures((3,)), 'Garage': garage_pictures, 'Menu': menu_pictures, 'Selection': selection_pictures,
           'BackdropsWest': lambda: backdrop_pictures(WEST), 'BackdropsEast': lambda: backdrop_pictures(EAST)}
# The tuning workshop's pictures live in their own module.
import tuning_art  # noqa: E402
ATLASES['Tuning'] = lambda: tuning_art.pictures(KIT, svg, plate, shade, f, well)
ATLASES.update({'Overlays': overlays_pictures, 'Keyboard': keyboard_pictures})



def leaderboard_pictures():
    """The leaderboard: the panel, the tabs, the row faces (normal, hovered, own), the head of a
    filled row, the tank panel with its shadow and pennant, the arrows, the like button, the back,
    garage and close buttons."""
    pics = {}
    sd = KIT['shadow_dy']
    w, h = 760, 590
    body = plate(0, 0, w, h - sd, 'khaki')
    body += ['<rect x="14" y="12" width="732" height="30" rx="8" fill="%s"/>' % KIT['olive'][0],
             '<rect x="24" y="90" width="712" height="424" rx="10" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['khaki'][2], OUT),
             '<rect x="30" y="96" width="700" height="24" rx="6" fill="%s"/>' % KIT['olive'][2]]
    pics['LeaderboardPanel'] = svg(w, h, body, 'the leaderboard panel: the list sits in the dark field')
    pics.update(button_faces('LeaderboardTab', 180, 44, 'steel', 'a tab of the leaderboard (its label is a text field)'))
    pics.update(button_faces('LeaderboardBtn', 150, 50, 'olive', 'a leaderboard button (its label is a text field)'))
    pics.update(button_faces('LeaderboardClose', 44, 44, 'danger_tone', 'the close button',
                             lambda dy: cream_path('M14 13 L28 27 M28 13 L14 27', dy, 4)))
    # Rows: 700 x 27, flat (the list is one surface); the outline is thin so that 15 stack cleanly.
    faces = (('#E3D3A0', OUT, 'a row'), (shade('#E3D3A0', 0.45), KIT['olive'][0], 'a row under the pointer or selected'),
             (KIT['gold'], OUT, 'the player\'s own row'))
    for i, (fill, stroke, note) in enumerate(faces):
        body = ['<rect x="1" y="1" width="698" height="25" rx="5" fill="%s" stroke="%s" stroke-width="%s"/>'
                % (fill, stroke, '2' if i == 1 else '1.5')]
        pics['LeaderboardRow_%02d' % i] = svg(700, 27, body, note)
    # The head of a filled row: a zombie soldier's face under a helmet.
    body = ['<circle cx="11" cy="13" r="8" fill="#8DB36B" stroke="%s" stroke-width="1.5"/>' % OUT,
            '<path d="M2 11 Q11 -1 20 11 Z" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (KIT['olive'][0], OUT),
            '<circle cx="8" cy="14" r="1.4" fill="%s"/>' % OUT, '<circle cx="14" cy="14" r="1.4" fill="%s"/>' % OUT,
            '<path d="M8 18 H14" stroke="%s" stroke-width="1.2"/>' % OUT]
    pics['LeaderboardHead'] = svg(22, 22, body, 'the head of a filled row')
    # The tank panel: 510 wide; the tank stands on the floor line at y 355.
    w, h = 510, 378
    body = plate(0, 0, w, h - sd, 'steel')
    body += ['<rect x="12" y="56" width="486" height="304" rx="8" fill="%s"/>' % KIT['steel'][2],
             '<rect x="12" y="330" width="486" height="30" rx="4" fill="%s"/>' % KIT['olive'][2],
             '<path d="M12 330 H498" stroke="%s" stroke-width="3"/>' % OUT]
    pics['LeaderboardTankPanel'] = svg(w, h, body, 'the tank panel (the name and the pennant are children)')
    pics['LeaderboardShadow'] = svg(240, 28, ['<ellipse cx="120" cy="14" rx="118" ry="12" fill="#000000" fill-opacity="0.3"/>'],
                                    'the shadow under the shown tank, centred on its clip')
    body = ['<path d="M4 2 V34" stroke="%s" stroke-width="3"/>' % OUT,
            '<path d="M6 4 H32 L26 11 L32 18 H6 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (KIT['gold'], OUT)]
    pics['LeaderboardPennant'] = svg(36, 36, body, 'the pennant of the tank panel')
    for side, d in (('Left', 'M30 10 L12 28 L30 46'), ('Right', 'M14 10 L32 28 L14 46')):
        for i, colour in enumerate((KIT['locked'], KIT['go'])):
            body = ['<path d="%s" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>' % (d, OUT),
                    '<path d="%s" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour)]
            pics['LeaderboardArrow%s_%02d' % (side, i)] = svg(44, 56, body, 'the %s arrow, %s' % (side.lower(), ('inactive', 'active')[i]))
    body = ['<path d="M30 44 L8 22 Q2 10 12 6 Q22 3 30 14 Q38 3 48 6 Q58 10 52 22 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (KIT['danger'], OUT, OW)]
    pics['LeaderboardLike'] = svg(60, 50, body, 'the like button of a tank')
    return pics


THEATRES = (('normandy', '#3E5A8A'), ('tunisia', '#C2A878'), ('egypt', '#AC8E5A'), ('ardhennes', '#6E7C6E'),
            ('berlin', '#6E665C'), ('wolfenstein', '#5E5E6A'), ('kursk', '#88805C'), ('leningrad', '#748090'),
            ('stalingrad', '#766A5C'), ('moscow', '#868C90'))


def collections_pictures():
    """The collections: the panel, one row plate per battle with its five item pictures (a medal,
    a helmet, a dog tag, a letter and a badge in the battle's colour), and the close, previous and
    next buttons."""
    pics = {}
    sd = KIT['shadow_dy']
    body = plate(0, 0, 760, 590 - sd, 'khaki')
    body += ['<rect x="14" y="12" width="732" height="30" rx="8" fill="%s"/>' % KIT['olive'][0]]
    pics['CollectionsPanel'] = svg(760, 590, body, 'the collections panel')
    items = (
        lambda c: ['<path d="M20 4 L28 4 L30 20 L18 20 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['danger'], OUT),
                   '<circle cx="24" cy="32" r="11" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['gold'], OUT, OW),
                   '<circle cx="24" cy="32" r="5" fill="%s"/>' % c],
        lambda c: ['<path d="M6 32 Q6 10 24 10 Q42 10 42 32 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (c, OUT, OW),
                   '<path d="M2 34 H46" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % OUT,
                   '<path d="M14 18 Q24 12 34 18" fill="none" stroke="%s" stroke-width="2"/>' % shade(c, 0.4)],
        lambda c: ['<path d="M24 2 V12" stroke="%s" stroke-width="2"/>' % OUT,
                   '<rect x="10" y="12" width="28" height="32" rx="8" fill="%s" stroke="%s" stroke-width="%s"/>' % (shade(c, 0.5), OUT, OW),
                   '<path d="M16 24 H32 M16 31 H28" stroke="%s" stroke-width="2"/>' % OUT],
        lambda c: ['<rect x="4" y="10" width="40" height="28" rx="3" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['khaki'][1], OUT, OW),
                   '<path d="M6 12 L24 27 L42 12" fill="none" stroke="%s" stroke-width="2"/>' % OUT,
                   '<circle cx="24" cy="30" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>' % (c, OUT)],
        lambda c: ['<path d="M24 4 L42 12 V26 Q42 38 24 44 Q6 38 6 26 V12 Z" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (c, OUT, OW),
                   '<path d="M24 14 L27 22 L35 22 L29 27 L31 35 L24 30 L17 35 L19 27 L13 22 L21 22 Z" fill="%s"/>' % KIT['cream']],
    )
    pics['CollectionsRow'] = svg(700, 140, plate(0, 0, 700, 140 - sd, 'olive'), 'the plate of a battle\'s row')
    for n, (name, colour) in enumerate(THEATRES, 1):
        for i, item in enumerate(items, 1):
            pics['CollectionsItem_%02d_%d' % (n, i)] = svg(48, 48, item(colour), 'item %d of %s' % (i, name))
    pics['CollectionsClose'] = svg(44, 48, plate(0, 0, 44, 44, 'danger_tone', corner=KIT['button_corner']) +
                                   cream_path('M14 13 L28 27 M28 13 L14 27', 0, 4), 'the close button')
    for side, d in (('Previous', 'M34 12 L16 30 L34 48'), ('Next', 'M18 12 L36 30 L18 48')):
        pics['Collections%s' % side] = svg(56, 64, plate(0, 0, 56, 60, 'steel', corner=KIT['button_corner']) + cream_path(d, 0, 6),
                                           'the %s page button' % side.lower())
    return pics


ATLASES['Leaderboard'] = leaderboard_pictures
ATLASES['Collections'] = collections_pictures

def wanted(root):
    global REPO
    REPO = root
    files, folders = {}, []
    for atlas, make in ATLASES.items():
        folder = os.path.join('assets', 'art', atlas)
        folders.append(folder)
        files.update({os.path.join(folder, name + '.svg'): text for name, text in make().items()})
    return files, folders


if __name__ == '__main__':
    sys.exit(generated_files.main('uikit', __doc__, wanted))
