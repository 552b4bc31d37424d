#!/usr/bin/env python3
"""Writes the map's crane site (content/prefabs/CraneSite.json): a few logs lying apart on the ground of
the logging camp's clearing, within the crane's reach of the place the lent logging truck starts, the log
yard's crane panel laid out for the level interface, and the crane job that wins those levels (FellingJob
of kind "crane"). The truck is the work sites' logging truck: its crane is wired to this panel. Then sets
the crane missions in content/scenes/game.json (kind, truck, start, text, number of logs, level switches)
and adds the site's one instancing entry.
Run from the repository root: python3 tools/world/cranesite.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from worksites import find, obj  # noqa: E402  (the map's scene helpers)
from fellingsite import camera_call, hide_finish, keep_compact, level_camera_button, level_switches, place_instance, rect  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PREFAB = os.path.join(ROOT, "content", "prefabs", "CraneSite.json")
GAME = os.path.join(ROOT, "content", "scenes", "game.json")
YARD = os.path.join(ROOT, "content", "scenes", "yard_logs.json")
INSTANCE = "crane"  # the id of the prefab's instance in the game scene

# The truck's place on the camp clearing (the terrain recipe's flattened LoggingCamp patch, 40 m round
# -355 660), facing north. The logs lie as in the log yard, in the truck's space (heading along +z):
# beside the crane pillar, within its 4.4 m reach, along the truck.
START = (-362.0, 668.0)
LOGS = [(-3.4, -1.2), (3.2, -1.2), (-2.0, -2.4)]
LOG_Y = 0.2  # m above the ground
STORY = {22: (3, "Loading by night\\nLoad three logs from the ground onto the bed under the site's lamps")}
NIGHT = {("story", 22)}  # Story 22 was a night level before it became crane work (the lamps: CraneSiteLamps)
CAREER = {10: (2, "First crane job\\nLoad two logs from the ground onto the lent truck's bed with its crane")}


def crane_panel():
    """The log yard's crane panel: sticks top left, levers top right, DRIVE over the level's CRANE."""
    yard = json.load(open(YARD))
    ui = next(o for o in yard["objects"] if o.get("name") == "UI")
    panel = copy.deepcopy(next(c for c in ui["children"] if c["name"] == "CranePanel"))
    for child in panel["children"]:
        if child["name"] != "DriveButton":
            continue
        for c in child["components"]:
            if c["type"] == "Button":
                c["onClick"] = [{"target": "craneUI", "method": "ShowDrive"},
                                {"target": "craneUI/CraneButtonSwitch", "method": "ShowDrive"}]
            if c["type"] == "RectTransform":
                c["anchoredPosition"] = [-16, 208]
    level_camera_button(panel)
    return panel


def crane_ui():
    label = obj("Label", comps=[rect([0, 0], [0, 0], [0, 0]) | {"anchorMax": [1, 1]},
                                {"type": "UiText", "text": "CRANE", "fontSize": 20, "alignment": "MiddleCenter"}])
    # over the level interface's own crane button, which has no crane panel to show
    button = obj("CraneButton", id="craneSiteButton", comps=[
        rect([1, 0], [-16, 208], [150, 56], pivot=[1, 0]), {"type": "UiImage", "color": [0.15, 0.21, 0.19, 0.92]},
        {"type": "Button", "onClick": [{"target": "craneUI", "method": "ShowCrane"},
                                       {"target": "craneUI/CraneButtonSwitch", "method": "ShowCrane"}]}],
        children=[label])
    progress = obj("Progress", comps=[
        rect([0.5, 0], [0, 206], [320, 44]), {"type": "UiImage", "color": [0.08, 0.12, 0.1, 0.7], "raycastTarget": False}],
        children=[obj("Text", id="craneProgressText", comps=[
            rect([0, 0], [0, 0], [0, 0]) | {"anchorMax": [1, 1]},
            {"type": "UiText", "text": "ON THE BED 0/1", "fontSize": 24, "alignment": "MiddleCenter"}])])
    switch = obj("CraneButtonSwitch", comps=[{"type": "CranePanelSwitch", "cranePanel": None, "drivePanel": "craneSiteButton"}])
    return obj("CraneUI", id="craneUI", layer="UI", active=False,
               comps=[{"type": "Canvas", "sortingOrder": 6},
                      rect([0, 0], [0, 0], [0, 0]) | {"anchorMax": [1, 1]},
                      {"type": "CanvasGroup", "id": "craneGroup"},
                      {"type": "CranePanelSwitch", "cranePanel": "cranePanel", "drivePanel": None},
                      {"type": "FellingJob", "kind": "crane", "treesContainer": "craneLogs", "label": "craneProgressText",
                       "group": "craneGroup"}],
               children=[button, progress, crane_panel(), switch])


def write_prefab():
    logs = [{"prefab": "CargoLog", "name": "GroundLog%d" % i, "position": [round(START[0] + x, 3), LOG_Y, round(START[1] + z, 3)]}
            for i, (x, z) in enumerate(LOGS)]
    site = obj("Site", comps=[{"type": "GroundSnap"}], children=[
        obj("startCrane", [START[0], 0.35, START[1]], [0, 0, 0], id="startCrane"),
        obj("CraneLogs", id="craneLogs", children=logs)])
    prefab = {"comment": "The crane site on the logging camp's clearing: logs on the ground within the lent logging "
                         "truck's crane reach, its crane panel and the crane job (FellingJob, kind crane) that wins "
                         "those levels. Written by tools/world/cranesite.py.",
              "name": "CraneSite", "children": [site, crane_ui()] + level_switches("craneUI", "Crane", STORY, CAREER)}
    with open(PREFAB, "w") as f:
        json.dump(prefab, f, indent=1)
        f.write("\n")


def edit_game():
    game = json.load(open(GAME))
    objects = game["objects"]
    tasks = find(game, lambda n: n.get("type") == "TaskController")
    for mode, jobs in (("story", STORY), ("career", CAREER)):
        for n, (logs, text) in jobs.items():
            t = tasks[mode][n]
            t.update({"position": None, "radius": 0, "special_name": "crane", "description": text,
                      "startPosition": INSTANCE + "/Site/startCrane", "carVariant": "LoggingTruck",
                      "actionRequired": "Default", "quantityActionRequired": logs, "rain": False,
                      "night": (mode, n) in NIGHT})
            if mode == "story":
                t["carType"] = "Ural"
    # the work sites' logging truck works its crane from this site's panel
    work = next(o for o in objects if o.get("prefab") == "WorkSites")
    panel = INSTANCE + "/CraneUI/CranePanel/"
    work.setdefault("overrides", {})["LoggingTruck/Crane"] = {"LoggingTruckManipulator": {
        "unit1Scroll": panel + "BoomLever", "unit2Scroll": panel + "JibLever", "unit4Scroll": panel + "JawsLever",
        "rotateJoystick": panel + "SlewStick"}}
    overrides = hide_finish({"CraneUI": {"CranePanelSwitch": {"drivePanel": "ui/CommonGUI/CarGUI"}}} | camera_call("CraneUI"),
                            "Crane", STORY, CAREER)
    place_instance(objects, {"prefab": "CraneSite", "id": INSTANCE, "name": "CraneSite", "overrides": overrides})
    with open(GAME) as f:
        before = f.read()
    with open(GAME, "w") as f:
        f.write(keep_compact(before, json.dumps(game, indent=1)))


if __name__ == "__main__":
    write_prefab()
    edit_game()
