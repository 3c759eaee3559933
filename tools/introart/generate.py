#!/usr/bin/env python3
"""Draws the intro film, its enlistment poster and its skip button: the pictures of the atlas Intro
and the clip document that plays them.

    python3 tools/introart/generate.py [--root REPO] [--check]

Writes assets/art/Intro/
  IntroDusk.svg        760 x 590  a dusk sky over a far front line (no outline: a backdrop)
  IntroFlash.svg       160 x 80   the glow of a distant gun on the horizon
  IntroRidge.svg       760 x 190  the near ridge the tank rolls along and the soldiers rise behind
  IntroTank.svg        300 x 150  a tank rolling in, facing right
  IntroSoldier.svg      80 x 130  a zombie soldier rising, arms up
  IntroTitlePlate.svg  480 x 100  the title: the game's gold wordmark, copied from the start-up logo
  IntroPoster.svg      340 x 460  the enlistment poster
  IntroSkip_00..02.svg  96 x 46   the skip button: rest, under the pointer, pressed
and assets/clips/intro.xml with the classes IntroMovieAsset (120 frames at 24 fps: the dusk front
fades in while guns flash far away, the tank rolls in, soldiers rise behind the ridge, the title),
EnlistPosterAsset (the poster, child `poster`, drawn around the clip's origin over a dim; the
intro places the clip at half its width and height, so the poster stands in the screen's middle)
and SkipbuttonIntro (3 frames, drawn around its origin).

Plates and buttons come from the UI kit's one table (tools/uikit/generate.py). The output is a pure
function of this script.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..'))
import generated_files  # noqa: E402

_spec = importlib.util.spec_from_file_location('uikit', os.path.join(HERE, '..', 'uikit', 'generate.py'))
uikit = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(uikit)
KIT, plate, svg, f, OUT, OW = uikit.KIT, uikit.plate, uikit.svg, uikit.f, uikit.OUT, uikit.OW

FOLDER = os.path.join('assets', 'art', 'Intro')
CLIPS = os.path.join('assets', 'clips', 'intro.xml')

OLIVE = KIT['olive']
KHAKI = KIT['khaki']
SKIN = ('#9DBF7A', '#BFD89F', '#6F8F52')  # the zombies' green


def poly(points, fill, width=OW):
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        ' '.join('%s,%s' % (f(x), f(y)) for x, y in points), fill, OUT, f(width))


def circle(cx, cy, r, fill, width=OW):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (f(cx), f(cy), f(r), fill, OUT, f(width))


def dusk():
    body = [
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#2E2440"/><stop offset="0.45" stop-color="#7A3F4E"/>'
        '<stop offset="0.8" stop-color="#D9783A"/><stop offset="1" stop-color="#F2B45A"/></linearGradient></defs>',
        '<rect width="760" height="590" fill="url(#sky)"/>',
        '<circle cx="560" cy="330" r="70" fill="#F7D27A" fill-opacity="0.55"/>',
        # Far hills, pale with distance, then a nearer darker line with ruined towers.
        '<path d="M0 360 Q90 330 180 352 T360 346 T540 338 T760 350 V590 H0 Z" fill="#8A5A5E" fill-opacity="0.8"/>',
        '<path d="M0 392 Q120 370 240 388 T480 380 T760 390 V590 H0 Z" fill="#5E3C48"/>',
        '<path d="M110 390 V352 H124 V342 H132 V390 Z M430 384 V338 L442 326 L454 338 V384 Z M620 388 V360 H640 V388 Z" fill="#4A2F3C"/>',
        '<rect y="430" width="760" height="160" fill="#3A2833"/>',
    ]
    # Smoke drifting over the front.
    for x, y, r in ((160, 340, 34), (200, 330, 26), (470, 326, 30), (505, 318, 22), (660, 344, 28)):
        body.append('<circle cx="%d" cy="%d" r="%d" fill="#6E5660" fill-opacity="0.45"/>' % (x, y, r))
    return svg(760, 590, body, 'the dusk front behind the intro film')


def flash():
    return svg(160, 80, [
        '<defs><radialGradient id="g"><stop offset="0" stop-color="#FFF1B0"/>'
        '<stop offset="0.35" stop-color="#F2A03A" stop-opacity="0.8"/>'
        '<stop offset="1" stop-color="#D9412B" stop-opacity="0"/></radialGradient></defs>',
        '<ellipse cx="80" cy="40" rx="80" ry="40" fill="url(#g)"/>',
    ], 'a gun flash far away (registration point: its centre at 80, 40)')


def ridge():
    return svg(760, 190, [
        '<path d="M0 40 Q120 18 260 34 T520 30 T760 38 V190 H0 Z" fill="%s" stroke="%s" stroke-width="%d"/>' % (OLIVE[2], OUT, OW),
        '<path d="M0 48 Q120 28 260 42 T520 38 T760 46" fill="none" stroke="%s" stroke-width="3"/>' % OLIVE[0],
        '<path d="M40 90 l12 -8 l10 8 M300 110 l14 -10 l12 10 M600 96 l10 -8 l12 8" fill="none" stroke="%s" stroke-width="3"/>' % OUT,
    ], 'the near ridge of the intro film')


def tank():
    body = [
        # Tracks and wheels.
        '<rect x="20" y="104" width="250" height="40" rx="20" fill="#3E3A34" stroke="%s" stroke-width="%d"/>' % (OUT, OW),
    ]
    for cx in (48, 94, 140, 186, 232):
        body.append(circle(cx, 124, 14, '#6B655A'))
        body.append('<circle cx="%d" cy="124" r="5" fill="%s"/>' % (cx, OUT))
    body += [
        poly([(14, 106), (34, 78), (250, 78), (282, 100), (276, 110), (14, 112)], OLIVE[0]),
        poly([(36, 80), (248, 80), (262, 90), (40, 90)], OLIVE[1], 2),
        # Turret and the long barrel.
        poly([(92, 78), (104, 44), (190, 40), (206, 78)], OLIVE[0]),
        poly([(106, 46), (188, 42), (192, 52), (106, 56)], OLIVE[1], 2),
        '<rect x="200" y="52" width="96" height="11" rx="3" fill="%s" stroke="%s" stroke-width="%d"/>' % (OLIVE[2], OUT, OW),
        '<circle cx="150" cy="64" r="9" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['cream'], OUT),
        poly([(150, 57), (152, 62), (157, 62), (153, 65), (155, 70), (150, 67), (145, 70), (147, 65), (143, 62), (148, 62)], KIT['go'], 1),
        # The hatch and the aerial.
        poly([(128, 44), (132, 34), (160, 33), (162, 42)], OLIVE[2], 2),
        '<line x1="112" y1="44" x2="98" y2="6" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % OUT,
    ]
    return svg(300, 150, body, 'the tank rolling into the intro film, facing right')


def soldier():
    body = [
        # Arms up, a torn uniform, a helmet; a friendly cartoon zombie.
        poly([(14, 48), (6, 10), (18, 8), (26, 46)], SKIN[0], 2.5),
        poly([(66, 48), (74, 10), (62, 8), (54, 46)], SKIN[0], 2.5),
        poly([(20, 56), (60, 56), (66, 130), (14, 130)], OLIVE[0]),
        poly([(22, 58), (38, 58), (34, 128), (17, 128)], OLIVE[1], 1),
        poly([(20, 56), (30, 46), (50, 46), (60, 56)], OLIVE[2], 2),
        circle(40, 36, 18, SKIN[0]),
        '<circle cx="33" cy="34" r="4" fill="#FFF6D8" stroke="%s" stroke-width="1.5"/><circle cx="47" cy="34" r="3" fill="#FFF6D8" stroke="%s" stroke-width="1.5"/>' % (OUT, OUT),
        '<path d="M32 46 Q40 42 48 46" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % OUT,
        poly([(18, 30), (22, 14), (58, 14), (62, 30)], OLIVE[2]),
    ]
    return svg(80, 130, body, 'a zombie soldier rising in the intro film')


def title_plate(root):
    """The film's title: the game's one wordmark, the very lettering of the start-up logo."""
    with open(os.path.join(root, 'assets', 'art', 'Startup', 'StartLogo_Title.svg'), encoding='utf-8') as fh:
        return fh.read()


def poster():
    w, h = 340, 460
    body = plate(0, 0, w, h - KIT['shadow_dy'], 'khaki')
    body += [
        '<rect x="22" y="22" width="296" height="300" rx="8" fill="#D9783A" stroke="%s" stroke-width="%d"/>' % (OUT, OW),
        '<path d="M25 240 Q100 210 170 232 T315 226 V319 H25 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (OLIVE[2], OUT),
        '<circle cx="170" cy="120" r="64" fill="#F2C230" fill-opacity="0.6"/>',
        # A soldier in his helmet looking out of the poster: the game's own call to arms.
        poly([(112, 318), (124, 232), (216, 232), (228, 318)], OLIVE[0]),
        poly([(126, 236), (150, 236), (144, 316), (116, 316)], OLIVE[1], 1.5),
        circle(170, 190, 40, KIT['cream']),
        '<circle cx="156" cy="186" r="5" fill="%s"/><circle cx="184" cy="186" r="5" fill="%s"/>' % (OUT, OUT),
        '<path d="M154 208 Q170 218 186 208" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % OUT,
        poly([(124, 180), (136, 130), (204, 130), (216, 180)], OLIVE[0]),
        poly([(138, 134), (202, 134), (206, 146), (134, 146)], OLIVE[1], 2),
        poly([(110, 178), (230, 178), (230, 190), (110, 190)], OLIVE[2]),
    ]
    return svg(w, h, body, 'the enlistment poster (registration point: its centre at 170, 228)')


def skip_button():
    return uikit.button_faces('IntroSkip', 96, 46, 'olive', 'the intro\'s skip button',
                              lambda dy: uikit.cream_shape('M64 14 L76 21 L64 28 Z M73 14 L85 21 L73 28 Z', dy))


def pictures(root):
    pics = {
        'IntroDusk': dusk(),
        'IntroFlash': flash(),
        'IntroRidge': ridge(),
        'IntroTank': tank(),
        'IntroSoldier': soldier(),
        'IntroTitlePlate': title_plate(root),
        'IntroPoster': poster(),
    }
    pics.update(skip_button())
    return pics


# ---- the film's timeline ----------------------------------------------------------------------

FPS = 24
# Keyframes: (frames, tween, {child: placement}). Children missing from a keyframe are not shown.
SOLDIERS = ((150, 0.9), (300, 1.0), (520, 0.85), (640, 0.95))


def placements(t):
    """Where everything stands at keyframe t (0 .. 5)."""
    sky = (0.25, 1, 1, 1, 1, 1)[t]
    flash1 = (0, 1, 0, 0.7, 0, 0)[t]
    flash2 = (0, 0, 1, 0, 0.6, 0)[t]
    tank_x = (-320, -150, 60, 200, 230, 240)[t]
    rise = (0, 0, 0, 0, 1, 1)[t]
    title = (0, 0, 0, 0, 0, 1)[t]
    return sky, flash1, flash2, tank_x, rise, title


KEYFRAMES = ((20, 'linear'), (20, 'linear'), (24, 'easeOut'), (24, 'easeOut'), (31, 'easeOut'), (1, 'none'))


def film_frame(t):
    sky, flash1, flash2, tank_x, rise, title = placements(t)
    frames, tween = KEYFRAMES[t]
    action = ' action="stop"' if t == len(KEYFRAMES) - 1 else ''
    out = ['    <frame duration="%d" tween="%s"%s>' % (frames, tween, action),
           '      <shape name="black"><rect width="760" height="590" fill="#000000"/></shape>',
           '      <image name="dusk" texture="IntroDusk" x="0" y="0" alpha="%s"/>' % f(sky),
           '      <image name="flash1" texture="IntroFlash" x="170" y="360" pivotX="80" pivotY="40" alpha="%s"/>' % f(flash1),
           '      <image name="flash2" texture="IntroFlash" x="520" y="350" pivotX="80" pivotY="40" scale="0.8" alpha="%s"/>' % f(flash2)]
    for k, (x, scale) in enumerate(SOLDIERS):
        # Behind the ridge until they rise, each a little after the one before.
        y = 470 - (100 + 12 * (k % 2)) * rise
        out.append('      <image name="soldier%d" texture="IntroSoldier" x="%d" y="%s" scale="%s"/>' % (k + 1, x, f(y), f(scale)))
    out += ['      <image name="ridge" texture="IntroRidge" x="0" y="400"/>',
            '      <image name="tank" texture="IntroTank" x="%s" y="298"/>' % f(tank_x),
            '      <image name="titlePlate" texture="IntroTitlePlate" x="140" y="100" alpha="%s"/>' % f(title),
            '    </frame>']
    return out


def clips():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- Written by tools/introart/generate.py; run it again after changing it. The intro film, its',
             '     poster and its skip button on the 760 x 590 design stage, pictures in the atlas Intro. -->',
             '<clips>',
             '  <!-- The film: %d frames at %d fps. Dusk over the front, far guns, the tank rolls in, soldiers' % (
                 sum(k[0] for k in KEYFRAMES), FPS),
             '       rise behind the ridge, the title. It stops on its last frame. -->',
             '  <class name="IntroMovieAsset" fps="%d" loop="false">' % FPS]
    for t in range(len(KEYFRAMES)):
        lines += film_frame(t)
    lines += ['  </class>',
              '',
              '  <!-- The enlistment poster around the clip\'s origin, over a dim of the whole stage; `poster` is',
              '       the tap target. -->',
              '  <class name="EnlistPosterAsset" fps="30">',
              '    <frame action="stop">',
              '      <shape name="dim" x="-380" y="-295"><rect width="760" height="590" fill="#000000" fillAlpha="0.7"/></shape>',
              '      <image name="poster" texture="IntroPoster" x="-170" y="-228"/>',
              '      <text name="call" font="BrumvaleDisplay" size="30" color="#2A2118" align="center" valign="center" '
              'x="-150" y="108" width="300" height="40">ENLIST NOW!</text>',
              '      <text name="tap" font="BrumvaleText" size="20" color="#2A2118" align="center" valign="center" '
              'x="-150" y="150" width="300" height="30">Tap the poster to fight</text>',
              '    </frame>',
              '  </class>',
              '',
              '  <!-- The skip button, 96 x 46 around its origin: frame 1 normal, 2 under the pointer, 3 pressed. -->',
              '  <class name="SkipbuttonIntro" fps="30">']
    for frame in range(3):
        dy = 2 if frame == 2 else 0
        lines += ['    <frame action="stop">',
                  '      <image name="face" texture="IntroSkip_%02d" x="-48" y="-23"/>' % frame,
                  '      <text name="label" font="BrumvaleDisplay" size="20" color="#F6EBD0" align="center" valign="center" '
                  'x="-44" y="%d" width="60" height="26">SKIP</text>' % (-16 + dy),
                  '    </frame>']
    lines += ['  </class>', '</clips>', '']
    return '\n'.join(lines)


def wanted(root):
    files = {os.path.join(FOLDER, name + '.svg'): text for name, text in pictures(root).items()}
    files[CLIPS] = clips()
    return files, [FOLDER]


if __name__ == '__main__':
    sys.exit(generated_files.main('introart', __doc__, wanted))
