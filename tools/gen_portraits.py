#!/usr/bin/python3
"""Draw the placeholder portraits FOTOS/FOTO_<id>.png from the question document.

One stylised portrait per line of assets/TXTs/preguntasTarlo.txt: a soft
two-tone gradient, a head-and-shoulders silhouette and the person's initials.
The identifier is the 1-based line number with at least three digits, the same
number the game uses to find the photo (line 7 -> FOTO_007.png, line 1000 ->
FOTO_1000.png). Colours depend only on the line number, so re-running gives the
same files.

Needs Pillow from Debian (apt-get install python3-pil) and the DejaVu fonts
(fonts-dejavu-core); run it with the system interpreter:

    /usr/bin/python3 tools/gen_portraits.py              # all lines
    /usr/bin/python3 tools/gen_portraits.py --keep       # only lines without a photo yet
    /usr/bin/python3 tools/gen_portraits.py DOC OUT_DIR  # other paths

--keep leaves existing FOTO_<id>.png / .jpg files alone, so real photos that
were dropped in are never overwritten.
"""
import colorsys
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOC = os.path.join(ROOT, "assets", "TXTs", "preguntasTarlo.txt")
OUT = os.path.join(ROOT, "assets", "FOTOS")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

SIZE = 512
SS = 2                      # supersampling factor for smooth edges
COLOURS = 96                # palette size of the written PNG

# Hues (degrees) of a friendly palette: coral, tangerine, amber, lime, mint,
# teal, sky, cobalt, indigo, violet, magenta, rose.
HUES = [8, 24, 40, 88, 150, 172, 196, 214, 232, 262, 292, 330]
SKIP_WORDS = {"jr.", "jr", "sr.", "ii", "iii", "iv", "xiv", "de", "da", "del",
              "van", "von", "la", "y", "di", "the"}


def initials(name):
    words = [w for w in re.split(r"[\s\-]+", name) if w]
    keep = [w for w in words if w.lower() not in SKIP_WORDS and w[0].isalpha()]
    if not keep:
        keep = words or ["?"]
    if len(keep) == 1:
        return keep[0][0].upper()
    return (keep[0][0] + keep[-1][0]).upper()


def rgb(h, s, v):
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, s, v)
    return int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5)


def style(n):
    """Colours for line n; neighbouring lines get clearly different hues."""
    hue = HUES[(n * 5) % len(HUES)] + ((n * 7) % 5 - 2) * 3
    top = rgb(hue - 10, 0.45, 0.96)
    bottom = rgb(hue + 12, 0.70, 0.72)
    figure = rgb(hue + 6, 0.78, 0.48)
    return top, bottom, figure


def portrait(n, name):
    s = SIZE * SS
    top, bottom, figure = style(n)

    # vertical gradient, built as a 1-pixel column and stretched
    column = Image.new("RGB", (1, s))
    px = column.load()
    for y in range(s):
        t = y / (s - 1)
        t = t * t * (3 - 2 * t)
        px[0, y] = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
    img = column.resize((s, s))

    # soft halo behind the head
    halo = Image.new("L", (s, s), 0)
    ImageDraw.Draw(halo).ellipse([s * 0.18, s * 0.06, s * 0.82, s * 0.70], fill=70)
    halo = halo.filter(ImageFilter.GaussianBlur(s * 0.06))
    img = Image.composite(Image.new("RGB", (s, s), (255, 255, 255)), img, halo)

    # head and shoulders
    fig = Image.new("L", (s, s), 0)
    d = ImageDraw.Draw(fig)
    d.ellipse([s * 0.10, s * 0.68, s * 0.90, s * 1.36], fill=255)          # shoulders
    d.rounded_rectangle([s * 0.425, s * 0.54, s * 0.575, s * 0.72], radius=s * 0.04, fill=255)  # neck
    d.ellipse([s * 0.285, s * 0.15, s * 0.715, s * 0.59], fill=255)        # head
    shadow = fig.filter(ImageFilter.GaussianBlur(s * 0.015))
    img = Image.composite(Image.new("RGB", (s, s), tuple(c // 2 for c in figure)), img,
                          shadow.point(lambda v: v * 45 // 255))
    img = Image.composite(Image.new("RGB", (s, s), figure), img, fig)

    # initials on the face, with a soft drop shadow
    text = initials(name)
    size = int(s * (0.21 if len(text) == 1 else 0.175))
    font = ImageFont.truetype(FONT, size)
    cx, cy = s * 0.5, s * 0.37
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).text((cx, cy), text, font=font, fill=255, anchor="mm")
    drop = mask.filter(ImageFilter.GaussianBlur(s * 0.008)).transform(
        (s, s), Image.AFFINE, (1, 0, -s * 0.006, 0, 1, -s * 0.008))
    img = Image.composite(Image.new("RGB", (s, s), (0, 0, 0)), img, drop.point(lambda v: v * 90 // 255))
    img = Image.composite(Image.new("RGB", (s, s), (255, 255, 255)), img, mask)

    img = img.resize((SIZE, SIZE), Image.LANCZOS)
    return img.quantize(colors=COLOURS, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def read_names(doc):
    with open(doc, encoding="utf-8", newline="") as fh:
        text = fh.read()
    names = []
    for line in re.split(r"[\t\n]", text):
        fields = line.rstrip("\r").split(",")
        names.append(fields[1].strip() if len(fields) > 1 else "")
    return names


def main(argv):
    keep = "--keep" in argv
    args = [a for a in argv if a != "--keep"]
    doc = args[0] if args else DOC
    out = args[1] if len(args) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    written = 0
    for n, name in enumerate(read_names(doc), 1):
        if not name:
            continue                      # empty line: the game builds no question for it
        stem = os.path.join(out, "FOTO_%03d" % n)
        if keep and any(os.path.exists(stem + e) for e in (".png", ".jpg", ".jpeg")):
            continue
        portrait(n, name).save(stem + ".png", optimize=True)
        written += 1
    print("wrote %d portraits to %s" % (written, out))


if __name__ == "__main__":
    main(sys.argv[1:])
