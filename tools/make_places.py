#!/usr/bin/env python3
"""Writes the building prefabs of the map's places (content/prefabs/<Name>.json): village houses, a barn,
a shed, the sawmill hall, a fuel tank and a log stack. Feet at the origin, +Z the front.
Run from the repository root: python3 tools/make_places.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PREFABS = os.path.join(ROOT, "content", "prefabs")

WALL = [0.62, 0.45, 0.3, 1]      # timber walls
WALL_DARK = [0.45, 0.32, 0.22, 1]
ROOF = [0.32, 0.36, 0.4, 1]      # grey-blue tin
ROOF_RED = [0.5, 0.2, 0.15, 1]
FRAME = [0.88, 0.86, 0.8, 1]     # painted window frames
GLASS = [0.12, 0.16, 0.2, 1]
STEEL = [0.55, 0.56, 0.55, 1]
LOG = [0.5, 0.36, 0.22, 1]
LOG_END = [0.78, 0.64, 0.44, 1]


def part(name, pos, shape, color, rot=None, scale=None, **dims):
    mf = {"type": "MeshFilter", "shape": shape}
    mf.update(dims)
    o = {"name": name, "position": [round(v, 3) for v in pos],
         "components": [mf, {"type": "MeshRenderer", "color": color}]}
    if rot:
        o["rotation"] = rot
    if scale:
        o["scale"] = scale
    return o


def box(name, pos, size, color, **kw):
    return part(name, pos, "box", color, size=[round(v, 3) for v in size], **kw)


def roof(name, y, width, depth, height, color):
    """A gable roof: a three-sided cylinder turned to lie along X with one edge up (the ridge), squashed
    to the roof's height; it overhangs the walls by 0.3 m."""
    r = (depth / 2 + 0.3) / 0.866
    squash = height / (1.5 * r)
    return part(name, [0, round(y + 0.5 * r * squash, 3), 0], "cylinder", color, rot=[0, 0, 90],
                scale=[round(squash, 3), 1, 1], radius=round(r, 3), height=width + 0.6, segments=3)


def prefab(name, comment, children, collider):
    center, size = collider
    return {"comment": comment + " Written by tools/make_places.py.", "name": name,
            "components": [{"type": "BoxCollider", "center": center, "size": size, "sharedMaterial": "Asphalt"}],
            "children": children}


def house(name, color, roof_color, width=8, depth=6, wall=3):
    kids = [box("Walls", [0, wall / 2, 0], [width, wall, depth], color),
            box("Plinth", [0, 0.2, 0], [width + 0.2, 0.5, depth + 0.2], [0.4, 0.38, 0.36, 1]),
            roof("Roof", wall, width, depth, 2.6, roof_color),
            box("Door", [1.6, 1.05, depth / 2 + 0.03], [0.95, 2.0, 0.06], WALL_DARK),
            box("Chimney", [-1.8, wall + 2.2, 0.6], [0.6, 1.8, 0.6], [0.55, 0.3, 0.25, 1])]
    for i, x in enumerate([-2.2, -0.4]):
        kids.append(box(f"WindowFrame{i}", [x, 1.7, depth / 2 + 0.03], [1.1, 1.1, 0.05], FRAME))
        kids.append(box(f"Window{i}", [x, 1.7, depth / 2 + 0.06], [0.85, 0.85, 0.04], GLASS))
    for i, z in enumerate([-1.3, 1.3]):
        kids.append(box(f"SideWindowFrame{i}", [width / 2 + 0.03, 1.7, z], [0.05, 1.0, 1.0], FRAME))
        kids.append(box(f"SideWindow{i}", [width / 2 + 0.06, 1.7, z], [0.04, 0.78, 0.78], GLASS))
    return prefab(name, "A village house of timber, 8 x 6 m, with a 45 degree roof.", kids,
                  ([0, 2.5, 0], [width, 5, depth]))


def barn():
    w, d, h = 12, 18, 5
    kids = [box("Walls", [0, h / 2, 0], [w, h, d], ROOF_RED),
            roof("Roof", h, w, d, 4, ROOF),
            box("Gate", [0, 2, d / 2 + 0.03], [4, 4, 0.08], WALL_DARK),
            box("GateCross", [0, 2, d / 2 + 0.08], [4.2, 0.3, 0.06], FRAME, rot=[0, 0, 45]),
            box("GateCross2", [0, 2, d / 2 + 0.08], [4.2, 0.3, 0.06], FRAME, rot=[0, 0, -45])]
    return prefab("Barn", "The farm's barn, red walls under a tin roof.", kids, ([0, 4, 0], [w, 8, d]))


def shed():
    kids = [box("Walls", [0, 1.3, 0], [5, 2.6, 4], WALL_DARK),
            box("Roof", [0, 2.75, 0.2], [5.6, 0.2, 4.8], ROOF, rot=[-8, 0, 0]),
            box("Door", [0, 1.0, 2.03], [1.2, 1.9, 0.06], WALL)]
    return prefab("Shed", "A small shed with a lean-to roof.", kids, ([0, 1.4, 0], [5, 2.8, 4]))


def hall():
    w, d, h = 14, 30, 6
    kids = [box("Floor", [0, 0.15, 0], [w, 0.3, d], [0.42, 0.38, 0.32, 1]),
            box("BackWall", [-w / 2 + 0.15, h / 2, 0], [0.3, h, d], WALL),
            roof("Roof", h, w, d, 3.5, ROOF),
            box("SawTable", [1, 0.9, 0], [2.2, 1.2, 12], STEEL),
            box("SawBlade", [1, 1.9, 0], [0.1, 1.6, 1.6], [0.75, 0.75, 0.78, 1])]
    for i, z in enumerate([-d / 2 + 0.3, -d / 4, 0, d / 4, d / 2 - 0.3]):
        kids.append(box(f"Post{i}", [w / 2 - 0.3, h / 2, z], [0.35, h, 0.35], WALL_DARK))
    return prefab("SawmillHall", "The sawmill's open hall: a saw line under a long roof.", kids,
                  ([-w / 2 + 0.15, h / 2, 0], [0.3, h, d]))


def fuel_tank():
    kids = [part("Tank", [0, 2.0, 0], "cylinder", [0.78, 0.74, 0.62, 1], rot=[90, 0, 0], radius=1.4,
                 height=7, segments=12),
            box("StandA", [0, 0.6, -2.2], [2.4, 1.2, 0.4], [0.3, 0.3, 0.3, 1]),
            box("StandB", [0, 0.6, 2.2], [2.4, 1.2, 0.4], [0.3, 0.3, 0.3, 1]),
            box("Band", [0, 3.45, 0], [0.3, 0.1, 7], [0.7, 0.2, 0.1, 1]),
            box("Pump", [2.6, 0.9, 1.5], [0.7, 1.8, 0.5], [0.8, 0.25, 0.15, 1]),
            box("Hose", [2.25, 1.2, 1.5], [0.1, 0.8, 0.1], [0.1, 0.1, 0.1, 1])]
    return prefab("FuelTank", "A fuel tank on two stands with its pump.", kids, ([0, 1.8, 0], [2.9, 3.5, 7]))


def log_stack():
    kids = []
    rows = [5, 4, 3, 2]
    for r, count in enumerate(rows):
        for i in range(count):
            x = (i - (count - 1) / 2) * 0.62
            y = 0.3 + r * 0.54
            kids.append(part(f"Log{r}_{i}", [x, y, 0], "cylinder", LOG, rot=[90, 0, 0], radius=0.3, height=6,
                             segments=7))
            kids.append(part(f"End{r}_{i}", [x, y, 3.01], "cylinder", LOG_END, rot=[90, 0, 0], radius=0.26,
                             height=0.02, segments=7))
    kids.append(box("StakeL", [-1.8, 1.1, 0], [0.15, 2.2, 0.15], WALL_DARK))
    kids.append(box("StakeR", [1.8, 1.1, 0], [0.15, 2.2, 0.15], WALL_DARK))
    return prefab("LogStack", "Stacked logs, 6 m long, between two stakes.", kids, ([0, 1.1, 0], [3.4, 2.2, 6]))


def main():
    out = {
        "House": house("House", WALL, ROOF),
        "HouseBlue": house("HouseBlue", [0.4, 0.5, 0.62, 1], ROOF_RED),
        "HouseGreen": house("HouseGreen", [0.42, 0.55, 0.4, 1], ROOF),
        "Barn": barn(), "Shed": shed(), "SawmillHall": hall(), "FuelTank": fuel_tank(),
        "LogStack": log_stack(),
    }
    for name, data in out.items():
        with open(os.path.join(PREFABS, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
