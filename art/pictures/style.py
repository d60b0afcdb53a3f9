"""The one look of every picture: palette, dark outline, light from the upper left, a soft shadow to the lower
right. Drawings are SVG text built from the helpers here."""
import colorsys

OUTLINE = "#1d1410"
STROKE = 3.0  # outline width in a 128-unit box: about 1 px at 48 px, so shapes stay readable when small

# Named colours shared by all pictures.
P = {
    "skin": "#e8b48a", "ruddy": "#d99168", "tan": "#c48a5a", "dark_skin": "#8a5a3a",
    "goblin": "#84b044", "orc": "#6f8a3a", "troll": "#7f9aa4", "bone": "#e8dfc4", "zombie": "#9aab86",
    "demon": "#c8402e", "ifrit": "#f08a2a", "chaos": "#8a5ab8", "stone": "#9a948a", "ogre": "#c99a7a",
    "pig": "#e79c98", "witch": "#8fbf5a", "ghoul": "#bdbda8", "fur_grey": "#8e8e94", "leopard": "#e0b24a",
    "lizard": "#6aa84a", "bull": "#8a5a3a", "spider": "#3d3140",
    "metal": "#aab2bc", "steel": "#c7ced6", "dark_metal": "#4c505a", "rust": "#9a5a32", "gold": "#e6b43c",
    "silver": "#d8dde2", "wood": "#8e5c32", "leather": "#7a4a28", "fur": "#8a6a48",
    "red": "#c0392b", "blue": "#2f6db5", "green": "#3f8f3f", "purple": "#7a3fa0", "white": "#eeeae0",
    "black": "#2a2628", "orange": "#e07a20", "yellow": "#f2d04a", "cyan": "#5ac8e0", "pink": "#e07aa8",
    "fire": "#f07020", "ice": "#8fd8f0", "poison": "#7ac23a", "holy": "#f6e27a", "shadow": "#3a3048",
}


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    if len(h) == 3:
        h = "".join(ch * 2 for ch in h)
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, round(c * 255))) for c in rgb)


def lighten(c, amount):
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(colorsys.hls_to_rgb(h, l + (1 - l) * amount, s))


def darken(c, amount):
    h, l, s = colorsys.rgb_to_hls(*_rgb(c))
    return _hex(colorsys.hls_to_rgb(h, l * (1 - amount), s))


def col(name_or_hex):
    return P.get(name_or_hex, name_or_hex)


class Svg:
    """One picture: a view box of w x h units, shared gradients, and elements in drawing order."""

    def __init__(self, w=128, h=128):
        self.w, self.h = w, h
        self.defs = {}
        self.items = []

    def add(self, text):
        self.items.append(text)
        return self

    def shade(self, colour, strength=1.0):
        """A fill lit from the upper left: light there, darker to the lower right."""
        c = col(colour)
        key = "g%s_%d" % (c.lstrip("#"), round(strength * 10))
        if key not in self.defs:
            self.defs[key] = ('<linearGradient id="%s" x1="0.15" y1="0" x2="0.85" y2="1">'
                              '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
                              '<stop offset="1" stop-color="%s"/></linearGradient>'
                              % (key, lighten(c, 0.35 * strength), c, darken(c, 0.35 * strength)))
        return "url(#%s)" % key

    def glow(self, colour):
        """A radial glow, for magic, fire and eyes."""
        c = col(colour)
        key = "r%s" % c.lstrip("#")
        if key not in self.defs:
            self.defs[key] = ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="1"/>'
                              '<stop offset="0.45" stop-color="%s" stop-opacity="0.8"/>'
                              '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                              % (key, lighten(c, 0.7), c, c))
        return "url(#%s)" % key

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (self.w, self.h, self.w, self.h, "".join(self.defs.values()), "\n".join(self.items)))

    # Shapes: every one is filled lit from the upper left and outlined, unless told otherwise.
    def _paint(self, colour, outline, flat, extra):
        fill = "none" if colour is None else (col(colour) if flat else self.shade(colour))
        stroke = ""
        if outline and 'stroke="' not in extra:
            width = "" if "stroke-width=" in extra else ' stroke-width="%.1f"' % (STROKE if outline is True else outline)
            stroke = ' stroke="%s"%s stroke-linejoin="round" stroke-linecap="round"' % (OUTLINE, width)
        own_fill = "" if 'fill="' in extra else 'fill="%s"' % fill
        return " ".join(x for x in (own_fill, stroke.strip(), extra) if x)

    def path(self, d, colour, outline=True, flat=False, extra=""):
        return self.add('<path d="%s" %s/>' % (d, self._paint(colour, outline, flat, extra)))

    def circle(self, x, y, r, colour, outline=True, flat=False, extra=""):
        return self.add('<circle cx="%.1f" cy="%.1f" r="%.1f" %s/>' % (x, y, r, self._paint(colour, outline, flat, extra)))

    def ellipse(self, x, y, rx, ry, colour, outline=True, flat=False, extra=""):
        return self.add('<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" %s/>'
                        % (x, y, rx, ry, self._paint(colour, outline, flat, extra)))

    def rect(self, x, y, w, h, colour, r=0, outline=True, flat=False, extra=""):
        return self.add('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" %s/>'
                        % (x, y, w, h, r, self._paint(colour, outline, flat, extra)))

    def poly(self, points, colour, outline=True, flat=False, extra=""):
        pts = " ".join("%.1f,%.1f" % p for p in points)
        return self.add('<polygon points="%s" %s/>' % (pts, self._paint(colour, outline, flat, extra)))

    def line(self, x1, y1, x2, y2, colour=OUTLINE, width=STROKE):
        return self.add('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="%.1f" '
                        'stroke-linecap="round"/>' % (x1, y1, x2, y2, col(colour), width))

    def stroke(self, d, colour, width, extra=""):
        return self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%.1f" stroke-linecap="round" '
                        'stroke-linejoin="round" %s/>' % (d, col(colour), width, extra))

    def group(self, transform, build):
        """Draws `build(self)` inside a transformed group."""
        self.add('<g transform="%s">' % transform)
        build(self)
        return self.add("</g>")

    def highlight(self, d):
        """The gleam on the lit side of a shape."""
        return self.stroke(d, "#ffffff", 2.2, 'stroke-opacity="0.55"')


def badge(svg, colour, rim="gold", shape="round"):
    """The frame of an icon: a lit disc or rounded square with a rim and a shadow to the lower right."""
    w, h = svg.w, svg.h
    if shape == "round":
        svg.circle(w / 2 + 3, h / 2 + 4, w / 2 - 6, "#000000", outline=False, flat=True, extra='opacity="0.35"')
        svg.circle(w / 2, h / 2, w / 2 - 6, colour)
        svg.circle(w / 2, h / 2, w / 2 - 10, None, outline=False, extra=
                   'stroke="%s" stroke-width="3" stroke-opacity="0.85"' % col(rim))
    else:
        svg.rect(9, 10, w - 14, h - 14, "#000000", r=14, outline=False, flat=True, extra='opacity="0.35"')
        svg.rect(5, 5, w - 14, h - 14, colour, r=14)
        svg.rect(10, 10, w - 24, h - 24, None, r=10, outline=False, extra=
                 'stroke="%s" stroke-width="2.5" stroke-opacity="0.8"' % col(rim))


def clip_round(svg, cid="clipdisc"):
    """A clip path of the round badge's inside, for portraits that should not spill over the rim."""
    svg.defs[cid] = '<clipPath id="%s"><circle cx="%.1f" cy="%.1f" r="%.1f"/></clipPath>' % (
        cid, svg.w / 2, svg.h / 2, svg.w / 2 - 8)
    return 'clip-path="url(#%s)"' % cid
