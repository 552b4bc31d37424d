import json, math, sys, os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from q import *
from parts import *
if len(sys.argv)!=2: sys.exit("usage: prefabs.py OUT (the folder the prefab JSON is written into)")
OUT=sys.argv[1]
def write(name, d):
    with open(os.path.join(OUT,name+'.json'),'w') as f: json.dump(d,f,indent=1); f.write('\n')

CRANE=8; CARGO=9

# ---------------- cargo
LOG_R=0.18; LOG_L=6.0
LOG_MATERIAL={"name":"Log","staticFriction":0.9,"dynamicFriction":0.9}
write("TimberLog", {
 "comment":"A 6 m pine log, 0.36 m thick, about 490 kg: a body on the Cargo layer, tagged Cargo, its collider a box along the log (a round log rolled across a bed tilted by a degree or two, and a stack of round logs on a bed never came to rest). Sleeps once at rest (LoggingTruckLog lowers its threshold). Its angular drag stands for the bark's grip on boards and ground. No velocity damper: on a moving truck every bump would cost it a tenth of its speed and it would creep off the bed.",
 "name":"TimberLog","tag":"Cargo","layer":"Cargo",
 "components":[
  {"type":"RigidBody","mass":490,"angularDrag":6,"drag":0,"interpolation":"Interpolate"},
  {"type":"BoxCollider","size":[2*LOG_R,2*LOG_R,LOG_L],"sharedMaterial":LOG_MATERIAL},
  {"type":"LoggingTruckLog"}],
 "id":"self",
 "children":[
  cyl("Bark",[0,0,0],LOG_R,LOG_L-0.04,BARK,rot=[90,0,0],segments=8),
  cyl("CutFront",[0,0,LOG_L/2-0.01],LOG_R*0.92,0.03,WOOD,rot=[90,0,0],segments=8),
  cyl("CutBack",[0,0,-LOG_L/2+0.01],LOG_R*0.92,0.03,WOOD,rot=[90,0,0],segments=8)]})
write("CargoLog", {
 "comment":"A loose log (piles, crane work): the timber log as it is; the crane's jaws close across its box.",
 "prefab":"TimberLog","name":"CargoLog"})
write("DeliveryLog", {
 "comment":"A log that rides on a truck from the start of a delivery and must never touch the ground: the Log component ends the level when it touches the object named Terrain. CargoSettle holds it in its place until the truck stands on its wheels at the start.",
 "prefab":"TimberLog","name":"DeliveryLog","components":[{"type":"Log"},{"type":"CargoSettle"}]})
write("CargoBarrel", {
 "comment":"A 200 l fuel barrel, 0.9 m tall, about 190 kg: the convex hull of its 10-sided cylinder (CargoHull), on the Cargo layer, tagged Cargo.",
 "name":"CargoBarrel","tag":"Cargo","layer":"Cargo",
 "components":[
  {"type":"RigidBody","mass":190,"angularDrag":1.0,"sleepThreshold":0.05,"interpolation":"Interpolate"},
  mesh("cylinder",radius=0.3,height=0.9,segments=10), paint((0.62,0.16,0.1)),
  {"type":"MeshCollider","convex":True,"sharedMaterial":"Barrel"},
  {"type":"CargoHull"},{"type":"CargoSettle"}],
 "children":[
  cyl("HoopTop",[0,0.28,0],0.305,0.04,DARK,segments=10),
  cyl("HoopBottom",[0,-0.28,0],0.305,0.04,DARK,segments=10),
  cyl("Lid",[0,0.451,0],0.26,0.01,(0.7,0.7,0.68),segments=10)]})

# ---------------- loader crane (shared by the logging and timber variants and the harvester)
L1=3.8; L2=3.6
REST1=-50; REST2=140
# The hydraulics' strength: the most each boom or jaw pushes with (N). A jaw holds its share of a log
# (4.8 kN for both) with room to spare; pressed against the bed, a stake or the ground the part pushes no
# harder and the crane stalls there instead of shoving the truck.
PUSH=6000
def part_body():
    return {"type":"RigidBody","isKinematic":True,"useGravity":False,"maxPushForce":PUSH}
def crane(kind, name, comment, color):
    head=[]
    rotator_q = r4(qmul(qx(-(REST1+REST2)), qy(90)))
    if kind=="harvester":
        # felling head: two arms that close round a trunk, a grip zone at each arm's tip, a saw bar
        # The arms are not solid: the head holds a cut trunk in its seat (HarvesterHeadTilt), and solid
        # claws would lift a dropped trunk off the bed as the open head rises past it.
        def arm(idn, nm, z, sign, pitch, zone):
            return obj(nm,[0,-0.25,z],[pitch,0,0],[part_body()],[
                box("Arm",[0,-0.45,0],[0.5,0.9,0.1],STEEL,layer=CRANE),
                box("Claw",[0,-0.88,0.12*sign],[0.5,0.08,0.28],DARK,layer=CRANE),
                obj("GripZone",[0,-0.7,0.35*sign],None,[{"type":"SphereCollider","radius":0.15,"isTrigger":True},{"type":"HarvesterHand"}],id=zone,layer=CRANE)],id=idn)
        # the felled trunk lies on the closed claws, through both closed grip zones: opening the head
        # swings the zones up and out of it as it drops
        head=[box("HeadFrame",[0,-0.12,0],[0.7,0.25,0.7],STEEL),
              box("SawBar",[0,-1.05,0],[0.9,0.05,0.12],DARK),
              obj("TrunkSeat",[0,-0.95,0],None,None,id="trunkSeat"),
              arm("jawTop","JawTop",-0.32,1,30,"zoneTop"),
              arm("jawBottom","JawBottom",0.32,-1,-34,"zoneBottom")]
    else:
        def jaw(idn, nm, z, sign, pitch):
            return obj(nm,[0,-0.3,z],[pitch,0,0],[part_body()],[
                box("Finger",[0,-0.55,0],[0.55,1.1,0.1],STEEL,collider=True,layer=CRANE),
                box("Tip",[0,-1.06,0.14*sign],[0.55,0.1,0.3],DARK,collider=True,layer=CRANE)],id=idn)
        head=[box("Hub",[0,-0.15,0],[0.35,0.3,0.5],DARK),
              jaw("jawTop","JawTop",-0.22,1,30),
              jaw("jawBottom","JawBottom",0.22,-1,-34),
              obj("Grip",[0,-0.95,0],None,[{"type":"BoxCollider","isTrigger":True,"size":[0.5,0.7,0.1]},
                  {"type":"CraneGrip","holdPushForce":PUSH,"tearOutDistance":1.0}],
                  comment="The space between the jaws' fingers: the log nearest its middle when the jaws close tight is held (CraneGrip).")]
    rotator=obj("Rotator",[0,0,L2],rotator_q,None,[cyl("Link",[0,0.1,0],0.08,0.35,DARK,segments=8)]+head,id="rotator")
    boom2=obj("Boom2",[0,0,L1],[REST2,0,0],[part_body()],[
        box("Jib",[0,0,L2/2],[0.26,0.26,L2],color,collider=True,layer=CRANE),
        cyl("Ram",[0,0.22,0.9],0.06,1.6,(0.75,0.75,0.78),rot=[90,0,0],segments=8),
        rotator],id="boom2")
    boom1=obj("Boom1",[0,0.5,0],[REST1,0,0],[part_body()],[
        box("Boom",[0,0,L1/2],[0.32,0.32,L1],color,collider=True,layer=CRANE),
        cyl("Ram",[0,-0.28,1.1],0.08,1.8,(0.75,0.75,0.78),rot=[90,0,0],segments=8),
        boom2],id="boom1")
    slew=obj("Slew",[0,1.3,0],None,None,[
        box("Turret",[0,0.2,0],[0.75,0.45,0.75],color),
        box("Seat",[0.55,0.25,-0.2],[0.35,0.5,0.4],DARK),
        boom1],id="slew")
    comps=[{"type":"AudioSource","id":"hyd","clip":"hydraulic","loop":True,"volume":0.6,"spatialBlend":1,"minDistance":4}]
    common={"hydSound":"hyd","rotTransform":"slew","unit1":"boom1","unit2":"boom2","unit3":"rotator","unit4_top":"jawTop","unit4_bottom":"jawBottom"}
    if kind=="timber":
        comps.append(dict({"type":"TimberTruckManipulator","sensitivity":2.0},**common))
    else:
        comps.append(dict({"type":"LoggingTruckManipulator","sensitivity":1.2},**common))
    if kind=="harvester":
        comps.append({"type":"HarvesterHandHandler","id":"head","hands":["zoneTop","zoneBottom"]})
        comps.append({"type":"HarvesterHeadTilt","handler":"head","seat":"trunkSeat"})
    def layered(o):
        o["layer"]=CRANE
        for ch in o.get("children",[]): layered(ch)
        return o
    slew=layered(slew)
    write(name, {"comment":comment,"name":name,"components":comps,"children":[
        cyl("Pillar",[0,0.65,0],0.22,1.3,DARK,segments=10),
        box("Foot",[0,0.05,0],[1.6,0.15,0.5],DARK),
        slew]})

crane("logging","LoggingCrane","The logging truck's knuckle-boom loader: slewing base, main boom (3.8 m), second boom (3.6 m), grapple rotator held level, two jaws that cradle a log between their tips. Booms and jaws are kinematic bodies on the Crane layer (they push only cargo). Its levers and joysticks are scene content (overrides of LoggingTruckManipulator).", STEEL)
crane("timber","TimberCrane","The timber truck's loader: the same six joints as the logging crane, moved by TimberTruckManipulator's rate-limited steps.", (0.2,0.45,0.3))
crane("harvester","HarvesterCrane","The harvester's crane with a felling head: two arms with a grip zone each (HarvesterHand), which close round a standing trunk; the scene gives the saw button and the trees container.", (0.9,0.5,0.1))

# ---------------- truck variants over the five trucks
# Each truck's figures as its prefab has them: root collider (centre z, length, height centre, height),
# the bed (top, rear and front z, width) and the objects that cover the bed.
TRUCKS={
 "Ural":{"root":(-0.1,7.4,2.0,2.2),"bed":(1.6,-3.75,0.55,2.45),"hide":["Chassis/Canvas"]},
 "Kraz":{"root":(-0.1,8.6,2.05,2.2),"bed":(1.495,-4.5,0.4,2.7),"hide":[]},
 "Maz":{"root":(-0.1,8.9,2.25,2.3),"bed":(1.64,-4.6,1.1,2.9),"hide":[]},
 "Zil":{"root":(-0.1,7.0,1.85,2.0),"bed":(1.33,-3.75,0.45,2.45),"hide":["Chassis/Canvas","Chassis/CanvasArch"]},
}
def figures(base):
    t=TRUCKS[base]; cz,L,cy,h=t["root"]; top,z0,z1,w=t["bed"]
    return t,cz,L,cy,h,top,z0,z1,w

def bed(base, stakes=3, log_bed=True):
    t,cz,L,cy,h,top,z0,z1,w=figures(base)
    mid=(z0+z1)/2; length=z1-z0
    parts=[box("BedBody",[0,top-0.4,mid],[w,0.8,length],(0.2,0.2,0.2),collider=True)]
    parts.append(box("Headboard",[0,top+0.65,z1+0.05],[w,1.3,0.1],(0.25,0.27,0.28),collider=True))
    for i in range(stakes):
        z=z1-0.2-i*(length-0.4)/(stakes-1)
        for x in (-(w/2-0.06),(w/2-0.06)):
            parts.append(box("Stake",[x,top+0.7,z],[0.1,1.4,0.1],(0.25,0.27,0.28),collider=True))
    load=6.6 if log_bed else length
    lz=z1-load/2-0.2 if log_bed else mid
    parts.append(obj("LoadBed",[0,top+0.75,lz],None,[
        {"type":"BoxCollider","size":[w-0.15,1.5,load],"isTrigger":True},{"type":"LogTrigger"},
        {"type":"LogsLoadTrigger","fallSound":"logfall"}]))
    parts.append(obj("LoadSpace",[0,top+1.0,lz],None,[
        {"type":"BoxCollider","size":[w+0.75,2.4,load+1.2],"isTrigger":True},{"type":"CargoCollider"}]))
    return parts

def variant(name, base, comment, children, components, camera_height=None):
    t,cz,L,cy,h,top,z0,z1,w=figures(base)
    front=cz+L/2
    root={} if camera_height is None else {"VdxCarCameraConfig":{"height":camera_height}}
    root["BoxCollider"]={"center":[0,cy,(z1+front)/2],"size":[w,h,front-z1]}
    ov={"":root}
    for path in t["hide"]: ov[path]={"MeshRenderer":{"color":[0,0,0,0],"blend":"Alpha"}}
    write(name,{"comment":comment,"prefab":base,"name":name,"components":components,"children":children,"overrides":ov})

def crane_mount(base, prefab):
    t,cz,L,cy,h,top,z0,z1,w=figures(base)
    return dict(obj("Crane",[0,top-0.1,z1-0.1],[0,180,0]),prefab=prefab)

variant("LoggingTruck","Ural","The logging truck: the Ural with a loader crane behind the cab and a log bed with stakes, a headboard, the load-bed trigger (LogTrigger, LogsLoadTrigger) and the load space (CargoCollider).",
  [crane_mount("Ural","LoggingCrane")]+bed("Ural"), [{"type":"CarEvacuation"},{"type":"LoggingTruckModification"}])
variant("TimberTruck","Maz","The timber truck: the Maz with the timber crane (rate-limited joints) behind the cab and a long log bed.",
  [crane_mount("Maz","TimberCrane")]+bed("Maz",4), [{"type":"CarEvacuation"},{"type":"TimberTruckModification"}])
variant("HarvesterTruck","Kraz","The harvester: the Kraz with a felling head on a crane behind the cab and a log bed to lay felled trunks on.",
  [crane_mount("Kraz","HarvesterCrane")]+bed("Kraz"), [{"type":"CarEvacuation"}], camera_height=5.4)

def barrel_bed(base):
    t,cz,L,cy,h,top,z0,z1,w=figures(base)
    mid=(z0+z1)/2; length=z1-z0
    return [box("BedBody",[0,top-0.4,mid],[w,0.8,length],(0.2,0.2,0.2),collider=True),
      box("SideL",[-(w/2-0.04),top+0.25,mid],[0.08,0.5,length],(0.3,0.33,0.3),collider=True),
      box("SideR",[(w/2-0.04),top+0.25,mid],[0.08,0.5,length],(0.3,0.33,0.3),collider=True),
      box("Tailgate",[0,top+0.25,z0+0.04],[w,0.5,0.08],(0.3,0.33,0.3),collider=True),
      box("Headboard",[0,top+0.5,z1-0.04],[w,1.0,0.08],(0.3,0.33,0.3),collider=True),
      obj("LoadBed",[0,top+0.6,mid],None,[{"type":"BoxCollider","size":[w-0.15,1.2,length-0.1],"isTrigger":True},{"type":"LogTrigger"},{"type":"LogsLoadTrigger","fallSound":"logfall"}]),
      obj("LoadSpace",[0,top+0.9,mid],None,[{"type":"BoxCollider","size":[w+0.55,2.2,length+0.9],"isTrigger":True},{"type":"CargoCollider"}])]
variant("BarrelTruck","Zil","The barrel truck: the Zil with a low-sided open bed for barrels (load-bed trigger, load space) and the collision notifier the damage budget counts.",
  barrel_bed("Zil"), [{"type":"CarEvacuation"}])

# tow truck: a boom over the rear, the hand 2.99 m up at its end and two tips that must both touch the car
TOW=(0.85,0.3,0.08)
def tow_parts(base):
    t,cz,L,cy,h,top,z0,z1,w=figures(base)
    rear=cz-L/2; hand=rear-0.65
    return [box("BedBody",[0,top-0.4,(z0+z1)/2],[w,0.8,z1-z0],(0.2,0.2,0.2),collider=True),
     box("TowBoom",[0,2.65,(z1-1.0+hand)/2],[0.3,0.3,(z1-1.0)-hand+0.1],TOW,rot=[17.3,0,0]),
     box("Winch",[0,top+0.25,z1-0.8],[0.8,0.5,0.6],DARK),
     box("Crossbar",[0,0.75,hand],[1.8,0.16,0.2],TOW),
     obj("TowHand",[0,2.99,hand],None,None,[box("Sheave",[0,0,0],[0.25,0.35,0.35],DARK)],id="hand"),
     obj("TipLeft",[-0.75,0.75,hand-0.3],None,[{"type":"BoxCollider","size":[0.4,0.6,0.8],"isTrigger":True},{"type":"Tow"}],id="tipL"),
     obj("TipRight",[0.75,0.75,hand-0.3],None,[{"type":"BoxCollider","size":[0.4,0.6,0.8],"isTrigger":True},{"type":"Tow"}],id="tipR"),
     obj("RopeStart",[0,2.9,hand],None,None,id="ropeStart")]
variant("TowTruck","Kraz","The tow truck: the Kraz with a tow boom over the rear, the tow hand 2.99 m up at its end (the coupling joint goes there) and two tow tips (Tow triggers) that must both touch the broken-down car; TowController sits next to the truck controller (the scene gives its attach button, dashboard Tow button and mission timer).",
  tow_parts("Kraz"), [{"type":"CarEvacuation"},{"type":"TowController","carHand":"hand","towTipLeft":"tipL","towTipRight":"tipR"}])

# ---------------- cars to evacuate: the tow eye sits where the coupling joint's row expects it
def towed(name, eye, ground, paint_c, comment, bumper=None):
    # eye: the connected anchor (car space); ground: car-space height of the ground under the wheels;
    # bumper: its height when the eye sits lower, on a bracket under it (else the bumper is the eye)
    zf=eye[2]; zr=zf-6.4; wheelbase=(zf-1.3, zr+1.5)
    wy=ground+0.55
    body=[box("Frame",[0,wy+0.1,(zf+zr)/2],[1.0,0.25,6.2],DARK),
          box("Hood",[0,wy+0.75,zf-0.8],[1.4,0.8,1.4],paint_c),
          box("Cab",[0,wy+1.25,zf-2.2],[2.3,1.35,1.5],paint_c),
          box("Glass",[0,wy+1.55,zf-1.44],[2.1,0.5,0.05],(0.35,0.45,0.55),),
          box("Bed",[0,wy+0.6,zr+2.0],[2.4,0.3,3.8],(0.3,0.3,0.28)),
          box("Bumper",[0,eye[1] if bumper is None else bumper,zf-0.1],[2.4,0.22,0.2],DARK),
          box("Hazard",[0,wy+1.95,zf-2.2],[0.5,0.08,0.3],(0.9,0.5,0.05),emission_=1)]
    if bumper is not None:
        body.append(box("TowEye",[0,(eye[1]+bumper)/2,zf-0.05],[0.5,bumper-eye[1]+0.1,0.16],DARK))
    for b in body:
        b.pop("emission_",None)
    wheels=[]; models=[]; wcs=[]; wms=[]
    for i,(x,z) in enumerate([(-1.0,wheelbase[0]),(1.0,wheelbase[0]),(-1.0,wheelbase[1]),(1.0,wheelbase[1])]):
        wms.append("wm%d"%i); wcs.append("wc%d"%i)
        models.append(obj("W%d"%i,[x,wy,z],None,None,[cyl("Tyre",[0,0,0],0.55,0.4,(0.1,0.1,0.1),rot=[0,0,90],segments=12),
            box("Rim",[0,0,0],[0.42,0.6,0.19],(0.5,0.5,0.5))],id="wm%d"%i))
        wheels.append(obj("C%d"%i,[x,wy+0.15,z],None,[{"type":"WheelCollider","mass":40,"radius":0.55,"wheelDampingRate":0.3,
            "suspensionDistance":0.3,"forceAppPointDistance":0.2,"suspensionSpring":{"spring":90000,"damper":8000,"targetPosition":0.3},
            "forwardFriction":{"extremumSlip":0.4,"extremumValue":1,"asymptoteSlip":0.8,"asymptoteValue":0.75,"stiffness":1},
            "sidewaysFriction":{"extremumSlip":0.25,"extremumValue":1,"asymptoteSlip":0.5,"asymptoteValue":0.75,"stiffness":1}}],id="wc%d"%i))
    write(name,{"comment":comment,"name":name,"tag":"CarToEvacuate",
      "components":[{"type":"RigidBody","mass":4500,"angularDrag":0.2,"interpolation":"Interpolate"},
        {"type":"BoxCollider","center":[0,wy+0.9,(zf+zr)/2],"size":[2.4,1.6,6.4]},
        {"type":"CarEvacuation"},
        {"type":"VdxTruckTrailer","centerOfMass":"com","wheelTransforms":wms,"wheelColliders":wcs}],
      "children":[obj("COM",[0,wy+0.4,(zf+zr)/2],id="com"),obj("Body",None,None,None,body),
        obj("Wheel Models",None,None,None,models),obj("Wheel Colliders",None,None,None,wheels)]})

towed("FullUral",[0,0,8.96],-0.5,(0.3,0.38,0.25),"A broken-down Ural, 4.5 t, to be towed: its tow eye, on a bracket under the front bumper, is at (0, 0, 8.96) in its own space, where the coupling joint's FullUral row hooks it, 0.5 m above the ground. The tow hand 2.99 m up the truck holds the eye about 1 m up, so the Ural rides on its rear wheels with its front wheels lifted clear and its nose up a few degrees. Rolls on four free wheel colliders.",bumper=0.5)
towed("HarvesterToEvacuate",[0,2.34,8.2],-0.65,(0.75,0.45,0.1),"A broken-down harvester carrier to be towed: its tow eye is at (0, 2.34, 8.2) in its own space, where the coupling joint's HarvesterTo row hooks it.")

# ---------------- breakables
def breakable(name, comment, parts, solid, trigger, force):
    write(name,{"comment":comment,"name":name,
      "components":[{"type":"BoxCollider","center":solid[0],"size":solid[1]},
                    {"type":"BoxCollider","center":trigger[0],"size":trigger[1],"isTrigger":True},
                    {"type":"BreakableObject","destrucitonForce":force}],
      "children":parts})
breakable("Fence","A 3 m section of split-rail fence: knocked loose and thrown when the player's truck drives into it.",
  [box("PostL",[-1.45,0.6,0],[0.12,1.2,0.12],(0.45,0.33,0.2)),box("PostR",[1.45,0.6,0],[0.12,1.2,0.12],(0.45,0.33,0.2)),
   box("RailTop",[0,0.95,0],[3.0,0.1,0.08],(0.55,0.42,0.27),rot=[0,0,2]),box("RailLow",[0,0.5,0],[3.0,0.1,0.08],(0.55,0.42,0.27),rot=[0,0,-3])],
  [[0,0.6,0],[3.0,1.2,0.15]],[[0,0.7,0],[3.3,1.4,0.9]],900)
breakable("RoadSign","A road sign on a post: knocked flying by the player's truck.",
  [box("Post",[0,1.1,0],[0.08,2.2,0.08],(0.6,0.6,0.6)),box("Plate",[0,2.0,-0.05],[0.7,0.7,0.03],(0.95,0.95,0.95)),
   box("Border",[0,2.0,-0.04],[0.76,0.76,0.02],(0.8,0.1,0.1))],
  [[0,1.1,0],[0.2,2.2,0.2]],[[0,1.1,0],[0.9,2.4,0.9]],500)
breakable("Crate","A wooden crate: knocked loose by the player's truck.",
  [box("Box",[0,0.5,0],[1.0,1.0,1.0],WOOD),box("Slat",[0,0.5,-0.51],[1.02,0.12,0.02],(0.55,0.42,0.27)),
   box("Slat2",[0,0.5,0.51],[1.02,0.12,0.02],(0.55,0.42,0.27))],
  [[0,0.5,0],[1.0,1.0,1.0]],[[0,0.5,0],[1.5,1.2,1.5]],700)

# ---------------- felling area trees: one object per tree (the felling head's preparation moves every object)
write("FellingSpruce",{"comment":"A spruce of a felling area, one object (TreesKostil turns every object under the area into a tree): the forest's spruce at half size, about 11 m, its origin 3 m up the trunk where the middle of the 6 m log TreesKostil stands beside it goes, so the log's foot is on the ground.",
  "name":"Spruce","scale":[0.5,0.5,0.5],"components":[{"type":"MeshFilter"},{"type":"MeshRenderer"},
    {"type":"TreeModelMesh","model":"spruce","foot":[0,-6,0]}]})
write("HarvesterLog",{"comment":"The grabbable trunk TreesKostil stands beside each tree of a felling area: tagged Tree, named with Log, on the Cargo layer, drawn only once cut. Its collider is the box it is drawn as, so a felled trunk lies still where it is laid.",
  "name":"TreeLog","tag":"Tree","layer":"Cargo",
  "components":[mesh("box",size=[0.34,0.34,6.0]),paint(BARK,enabled=False),
    {"type":"BoxCollider","size":[0.34,0.34,6.0]}]})
