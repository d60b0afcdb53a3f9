"""Objects and symbols: weapons, armour, items, spell signs, dice faces, stat icons. Each draws into a 128-unit
box, centred, in the look of style.py."""
import math

from style import OUTLINE, col, darken, lighten


def _rot(s, angle, build, cx=64, cy=64):
    s.group("rotate(%.1f %.1f %.1f)" % (angle, cx, cy), build)


def sword(s, blade="steel", hilt="gold", grip="leather", long=1.0, angle=-45, gem=None, broad=1.0):
    def b(s):
        top = 64 - 46 * long
        w = 7 * broad
        s.path("M%.1f 80 L%.1f %.1f L64 %.1f L%.1f %.1f L%.1f 80 Z" % (64 - w, 64 - w, top + 8, top - 2, 64 + w,
                                                                     top + 8, 64 + w), blade)
        s.line(64, top + 6, 64, 78, darken(col(blade), 0.3), 1.6)
        s.highlight("M%.1f 76 L%.1f %.1f" % (64 - w + 2.5, 64 - w + 2.5, top + 10))
        s.rect(44, 80, 40, 8, hilt, r=3)
        s.rect(60, 88, 8, 20, grip, r=2)
        s.circle(64, 112, 6, hilt)
        if gem:
            s.circle(64, 84, 3.5, gem, outline=1.5)
    _rot(s, angle, b)


def axe(s, head="metal", haft="wood", double=False, angle=-30):
    def b(s):
        s.rect(60, 16, 8, 100, haft, r=3)
        s.path("M68 24 Q100 18 104 50 Q90 44 68 52 Z", head)
        if double:
            s.path("M60 24 Q28 18 24 50 Q38 44 60 52 Z", head)
        s.highlight("M72 28 Q92 26 98 40")
        s.rect(58, 20, 12, 8, darken(col(head), 0.2), r=2)
    _rot(s, angle, b)


def hammer(s, head="metal", haft="wood", angle=-30, big=1.0):
    def b(s):
        s.rect(60, 30, 8, 88, haft, r=3)
        s.rect(64 - 26 * big, 14, 52 * big, 28, head, r=4)
        s.rect(64 - 26 * big, 22, 52 * big, 8, darken(col(head), 0.2), r=2, outline=1.5)
        s.highlight("M%.1f 18 L%.1f 18" % (64 - 22 * big, 64 + 10))
    _rot(s, angle, b)


def spear(s, head="steel", haft="wood", angle=-40, wings=False):
    def b(s):
        s.rect(61, 30, 6, 92, haft, r=3)
        s.path("M64 4 L76 34 L64 44 L52 34 Z", head)
        if wings:
            s.path("M52 38 L40 30 L50 46 Z M76 38 L88 30 L78 46 Z", head)
        s.rect(58, 42, 12, 6, "gold", r=2)
        s.highlight("M60 34 L64 12")
    _rot(s, angle, b)


def dagger(s, blade="steel", hilt="black", angle=-45, curved=False):
    def b(s):
        if curved:
            s.path("M58 78 Q52 44 70 18 Q72 50 70 78 Z", blade)
        else:
            s.path("M57 78 L58 30 L64 16 L70 30 L71 78 Z", blade)
        s.highlight("M60 74 L61 34")
        s.rect(46, 78, 36, 7, hilt, r=3)
        s.rect(60, 85, 8, 18, "leather", r=2)
        s.circle(64, 106, 4.5, hilt)
    _rot(s, angle, b)


def wand(s, wood="wood", gem="cyan", angle=-35, crook=False):
    def b(s):
        s.rect(60, 36, 8, 84, wood, r=4)
        for y in (60, 84):
            s.rect(58, y, 12, 5, "gold", r=2, outline=1.5)
        if crook:
            s.stroke("M64 40 Q64 12 84 16 Q96 22 86 34", OUTLINE, 11)
            s.stroke("M64 40 Q64 12 84 16 Q96 22 86 34", wood, 6)
        s.circle(64, 28, 22, None, outline=False, extra='fill="%s"' % s.glow(gem))
        s.poly([(64, 14), (73, 28), (64, 42), (55, 28)], gem)
        s.highlight("M60 24 L64 18")
    _rot(s, angle, b)


def club(s, angle=-35):
    def b(s):
        s.path("M58 118 L56 44 Q54 14 64 12 Q76 14 74 44 L70 118 Z", "wood")
        for x, y in ((54, 30), (74, 40), (56, 56), (72, 22)):
            s.poly([(x, y), (x + (-10 if x < 64 else 10), y - 3), (x, y + 6)], "bone", outline=1.5)
    _rot(s, angle, b)


def armour(s, kind, colour, trim="gold"):
    if kind == "heavy":
        s.path("M30 30 L48 22 Q64 30 80 22 L98 30 L104 60 L92 62 L92 108 Q64 118 36 108 L36 62 L24 60 Z", colour)
        s.path("M48 22 Q64 30 80 22 L78 34 Q64 40 50 34 Z", darken(col(colour), 0.2))
        for y in (70, 84, 98):
            s.path("M38 %d Q64 %d 90 %d" % (y, y + 6, y), None, extra='stroke="%s" stroke-width="2.5"' % OUTLINE)
        s.ellipse(30, 40, 14, 12, trim)
        s.ellipse(98, 40, 14, 12, trim)
        s.highlight("M40 40 Q44 60 42 90")
    elif kind == "light":
        s.path("M34 28 L50 22 Q64 34 78 22 L94 28 L98 62 L90 64 L92 110 L36 110 L38 64 L30 62 Z", colour)
        for x in (48, 64, 80):
            s.line(x, 42, x, 106, darken(col(colour), 0.35), 2)
        s.rect(36, 82, 56, 8, trim, r=2, outline=2)
        s.rect(60, 80, 8, 12, "gold", r=2, outline=1.5)
        s.highlight("M40 36 Q44 56 42 80")
    else:  # magic robe
        s.path("M40 22 Q64 34 88 22 L100 44 L92 48 L104 116 L24 116 L36 48 L28 44 Z", colour)
        s.path("M58 30 L64 116 L70 30", trim, outline=2)
        s.circle(64, 62, 7, "cyan", outline=1.5)
        s.circle(64, 62, 14, None, outline=False, extra='fill="%s"' % s.glow("cyan"))
        s.highlight("M44 36 Q40 70 34 108")


def shield(s, colour="blue", rim="metal", emblem="gold", kind="heater"):
    if kind == "round":
        s.circle(64, 64, 44, colour)
        s.circle(64, 64, 44, None, outline=False, extra='stroke="%s" stroke-width="6"' % col(rim))
        s.circle(64, 64, 12, rim)
    else:
        s.path("M24 24 Q64 12 104 24 Q106 80 64 116 Q22 80 24 24 Z", rim)
        s.path("M32 30 Q64 20 96 30 Q96 78 64 106 Q32 78 32 30 Z", colour, outline=2)
        s.path("M60 36 h8 v18 h16 v8 h-16 v26 h-8 v-26 h-16 v-8 h16 Z", emblem, outline=2)
    s.highlight("M34 34 Q34 60 44 80")


def helmet(s, kind, colour):
    if kind == "heavy":
        s.path("M26 100 L26 56 Q26 14 64 14 Q102 14 102 56 L102 100 Q64 110 26 100 Z", colour)
        s.rect(34, 56, 60, 8, "#1a1418", r=2, flat=True)
        s.rect(60, 56, 8, 40, "#1a1418", r=2, flat=True)
        s.path("M60 14 Q64 0 68 14", "red")
        s.highlight("M34 52 Q34 28 52 20")
    else:
        s.path("M24 86 L64 6 Q70 40 104 86 Z", colour)
        s.ellipse(64, 88, 48, 12, darken(col(colour), 0.1))
        s.circle(64, 56, 7, "yellow", outline=1.5)
        for a in range(0, 360, 45):
            x, y = 64 + 12 * math.cos(math.radians(a)), 56 + 12 * math.sin(math.radians(a))
            s.circle(x, y, 1.6, "yellow", outline=False, flat=True)


def belt(s):
    s.path("M14 56 Q64 72 114 56 L114 76 Q64 92 14 76 Z", "leather")
    s.rect(50, 58, 28, 26, "gold", r=3)
    s.rect(56, 64, 16, 14, "leather", r=2, outline=1.5)
    for x in (24, 94):
        s.rect(x - 8, 74, 16, 22, darken(col("leather"), 0.2), r=3)
    s.highlight("M20 60 Q40 66 48 66")


def ring(s, metal="gold", gem="red"):
    s.circle(64, 74, 30, None, outline=False, extra='stroke="%s" stroke-width="16"' % OUTLINE)
    s.circle(64, 74, 30, None, outline=False, extra='stroke="%s" stroke-width="10"' % col(metal))
    s.path("M42 62 Q46 50 56 46", None, extra='stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"')
    s.poly([(64, 24), (80, 38), (64, 54), (48, 38)], gem)
    s.highlight("M56 36 L64 30")


def amulet(s, metal="gold", gem="cyan"):
    s.stroke("M30 18 Q64 70 98 18", OUTLINE, 7)
    s.stroke("M30 18 Q64 70 98 18", metal, 3.5)
    s.circle(64, 80, 26, metal)
    s.circle(64, 80, 15, gem)
    s.circle(64, 80, 28, None, outline=False, extra='fill="%s" opacity="0.6"' % s.glow(gem))
    s.highlight("M56 72 Q58 68 64 66")


def boots(s, colour="leather", wings=False):
    for dx in (0, 30):
        s.path("M%d 22 L%d 22 L%d 84 L%d 84 Q%d 104 %d 106 L%d 106 Z" % (
            24 + dx, 48 + dx, 50 + dx, 68 + dx, 76 + dx, 68 + dx, 22 + dx), colour)
        s.rect(22 + dx, 22, 28, 8, darken(col(colour), 0.25), r=2)
        if wings:
            s.path("M%d 40 Q%d 24 %d 18 Q%d 34 %d 50 Z" % (24 + dx, 8 + dx, 4 + dx, 10 + dx, 24 + dx), "white")


def coins(s, x, y, n=3):
    for i in range(n):
        s.ellipse(x + (i % 2) * 6, y - i * 7, 14, 6, "gold", outline=2)
    s.highlight("M%d %d l8 0" % (x - 6, y - (n - 1) * 7 - 1))


def purse(s):
    s.path("M36 54 Q26 110 64 112 Q102 110 92 54 Q64 44 36 54 Z", "leather")
    s.path("M42 52 Q64 30 86 52 L80 38 Q64 28 48 38 Z", darken(col("leather"), 0.2))
    s.stroke("M42 54 Q64 62 86 54", "gold", 3)
    coins(s, 74, 104, 3)
    s.highlight("M42 66 Q40 88 50 102")


def chest(s, wood="wood", band="metal", open_=False, gold=True):
    s.rect(18, 58, 92, 54, wood, r=4)
    for x in (28, 90):
        s.rect(x - 4, 58, 10, 54, band, r=1)
    if open_:
        s.path("M18 58 L26 22 L102 22 L110 58 Z", darken(col(wood), 0.25))
        s.rect(22, 52, 84, 10, "#1a1010", flat=True, outline=1.5)
        if gold:
            for i, (x, y) in enumerate(((36, 52), (52, 48), (66, 50), (82, 48), (94, 52), (58, 42), (76, 42))):
                s.ellipse(x, y, 9, 4.5, "gold", outline=1.5)
            s.poly([(70, 30), (76, 40), (70, 48), (64, 40)], "red", outline=1.5)
    else:
        s.path("M18 58 Q18 30 64 30 Q110 30 110 58 Z", wood)
    s.rect(56, 64, 16, 18, "gold", r=3)
    s.circle(64, 72, 2.4, OUTLINE, outline=False, flat=True)
    s.highlight("M24 66 L24 104")


def potion(s, liquid="red", big=False, shape="round"):
    r = 34 if big else 28
    s.rect(56, 22, 16, 22, "#cfe3ea", r=3)
    s.rect(54, 14, 20, 10, "wood", r=3)
    if shape == "round":
        s.circle(64, 80, r, "#cfe3ea")
        s.path("M%.1f 80 Q64 %.1f %.1f 80 A%.1f %.1f 0 0 1 %.1f 80 Z" % (64 - r + 4, 70, 64 + r - 4, r - 4, r - 4,
                                                                      64 - r + 4), liquid, outline=1.5)
    else:
        s.path("M56 42 L36 108 Q64 118 92 108 L72 42 Z", "#cfe3ea")
        s.path("M46 76 L38 104 Q64 114 90 104 L82 76 Z", liquid, outline=1.5)
    s.circle(64, 80, r + 8, None, outline=False, extra='fill="%s" opacity="0.35"' % s.glow(liquid))
    s.highlight("M%.1f 70 Q%.1f 58 %.1f 54" % (64 - r + 10, 64 - r + 14, 64 - r + 22))


def arrow_up(s, x, y, colour="green", size=1.0):
    k = size
    s.poly([(x, y - 18 * k), (x + 14 * k, y), (x + 6 * k, y), (x + 6 * k, y + 16 * k), (x - 6 * k, y + 16 * k),
            (x - 6 * k, y), (x - 14 * k, y)], colour, outline=2.5)


def flame(s, x=64, y=64, k=1.0, outer="fire", inner="yellow"):
    def f(scale, c, outline):
        d = ("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f "
             "Q%.1f %.1f %.1f %.1f Z"
             % (x, y + 40 * scale, x - 34 * scale, y + 36 * scale, x - 26 * scale, y, x - 16 * scale, y - 18 * scale,
                x - 10 * scale, y - 40 * scale, x + 4 * scale, y - 18 * scale, x + 12 * scale, y - 48 * scale,
                x + 34 * scale, y - 8 * scale, x + 30 * scale, y + 14 * scale, x + 30 * scale, y + 40 * scale, x,
                y + 40 * scale))
        s.path(d, c, outline=outline)
    s.circle(x, y + 8 * k, 46 * k, None, outline=False, extra='fill="%s" opacity="0.5"' % s.glow(outer))
    f(k, outer, True)
    f(k * 0.6, inner, 1.5)


def drop(s, x, y, k, colour):
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f Q%.1f %.1f %.1f %.1f Z"
           % (x, y - 30 * k, x + 6 * k, y - 14 * k, x + 18 * k, y + 2 * k, 20 * k, 20 * k, x - 18 * k, y + 2 * k,
              x - 6 * k, y - 14 * k, x, y - 30 * k), colour)
    s.highlight("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - 10 * k, y + 4 * k, x - 10 * k, y - 6 * k, x - 4 * k,
                                                      y - 14 * k))


def bolt(s, colour="yellow", x=0, y=0, k=1.0):
    pts = [(70, 8), (34, 70), (60, 70), (48, 120), (96, 50), (68, 50), (84, 8)]
    s.poly([(x + 64 + (px - 64) * k, y + 64 + (py - 64) * k) for px, py in pts], colour)


def leaf(s, x, y, k, angle, colour="green"):
    def b(s):
        s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            x, y + 30 * k, x - 26 * k, y, x, y - 30 * k, x + 26 * k, y, x, y + 30 * k), colour)
        s.line(x, y + 28 * k, x, y - 24 * k, darken(col(colour), 0.4), 2)
    _rot(s, angle, b, x, y)


def swirl(s, colour="white", k=1.0):
    for i, r in enumerate((40, 28, 16)):
        d = "M%.1f 64 A%.1f %.1f 0 1 0 %.1f %.1f" % (64 - r * k, r * k, r * k, 64 + r * k * 0.7, 64 - r * k * 0.7)
        s.stroke(d, OUTLINE, 11 - i * 2)
        s.stroke(d, colour, 6 - i)


def skull(s, x=64, y=60, k=1.0, bone="bone", eyes="#2a2024"):
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z"
           % (x - 30 * k, y + 6 * k, x - 32 * k, y - 36 * k, x, y - 36 * k, x + 32 * k, y - 36 * k, x + 30 * k,
              y + 6 * k, x + 16 * k, y + 20 * k, x - 16 * k, y + 20 * k, x - 30 * k, y + 6 * k), bone)
    s.rect(x - 16 * k, y + 16 * k, 32 * k, 14 * k, bone, r=3)
    for i in range(-1, 2):
        s.line(x + i * 8 * k, y + 18 * k, x + i * 8 * k, y + 30 * k, OUTLINE, 2)
    for side in (-1, 1):
        s.ellipse(x + side * 12 * k, y - 6 * k, 8 * k, 9 * k, eyes, outline=2, flat=True)
    s.poly([(x - 4 * k, y + 12 * k), (x, y + 4 * k), (x + 4 * k, y + 12 * k)], "#2a2024", outline=1.5, flat=True)
    s.highlight("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - 22 * k, y - 6 * k, x - 22 * k, y - 26 * k, x - 6 * k,
                                                      y - 30 * k))


def rune_circle(s, colour="purple", k=1.0):
    s.circle(64, 64, 46 * k, None, outline=False, extra='fill="%s" opacity="0.6"' % s.glow(colour))
    for r, w in ((40, 4), (30, 2)):
        s.circle(64, 64, r * k, None, outline=False, extra='stroke="%s" stroke-width="%d"' % (col(colour), w))
    pts = [(64 + 40 * k * math.cos(math.radians(-90 + i * 144)), 64 + 40 * k * math.sin(math.radians(-90 + i * 144)))
           for i in range(5)]
    s.add('<polygon points="%s" fill="none" stroke="%s" stroke-width="2.5"/>' % (
        " ".join("%.1f,%.1f" % p for p in pts), lighten(col(colour), 0.4)))


def hand(s, colour="skin", x=64, y=70):
    """An open hand, palm out, fingers up."""
    for dx, top, w in ((-15, -30, 8), (-5, -40, 8.5), (5, -42, 8.5), (15, -34, 8)):
        s.rect(x + dx - w / 2, y + top, w, 40, colour, r=w / 2)
    s.path("M%.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (x - 20, y - 4, x - 36, y - 20, x - 34, y + 4, x - 18,
                                                            y + 14), colour)
    s.rect(x - 20, y - 6, 40, 44, colour, r=12)
    s.highlight("M%.1f %.1f L%.1f %.1f" % (x - 14, y + 2, x - 14, y + 26))


def star(s, x, y, r, colour="yellow", points=5):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + i * 180 / points)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
    s.poly(pts, colour)


def cross_swords(s):
    sword(s, angle=-40, long=0.9)
    sword(s, angle=40, long=0.9)


def heart(s, x=64, y=64, k=1.0, colour="red"):
    s.path("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z"
           % (x, y + 34 * k, x - 50 * k, y + 2 * k, x - 30 * k, y - 40 * k, x, y - 18 * k, x + 30 * k, y - 40 * k,
              x + 50 * k, y + 2 * k, x, y + 34 * k), colour)
    s.highlight("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x - 28 * k, y - 8 * k, x - 28 * k, y - 26 * k, x - 12 * k,
                                                      y - 24 * k))


def pips(s, n, x0, y0, size, colour=OUTLINE):
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
             5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], 6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}
    for dx, dy in spots[n]:
        s.circle(x0 + dx * size * 0.3, y0 + dy * size * 0.3, size * 0.1, colour, outline=False, flat=True)
