#!/usr/bin/env python3
"""Writes the map's work sites (content/prefabs/WorkSites.json): the equipment trucks the levels lend
(logging truck, timber truck, harvester, tow truck, barrel truck) with their loads, the tow job on the
east highway (a broken-down Ural, the depot in town, the retarget after coupling), the damage budget of
the barrel runs and the work buttons (ATTACH, the tow gear lever, the damage counter). Then sets the
missions that use them in content/scenes/game.json (kind, truck variant, text, timers, level switches).
Run from the repository root: python3 tools/world/worksites.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFAB = os.path.join(ROOT, "content", "prefabs", "WorkSites.json")
GAME = os.path.join(ROOT, "content", "scenes", "game.json")
INSTANCE = "work"  # the id of the prefab's instance in the game scene


def obj(name, pos=None, rot=None, comps=None, children=None, **kw):
    o = {"name": name}
    if pos is not None:
        o["position"] = [round(v, 3) for v in pos]
    if rot is not None:
        o["rotation"] = [round(v, 3) for v in rot]
    o.update(kw)
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def rect(amin, pos, size, amax=None):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax or amin, "anchoredPosition": pos,
            "sizeDelta": size}


def label(text, size=22):
    return obj("Label", comps=[rect([0, 0], [0, 0], [0, 0], [1, 1]),
                               {"type": "UiText", "text": text, "fontSize": size, "alignment": "MiddleCenter"}])


# ---- the equipment trucks: each a CarView the levels name in `carVariant`
LOGS_URAL = [(-0.19, 1.79, -2.55), (0.19, 1.79, -2.55)]  # inside the open jaws of the parked grapple, 5 cm behind the headboard
LOGS_MAZ = [(-0.19, 1.83, -2.0), (0.19, 1.83, -2.0)]
# Bark on the bed's boards: the logs of a delivery are strapped, so they hold better than a loose log.
LOG_GRIP = {"": {"BoxCollider": {"sharedMaterial": {"name": "StrappedLog", "staticFriction": 2.0, "dynamicFriction": 1.6}}}}
# Stood together against the headboard: a firm stop slid loose barrels a metre and a half and tipped them over.
BARRELS_ZIL = [(x, 1.8, z) for (x, z) in [(-0.305, 0.06), (0.305, 0.06), (-0.305, -0.55), (0.305, -0.55)]]


def truck(prefab, car_type, idn, logs=(), barrels=(), overrides=None):
    log_objs = [{"prefab": "DeliveryLog", "name": "Log%d" % i, "position": list(p), "overrides": LOG_GRIP}
                for i, p in enumerate(logs)]
    barrel_objs = [{"prefab": "CargoBarrel", "name": "Barrel%d" % i, "position": list(p)} for i, p in enumerate(barrels)]
    o = {"prefab": prefab, "id": idn, "name": prefab, "position": [0, 60, 0],
         "components": [{"type": "CarView", "carType": car_type, "view": idn, "logs": idn + "/Logs",
                         "barrels": idn + "/Barrels"}],
         "children": [obj("Logs", active=False, children=log_objs or None),
                      obj("Barrels", active=False, children=barrel_objs or None),
                      obj("DirtParticles", children=[obj("DirtLeft", active=False), obj("DirtRight", active=False),
                                                     obj("DirtSpare", active=False)])]}
    if overrides:
        o["overrides"] = overrides
    return o


TRUCKS = [
    truck("LoggingTruck", "Ural", "loggingTruck", logs=LOGS_URAL),
    truck("TimberTruck", "Maz", "timberTruck", logs=LOGS_MAZ),
    truck("BarrelTruck", "Zil", "barrelTruck", barrels=BARRELS_ZIL),
    truck("TowTruck", "Kraz", "towTruck", overrides={"": {"TowController": {"attachCar": "attachButton"}}}),
]
VARIANT_NAMES = [t["name"] for t in TRUCKS]

# ---- the tow job: the tow truck stands on the east highway, heading west, with a broken-down Ural
# whose front both tow tips touch; coupling moves the target to the depot at the town crossing.
HIGHWAY_EAST = ((1010, -600), (860, -560))
T_ALONG = 0.25
sx = HIGHWAY_EAST[0][0] + T_ALONG * (HIGHWAY_EAST[1][0] - HIGHWAY_EAST[0][0])
sz = HIGHWAY_EAST[0][1] + T_ALONG * (HIGHWAY_EAST[1][1] - HIGHWAY_EAST[0][1])
yaw = math.degrees(math.atan2(HIGHWAY_EAST[1][0] - HIGHWAY_EAST[0][0], HIGHWAY_EAST[1][1] - HIGHWAY_EAST[0][1]))
fwd = (math.sin(math.radians(yaw)), math.cos(math.radians(yaw)))
BEHIND = 4.4 + 0.65 + 0.05 + 8.96  # the tow tips' reach behind the truck plus the Ural's tow eye
car_x, car_z = sx - fwd[0] * BEHIND, sz - fwd[1] * BEHIND
DEPOT = (750, -530)  # the road-service pad on the highway, 230 m west of the tow start

tow_site = obj("TowSite", comps=[{"type": "GroundSnap"}], children=[
    obj("startTow", [sx, 0.15, sz], [0, yaw, 0], id="startTow"),
    # named exactly "FullUral": the coupling joint hooks its tow eye by that name (any other name hangs it
    # from the wrong point)
    dict({"prefab": "FullUral", "name": "FullUral", "id": "brokenUral", "position": [round(car_x, 3), 0.65, round(car_z, 3)],
          "rotation": [0, round(yaw, 3), 0], "active": False}),
    obj("TowDepot", [DEPOT[0], 0.5, DEPOT[1]], id="towDepot", active=False,
        comps=[{"type": "SphereCollider", "radius": 10, "isTrigger": True}, {"type": "FinishMission"},
               {"type": "EvacuationZone"}],
        children=[obj("Pad", [0, -0.45, 0], comps=[
            {"type": "MeshFilter", "shape": "cylinder", "radius": 10, "height": 0.06, "segments": 28},
            {"type": "MeshRenderer", "color": [0.2, 0.9, 0.3, 0.5], "blend": "Alpha", "shading": "Unlit"}])]),
])
retarget = obj("TowRetarget", comps=[{"type": "SetNewTarget", "newTarget": "towDepot"}])
rope = obj("TowRope", comps=[{"type": "LineRenderer", "startColor": [0.1, 0.1, 0.1, 1], "endColor": [0.1, 0.1, 0.1, 1]},
                             {"type": "Rope", "startPosition": "towTruck/RopeStart",
                              "endPosition": "brokenUral/Body/Bumper", "width": 0.05}], active=False, id="towRope")

# ---- the work buttons, on a canvas above the level's interface
attach = obj("AttachButton", id="attachButton", comps=[
    rect([0, 0], [340, 380], [150, 64]), {"type": "UiImage", "color": [0.16, 0.3, 0.2, 0.9]},
    {"type": "Button", "onClick": [{"target": "towTruck", "method": "ClickedAttach"}]}], children=[label("ATTACH")])
gear = obj("TowGearLever", id="towGear", comps=[
    rect([0, 0], [340, 460], [150, 64]), {"type": "UiImage", "color": [0.2, 0.2, 0.25, 0.9]}, {"type": "Button"},
    {"type": "Scrollbar", "handleRect": "towGear/Handle", "direction": "BottomToTop", "size": 0.5},
    {"type": "TowGear", "gearBoxScrollbar": "towGear", "gearBoxButton": "towGear"}],
    # a two-position lever: the handle covers the gear it is in, REV above and FWD below
    children=[obj("Handle", comps=[rect([0, 0], [0, 0], [0, 0], [1, 1]),
                                   {"type": "UiImage", "color": [0.62, 0.46, 0.12, 0.95], "raycastTarget": False}]),
              obj("Rev", comps=[rect([0, 0], [0, 0], [0, 0], [1, 0.5]),
                                {"type": "UiText", "text": "REV", "fontSize": 18, "alignment": "MiddleCenter"}]),
              obj("Fwd", comps=[rect([0, 0.5], [0, 0], [0, 0], [1, 1]),
                                {"type": "UiText", "text": "FWD", "fontSize": 18, "alignment": "MiddleCenter"}])])
tow_buttons = obj("TowButtons", comps=[rect([0, 0], [0, 0], [0, 0], [1, 1])], children=[attach, gear],
                  id="towButtons", active=False)


def damage_panel(name, idn, text_id):
    return obj(name, id=idn, active=False, comps=[
        rect([1, 0], [-256, 44], [180, 56]),
        {"type": "UiImage", "color": [0.35, 0.08, 0.05, 0.7], "raycastTarget": False}],
        children=[obj("Caption", comps=[rect([0, 0], [0, 0], [0, 0], [1, 0.36]),
                                        {"type": "UiText", "text": "KNOCKS LEFT", "fontSize": 14,
                                         "color": [1, 0.85, 0.8, 1], "alignment": "MiddleCenter"}]),
                  obj("DamageText", id=text_id, comps=[rect([0, 0.36], [0, 0], [0, 0], [1, 1]),
                      {"type": "UiText", "text": "3/3", "fontSize": 28, "alignment": "MiddleCenter"}])])


work_ui = obj("WorkUI", layer="UI", comps=[{"type": "Canvas", "sortingOrder": 5}, rect([0, 0], [0, 0], [0, 0], [1, 1])],
              children=[tow_buttons, damage_panel("DamagePanel", "damagePanel", "damageText"),
                        damage_panel("DamagePanel20", "damagePanel20", "damageText20")])

# ---- the missions that use them. Story keeps its table's truck type; the variant is of that type.
# kind: (special_name, actionRequired); logs and barrels ride on the truck from the start.
STORY = {
    3: ("barrels", "BarrelTruck", "Fuel for the sawmill\\nTake the barrels along the link track; lose none"),
    4: ("logs", "LoggingTruck", "First load of logs\\nBring the logs from the camp to the sawmill; lose none"),
    13: ("logs", "TimberTruck", "Timber for the town\\nTake the long logs through the town to the south edge"),
    26: ("tow", "TowTruck", "Broken down on the highway\\nTOW, then ATTACH the Ural; tow it west to the green pad"),
}
CAREER = {
    3: ("barrels", "BarrelTruck", "Milk churns\\nTake the barrels off the highway to the farm"),
    5: ("logs", "LoggingTruck", "Logs for the sawmill\\nBring the logs from the camp to the sawmill; lose none"),
    12: ("barrels", "BarrelTruck", "Oil for the village\\nTake the barrels west along the highway to the village"),
    17: ("logs", "TimberTruck", "Timber to the camp\\nTake the long logs on the link track west to the camp"),
    18: ("tow", "TowTruck", "Tow job\\nTOW, ATTACH the broken-down Ural, tow it west to the green pad"),
    24: ("barrels", "BarrelTruck", "Empty barrels by night\\nTake them back west to the fuel depot"),
}
# Levels left as they are: another engineer is making the autopilot win them.
KEEP = {"story": {5, 20, 23, 30}, "career": {10, 11, 20, 26, 29, 30}}
STORY_TRUCK = {"LoggingTruck": "Ural", "TimberTruck": "Maz", "BarrelTruck": "Zil", "TowTruck": "Kraz"}
# Barrel runs without the knock budget: the link track's AI trucks may knock the truck in passing.
NO_BUDGET = {3}
TOW_TIME = 420.0  # s, a timed tow level's clock


def tow_levels(jobs):
    return [n for n, (kind, _, _) in jobs.items() if kind == "tow"]


def level_switches(mode, jobs):
    """The tow job's objects, switched on in the tow levels of a mode: the broken-down Ural, the tow
    buttons and the rope (one switch each: a switch turns one object on per level). The first switch also
    turns the mission controller's own finish and marker off there (set in the game scene): coupling
    shows the depot instead."""
    tows = tow_levels(jobs)
    out = []
    for name in ("brokenUral", "towButtons", "towRope"):
        out.append(obj(mode.capitalize() + "Tow" + name[0].upper() + name[1:], comps=[
            {"type": "SetObjActiveOnLevel", "story": mode == "story",
             "setActiveObj": [name if n in tows else None for n in range(31)], "setInactiveObj": []}]))
    return out


def write_prefab():
    damage = obj("BarrelDamage", comps=[{"type": "DamageController", "damageObj": "damagePanel", "damageText": "damageText",
                                         "damageObj2": "damagePanel20", "damageText2": "damageText20",
                                         "levels": sorted(n for n, j in STORY.items() if j[0] == "barrels" and n not in NO_BUDGET),
                                         "collisionsCount": 3}])
    prefab = {"comment": "The map's work sites: the equipment trucks the levels lend, the tow job on the east "
                         "highway with its depot in town, the barrel runs' damage budget and the work buttons. "
                         "Written by tools/world/worksites.py.",
              "name": "WorkSites",
              "children": [work_ui] + TRUCKS + [tow_site, retarget, rope, damage] + level_switches("story", STORY) +
                          level_switches("career", CAREER)}
    with open(PREFAB, "w") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


def find(node, pred):
    if isinstance(node, dict):
        if pred(node):
            return node
        for v in node.values():
            r = find(v, pred)
            if r is not None:
                return r
    elif isinstance(node, list):
        for v in node:
            r = find(v, pred)
            if r is not None:
                return r
    return None


def set_timer(timer, level, seconds):
    if level in timer["levels"]:
        timer["time"][timer["levels"].index(level)] = seconds


def edit_game():
    game = json.load(open(GAME))
    objects = game["objects"]
    tasks = find(game, lambda n: n.get("type") == "TaskController")
    for mode, jobs in (("story", STORY), ("career", CAREER)):
        for n, (kind, variant, text) in jobs.items():
            assert n not in KEEP[mode], (mode, n)
            t = tasks[mode][n]
            if mode == "story":
                assert STORY_TRUCK[variant] == t["carType"], (n, variant, t["carType"])
            t["special_name"] = kind
            t["carVariant"] = variant
            t["description"] = text
            t["actionRequired"] = {"logs": "LogDelivery", "barrels": "BarrelDelivery"}.get(kind, "Default")
            if kind == "tow":
                t["startPosition"] = INSTANCE + "/TowSite/startTow"
                t["position"] = None
                t["radius"] = 0
    story_timer = find(game, lambda n: n.get("type") == "StoryTimer")
    career_timer = find(game, lambda n: n.get("type") == "Timer")
    for n, (kind, _, _) in STORY.items():
        if kind == "tow":
            set_timer(story_timer, n, TOW_TIME)
    for n, (kind, _, _) in CAREER.items():
        if kind == "tow":
            set_timer(career_timer, n, TOW_TIME)
    gm = find(game, lambda n: n.get("type") == "GameManager")
    gm["cars"] = [c for c in gm["cars"] if not c.startswith(INSTANCE + "/")] + \
                 [INSTANCE + "/" + name for name in VARIANT_NAMES]
    # one instancing entry, before the level controller (which places the truck on a snapped start)
    objects[:] = [o for o in objects if o.get("prefab") != "WorkSites"]
    at = next(i for i, o in enumerate(objects) if o.get("name") == "Level")
    overrides = {"TowTruck": {"TowController": {"towObject": "ui/CommonGUI/CarGUI/Switches/TowButton"}}}
    for mode, jobs in (("story", STORY), ("career", CAREER)):
        tows = tow_levels(jobs)
        overrides[mode.capitalize() + "TowBrokenUral"] = {"SetObjActiveOnLevel": {"setInactiveObj": [
            {"objects": ["tasks/Finish", "tasks/Marker"] if n in tows else []} for n in range(31)]}}
    objects.insert(at, {"prefab": "WorkSites", "id": INSTANCE, "name": "WorkSites", "overrides": overrides})
    with open(GAME, "w") as f:
        json.dump(game, f, indent=1)


if __name__ == "__main__":
    write_prefab()
    edit_game()
