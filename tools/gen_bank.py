#!/usr/bin/env python3
"""Makes an assets folder with a generated question bank of LINES people,
each line with its photo, for the scale benchmark (bench/scale.sh).

    tools/gen_bank.py LINES OUT [--assets DIR]

OUT receives links to every folder of the shipped assets except TXTs and
FOTOS; TXTs/preguntasTarlo.txt holds LINES lines in the question
document's format and FOTOS/FOTO_NNN.png one hard link per line to the
same shipped photo (a fresh copy every 60,000 links, under the file
system's limit of links per file), so a million photos cost directory
entries and a few copies."""
import argparse
import os
import shutil

parser = argparse.ArgumentParser()
parser.add_argument("lines", type=int)
parser.add_argument("out")
parser.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
args = parser.parse_args()

assets = os.path.abspath(args.assets)
out = os.path.abspath(args.out)
if os.path.exists(out):
    shutil.rmtree(out)
os.makedirs(os.path.join(out, "TXTs"))
os.makedirs(os.path.join(out, "FOTOS"))
for entry in os.listdir(assets):
    if entry not in ("TXTs", "FOTOS"):
        os.symlink(os.path.join(assets, entry), os.path.join(out, entry))

with open(os.path.join(out, "TXTs", "preguntasTarlo.txt"), "w", encoding="utf-8") as doc:
    for i in range(1, args.lines + 1):
        dead = i % 2 == 1
        doc.write("%s%d,Person %d,%s,%s,wikipedia.org/wiki/Person_%d,Cinema,R1,%d" % (
            "" if i == 1 else "\n", i, i, "TRUE" if dead else "FALSE", "01/01/1990" if dead else "", i, 20 + i % 70))

source = os.path.join(assets, "FOTOS", "FOTO_001.png")
photo = os.path.join(out, "source.png")
for i in range(1, args.lines + 1):
    if i % 60000 == 1:
        if os.path.exists(photo):
            os.unlink(photo)
        shutil.copyfile(source, photo)
    os.link(photo, os.path.join(out, "FOTOS", "FOTO_%03d.png" % i))
os.unlink(photo)
