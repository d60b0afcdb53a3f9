#!/usr/bin/env python3
"""Makes every picture of the game: writes the SVG sources under art/pictures/svg/ and rasterises them with
rsvg-convert into assets/ at their resource paths (scripts/install-asset-tools installs it).

    art/pictures/make_pictures.py [--svg-only] [--only SUBSTRING]

The names follow what the game asks for: hero icons "Heroes/Icons/char-<class>-icon" and portraits
"Heroes/icons-wide/<class>-icon-wide"; enemies "characters/monsters/char-enemy-<kind>" (wide) and "...-icon";
cards "Cards/Equipment/card-eq-<category>-<type>" (belts and accessories also "...-centred", unframed), "Cards/Items/card-it-<type>", "Cards/Spells/card-sp-<type>";
dice "Dice/die-<combat|move|disarm>-<face>"; icons "Icons/Stats/icon-<stat>", "Icons/Categories/icon-equip-<c>",
"icon-spell-<c>"; "UI/logo", "Common/Pictures/maker-logo", "UI/Backgrounds/<name>", "UI/Frames/frame-<kind>"; board textures
"Textures/<name>".
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import board  # noqa: E402
import cards  # noqa: E402
import characters as ch  # noqa: E402
from faces import bust  # noqa: E402
from style import Svg, badge, clip_round, darken, lighten  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
SOURCES = os.path.join(HERE, "svg")


def icon(bg, draw, shape="round", rim="gold", clip=True):
    def make():
        s = Svg()
        badge(s, bg, rim=rim, shape=shape)
        if clip and shape == "round":
            s.add("<g %s>" % clip_round(s))
            draw(s)
            s.add("</g>")
        else:
            s.group("translate(10 10) scale(0.84)", draw)
        return s
    return make


def wide(bg, draw):
    """A portrait 256 x 128: the bust before a lit stone arch in the badge's colour."""
    def make():
        s = Svg(256, 128)
        s.rect(2, 2, 252, 124, bg, r=12)
        s.path("M70 128 L70 52 Q128 -8 186 52 L186 128 Z", darken(bg, 0.45), outline=False, flat=True)
        s.circle(128, 60, 80, None, outline=False, extra='fill="%s" opacity="0.5"' % s.glow(lighten(bg, 0.3)))
        s.defs["wclip"] = '<clipPath id="wclip"><rect x="4" y="4" width="248" height="120" rx="10"/></clipPath>'
        s.add('<g clip-path="url(#wclip)"><g transform="translate(64 6)">')
        draw(s)
        s.add("</g></g>")
        s.rect(2, 2, 252, 124, None, r=12, extra='stroke-width="4"')
        s.rect(7, 7, 242, 114, None, r=9, outline=False, extra='stroke="#e6b43c" stroke-width="2" stroke-opacity="0.8"')
        return s
    return make


def _bare(draw):
    s = Svg()
    draw(s)
    return s


def catalogue():
    """Resource path (no extension) -> a function making its Svg."""
    pictures = {}
    for cls, spec in ch.HEROES.items():
        draw = lambda s, spec=spec: bust(s, spec)
        pictures["Heroes/Icons/char-%s-icon" % cls] = icon(ch.HERO_BG, draw)
        pictures["Heroes/icons-wide/%s-icon-wide" % cls] = wide(ch.HERO_BG, draw)
    for kind, entry in ch.ENEMIES.items():
        draw = lambda s, entry=entry: ch.draw(s, entry)
        bg = entry[-1]
        pictures["characters/monsters/char-enemy-%s-icon" % kind] = icon(bg, draw)
        pictures["characters/monsters/char-enemy-%s" % kind] = wide(bg, draw)
    for kind, entry in ch.TROPHIES.items():
        draw = lambda s, entry=entry: ch.draw(s, entry)
        pictures["characters/monsters/char-enemy-%s-icon" % kind] = icon(entry[-1], draw, rim="#f0e0a0")
    for name, draw in cards.EQUIPMENT.items():
        pictures["Cards/Equipment/card-eq-%s" % name] = icon(cards.EQUIP_BG, draw, shape="square")
        if name.startswith(("belt-", "accessories-")):  # the item details show these centred, without a frame
            pictures["Cards/Equipment/card-eq-%s-centred" % name] = lambda draw=draw: _bare(draw)
    for name, draw in cards.ITEMS.items():
        pictures["Cards/Items/card-it-%s" % name] = icon(cards.ITEM_BG, draw, shape="square")
    for name, draw in cards.SPELLS.items():
        cat = next((c for c in cards.SPELL_BG if name.lower().startswith(c)), "others")
        cat = "enemy" if name.startswith("Chaos") else cat
        pictures["Cards/Spells/card-sp-%s" % name] = icon(cards.SPELL_BG[cat], draw, shape="square", rim="#c8b0ff")
    for name, draw in cards.STATS.items():
        pictures["Icons/Stats/icon-%s" % name] = icon("#3a3430", draw, shape="square", rim="metal")
    for name, draw in cards.EQUIP_CATEGORIES.items():
        pictures["Icons/Categories/icon-equip-%s" % name] = icon(cards.EQUIP_BG, draw, rim="metal", clip=False)
    for name, draw in cards.SPELL_CATEGORIES.items():
        pictures["Icons/Categories/icon-spell-%s" % name] = icon(cards.SPELL_BG[name], draw, rim="#c8b0ff",
                                                                 clip=False)
    for kind in ("combat", "move", "disarm"):
        for face in range(1, 7):
            pictures["Dice/die-%s-%d" % (kind, face)] = lambda kind=kind, face=face: board.die_face(kind, face)
    pictures["UI/logo"] = board.logo
    pictures["Common/Pictures/maker-logo"] = board.maker_logo
    for name, make in board.BACKGROUNDS.items():
        pictures["UI/Backgrounds/%s" % name] = make
    for kind in board.FRAMES:
        pictures["UI/Frames/frame-%s" % kind] = lambda kind=kind: board.frame(kind)
    for name, make in board.TEXTURES.items():
        pictures["Textures/%s" % name] = make
    return pictures


def main(argv):
    only = argv[argv.index("--only") + 1] if "--only" in argv else ""
    svg_only = "--svg-only" in argv
    made = 0
    for path, make in sorted(catalogue().items()):
        if only not in path:
            continue
        svg = make()
        src = os.path.join(SOURCES, path + ".svg")
        os.makedirs(os.path.dirname(src), exist_ok=True)
        with open(src, "w") as f:
            f.write(svg.text())
        if not svg_only:
            png = os.path.join(ASSETS, path + ".png")
            os.makedirs(os.path.dirname(png), exist_ok=True)
            subprocess.run(["rsvg-convert", "-w", str(svg.w), "-h", str(svg.h), "-o", png, src], check=True)
        made += 1
    print("%d pictures" % made)


if __name__ == "__main__":
    main(sys.argv[1:])
