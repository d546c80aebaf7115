#!/usr/bin/python3
"""Draw the placeholder portraits FOTOS/FOTO_<id>.png from the question document.

One portrait per line of assets/TXTs/preguntasTarlo.txt, telling the person's
field and name but nothing of the answer:

- the field (category, field 5) as a white pictogram on a round badge: a
  note for Music, a clapperboard for Cinema, a trophy for Sport, an atom for
  Science, a columned building for Politics, a palette for Art, an open book
  for Literature, an hourglass for History, a briefcase for Business and a
  television set for Television;
- a colour scheme per field (the background's hue), always in full colour;
- the initials of the full name below the badge (particles such as "de" or
  "van" left out, at most four letters);
- a background pattern and a slight shift of hue drawn from the name, so that
  no two people share a portrait even with the same field and initials.

The identifier is the 1-based line number with at least three digits, the
same number the game uses to find the photo (line 7 -> FOTO_007.png, line
1000 -> FOTO_1000.png). The drawing depends only on the line's name and
field, so re-running gives the same files.

Needs Pillow from Debian (apt-get install python3-pil) and the DejaVu fonts
(fonts-dejavu-core); run it with the system interpreter:

    /usr/bin/python3 tools/gen_portraits.py              # all lines
    /usr/bin/python3 tools/gen_portraits.py --keep       # only lines without a photo yet
    /usr/bin/python3 tools/gen_portraits.py DOC OUT_DIR  # other paths

--keep leaves existing FOTO_<id>.png / .jpg files alone, so real photos that
were dropped in are never overwritten.
"""
import colorsys
import hashlib
import math
import os
import re
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOC = os.path.join(ROOT, "assets", "TXTs", "preguntasTarlo.txt")
OUT = os.path.join(ROOT, "assets", "FOTOS")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

SIZE = 512
SS = 2                      # supersampling factor for smooth edges
COLOURS = 64                # palette size of the written PNG

# Hue (degrees) of each field's colour scheme.
FIELD_HUES = {
    "Cinema": 0, "Literature": 30, "History": 50, "Sport": 120, "Business": 165,
    "Science": 195, "Politics": 222, "Art": 262, "Television": 290, "Music": 322,
}
OTHER_HUE = 90
SKIP_WORDS = {"jr.", "jr", "sr.", "ii", "iii", "iv", "xiv", "de", "da", "del", "der",
              "van", "von", "la", "y", "di", "the", "of", "wa", "el", "al", "dos", "do"}
PATTERNS = 6


def initials(name):
    words = [w for w in re.split(r"[\s\-]+", name) if w]
    keep = [w for i, w in enumerate(words) if (i == 0 or w.lower() not in SKIP_WORDS) and w[0].isalpha()]
    if not keep:
        keep = words or ["?"]
    letters = [w[0].upper() for w in keep]
    if len(letters) > 4:
        letters = letters[:3] + letters[-1:]
    return "".join(letters)


def rgb(h, s, v):
    r, g, b = colorsys.hsv_to_rgb((h % 360) / 360.0, s, v)
    return int(r * 255 + 0.5), int(g * 255 + 0.5), int(b * 255 + 0.5)


def name_number(name):
    return int.from_bytes(hashlib.sha256(name.encode("utf-8")).digest()[:4], "big")


# --- pictograms: white shapes drawn into a mask, centred on (cx, cy), size r ---

def music(d, cx, cy, r):
    w = r * 0.16
    heads = [(cx - r * 0.42, cy + r * 0.50), (cx + r * 0.40, cy + r * 0.34)]
    for hx, hy in heads:
        d.ellipse([hx - r * 0.24, hy - r * 0.17, hx + r * 0.24, hy + r * 0.17], fill=255)
    tops = [(heads[0][0] + r * 0.16, cy - r * 0.55), (heads[1][0] + r * 0.16, cy - r * 0.71)]
    for (hx, hy), (tx, ty) in zip(heads, tops):
        d.rectangle([tx - w / 2, ty, tx + w / 2, hy], fill=255)
    d.polygon([(tops[0][0] - w / 2, tops[0][1]), (tops[1][0] + w / 2, tops[1][1]),
               (tops[1][0] + w / 2, tops[1][1] + r * 0.26), (tops[0][0] - w / 2, tops[0][1] + r * 0.26)], fill=255)


def cinema(d, cx, cy, r):
    d.rounded_rectangle([cx - r * 0.75, cy - r * 0.20, cx + r * 0.75, cy + r * 0.65], radius=r * 0.08, fill=255)
    # the clapper, open, with its stripes cut out
    top = [(cx - r * 0.75, cy - r * 0.30), (cx + r * 0.70, cy - r * 0.62),
           (cx + r * 0.76, cy - r * 0.36), (cx - r * 0.69, cy - r * 0.04)]
    d.polygon(top, fill=255)
    for i in range(4):
        t = 0.12 + i * 0.22
        x0 = top[0][0] + (top[1][0] - top[0][0]) * t
        y0 = top[0][1] + (top[1][1] - top[0][1]) * t
        d.polygon([(x0, y0), (x0 + r * 0.12, y0 - r * 0.03), (x0 + r * 0.2, y0 + r * 0.25),
                   (x0 + r * 0.08, y0 + r * 0.28)], fill=0)
    d.rectangle([cx - r * 0.75, cy - r * 0.20, cx + r * 0.75, cy - r * 0.12], fill=0)


def sport(d, cx, cy, r):
    d.pieslice([cx - r * 0.55, cy - r * 1.05, cx + r * 0.55, cy + r * 0.25], 0, 180, fill=255)
    d.rectangle([cx - r * 0.55, cy - r * 0.75, cx + r * 0.55, cy - r * 0.40], fill=255)
    for side in (-1, 1):
        hx = cx + side * r * 0.62
        d.ellipse([hx - r * 0.24, cy - r * 0.66, hx + r * 0.24, cy - r * 0.14], outline=255, width=int(r * 0.1))
    d.rectangle([cx - r * 0.09, cy + r * 0.2, cx + r * 0.09, cy + r * 0.52], fill=255)
    d.rounded_rectangle([cx - r * 0.42, cy + r * 0.5, cx + r * 0.42, cy + r * 0.72], radius=r * 0.05, fill=255)


def science(d, cx, cy, r, size):
    layer = Image.new("L", (size, size), 0)
    ld = ImageDraw.Draw(layer)
    w = int(r * 0.1)
    box = [cx - r * 0.95, cy - r * 0.36, cx + r * 0.95, cy + r * 0.36]
    out = Image.new("L", (size, size), 0)
    for angle in (0, 60, 120):
        layer.paste(0, [0, 0, size, size])
        ld.ellipse(box, outline=255, width=w)
        rotated = layer.rotate(angle, center=(cx, cy), resample=Image.BICUBIC)
        out = Image.composite(rotated, out, rotated)
    od = ImageDraw.Draw(out)
    od.ellipse([cx - r * 0.17, cy - r * 0.17, cx + r * 0.17, cy + r * 0.17], fill=255)
    return out


def politics(d, cx, cy, r):
    d.polygon([(cx - r * 0.9, cy - r * 0.38), (cx, cy - r * 0.85), (cx + r * 0.9, cy - r * 0.38)], fill=255)
    d.rectangle([cx - r * 0.82, cy - r * 0.32, cx + r * 0.82, cy - r * 0.2], fill=255)
    for i in range(4):
        x = cx - r * 0.62 + i * r * 0.413
        d.rectangle([x - r * 0.09, cy - r * 0.14, x + r * 0.09, cy + r * 0.5], fill=255)
    d.rectangle([cx - r * 0.88, cy + r * 0.56, cx + r * 0.88, cy + r * 0.7], fill=255)
    d.rectangle([cx - r * 0.98, cy + r * 0.74, cx + r * 0.98, cy + r * 0.86], fill=255)


def art(d, cx, cy, r):
    d.ellipse([cx - r * 0.95, cy - r * 0.72, cx + r * 0.85, cy + r * 0.72], fill=255)
    d.ellipse([cx + r * 0.18, cy + r * 0.18, cx + r * 0.52, cy + r * 0.52], fill=0)   # thumb hole
    for dx, dy in ((-0.55, -0.12), (-0.28, -0.42), (0.1, -0.45), (0.45, -0.2), (-0.45, 0.3)):
        x, y = cx + dx * r, cy + dy * r
        d.ellipse([x - r * 0.12, y - r * 0.12, x + r * 0.12, y + r * 0.12], fill=0)
    # a brush across the palette's rim
    d.line([(cx + r * 0.25, cy + r * 0.05), (cx + r * 0.98, cy - r * 0.85)], fill=255, width=int(r * 0.12))
    d.polygon([(cx + r * 0.12, cy + r * 0.28), (cx + r * 0.2, cy - r * 0.02), (cx + r * 0.35, cy + r * 0.1)], fill=255)


def literature(d, cx, cy, r):
    for side in (-1, 1):
        outer = cx + side * r * 0.95
        d.polygon([(cx, cy - r * 0.45), (outer, cy - r * 0.62), (outer, cy + r * 0.52), (cx, cy + r * 0.68)], fill=255)
        for k in range(3):
            y = cy - r * 0.3 + k * r * 0.27
            d.line([(cx + side * r * 0.18, y), (cx + side * r * 0.78, y - r * 0.1)], fill=0, width=int(r * 0.06))
    d.line([(cx, cy - r * 0.45), (cx, cy + r * 0.68)], fill=0, width=int(r * 0.06))


def history(d, cx, cy, r):
    d.rounded_rectangle([cx - r * 0.62, cy - r * 0.92, cx + r * 0.62, cy - r * 0.78], radius=r * 0.04, fill=255)
    d.rounded_rectangle([cx - r * 0.62, cy + r * 0.78, cx + r * 0.62, cy + r * 0.92], radius=r * 0.04, fill=255)
    d.polygon([(cx - r * 0.5, cy - r * 0.76), (cx + r * 0.5, cy - r * 0.76), (cx + r * 0.07, cy),
               (cx + r * 0.5, cy + r * 0.76), (cx - r * 0.5, cy + r * 0.76), (cx - r * 0.07, cy)], fill=255)
    # the sand, cut into the glass
    d.polygon([(cx - r * 0.36, cy - r * 0.62), (cx + r * 0.36, cy - r * 0.62), (cx, cy - r * 0.1)], fill=0)
    d.polygon([(cx - r * 0.36, cy - r * 0.62), (cx + r * 0.36, cy - r * 0.62), (cx + r * 0.2, cy - r * 0.45),
               (cx - r * 0.2, cy - r * 0.45)], fill=255)
    d.polygon([(cx, cy + r * 0.25), (cx + r * 0.36, cy + r * 0.66), (cx - r * 0.36, cy + r * 0.66)], fill=0)


def business(d, cx, cy, r):
    d.rounded_rectangle([cx - r * 0.3, cy - r * 0.62, cx + r * 0.3, cy - r * 0.28], radius=r * 0.1,
                        outline=255, width=int(r * 0.11))
    d.rounded_rectangle([cx - r * 0.9, cy - r * 0.38, cx + r * 0.9, cy + r * 0.62], radius=r * 0.12, fill=255)
    d.rectangle([cx - r * 0.9, cy - r * 0.02, cx + r * 0.9, cy + r * 0.05], fill=0)
    d.rounded_rectangle([cx - r * 0.14, cy - r * 0.1, cx + r * 0.14, cy + r * 0.14], radius=r * 0.04, fill=255)


def television(d, cx, cy, r):
    w = int(r * 0.08)
    d.line([(cx, cy - r * 0.42), (cx - r * 0.42, cy - r * 0.9)], fill=255, width=w)
    d.line([(cx, cy - r * 0.42), (cx + r * 0.42, cy - r * 0.9)], fill=255, width=w)
    d.rounded_rectangle([cx - r * 0.92, cy - r * 0.45, cx + r * 0.92, cy + r * 0.62], radius=r * 0.14, fill=255)
    d.rounded_rectangle([cx - r * 0.74, cy - r * 0.3, cx + r * 0.44, cy + r * 0.47], radius=r * 0.1, fill=0)
    for k in range(2):
        y = cy - r * 0.12 + k * r * 0.32
        d.ellipse([cx + r * 0.55, y - r * 0.08, cx + r * 0.71, y + r * 0.08], fill=0)
    d.rectangle([cx - r * 0.5, cy + r * 0.62, cx - r * 0.36, cy + r * 0.8], fill=255)
    d.rectangle([cx + r * 0.36, cy + r * 0.62, cx + r * 0.5, cy + r * 0.8], fill=255)


PICTOGRAMS = {
    "Music": music, "Cinema": cinema, "Sport": sport, "Science": science, "Politics": politics,
    "Art": art, "Literature": literature, "History": history, "Business": business, "Television": television,
}


def pictogram(field, s, cx, cy, r):
    draw = PICTOGRAMS.get(field)
    if draw is science:
        return science(None, cx, cy, r, s)
    mask = Image.new("L", (s, s), 0)
    if draw:
        draw(ImageDraw.Draw(mask), cx, cy, r)
    else:
        ImageDraw.Draw(mask).ellipse([cx - r * 0.3, cy - r * 0.3, cx + r * 0.3, cy + r * 0.3], fill=255)
    return mask


def pattern(kind, s, hue):
    """A faint background pattern in the field's hue, one of PATTERNS kinds."""
    mask = Image.new("L", (s, s), 0)
    d = ImageDraw.Draw(mask)
    step = s // 10
    if kind == 1:                         # diagonal stripes
        for k in range(-s, s, step):
            d.line([(k, s), (k + s, 0)], fill=255, width=step // 4)
    elif kind == 2:                       # dots
        for y in range(step // 2, s, step):
            for x in range(step // 2, s, step):
                d.ellipse([x - step * 0.14, y - step * 0.14, x + step * 0.14, y + step * 0.14], fill=255)
    elif kind == 3:                       # rings around the badge
        for k in range(1, 9):
            rr = s * 0.32 + k * step * 0.6
            d.ellipse([s * 0.5 - rr, s * 0.38 - rr, s * 0.5 + rr, s * 0.38 + rr], outline=255, width=step // 8)
    elif kind == 4:                       # checks
        for y in range(0, s, step):
            for x in range((y // step) % 2 * step, s, 2 * step):
                d.rectangle([x, y, x + step, y + step], fill=255)
    elif kind == 5:                       # waves
        for y in range(0, s + step, step):
            pts = [(x, y + math.sin(x / s * 6 * math.pi) * step * 0.3) for x in range(0, s + 8, 8)]
            d.line(pts, fill=255, width=step // 6)
    return mask.point(lambda v: v * 34 // 255)


def portrait(name, field, variant):
    s = SIZE * SS
    base = FIELD_HUES.get(field, OTHER_HUE)
    hue = base + (variant // PATTERNS % 5 - 2) * 5
    kind = variant % PATTERNS
    top, bottom = rgb(hue - 6, 0.50, 0.95), rgb(hue + 8, 0.78, 0.70)

    column = Image.new("RGB", (1, s))
    px = column.load()
    for y in range(s):
        t = y / (s - 1)
        t = t * t * (3 - 2 * t)
        px[0, y] = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
    img = column.resize((s, s))
    img = Image.composite(Image.new("RGB", (s, s), (255, 255, 255)), img, pattern(kind, s, hue))

    d = ImageDraw.Draw(img)
    cx, cy, rad = s * 0.5, s * 0.38, s * 0.27
    d.ellipse([cx - rad, cy - rad + s * 0.012, cx + rad, cy + rad + s * 0.012], fill=rgb(hue + 8, 0.85, 0.38))
    d.ellipse([cx - rad, cy - rad, cx + rad, cy + rad], fill=rgb(hue + 4, 0.82, 0.50))
    img = Image.composite(Image.new("RGB", (s, s), (255, 255, 255)), img, pictogram(field, s, cx, cy, rad * 0.62))

    text = initials(name)
    size = int(s * {1: 0.2, 2: 0.19, 3: 0.16}.get(len(text), 0.13))
    font = ImageFont.truetype(FONT, size)
    tx, ty = s * 0.5, s * 0.83
    d = ImageDraw.Draw(img)
    d.text((tx + s * 0.006, ty + s * 0.008), text, font=font, fill=rgb(hue + 8, 0.85, 0.35), anchor="mm")
    d.text((tx, ty), text, font=font, fill=(255, 255, 255), anchor="mm")

    img = img.resize((SIZE, SIZE), Image.LANCZOS)
    return img.quantize(colors=COLOURS, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)


def read_people(doc):
    with open(doc, encoding="utf-8", newline="") as fh:
        text = fh.read()
    people = []
    for line in re.split(r"[\t\n]", text):
        fields = line.rstrip("\r").split(",")
        people.append((fields[1].strip(), fields[5].strip()) if len(fields) > 5 else ("", ""))
    return people


def variants(people):
    """A variant per person: drawn from the name, and moved on where two
    people of one field and initials would otherwise look the same."""
    taken = set()
    out = {}
    for name, field in sorted(set(p for p in people if p[0])):
        v = name_number(name) % (PATTERNS * 5)
        while (field, initials(name), v) in taken:
            v = (v + 1) % (PATTERNS * 5 * 4)
        taken.add((field, initials(name), v))
        out[(name, field)] = v
    return out


def main(argv):
    keep = "--keep" in argv
    args = [a for a in argv if a != "--keep"]
    doc = args[0] if args else DOC
    out = args[1] if len(args) > 1 else OUT
    os.makedirs(out, exist_ok=True)
    people = read_people(doc)
    chosen = variants(people)
    written = 0
    for n, (name, field) in enumerate(people, 1):
        if not name:
            continue                      # empty line: the game builds no question for it
        stem = os.path.join(out, "FOTO_%03d" % n)
        if keep and any(os.path.exists(stem + e) for e in (".png", ".jpg", ".jpeg")):
            continue
        portrait(name, field, chosen[(name, field)]).save(stem + ".png", optimize=True)
        written += 1
    print("wrote %d portraits to %s" % (written, out))


if __name__ == "__main__":
    main(sys.argv[1:])
