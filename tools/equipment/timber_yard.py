"""Writes the timber yard (content/scenes/yard_timber.json) from the log yard: the same ground, road,
washboard, panels and level, with the timber truck (the Maz with the timber crane) in place of the logging
truck, the crane levers as the timber crane's (ManipulatorScrollbar) and the pile laid within the timber
crane's reach. Run it after a change to yard_logs.json; running it again changes nothing.

    python3 tools/equipment/timber_yard.py [CONTENT_DIR]
"""
import copy, json, os, sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")

# Beside the crane (which stands 1 m ahead of the truck's middle): one log on the right, two on the left,
# lying along the truck, apart, where the grapple comes down to the ground.
PILE = [(-3.5, 0.19, -0.6), (3.4, 0.19, -0.6), (-2.3, 0.19, -2.1)]
TASK = "Load the three logs with the timber crane\\nthen drive them down the road"


def walk(o, each):
    each(o)
    for c in o.get("children", []):
        walk(c, each)


def main():
    with open(os.path.join(CONTENT, "scenes", "yard_logs.json")) as f:
        yard = json.load(f)
    out = copy.deepcopy(yard)
    out["comment"] = ("Timber yard: the timber truck (the Maz with the timber crane behind the cab and a long log bed) "
                      "beside three logs on the ground (one on its right, two on its left), and a 300 m dirt road with "
                      "washboard humps. CRANE switches to the crane panel: SLEW and GRAPPLE joysticks, BOOM, JIB and JAWS "
                      "levers (keys Z/X, N/M, R/F, T/G, Y/H).")
    for o in out["objects"]:
        if o.get("prefab") == "LoggingTruck":
            o["prefab"] = o["name"] = "TimberTruck"
            for c in o["components"]:
                if c["type"] == "CarView":
                    c["carType"] = "Maz"
            levers = o["overrides"]["Crane"].pop("LoggingTruckManipulator")
            levers.pop("rotateJoystick", None)
            o["overrides"]["Crane"]["TimberTruckManipulator"] = levers
        elif o.get("name") == "Pile":
            for log, at in zip(o["children"], PILE):
                log["position"] = list(at)
        elif o.get("name") == "Tasks":
            for c in o["components"]:
                for mode in ("story", "career"):
                    for t in c.get(mode, []):
                        t["carType"] = "Maz"
                        t["description"] = TASK

        def lever(x):
            for c in x.get("components", []):
                if c["type"] == "LoggingTruckManipulatorScrollbar":
                    c["type"] = "ManipulatorScrollbar"
        walk(o, lever)
    with open(os.path.join(CONTENT, "scenes", "yard_timber.json"), "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


main()
