"""Tiling textures of the board (stone, wood, metal), the dice faces, and the menus' logo, backgrounds and frames."""
import random

import things as t
from style import OUTLINE, Svg, col, darken, lighten

TEXTURE = 256


def _grit(s, seed, opacity=0.35, freq=0.06):
    """Fine noise over a texture; tiles because the noise is stitched to the box."""
    fid = "grit%d" % seed
    s.defs[fid] = ('<filter id="%s" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" '
                   'baseFrequency="%.3f" numOctaves="3" seed="%d" stitchTiles="stitch"/>'
                   '<feColorMatrix type="matrix" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 -1.4 0.9"/></filter>'
                   % (fid, freq, seed))
    s.add('<rect width="%d" height="%d" filter="url(#%s)" opacity="%.2f"/>' % (s.w, s.h, fid, opacity))


def _slab(s, x, y, w, h, c, rnd):
    k = lambda: rnd.uniform(-2.5, 2.5)
    s.add('<path d="M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" fill="%s" stroke="%s" stroke-width="4"/>'
          % (x + 3 + k(), y + 3 + k(), x + w - 3 + k(), y + 3 + k(), x + w - 3 + k(), y + h - 3 + k(), x + 3 + k(),
             y + h - 3 + k(), s.shade(c, 0.6), darken(col(c), 0.55)))
    if rnd.random() < 0.5:
        cx, cy = x + rnd.uniform(0.2, 0.8) * w, y + rnd.uniform(0.2, 0.8) * h
        s.stroke("M%.1f %.1f l%.1f %.1f l%.1f %.1f" % (cx, cy, rnd.uniform(-14, 14), rnd.uniform(6, 16),
                                                       rnd.uniform(-10, 10), rnd.uniform(4, 12)),
                 darken(col(c), 0.45), 1.6)


def stone_floor(colour, seed):
    s, rnd = Svg(TEXTURE, TEXTURE), random.Random(seed)
    s.rect(0, 0, TEXTURE, TEXTURE, darken(col(colour), 0.5), outline=False, flat=True)
    for row in range(2):
        for c in range(2):
            tone = lighten(col(colour), rnd.uniform(0, 0.12)) if rnd.random() < 0.5 else darken(col(colour),
                                                                                               rnd.uniform(0, 0.12))
            _slab(s, c * 128, row * 128, 128, 128, tone, rnd)
    _grit(s, seed)
    return s


def cobbles(colour, seed):
    s, rnd = Svg(TEXTURE, TEXTURE), random.Random(seed)
    s.rect(0, 0, TEXTURE, TEXTURE, darken(col(colour), 0.55), outline=False, flat=True)
    for row in range(4):
        for c in range(4):
            x, y = c * 64 + 32 + rnd.uniform(-4, 4), row * 64 + 32 + rnd.uniform(-4, 4)
            tone = darken(col(colour), rnd.uniform(-0.15, 0.15))
            s.ellipse(x, y, 27 + rnd.uniform(-3, 2), 25 + rnd.uniform(-3, 2), tone, outline=False,
                      extra='stroke="%s" stroke-width="3"' % darken(col(colour), 0.6))
    _grit(s, seed)
    return s


def bricks(colour, seed):
    s, rnd = Svg(TEXTURE, TEXTURE), random.Random(seed)
    s.rect(0, 0, TEXTURE, TEXTURE, darken(col(colour), 0.6), outline=False, flat=True)
    for row in range(8):
        off = 32 if row % 2 else 0
        for c in range(-1, 4):
            tone = darken(col(colour), rnd.uniform(-0.12, 0.18))
            x = c * 64 + off
            s.rect(x + 2, row * 32 + 2, 60, 28, tone, r=3, outline=False,
                   extra='fill="%s"' % s.shade(tone, 0.5))
    _grit(s, seed)
    return s


def planks(colour, seed, band=None):
    s, rnd = Svg(TEXTURE, TEXTURE), random.Random(seed)
    for i in range(4):
        tone = darken(col(colour), rnd.uniform(-0.1, 0.15))
        s.rect(i * 64, 0, 64, TEXTURE, tone, outline=False, extra='fill="%s"' % s.shade(tone, 0.4))
        s.line(i * 64, 0, i * 64, TEXTURE, darken(col(colour), 0.6), 4)
        for k in range(5):
            x = i * 64 + rnd.uniform(8, 56)
            s.stroke("M%.1f 0 Q%.1f 128 %.1f 256" % (x, x + rnd.uniform(-8, 8), x), darken(tone, 0.3), 1.2)
        if rnd.random() < 0.6:
            x, y = i * 64 + rnd.uniform(16, 48), rnd.uniform(30, 220)
            s.ellipse(x, y, 5, 8, darken(tone, 0.4), outline=False, flat=True)
    if band:
        for y in (32, 208):
            s.rect(0, y, TEXTURE, 22, band, outline=False, extra='fill="%s"' % s.shade(band, 0.6))
            for x in range(16, TEXTURE, 32):
                s.circle(x, y + 11, 4, lighten(col(band), 0.3), outline=False, flat=True)
    _grit(s, seed, 0.25, 0.09)
    return s


def metal(colour, seed):
    s = Svg(TEXTURE, TEXTURE)
    s.rect(0, 0, TEXTURE, TEXTURE, colour, outline=False, extra='fill="%s"' % s.shade(colour, 0.5))
    for x in (0, 128):
        for y in (0, 128):
            s.rect(x + 4, y + 4, 120, 120, None, r=4, outline=False,
                   extra='stroke="%s" stroke-width="3"' % darken(col(colour), 0.4))
            for dx, dy in ((14, 14), (114, 14), (14, 114), (114, 114)):
                s.circle(x + dx, y + dy, 5, lighten(col(colour), 0.25), outline=False,
                         extra='stroke="%s" stroke-width="1.5"' % darken(col(colour), 0.5))
    _grit(s, seed, 0.3, 0.12)
    return s


TEXTURES = {
    "floor-stone": lambda: stone_floor("#7a746a", 3),
    "floor-room": lambda: stone_floor("#8a7a64", 5),
    "floor-path": lambda: cobbles("#6e6a66", 7),
    "wall-stone": lambda: bricks("#6a6660", 11),
    "wood-door": lambda: planks("#7a4e2a", 13, band="#4a4c52"),
    "wood-chest": lambda: planks("#8e5c32", 17, band="#b08a3a"),
    "wood-planks": lambda: planks("#6e4a2c", 19),
    "metal-plate": lambda: metal("#7a8088", 23),
    "metal-rust": lambda: metal("#8a5a3a", 29),
}


# Dice: faces 128 x 128. The combat die carries the attack sign (1-3), the hero shield (4-5) and the enemy
# shield (6); the movement die pips; the disarm die nothing (1-3), the blast (4) and the key (5-6).
def die_face(kind, face):
    s = Svg()
    body = {"combat": "#efe6d2", "move": "#f2efe6", "disarm": "#d8c8a8"}[kind]
    s.rect(10, 12, 112, 112, "#000000", r=20, outline=False, flat=True, extra='opacity="0.35"')
    s.rect(6, 6, 112, 112, body, r=20)
    s.highlight("M18 40 Q18 18 40 18")
    if kind == "move":
        t.pips(s, face, 62, 62, 100)
    elif kind == "combat":
        if face <= 3:
            s.group("translate(14 14) scale(0.75)", lambda s: t.sword(s, blade="#c0392b", hilt="#7a1a10", angle=-45))
        elif face <= 5:
            s.group("translate(17 17) scale(0.7)", lambda s: t.shield(s, colour="blue", rim="white", emblem="white"))
        else:
            s.group("translate(17 17) scale(0.7)",
                    lambda s: t.shield(s, colour="#2a2a2a", rim="#8a1a1a", emblem="#8a1a1a", kind="round"))
    else:
        if face <= 3:
            s.circle(62, 62, 8, darken(body, 0.3), outline=False, flat=True)
        elif face == 4:
            s.group("translate(14 14) scale(0.75)", lambda s: (t.star(s, 64, 64, 44, "orange", points=9),
                                                               t.star(s, 64, 64, 24, "yellow", points=7)))
        else:
            def key(s):
                s.circle(44, 44, 18, "gold")
                s.circle(44, 44, 7, body, outline=2, flat=True)
                s.poly([(56, 56), (96, 96), (88, 104), (80, 96), (74, 102), (66, 94), (72, 88), (48, 64)], "gold")
            s.group("translate(6 6)", key)
    return s


def logo():
    s = Svg(512, 256)
    s.group("translate(192 8)", lambda s: (t.shield(s, colour="#5a1a14", rim="gold", emblem="gold")))
    for dx, a in ((150, -35), (234, 35)):
        s.group("translate(%d 10) scale(1.1)" % dx, lambda s, a=a: t.sword(s, angle=a, long=1.1))
    s.defs["title"] = ('<linearGradient id="title" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff2b0"/>'
                       '<stop offset="0.5" stop-color="#e6b43c"/><stop offset="1" stop-color="#8a5a10"/></linearGradient>')
    s.rect(28, 140, 456, 92, "#2a1a14", r=16)
    style = ('font-family="DejaVu Serif" font-weight="bold" font-size="64" text-anchor="middle" '
             'letter-spacing="4"')
    s.add('<text x="259" y="216" %s fill="#000" opacity="0.5">DEEPWARD</text>' % style)
    s.add('<text x="256" y="212" %s fill="url(#title)" stroke="%s" stroke-width="4" paint-order="stroke">'
          'DEEPWARD</text>' % (style, OUTLINE))
    return s


def maker_logo():
    """The makers' mark on their own quests in the quest list: the logo's shield and swords on a small plaque, no
    words, so it reads in every language at 60 x 38."""
    s = Svg(160, 100)
    s.rect(8, 9, 148, 88, "#000000", r=16, outline=False, flat=True, extra='opacity="0.35"')
    s.rect(4, 4, 148, 88, "#2a1a14", r=16)
    s.rect(10, 10, 136, 76, None, r=11, outline=False, extra='stroke="%s" stroke-width="3" stroke-opacity="0.85"'
           % col("gold"))
    for dx, a in ((22, -35), (74, 35)):
        s.group("translate(%d 6) scale(0.66)" % dx, lambda s, a=a: t.sword(s, angle=a, long=1.1))
    s.group("translate(50 12) scale(0.56)", lambda s: t.shield(s, colour="#5a1a14", rim="gold", emblem="gold"))
    return s


def background(tint, seed, arch=True):
    """A dungeon hall: brick walls, a dark archway, two torches and a flagstone floor, tinted per menu."""
    s, rnd = Svg(1024, 576), random.Random(seed)
    s.rect(0, 0, 1024, 576, darken(col(tint), 0.7), outline=False, flat=True)
    for row in range(12):
        off = 40 if row % 2 else 0
        for c in range(-1, 13):
            tone = darken(col(tint), rnd.uniform(0.35, 0.55))
            s.rect(c * 80 + off + 2, row * 36 + 2, 76, 32, tone, r=3, outline=False,
                   extra='fill="%s"' % s.shade(tone, 0.4))
    s.path("M0 420 L1024 420 L1024 576 L0 576 Z", darken(col(tint), 0.6), outline=False, flat=True)
    for c in range(-2, 14):
        s.path("M%d 420 L%d 576" % (512 + (c - 6) * 80, 512 + (c - 6) * 200), None, outline=False,
               extra='stroke="%s" stroke-width="3"' % darken(col(tint), 0.8))
    for y in (450, 500, 560):
        s.line(0, y, 1024, y, darken(col(tint), 0.8), 3)
    if arch:
        s.path("M372 420 L372 200 Q512 60 652 200 L652 420 Z", "#0a0808", outline=False, flat=True,
               extra='stroke="%s" stroke-width="22"' % darken(col(tint), 0.3))
        s.path("M392 420 L392 206 Q512 90 632 206 L632 420 Z", None, outline=False,
               extra='fill="%s" opacity="0.45"' % s.glow(tint))
    for x in (250, 774):
        s.circle(x, 210, 120, None, outline=False, extra='fill="%s" opacity="0.55"' % s.glow("orange"))
        s.rect(x - 8, 220, 16, 60, "wood", r=3)
        s.rect(x - 14, 214, 28, 12, "dark_metal", r=3)
        s.group("translate(%d 148) scale(0.55)" % (x - 35), lambda s: t.flame(s, 64, 64, 0.9))
    s.defs["vignette"] = ('<radialGradient id="vignette" cx="0.5" cy="0.45" r="0.75"><stop offset="0.55" '
                          'stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" '
                          'stop-opacity="0.75"/></radialGradient>')
    s.rect(0, 0, 1024, 576, None, outline=False, extra='fill="url(#vignette)"')
    return s


BACKGROUNDS = {
    "bg-main-menu": lambda: background("#6a5a4a", 31),
    "bg-menus": lambda: background("#4a5a6e", 37, arch=False),
    "bg-quest-end": lambda: background("#7a6a30", 41),
}


def frame(kind):
    """Panel frames, 128 x 128, with borders of 24 units so they stretch by their nine parts."""
    s = Svg()
    if kind == "panel":
        s.rect(2, 2, 124, 124, "#3a2e24", r=14, outline=False, extra='stroke="%s" stroke-width="4"' % OUTLINE)
        s.rect(10, 10, 108, 108, None, r=10, outline=False, extra='stroke="%s" stroke-width="3"' % col("gold"))
        s.rect(16, 16, 96, 96, "#4a3c2e", r=6, outline=False, flat=True)
    elif kind == "window":
        s.rect(2, 2, 124, 124, "#5a5650", r=8, outline=False, extra='fill="%s" stroke="%s" stroke-width="4"'
               % (s.shade("#5a5650"), OUTLINE))
        s.rect(20, 20, 88, 88, "#2a2420", r=4, outline=False, extra='stroke="%s" stroke-width="3"' % OUTLINE)
        for x, y in ((12, 12), (116, 12), (12, 116), (116, 116)):
            s.circle(x, y, 7, "gold", outline=2)
    elif kind == "button":
        s.rect(2, 2, 124, 124, "wood", r=18, outline=False, extra='fill="%s" stroke="%s" stroke-width="4"'
               % (s.shade("wood"), OUTLINE))
        s.rect(8, 8, 112, 112, None, r=14, outline=False, extra='stroke="%s" stroke-width="3"' % col("metal"))
        s.highlight("M20 24 Q20 14 34 14 L94 14")
    else:  # slot
        s.rect(2, 2, 124, 124, "#1e1a18", r=10, outline=False, extra='stroke="%s" stroke-width="4"' % col("metal"))
        s.rect(8, 8, 112, 112, None, r=8, outline=False, extra='stroke="#000" stroke-opacity="0.6" stroke-width="5"')
    return s


FRAMES = ("panel", "window", "button", "slot")
