#!/usr/bin/env python3
"""Sanity check for the question document (assets/TXTs/preguntasTarlo.txt).

The game cuts the document at every line feed and tab, and every line at every
comma, with no quoting. This catches the usual editing slips before they turn
into a broken level: wrong field count, lower-case TRUE/FALSE, a date on a
living person, a non-numeric age, CR LF line ends, an empty last line, and a
missing portrait for a line.

Usage: python3 tools/check_questions.py [document] [photo folder]
Exit status 0 when everything is fine, 1 otherwise.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DOC = os.path.join(ROOT, "assets", "TXTs", "preguntasTarlo.txt")
PHOTOS = os.path.join(ROOT, "assets", "FOTOS")
CATEGORIES = {"Science", "Music", "Cinema", "Sport", "Politics",
              "Literature", "Art", "Business", "History", "Television"}
DATE = re.compile(r"^\d{2}/\d{2}/\d{4}$")


def check(text, photo_dir=None):
    problems = []
    if "\r" in text:
        problems.append("document has CR characters (use LF line ends)")
    if text.endswith("\n"):
        problems.append("document ends with a line feed (the game would read an empty last line)")
    lines = re.split(r"[\t\n]", text)
    names = set()
    for n, line in enumerate(lines, 1):
        ident = "%03d" % n
        f = line.split(",")
        where = "line %d (%s)" % (n, f[1] if len(f) > 1 else line[:30])
        if len(f) != 8:
            problems.append("%s: %d fields, expected 8" % (where, len(f)))
            continue
        _, name, dead, date, url, cat, reto, age = f
        if not name.strip():
            problems.append("%s: empty name" % where)
        if name in names:
            problems.append("%s: name appears twice" % where)
        names.add(name)
        if dead not in ("TRUE", "FALSE"):
            problems.append("%s: field 2 is %r, expected TRUE or FALSE" % (where, dead))
        if dead == "TRUE" and not DATE.match(date):
            problems.append("%s: dead but date %r is not DD/MM/YYYY" % (where, date))
        if dead == "FALSE" and date:
            problems.append("%s: alive but has a date of death" % where)
        if not url.startswith("wikipedia.org/wiki/") or " " in url or "://" in url:
            problems.append("%s: odd address %r" % (where, url))
        if cat not in CATEGORIES:
            problems.append("%s: unknown category %r" % (where, cat))
        if reto not in ("R1", "R2", "R3"):
            problems.append("%s: challenge %r is not R1/R2/R3" % (where, reto))
        if not age.isdigit():
            problems.append("%s: age %r is not a number" % (where, age))
        if photo_dir and not any(os.path.exists(os.path.join(photo_dir, "FOTO_%s.%s" % (ident, ext)))
                                 for ext in ("png", "jpg", "jpeg")):
            problems.append("%s: no photo FOTO_%s" % (where, ident))
    return lines, problems


def main():
    doc = sys.argv[1] if len(sys.argv) > 1 else DOC
    photos = sys.argv[2] if len(sys.argv) > 2 else PHOTOS
    with open(doc, encoding="utf-8", newline="") as fh:
        text = fh.read()
    lines, problems = check(text, photos if os.path.isdir(photos) else None)
    dead = sum(1 for l in lines if l.split(",")[2:3] == ["TRUE"])
    print("%d people: %d dead, %d alive" % (len(lines), dead, len(lines) - dead))
    for p in problems:
        print("  " + p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
