#!/usr/bin/env python3
"""Writes the truck prefabs (content/prefabs/<Name>.json): the bodies of all five trucks, and for the Zil,
Kraz and Maz the whole prefab from one table of figures.

Every cab is built the same way (`cab`): panels, pillars, roof, glass, dashboard, seat, steering wheel and
mirrors round an open inside, so the driver shows through the windows. The Zil, Kraz and Maz take their
controller set-up (clips, materials, aids) from the Ural prefab, so the trucks stay alike in everything
but their figures and bodies; the UAZ and the Ural keep their hand-tuned figures and get only their
bodies, steering wheels and cockpit mounts rewritten. Run from the repository root:
python3 tools/make_trucks.py
"""
import copy
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PREFABS = os.path.join(ROOT, "content", "prefabs")

BLACK = [0.1, 0.1, 0.1, 1]
WINDSCREEN = [0.3, 0.4, 0.5, 0.3]  # see-through, so the cockpit view looks out
STEEL = [0.55, 0.55, 0.5, 1]
RUBBER = [0.07, 0.07, 0.07, 1]
WOOD = [0.45, 0.33, 0.2, 1]
LAMP = [1, 0.95, 0.8, 1]
LAMP_GLOW = [0.6, 0.55, 0.4, 1]
TAIL = [0.7, 0.05, 0.03, 1]
SIDE_GLASS = [0.2, 0.28, 0.33, 0.45]  # tinted, so the driver shows from outside
DASH = [0.13, 0.13, 0.12, 1]
SEAT = [0.26, 0.2, 0.15, 1]
AMBER = [1, 0.55, 0.1, 1]
AMBER_GLOW = [0.35, 0.18, 0, 1]
GAUGE = [0.85, 0.84, 0.76, 1]
GAUGE_GLOW = [0.12, 0.12, 0.08, 1]  # readable at night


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


def torque_curves(gears, torque, radius, power):
    """One curve per gear over the gearbox's speed scale. First gear gives the full pull (2 x `torque`
    N m over the wheels of `radius` m: enough to climb a 25 % slope loaded); second and third give no
    more than the engine's `power` (W) allows at 70 % of the gear's top speed, so a truck with less power
    for its weight is slower to speed; the top gears keep the pull that holds the top speed."""
    pull = 2 * torque / radius
    factors = [1.0, 0.75, 0.58, 0.48, 0.44, 0.42]
    out = []
    for i, (g, f) in enumerate(zip(gears, factors)):
        if i in (1, 2):
            f = round(min(f, power / (pull * 0.7 * g / 3.6)), 3)
        out.append({"keys": [[0, f], [round(0.8 * g, 2), f], [round(1.2 * g, 2), round(0.6 * f, 3)],
                             [round(1.5 * g, 2), 0]]})
    return out


# Figures: length x width x height, mass (kg), engine power at the wheels (W), wheel radius (m), axle
# positions (z, m), top speed (km/h).
TRUCKS = {
    "Zil": {
        "comment": "Zil: 6x6 medium truck, long rounded bonnet, flat bed under a canvas; army green.",
        "paint": [0.26, 0.33, 0.2, 1], "trim": [0.2, 0.26, 0.16, 1], "canvas": [0.36, 0.38, 0.26, 1],
        "mass": 6700, "power": 140000, "r": 0.5, "width": 2.5, "track": 0.95, "axles": [2.35, -1.0, -2.4],
        "torque": 8000, "maxRPM": 3200, "brake": 8000, "maxspeed": 80, "gears": [16, 30, 45, 62, 84],
        "spring": 115000, "damper": 10000, "travel": 0.35, "wheelMass": 110, "steer": 34,
        "antiRoll": 24000, "downForce": 50, "camera": [9.5, 3.4], "collider": [2.4, 2.0, 7.0, 1.85],
        "com": [0, 0.95, 0.1],
    },
    "Kraz": {
        "comment": "Kraz: heavy 6x6 with a massive square bonnet and a flat timber bed; orange.",
        "paint": [0.86, 0.42, 0.1, 1], "trim": [0.7, 0.33, 0.08, 1], "canvas": WOOD,
        "mass": 12000, "power": 160000, "r": 0.6, "width": 2.75, "track": 1.05, "axles": [2.9, -1.15, -2.65],
        "torque": 17000, "maxRPM": 2600, "brake": 14000, "maxspeed": 70, "gears": [14, 26, 40, 55, 73],
        "spring": 210000, "damper": 18000, "travel": 0.35, "wheelMass": 160, "steer": 30,
        "antiRoll": 45000, "downForce": 80, "camera": [11, 3.9], "collider": [2.7, 2.2, 8.6, 2.05],
        "com": [0, 1.05, 0.2],
    },
    "Maz": {
        "comment": "Maz: very heavy 8x8 with a wide flat-fronted cab ahead of four axles and a long bed; sand.",
        "paint": [0.76, 0.66, 0.42, 1], "trim": [0.6, 0.52, 0.33, 1], "canvas": [0.4, 0.36, 0.26, 1],
        "mass": 18000, "power": 220000, "r": 0.7, "width": 2.9, "track": 1.1, "axles": [3.05, 1.35, -1.6, -3.2],
        "torque": 30000, "maxRPM": 2200, "brake": 20000, "maxspeed": 60, "gears": [12, 22, 34, 47, 62],
        "spring": 240000, "damper": 21000, "travel": 0.38, "wheelMass": 200, "steer": 28,
        "antiRoll": 60000, "downForce": 100, "camera": [12.5, 4.4], "collider": [2.85, 2.3, 8.9, 2.25],
        "com": [0, 1.15, 0.1],
    },
}


def chamfered(name, pos, size, a, color):
    """A box whose two long top edges (along z) are cut by one chamfer `a` wide: a lower slab, a narrower
    top slab and a beam turned 45 degrees along each edge, whose outer face is the chamfer."""
    x, y, z = pos
    w, h, length = size
    s = a * math.sqrt(2)
    return [box(name, [x, y - a / 2, z], [w, h - a, length], color),
            box(name + "Top", [x, y + h / 2 - a / 2, z], [w - 2 * a, a, length], color),
            box(name + "EdgeL", [x - w / 2 + a, y + h / 2 - a, z], [s, s, length], color, rot=[0, 0, 45]),
            box(name + "EdgeR", [x + w / 2 - a, y + h / 2 - a, z], [s, s, length], color, rot=[0, 0, 45])]


RIM_RADIUS = 0.2  # the driver's gloves hold it at 0.18 from the hub


def steering_wheel(pos):
    """The wheel in its own plane (x right, y up; the truck tilts and turns it): a six-sided rim, a spoke
    across, the hub and the column down into the dashboard."""
    n = 6
    seg = 2 * RIM_RADIUS * math.tan(math.pi / n) * 1.05
    parts = [cyl("Hub", [0, 0, 0.01], 0.05, 0.05, DASH, rot=[90, 0, 0], segments=8),
             cyl("Column", [0, 0, 0.25], 0.03, 0.45, DASH, rot=[90, 0, 0], segments=6),
             box("Spoke", [0, 0, 0], [2 * RIM_RADIUS, 0.03, 0.015], DASH)]
    for k in range(n):
        a = 360 * k / n + 30  # a flat at the top
        r = math.radians(a)
        parts.append(box(f"Rim{k}", [RIM_RADIUS * math.cos(r), RIM_RADIUS * math.sin(r), 0],
                         [0.035, seg, 0.035], BLACK, rot=[0, 0, a]))
    return {"id": "steering", "name": "SteeringWheel", "position": [round(v, 3) for v in pos], "children": parts}


def cab(c, paint, trim):
    """An open cab round the driver. `c` gives the half width `X`, the rear and front `z0`, `z1` (the front
    at the belt line, under the windscreen), the floor, belt and roof heights `y0`, `yb`, `y1` (roof
    underside), the windscreen's rake (degrees, top back) and the steering wheel (x, y, z); the seat, the
    dashboard and the cockpit eye follow the wheel. Options: `split` (two-pane windscreen), `rear` (rear
    window; "none": no wall above the belt, for a cab open to a canvas behind), `roof` (thickness),
    `roofColor`, `upperColor` (rear pillars and back wall above the belt), `quarter` (z of a pillar
    splitting the side glass in two), `rearSeat` (z of a second bench), `seats` (x of single seats;
    default one bench), `arches` ((z, top) of wheel housings inside), `markers` (amber lamps on the
    roof's front), `step` (a step under each door)."""
    X, z0, z1, y0, yb, y1 = c["X"], c["z0"], c["z1"], c["y0"], c["yb"], c["y1"]
    wx, wy, wz = c["wheel"]
    rake = c.get("rake", 0)
    rh = c.get("roof", 0.1)
    roof_color = c.get("roofColor", trim)
    pillar = paint
    upper = c.get("upperColor", paint)
    t = 0.07  # panel thickness
    hg = y1 - yb
    slant = hg / math.cos(math.radians(rake))
    zt = z1 - hg * math.tan(math.radians(rake))  # the windscreen's top
    zm, length = (z0 + z1) / 2, z1 - z0
    ym = (yb + y1) / 2
    p = [box("CabFloor", [0, y0 + 0.04, zm], [2 * X - 2 * t, 0.08, length], DASH),
         box("Cowl", [0, (y0 + yb) / 2, z1 - t / 2], [2 * X, yb - y0, t], paint),
         box("Dashboard", [0, yb - 0.07, z1 - 0.17], [2 * X - 2 * t, 0.22, 0.3], DASH),
         box("Gauges", [wx, yb - 0.04, z1 - 0.33], [0.3, 0.1, 0.02], GAUGE, emission=GAUGE_GLOW),
         box("Windshield", [0, ym, (z1 + zt) / 2 - 0.02], [2 * X - 0.16, slant, 0.02], WINDSCREEN, rot=[-rake, 0, 0])]
    if c.get("split"):
        p.append(box("WindshieldBar", [0, ym, (z1 + zt) / 2 - 0.02], [0.06, slant, 0.05], pillar, rot=[-rake, 0, 0]))
    for side, n in ((-1, "L"), (1, "R")):
        xs = side * (X - 0.045)
        p += [box("Door" + n, [side * (X - t / 2), (y0 + yb) / 2, zm], [t, yb - y0, length], paint),
              box("Handle" + n, [side * (X + 0.015), yb - 0.12, z0 + 0.32], [0.03, 0.04, 0.18], STEEL),
              box("PillarA" + n, [xs, ym, (z1 + zt) / 2], [0.09, slant, 0.09], pillar, rot=[-rake, 0, 0]),
              box("PillarB" + n, [xs, ym, z0 + 0.05], [0.09, hg, 0.1], upper)]
        front = zt - 0.04
        if rake > 3:  # the vent window's bar stands up from the door where the raked pillar leans away
            front = zt - 0.08
            p.append(box("VentBar" + n, [xs, ym, front - 0.02], [0.04, hg, 0.035], pillar))
        q = c.get("quarter")
        if q:
            p += [box("PillarC" + n, [xs, ym, q], [0.09, hg, 0.1], upper),
                  box("QuarterWindow" + n, [xs, ym, (z0 + q) / 2 + 0.025], [0.02, hg, q - z0 - 0.15], SIDE_GLASS)]
        back = q + 0.05 if q else z0 + 0.1
        p.append(box("SideWindow" + n, [xs, ym, (back + front) / 2], [0.02, hg, front - back], SIDE_GLASS))
        p += [box("MirrorArm" + n, [side * (X + 0.12), yb + 0.08, z1 - 0.1], [0.24, 0.03, 0.03], BLACK),
              box("Mirror" + n, [side * (X + 0.26), yb + 0.2, z1 - 0.1], [0.05, 0.32, 0.17], DASH)]
        if c.get("step"):
            p.append(box("Step" + n, [side * (X - 0.15), y0 - 0.32, z0 + 0.45], [0.3, 0.05, 0.4], BLACK))
        for az, top in c.get("arches", []):
            p.append(box("Arch" + n, [side * (X - 0.33), (y0 + top) / 2, az], [0.52, top - y0, 1.6], DASH))
    rear = c.get("rear", "window")
    if rear == "none":
        p.append(box("BackWall", [0, (y0 + yb) / 2, z0 + t / 2], [2 * X, yb - y0, t], paint))
    else:
        sill = yb + 0.1
        ww = 2 * X - 0.5 if rear == "window" else 0  # wide enough to show the driver from behind
        pw = X - ww / 2
        p.append(box("BackWall", [0, (y0 + sill) / 2, z0 + t / 2], [2 * X, sill - y0, t], paint))
        for side, n in ((-1, "L"), (1, "R")):
            p.append(box("BackPanel" + n, [side * (X - pw / 2), (sill + y1) / 2, z0 + t / 2], [pw, y1 - sill, t], upper))
        if ww:
            p += [box("BackHeader", [0, y1 - 0.05, z0 + t / 2], [ww, 0.1, t], upper),
                  box("RearWindow", [0, (sill + y1 - 0.1) / 2, z0 + t / 2], [ww, y1 - 0.1 - sill, 0.02], SIDE_GLASS)]
    p += chamfered("Roof", [0, y1 + rh / 2, (z0 + zt) / 2 - 0.01], [2 * X + 0.06, rh, zt - z0 + 0.1], rh / 2, roof_color)
    # The driver sits with the hips 0.46 m under the wheel and 0.48 m behind it (see DriverFigure).
    hy, hz = wy - 0.46, wz - 0.48
    seats = c.get("seats")
    for i, sx in enumerate(seats if seats else [0]):
        w = 0.5 if seats else 2 * X - 2 * t - 0.1
        n = str(i) if seats else ""
        # The cushion's top is under the thighs; the seat stands on the floor.
        p += [box("Seat" + n, [sx, (y0 + hy - 0.07) / 2, hz + 0.02], [w, hy - 0.07 - y0, 0.5], SEAT),
              box("SeatBack" + n, [sx, hy + 0.2, wz - 0.72], [w, 0.62, 0.1], SEAT, rot=[-8, 0, 0])]
    if c.get("rearSeat") is not None:
        w, rz = 2 * X - 2 * t - 0.1, c["rearSeat"]
        p += [box("RearSeat", [0, hy - 0.14, rz], [w, 0.14, 0.45], SEAT),
              box("RearSeatBack", [0, hy + 0.15, rz - 0.27], [w, 0.5, 0.1], SEAT, rot=[-8, 0, 0])]
    for i, mx in enumerate(c.get("markers", [])):
        p.append(box(f"Marker{i}", [mx, y1 + rh + 0.04, zt - 0.05], [0.12, 0.08, 0.08], AMBER, emission=AMBER_GLOW))
    p.append(steering_wheel((wx, wy, wz)))
    return p


def indicators(x, y, z, size=(0.14, 0.08, 0.04)):
    return [box("IndicatorL", [-x, y, z], list(size), AMBER, emission=AMBER_GLOW),
            box("IndicatorR", [x, y, z], list(size), AMBER, emission=AMBER_GLOW)]


# Each truck's cab (see `cab`): the steering wheel at the driver's seat on the left.
CABS = {
    "UAZ": {"X": 0.87, "z0": -1.82, "z1": 0.85, "y0": 0.72, "yb": 1.33, "y1": 1.93, "rake": 8, "roof": 0.08,
            "wheel": (-0.4, 1.44, 0.5), "quarter": -0.3, "rearSeat": -0.75},
    "Ural": {"X": 1.15, "z0": 0.85, "z1": 2.3, "y0": 1.2, "yb": 2.05, "y1": 2.72, "rake": 6, "split": True,
             "wheel": (-0.55, 2.15, 1.92), "step": True},
    "Zil": {"X": 1.1, "z0": 0.45, "z1": 1.9, "y0": 1.1, "yb": 1.95, "y1": 2.62, "rake": 10, "split": True,
            "wheel": (-0.5, 2.05, 1.55), "step": True},
    "Kraz": {"X": 1.25, "z0": 0.6, "z1": 2.1, "y0": 1.35, "yb": 2.2, "y1": 2.9, "rake": 0, "split": True,
             "wheel": (-0.6, 2.25, 1.75), "step": True, "markers": [-0.4, 0, 0.4]},
    "Maz": {"X": 1.45, "z0": 2.45, "z1": 4.3, "y0": 1.3, "yb": 2.05, "y1": 2.95, "rake": 4, "split": True,
            "roof": 0.12, "wheel": (-0.6, 2.3, 3.95), "step": True, "seats": [-0.6, 0.6], "quarter": 3.0,
            "arches": [(3.05, 1.75)], "markers": [-0.5, 0.5]},
}


def cockpit_eye(name):
    """The cockpit camera: the driver's eyes, just ahead of the head's centre."""
    wx, wy, wz = CABS[name]["wheel"]
    return [wx, round(wy + 0.38, 3), round(wz - 0.47, 3)]


def body_uaz():
    p, k = [0.3, 0.38, 0.2, 1], [0.52, 0.48, 0.33, 1]  # army green, canvas
    c = CABS["UAZ"]
    return chamfered("Hood", [0, 1.1, 1.4], [1.6, 0.5, 1.1], 0.08, p) + [
        box("Frame", [0, 0.62, 0], [1.1, 0.18, 3.7], BLACK),
        box("Grille", [0, 1.05, 1.96], [1.45, 0.46, 0.05], BLACK),
        box("FenderFL", [-0.8, 0.98, 1.25], [0.32, 0.12, 0.95], p),
        box("FenderFR", [0.8, 0.98, 1.25], [0.32, 0.12, 0.95], p),
        box("BumperFront", [0, 0.72, 2.0], [1.9, 0.14, 0.14], BLACK),
        box("BumperRear", [0, 0.72, -1.86], [1.9, 0.14, 0.14], BLACK),
        cyl("HeadlampL", [-0.55, 1.12, 1.99], 0.1, 0.05, LAMP, rot=[90, 0, 0], emission=LAMP_GLOW, segments=12),
        cyl("HeadlampR", [0.55, 1.12, 1.99], 0.1, 0.05, LAMP, rot=[90, 0, 0], emission=LAMP_GLOW, segments=12),
        box("TailLampL", [-0.76, 0.98, -1.82], [0.12, 0.1, 0.04], TAIL),
        box("TailLampR", [0.76, 0.98, -1.82], [0.12, 0.1, 0.04], TAIL),
        cyl("Spare", [0, 1.08, -1.95], 0.36, 0.22, RUBBER, rot=[90, 0, 0], segments=14),
    ] + indicators(0.66, 0.9, 1.99) + cab(dict(c, roofColor=k, upperColor=k), p, k)


def body_ural():
    p, k, c = [0.13, 0.3, 0.55, 1], [0.1, 0.24, 0.45, 1], [0.3, 0.38, 0.2, 1]  # blue-grey, army canvas
    return chamfered("Hood", [0, 1.6, 2.95], [1.3, 0.8, 1.4], 0.12, p) + [
        box("Frame", [0, 0.95, -0.4], [1.0, 0.28, 6.9], BLACK),
        box("Grille", [0, 1.55, 3.66], [1.2, 0.7, 0.05], BLACK),
        box("FenderL", [-1.0, 1.38, 2.65], [0.62, 0.14, 1.2], p),
        box("FenderR", [1.0, 1.38, 2.65], [0.62, 0.14, 1.2], p),
        box("BedFloor", [0, 1.45, -1.6], [2.45, 0.3, 4.3], WOOD),
        box("BedSideL", [-1.2, 1.85, -1.6], [0.06, 0.5, 4.3], WOOD),
        box("BedSideR", [1.2, 1.85, -1.6], [0.06, 0.5, 4.3], WOOD),
        box("Canvas", [0, 2.45, -1.65], [2.45, 0.9, 4.2], c),
        box("BumperFront", [0, 1.0, 3.72], [2.45, 0.25, 0.22], BLACK),
        box("BumperRear", [0, 1.0, -3.8], [2.45, 0.2, 0.2], BLACK),
        box("FuelTank", [-0.75, 1.05, 0.35], [0.5, 0.5, 1.0], [0.25, 0.28, 0.22, 1]),
        cyl("HeadlampL", [-0.85, 1.55, 3.66], 0.13, 0.06, LAMP, rot=[90, 0, 0], emission=LAMP_GLOW, segments=12),
        cyl("HeadlampR", [0.85, 1.55, 3.66], 0.13, 0.06, LAMP, rot=[90, 0, 0], emission=LAMP_GLOW, segments=12),
        box("TailLampL", [-1.05, 1.05, -3.9], [0.15, 0.12, 0.04], TAIL),
        box("TailLampR", [1.05, 1.05, -3.9], [0.15, 0.12, 0.04], TAIL),
    ] + indicators(0.85, 1.36, 3.67) + cab(CABS["Ural"], p, k)


def body_zil(t):
    p, k, c = t["paint"], t["trim"], t["canvas"]
    fr = t["r"] + 0.42  # frame height
    return chamfered("Hood", [0, fr + 0.6, 2.55], [1.25, 0.82, 1.5], 0.2, p) + [
        box("Frame", [0, fr, -0.3], [1.0, 0.26, 6.6], BLACK),
        box("Grille", [0, fr + 0.45, 3.33], [1.1, 0.7, 0.08], [0.18, 0.22, 0.14, 1]),
        box("FenderL", [-0.98, fr + 0.35, 2.35], [0.58, 0.1, 1.35], k, rot=[0, 0, 8]),
        box("FenderR", [0.98, fr + 0.35, 2.35], [0.58, 0.1, 1.35], k, rot=[0, 0, -8]),
        box("BedFloor", [0, fr + 0.3, -1.65], [2.45, 0.22, 4.2], WOOD),
        box("BedSideL", [-1.2, fr + 0.7, -1.65], [0.06, 0.6, 4.2], p),
        box("BedSideR", [1.2, fr + 0.7, -1.65], [0.06, 0.6, 4.2], p),
        box("BedTail", [0, fr + 0.7, -3.72], [2.45, 0.6, 0.06], p),
        box("Canvas", [0, fr + 1.45, -1.7], [2.42, 1.0, 4.05], c),
        cyl("CanvasArch", [0, fr + 1.95, -1.7], 1.21, 4.05, c, rot=[90, 0, 0], segments=12, scale=[1, 1, 0.3]),
        box("BumperFront", [0, fr - 0.05, 3.42], [2.3, 0.24, 0.2], BLACK),
        box("Winch", [0, fr - 0.05, 3.58], [0.8, 0.3, 0.2], [0.2, 0.2, 0.2, 1]),
        box("FuelTank", [-0.8, fr - 0.05, 0.1], [0.5, 0.5, 1.0], k),
        cyl("Spare", [0.0, fr + 0.7, 0.22], 0.48, 0.3, RUBBER, rot=[90, 0, 0], segments=12),
        cyl("HeadlampL", [-0.88, fr + 0.42, 3.2], 0.12, 0.06, LAMP, rot=[90, 0, 0], emission=LAMP_GLOW,
            segments=12),
        cyl("HeadlampR", [0.88, fr + 0.42, 3.2], 0.12, 0.06, LAMP, rot=[90, 0, 0], emission=LAMP_GLOW,
            segments=12),
        box("TailLampL", [-1.05, fr, -3.78], [0.15, 0.12, 0.04], TAIL),
        box("TailLampR", [1.05, fr, -3.78], [0.15, 0.12, 0.04], TAIL),
    ] + indicators(0.88, fr + 0.62, 3.22) + cab(CABS["Zil"], p, k)


def body_kraz(t):
    p, k, c = t["paint"], t["trim"], t["canvas"]
    fr = t["r"] + 0.45
    return chamfered("Hood", [0, fr + 0.65, 3.0], [1.85, 1.0, 1.9], 0.08, p) + [
        box("Frame", [0, fr, -0.3], [1.1, 0.32, 8.0], BLACK),
        box("Grille", [0, fr + 0.6, 3.97], [1.7, 0.95, 0.1], [0.15, 0.15, 0.14, 1]),
        box("GrilleBars", [0, fr + 0.6, 4.02], [1.5, 0.8, 0.04], [0.4, 0.4, 0.38, 1]),
        box("FenderL", [-1.15, fr + 0.2, 2.9], [0.55, 0.9, 1.6], k),
        box("FenderR", [1.15, fr + 0.2, 2.9], [0.55, 0.9, 1.6], k),
        # The headboard is a rack of bars, so the cab shows through it from behind.
        box("HeadboardPostL", [-1.24, fr + 1.25, 0.45], [0.12, 1.9, 0.12], [0.2, 0.2, 0.2, 1]),
        box("HeadboardPostR", [1.24, fr + 1.25, 0.45], [0.12, 1.9, 0.12], [0.2, 0.2, 0.2, 1]),
    ] + [box(f"HeadboardBar{i}", [0, fr + 0.5 + 0.5 * i, 0.45], [2.6, 0.1, 0.1], [0.2, 0.2, 0.2, 1]) for i in range(4)] + [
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
    ] + indicators(1.15, fr + 0.58, 3.72, (0.3, 0.08, 0.05)) + cab(CABS["Kraz"], p, k)


def body_maz(t):
    p, k, c = t["paint"], t["trim"], t["canvas"]
    fr = t["r"] + 0.45
    return [
        box("Frame", [0, fr, -0.3], [1.2, 0.34, 8.4], BLACK),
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
        box("Beacon", [0, CABS["Maz"]["y1"] + 0.2, 3.6], [0.25, 0.14, 0.25], [1, 0.6, 0.1, 1], emission=[0.5, 0.25, 0, 1]),
        box("TailLampL", [-1.3, fr, -4.62], [0.18, 0.14, 0.04], TAIL),
        box("TailLampR", [1.3, fr, -4.62], [0.18, 0.14, 0.04], TAIL),
    ] + indicators(1.3, fr + 0.4, 4.34) + cab(CABS["Maz"], p, k)


BODIES = {"Zil": body_zil, "Kraz": body_kraz, "Maz": body_maz}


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
            comp["engineTorqueCurve"] = torque_curves(t["gears"], t["torque"], t["r"], t["power"])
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
            child["components"] = MERGE
            child["children"] = BODIES[name](t)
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
                    mount["position"] = cockpit_eye(name)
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


# The body's fixed parts draw as one mesh per material (the steering wheel, wheels, doors and driver
# stay apart: they are not plain parts of the chassis).
MERGE = [{"type": "BodyMeshMerge"}]


def rebody(name, body, power=None):
    """Rewrites only the body, the steering wheel and the cockpit eye of a hand-tuned truck prefab, and,
    given the engine's `power` (W), its torque curves from its own gears, torque and wheels."""
    path = os.path.join(PREFABS, name + ".json")
    with open(path) as f:
        d = json.load(f)
    if power:
        radius = next(ch for c in d["children"] if c["name"] == "Wheel Colliders"
                      for ch in c["children"])["components"][0]["radius"]
        for comp in d["components"]:
            if comp["type"] == "VdxCarControllerV2":
                comp["engineTorqueCurve"] = torque_curves(comp["gearSpeed"], comp["engineTorque"], radius, power)
    for child in d["children"]:
        if child["name"] == "Chassis":
            child["components"] = MERGE
            child["children"] = body()
        elif child["name"] == "Camera Mounts":
            for mount in child["children"]:
                if mount["name"] == "Cockpit":
                    mount["position"] = cockpit_eye(name)
    write(path, d)
    return d


def to_text(o, level=0, parts=False):
    """JSON as `json.dump(indent=1)` writes it, except that the body's parts (under "Chassis" and the
    wheel models) take one line each, so a prefab stays short enough to read."""
    pad = " " * (level + 1)
    if isinstance(o, dict) and o:
        if parts and "children" not in o:
            return json.dumps(o)
        inner = parts or o.get("name") in ("Chassis", "Wheel Models")
        items = [f"{pad}{json.dumps(k)}: {to_text(v, level + 1, inner and k == 'children')}" for k, v in o.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * level + "}"
    if isinstance(o, list) and o:
        items = [pad + to_text(v, level + 1, parts) for v in o]
        return "[\n" + ",\n".join(items) + "\n" + " " * level + "]"
    return json.dumps(o)


def write(path, d):
    with open(path, "w") as f:
        f.write(to_text(d) + "\n")


def main():
    rebody("UAZ", body_uaz)
    template = rebody("Ural", body_ural, power=130000)
    for name in TRUCKS:
        write(os.path.join(PREFABS, name + ".json"), make(name, template))


if __name__ == "__main__":
    main()
