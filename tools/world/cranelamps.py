#!/usr/bin/env python3
"""Writes the crane site's work lamps (content/prefabs/CraneSiteLamps.json): two wooden masts on the
logging camp's clearing, one behind the lent truck's left and one ahead of its right, each with two
floodlights aimed down at the truck's bed and the logs beside it, so the crane can be worked at night.
The rig stands only in the night crane level (Story 22): on the other levels the clearing stays as it
was, for the trucks and routes that cross it.
Run from the repository root: python3 tools/world/cranelamps.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFAB = os.path.join(ROOT, "content", "prefabs", "CraneSiteLamps.json")
SITE = (-362.0, 666.8)  # the middle of the crane's work: the bed and the logs (CraneSite)
MASTS = [(-370.0, 661.0), (-353.0, 673.0)]
HEIGHT = 8.0  # m of pole
LAMP_Y = 7.3  # m, the floodlights
STORY_LEVELS = 31

WOOD = [0.36, 0.27, 0.18, 1]
STEEL = [0.2, 0.21, 0.22, 1]
CONCRETE = [0.5, 0.49, 0.46, 1]
GLOW = [1.0, 0.95, 0.82, 1]


def part(name, shape, position, color, rotation=None, emission=None, **size):
    mesh = {"type": "MeshFilter", "shape": shape} | size
    renderer = {"type": "MeshRenderer", "color": color}
    if emission:
        renderer["emission"] = emission
    o = {"name": name, "position": position, "components": [mesh, renderer]}
    if rotation:
        o["rotation"] = rotation
    return o


def mast(name, x, z):
    # The mast's +z looks at the site; the lamps tilt down onto it.
    dx, dz = SITE[0] - x, SITE[1] - z
    yaw = round(math.degrees(math.atan2(dx, dz)), 1)
    pitch = round(math.degrees(math.atan2(LAMP_Y - 1.0, math.hypot(dx, dz))), 1)
    children = [
        part("Footing", "box", [0, 0.15, 0], CONCRETE, size=[0.7, 0.4, 0.7]),
        part("Pole", "cylinder", [0, HEIGHT / 2, 0], WOOD, radius=0.13, height=HEIGHT, segments=6),
        part("Arm", "box", [0, LAMP_Y + 0.3, 0.05], WOOD, size=[1.7, 0.12, 0.14]),
        part("Switchbox", "box", [0, 1.4, 0.16], STEEL, size=[0.32, 0.42, 0.16]),
        part("Cable", "box", [0.1, (1.6 + LAMP_Y) / 2, 0.12], STEEL, size=[0.03, LAMP_Y - 1.6, 0.03]),
    ]
    for side, sx in (("L", -0.6), ("R", 0.6)):
        head = {"name": "Flood" + side, "position": [sx, LAMP_Y, 0.16], "rotation": [pitch, 0, 0], "children": [
            part("Housing", "box", [0, 0, 0], STEEL, size=[0.5, 0.34, 0.2]),
            part("Glass", "box", [0, 0, 0.105], GLOW, emission=[0.9, 0.85, 0.7, 1], size=[0.42, 0.26, 0.02]),
        ]}
        children.append(head)
    # One light per mast for both floodlights: a frame gives only so many lights their slot.
    children.append({"name": "Light", "position": [0, LAMP_Y, 0.3], "rotation": [pitch, 0, 0], "components": [
        {"type": "Light", "lightType": "Spot", "color": [1, 0.96, 0.9, 1], "range": 55, "intensity": 0.85,
         "spotAngle": 100}]})
    return {"name": name, "position": [x, 0, z], "rotation": [0, yaw, 0],
            "components": [{"type": "BoxCollider", "center": [0, HEIGHT / 2, 0], "size": [0.3, HEIGHT, 0.3],
                            "sharedMaterial": "Asphalt"}],
            "children": children}


def main():
    masts = {"name": "Masts", "components": [{"type": "GroundSnap"}],
             "children": [mast("Mast%d" % i, x, z) for i, (x, z) in enumerate(MASTS)]}
    rig = {"name": "Rig", "id": "craneLampRig", "active": False, "children": [masts]}
    switch = {"name": "StoryLampSwitch", "components": [{"type": "SetObjActiveOnLevel", "story": True,
              "setActiveObj": ["craneLampRig" if n == 22 else None for n in range(STORY_LEVELS)],
              "setInactiveObj": []}]}
    prefab = {"comment": "The crane site's work lamps for the night crane level (Story 22): two wooden masts with "
                         "floodlights over the lent truck's bed and the logs. Written by tools/world/cranelamps.py.",
              "name": "CraneSiteLamps", "children": [rig, switch]}
    with open(PREFAB, "w") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
