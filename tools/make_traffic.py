#!/usr/bin/env python3
"""Writes the forest map's traffic and AI trucks as two prefabs, from the road polylines of the map's
TerrainRecipe in content/scenes/game.json, resampled exactly as the game resamples them
(src/world/map/MapPath.cpp):

- content/prefabs/MapTraffic.json: a lane of road nodes each way along the Highway (through the village
  and the town), the NorthRoad from the south edge over the river bridge, and the CampTrack over its
  river bridge; a traffic-light crossing where the Highway and the NorthRoad meet in the town, its right
  turns on arcs of nodes that follow the lanes, turning loops at the lane ends, spawn volumes along the
  lanes, town limits at the village and the town, and a pool of traffic cars with its manager.
- content/prefabs/MapAITrucks.json: AI truck loops on forest tracks (waypoints, brake zones in the turning
  places, and the trucks' start points).

Heights are written as metres above the ground: the objects sit under GroundSnap parents, which put them
on the ground the recipe makes (on a road that is the road's own graded profile).
Run from the repository root: python3 tools/make_traffic.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCENE = os.path.join(ROOT, "content", "scenes", "game.json")
PREFABS = os.path.join(ROOT, "content", "prefabs")

SPACING = 4.0          # m between resampled road points, as the recipe resamples them
NODE_EVERY = 3         # a node every third point: 12 m
LANE = 2.0             # m from the centre line to a lane's middle
CROSSING_CLEAR = 13.0  # m around a crossing kept free of lane nodes
SPAWN_EVERY = 10       # nodes between spawn points along a lane (120 m): wherever the player is, some lie
                       # 120 to 200 m off, where a car may be spawned (near enough, out of sight)
NODE_LIFT = 0.0        # m above the road: cars look at their node, so a node above the road tilts them up
NORTH_ROAD_END = 130.0   # z where the NorthRoad's traffic turns (north of its river bridge)
CAMP_STRETCH = (200.0, 470.0)  # z of the CampTrack's traffic, across its river bridge
TURN_STEP = 15.0       # degrees of a right turn's arc between two of its nodes


# ---- The game's resampling -------------------------------------------------------------------------
def catmull_rom(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def flat(a, b):
    return math.hypot(b[0] - a[0], b[2] - a[2])


def resample(points, spacing):
    points = [tuple(p) for p in points]
    n = len(points)
    dense = []
    for i in range(n - 1):
        p0, p1, p2 = points[max(i - 1, 0)], points[i], points[i + 1]
        p3 = points[min(i + 2, n - 1)]
        steps = max(2, int(flat(p1, p2) / (spacing * 0.25)))
        for s in range(steps):
            dense.append(catmull_rom(p0, p1, p2, p3, s / steps))
    dense.append(points[-1])
    out = [dense[0]]
    carried = 0.0
    for i in range(1, len(dense)):
        a = dense[i - 1]
        length = flat(a, dense[i])
        while carried + length >= spacing:
            t = (spacing - carried) / length
            a = tuple(x + (y - x) * t for x, y in zip(a, dense[i]))
            out.append(a)
            length = flat(a, dense[i])
            carried = 0.0
        carried += length
    if flat(out[-1], dense[-1]) > spacing * 0.3:
        out.append(dense[-1])
    else:
        out[-1] = dense[-1]
    return out


# ---- Small helpers -----------------------------------------------------------------------------------
def unit(dx, dz):
    length = math.hypot(dx, dz)
    return (dx / length, dz / length) if length > 1e-6 else (0.0, 1.0)


def yaw_of(d):
    return round(math.degrees(math.atan2(d[0], d[1])), 2)


def r3(v):
    return [round(float(x), 2) for x in v]


def mesh(shape, color, **dims):
    mf = {"type": "MeshFilter", "shape": shape}
    mf.update(dims)
    return [mf, {"type": "MeshRenderer", "color": color}]


def part(name, pos, shape, color, rot=None, **dims):
    o = {"name": name, "position": r3(pos), "components": mesh(shape, color, **dims)}
    if rot:
        o["rotation"] = rot
    return o


# ---- Lanes -------------------------------------------------------------------------------------------
class Lane:
    """Nodes of one direction of a road, in driving order, `offset` m right of the centre line."""

    def __init__(self, name, points, directions, offset=LANE):
        self.name = name
        self.offset = offset
        self.points = points          # (x, z)
        self.directions = directions  # unit (dx, dz) of travel
        self.ids = [f"{name}_{i}" for i in range(len(points))]
        self.links = [[] for _ in points]
        for i in range(len(points) - 1):
            self.links[i].append(self.ids[i + 1])


def lanes_of(road_name, pts, keep):
    """The two lanes of a road: forward lane on the right of the centre line, backward lane on the other
    side, each a list of (x, z) every NODE_EVERY points, split where `keep` says no (a crossing)."""
    idx = list(range(0, len(pts), NODE_EVERY))
    if idx[-1] != len(pts) - 1:
        idx.append(len(pts) - 1)
    samples = []
    for i in idx:
        a, b = pts[max(i - 1, 0)], pts[min(i + 1, len(pts) - 1)]
        d = unit(b[0] - a[0], b[2] - a[2])
        right = (d[1], -d[0])
        samples.append(((pts[i][0], pts[i][2]), d, right))
    runs, run = [], []
    for s in samples:
        if keep(s[0]):
            run.append(s)
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)
    return runs


def build_traffic(recipe):
    roads = {r["name"]: r for r in recipe["roads"]}
    highway = resample(roads["Highway"]["points"], SPACING)
    north = [p for p in resample(roads["NorthRoad"]["points"], SPACING) if p[2] <= NORTH_ROAD_END]
    camp = [p for p in resample(roads["CampTrack"]["points"], SPACING) if CAMP_STRETCH[0] <= p[2] <= CAMP_STRETCH[1]]
    crossing = (220.0, -380.0)  # where the NorthRoad meets the Highway, in the town

    def keep(p):
        return math.hypot(p[0] - crossing[0], p[1] - crossing[1]) > CROSSING_CLEAR

    lanes = []
    approaches = []  # (lane, index of its last node before the crossing, flow)
    exits = []       # (lane, index of its first node after the crossing)
    # A lane's middle is a quarter of its road's width from the centre line: 2 m on the Highway, 1.75 m on
    # the 7 m CampTrack, where the player's autopilot keeps to the same lanes the cars drive.
    for road, pts, flow, offset in (("HW", highway, 0, LANE), ("NR", north, 1, LANE),
                                    ("CT", camp, None, roads["CampTrack"]["width"] / 4)):
        for part_no, run in enumerate(lanes_of(road, pts, keep)):
            fwd_pts = [(p[0] + r[0] * offset, p[1] + r[1] * offset) for p, d, r in run]
            fwd = Lane(f"{road}{part_no}F", fwd_pts, [d for p, d, r in run], offset)
            back_run = list(reversed(run))
            back_pts = [(p[0] - r[0] * offset, p[1] - r[1] * offset) for p, d, r in back_run]
            back = Lane(f"{road}{part_no}B", back_pts, [(-d[0], -d[1]) for p, d, r in back_run], offset)
            lanes += [fwd, back]
            for lane in (fwd, back):
                start, end = lane.points[0], lane.points[-1]
                if math.hypot(end[0] - crossing[0], end[1] - crossing[1]) < CROSSING_CLEAR + 10:
                    approaches.append((lane, len(lane.points) - 1, flow))
                if math.hypot(start[0] - crossing[0], start[1] - crossing[1]) < CROSSING_CLEAR + 10:
                    exits.append((lane, 0))
    # Lane ends away from the crossing turn round into the other lane of the same stretch.
    by_name = {l.name: l for l in lanes}
    turns = []
    for lane in lanes:
        twin = by_name[lane.name[:-1] + ("B" if lane.name.endswith("F") else "F")]
        end = lane.points[-1]
        if any(a[0] is lane for a in approaches):
            continue
        d = lane.directions[-1]
        # A loop over the road's end: out beyond the last node, across, and into the other lane.
        right = (d[1], -d[0])
        centre = (end[0] - right[0] * lane.offset, end[1] - right[1] * lane.offset)
        wide = min(1.2, lane.offset * 0.6)
        loop = [(centre[0] + d[0] * 8 + right[0] * wide, centre[1] + d[1] * 8 + right[1] * wide),
                (centre[0] + d[0] * 11, centre[1] + d[1] * 11),
                (centre[0] + d[0] * 8 - right[0] * wide, centre[1] + d[1] * 8 - right[1] * wide)]
        ids = [f"{lane.name}_turn{k}" for k in range(len(loop))]
        turns.append((ids, loop, twin.ids[0]))
        lane.links[-1].append(ids[0])
    # The crossing: from each approach straight on, or right into the other road; no left turns, so two
    # flows that go together never cut across each other.
    stop_nodes = {0: [], 1: []}
    corners = []
    for lane, i, flow in approaches:
        d = lane.directions[i]
        right = (d[1], -d[0])
        p = lane.points[i]
        for other, j in exits:
            q = other.points[j]
            e = other.directions[j]
            to = unit(q[0] - p[0], q[1] - p[1])
            straight = e[0] * d[0] + e[1] * d[1] > 0.7 and to[0] * d[0] + to[1] * d[1] > 0.7
            turn_right = e[0] * right[0] + e[1] * right[1] > 0.7
            if straight:
                lane.links[i].append(other.ids[j])
            elif turn_right:
                # Round the corner on the arc that joins the two lanes' lines where both leave the
                # square (CROSSING_CLEAR from its middle), a node every TURN_STEP degrees, so a car
                # follows its lane through the turn instead of cutting across to one corner node.
                radius = CROSSING_CLEAR - LANE
                kx = crossing[0] + (right[0] - d[0]) * LANE
                kz = crossing[1] + (right[1] - d[1]) * LANE
                cx, cz = kx + (right[0] - d[0]) * radius, kz + (right[1] - d[1]) * radius
                steps = int(round(90 / TURN_STEP))
                ids = [f"{lane.name}_right{k}" for k in range(1, steps)]
                for k in range(1, steps):
                    a = math.radians(k * TURN_STEP)
                    point = (cx - right[0] * radius * math.cos(a) + d[0] * radius * math.sin(a),
                             cz - right[1] * radius * math.cos(a) + d[1] * radius * math.sin(a))
                    heading = unit(right[0] * math.sin(a) + d[0] * math.cos(a), right[1] * math.sin(a) + d[1] * math.cos(a))
                    corners.append((ids[k - 1], point, ids[k] if k < steps - 1 else other.ids[j], heading))
                lane.links[i].append(ids[0])
        stop_nodes[flow].append((lane, i))
    return lanes, turns, stop_nodes, crossing, corners


def node(id_, name, x, z, links, heading, traffic=False):
    w = {"type": "Waypoint", "manual": True, "possibleNodes": links}
    if traffic:
        w["trafficNode"] = True
    # Facing along the lane: a car spawned here starts with the node's heading.
    return {"id": id_, "name": name, "tag": "Node", "position": [round(x, 2), NODE_LIFT, round(z, 2)],
            "rotation": [0, yaw_of(heading), 0], "components": [w]}


def light_head(id_, pos, yaw):
    dark = {"Red": [0.22, 0.05, 0.04, 1], "Amber": [0.24, 0.17, 0.04, 1], "Green": [0.04, 0.2, 0.08, 1]}
    heights = {"Red": 3.66, "Amber": 3.3, "Green": 2.94}
    kids = [part("Pole", [0, 1.6, 0], "cylinder", [0.25, 0.26, 0.27, 1], radius=0.08, height=3.2),
            part("Housing", [0, 3.3, 0.12], "box", [0.1, 0.1, 0.11, 1], size=[0.4, 1.15, 0.3])]
    for lamp in ("Red", "Amber", "Green"):
        kids.append(part(lamp, [0, heights[lamp], 0.28], "cylinder", dark[lamp], rot=[90, 0, 0], radius=0.12,
                         height=0.04))
    return {"id": id_, "name": id_, "position": [round(pos[0], 2), 0, round(pos[1], 2)], "rotation": [0, yaw, 0],
            "children": kids}


def traffic_prefab(recipe):
    lanes, turns, stop_nodes, crossing, corners = build_traffic(recipe)
    nodes = []
    stop_ids = {id(l) * 1000 + i for f in stop_nodes.values() for l, i in f}
    for lane in lanes:
        for i, (x, z) in enumerate(lane.points):
            nodes.append(node(lane.ids[i], lane.ids[i], x, z, lane.links[i], lane.directions[i],
                              id(lane) * 1000 + i in stop_ids))
    for corner_id, (x, z), into, heading in corners:
        nodes.append(node(corner_id, corner_id, x, z, [into], heading))
    for ids, loop, into in turns:
        for k, (x, z) in enumerate(loop):
            nodes.append(node(ids[k], ids[k], x, z, [ids[k + 1] if k + 1 < len(ids) else into], (0.0, 1.0)))

    places = []
    cycle = {"type": "TrafficLightCycle", "nodesA": [], "nodesB": [], "lightsA": [], "lightsB": [],
             "stopLinesA": [], "stopLinesB": [], "greenTime": 14, "amberTime": 3, "clearTime": 4}
    for flow, key in ((0, "A"), (1, "B")):
        for lane, i in stop_nodes[flow]:
            cycle["nodes" + key].append(lane.ids[i])
            d = lane.directions[i]
            right = (d[1], -d[0])
            # The stop line a little before the crossing, across this lane only.
            line_at = (crossing[0] - d[0] * (CROSSING_CLEAR - 2) + right[0] * LANE,
                       crossing[1] - d[1] * (CROSSING_CLEAR - 2) + right[1] * LANE)
            line_id = f"StopLine{lane.name}"
            places.append({"id": line_id, "name": line_id, "tag": "Trailer",
                           "position": [round(line_at[0], 2), 1, round(line_at[1], 2)], "rotation": [0, yaw_of(d), 0],
                           "components": [{"type": "BoxCollider", "isTrigger": True, "size": [3.2, 2, 0.5]}]})
            cycle["stopLines" + key].append(line_id)
            head_at = (crossing[0] - d[0] * (CROSSING_CLEAR - 1) + right[0] * 5.6,
                       crossing[1] - d[1] * (CROSSING_CLEAR - 1) + right[1] * 5.6)
            head_id = f"Light{lane.name}"
            places.append(light_head(head_id, head_at, yaw_of((-d[0], -d[1]))))
            cycle["lights" + key].append(head_id)

    # Spawn volumes: every SPAWN_EVERY nodes of each lane, the two lanes offset by half of that.
    spawns = []
    for n_lane, lane in enumerate(lanes):
        for i in range(SPAWN_EVERY // 2 * (n_lane % 2), len(lane.points) - 1, SPAWN_EVERY):
            x, z = lane.points[i]
            spawns.append({"name": f"Spawn{lane.ids[i]}", "layer": 2, "position": [round(x, 2), 0, round(z, 2)],
                           "components": [{"type": "TrafficSpawnTrigger", "spawnNode": lane.ids[i]},
                                          {"type": "SphereCollider", "isTrigger": True, "radius": 200}]})
    # Town limits: a box over each place switches to town speeds, thin boxes across the roads outside it
    # back to highway speeds.
    limits = []
    towns = {p["name"]: p for p in recipe["patches"]}
    for place in ("Village", "Town"):
        c = towns[place]["position"]
        r = towns[place]["radius"] + 25
        limits.append({"name": f"{place}Limit", "layer": 2, "position": [c[0], 0, c[2]],
                       "components": [{"type": "TownLimitTrigger", "inCity": True},
                                      {"type": "BoxCollider", "isTrigger": True, "size": [2 * r, 30, 2 * r]}]})
        # Where each road leaves the box's corner circle: one thin box across the whole road.
        edge = r * 1.45
        for lane in lanes:
            if not lane.name.endswith("F"):
                continue
            for i in range(1, len(lane.points)):
                (x0, z0), (x1, z1) = lane.points[i - 1], lane.points[i]
                inside0 = math.hypot(x0 - c[0], z0 - c[2]) < edge
                inside1 = math.hypot(x1 - c[0], z1 - c[2]) < edge
                if inside0 == inside1:
                    continue
                d = lane.directions[i]
                right = (d[1], -d[0])
                x, z = (x0 + x1) / 2 - right[0] * LANE, (z0 + z1) / 2 - right[1] * LANE
                limits.append({"name": f"{place}Out{len(limits)}", "layer": 2, "position": [round(x, 2), 0, round(z, 2)],
                               "rotation": [0, yaw_of(d), 0],
                               "components": [{"type": "TownLimitTrigger", "inCity": False},
                                              {"type": "BoxCollider", "isTrigger": True, "size": [30, 30, 12]}]})
    kinds = ["TrafficCar"] * 7 + ["TrafficVan"] * 5 + ["TrafficTruck"] * 4
    pool = [{"id": f"car{k:02d}", "name": f"{kinds[k]}{k:02d}", "prefab": kinds[k], "active": False,
             "position": [0, -50, 0]} for k in range(len(kinds))]
    return {
        "comment": "The forest map's traffic: road nodes each way along the Highway and the NorthRoad south of the "
                   "river, a light-controlled crossing in the town, spawn volumes, town limits and a pool of cars. "
                   "Written by tools/make_traffic.py from the map's road polylines.",
        "name": "MapTraffic",
        "children": [
            {"name": "RoadNodes", "components": [{"type": "GroundSnap"}], "children": nodes},
            {"name": "Crossing", "components": [cycle, {"type": "GroundSnap"}], "children": places},
            {"name": "TrafficPool", "children": pool},
            {"id": "traffic", "name": "Traffic", "layer": 2, "position": [0, -400, 0],
             "components": [{"type": "TrafficManager", "carPool": [p["id"] for p in pool], "spawnTime": 3,
                             "trafficCollider": "traffic"},
                            {"type": "SphereCollider", "isTrigger": True, "radius": 150}]},
            {"name": "SpawnAreas", "components": [{"type": "GroundSnap"}], "children": spawns},
            {"name": "TownLimits", "components": [{"type": "GroundSnap"}], "children": limits},
        ],
    }


# ---- AI trucks ---------------------------------------------------------------------------------------
# Each loop runs out along a forest track and back, turning in the clearing at each end.
AI_LOOPS = [
    # name, track, from (x, z), to (x, z), truck, speed limit km/h. The ridge loop turns in the felling
    # clearing: above it the RidgeTrack climbs too steep and slippery to the snow, and a truck stalls
    # there below the snow line. It starts at the sawmill clearing's edge, clear of the link loop's turn.
    ("LinkLoop", "LinkTrack", (300, 380), (-350, 640), "Ural", 45),
    ("RidgeLoop", "RidgeTrack", (340, 420), (600, 655), "Maz", 35),
]
WAYPOINT_EVERY = 10   # resampled points between waypoints (40 m)


def nearest_index(pts, p):
    return min(range(len(pts)), key=lambda i: math.hypot(pts[i][0] - p[0], pts[i][2] - p[1]))


def ai_prefab(recipe):
    roads = {r["name"]: r for r in recipe["roads"]}
    patches = recipe["patches"]
    children = []
    for name, track, start, end, truck, limit in AI_LOOPS:
        pts = resample(roads[track]["points"], SPACING)
        a, b = nearest_index(pts, start), nearest_index(pts, end)
        step = WAYPOINT_EVERY if b > a else -WAYPOINT_EVERY
        out = [pts[i] for i in range(a, b, step)] + [pts[b]]
        # Through each clearing's middle at the ends, so the truck has room to turn.
        loop = out + list(reversed(out[1:-1]))
        ids = [f"{name}W{k}" for k in range(len(loop))]
        waypoints = [{"id": ids[k], "name": f"W{k}", "position": [round(p[0], 2), 0.5, round(p[2], 2)]}
                     for k, p in enumerate(loop)]
        zones = []
        for end_point in (start, end):
            for patch in patches:
                c = patch["position"]
                if math.hypot(c[0] - end_point[0], c[2] - end_point[1]) < patch["radius"] + 20:
                    zid = f"{name}Slow{len(zones)}"
                    zones.append({"id": zid, "name": f"Slow{len(zones)}", "position": [c[0], 1, c[2]],
                                  "components": [{"type": "VdxAIBrakeZone", "targetSpeed": 18},
                                                 {"type": "BoxCollider", "isTrigger": True,
                                                  "size": [patch["radius"] * 2, 6, patch["radius"] * 2]}]})
                    break
        d = unit(loop[1][0] - loop[0][0], loop[1][2] - loop[0][2])
        first = pts[a + (3 if step > 0 else -3)]
        children.append({
            "id": name, "name": name,
            "components": [{"type": "VdxAIWaypointsContainer", "waypoints": ids},
                           {"type": "VdxAIBrakeZonesContainer", "brakeZones": [z["id"] for z in zones]}],
            "children": [
                {"name": "Waypoints", "components": [{"type": "GroundSnap"}], "children": waypoints},
                {"name": "BrakeZones", "components": [{"type": "GroundSnap"}], "children": zones},
                {"name": "Start", "components": [{"type": "GroundSnap"}], "children": [
                    {"name": f"{name}Start", "position": [round(first[0], 2), 0.4, round(first[2], 2)],
                     "rotation": [0, yaw_of(d), 0],
                     "components": [{"type": "AITruckSpawnPoint", "truck": truck, "limitSpeed": True,
                                     "maximumSpeed": limit, "waypoints": name}]}]},
            ]})
    return {"comment": "AI trucks lapping forest tracks between clearings, slowing in the clearings where they "
                       "turn. Written by tools/make_traffic.py from the map's track polylines.",
            "name": "MapAITrucks", "children": children}


def main():
    scene = json.load(open(SCENE))
    recipe = None
    for o in scene["objects"]:
        for c in o.get("components", []):
            if c["type"] == "TerrainRecipe":
                recipe = c
    for name, doc in (("MapTraffic", traffic_prefab(recipe)), ("MapAITrucks", ai_prefab(recipe))):
        with open(os.path.join(PREFABS, name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
