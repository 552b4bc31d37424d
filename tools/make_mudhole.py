#!/usr/bin/env python3
"""Writes content/prefabs/MudHole.json: a mud hole dug into flat ground, banked on three sides, with one
muddy ramp up to firm ground. The prefab's origin is the middle of the hole's floor; the way out is +Z.
The hole and its ramp are a mud zone (DirtTrigger); the plateau beyond is firm.
Run from the repository root: python3 tools/make_mudhole.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "content", "prefabs", "MudHole.json")

MUD = [0.27, 0.19, 0.11, 1]
BANK = [0.38, 0.29, 0.18, 1]
TURF = [0.3, 0.42, 0.22, 1]

HALF_WIDTH = 5.0    # the hole is 10 m across
FLOOR = (-9.0, 2.0)  # z of the floor's back and front edges
# The way out is twisted: the left lane climbs over a short run, the right over a long one, so a truck
# leaving rolls towards the right and its left wheels go light (the reason for diff lock).
RAMP_RUN = 8.0       # m along z from the floor to the plateau (the right lane)
STEEP_RUN = 4.0      # m of the left lane's climb, which then runs level to the plateau
DEPTH = 0.6          # m, the plateau and banks above the floor
PLATEAU = 12.0       # m of firm ground beyond the ramp
BANK_WIDTH = 3.0


def r(v):
    return [round(x, 4) for x in v]


def box(name, centre, size, color, rot=None, collider=True):
    o = {"name": name, "position": r(centre),
         "components": [{"type": "MeshFilter", "shape": "box", "size": r(size)},
                        {"type": "MeshRenderer", "color": color}]}
    if collider:
        o["components"].append({"type": "BoxCollider", "size": r(size), "sharedMaterial": "Terrain"})
    if rot is not None:
        o["rotation"] = r(rot)
    return o


def ramp(name, z0, run, rise, x, width, color, up=1):
    """A slab whose top runs from (z0, 0) to (z0 + up * run, rise): up +1 climbs towards +Z, -1 towards -Z."""
    length = math.hypot(run, rise)
    angle = math.atan2(rise, run)
    thick = 1.0
    mid_z, mid_y = z0 + up * run / 2, rise / 2
    # The slab's centre sits half its thickness below the middle of its top face.
    cz = mid_z + up * math.sin(angle) * thick / 2
    cy = mid_y - math.cos(angle) * thick / 2
    return box(name, (x, cy, cz), (width, thick, length), color, rot=(-up * math.degrees(angle), 0, 0))


def main():
    ramp_end = FLOOR[1] + RAMP_RUN
    plateau_end = ramp_end + PLATEAU
    back = FLOOR[0]
    outer = HALF_WIDTH + BANK_WIDTH / 2
    bank_len = plateau_end - (back - BANK_WIDTH)
    bank_mid = (plateau_end + back - BANK_WIDTH) / 2
    floor_len = FLOOR[1] - FLOOR[0]
    zone_len = ramp_end - back
    children = [
        {"name": "Mud", "position": r((0, 0.03, (FLOOR[0] + FLOOR[1]) / 2)),
         "components": [{"type": "MeshFilter", "shape": "plane", "size": r((2 * HALF_WIDTH, 1, floor_len))},
                        {"type": "MeshRenderer", "color": MUD}]},
        ramp("RampLeft", FLOOR[1], STEEP_RUN, DEPTH, -HALF_WIDTH / 2, HALF_WIDTH, MUD),
        box("LedgeLeft", (-HALF_WIDTH / 2, DEPTH / 2, FLOOR[1] + (STEEP_RUN + RAMP_RUN) / 2),
            (HALF_WIDTH, DEPTH, RAMP_RUN - STEEP_RUN), MUD),
        ramp("RampRight", FLOOR[1], RAMP_RUN, DEPTH, HALF_WIDTH / 2, HALF_WIDTH, MUD),
        box("Plateau", (0, DEPTH / 2, ramp_end + PLATEAU / 2), (2 * HALF_WIDTH, DEPTH, PLATEAU), TURF),
        ramp("Descent", plateau_end + 6.0, 6.0, DEPTH, 0, 2 * HALF_WIDTH, TURF, up=-1),
        box("BankLeft", (-outer, DEPTH / 2, bank_mid), (BANK_WIDTH, DEPTH, bank_len), BANK),
        box("BankRight", (outer, DEPTH / 2, bank_mid), (BANK_WIDTH, DEPTH, bank_len), BANK),
        box("BankBack", (0, DEPTH / 2, back - BANK_WIDTH / 2), (2 * HALF_WIDTH, DEPTH, BANK_WIDTH), BANK),
    ]
    prefab = {
        "comment": "A mud hole 10 m across and %g m deep, banked on three sides; the way out (+Z) is a twisted "
                   "muddy ramp up to firm ground, the left lane climbing over %g m, the right over %g m. Origin: the "
                   "middle of the floor. Made by tools/make_mudhole.py." % (DEPTH, STEEP_RUN, RAMP_RUN),
        "name": "MudHole",
        "components": [{"type": "BoxCollider", "isTrigger": True, "center": r((0, 1.5, back + zone_len / 2)),
                        "size": r((2 * HALF_WIDTH, 3, zone_len))},
                       {"type": "DirtTrigger"}],
        "children": children,
    }
    with open(OUT, "w") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
