#!/usr/bin/env python3
"""Writes the published remote configuration, assets/remote/config.json.

The tuning values live in tools/remote_values.json; the question document is
the app's own, assets/TXTs/preguntasTarlo.txt, so the bundled remote document
always holds the same people. The initial play order is every line in
document order. Run it after editing either file:

    python3 tools/make_remote_config.py
"""
import json
import pathlib
import re
import sys

if len(sys.argv) > 1:
    sys.exit(__doc__.strip())
root = pathlib.Path(__file__).resolve().parent.parent
values = json.loads((root / "tools" / "remote_values.json").read_text(encoding="utf-8"))
document = (root / "assets" / "TXTs" / "preguntasTarlo.txt").read_text(encoding="utf-8")
# Lines end at every line feed and at every tab, as the game cuts them.
lines = re.split(r"[\n\t]", document)
values["preguntasTxtTarlo"] = document
values["order"] = " ".join(f"{i + 1:03d}" for i, line in enumerate(lines) if line.count(",") >= 7)
out = root / "assets" / "remote" / "config.json"
out.write_text(json.dumps(values, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
print(f"wrote {out} with {len(lines)} lines of questions")
