#!/usr/bin/env python3
"""Writes the board's shape art: the five tile-back meshes and materials and the two frame pieces.

The board reads as one panel: the playable area grown by a margin MARGIN. A disabled corner bites a
circle of radius 1 - MARGIN out of each tile around it, so a bite meets a tile edge exactly where the
frame's rounded cap (a quarter disc of radius MARGIN at the enabled corner) ends, and the outline
flows on without a kink. Where
bites would leave only a needle or a hairline of tile (one enabled corner, or two opposite ones),
the piece is that cap alone. Base orientations: one corner at BL, two adjacent at TL+TR, two opposite at
TL+BR, three = all but BL; the straight frame piece lies below the board, the corner piece is the
frame's top-right corner.

Usage: board_art.py DATA_DIR   (writes DATA_DIR/Meshes/... and DATA_DIR/Materials/...)
"""
import json
import math
import os
import sys

MARGIN = 0.32
BITE = 1.0 - MARGIN
# Neighbouring pieces overlap by this much so that anti-aliased edges leave no seam between them.
OVERLAP = 0.012
SEGMENTS_PER_QUARTER = 14


def arc(cx, cy, r, a0, a1):
    """Points on a circle from angle a0 to a1 (degrees), both ends included."""
    span = abs(a1 - a0)
    n = max(2, int(math.ceil(SEGMENTS_PER_QUARTER * span / 90.0)))
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def meet_angle():
    # Where two bites on adjacent corners (1 apart) cross, seen from one of them.
    return math.degrees(math.atan2(math.sqrt(BITE * BITE - 0.25), 0.5))


def grow(points, s=1.0 + 2 * OVERLAP):
    return [(x * s, y * s) for x, y in points]


def tile_full():
    return grow([(-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)])


def tile_three():
    # All but BL: the BL corner bitten away.
    pts = [(-0.5 + BITE, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5)]
    pts += arc(-0.5, -0.5, BITE, 90, 0)[:-1]
    return grow(pts)


def tile_two_adjacent():
    # TL and TR enabled: bites at BL and BR meet below the middle.
    m = meet_angle()
    pts = [(-0.5, 0.5)]
    pts += arc(-0.5, -0.5, BITE, 90, m)
    pts += arc(0.5, -0.5, BITE, 180 - m, 90)[1:]
    pts += [(0.5, 0.5)]
    return grow(pts)


def corner_cap(cx, cy, a0):
    """The land around an enabled corner whose neighbours along both tile edges are cut: a quarter disc
    of radius MARGIN, meeting the neighbours' bites where they reach the edges, tangent to them."""
    return [(cx, cy)] + arc(cx, cy, MARGIN, a0, a0 + 90)


def tile_two_opposite():
    # TL and BR enabled: the bites at TR and BL would leave only a hairline along the diagonal, so
    # the piece is two separate caps (triangle fans, as the mesh is no single outline).
    vertices, triangles = [], []
    for lobe in (grow(corner_cap(-0.5, 0.5, 270)), grow(corner_cap(0.5, -0.5, 90))):
        start = len(vertices)
        vertices += lobe
        triangles += [i for k in range(1, len(lobe) - 1) for i in (start, start + k, start + k + 1)]
    return vertices, triangles


def tile_one():
    # BL enabled: the bites at BR, TR and TL would leave a needle reaching to the tile's centre, so
    # the piece is only the cap around BL.
    return grow(corner_cap(-0.5, -0.5, 0))


def frame_straight():
    # Below the board: a band along the cell's top edge, reaching a little under the board.
    w = 0.5 + OVERLAP
    return [(-w, 0.5 - MARGIN), (w, 0.5 - MARGIN), (w, 0.5 + OVERLAP), (-w, 0.5 + OVERLAP)]


def frame_corner():
    # The frame's top-right corner: a quarter disc around the board's corner at the cell's BL.
    c = -0.5
    pts = [(c - OVERLAP, c - OVERLAP), (c + MARGIN, c - OVERLAP)]
    pts += arc(c, c, MARGIN, 0, 90)[1:-1]
    pts += [(c - OVERLAP, c + MARGIN)]
    return pts


def hint_dots():
    """The hint mark: three dots along the side (art along local y, like the line)."""
    vertices, triangles = [], []
    radius, segments = 0.05, 16
    for cy in (-0.25, 0.0, 0.25):
        centre = len(vertices)
        vertices.append((0.0, cy))
        for i in range(segments):
            a = 2 * math.pi * i / segments
            vertices.append((radius * math.cos(a), cy + radius * math.sin(a)))
        for i in range(segments):
            triangles += [centre, centre + 1 + i, centre + 1 + (i + 1) % segments]
    return vertices, triangles


def signed_area(pts):
    return 0.5 * sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
                     for i in range(len(pts)))


def write_json(path, obj):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, separators=(",", ":"))
        f.write("\n")


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    data = sys.argv[1]
    shapes = {
        "TileBacks/Tile_4_Corners": tile_full(),
        "TileBacks/Tile_3_Corners": tile_three(),
        "TileBacks/Tile_2_Corners": tile_two_adjacent(),
        "TileBacks/Tile_2_Corners_Opposite": tile_two_opposite(),
        "TileBacks/Tile_1_Corner": tile_one(),
        "Frame/Frame_Straight": frame_straight(),
        "Frame/Frame_Corner": frame_corner(),
    }
    for name, shape in shapes.items():
        pts, triangles = shape if isinstance(shape, tuple) else (shape, None)
        mesh = {"vertices": [[round(x, 5), round(y, 5)] for x, y in pts]}
        if triangles is not None:
            mesh["triangles"] = triangles
        elif signed_area(pts) <= 0:
            raise SystemExit(name + ": outline is not counter-clockwise")
        write_json(os.path.join(data, "Meshes", name + ".json"), mesh)
        write_json(os.path.join(data, "Materials", name + ".json"),
                   {"shader": "Solid", "colors": {"_Color": [1, 1, 1, 1]}, "mesh": "Meshes/" + name})
    vertices, triangles = hint_dots()
    write_json(os.path.join(data, "Meshes", "Board/Hint_Dots.json"),
               {"vertices": [[round(x, 5), round(y, 5)] for x, y in vertices], "triangles": triangles})
    write_json(os.path.join(data, "Materials", "Board/Hint_Dots.json"),
               {"shader": "Solid", "colors": {"_Color": [1, 1, 1, 1]}, "mesh": "Meshes/Board/Hint_Dots"})
    return 0


if __name__ == "__main__":
    sys.exit(main())
