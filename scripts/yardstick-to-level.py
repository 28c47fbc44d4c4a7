#!/usr/bin/env python3
"""Converts square-grid game IDs of the yardstick loop game (one per line, "WxHt0:DESC" or
"WxHt0dX:DESC") to Corvel level files, for side-by-side grading and timing (not part of CI).

The description lists the tiles row by row from the top-left: a digit is a shown number, a letter
skips that many tiles ('a' one, 'z' twenty-six).

Usage: scripts/yardstick-to-level.py OUT_DIR < ids.txt     writes OUT_DIR/1.json, 2.json, ...
"""
import json
import re
import sys


def convert(game_id):
    m = re.match(r"^(\d+)x(\d+)t0[^:]*:([0-9a-z]+)$", game_id.strip())
    if not m:
        raise ValueError("not a square-grid game ID: " + game_id.strip())
    w, h, desc = int(m.group(1)), int(m.group(2)), m.group(3)
    clues = []
    for ch in desc:
        if ch.isdigit():
            clues.append(int(ch))
        else:
            clues.extend([None] * (ord(ch) - ord("a") + 1))
    if len(clues) != w * h:
        raise ValueError("description has %d tiles, not %d" % (len(clues), w * h))
    cells = [{"T": c if c is not None else 0, "N": 0 if c is None else 1, "S": 0, "P": 0, "D": 0} for c in clues]
    return {"HH": 0, "T": -1.0, "W": w, "H": h, "N": 1, "C": cells}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    n = 0
    for line in sys.stdin:
        if not line.strip():
            continue
        n += 1
        with open("%s/%d.json" % (sys.argv[1], n), "w") as out:
            json.dump(convert(line), out, separators=(",", ":"))


if __name__ == "__main__":
    main()
