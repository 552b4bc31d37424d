"""Small builders for the game's UI content (scenes and prefabs are JSON under content/).

Coordinates are canvas reference units: 720 high, as wide as the screen's aspect makes it, origin at the
top-left, y down. Anchors and pivots are fractions of the parent rectangle, (0, 0) top-left.
One look everywhere: dark translucent panels, one amber accent, white labels, square corners.
"""
import json

PANEL = [0.05, 0.08, 0.07, 0.82]
PANEL_LIGHT = [0.09, 0.13, 0.12, 0.9]
BUTTON = [0.15, 0.21, 0.19, 0.92]
BUTTON_DARK = [0.1, 0.14, 0.13, 0.85]
ACCENT = [0.96, 0.69, 0.2, 1]
ACCENT_DIM = [0.55, 0.4, 0.14, 1]
WHITE = [1, 1, 1, 1]
GREY = [0.62, 0.66, 0.64, 1]
GREEN = [0.24, 0.7, 0.3, 1]
RED = [0.82, 0.24, 0.18, 1]

# Where an element sits: anchor and pivot at the same corner or edge of the parent.
CORNERS = {
    "top-left": (0, 0), "top": (0.5, 0), "top-right": (1, 0),
    "left": (0, 0.5), "center": (0.5, 0.5), "right": (1, 0.5),
    "bottom-left": (0, 1), "bottom": (0.5, 1), "bottom-right": (1, 1),
}


def rect(at="center", pos=(0, 0), size=(100, 100), pivot=None):
    a = CORNERS[at]
    return {"type": "RectTransform", "anchorMin": list(a), "anchorMax": list(a),
            "pivot": list(pivot if pivot is not None else a), "anchoredPosition": list(pos),
            "sizeDelta": list(size)}


def fill(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [-2 * inset, -2 * inset]}


def obj(name, components=None, children=None, id=None, active=None, **extra):
    o = {"name": name}
    if id:
        o["id"] = id
    if active is not None:
        o["active"] = active
    o.update(extra)
    o["components"] = components or []
    if children:
        o["children"] = children
    return o


def image(color, raycast=True, sprite=None):
    c = {"type": "UiImage", "color": list(color)}
    if not raycast:
        c["raycastTarget"] = False
    if sprite:
        c["sprite"] = sprite
    return c


def text(value, size=24, color=WHITE, align="MiddleCenter"):
    return {"type": "UiText", "text": value, "fontSize": size, "color": list(color), "alignment": align}


def label(value, size=24, color=WHITE, align="MiddleCenter", name="Label", inset=0, id=None):
    return obj(name, [fill(inset), text(value, size, color, align)], id=id)


def call(target, method, argument=None):
    c = {"target": target, "method": method}
    if argument is not None:
        c["argument"] = argument
    return c


def button(name, caption, calls, at="center", pos=(0, 0), size=(220, 64), color=BUTTON, font=26,
           id=None, active=None, children=None, interactable=None, caption_color=WHITE):
    b = {"type": "Button", "onClick": calls}
    if interactable is not None:
        b["interactable"] = interactable
    kids = ([label(caption, font, caption_color)] if caption is not None else []) + (children or [])
    return obj(name, [rect(at, pos, size), image(color), b], kids, id=id, active=active)


def panel(name, children, color=PANEL, id=None, active=None, components=None):
    return obj(name, [fill(), image(color, raycast=True)] + (components or []), children, id=id, active=active)


def group(name, children, id=None, active=None, components=None, at=None, pos=(0, 0), size=(0, 0)):
    r = fill() if at is None else rect(at, pos, size)
    return obj(name, [r] + (components or []), children, id=id, active=active)


def focus_frame(id="focusFrame"):
    """The keyboard focus frame: four amber bars round the focused button (MenuNavigator fits it)."""
    def bar(name, anchor_min, anchor_max, size):
        return obj(name, [{"type": "RectTransform", "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": [0.5, 0.5],
                           "anchoredPosition": [0, 0], "sizeDelta": size}, image(ACCENT, raycast=False)])
    return obj("FocusFrame", [rect("top-left", (0, 0), (100, 60), pivot=(0.5, 0.5))],
               [bar("Top", [0, 0], [1, 0], [0, 4]), bar("Bottom", [0, 1], [1, 1], [0, 4]),
                bar("Left", [0, 0], [0, 1], [4, 0]), bar("Right", [1, 0], [1, 1], [4, 0])], id=id, active=False)


def navigator():
    return obj("Navigator", [fill(), {"type": "MenuNavigator", "focusFrame": "focusFrame"}], [focus_frame()])


def fps_label():
    return obj("Fps", [rect("bottom-left", (8, -4), (120, 24)), text("", 16, GREY, "MiddleLeft")], id="fpsLabel")


def write(path, doc):
    with open(path, "w") as f:
        f.write(json.dumps(doc, indent=1) + "\n")
