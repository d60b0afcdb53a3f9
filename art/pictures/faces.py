"""Busts of the heroes and the enemies: one parametric head and shoulders, plus the beasts that have no human
face. A bust fills a 128-unit box centred on the head; its spec says skin, headgear, face and body."""
from style import OUTLINE, col, darken, lighten

CX, CY = 64.0, 60.0  # centre of the head


def _body(s, spec):
    c = spec.get("body", "leather")
    kind = spec.get("body_kind", "plain")
    wide = spec.get("shoulders", 1.0)
    l, r = CX - 44 * wide, CX + 44 * wide
    s.path("M%.1f 132 L%.1f 104 Q%.1f 86 %.1f 86 L%.1f 86 Q%.1f 86 %.1f 104 L%.1f 132 Z"
           % (l - 4, l, l + 4, CX - 16, CX + 16, r - 4, r, r + 4), c)
    if kind == "armor":
        for side in (-1, 1):
            x = CX + side * 32 * wide
            s.path("M%.1f 112 Q%.1f 86 %.1f 88 Q%.1f 96 %.1f 112 Z" % (x - 16, x - 10, x, x + 14, x + 16),
                   spec.get("trim", "metal"))
        s.highlight("M%.1f 98 Q%.1f 90 %.1f 91" % (CX - 40 * wide, CX - 34 * wide, CX - 26 * wide))
    elif kind == "robe":
        s.path("M%.1f 88 L%.1f 132 L%.1f 132 L%.1f 88 Z" % (CX - 8, CX - 12, CX + 12, CX + 8),
               spec.get("trim", "gold"))
    elif kind == "fur":
        d = "M%.1f 96" % (CX - 46 * wide)
        for i in range(9):
            x = CX - 46 * wide + (i + 0.5) * 92 * wide / 9
            d += " Q%.1f %.1f %.1f 96" % (x, 84 if i % 2 else 88, x + 5 * wide)
        s.path(d + " L%.1f 104 L%.1f 104 Z" % (CX + 46 * wide, CX - 46 * wide), spec.get("trim", "fur"))
    elif kind == "tabard":
        s.path("M%.1f 88 L%.1f 132 L%.1f 132 L%.1f 88 Z" % (CX - 18, CX - 20, CX + 20, CX + 18),
               spec.get("trim", "white"))
        s.path("M%.1f 98 h6 v8 h8 v6 h-8 v16 h-6 v-16 h-8 v-6 h8 Z" % (CX - 3), "gold")
    elif kind == "bones":
        for y in (100, 110, 120):
            s.path("M%.1f %d Q%.1f %d %.1f %d" % (CX - 22, y, CX, y + 6, CX + 22, y), None,
                   extra='stroke="%s" stroke-width="5"' % col("bone"))
    if spec.get("cloak"):
        c2 = spec["cloak"]
        for side in (-1, 1):
            s.path("M%.1f 88 Q%.1f 100 %.1f 132 L%.1f 132 Q%.1f 104 %.1f 90 Z"
                   % (CX + side * 20, CX + side * 40 * wide, CX + side * 50 * wide, CX + side * 38 * wide,
                      CX + side * 28, CX + side * 14), c2)
    if spec.get("neck", True):
        s.rect(CX - 9, 78, 18, 12, darken(col(spec["skin"]), 0.15), r=3)


def _weapon_behind(s, kind):
    if kind == "sword":
        s.path("M96 20 L102 16 L104 22 L76 96 L70 94 Z", "steel")
        s.rect(66, 90, 16, 6, "gold", r=2, extra='transform="rotate(20 74 93)"')
    elif kind == "axe":
        s.rect(90, 20, 6, 90, "wood", r=2, extra='transform="rotate(15 93 65)"')
        s.path("M96 18 Q118 22 116 44 Q104 36 94 38 Z", "metal")
    elif kind == "staff":
        s.rect(96, 22, 6, 100, "wood", r=3)
        s.circle(99, 20, 8, spec_glow := "cyan")
        s.circle(99, 20, 14, None, outline=False, extra='fill="%s"' % s.glow(spec_glow))
    elif kind == "bow":
        s.stroke("M102 16 Q124 60 102 110", OUTLINE, 7)
        s.stroke("M102 16 Q124 60 102 110", "wood", 4)
        s.line(102, 16, 102, 110, "#e8e0d0", 1.5)
    elif kind == "scythe":
        s.rect(96, 14, 6, 110, "wood", r=3)
        s.path("M99 16 Q70 4 42 26 Q72 18 99 28 Z", "steel")
    elif kind == "club":
        s.path("M92 112 L100 30 Q104 16 112 30 L100 112 Z", "wood")
        for y in (40, 56, 72):
            s.poly([(104, y), (112, y - 3), (106, y + 4)], "bone")


def _ears(s, spec, hw):
    kind = spec.get("ears")
    skin = spec["skin"]
    for side in (-1, 1):
        x = CX + side * hw
        if kind == "round":
            s.ellipse(x, CY + 4, 6, 9, skin)
        elif kind == "pointed":
            s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x, CY - 4, x + side * 16, CY - 14, x, CY + 10), skin)
        elif kind == "long":
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
                   % (x - side * 2, CY - 6, x + side * 20, CY - 18, x + side * 30, CY - 22, x + side * 18, CY + 4,
                      x - side * 2, CY + 10), skin)
            s.path("M%.1f %.1f L%.1f %.1f" % (x + side * 4, CY - 2, x + side * 22, CY - 16), None,
                   extra='stroke="%s" stroke-width="2"' % darken(col(skin), 0.3))


def _head(s, spec):
    skin = spec["skin"]
    kind = spec.get("head", "oval")
    hw, hh = {"oval": (24, 28), "wide": (30, 27), "square": (28, 28), "skull": (24, 27), "small": (21, 24),
              "long": (22, 31)}[kind]
    _ears(s, spec, hw - 2)
    if kind == "square":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f "
               "Q%.1f %.1f %.1f %.1f Z"
               % (CX - hw, CY - 10, CX - hw, CY - hh, CX, CY - hh, CX, CY - hh, CX + hw, CY - hh, CX + hw, CY - 10,
                  CX + hw, CY + hh, CX, CY + hh, CX, CY + hh, CX - hw, CY + hh, CX - hw, CY - 10), skin)
    elif kind == "skull":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f "
               "Q%.1f %.1f %.1f %.1f Z"
               % (CX - hw, CY + 2, CX - hw - 2, CY - hh, CX, CY - hh, CX + hw + 2, CY - hh, CX + hw, CY + 2,
                  CX + 12, CY + 12, CX + 12, CY + hh, CX, CY + hh + 2, CX - 12, CY + 12, CX - 12, CY + hh,
                  CX - hw, CY + 2), skin)
    else:
        s.ellipse(CX, CY, hw, hh, skin)
    s.highlight("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (CX - hw + 6, CY - 8, CX - hw + 8, CY - hh + 6, CX - 6,
                                                      CY - hh + 4))
    return hw, hh


def _eyes(s, spec):
    kind = spec.get("eyes", "normal")
    ey = CY - 2 + spec.get("eye_y", 0)
    dx = spec.get("eye_dx", 10)
    if kind == "one":
        s.ellipse(CX, ey - 2, 10, 8, "white")
        s.circle(CX, ey - 2, 4.5, spec.get("eye_colour", "red"), outline=False)
        s.circle(CX, ey - 2, 2, OUTLINE, outline=False, flat=True)
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (CX - 14, ey - 14, CX, ey - 8, CX + 14, ey - 14), None,
               extra='stroke="%s" stroke-width="4"' % OUTLINE)
        return
    for side in (-1, 1):
        x = CX + side * dx
        if kind == "normal":
            s.ellipse(x, ey, 4.5, 4, "white", outline=1.5, flat=True)
            s.circle(x + 0.5, ey + 0.5, 2.3, spec.get("eye_colour", "#3a5a8a"), outline=False, flat=True)
        elif kind == "angry":
            s.ellipse(x, ey + 1, 4.5, 3.2, "white" if not spec.get("eye_colour") else spec["eye_colour"],
                      outline=1.5, flat=True)
            s.circle(x, ey + 1.2, 1.8, OUTLINE, outline=False, flat=True)
        elif kind == "glow":
            c = spec.get("eye_colour", "yellow")
            s.circle(x, ey, 9, None, outline=False, extra='fill="%s"' % s.glow(c))
            s.ellipse(x, ey, 4, 3, lighten(col(c), 0.5), outline=1.5, flat=True)
        elif kind == "sockets":
            s.ellipse(x, ey + 1, 6.5, 7, "#2a2024", outline=1.5, flat=True)
            c = spec.get("eye_colour", "red")
            s.circle(x, ey + 1, 6, None, outline=False, extra='fill="%s"' % s.glow(c))
            s.circle(x, ey + 1, 1.8, lighten(col(c), 0.6), outline=False, flat=True)
        elif kind == "closed":
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - 5, ey, x, ey + 3, x + 5, ey), None,
                   extra='stroke="%s" stroke-width="2"' % OUTLINE)
    if spec.get("brows", True) and kind in ("normal", "angry", "glow"):
        bc = spec.get("brow_colour", darken(col(spec["skin"]), 0.5))
        tilt = 4 if kind in ("angry", "glow") else 1
        for side in (-1, 1):
            x = CX + side * dx
            s.path("M%.1f %.1f L%.1f %.1f" % (x - side * 6, ey - 6 - tilt, x + side * 6, ey - 7 + tilt), None,
                   extra='stroke="%s" stroke-width="3" stroke-linecap="round"' % bc)


def _nose_mouth(s, spec):
    skin = col(spec["skin"])
    nose = spec.get("nose", "small")
    my = CY + 16 + spec.get("mouth_y", 0)
    if nose == "small":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (CX - 1, CY + 2, CX + 4, CY + 8, CX - 2, CY + 9), None,
               extra='stroke="%s" stroke-width="2"' % darken(skin, 0.4))
    elif nose == "big":
        s.ellipse(CX + 1, CY + 7, 7, 6, darken(skin, 0.05), outline=2)
    elif nose == "pig":
        s.ellipse(CX, CY + 8, 9, 6.5, lighten(skin, 0.1), outline=2)
        s.circle(CX - 3.5, CY + 8, 1.8, OUTLINE, outline=False, flat=True)
        s.circle(CX + 3.5, CY + 8, 1.8, OUTLINE, outline=False, flat=True)
    elif nose == "holes":
        s.poly([(CX - 3, CY + 10), (CX, CY + 4), (CX + 3, CY + 10)], "#2a2024", outline=1.5, flat=True)
    mouth = spec.get("mouth", "line")
    if mouth == "line":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (CX - 7, my, CX, my + 2, CX + 7, my), None,
               extra='stroke="%s" stroke-width="2"' % darken(skin, 0.5))
    elif mouth in ("tusks", "fangs", "teeth", "grin"):
        w = 11 if mouth != "grin" else 13
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
               % (CX - w, my - 2, CX, my + 9, CX + w, my - 2, CX, my + 2, CX - w, my - 2), "#5a1a1a", outline=2,
               flat=True)
        if mouth == "tusks":
            for side in (-1, 1):
                s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (CX + side * 8, my + 1, CX + side * 11, my - 10,
                                                               CX + side * 4, my + 1), "bone", outline=1.5)
        elif mouth == "fangs":
            for side in (-1, 1):
                s.poly([(CX + side * 7, my), (CX + side * 5, my + 6), (CX + side * 3, my + 1)], "white", outline=1.2)
        else:
            for i in range(-3, 4):
                s.rect(CX + i * 3 - 1.2, my - 1, 2.4, 3.5, "bone", outline=0.8, flat=True)
    elif mouth == "jaw":
        s.rect(CX - 10, my - 2, 20, 7, "#2a2024", r=2, outline=1.5, flat=True)
        for i in range(-4, 5):
            s.line(CX + i * 2.4, my - 2, CX + i * 2.4, my + 5, skin, 1.2)


def _beard(s, spec):
    b = spec.get("beard")
    if not b:
        return
    c, style = b
    if style == "long":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
               % (CX - 22, CY + 6, CX - 18, CY + 50, CX, CY + 62, CX + 18, CY + 50, CX + 22, CY + 6, CX, CY + 20,
                  CX - 22, CY + 6), c)
    elif style == "braided":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
               % (CX - 26, CY + 2, CX - 26, CY + 36, CX - 8, CY + 44, CX + 8, CY + 44, CX + 26, CY + 36, CX + 26,
                  CY + 2, CX, CY + 20, CX - 26, CY + 2), c)
        for side in (-1, 1):
            for k in range(3):
                s.ellipse(CX + side * 6, CY + 48 + k * 8, 4.5, 4.5, c, outline=2)
            s.rect(CX + side * 6 - 4, CY + 44, 8, 3, "gold", outline=1.2)
    else:  # full
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
               % (CX - 24, CY + 2, CX - 22, CY + 36, CX, CY + 38, CX + 22, CY + 36, CX + 24, CY + 2, CX, CY + 20,
                  CX - 24, CY + 2), c)
    # moustache and the mouth over the beard
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f" % (
        CX - 14, CY + 18, CX - 6, CY + 10, CX, CY + 14, CX + 6, CY + 10, CX + 14, CY + 18), darken(col(c), 0.1),
        outline=2)


def _hair(s, spec):
    h = spec.get("hair")
    if not h:
        return
    c, style = h
    if style == "wild":
        pts = []
        for i in range(11):
            a = 3.3 + i * 0.28
            r = 34 if i % 2 else 27
            import math
            pts.append((CX + r * math.cos(a), CY - 6 + r * math.sin(a)))
        s.poly([(CX - 26, CY + 4)] + pts + [(CX + 26, CY + 4), (CX + 20, CY - 16), (CX - 20, CY - 16)], c)
    elif style == "short":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
               % (CX - 25, CY - 2, CX - 26, CY - 32, CX, CY - 31, CX + 26, CY - 32, CX + 25, CY - 2, CX, CY - 22,
                  CX - 25, CY - 2), c)
    elif style == "long":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z"
               % (CX - 26, CY + 30, CX - 32, CY - 34, CX, CY - 31, CX + 32, CY - 34, CX + 26, CY + 30, CX + 18,
                  CY + 30, CX + 14, CY - 22, CX - 18, CY + 30), c)
    elif style == "flames":
        d = "M%.1f %.1f" % (CX - 24, CY - 8)
        for i, (x, y) in enumerate([(-26, -40), (-14, -26), (-8, -52), (2, -30), (10, -56), (16, -28), (28, -42)]):
            d += " Q%.1f %.1f %.1f %.1f" % (CX + x - 4, CY + y + 14, CX + x, CY + y)
        d += " Q%.1f %.1f %.1f %.1f Z" % (CX + 30, CY - 20, CX + 24, CY - 8)
        s.path(d, "yellow" if spec.get("flame_inner") else "fire")
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            CX - 16, CY - 14, CX - 4, CY - 40, CX + 2, CY - 36, CX + 10, CY - 40, CX + 16, CY - 14), "yellow",
            outline=False)


def _gear(s, spec):
    g = spec.get("gear")
    if not g:
        return
    kind, c = g if isinstance(g, tuple) else (g, None)
    if kind == "horned_helm":
        for side in (-1, 1):
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
                   % (CX + side * 20, CY - 20, CX + side * 44, CY - 24, CX + side * 42, CY - 52, CX + side * 34,
                      CY - 32, CX + side * 18, CY - 30), "bone")
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (CX - 27, CY - 10, CX, CY - 58, CX + 27, CY - 10), c or "metal")
        s.rect(CX - 28, CY - 16, 56, 8, darken(col(c or "metal"), 0.2), r=3)
        s.highlight("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (CX - 18, CY - 20, CX - 14, CY - 34, CX - 4, CY - 38))
    elif kind == "dwarf_helm":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (CX - 29, CY - 6, CX, CY - 60, CX + 29, CY - 6), c or "metal")
        s.rect(CX - 30, CY - 12, 60, 9, "gold", r=3)
        s.rect(CX - 4, CY - 12, 8, 22, c or "metal", r=2)
        for x in (-20, -8, 8, 20):
            s.circle(CX + x, CY - 7.5, 1.8, "#6a4a10", outline=False, flat=True)
        s.highlight("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (CX - 20, CY - 18, CX - 16, CY - 34, CX - 4, CY - 40))
    elif kind == "wizard_hat":
        s.path("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (CX - 28, CY - 14, CX + 14, CY - 76, CX + 16,
                                                                 CY - 40, CX + 28, CY - 14), c or "blue")
        s.ellipse(CX, CY - 14, 40, 8, darken(col(c or "blue"), 0.1))
        s.path("M%.1f %.1f l3 7 l7 1 l-5 5 l1 7 l-6 -3 l-6 3 l1 -7 l-5 -5 l7 -1 Z" % (CX + 2, CY - 46), "yellow",
               outline=1.5)
    elif kind == "witch_hat":
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (CX - 24, CY - 16, CX - 20, CY - 80, CX + 24, CY - 16),
               c or "black")
        s.ellipse(CX, CY - 16, 44, 8, darken(col(c or "black"), 0.1))
        s.rect(CX - 22, CY - 28, 44, 7, "purple", outline=1.5)
    elif kind == "great_helm":
        s.path("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z"
               % (CX - 28, CY + 26, CX - 28, CY - 14, CX - 28, CY - 38, CX, CY - 38, CX + 28, CY - 38, CX + 28,
                  CY - 14, CX + 28, CY + 26), c or "steel")
        s.rect(CX - 22, CY - 6, 44, 6, "#1a1418", r=2, flat=True)
        s.rect(CX - 3, CY - 6, 6, 26, "#1a1418", r=2, flat=True)
        eye = spec.get("visor_glow")
        if eye:
            s.rect(CX - 22, CY - 6, 44, 6, None, outline=False, extra='fill="%s"' % s.glow(eye))
        s.path("M%.1f %.1f v-12 h8 v12 Z" % (CX - 4, CY - 20), spec.get("crest", "gold"), outline=1.5)
        s.highlight("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (CX - 22, CY - 12, CX - 22, CY - 30, CX - 8, CY - 32))
    elif kind in ("hood", "antler_hood", "mask_hood"):
        c = c or "green"
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z"
               % (CX - 30, CY + 20, CX - 34, CY - 44, CX, CY - 42, CX + 34, CY - 44, CX + 30, CY + 20, CX + 22,
                  CY + 14, CX, CY - 34, CX - 22, CY + 14), c)
        if kind == "antler_hood":
            for side in (-1, 1):
                x = CX + side * 16
                s.stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f M%.1f %.1f l%.1f -8 M%.1f %.1f l%.1f -10"
                         % (x, CY - 30, x + side * 10, CY - 52, x + side * 22, CY - 62, x + side * 6, CY - 44,
                            side * 12, x + side * 14, CY - 54, side * -2), OUTLINE, 7)
                s.stroke("M%.1f %.1f Q%.1f %.1f %.1f %.1f M%.1f %.1f l%.1f -8 M%.1f %.1f l%.1f -10"
                         % (x, CY - 30, x + side * 10, CY - 52, x + side * 22, CY - 62, x + side * 6, CY - 44,
                            side * 12, x + side * 14, CY - 54, side * -2), "#c8a070", 4)
            for side in (-1, 1):
                s.path("M%.1f %.1f q%.1f -10 %.1f -2 q%.1f 6 %.1f 2 Z" % (CX + side * 6, CY - 34, side * 8,
                                                                           side * 16, side * -6, side * -16),
                       "green", outline=1.5)
        if kind == "mask_hood":
            s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
                CX - 23, CY + 4, CX, CY + 2, CX + 23, CY + 4, CX, CY + 40, CX - 23, CY + 4), darken(col(c), 0.25))
    elif kind == "circlet":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (CX - 24, CY - 12, CX, CY - 22, CX + 24, CY - 12), None,
               extra='stroke="%s" stroke-width="4"' % col(c or "gold"))
        s.poly([(CX, CY - 30), (CX + 5, CY - 20), (CX, CY - 14), (CX - 5, CY - 20)], spec.get("gem", "red"),
               outline=1.5)
    elif kind == "tiara":
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z"
               % (CX - 20, CY - 20, CX - 14, CY - 32, CX - 6, CY - 24, CX, CY - 38, CX + 6, CY - 24, CX + 14,
                  CY - 32, CX + 20, CY - 20), c or "silver", outline=2)
        s.circle(CX, CY - 28, 3, "purple", outline=1.2)
    elif kind == "crown":
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z"
               % (CX - 24, CY - 18, CX - 26, CY - 44, CX - 12, CY - 32, CX, CY - 50, CX + 12, CY - 32, CX + 26,
                  CY - 44, CX + 24, CY - 18), c or "gold")
        for x in (-12, 0, 12):
            s.circle(CX + x, CY - 24, 2.8, "red", outline=1.2)
    elif kind == "cap":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (CX - 25, CY - 12, CX, CY - 50, CX + 25, CY - 12), c or "leather")
        s.rect(CX - 26, CY - 16, 52, 6, darken(col(c or "leather"), 0.2), r=2)
    elif kind == "spiked_helm":
        s.poly([(CX - 4, CY - 36), (CX, CY - 62), (CX + 4, CY - 36)], "metal", outline=2)
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (CX - 28, CY - 8, CX, CY - 56, CX + 28, CY - 8), c or "dark_metal")
        s.rect(CX - 29, CY - 14, 58, 7, "rust", r=2)
        for side in (-1, 1):
            s.poly([(CX + side * 24, CY - 18), (CX + side * 40, CY - 28), (CX + side * 26, CY - 10)], "metal",
                   outline=2)
    elif kind == "rusty_helm":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Z" % (CX - 27, CY - 8, CX, CY - 56, CX + 27, CY - 8,
                                                                  CX - 27, CY - 8), c or "rust")
        s.path("M%.1f %.1f l6 6 l6 -6 l6 5" % (CX + 6, CY - 30), None, extra='stroke="%s" stroke-width="2"' % OUTLINE)
    elif kind == "bandana":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            CX - 26, CY - 10, CX, CY - 48, CX + 26, CY - 10, CX + 24, CY - 18, CX, CY - 26, CX - 24, CY - 18),
            c or "red")
        s.path("M%.1f %.1f l14 10 l-4 -12 Z" % (CX + 24, CY - 14), c or "red")
    elif kind in ("horns", "big_horns", "bull_horns"):
        big = {"horns": 1.0, "big_horns": 1.6, "bull_horns": 1.3}[kind]
        for side in (-1, 1):
            x = CX + side * 18
            if kind == "bull_horns":
                s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
                       % (x, CY - 18, x + side * 40, CY - 20, x + side * 40, CY - 50, x + side * 26, CY - 28,
                          x - side * 2, CY - 28), c or "bone")
            else:
                s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
                       % (x - side * 4, CY - 22, x + side * 8 * big, CY - 34 * big, x + side * 20 * big,
                          CY - 32 - 22 * big, x + side * 8 * big, CY - 26 - 6 * big, x + side * 8, CY - 18),
                       c or "#3a2a22")
    elif kind == "skull_hat":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (CX - 26, CY - 14, CX, CY - 62, CX + 26, CY - 14), "bone")
        for side in (-1, 1):
            s.ellipse(CX + side * 8, CY - 32, 5, 6, "#2a2024", outline=1.5, flat=True)
        for i, x in enumerate((-18, -8, 8, 18)):
            s.path("M%.1f %.1f q%.1f -20 %.1f -34" % (CX + x, CY - 40, x * 0.3, x * 0.6),
                   None, extra='stroke="%s" stroke-width="4"' % col(("red", "cyan", "yellow", "red")[i]))
    elif kind == "bone_mask":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            CX - 26, CY - 4, CX, CY - 44, CX + 26, CY - 4, CX, CY + 4, CX - 26, CY - 4), "bone")
        for side in (-1, 1):
            s.ellipse(CX + side * 10, CY - 10, 5, 4, "#2a1a14", outline=1.5, flat=True)
            s.poly([(CX + side * 22, CY - 20), (CX + side * 40, CY - 44), (CX + side * 26, CY - 12)], "bone")
    elif kind == "headdress":
        for i, a in enumerate(range(-60, 61, 20)):
            s.add('<g transform="rotate(%d %.1f %.1f)">' % (a, CX, CY - 20))
            s.path("M%.1f %.1f q-6 -22 0 -44 q6 22 0 44 Z" % (CX, CY - 24), ("red", "white", "gold")[i % 3], outline=2)
            s.add("</g>")
        s.rect(CX - 26, CY - 22, 52, 10, "gold", r=3)
    elif kind == "reaper_hood":
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z"
               % (CX - 32, CY + 40, CX - 36, CY - 52, CX, CY - 48, CX + 36, CY - 52, CX + 32, CY + 40, CX + 20,
                  CY + 24, CX, CY - 36, CX - 20, CY + 24), c or "black")


def bust(s, spec):
    """A head and shoulders from a spec (see the catalogue for the keys)."""
    size = spec.get("size", 1.0)
    s.add('<g transform="translate(%.1f %.1f) scale(%.2f) translate(%.1f %.1f)">'
          % (CX, CY + 8, size, -CX, -(CY + 8) + (size - 1) * 12))
    if spec.get("weapon"):
        _weapon_behind(s, spec["weapon"])
    gear = spec.get("gear")
    gkind = gear[0] if isinstance(gear, tuple) else gear
    if gkind in ("hood", "antler_hood", "mask_hood", "reaper_hood"):
        c = (gear[1] if isinstance(gear, tuple) else None) or "green"
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            CX - 36, CY + 30, CX - 40, CY - 50, CX, CY - 46, CX + 40, CY - 50, CX + 36, CY + 30),
            darken(col(c), 0.35))
    _body(s, spec)
    if spec.get("hair") and spec["hair"][1] == "long":
        _hair(s, spec)
    _head(s, spec)
    if spec.get("face_shadow"):
        s.ellipse(CX, CY - 4, 24, 26, "#000000", outline=False, flat=True, extra='opacity="%.2f"' % spec["face_shadow"])
    _eyes(s, spec)
    _nose_mouth(s, spec)
    _beard(s, spec)
    if spec.get("hair") and spec["hair"][1] != "long":
        _hair(s, spec)
    _gear(s, spec)
    for extra in spec.get("extras", []):
        extra(s)
    s.add("</g>")


# Beasts: heads that are not a face.
def beast(s, kind, spec):
    s.add('<g transform="translate(64 68) scale(%.2f) translate(-64 -68)">' % spec.get("size", 1.0))
    fur = col(spec.get("skin", "fur_grey"))
    eye = spec.get("eye_colour", "yellow")
    if kind in ("wolf", "dog"):
        s.path("M18 132 Q20 92 64 88 Q108 92 110 132 Z", darken(fur, 0.15))
        for side in (-1, 1):
            s.poly([(64 + side * 10, 40), (64 + side * 30, 10), (64 + side * 32, 48)], fur)
            s.poly([(64 + side * 16, 38), (64 + side * 28, 20), (64 + side * 28, 44)], "pink", outline=1.5, flat=True)
        s.path("M34 56 Q36 30 64 30 Q92 30 94 56 Q96 80 80 88 L48 88 Q32 80 34 56 Z", fur)
        s.path("M48 62 Q64 56 80 62 L78 98 Q64 108 50 98 Z", lighten(fur, 0.25))
        s.ellipse(64, 98, 8, 6, OUTLINE, outline=False, flat=True)
        if kind == "dog":
            s.path("M50 102 L54 112 L58 103 M70 103 L74 112 L78 102", "white", outline=1.5)
            for side in (-1, 1):
                s.poly([(64 + side * 20, 36), (64 + side * 26, 18), (64 + side * 28, 36)], "#3a2020")
        for side in (-1, 1):
            s.circle(64 + side * 14, 54, 9, None, outline=False, extra='fill="%s"' % s.glow(eye))
            s.path("M%.1f 52 L%.1f 56 L%.1f 56 Z" % (64 + side * 8, 64 + side * 20, 64 + side * 10),
                   lighten(col(eye), 0.4), outline=1.5)
        s.highlight("M40 52 Q42 36 56 33")
    elif kind == "leopard":
        s.path("M20 132 Q22 94 64 90 Q106 94 108 132 Z", darken(fur, 0.1))
        for side in (-1, 1):
            s.circle(64 + side * 26, 32, 10, fur)
            s.circle(64 + side * 26, 32, 5, "pink", outline=False, flat=True)
        s.ellipse(64, 60, 32, 30, fur)
        s.ellipse(64, 76, 16, 12, lighten(fur, 0.45))
        for x, y in ((44, 44), (52, 36), (76, 36), (84, 46), (40, 62), (88, 62), (64, 36), (58, 44), (70, 44)):
            s.circle(x, y, 2.6, "#4a3018", outline=False, flat=True)
        s.poly([(58, 70), (70, 70), (64, 77)], "#4a2a2a", outline=1.5)
        s.path("M64 77 Q58 86 52 82 M64 77 Q70 86 76 82", None, extra='stroke="%s" stroke-width="2"' % OUTLINE)
        for side in (-1, 1):
            s.ellipse(64 + side * 13, 56, 6, 4.5, "#c8e040", outline=1.5, flat=True)
            s.ellipse(64 + side * 13, 56, 1.6, 4, OUTLINE, outline=False, flat=True)
            for k in (-1, 1):
                s.line(64 + side * 14, 78 + k * 2, 64 + side * 34, 76 + k * 5, "#f4efe0", 1.2)
        s.highlight("M40 50 Q42 36 56 32")
    elif kind == "lizard":
        s.path("M20 132 Q22 96 64 92 Q106 96 108 132 Z", darken(fur, 0.15))
        s.path("M30 60 Q30 28 64 28 Q100 28 100 56 L104 80 Q90 98 64 96 Q40 94 32 80 Z", fur)
        for x in range(40, 92, 10):
            s.poly([(x, 32 - (4 if x % 20 else 0)), (x + 5, 20), (x + 9, 32)], "orange", outline=1.5)
        s.path("M40 82 Q70 90 102 78", None, extra='stroke="%s" stroke-width="2.5"' % OUTLINE)
        for side in (-1, 1):
            s.circle(64 + side * 18, 50, 8, "yellow", outline=2)
            s.ellipse(64 + side * 18, 50, 2, 6, OUTLINE, outline=False, flat=True)
        for x, y in ((50, 66), (62, 70), (76, 66), (86, 70), (56, 40), (72, 40)):
            s.circle(x, y, 2.4, darken(fur, 0.3), outline=False, flat=True)
        s.highlight("M38 52 Q40 36 54 32")
    elif kind == "bull":
        s.path("M14 132 Q16 90 64 86 Q112 90 114 132 Z", darken(fur, 0.2))
        for side in (-1, 1):
            s.path("M%.1f 40 Q%.1f 36 %.1f 8 Q%.1f 26 %.1f 30 Z" % (64 + side * 22, 64 + side * 54, 64 + side * 50,
                                                                  64 + side * 40, 64 + side * 20), "bone")
            s.ellipse(64 + side * 34, 50, 10, 6, fur)
        s.path("M38 50 Q38 26 64 26 Q90 26 90 50 L86 80 Q64 92 42 80 Z", fur)
        s.ellipse(64, 86, 20, 14, lighten(fur, 0.25))
        s.circle(56, 86, 3, OUTLINE, outline=False, flat=True)
        s.circle(72, 86, 3, OUTLINE, outline=False, flat=True)
        s.path("M56 96 Q64 104 72 96", None, extra='stroke="%s" stroke-width="4"' % col("gold"))
        for side in (-1, 1):
            s.circle(64 + side * 13, 52, 8, None, outline=False, extra='fill="%s"' % s.glow(eye))
            s.ellipse(64 + side * 13, 52, 4, 3, lighten(col(eye), 0.4), outline=1.5, flat=True)
        s.highlight("M42 46 Q44 32 56 29")
    elif kind == "spider":
        for side in (-1, 1):
            for k, (a, b) in enumerate(((10, 30), (4, 56), (6, 84), (16, 108))):
                d = "M%.1f 70 Q%.1f %.1f %.1f %.1f" % (64 + side * 16, 64 + side * 40, b - 24, 64 + side * (56 + a / 2), b)
                s.stroke(d, OUTLINE, 8)
                s.stroke(d, spec.get("skin", "spider"), 4.5)
        s.ellipse(64, 96, 28, 26, darken(fur, 0.1))
        s.path("M56 86 l8 10 l8 -10 l-8 18 Z", "red", outline=1.5)
        s.ellipse(64, 62, 22, 18, fur)
        for x, y, r in ((56, 56, 4.5), (72, 56, 4.5), (50, 64, 3), (78, 64, 3), (60, 48, 2.5), (68, 48, 2.5)):
            s.circle(x, y, r, "red", outline=1.2)
            s.circle(x - 1, y - 1, r / 3, "#ffd0d0", outline=False, flat=True)
        for side in (-1, 1):
            s.path("M%.1f 74 q%.1f 10 %.1f 14" % (64 + side * 6, side * 2, side * -2), None,
                   extra='stroke="%s" stroke-width="4"' % col("bone"))
        s.highlight("M46 58 Q50 48 60 46")
    elif kind == "golem":
        stone = fur
        s.rect(10, 92, 108, 44, stone, r=6)
        s.rect(20, 86, 30, 22, darken(stone, 0.1), r=4)
        s.rect(78, 86, 30, 22, darken(stone, 0.1), r=4)
        s.rect(34, 24, 60, 62, stone, r=8)
        s.path("M34 48 L52 52 L60 40 M94 66 L76 70 L70 84", None, extra='stroke="%s" stroke-width="2"' % darken(stone, 0.4))
        s.rect(34, 24, 60, 10, darken(stone, 0.15), r=4)
        for side in (-1, 1):
            s.rect(64 + side * 14 - 7, 46, 14, 8, "#201818", r=2, outline=1.5, flat=True)
            s.rect(64 + side * 14 - 10, 42, 20, 16, None, outline=False, extra='fill="%s"' % s.glow(eye))
        s.rect(50, 68, 28, 6, "#201818", r=2, outline=1.5, flat=True)
        for x, y in ((26, 104), (100, 110), (60, 118)):
            s.path("M%.1f %.1f l6 -4 l6 5" % (x, y), None, extra='stroke="%s" stroke-width="2"' % darken(stone, 0.4))
        s.highlight("M40 32 L60 30")
    s.add("</g>")
