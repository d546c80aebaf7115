#!/usr/bin/python3
"""Draw ICONS/prize_time.png, the stopwatch of the time joker and its prize.

The other icons carry a glyph of DejaVu Sans; the stopwatch has none there,
so it is drawn from shapes: the orange badge of every prize icon, a navy
watch face with its crown and one hand.

Needs Pillow from Debian (apt-get install python3-pil):

    /usr/bin/python3 tools/gen_time_icon.py            # writes assets/ICONS/
    /usr/bin/python3 tools/gen_time_icon.py OUT_DIR
"""
import math
import os
import sys

from PIL import Image, ImageDraw

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "assets", "ICONS")
SIZE, SS = 192, 4
ORANGE, NAVY = (252, 163, 17, 255), (20, 33, 61, 255)


def main():
    s = SIZE * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([2 * SS, 2 * SS, s - 2 * SS, s - 2 * SS], fill=ORANGE)
    cx, cy, r = s / 2, s * 0.56, s * 0.27
    ring = 11 * SS
    # Crown and its stem above the face.
    d.rounded_rectangle([cx - 16 * SS, cy - r - 34 * SS, cx + 16 * SS, cy - r - 20 * SS], radius=5 * SS, fill=NAVY)
    d.rectangle([cx - 6 * SS, cy - r - 22 * SS, cx + 6 * SS, cy - r + 4 * SS], fill=NAVY)
    # Face: a navy ring with a navy hand pointing at one o'clock.
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=NAVY)
    d.ellipse([cx - r + ring, cy - r + ring, cx + r - ring, cy + r - ring], fill=ORANGE)
    a = math.radians(-60)
    hand = r - ring - 8 * SS
    d.line([cx, cy, cx + hand * math.cos(a), cy + hand * math.sin(a)], fill=NAVY, width=9 * SS)
    d.ellipse([cx - 9 * SS, cy - 9 * SS, cx + 9 * SS, cy + 9 * SS], fill=NAVY)
    os.makedirs(OUT, exist_ok=True)
    img.resize((SIZE, SIZE), Image.LANCZOS).save(os.path.join(OUT, "prize_time.png"), optimize=True)


if __name__ == "__main__":
    main()
