"""Lays the work yards' driving and crane panels out as the level HUD is laid out, so that nothing overlaps
at any aspect from 4:3 to 20:9: the switches in two columns on the left under the mission clock's row, the
dashboard at the bottom centre between the steering and pedal clusters, CAM and the CRANE / DRIVE toggle
in the top-right column (the crane panel has its own CAM there, the same button as the driving panel's),
and each yard's own buttons (ATTACH and the gear lever, the damage counters, SAW) where the level HUD
keeps them. Rewrites content/scenes/yard_*.json in place; running it again changes nothing.

    python3 tools/equipment/yard_hud.py [CONTENT_DIR]
"""
import copy, json, os, sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")
YARDS = ["yard_logs", "yard_felling", "yard_barrels", "yard_tow", "yard_timber"]


def rect_of(o):
    return next((c for c in o.get("components", []) if c.get("type") == "RectTransform"), None)


def child(o, name):
    return next((c for c in o.get("children", []) if c.get("name") == name), None)


def find(o, name, key="name"):
    if o.get(key) == name:
        return o
    for c in o.get("children", []):
        r = find(c, name, key)
        if r:
            return r
    return None


def place(o, amin, pos, size, pivot=None):
    r = rect_of(o)
    r.update({"anchorMin": list(amin), "anchorMax": list(amin), "anchoredPosition": list(pos), "sizeDelta": list(size)})
    if pivot:
        r["pivot"] = list(pivot)
    else:
        r.pop("pivot", None)


def copy_rect(dst, src):
    r, s = rect_of(dst), rect_of(src)
    for k in ("anchorMin", "anchorMax", "anchoredPosition", "sizeDelta", "pivot"):
        if k in s:
            r[k] = list(s[k])
        else:
            r.pop(k, None)


def copy_children(dst, src):
    for c in dst.get("children", []):
        s = child(src, c.get("name"))
        if s and rect_of(c) and rect_of(s):
            copy_rect(c, s)


hud = json.load(open(os.path.join(CONTENT, "prefabs", "LevelHUD.json")))
car_gui = find(hud, "CarGUI")
work_ui = find(json.load(open(os.path.join(CONTENT, "prefabs", "WorkSites.json"))), "WorkUI")


def take_children(dst, src):
    """dst's children become src's (the same faces and captions), each keeping dst's id where it has one."""
    ids = {c.get("name"): c.get("id") for c in dst.get("children", [])}
    dst["children"] = []
    for c in src.get("children", []):
        c = copy.deepcopy(c)
        c.pop("id", None)
        if ids.get(c["name"]):
            c["id"] = ids[c["name"]]
        dst["children"].append(c)


def is_dashboard_switch(o):
    return any(c.get("type") == "VdxUIDashboardButton" for c in o.get("components", []))
CAPTION_GAP = 18  # a crane lever's caption: its middle this far under the lever
STICK_CAPTION_GAP = 40  # a stick's: this far over it (the knob at its rim passes the stick's edge by 20)
TOP_RIGHT = ([1, 0], [1, 0])  # anchor and pivot of the level HUD's right-hand button column


def lay_out(ui):
    drive = child(ui, "DrivePanel")
    touch, dash, switches = child(drive, "TouchControls"), child(drive, "Dashboard"), child(drive, "Switches")
    copy_children(touch, child(car_gui, "TouchControls"))
    cam = child(touch, "CameraButton")
    if cam:
        copy_rect(cam, child(car_gui, "CameraButton"))
    crane_panel = child(ui, "CranePanel")
    if cam and crane_panel:  # the crane panel's own CAM, the same button working the same camera switch
        kids = [c for c in crane_panel["children"] if c.get("name") != "CameraButton"]
        at = next((i for i, c in enumerate(kids) if c.get("name") == "DriveButton"), len(kids))
        crane_panel["children"] = kids[:at] + [copy.deepcopy(cam)] + kids[at:]
    for control in (crane_panel or {}).get("children", []):
        caption, kinds = child(control, "Caption"), {c.get("type") for c in control["components"]}
        # out of the handle's travel, so that a lever held at its end or a stick pulled to its rim still
        # reads: under a lever, over a stick (whose knob passes its bottom edge, near the screen's)
        if caption and "Scrollbar" in kinds:
            r = rect_of(caption)
            r.update({"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, CAPTION_GAP]})
        elif caption and "OnScreenJoystick" in kinds:
            r = rect_of(caption)
            r.update({"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, -STICK_CAPTION_GAP]})
    copy_rect(dash, child(car_gui, "Dashboard"))
    copy_children(dash, child(car_gui, "Dashboard"))
    copy_children(switches, child(car_gui, "Switches"))
    for switch in switches.get("children", []):  # the dashboard switches' lamp, face and caption
        if is_dashboard_switch(switch):
            take_children(switch, child(child(car_gui, "Switches"), switch["name"]))
    pedal = child(touch, "Tow")
    if pedal:  # towing is switched on the dashboard's TOW switch, as on the map
        pedal["active"] = False
    # The panel toggle sits under CAM on both panels, clear of the steering buttons and the slew stick.
    for toggle in (child(drive, "CraneButton"), find(ui, "DriveButton")):
        if toggle:
            place(toggle, TOP_RIGHT[0], [-16, 80], [150, 56], TOP_RIGHT[1])
    saw = find(ui, "SawButton")
    if saw:  # above the JIB and JAWS levers, clear of the grapple stick on a 4:3 screen
        place(saw, [1, 1], [-165, -400], [120, 70])
        # The harvester's second stick turns the felling head, as the map's felling site calls it.
        stick = find(ui, "GrappleStick")
        caption = stick and child(stick, "Caption")
        if caption:
            next(c for c in caption["components"] if c.get("type") == "UiText")["text"] = "HEAD TURN"
    # The tow buttons where the map's tow job keeps them: right of the switch columns and of the steering wheel.
    for name, y in (("AttachButton", 348), ("TowGearLever", 428)):
        b = child(drive, name)
        if b:
            place(b, [0, 0], [264, y], [150, 64], [0, 0])
    # The mission text as in a level: it wraps to fit.
    game_gui, hud_game_gui = child(ui, "GameGUI"), find(hud, "GameGUI")
    text = child(game_gui, "MissionText") if game_gui else None
    if text:
        copy_rect(text, child(hud_game_gui, "MissionText"))
        copy_children(text, child(hud_game_gui, "MissionText"))
        hud_label = child(child(hud_game_gui, "MissionText"), "Text")
        for c, h in zip(child(text, "Text")["components"], hud_label["components"]):
            if c.get("type") == h.get("type") == "UiText":
                c.update({k: h[k] for k in ("fontSize", "wrap", "minFontSize")})
    lever = child(drive, "TowGearLever")
    if lever:  # REV and FWD on the lever's two halves, as on the map
        take_children(lever, child(child(work_ui, "TowButtons"), "TowGearLever"))
    # As on the level HUD: only the equipment the driven truck carries has its buttons (the tow pedal, which
    # nothing acts on, stays hidden), and the mission clock shows only once the yard's mission has a time limit.
    buttons = {"type": "EquipmentButtons", "craneButton": "craneButton" if find(ui, "CraneButton") else None,
               "towButtons": [b for b in ("sw5",) if find(ui, b, "id")]}
    if buttons["craneButton"] is None:
        del buttons["craneButton"]
    ui["components"] = [c for c in ui["components"] if c.get("type") != "EquipmentButtons"] + [buttons]
    for name in ("StoryTimerPanel", "CareerTimerPanel"):
        timer = find(ui, name)
        if timer:
            timer["active"] = False
    for name in ("DamagePanel", "DamagePanel20"):
        p = child(ui, name)
        if p:
            place(p, TOP_RIGHT[0], [-16, 80], [180, 56], TOP_RIGHT[1])
            take_children(p, child(work_ui, name))  # the count under its caption


for yard in YARDS:
    path = os.path.join(CONTENT, "scenes", yard + ".json")
    scene = json.load(open(path))
    ui = next(o for o in scene["objects"] if o.get("name") == "UI")
    lay_out(ui)
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
