#!/usr/bin/env python3
"""Writes the truck prefabs Zil, Kraz and Maz (content/prefabs/<Name>.json) from one table of figures.

The controller set-up (clips, materials, aids) is taken from the Ural prefab, so the trucks stay alike in
everything but their figures and bodies. Run from the repository root: python3 tools/make_trucks.py
"""
import copy
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PREFABS = os.path.join(ROOT, "content", "prefabs")

BLACK = [0.1, 0.1, 0.1, 1]
GLASS = [0.08, 0.12, 0.18, 1]
WINDSCREEN = [0.3, 0.4, 0.5, 0.3]  # see-through, so the cockpit view looks out
STEEL = [0.55, 0.55, 0.5, 1]
RUBBER = [0.07, 0.07, 0.07, 1]
WOOD = [0.45, 0.33, 0.2, 1]
LAMP = [1, 0.95, 0.8, 1]
LAMP_GLOW = [0.6, 0.55, 0.4, 1]
TAIL = [0.7, 0.05, 0.03, 1]


def part(name, pos, shape, color, rot=None, emission=None, scale=None, **dims):
    mf = {"type": "MeshFilter", "shape": shape}
    mf.update(dims)
    mr = {"type": "MeshRenderer", "color": color}
    if color[3] < 1:
        mr["blend"] = "Alpha"
    if emission:
        mr["emission"] = emission
    o = {"name": name, "position": [round(v, 3) for v in pos], "components": [mf, mr]}
    if rot:
        o["rotation"] = rot
    if scale:
        o["scale"] = scale
    return o


def box(name, pos, size, color, **kw):
    return part(name, pos, "box", color, size=[round(v, 3) for v in size], **kw)


def cyl(name, pos, radius, height, color, rot=None, segments=16, **kw):
    return part(name, pos, "cylinder", color, rot=rot, radius=radius, height=height, segments=segments, **kw)


def wheel_model(ident, name, x, y, z, r, width):
    """Tyre with tread ring, rim and hub: the rim and hub bars show the wheel turning."""
    return {
        "id": ident, "name": name, "position": [x, y, z],
        "children": [
            cyl("Tyre", [0, 0, 0], r, width, RUBBER, rot=[0, 0, 90], segments=14),
            cyl("Tread", [0, 0, 0], r * 1.02, width * 0.55, [0.12, 0.11, 0.1, 1], rot=[0, 0, 90], segments=7),
            cyl("Rim", [0, 0, 0], r * 0.55, width * 1.04, STEEL, rot=[0, 0, 90], segments=10),
            box("Hub", [0, 0, 0], [width * 1.1, r * 0.9, r * 0.22], [0.3, 0.3, 0.28, 1]),
        ],
    }


def wheel_collider(ident, name, x, y, z, t):
    friction_f = {"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8, "asymptoteValue": 0.75,
                  "stiffness": 1}
    friction_s = {"extremumSlip": 0.25, "extremumValue": 1, "asymptoteSlip": 0.5, "asymptoteValue": 0.75,
                  "stiffness": 1}
    return {"id": ident, "name": name, "position": [x, y, z], "components": [
        {"type": "WheelCollider", "mass": t["wheelMass"], "radius": t["r"], "wheelDampingRate": 1,
         "suspensionDistance": t["travel"], "forceAppPointDistance": 0.15,
         "suspensionSpring": {"spring": t["spring"], "damper": t["damper"], "targetPosition": 0.2},
         "forwardFriction": friction_f, "sidewaysFriction": friction_s},
        {"type": "VdxWheelCollider"}]}


def torque_curves(gears):
    factors = [1.0, 0.75, 0.58, 0.48, 0.44, 0.42]
    out = []
    for g, f in zip(gears, factors):
        out.append({"keys": [[0, f], [round(0.8 * g, 2), f], [round(1.2 * g, 2), round(0.6 * f, 3)],
                             [round(1.5 * g, 2), 0]]})
    return out


# Figures: length x width x height, mass (kg), wheel radius (m), axle positions (z, m), top speed (km/h).
TRUCKS = {
    "Zil": {
        "comment": "Zil: 6x6 medium truck, long rounded bonnet, flat bed under a canvas; army green.",
        "paint": [0.26, 0.33, 0.2, 1], "trim": [0.2, 0.26, 0.16, 1], "canvas": [0.36, 0.38, 0.26, 1],
        "mass": 6700, "r": 0.5, "width": 2.5, "track": 0.95, "axles": [2.35, -1.0, -2.4],
        "torque": 8000, "maxRPM": 3200, "brake": 8000, "maxspeed": 80, "gears": [16, 30, 45, 62, 84],
        "spring": 115000, "damper": 10000, "travel": 0.35, "wheelMass": 110, "steer": 34,
        "antiRoll": 24000, "downForce": 50, "camera": [9.5, 3.4], "collider": [2.4, 2.0, 7.0, 1.85],
        "com": [0, 0.95, 0.1],
    },
    "Kraz": {
        "comment": "Kraz: heavy 6x6 with a massive square bonnet and a flat timber bed; orange.",
        "paint": [0.86, 0.42, 0.1, 1], "trim": [0.7, 0.33, 0.08, 1], "canvas": WOOD,
        "mass": 12000, "r": 0.6, "width": 2.75, "track": 1.05, "axles": [2.9, -1.15, -2.65],
        "torque": 17000, "maxRPM": 2600, "brake": 14000, "maxspeed": 70, "gears": [14, 26, 40, 55, 73],
        "spring": 210000, "damper": 18000, "travel": 0.35, "wheelMass": 160, "steer": 30,
        "antiRoll": 45000, "downForce": 80, "camera": [11, 3.9], "collider": [2.7, 2.2, 8.6, 2.05],
        "com": [0, 1.05, 0.2],
    },
    "Maz": {
        "comment": "Maz: very heavy 8x8 with a wide flat-fronted cab ahead of four axles and a long bed; sand.",
        "paint": [0.76, 0.66, 0.42, 1], "trim": [0.6, 0.52, 0.33, 1], "canvas": [0.4, 0.36, 0.26, 1],
        "mass": 18000, "r": 0.7, "width": 2.9, "track": 1.1, "axles": [3.05, 1.35, -1.6, -3.2],
        "torque": 30000, "maxRPM": 2200, "brake": 20000, "maxspeed": 60, "gears": [12, 22, 34, 47, 62],
        "spring": 240000, "damper": 21000, "travel": 0.38, "wheelMass": 200, "steer": 28,
        "antiRoll": 60000, "downForce": 100, "camera": [12.5, 4.4], "collider": [2.85, 2.3, 8.9, 2.25],
        "com": [0, 1.15, 0.1],
    },
}


def body_zil(t):
    p, k, c = t["paint"], t["trim"], t["canvas"]
    fr = t["r"] + 0.42  # frame height
    return [
        box("Frame", [0, fr, -0.3], [1.0, 0.26, 6.6], BLACK),
        box("Hood", [0, fr + 0.55, 2.55], [1.25, 0.72, 1.5], p),
        box("HoodTop", [0, fr + 0.95, 2.45], [1.05, 0.1, 1.3], p),
        box("Grille", [0, fr + 0.45, 3.33], [1.1, 0.7, 0.08], [0.18, 0.22, 0.14, 1]),
        box("FenderL", [-0.98, fr + 0.35, 2.35], [0.58, 0.1, 1.35], k, rot=[0, 0, 8]),
        box("FenderR", [0.98, fr + 0.35, 2.35], [0.58, 0.1, 1.35], k, rot=[0, 0, -8]),
        box("Cab", [0, fr + 1.0, 1.15], [2.2, 1.45, 1.45], p),
        box("CabRoof", [0, fr + 1.78, 1.1], [2.05, 0.12, 1.3], k),
        box("Windshield", [0, fr + 1.3, 1.88], [1.9, 0.55, 0.05], WINDSCREEN, rot=[-8, 0, 0]),
        box("SideWindowL", [-1.11, fr + 1.3, 1.25], [0.02, 0.5, 0.85], GLASS),
        box("SideWindowR", [1.11, fr + 1.3, 1.25], [0.02, 0.5, 0.85], GLASS),
        box("BedFloor", [0, fr + 0.3, -1.65], [2.45, 0.22, 4.2], WOOD),
        box("BedSideL", [-1.2, fr + 0.7, -1.65], [0.06, 0.6, 4.2], p),
        box("BedSideR", [1.2, fr + 0.7, -1.65], [0.06, 0.6, 4.2], p),
        box("BedTail", [0, fr + 0.7, -3.72], [2.45, 0.6, 0.06], p),
        box("Canvas", [0, fr + 1.45, -1.7], [2.42, 1.0, 4.05], c),
        cyl("CanvasArch", [0, fr + 1.95, -1.7], 1.21, 4.05, c, rot=[90, 0, 0], segments=12, scale=[1, 1, 0.3]),
        box("BumperFront", [0, fr - 0.05, 3.42], [2.3, 0.24, 0.2], BLACK),
        box("Winch", [0, fr - 0.05, 3.58], [0.8, 0.3, 0.2], [0.2, 0.2, 0.2, 1]),
        box("FuelTank", [-0.8, fr - 0.05, 0.1], [0.5, 0.5, 1.0], k),
        cyl("Spare", [0.0, fr + 0.95, 0.22], 0.48, 0.3, RUBBER, rot=[90, 0, 0], segments=12),
        cyl("HeadlampL", [-0.88, fr + 0.42, 3.2], 0.12, 0.06, LAMP, rot=[90, 0, 0], emission=LAMP_GLOW,
            segments=12),
        cyl("HeadlampR", [0.88, fr + 0.42, 3.2], 0.12, 0.06, LAMP, rot=[90, 0, 0], emission=LAMP_GLOW,
            segments=12),
        box("TailLampL", [-1.05, fr, -3.78], [0.15, 0.12, 0.04], TAIL),
        box("TailLampR", [1.05, fr, -3.78], [0.15, 0.12, 0.04], TAIL),
    ]


def body_kraz(t):
    p, k, c = t["paint"], t["trim"], t["canvas"]
    fr = t["r"] + 0.45
    return [
        box("Frame", [0, fr, -0.3], [1.1, 0.32, 8.0], BLACK),
        box("Hood", [0, fr + 0.65, 3.0], [1.85, 1.0, 1.9], p),
        box("Grille", [0, fr + 0.6, 3.97], [1.7, 0.95, 0.1], [0.15, 0.15, 0.14, 1]),
        box("GrilleBars", [0, fr + 0.6, 4.02], [1.5, 0.8, 0.04], [0.4, 0.4, 0.38, 1]),
        box("FenderL", [-1.15, fr + 0.2, 2.9], [0.55, 0.9, 1.6], k),
        box("FenderR", [1.15, fr + 0.2, 2.9], [0.55, 0.9, 1.6], k),
        box("Cab", [0, fr + 1.15, 1.35], [2.5, 1.6, 1.5], p),
        box("CabRoof", [0, fr + 2.0, 1.3], [2.35, 0.12, 1.35], k),
        box("Windshield", [0, fr + 1.5, 2.11], [2.2, 0.6, 0.05], WINDSCREEN),
        box("SideWindowL", [-1.26, fr + 1.45, 1.45], [0.02, 0.55, 0.9], GLASS),
        box("SideWindowR", [1.26, fr + 1.45, 1.45], [0.02, 0.55, 0.9], GLASS),
        box("Headboard", [0, fr + 1.25, 0.45], [2.6, 1.9, 0.12], [0.2, 0.2, 0.2, 1]),
        box("BedFloor", [0, fr + 0.32, -2.05], [2.7, 0.25, 4.9], WOOD),
        box("StakeFL", [-1.3, fr + 1.0, -0.3], [0.12, 1.3, 0.12], BLACK),
        box("StakeFR", [1.3, fr + 1.0, -0.3], [0.12, 1.3, 0.12], BLACK),
        box("StakeML", [-1.3, fr + 1.0, -2.05], [0.12, 1.3, 0.12], BLACK),
        box("StakeMR", [1.3, fr + 1.0, -2.05], [0.12, 1.3, 0.12], BLACK),
        box("StakeRL", [-1.3, fr + 1.0, -4.3], [0.12, 1.3, 0.12], BLACK),
        box("StakeRR", [1.3, fr + 1.0, -4.3], [0.12, 1.3, 0.12], BLACK),
        box("BumperFront", [0, fr - 0.1, 4.1], [2.7, 0.32, 0.25], BLACK),
        box("FuelTank", [-0.95, fr - 0.1, 0.15], [0.6, 0.6, 1.2], [0.25, 0.25, 0.24, 1]),
        cyl("ExhaustStack", [1.0, fr + 1.5, 0.55], 0.08, 1.8, [0.25, 0.25, 0.25, 1], segments=8),
        box("HeadlampL", [-1.15, fr + 0.75, 3.72], [0.3, 0.2, 0.06], LAMP, emission=LAMP_GLOW),
        box("HeadlampR", [1.15, fr + 0.75, 3.72], [0.3, 0.2, 0.06], LAMP, emission=LAMP_GLOW),
        box("TailLampL", [-1.2, fr, -4.5], [0.18, 0.14, 0.04], TAIL),
        box("TailLampR", [1.2, fr, -4.5], [0.18, 0.14, 0.04], TAIL),
    ]


def body_maz(t):
    p, k, c = t["paint"], t["trim"], t["canvas"]
    fr = t["r"] + 0.45
    return [
        box("Frame", [0, fr, -0.3], [1.2, 0.34, 8.4], BLACK),
        box("Cab", [0, fr + 0.95, 3.35], [2.9, 1.7, 1.9], p),
        box("CabRoof", [0, fr + 1.85, 3.3], [2.75, 0.12, 1.75], k),
        box("Windshield", [-0.55, fr + 1.25, 4.31], [1.2, 0.6, 0.05], WINDSCREEN),
        box("WindshieldR", [0.85, fr + 1.25, 4.31], [0.9, 0.6, 0.05], GLASS),
        box("SideWindowL", [-1.46, fr + 1.2, 3.5], [0.02, 0.55, 1.1], GLASS),
        box("SideWindowR", [1.46, fr + 1.2, 3.5], [0.02, 0.55, 1.1], GLASS),
        box("Grille", [0, fr + 0.4, 4.32], [2.2, 0.45, 0.06], [0.2, 0.18, 0.13, 1]),
        box("EngineHouse", [0, fr + 0.85, 1.75], [2.3, 1.3, 1.3], k),
        box("BedFloor", [0, fr + 0.35, -1.75], [2.9, 0.28, 5.7], WOOD),
        box("BedSideL", [-1.42, fr + 0.8, -1.75], [0.07, 0.65, 5.7], p),
        box("BedSideR", [1.42, fr + 0.8, -1.75], [0.07, 0.65, 5.7], p),
        box("BedTail", [0, fr + 0.8, -4.57], [2.9, 0.65, 0.07], p),
        box("BedFront", [0, fr + 1.0, 1.07], [2.9, 1.1, 0.1], p),
        box("BumperFront", [0, fr - 0.15, 4.42], [2.9, 0.35, 0.25], BLACK),
        box("FenderL", [-1.3, fr + 0.05, 3.05], [0.42, 0.12, 1.6], k),
        box("FenderR", [1.3, fr + 0.05, 3.05], [0.42, 0.12, 1.6], k),
        box("FuelTank", [-1.0, fr - 0.15, 0.1], [0.6, 0.6, 1.3], [0.3, 0.28, 0.2, 1]),
        cyl("ExhaustStack", [1.15, fr + 1.3, 2.3], 0.09, 1.6, [0.22, 0.22, 0.22, 1], segments=8),
        box("HeadlampL", [-1.05, fr + 0.4, 4.34], [0.32, 0.22, 0.06], LAMP, emission=LAMP_GLOW),
        box("HeadlampR", [1.05, fr + 0.4, 4.34], [0.32, 0.22, 0.06], LAMP, emission=LAMP_GLOW),
        box("Beacon", [0, fr + 1.97, 3.6], [0.25, 0.14, 0.25], [1, 0.6, 0.1, 1], emission=[0.5, 0.25, 0, 1]),
        box("TailLampL", [-1.3, fr, -4.62], [0.18, 0.14, 0.04], TAIL),
        box("TailLampR", [1.3, fr, -4.62], [0.18, 0.14, 0.04], TAIL),
    ]


BODIES = {"Zil": body_zil, "Kraz": body_kraz, "Maz": body_maz}
CAB_FRONT = {"Zil": 1.9, "Kraz": 2.1, "Maz": 3.6}  # z of the steering wheel, roughly behind the windscreen


def make(name, template):
    t = TRUCKS[name]
    d = copy.deepcopy(template)
    d["comment"] = t["comment"] + " Written by tools/make_trucks.py."
    d["name"] = name
    r, track = t["r"], t["track"]
    axles = t["axles"]
    length = t["collider"][2]
    for comp in d["components"]:
        if comp["type"] == "RigidBody":
            comp["mass"] = t["mass"]
        elif comp["type"] == "BoxCollider":
            w, h, l, cy = t["collider"]
            comp["center"] = [0, cy, -0.1]
            comp["size"] = [w, h, l]
        elif comp["type"] == "VdxCarCameraConfig":
            comp["distance"], comp["height"] = t["camera"]
        elif comp["type"] == "VdxCarControllerV2":
            extra = (len(axles) - 2) * 2
            comp["ExtraRearWheelsTransform"] = [f"xm{i // 2}{'LR'[i % 2]}" for i in range(extra)]
            comp["ExtraRearWheelsCollider"] = [f"xc{i // 2}{'LR'[i % 2]}" for i in range(extra)]
            comp["engineTorque"] = t["torque"]
            comp["maxEngineRPM"] = t["maxRPM"]
            comp["minEngineRPM"] = 600
            comp["maxspeed"] = t["maxspeed"]
            comp["brake"] = t["brake"]
            comp["gearSpeed"] = t["gears"]
            comp["totalGears"] = len(t["gears"])
            comp["engineTorqueCurve"] = torque_curves(t["gears"])
            comp["steerAngle"] = t["steer"]
            comp["antiRoll"] = t["antiRoll"]
            comp["downForce"] = t["downForce"]
    # Wheel pairs: the first two axles of an 8x8 both count as "front" for the models, but only the first
    # steers; axles after the second are the extra rear wheels.
    ids_model = [("flm", "FL", -1), ("frm", "FR", 1)]
    wheels_y = r
    models, colliders = [], []
    names = [("flm", "flc", "FL", -1, axles[0]), ("frm", "frc", "FR", 1, axles[0]),
             ("rlm", "rlc", "RL", -1, axles[1]), ("rrm", "rrc", "RR", 1, axles[1])]
    for i, z in enumerate(axles[2:]):
        names.append((f"xm{i}L", f"xc{i}L", f"R{i + 2}L", -1, z))
        names.append((f"xm{i}R", f"xc{i}R", f"R{i + 2}R", 1, z))
    for mid, cid, wname, side, z in names:
        x = side * track
        models.append(wheel_model(mid, wname, x, wheels_y, z, r, 0.42 if r < 0.65 else 0.5))
        colliders.append(wheel_collider(cid, wname, x, round(wheels_y + t["travel"] * 0.5, 3), z, t))
    del ids_model
    front, rear = axles[0], axles[-1]
    fr = r + 0.45
    nose = length / 2 - 0.1 + (0.1 if name == "Maz" else 0)
    for child in d["children"]:
        if child["name"] == "COM":
            child["position"] = t["com"]
        elif child["name"] == "Chassis":
            child["children"] = BODIES[name](t) + [{
                "id": "steering", "name": "SteeringWheel",
                "position": [-0.55, fr + 1.1, CAB_FRONT[name] - 0.2],
                "children": [cyl("Rim", [0, 0, 0], 0.22, 0.03, BLACK, rot=[70, 0, 0], segments=12)]}]
        elif child["name"] == "Wheel Models":
            child["children"] = models
        elif child["name"] == "Wheel Colliders":
            child["children"] = colliders
        elif child["name"] == "Lights":
            for light in child["children"]:
                side = -1 if light["name"].endswith("L") else 1
                if light["name"].startswith("Head"):
                    light["position"] = [side * (0.88 if name == "Zil" else 1.1), fr + 0.5, nose + 0.1]
                elif light["name"].startswith("Brake"):
                    light["position"] = [side * 1.05, fr, -length / 2 - 0.1]
                else:
                    light["position"] = [side * 0.6, fr, -length / 2 - 0.1]
        elif child["name"] == "Camera Mounts":
            # The driver's eye behind the steering wheel, and a view low beside the front-left wheel.
            for mount in child["children"]:
                if mount["name"] == "Cockpit":
                    mount["position"] = [-0.55, round(fr + 1.45, 3), round(CAB_FRONT[name] - 0.85, 3)]
                else:
                    mount["position"] = [round(-track - 0.4, 3), round(r + 0.35, 3), round(front + r + 0.5, 3)]
        elif child["name"] == "Blob Shadow":
            w, _, l, _ = t["collider"]
            child["children"][0]["scale"] = [round(w * 1.2, 3), round(l * 1.1, 3), 1]
        elif child["name"] == "Deformers":
            # One pressing point at each wheel's centre, as wide as the tyre is high.
            child["children"] = [{"name": "Deformer " + wname, "position": [side * track, r, z],
                                  "components": [{"type": "Deformer", "_spacing": r}]}
                                 for _, _, wname, side, z in names]
        elif child["name"] == "Effects":
            for fx in child["children"]:
                if fx["name"] == "Exhaust":
                    fx["position"] = [0.95, fr - 0.15, -length / 2]
                elif fx["name"].startswith("MudSpray"):
                    side = -1 if fx["name"].endswith("L") else 1
                    fx["position"] = [side * track, 0.4, rear - r - 0.1]
    del front
    return d


def main():
    with open(os.path.join(PREFABS, "Ural.json")) as f:
        template = json.load(f)
    for name in TRUCKS:
        with open(os.path.join(PREFABS, name + ".json"), "w") as f:
            json.dump(make(name, template), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
