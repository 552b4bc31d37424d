"""Builds content/scenes/menu.json: the title, steering and mode choice, level list, garage with its
turning stand, upgrades, settings and controls help, over a small low-poly yard at the forest's edge.

Every button is a scene path a script can tap, e.g. "MenuCanvas/Title/PlayButton",
"MenuCanvas/Levels/Grid/Level3", "MenuCanvas/Garage/BuyButton".
"""
import os
from uikit import *

MENU = "menu"        # MenuController, MenuScreens and LiveSettings
GARAGE = "garage"    # GarageMenu on the garage screen
UPGRADES = "upgrades"
VERSION = "0.9.0"
TRUCKS = ["UAZ", "Zil", "Ural", "Kraz", "Maz"]  # the profile's order
SPEED = [110, 80, 85, 70, 60]                    # base speed figure per truck
K = [1.5, 1.25, 1.25, 1, 1]                      # scale of the figures


def open_screen(name):
    return call(MENU, "Open", name)


def screen(name, children, back=None, first=None, components=None, id=None, active=False, color=None):
    panel_comp = {"type": "MenuPanel"}
    if back:
        panel_comp["backButtons"] = back if isinstance(back, list) else [back]
    if first:
        panel_comp["firstSelected"] = first
    comps = [fill()] + ([image(color, raycast=False)] if color else []) + [panel_comp] + (components or [])
    return obj(name, comps, children, id=id, active=active)


def title_text(value, y=24, size=46):
    return obj("Heading", [rect("top", (0, y), (900, 64)), text(value, size, ACCENT)])


def back_button(target, id):
    b = button("BackButton", "BACK", [open_screen(target)], at="bottom-left", pos=(24, -24), size=(200, 64), id=id)
    return b


def title_screen():
    play = button("PlayButton", "PLAY", [], pos=(0, 40), size=(320, 80), font=34, color=ACCENT_DIM, id="playButton")
    play["components"].append({"type": "ChooseNextMenu", "chooseSteering": "steeringScreen", "chooseGameMode": "modeScreen"})
    row = [button("SettingsButton", "SETTINGS", [open_screen("Settings")], pos=(-170, 140), size=(300, 64)),
           button("ControlsButton", "CONTROLS", [open_screen("Controls")], pos=(170, 140), size=(300, 64)),
           button("RateButton", "RATE", [call("ads", "OnBtnRate")], at="bottom-right", pos=(-24, -24), size=(150, 56), font=22),
           button("MoreButton", "MORE GAMES", [call("ads", "OnBtnMore")], at="bottom-right", pos=(-184, -24), size=(190, 56), font=22)]
    logo = [obj("Logo", [rect("center", (0, -170), (900, 110)), text("TAIGA HAUL", 92, ACCENT)]),
            obj("Tagline", [rect("center", (0, -95), (900, 40)), text("HEAVY TRUCKS OF THE NORTHERN FOREST", 24, WHITE)]),
            obj("Version", [rect("bottom-left", (24, -24), (300, 30)), text("VERSION " + VERSION, 18, GREY, "MiddleLeft")],
                id="versionLabel")]
    return screen("Title", logo + [play] + row, first="playButton", active=True, color=[0, 0, 0, 0.25], id="titleScreen")


def steering_screen():
    def choice(name, caption, scheme, x, glyph):
        return button(name, None, [call("PlayerData", "SetSteeringType", scheme), open_screen("Mode")], pos=(x, 20),
                      size=(260, 240), children=[
                          obj("Icon", [rect("center", (0, -30), (120, 120)), image(WHITE, raycast=False, sprite="glyph/" + glyph)]),
                          obj("Caption", [rect("bottom", (0, -16), (240, 40), pivot=(0.5, 1)), text(caption, 22)])])
    return screen("Steering", [title_text("HOW DO YOU WANT TO STEER?"),
                               obj("Hint", [rect("top", (0, 90), (900, 30)), text("You can change this later in the settings.", 20, GREY)]),
                               choice("WheelButton", "STEERING WHEEL", 1, -290, "wheel"),
                               choice("TiltButton", "TILT THE PHONE", 2, 0, "tilt"),
                               choice("ArrowsButton", "ARROW BUTTONS", 3, 290, "arrows")],
                  first="steeringScreen/ArrowsButton", id="steeringScreen", color=[0, 0, 0, 0.55])


def mode_screen():
    def mode(name, caption, detail, method, x):
        return button(name, None, [call(MENU, method), call(MENU, "OnSceneChonsen", "game"), open_screen("Levels")],
                      pos=(x, 30), size=(380, 220), children=[
                          obj("Caption", [rect("top", (0, 24), (360, 50)), text(caption, 36, ACCENT)]),
                          obj("Detail", [rect("top", (0, 90), (340, 110)), text(detail, 20)])])
    return screen("Mode", [title_text("CHOOSE A MODE"),
                           mode("StoryButton", "STORY", "Every level has its truck.\nUpgrades are bought for Story.",
                                "SetGameRegimeStory", -210),
                           mode("CareerButton", "CAREER", "Earn money, buy trucks\nand drive any one you own.",
                                "SetGameRegimeCareer", 210),
                           back_button("Title", "modeBack")],
                  back="modeBack", first="modeScreen/StoryButton", id="modeScreen", color=[0, 0, 0, 0.55])


def level_button(n, x, y):
    number = obj("Number", [fill(), {"type": "UiText", "text": str(n), "fontSize": 30, "color": WHITE,
                                     "alignment": "MiddleCenter", "enabled": False}])
    lock = obj("Lock", [rect("center", (0, 0), (40, 40)), image([0.75, 0.78, 0.76, 1], raycast=False, sprite="glyph/lock")])
    return obj("Level%d" % n, [rect("center", (x, y), (96, 72)), image(BUTTON),
                               {"type": "Button", "interactable": False,
                                "onClick": [call(MENU, "LoadLevel", n), call(MENU, "OnLevelButtonClick")]}],
               [number, lock], id="level%d" % n)


def levels_screen():
    buttons = []
    for i in range(30):
        col, row = i % 6, i // 6
        buttons.append(level_button(i + 1, -290 + col * 116, -150 + row * 88))
    grid = obj("Grid", [fill()], buttons)
    return screen("Levels", [title_text("CHOOSE A LEVEL"), grid, back_button("Mode", "levelsBack")],
                  back="levelsBack", first="level1", id="levelsScreen", color=[0, 0, 0, 0.55])


def figure(name, id, y):
    return obj(name, [rect("top-left", (24, y), (300, 36), pivot=(0, 0.5)), text("", 24, WHITE, "MiddleLeft")], id=id)


def garage_screen():
    money = obj("Money", [rect("top-right", (-24, 24), (260, 56))],
                [obj("Coin", [rect("left", (0, 0), (40, 40), pivot=(0, 0.5)), image(ACCENT, raycast=False, sprite="glyph/coin")]),
                 obj("MoneyText", [rect("left", (52, 0), (200, 48), pivot=(0, 0.5)), text("0", 34, ACCENT, "MiddleLeft")],
                     id="garageMoney")])
    figures = obj("Figures", [rect("top-left", (24, 100), (340, 150)), image(PANEL, raycast=False)],
                  [figure("Speed", "engineText", 30), figure("Brakes", "breaksText", 75), figure("Tires", "tiresText", 120)])
    left = button("LeftButton", "<", [call(GARAGE, "ClickButtonArrow", 0)], at="left", pos=(24, 60), size=(80, 120),
                  font=48, id="leftArrow")
    right = button("RightButton", ">", [call(GARAGE, "ClickButtonArrow", 1)], at="right", pos=(-24, 60), size=(80, 120),
                   font=48, id="rightArrow")
    name = obj("TruckName", [rect("bottom", (0, -100), (400, 56), pivot=(0.5, 1)), text("", 40, WHITE)], id="truckName")
    buy = button("BuyButton", None, [call(GARAGE, "ClickButtonBuy")], at="bottom-right", pos=(-24, -24), size=(280, 80),
                 color=ACCENT_DIM, id="buyButton",
                 children=[obj("Coin", [rect("left", (16, 0), (44, 44), pivot=(0, 0.5)),
                                        image(ACCENT, raycast=False, sprite="glyph/coin")], id="coinImage"),
                           obj("Cost", [rect("center", (24, 0), (200, 60)), text("GO     ", 34, WHITE)], id="costText")])
    free = button("FreeButton", "FREE +1000", [call(GARAGE, "Free")], at="bottom", pos=(-170, -24), size=(220, 60), font=22)
    ad = button("AdButton", "WATCH AD +1000", [call(GARAGE, "WacthAd")], at="bottom", pos=(70, -24), size=(240, 60), font=22)
    cheat = button("CheatButton", "CHEAT +10000", [call(GARAGE, "ClickButtonCheat")], at="top-left", pos=(24, 270),
                   size=(220, 52), font=20, color=[0.4, 0.12, 0.1, 0.9], id="cheatButton")
    upgrades = button("UpgradesButton", "UPGRADES", [open_screen("Upgrades")], at="bottom-right", pos=(-24, -120),
                      size=(280, 60), font=24)
    for b in (free, ad):
        b["components"][0]["pivot"] = [0.5, 1]
    strip = garage_strip()
    shop = obj("Shop", [fill()], [left, right, free, ad, strip], id="garageShop")
    gm = {"type": "GarageMenu", "MoneyText": "garageMoney", "CostText": "costText", "EngineText": "engineText",
          "BreaksText": "breaksText", "TiresText": "tiresText", "LeftButton": "leftArrow", "RightButton": "rightArrow",
          "cheatButton": "cheatButton", "CoinSpriteImage": "coinImage", "CameraGameObject": "garageCamera", "NameText": "truckName",
          "MainCamera": "titleCamera", "SpeedList": SPEED, "KList": K, "CostList": [0, 20000, 40000, 60000, 80000]}
    return screen("Garage", [title_text("GARAGE", 24, 40), money, figures, name, shop, cheat, buy, upgrades,
                             back_button("Levels", "garageBack")],
                  back="garageBack", first="buyButton", id=GARAGE, components=[gm])


def upgrade_row(prefix, caption, method, y, target, ids):
    price_id, level_id, button_id = ids
    return obj(prefix + "Row", [rect("center", (0, y), (640, 76)), image(PANEL, raycast=False)],
               [obj("Caption", [rect("left", (20, 0), (180, 40), pivot=(0, 0.5)), text(caption, 26, WHITE, "MiddleLeft")]),
                obj("Level", [rect("left", (200, 0), (140, 40), pivot=(0, 0.5)), text("LEVEL 1", 22, GREY, "MiddleLeft")], id=level_id),
                obj("Coin", [rect("left", (340, 0), (30, 30), pivot=(0, 0.5)), image(ACCENT, raycast=False, sprite="glyph/coin")]),
                obj("Price", [rect("left", (378, 0), (120, 40), pivot=(0, 0.5)), text("0", 24, ACCENT, "MiddleLeft")], id=price_id),
                button("BuyButton", "BUY", [call(target, method)], at="right", pos=(-12, 0), size=(120, 56), font=24,
                       id=button_id)])


def garage_strip():
    rows = [("Engine", "ENGINE", "UpgradeEngine", ("g2EnginePrice", "g2EngineLevel", "g2EngineButton")),
            ("Brakes", "BRAKES", "UpgradeBreaks", ("g2BrakesPrice", "g2BrakesLevel", "g2BrakesButton")),
            ("Steering", "STEERING", "UpgradeSteering", ("g2SteerPrice", "g2SteerLevel", "g2SteerButton"))]
    kids = []
    for i, (p, c, m, ids) in enumerate(rows):
        r = upgrade_row(p, c, m, 0, "garageStrip", ids)
        r["components"][0] = rect("top-right", (-24, 96 + i * 68), (560, 62))
        r["children"][1]["components"][0]["anchoredPosition"] = [170, 0]
        r["children"][2]["components"][0]["anchoredPosition"] = [290, 0]
        r["children"][3]["components"][0]["anchoredPosition"] = [326, 0]
        kids.append(r)
    return obj("UpgradeStrip", [fill(), {"type": "UpgradeController2", "moneyText": "garageMoney",
                                         "engineText": "g2EnginePrice", "breaksText": "g2BrakesPrice",
                                         "steerText": "g2SteerPrice", "engineLevelText": "g2EngineLevel",
                                         "breaksLevelText": "g2BrakesLevel", "steerLevelText": "g2SteerLevel",
                                         "engineButton": "g2EngineButton", "breaksButton": "g2BrakesButton",
                                         "towButton": "g2SteerButton"}], kids, id="garageStrip")


def upgrades_screen():
    rows = [upgrade_row("Engine", "ENGINE", "UpgradeEngine", -90, UPGRADES, ("upEnginePrice", "upEngineLevel", "upEngineButton")),
            upgrade_row("Brakes", "BRAKES", "UpgradeBreaks", 0, UPGRADES, ("upBrakesPrice", "upBrakesLevel", "upBrakesButton")),
            upgrade_row("Steering", "STEERING", "UpgradeSteering", 90, UPGRADES, ("upSteerPrice", "upSteerLevel", "upSteerButton"))]
    for r in rows:  # down the left side: the truck stands in the right half
        y = r["components"][0]["anchoredPosition"][1]
        r["components"][0] = rect("left", (24, y - 40), (620, 76))
    money = obj("Money", [rect("top-right", (-24, 24), (260, 56))],
                [obj("Coin", [rect("left", (0, 0), (40, 40), pivot=(0, 0.5)), image(ACCENT, raycast=False, sprite="glyph/coin")]),
                 obj("MoneyText", [rect("left", (52, 0), (200, 48), pivot=(0, 0.5)), text("0", 34, ACCENT, "MiddleLeft")],
                     id="upMoney")])
    mission = button("MissionButton", "MISSIONS", [open_screen("Levels")], at="bottom-left", pos=(24, -24), size=(220, 64),
                     id="upMission")
    garage = button("GarageButton", "GARAGE", [open_screen("Garage")], at="bottom-left", pos=(24, -24), size=(220, 64),
                    id="upGarage")
    go = button("GoButton", "GO", [call(MENU, "StartGame")], at="bottom-right", pos=(-24, -24), size=(240, 72), font=32,
                color=ACCENT_DIM, id="upGo")
    uc = {"type": "UpgradeController", "menu": MENU, "moneyText": "upMoney", "engineText": "upEnginePrice",
          "breaksText": "upBrakesPrice", "steerText": "upSteerPrice", "engineLevelText": "upEngineLevel",
          "breaksLevelText": "upBrakesLevel", "steerLevelText": "upSteerLevel", "missionButton": "upMission",
          "garageButton": "upGarage", "garageCamera": "garageCamera", "engineButton": "upEngineButton",
          "breaksButton": "upBrakesButton", "towButton": "upSteerButton", "go": "upGo", "mainCamera": "upgradeCamera",
          "uazCamera": "uazCamera", "zilCamera": "zilCamera", "krazCamera": "krazCamera", "uralCamera": "uralCamera",
          "mazCamera": "mazCamera"}
    return screen("Upgrades", [title_text("UPGRADES", 24, 40), money] + rows + [mission, garage, go],
                  back=["upGarage", "upMission"], first="upEngineButton", id=UPGRADES, components=[uc])


def controls_screen():
    keys = ("KEYBOARD\n"
            "W / Up: gas     S / Down: brake, reverse\n"
            "A D / Left Right: steer     Space: handbrake\n"
            "I: engine     C: camera     L: lights\n"
            "Shift / Ctrl: gear up / down (manual)\n"
            "Esc: pause     F11: fullscreen\n"
            "(change the keys in SETTINGS)\n"
            "Crane: Z X slew   N M grapple   R F boom\n"
            "T G jib   Y H jaws")
    pad = ("GAMEPAD\n"
           "Left stick: gas, brake, steer     A: handbrake\n"
           "Shoulders: gears     Start: pause\n"
           "Right stick press: camera     Left: lights\n"
           "D-pad and A / B: menus\n"
           "Crane: right stick slew, grapple\n"
           "left stick boom   Y X jib   triggers jaws")
    touch = ("TOUCH\n"
             "Pedals at the right, arrows or wheel at the left\n"
             "(or tilt the phone), switches at the upper left;\n"
             "several fingers work at once.")
    col = lambda name, value, x, y, w, h: obj(name, [rect("center", (x, y), (w, h)), image(PANEL, raycast=False)],
                                             [obj("Text", [fill(14), text(value, 20, WHITE, "UpperLeft")])])
    return screen("Controls", [title_text("CONTROLS"), col("Keyboard", keys, -220, -40, 440, 230),
                               col("Gamepad", pad, 235, -70, 430, 170), col("Touch", touch, 235, 100, 430, 150),
                               back_button("Title", "controlsBack")],
                  back="controlsBack", first="controlsBack", id="controlsScreen", color=[0, 0, 0, 0.6])


def world():
    def shape(name, kind, pos, color, size=None, radius=None, height=None, rotation=None, scale=None):
        mf = {"type": "MeshFilter", "shape": kind}
        if size:
            mf["size"] = size
        if radius is not None:
            mf["radius"] = radius
        if height is not None:
            mf["height"] = height
        o = {"name": name, "position": pos}
        if rotation:
            o["rotation"] = rotation
        if scale:
            o["scale"] = scale
        o["components"] = [mf, {"type": "MeshRenderer", "color": color}]
        return o

    trees = []
    spots = [(-22, 18), (-30, 26), (-16, 30), (24, 22), (32, 30), (18, 34), (-40, 40), (44, 44), (4, 48), (-8, 56),
             (28, 60), (-34, 62), (52, 20), (-52, 24), (60, 50), (-58, 52)]
    for i, (x, z) in enumerate(spots):
        s = 1.4 + (i * 37 % 10) / 10.0
        trees.append({"prefab": "SandboxTree", "name": "Tree%d" % i, "position": [x, 0, z], "scale": [s, s * 1.25, s],
                      "rotation": [0, (i * 53) % 360, 0]})
    shed = {"name": "Shed", "position": [0, 0, 9], "children": [
        shape("Back", "box", [0, 3, 3], [0.36, 0.3, 0.24, 1], size=[18, 6, 0.4]),
        shape("LeftWall", "box", [-9, 3, -2], [0.33, 0.27, 0.21, 1], size=[0.4, 6, 10]),
        shape("RightWall", "box", [9, 3, -2], [0.33, 0.27, 0.21, 1], size=[0.4, 6, 10]),
        shape("Roof", "box", [0, 6.4, -2], [0.22, 0.25, 0.27, 1], size=[19, 0.5, 11]),
        shape("Sign", "box", [0, 5.2, 3.3], [0.75, 0.55, 0.16, 1], size=[6, 0.9, 0.1])]}
    return [
        {"name": "Mood", "components": [{"type": "RenderSettings", "skybox": "Sunny2 Skybox", "fog": True,
                                         "fogColor": [0.66, 0.72, 0.8, 1], "fogDensity": 0.012,
                                         "ambientLight": [0.42, 0.44, 0.5, 1]}]},
        {"name": "Sun", "rotation": [40, -140, 0], "components": [{"type": "Light", "lightType": "Directional",
                                                                  "color": [1, 0.93, 0.82, 1], "intensity": 1.1}]},
        shape("Ground", "box", [0, -0.25, 20], [0.36, 0.42, 0.24, 1], size=[200, 0.5, 200]),
        shape("Yard", "box", [0, -0.02, 0], [0.45, 0.4, 0.33, 1], size=[30, 0.06, 26]),
        {"name": "Forest", "children": trees},
        shed,
        {"name": "Stand", "id": "stand", "position": [0, 0, 0], "components": [
            {"type": "MeshFilter", "shape": "cylinder", "radius": 6, "height": 0.3},
            {"type": "MeshRenderer", "color": [0.28, 0.3, 0.31, 1]},
            {"type": "TruckShowroom", "garage": GARAGE, "turnSpeed": 12}]},
        # Cameras: untagged, so the first active one in this order draws (a truck's own camera, the
        # upgrade view, the garage view, then the title view).
        camera("UazCamera", "uazCamera", [5, 2.4, -6.5], [12, -56, 0]),
        camera("ZilCamera", "zilCamera", [7, 3.2, -9], [14, -56, 0]),
        camera("KrazCamera", "krazCamera", [8, 3.6, -10.5], [14, -56, 0]),
        camera("UralCamera", "uralCamera", [7.5, 3.4, -9.5], [14, -56, 0]),
        camera("MazCamera", "mazCamera", [8.5, 3.8, -11], [14, -56, 0]),
        camera("UpgradeCamera", "upgradeCamera", [8, 3.5, -10], [14, -56, 0]),
        camera("GarageCamera", "garageCamera", [0, 3.6, -13], [10, 0, 0]),
        camera("TitleCamera", "titleCamera", [-6, 4.5, -20], [9, 16, 0], active=True, listener=True),
    ]


def camera(name, id, pos, rot, active=False, listener=False):
    comps = [{"type": "Camera", "fieldOfView": 50, "farClipPlane": 400}]
    if listener:
        comps.append({"type": "AudioListener"})
    return {"name": name, "id": id, "active": active, "position": pos, "rotation": rot, "components": comps}


def menu_scene():
    screens = [title_screen(), steering_screen(), mode_screen(), levels_screen(), garage_screen(), upgrades_screen(),
               {"prefab": "SettingsScreen", "name": "Settings", "id": "settings"}, controls_screen()]
    canvas = obj("MenuCanvas", [{"type": "Canvas"}, fill()], screens + [fps_label()], layer="UI")
    nav = obj("MenuNavigation", [{"type": "Canvas", "sortingOrder": 150}, fill()], [navigator()], layer="UI")
    ad_canvas = obj("AdCanvas", [{"type": "Canvas", "sortingOrder": 100}, fill()],
                    [obj("FakeMessageText", [fill(), text("Advertisement", 32)]),
                     button("CloseButton", "CLOSE", [], at="bottom-right", pos=(-16, -16), size=(150, 56))],
                    active=False, layer="UI")
    levels = ["level%d" % (i + 1) for i in range(30)]
    menu = {"name": "Menu", "id": MENU, "components": [
        {"type": "MenuController", "lvl_opened": "glyph/opened", "lvl_buttons": levels, "levelsContainer": "levelsScreen/Grid",
         "garage": GARAGE, "garageUI": ["garageShop"], "gm": GARAGE, "levelName": "game"},
        {"type": "MenuScreens", "screens": ["titleScreen", "steeringScreen", "modeScreen", "levelsScreen", GARAGE,
                                            UPGRADES, "settings", "controlsScreen"]},
        {"type": "LiveSettings", "fpsLabel": "fpsLabel"}]}
    objects = [
        {"name": "PlayerData", "components": [{"type": "PlayerData"}]},
        {"name": "AdPresenter", "id": "ads", "components": [{"type": "AdPresenter", "show_on_first_run": False,
                                                             "show_on_timer": False, "timer": 240}],
         "children": [ad_canvas]},
        {"prefab": "LoadingScreen"},
    ] + world() + [canvas, nav, menu]
    return {"comment": "The menu: title, steering and mode choice, levels, garage, upgrades, settings and controls. "
                       "Generated by tools/ui/build_menu.py.", "objects": objects}


if __name__ == "__main__":
    root = os.path.join(os.path.dirname(__file__), "..", "..", "content", "scenes")
    write(os.path.join(root, "menu.json"), menu_scene())
