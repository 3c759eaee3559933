"""The tuning workshop's pictures for the UI kit (tools/uikit/generate.py owns the shared values
and passes its drawing helpers in): the workshop panel, its buttons, the parts strip's frame, tile
glow and lock, the no-part sign, the floor shadow, the unsaved-tank warning and the save mechanic."""


def pictures(KIT, svg, plate, shade, f, well):
    pics = {}
    OUT, OW = KIT['outline'], KIT['outline_width']
    cream = KIT['cream']
    shadow = KIT['shadow_dy']
    faces = ((0.0, 0), (KIT['over_lighter'], 0), (-KIT['pressed_darker'], KIT['pressed_dy']))

    # The workshop: a khaki panel with an olive title band, a steel back wall with a pegboard of
    # tools, the concrete floor the tank stands on, and the dark tray of the parts strip.
    w, h = 760, 590
    body = plate(0, 0, w, h - shadow, 'khaki')
    body += ['<rect x="14" y="44" width="732" height="376" rx="10" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['steel'][2], OUT),
             '<path d="M24 54 H736" stroke="%s" stroke-width="1"/>' % KIT['steel'][1]]
    for i in range(9):
        x = 60 + i * 80
        body.append('<circle cx="%s" cy="96" r="3" fill="%s"/>' % (f(x), KIT['steel'][0]))
        body.append('<circle cx="%s" cy="136" r="3" fill="%s"/>' % (f(x + 40), KIT['steel'][0]))
    body += ['<path d="M14 330 H746 V410 Q746 420 736 420 H24 Q14 420 14 410 Z" fill="%s"/>' % KIT['khaki'][2],
             '<path d="M14 330 H746" stroke="%s" stroke-width="2"/>' % OUT,
             '<path d="M120 352 H640 M80 380 H680" stroke="%s" stroke-width="2" stroke-opacity="0.35"/>' % OUT]
    body += well(108, 436, 544, 70, 10)
    body += plate(250, 6, 260, 34, 'olive', corner=10)
    pics['TuningPanel'] = svg(w, h, body, 'the workshop panel, 760 x 590: back wall, floor, parts tray')

    pics['TuningFloorShadow'] = svg(360, 30, ['<ellipse cx="180" cy="15" rx="176" ry="13" fill="#000000" fill-opacity="0.35"/>'],
                                    'the floor shadow under the tank')

    def label_button(name, bw, bh, tone, note):
        for frame, (lighten, dy) in enumerate(faces):
            pics['%s_%02d' % (name, frame)] = svg(bw, bh + KIT['pressed_dy'],
                                                  plate(0, 0, bw, bh, tone, corner=KIT['button_corner'], dy=dy, lighten=lighten),
                                                  '%s, frame %d' % (note, frame + 1))

    label_button('TuningSaveButton', 140, 52, 'go_tone', 'the save button')
    label_button('TuningGarageButton', 104, 44, 'steel', 'the garage button')
    label_button('TuningOkButton', 130, 48, 'go_tone', 'the warning\'s save button')
    pics['TuningResetButton'] = svg(130, 54, plate(0, 0, 130, 52, 'danger_tone', corner=KIT['button_corner']),
                                    'the reset button (it grows when pressed)')

    # Previous and next part: steel buttons with a cream arrow.
    for side, name in ((-1, 'Prev'), (1, 'Next')):
        for frame, (lighten, dy) in enumerate(faces):
            bw, bh = 36, 56
            body = plate(0, 0, bw, bh, 'olive', corner=KIT['button_corner'], dy=dy, lighten=lighten)
            cx, cy = 18, 26 + dy
            body.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>'
                        % (f(cx - 6 * side), f(cy - 11), f(cx + 7 * side), f(cy), f(cx - 6 * side), f(cy + 11), cream, OUT))
            pics['Tuning%sButton_%02d' % (name, frame)] = svg(bw, bh + KIT['pressed_dy'], body,
                                                              'the %s part button, frame %d' % (name.lower(), frame + 1))

    # The send button (dimmed: denied) and the brumvale badge (no action).
    body = plate(0, 0, 48, 48, 'steel', corner=KIT['button_corner'])
    body += ['<path d="M12 24 L36 14 L28 36 L24 27 Z" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round"/>' % (cream, OUT),
             '<rect x="1.5" y="1.5" width="45" height="41" rx="8" fill="%s" fill-opacity="0.55"/>' % KIT['locked']]
    pics['TuningSendButton'] = svg(48, 50, body, 'the send button, dimmed: it is denied')
    body = plate(0, 0, 48, 48, 'olive', corner=KIT['button_corner'])
    body += ['<path d="M24 9 L38 17 V29 Q38 37 24 41 Q10 37 10 29 V17 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['gold'], OUT),
             '<path d="M18 24 L23 30 L31 19" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % OUT]
    pics['TuningBrumvaleBadge'] = svg(48, 50, body, 'the brumvale badge; it does nothing')

    # The tank's name plate.
    pics['TuningNamePlate'] = svg(260, 40, plate(0, 0, 260, 36, 'olive', corner=10), 'the plate of the tank\'s name')

    # The strip: the selection and hover frames (50 x 53), the new-part glow, the lock and the
    # no-part sign.
    pics['TuningFrameSelected'] = svg(50, 53, ['<rect x="2" y="2" width="46" height="49" rx="7" fill="none" stroke="%s" stroke-width="4"/>' % KIT['gold']],
                                      'the strip\'s selection frame')
    pics['TuningFrameOver'] = svg(50, 53, ['<rect x="2" y="2" width="46" height="49" rx="7" fill="%s" fill-opacity="0.12" stroke="%s" stroke-width="4"/>' % (cream, KIT['gold'])],
                                  'the frame over a tile: the selection frame and the hover frame')
    pics['TuningFrameClick'] = svg(50, 53, ['<rect x="2" y="2" width="46" height="49" rx="7" fill="none" stroke="%s" stroke-width="4"/>' % shade(KIT['gold'], -0.25)],
                                   'the pressed frame of a tile')
    pics['TuningGlow'] = svg(47, 49, ['<rect x="2" y="2" width="43" height="45" rx="8" fill="%s" fill-opacity="0.25" stroke="%s" stroke-width="3"/>' % (KIT['go'], KIT['go'])],
                             'the glow of a newly unlocked part')
    for frame in range(17):
        t = frame / 16.0
        lift = 9 * min(1.0, t * 1.6)
        fade = 1.0 - max(0.0, (t - 0.5) / 0.5)
        body = ['<g opacity="%s">' % f(fade),
                '<rect x="0" y="0" width="47" height="49" rx="7" fill="%s" fill-opacity="0.55"/>' % OUT,
                '<path d="M16 %s V%s A7.5 7.5 0 0 1 31 %s V%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                % (f(24 - lift), f(18 - lift), f(18 - lift), f(24 - lift), OUT),
                '<path d="M16 %s V%s A7.5 7.5 0 0 1 31 %s V%s" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
                % (f(24 - lift), f(18 - lift), f(18 - lift), f(24 - lift), KIT['locked']),
                '<rect x="11" y="22" width="25" height="20" rx="4" fill="%s" stroke="%s" stroke-width="2"/>' % (KIT['gold'], OUT),
                '<circle cx="23.5" cy="30" r="2.5" fill="%s"/>' % OUT,
                '<path d="M23.5 31 V36" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % OUT,
                '</g>']
        pics['TuningLock_%02d' % frame] = svg(47, 49, body, 'the lock of a tile, frame %d of the opening' % frame)
    body = ['<circle cx="20" cy="20" r="15" fill="none" stroke="%s" stroke-width="7"/>' % OUT,
            '<circle cx="20" cy="20" r="15" fill="none" stroke="%s" stroke-width="4"/>' % KIT['danger'],
            '<path d="M9.5 30.5 L30.5 9.5" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % OUT,
            '<path d="M9.5 30.5 L30.5 9.5" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % KIT['danger']]
    pics['TuningNoPart'] = svg(40, 40, body, 'the no-part sign of an accessory strip')

    # The warning: a khaki plate with a red header band.
    w, h = 380, 230
    body = plate(0, 0, w, h - shadow, 'khaki')
    body += plate(20, 14, w - 40, 44, 'danger_tone', corner=10)
    pics['TuningWarningPanel'] = svg(w, h, body, 'the unsaved-tank warning')

    # The save mechanic: two chains from the top, a hook, and a mechanic in olive overalls holding
    # the "tank saved" sign.
    w, h = 300, 380
    body = []
    for x in (96, 204):
        for i in range(12):
            y = i * 14
            body.append('<rect x="%s" y="%s" width="10" height="16" rx="5" fill="none" stroke="%s" stroke-width="4"/>' % (f(x - 5), f(y), OUT))
            body.append('<rect x="%s" y="%s" width="10" height="16" rx="5" fill="none" stroke="%s" stroke-width="2"/>' % (f(x - 5), f(y), KIT['locked']))
    body += ['<path d="M96 170 L150 200 L204 170" fill="none" stroke="%s" stroke-width="4"/>' % OUT,
             # legs, body, arms, head, cap
             '<rect x="122" y="300" width="22" height="60" rx="6" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['olive'][2], OUT, OW),
             '<rect x="156" y="300" width="22" height="60" rx="6" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['olive'][2], OUT, OW),
             '<rect x="116" y="350" width="32" height="16" rx="6" fill="%s" stroke="%s" stroke-width="2"/>' % (OUT, OUT),
             '<rect x="152" y="350" width="32" height="16" rx="6" fill="%s" stroke="%s" stroke-width="2"/>' % (OUT, OUT),
             '<rect x="114" y="228" width="72" height="84" rx="14" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['olive'][0], OUT, OW),
             '<path d="M122 236 H178" stroke="%s" stroke-width="1"/>' % KIT['olive'][1],
             '<path d="M116 242 L96 178 M184 242 L204 178" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % OUT,
             '<path d="M116 242 L96 178 M184 242 L204 178" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % KIT['olive'][1],
             '<circle cx="150" cy="206" r="26" fill="#E0B48A" stroke="%s" stroke-width="%s"/>' % (OUT, OW),
             '<circle cx="141" cy="204" r="3" fill="%s"/>' % OUT,
             '<circle cx="159" cy="204" r="3" fill="%s"/>' % OUT,
             '<path d="M140 216 Q150 224 160 216" fill="none" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % OUT,
             '<path d="M122 196 Q124 172 150 172 Q176 172 178 196 Z" fill="%s" stroke="%s" stroke-width="%s"/>' % (KIT['olive'][2], OUT, OW),
             '<path d="M172 194 H194" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % OUT]
    pics['TuningMechanic'] = svg(w, h, body, 'the save mechanic on his chains')
    pics['TuningSavedSign'] = svg(240, 64, plate(0, 0, 240, 60, 'go_tone', corner=10), 'the "tank saved" sign')
    return pics
