"""Builds content/prefabs/LevelHUD.json: the in-level interface every level instantiates.

Controls are anchored to the screen's corners and edges so that they keep their places at 4:3, 16:9 and
20:9 (the canvas is 720 high and 960 to 1600 wide). Centre pivots on the touch controls let the truck move
the brake pedal to the left arrow's place when it steers by tilt.
"""
import os
from uikit import *

HUD = "hud"  # id of the prefab's root: the buttons' calls go to its LevelHud


def pedal(name, id, caption, key, at, pos, size, color, font=22):
    return obj(name, [rect(at, pos, size, pivot=(0.5, 0.5)), image(color),
                      {"type": "VdxUIController", "key": key}], [label(caption, font)], id=id)


def touch_controls():
    gas = [0.2, 0.66, 0.26, 0.6]
    brake = [0.8, 0.22, 0.16, 0.6]
    amber = [0.82, 0.6, 0.14, 0.6]
    blue = [0.22, 0.46, 0.84, 0.6]
    grey = [0.45, 0.48, 0.47, 0.6]
    arrow = [1, 1, 1, 0.28]
    wheel = obj("SteeringWheel", [rect("bottom-left", (132, -132), (232, 232), pivot=(0.5, 0.5)),
                                  image([0.12, 0.13, 0.13, 0.9]), {"type": "CanvasGroup", "alpha": 0.5},
                                  {"type": "EventTrigger"}],
                [obj("Rim", [fill(22), image([0.3, 0.32, 0.31, 1], raycast=False)]),
                 obj("Hub", [rect("center", (0, 0), (70, 70), pivot=(0.5, 0.5)), image([0.12, 0.13, 0.13, 1], raycast=False)]),
                 obj("Spoke", [rect("center", (0, 50), (22, 110), pivot=(0.5, 0.5)), image([0.85, 0.85, 0.82, 1], raycast=False)]),
                 obj("Mark", [rect("top", (0, 4), (16, 22), pivot=(0.5, 0)), image(ACCENT, raycast=False)])],
                id="wheel", active=False)
    return obj("TouchControls", [fill(), {"type": "VdxMobileButtons", "gasButton": "gas", "brakeButton": "brakePedal",
                                          "leftButton": "left", "rightButton": "right", "steeringWheel": "wheel",
                                          "handbrakeButton": "handbrake", "boostButton": "boost", "towButton": "tow"}],
               [pedal("Gas", "gas", "GAS", "W", "bottom-right", (-71, -111), (110, 190), gas),
                pedal("Brake", "brakePedal", "BRAKE", "S", "bottom-right", (-207, -76), (130, 120), brake),
                pedal("Handbrake", "handbrake", "HAND", "Space", "bottom-right", (-207, -178), (130, 64), amber),
                pedal("Boost", "boost", "BOOST", "Left Alt", "bottom-right", (-71, -244), (110, 56), blue, 20),
                # The truck controller's tow pedal: it reads it, but towing is switched on the dashboard's
                # TOW switch, so the pedal stays hidden rather than show a second TOW that does nothing.
                pedal("Tow", "tow", "TOW", "T", "bottom-right", (-207, -244), (130, 56), grey, 20) | {"active": False},
                pedal("Left", "left", "<", "A", "bottom-left", (76, -76), (120, 120), arrow, 44),
                pedal("Right", "right", ">", "D", "bottom-left", (212, -76), (120, 120), arrow, 44),
                wheel],
               id="touch")


def dashboard():
    def lamp(name, id, caption, x, y):
        return obj(name, [rect("top-left", (x, y), (58, 24), pivot=(0.5, 0.5)), image(WHITE, raycast=False)],
                   [label(caption, 14, [0.05, 0.05, 0.05, 1])], id=id)

    def needle(name, id, x):
        return obj(name, [rect("top-left", (x, 70), (6, 50), pivot=(0.5, 1)), image([1, 0.35, 0.1, 1], raycast=False)], id=id)

    return obj("Dashboard", [rect("bottom", (0, -12), (380, 100)), image([0, 0, 0, 0.5], raycast=False),
                             {"type": "VdxDashboardInputs", "_UIType": "UI", "RPMNeedle": "rpmNeedle", "KMHNeedle": "kmhNeedle"},
                             {"type": "VdxUIDashboardDisplay", "RPMLabel": "rpmLabel", "KMHLabel": "kmhLabel",
                              "GearLabel": "gearLabel", "ABS": "absLamp", "ESP": "espLamp", "Park": "parkLamp",
                              "Headlights": "lightLamp"}],
               [needle("RPMNeedle", "rpmNeedle", 48), needle("KMHNeedle", "kmhNeedle", 332),
                obj("RPM", [rect("top-left", (48, 84), (96, 28), pivot=(0.5, 0.5)), text("0", 22)], id="rpmLabel"),
                obj("RPMUnit", [rect("top-left", (48, 12), (96, 16), pivot=(0.5, 0)), text("RPM", 13, GREY)]),
                obj("KMH", [rect("top-left", (332, 84), (96, 28), pivot=(0.5, 0.5)), text("0", 22)], id="kmhLabel"),
                obj("KMHUnit", [rect("top-left", (332, 12), (96, 16), pivot=(0.5, 0)), text("KM/H", 13, GREY)]),
                obj("Gear", [rect("top-left", (190, 54), (70, 56), pivot=(0.5, 0.5)), text("N", 46, ACCENT)], id="gearLabel"),
                lamp("ABSLamp", "absLamp", "ABS", 122, 30), lamp("ESPLamp", "espLamp", "ESP", 122, 68),
                lamp("PLamp", "parkLamp", "P", 258, 30), lamp("LIGHTLamp", "lightLamp", "LIGHT", 258, 68)],
               id="dash")


def switches():
    def switch(name, id, caption, kind, col, row):
        # The switch's own image is its lamp, which the dashboard shades white (on) or dark (off): a strip at
        # the left of a dark face with a white caption, readable either way. START and TOW show no state:
        # their face covers the lamp.
        lamp = 12 if kind in ("ABS", "ESP", "TCS", "Headlights") else 0
        face = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [1, 0.5],
                "anchoredPosition": [0, 0], "sizeDelta": [-lamp, 0]}
        caption_label = label(caption, 16)
        caption_label["components"][0].update({"pivot": [1, 0.5], "sizeDelta": [-lamp, 0]})
        return obj(name, [rect("top-left", (16 + col * 96, 110 + row * 56), (88, 48)), image(WHITE),
                          {"type": "VdxUIDashboardButton", "_buttonType": kind},
                          {"type": "Button", "onClick": [call(id, "Act")]}],
                   [obj("Face", [face, image(BUTTON, raycast=False)]), caption_label], id=id)

    horn = obj("Horn", [rect("top-left", (112, 110 + 2 * 56), (88, 48)), image([0.92, 0.86, 0.32, 1]),
                        {"type": "AudioSource", "clip": "horn", "loop": True}, {"type": "HornButton"}],
               [label("HORN", 16, [0.05, 0.05, 0.05, 1])])
    lights = obj("HeadlightSwitch", [rect("top-left", (112, 110 + 3 * 56), (88, 48)), image([0.28, 0.3, 0.3, 1]),
                                     {"type": "HeadLights", "lightOff": "hlOff", "lightNear": "hlNear", "lightFar": "hlFar"},
                                     {"type": "Button", "onClick": [call("hlSwitch", "ChangeLight")]}],
                 [obj("Off", [fill(), text("BEAM OFF", 14)], id="hlOff"),
                  obj("Near", [fill(), text("NEAR", 16)], id="hlNear"),
                  obj("Far", [fill(), text("FAR", 16, ACCENT)], id="hlFar")], id="hlSwitch")
    return obj("Switches", [fill()],
               [switch("StartButton", "sw0", "START", "Start", 0, 0), switch("ABSButton", "sw1", "ABS", "ABS", 0, 1),
                switch("ESPButton", "sw2", "ESP", "ESP", 0, 2), switch("TCSButton", "sw3", "TCS", "TCS", 0, 3),
                switch("LightsButton", "sw4", "LIGHTS", "Headlights", 1, 0), switch("TowButton", "sw5", "TOW", "Tow", 1, 1),
                horn, lights])


def toggle(name, caption, method, row, on_id=None, off_id=None, prefix=None, argument=None, id=None):
    kids = []
    if on_id:
        kids = [obj(prefix + "On", [rect("left", (8, 0), (10, 36)), image(GREEN, raycast=False)], id=on_id, active=False),
                obj(prefix + "Off", [rect("left", (8, 0), (10, 36)), image([0.45, 0.45, 0.45, 1], raycast=False)], id=off_id)]
    b = button(name, caption, [call(HUD, method, argument)], at="top-right", pos=(-16, 16 + row * 64), size=(150, 56),
               font=20, children=kids, id=id)
    if on_id:
        b["children"][0]["components"][0]["anchoredPosition"] = [10, 0]  # the caption clears the lamp
    return b


def car_gui():
    camera = button("CameraButton", "CAMERA", [call("touch", "ChangeCamera")], at="top-right", pos=(-16, 16),
                    size=(140, 56), font=22)
    gears = obj("GearButtons", [fill(), {"type": "GearShiftButtons", "upButton": "gearUp", "downButton": "gearDown"}],
                [button("GearDown", "GEAR -", [call("gears", "ShiftDown")], at="bottom", pos=(-60, -120), size=(110, 56),
                        font=22, id="gearDown", active=False),
                 button("GearUp", "GEAR +", [call("gears", "ShiftUp")], at="bottom", pos=(60, -120), size=(110, 56),
                        font=22, id="gearUp", active=False)], id="gears")
    for b in gears["children"]:
        b["components"][0]["pivot"] = [0.5, 1]
    equipment = {"type": "EquipmentButtons", "craneButton": "loggingSwitch", "towButtons": ["sw5"]}
    return obj("CarGUI", [fill(), equipment],
               [touch_controls(), dashboard(), switches(), camera,
                toggle("DiffLockButton", "DIFF LOCK", "DiffLock", 1, "diffOn", "diffOff", "DiffLock"),
                toggle("LowGearButton", "LOW GEAR", "LowGear", 2, "lowOn", "lowOff", "Low"),
                toggle("LoggingTruckSwitchButton", "CRANE", "Popup", 3, argument="Crane not fitted", id="loggingSwitch"),
                gears],
               id="commonCarGUI")


def common_gui():
    pause = button("PauseButton", "II", [call("pauseMenu", "Open")], at="top-left", pos=(16, 16), size=(72, 72), font=34)
    money = obj("MoneyText", [rect("top-left", (100, 24), (200, 48)), text("0", 32, ACCENT, "MiddleLeft")], id="moneyText")
    return obj("CommonGUI", [fill()], [pause, money, car_gui()], id="commonGUI")


def game_gui():
    def timer(prefix, id):
        return obj(prefix + "TimerPanel", [rect("top", (0, 16), (180, 56)), image([0, 0, 0, 0.6], raycast=False)],
                   [obj(prefix + "TimerText", [fill(), text("00:00", 34, WHITE)], id=id + "Text")], id=id,
                   active=False)  # a timed mission's timer shows it

    # The mission text takes the middle 55 % of the screen's width (528 units at 4:3, clear of the switch
    # columns and the right-hand buttons; wider on wider screens) and wraps, or shrinks, to fit.
    mission_rect = {"type": "RectTransform", "anchorMin": [0.225, 0], "anchorMax": [0.775, 0], "pivot": [0.5, 0],
                    "anchoredPosition": [0, 84], "sizeDelta": [0, 96]}
    body = obj("MissionText", [mission_rect, image([0, 0, 0, 0.55]),
                               {"type": "Button", "onClick": [call("gameGUI", "Collapse")]}],
               [obj("Text", [fill(10), text("", 22) | {"wrap": True, "minFontSize": 16}])], id="missionText",
               active=False)
    tab = button("MissionTab", "MISSION", [call("gameGUI", "Expand")], at="top", pos=(0, 84), size=(180, 44),
                 color=BUTTON_DARK, font=20, active=False)
    return obj("GameGUI", [fill(), {"type": "MissionTextPanel", "body": "missionText", "tab": "gameGUI/MissionTab",
                                    "showSeconds": 6}],
               [body, tab, timer("Story", "storyTimerPanel"), timer("Career", "careerTimerPanel")], id="gameGUI")


def target_marker():
    mark = obj("Mark", [rect("top-left", (0, 0), (40, 40), pivot=(0.5, 0.5))],
               [obj("Diamond", [rect("center", (0, 0), (30, 30), pivot=(0.5, 0.5)), image(ACCENT, raycast=False)],
                    rotation=[0, 0, 45]),
                obj("Core", [rect("center", (0, 0), (12, 12), pivot=(0.5, 0.5)), image([0.1, 0.1, 0.1, 1], raycast=False)],
                    rotation=[0, 0, 45]),
                obj("Distance", [rect("bottom", (0, 30), (140, 28), pivot=(0.5, 0.5)), text("", 20, WHITE)], id="targetDistance")],
               id="targetMark", active=False)
    return obj("TargetMarker", [fill(), {"type": "TargetMarker", "marker": "targetMark", "distanceText": "targetDistance"}],
               [mark])


def result_button(name, caption, method, x, y):
    return button(name, caption, [call(HUD, method)], at="center", pos=(x, y), size=(200, 64), font=24)


def win_screen():
    return obj("WinScreen", [fill(), image([0.02, 0.07, 0.04, 0.82], raycast=True),
                             {"type": "Animator", "unscaledTime": True, "states": [{"name": "WinScreen", "duration": 0.5, "motion": "PopIn"}]},
                             {"type": "WinScreen", "money": "winMoney", "anim": "winScreen"},
                             {"type": "MenuPanel", "firstSelected": "winNext"}],
               [obj("Title", [rect("center", (0, -190), (800, 80)), text("MISSION COMPLETE", 52, ACCENT)]),
                obj("RewardCaption", [rect("center", (0, -110), (400, 30)), text("REWARD", 22, GREY)]),
                obj("Money", [rect("center", (0, -60), (400, 70)), text("0", 56, WHITE)], id="winMoney"),
                result_button("NextLevelButton", "NEXT LEVEL", "NextLevel", -330, 100) | {"id": "winNext"},
                result_button("RestartButton", "RESTART", "Restart", -110, 100),
                result_button("LastLevelButton", "LAST LEVEL", "LoadLast", 110, 100),
                result_button("MenuButton", "MENU", "Menu", 330, 100)],
               id="winScreen", active=False)


def lose_screen():
    return obj("LoseScreen", [fill(), image([0.12, 0.03, 0.02, 0.82], raycast=True),
                              {"type": "MenuPanel", "firstSelected": "loseRestart"}],
               [obj("Title", [rect("center", (0, -160), (800, 80)), text("MISSION FAILED", 52, [1, 0.45, 0.35, 1])]),
                obj("Reason", [rect("center", (0, -80), (800, 44)), text("", 30, WHITE), {"type": "LoseReasonLabel"}]),
                result_button("RestartButton", "RESTART", "Restart", -120, 60) | {"id": "loseRestart"},
                result_button("MenuButton", "MENU", "Menu", 120, 60)],
               id="loseScreen", active=False)


def pause_menu():
    def item(name, caption, method, row):
        return button(name, caption, [call("pauseMenu", method)], at="center", pos=(0, -60 + row * 84), size=(320, 68), font=28)

    return obj("PauseMenu", [fill(), {"type": "PauseMenu", "panel": "pausePanel", "settings": "settings",
                                      "commonGUI": "commonGUI"}],
               [obj("Panel", [fill(), image([0.02, 0.04, 0.04, 0.8]), {"type": "MenuPanel", "firstSelected": "resumeButton"}],
                    [obj("Title", [rect("center", (0, -170), (600, 80)), text("PAUSED", 56, ACCENT)]),
                     item("ResumeButton", "RESUME", "Resume", 0) | {"id": "resumeButton"}, item("RestartButton", "RESTART", "Restart", 1),
                     item("SettingsButton", "SETTINGS", "OpenSettings", 2), item("MenuButton", "MENU", "Menu", 3)],
                    id="pausePanel"),
                {"prefab": "SettingsScreen", "id": "settings", "name": "Settings"}],
               id="pauseMenu")


def hud():
    dirt = obj("DirtOverlay", [fill(), {"type": "CanvasGroup", "alpha": 0.55, "interactable": False, "blocksRaycasts": False}],
               [obj("DirtImage", [fill(), image([0.3, 0.2, 0.1, 0.35], raycast=False)], id="dirtImage")])
    lost = obj("LostLogMessage", [rect("center", (0, -130), (520, 60)), image([0.32, 0.06, 0.05, 0.85], raycast=False)],
               [label("CARGO LOST!", 30)], id="lostLogMessage", active=False)
    return obj("LevelHUD", [{"type": "Canvas", "sortingOrder": 0}, fill(), {"type": "LevelHud"},
                            {"type": "DrivingInputSwitch"}, {"type": "LiveSettings", "fpsLabel": "fpsLabel"}],
               [dirt, target_marker(), common_gui(), game_gui(), lost, win_screen(), lose_screen(), pause_menu(),
                fps_label(), navigator()],
               id=HUD, layer="UI",
               comment="The in-level interface: cab controls, dashboard, mission text, timers, target marker, "
                       "result screens and the pause menu. Generated by tools/ui/build_hud.py.")


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(__file__), "..", "..", "content", "prefabs")
    write(os.path.join(root, "LevelHUD.json"), hud())
