#!/usr/bin/env python3
"""Writes the map's felling site (content/prefabs/FellingSite.json): a stand of spruces in the western
felling clearing prepared for the harvester (TreesKostil), the harvester truck the felling levels lend, its
crane panel (the felling yard's, laid out for the level interface) with the saw, and the felling job that
wins those levels (FellingJob). Then sets the felling missions in content/scenes/game.json (kind, truck,
start, text, number of trees, timer, level switches) and adds the site's one instancing entry.
Run from the repository root: python3 tools/world/fellingsite.py
"""
import copy
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from worksites import find, obj  # noqa: E402  (the map's scene helpers)

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFAB = os.path.join(ROOT, "content", "prefabs", "FellingSite.json")
GAME = os.path.join(ROOT, "content", "scenes", "game.json")
YARD = os.path.join(ROOT, "content", "scenes", "yard_felling.json")
HUD = os.path.join(ROOT, "content", "prefabs", "LevelHUD.json")
CAMERA = "ui/CommonGUI/CarGUI/TouchControls"  # in the game scene: the level interface's CAM works the camera here
INSTANCE = "felling"  # the id of the prefab's instance in the game scene

# The clearing (the terrain recipe's flattened FellingWest patch, 45 m) and the truck's place in it, facing
# west-north-west as it comes up the camp track.
CLEARING = (-670.0, 840.0)
START = (-668.0, 838.0)
YAW = 294.0
# Spruces within the crane's reach, in the truck's own space (x right, z ahead): the crane stands behind
# the cab at z 0.3 and reaches 7 m. The first is the area's own object (the preparation's tree 0).
REACH = [(4.2, -1.0), (4.6, 2.2), (3.6, -4.2)]
# The rest of the stand round the clearing, in the truck's space too: ahead and to the sides, none behind
# where the chase camera looks from and the way back to the camp track runs.
STAND = [(-9, 7), (-13, 17), (-5, 24), (7, 21), (15, 13), (19, 3), (-19, -1), (14, -9), (-15, -12), (24, -6), (-24, 10)]
SPRUCE_SCALE = 0.5  # the FellingSpruce prefab's scale
TREE_Y = 3.0  # m above the ground: the trunk TreesKostil stands there (6 m, about its middle) has its foot on the ground
# Story and Career levels of the felling job: number of trees, text; the Story one against its clock.
STORY = {29: (3, "Felling against the clock\\nFell three spruces with the harvester and lay them on its bed")}
CAREER = {11: (2, "First felling job\\nFell two spruces with the lent harvester; lay them on its bed")}
STORY_TIME = 240.0  # s on the Story level's clock


def rect(amin, pos, size, pivot=None):
    r = {"type": "RectTransform", "anchorMin": amin, "anchorMax": amin, "anchoredPosition": pos, "sizeDelta": size}
    if pivot:
        r["pivot"] = pivot
    return r


def level_camera_button(panel):
    """The crane panel's CAM becomes the level interface's own, in its place and look (the crane panel hides
    the driving controls and their CAM). The game scene wires it to the same camera switch (camera_call)."""
    def named(o, name):
        if o.get("name") == name:
            return o
        return next((r for r in (named(c, name) for c in o.get("children", [])) if r), None)
    cam = copy.deepcopy(named(named(json.load(open(HUD)), "CarGUI"), "CameraButton"))
    for c in cam["components"]:
        if c["type"] == "Button":
            c["onClick"] = []
    panel["children"] = [cam if c["name"] == "CameraButton" else c for c in panel["children"]]


def camera_call(ui):
    """The game scene's override wiring a site's crane-panel CAM to the level interface's camera switch."""
    return {ui + "/CranePanel/CameraButton": {"Button": {"onClick": [{"target": CAMERA, "method": "ChangeCamera"}]}}}


def truck_to_world(x, z):
    a = math.radians(YAW)
    return START[0] + x * math.cos(a) + z * math.sin(a), START[1] - x * math.sin(a) + z * math.cos(a)


def stand():
    """The area: the first reachable spruce carries TreesKostil, every other spruce is its child."""
    first = truck_to_world(*REACH[0])
    others = [truck_to_world(*p) for p in REACH[1:] + STAND]
    # The area is itself a spruce drawn at half size: its children are placed and sized in its space.
    kids = [{"prefab": "FellingSpruce", "name": "Spruce%d" % (i + 1), "scale": [1, 1, 1],
             "position": [round((x - first[0]) / SPRUCE_SCALE, 3), 0, round((z - first[1]) / SPRUCE_SCALE, 3)],
             "rotation": [0, (i * 137) % 360, 0],
             "overrides": {"": {"TreeModelMesh": {"variant": (i + 1) % 3}}}} for i, (x, z) in enumerate(others)]
    return {"prefab": "FellingSpruce", "name": "FellingArea", "position": [round(first[0], 3), TREE_Y, round(first[1], 3)],
            "components": [{"type": "TreesKostil", "treesContainer": "felledTrees", "log": "logTemplate"}],
            "children": kids}


def crane_panel():
    """The felling yard's crane panel: joysticks bottom left, levers and saw bottom right, where the
    driving controls it replaces were."""
    yard = json.load(open(YARD))
    ui = next(o for o in yard["objects"] if o.get("name") == "UI")
    panel = copy.deepcopy(next(c for c in ui["children"] if c["name"] == "CranePanel"))
    calls = {"SawButton": [{"target": "harvester/Crane", "method": "ButtonSawClicked"}],
             "DriveButton": [{"target": "fellingUI", "method": "ShowDrive"},
                             {"target": "fellingUI/CraneButtonSwitch", "method": "ShowDrive"}]}
    for child in panel["children"]:
        for c in child["components"]:
            if c["type"] == "Button" and child["name"] in calls:
                c["onClick"] = calls[child["name"]]
            if c["type"] == "RectTransform" and child["name"] == "DriveButton":
                c["anchoredPosition"] = [-16, 208]  # where CRANE was, as on the crane site
        for grand in child.get("children", []):
            if child["name"] == "GrappleStick" and grand["name"] == "Caption":
                grand["components"][1]["text"] = "HEAD TURN"
    level_camera_button(panel)
    return panel


def felling_ui():
    label = obj("Label", comps=[{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                 "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                                {"type": "UiText", "text": "CRANE", "fontSize": 20, "alignment": "MiddleCenter"}])
    # over the level interface's own crane button, which has no crane panel to show
    crane = obj("CraneButton", id="fellingCraneButton", comps=[
        rect([1, 0], [-16, 208], [150, 56], pivot=[1, 0]), {"type": "UiImage", "color": [0.15, 0.21, 0.19, 0.92]},
        {"type": "Button", "onClick": [{"target": "fellingUI", "method": "ShowCrane"},
                                       {"target": "fellingUI/CraneButtonSwitch", "method": "ShowCrane"}]}],
        children=[label])
    progress = obj("Progress", id="fellingProgress", comps=[
        rect([0.5, 0], [0, 206], [320, 44]), {"type": "UiImage", "color": [0.08, 0.12, 0.1, 0.7], "raycastTarget": False}],
        children=[obj("Text", id="fellingProgressText", comps=[
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
            {"type": "UiText", "text": "ON THE BED 0/1", "fontSize": 24, "alignment": "MiddleCenter"}])])
    # Two switches: the crane panel against the level's driving controls (set in the game scene), and
    # this canvas's crane button against nothing.
    switch = obj("CraneButtonSwitch", comps=[{"type": "CranePanelSwitch", "cranePanel": None, "drivePanel": "fellingCraneButton"}])
    return obj("FellingUI", id="fellingUI", layer="UI", active=False,
               comps=[{"type": "Canvas", "sortingOrder": 6},
                      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 0]},
                      {"type": "CanvasGroup", "id": "fellingGroup"},
                      {"type": "CranePanelSwitch", "cranePanel": "cranePanel", "drivePanel": None},
                      {"type": "FellingJob", "treesContainer": "felledTrees", "label": "fellingProgressText",
                       "group": "fellingGroup"}],
               children=[crane, progress, crane_panel(), switch])


def harvester():
    crane = {"LoggingTruckManipulator": {"unit1Scroll": "lever1", "unit2Scroll": "lever2", "unit4Scroll": "lever4",
                                         "rotateJoystick": "joySlew"},
             "HarvesterHandHandler": {"buttonSaw": "sawButton", "treesContainer": "felledTrees"}}
    return {"prefab": "HarvesterTruck", "id": "harvester", "name": "HarvesterTruck", "position": [0, 60, 0],
            "components": [{"type": "CarView", "carType": "Kraz", "view": "harvester", "logs": "harvester/Logs",
                            "barrels": "harvester/Barrels"}],
            "children": [obj("Logs", active=False), obj("Barrels", active=False),
                         obj("DirtParticles", children=[obj("DirtLeft", active=False), obj("DirtRight", active=False),
                                                        obj("DirtSpare", active=False)])],
            "overrides": {"Crane": crane}}


def level_switches(ui, name="Felling", story=STORY, career=CAREER):
    """The site's interface `ui` on its levels of each mode (the game scene adds the mission controller's
    own finish and marker, switched off there: the job is won on the bed)."""
    out = []
    for mode, jobs in (("story", story), ("career", career)):
        out.append(obj(mode.capitalize() + name + "Switch", comps=[
            {"type": "SetObjActiveOnLevel", "story": mode == "story",
             "setActiveObj": [ui if n in jobs else None for n in range(31)], "setInactiveObj": []}]))
    return out


def hide_finish(overrides, name="Felling", story=STORY, career=CAREER):
    """The game scene's overrides of the site's level switches: no finish or marker on its levels."""
    for mode, jobs in (("story", story), ("career", career)):
        overrides[mode.capitalize() + name + "Switch"] = {"SetObjActiveOnLevel": {"setInactiveObj": [
            {"objects": ["tasks/Finish", "tasks/Marker"] if n in jobs else []} for n in range(31)]}}
    return overrides


def write_prefab():
    site = obj("Site", comps=[{"type": "GroundSnap"}], children=[
        obj("startFelling", [START[0], 0.35, START[1]], [0, YAW, 0], id="startFelling"),
        stand(),
        obj("FelledTrees", [CLEARING[0], 0, CLEARING[1]], id="felledTrees")])
    prefab = {"comment": "The felling site in the western clearing: spruces prepared for the harvester (TreesKostil), "
                         "the harvester the felling levels lend, its crane panel and saw, and the felling job "
                         "(FellingJob) that wins those levels. Written by tools/world/fellingsite.py.",
              "name": "FellingSite",
              "children": [site, {"prefab": "HarvesterLog", "id": "logTemplate", "active": False, "position": [0, -50, 0]},
                           harvester(), felling_ui()] + level_switches("fellingUI")}
    with open(PREFAB, "w") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


def edit_game():
    game = json.load(open(GAME))
    objects = game["objects"]
    tasks = find(game, lambda n: n.get("type") == "TaskController")
    for mode, jobs in (("story", STORY), ("career", CAREER)):
        for n, (trees, text) in jobs.items():
            t = tasks[mode][n]
            t.update({"position": None, "radius": 0, "special_name": "felling", "description": text,
                      "startPosition": INSTANCE + "/Site/startFelling", "carVariant": "HarvesterTruck",
                      "actionRequired": "Default", "quantityActionRequired": trees, "rain": False, "night": False})
            if mode == "story":
                t["carType"] = "Kraz"
    story_timer = find(game, lambda n: n.get("type") == "StoryTimer")
    for n in STORY:
        if n in story_timer["levels"]:
            story_timer["time"][story_timer["levels"].index(n)] = STORY_TIME
    career_timer = find(game, lambda n: n.get("type") == "Timer")
    for n in CAREER:
        if n in career_timer["levels"]:
            i = career_timer["levels"].index(n)
            del career_timer["levels"][i], career_timer["time"][i]
    gm = find(game, lambda n: n.get("type") == "GameManager")
    gm["cars"] = [c for c in gm["cars"] if not c.startswith(INSTANCE + "/")] + [INSTANCE + "/HarvesterTruck"]
    overrides = hide_finish({"FellingUI": {"CranePanelSwitch": {"drivePanel": "ui/CommonGUI/CarGUI"}}} | camera_call("FellingUI"))
    place_instance(objects, {"prefab": "FellingSite", "id": INSTANCE, "name": "FellingSite", "overrides": overrides})
    with open(GAME) as f:
        before = f.read()
    with open(GAME, "w") as f:
        f.write(keep_compact(before, json.dumps(game, indent=1)))


def place_instance(objects, entry):
    """The site's one instancing entry in the game scene: where it stands already, else before the level."""
    at = next((i for i, o in enumerate(objects) if o.get("prefab") == entry["prefab"]), None)
    if at is None:
        objects.insert(next(i for i, o in enumerate(objects) if o.get("name") == "Level"), entry)
    else:
        objects[at] = entry


def keep_compact(before, after):
    """Arrays written on one line in the scene stay on one line (the dump would spread them out)."""
    for line in set(before.splitlines()):
        m = re.match(r'^(\s*)("[^"]+": )(\[[^\[\]{}]+\])(,?)$', line)
        if not m:
            continue
        indent, key, array, comma = m.groups()
        spread = indent + key + json.dumps(json.loads(array), indent=1).replace("\n", "\n" + indent) + comma
        after = after.replace(spread + "\n", line + "\n")
    return after


if __name__ == "__main__":
    write_prefab()
    edit_game()
