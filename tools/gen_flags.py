#!/usr/bin/python3
"""Draw the language flags FLAGS/<Language>.png used by the language picker.

One small stylised flag per language name of assets/i18n/slots.json, all of
one size (192 x 128, 3:2) so that they line up in the picker's grid whatever
the real proportions of the flag. Each picture is named exactly after its
language ("FLAGS/Spanish"), because the flag button finds the flag of the
language in force by the picture's name.

Traditional Chinese is read in several places; rather than pick one of their
flags, its picture is a plain red badge with the character 繁 ("traditional")
in gold. Everything else is the flag of the country most associated with the
language, without coats of arms or fine detail.

Needs Pillow from Debian (apt-get install python3-pil) and, for the one
character, WenQuanYi Micro Hei (fonts-wqy-microhei); run it with the system
interpreter:

    /usr/bin/python3 tools/gen_flags.py            # writes assets/FLAGS/
    /usr/bin/python3 tools/gen_flags.py OUT_DIR
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "FLAGS")
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

W, H = 192, 128
SS = 4                      # supersampling factor for smooth edges
COLOURS = 64                # palette size of the written PNG


def canvas(colour="#FFFFFF"):
    img = Image.new("RGB", (W * SS, H * SS), colour)
    return img, ImageDraw.Draw(img)


def box(d, x0, y0, x1, y1, colour):
    """A rectangle in flag units (0..1 of width and height)."""
    d.rectangle([x0 * W * SS, y0 * H * SS, x1 * W * SS - 1, y1 * H * SS - 1], fill=colour)


def stripes(colours, vertical=False, weights=None):
    img, d = canvas()
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    at = 0.0
    for colour, weight in zip(colours, weights):
        a, b = at / total, (at + weight) / total
        if vertical:
            box(d, a, 0, b, 1, colour)
        else:
            box(d, 0, a, 1, b, colour)
        at += weight
    return img, d


def disc(d, cx, cy, r, colour):
    """A disc; centre and radius in pixels of the final picture."""
    d.ellipse([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], fill=colour)


def star(d, cx, cy, r, colour, angle=-90.0):
    """A five-pointed star whose first point looks along `angle` degrees."""
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.382
        a = math.radians(angle + i * 36)
        points.append(((cx + radius * math.cos(a)) * SS, (cy + radius * math.sin(a)) * SS))
    d.polygon(points, fill=colour)


def band(d, x0, y0, x1, y1, width, colour):
    """A straight band of `width` pixels between two points."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    d.polygon([((x0 + nx) * SS, (y0 + ny) * SS), ((x1 + nx) * SS, (y1 + ny) * SS),
               ((x1 - nx) * SS, (y1 - ny) * SS), ((x0 - nx) * SS, (y0 - ny) * SS)], fill=colour)


# ---------------------------------------------------------------- the flags

def spanish():
    return stripes(["#AA151B", "#F1BF00", "#AA151B"], weights=[1, 2, 1])[0]


def english():
    img, d = canvas("#012169")
    for (x0, y0, x1, y1) in [(0, 0, W, H), (0, H, W, 0)]:
        band(d, x0, y0, x1, y1, 26, "#FFFFFF")
        band(d, x0, y0, x1, y1, 9, "#C8102E")
    box(d, 0, 0.38, 1, 0.62, "#FFFFFF")
    box(d, 0.42, 0, 0.58, 1, "#FFFFFF")
    box(d, 0, 0.425, 1, 0.575, "#C8102E")
    box(d, 0.45, 0, 0.55, 1, "#C8102E")
    return img


def chinese_simplified():
    img, d = canvas("#DE2910")
    u = H / 20.0
    star(d, 5 * u, 5 * u, 3 * u, "#FFDE00")
    for (x, y) in [(10, 2), (12, 4), (12, 7), (10, 9)]:
        # Each small star points at the centre of the large one.
        angle = math.degrees(math.atan2(5 - y, 5 - x))
        star(d, x * u, y * u, 1 * u, "#FFDE00", angle)
    return img


def german():
    return stripes(["#000000", "#DD0000", "#FFCE00"])[0]


def french():
    return stripes(["#0055A4", "#FFFFFF", "#EF4135"], vertical=True)[0]


def greek():
    blue = "#0D5EAF"
    img, d = stripes([blue if i % 2 == 0 else "#FFFFFF" for i in range(9)])
    side = 5 / 9.0 * H
    d.rectangle([0, 0, side * SS - 1, side * SS - 1], fill=blue)
    bar = H / 9.0
    d.rectangle([0, 2 * bar * SS, side * SS - 1, 3 * bar * SS - 1], fill="#FFFFFF")
    d.rectangle([2 * bar * SS, 0, 3 * bar * SS - 1, side * SS - 1], fill="#FFFFFF")
    return img


def indonesian():
    return stripes(["#CE1126", "#FFFFFF"])[0]


def italian():
    return stripes(["#009246", "#FFFFFF", "#CE2B37"], vertical=True)[0]


def japanese():
    img, d = canvas("#FFFFFF")
    disc(d, W / 2, H / 2, H * 0.3, "#BC002D")
    return img


def korean():
    img, d = canvas("#FFFFFF")
    cx, cy, r = W / 2, H / 2, H * 0.25
    red, blue = "#CD2E3A", "#0047A0"
    # The circle: red above, blue below, the two halves curling into each other.
    d.pieslice([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], 180, 360, fill=red)
    d.pieslice([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], 0, 180, fill=blue)
    disc(d, cx - r / 2, cy, r / 2, red)
    disc(d, cx + r / 2, cy, r / 2, blue)
    # The four trigrams on the diagonals: solid (True) or broken bars, from
    # the centre outwards.
    trigrams = [(-1, -1, [True, True, True]), (1, 1, [False, False, False]),
                (1, -1, [False, True, False]), (-1, 1, [True, False, True])]
    for sx, sy, bars in trigrams:
        dx, dy = sx * W, sy * H
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n            # outwards along the diagonal
        px, py = -uy, ux                   # along the bars
        length, thick, gap = 26.0, 4.0, 4.0
        for i, solid in enumerate(bars):
            dist = r + 14 + i * (thick + 3)
            mx, my = cx + ux * dist, cy + uy * dist
            pieces = [(-length / 2, length / 2)] if solid else [(-length / 2, -gap / 2), (gap / 2, length / 2)]
            for a, b in pieces:
                band(d, mx + px * a, my + py * a, mx + px * b, my + py * b, thick, "#000000")
    return img


def polish():
    return stripes(["#FFFFFF", "#DC143C"])[0]


def dutch():
    return stripes(["#AE1C28", "#FFFFFF", "#21468B"])[0]


def portuguese():
    img, d = stripes(["#006600", "#FF0000"], vertical=True, weights=[2, 3])
    cx, cy, r = W * 0.4, H / 2, H * 0.26
    # The armillary sphere as a gold ring, the shield on top of it.
    d.ellipse([(cx - r) * SS, (cy - r) * SS, (cx + r) * SS, (cy + r) * SS], outline="#FFE900", width=int(6 * SS))
    d.rounded_rectangle([(cx - r * 0.5) * SS, (cy - r * 0.6) * SS, (cx + r * 0.5) * SS, (cy + r * 0.65) * SS],
                        radius=r * 0.3 * SS, fill="#FF0000")
    d.rounded_rectangle([(cx - r * 0.32) * SS, (cy - r * 0.42) * SS, (cx + r * 0.32) * SS, (cy + r * 0.45) * SS],
                        radius=r * 0.2 * SS, fill="#FFFFFF")
    for (ox, oy) in [(0, -0.22), (-0.17, 0.02), (0, 0.02), (0.17, 0.02), (0, 0.26)]:
        disc(d, cx + ox * r, cy + oy * r, r * 0.07, "#003399")
    return img


def romanian():
    return stripes(["#002B7F", "#FCD116", "#CE1126"], vertical=True)[0]


def russian():
    return stripes(["#FFFFFF", "#0039A6", "#D52B1E"])[0]


def swedish():
    img, d = canvas("#006AA7")
    box(d, 5 / 16.0, 0, 7 / 16.0, 1, "#FECC02")
    box(d, 0, 0.4, 1, 0.6, "#FECC02")
    return img


def thai():
    return stripes(["#A51931", "#F4F5F8", "#2D2A4A", "#F4F5F8", "#A51931"], weights=[1, 1, 2, 1, 1])[0]


def turkish():
    img, d = canvas("#E30A17")
    g = H
    cx = W * 0.36
    disc(d, cx, H / 2, g * 0.25, "#FFFFFF")
    disc(d, cx + g * 0.0625, H / 2, g * 0.2, "#E30A17")
    star(d, cx + g * 0.33, H / 2, g * 0.125, "#FFFFFF", 180)
    return img


def chinese_traditional():
    img, d = canvas("#B22234")
    cx, cy, r = W / 2, H / 2, H * 0.38
    disc(d, cx, cy, r, "#F4C430")
    disc(d, cx, cy, r - 5, "#B22234")
    font = ImageFont.truetype(CJK_FONT, int(r * 1.25 * SS))
    d.text((cx * SS, cy * SS), "繁", font=font, fill="#F4C430", anchor="mm")
    return img


def ukrainian():
    return stripes(["#0057B7", "#FFD700"])[0]


FLAGS = [
    ("Spanish", spanish), ("English", english), ("ChineseSimplified", chinese_simplified),
    ("German", german), ("French", french), ("Greek", greek), ("Indonesian", indonesian),
    ("Italian", italian), ("Japanese", japanese), ("Korean", korean), ("Polish", polish),
    ("Dutch", dutch), ("Portuguese", portuguese), ("Romanian", romanian), ("Russian", russian),
    ("Swedish", swedish), ("Thai", thai), ("Turkish", turkish),
    ("ChineseTraditional", chinese_traditional), ("Ukrainian", ukrainian),
]


def finish(img):
    """Down to size, a thin dark edge so that white flags keep their shape."""
    small = img.resize((W, H), Image.LANCZOS)
    ImageDraw.Draw(small).rectangle([0, 0, W - 1, H - 1], outline="#0B1426")
    return small.quantize(colors=COLOURS, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    for name, draw in FLAGS:
        finish(draw()).save(os.path.join(out, name + ".png"), optimize=True)
    print("wrote %d flags to %s" % (len(FLAGS), out))


if __name__ == "__main__":
    main()
