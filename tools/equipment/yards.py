import json, copy, sys, os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parts import *
SRC=sys.argv[1]; OUT=sys.argv[2]
tt=json.load(open(os.path.join(SRC,'scenes/testtrack.json')))
gm=json.load(open(os.path.join(SRC,'scenes/game.json')))
T={o['name']:o for o in tt['objects']}
G={o.get('name'):o for o in gm['objects']}
HUD=json.load(open(os.path.join(SRC,'prefabs/LevelHUD.json')))
def rect(amin,amax,pos,size,pivot=None):
    r={"type":"RectTransform","anchorMin":amin,"anchorMax":amax,"anchoredPosition":pos,"sizeDelta":size}
    if pivot: r["pivot"]=pivot
    return r
def label(text,size=20,color=(1,1,1,1)):
    return obj("Label",None,None,[rect([0,0],[1,1],[0,0],[0,0]),{"type":"UiText","text":text,"fontSize":size,"color":list(color),"alignment":"MiddleCenter"}])
def button(idn,name,amin,pos,size,text,calls,color=(0.16,0.2,0.24,0.85),**kw):
    return obj(name,None,None,[rect(amin,amin,pos,size),{"type":"UiImage","color":list(color)},{"type":"Button","onClick":calls}],[label(text)],id=idn,**kw)
def joystick(idn,name,pos,axis):
    return obj(name,None,None,[rect([0,1],[0,1],[pos[0],-pos[1]],[200,200]),{"type":"UiImage","color":[0.1,0.1,0.1,0.45]},
        {"type":"OnScreenJoystick","horizontalAxis":axis,"knob":idn+"/Knob","radius":80}],
        [obj("Knob",None,None,[rect([0.5,0.5],[0.5,0.5],[0,0],[80,80]),{"type":"UiImage","color":[0.9,0.75,0.2,0.9],"raycastTarget":False}]),
         obj("Caption",None,None,[rect([0.5,0],[0.5,0],[0,-40],[220,30]),{"type":"UiText","text":"SLEW" if "Stick" in axis else "GRAPPLE","fontSize":18,"alignment":"MiddleCenter"}])],id=idn)
def lever(idn,name,x,text,keyAxis,kind):
    return obj(name,None,None,[rect([1,1],[1,1],[x,-200],[70,300]),{"type":"UiImage","color":[0.1,0.1,0.1,0.45]},
        {"type":"Scrollbar","handleRect":idn+"/Handle","direction":"TopToBottom","size":0.2},
        {"type":kind,"keyAxis":keyAxis}],
        [obj("Handle",None,None,[rect([0,0],[1,1],[0,0],[0,0]),{"type":"UiImage","color":[0.9,0.75,0.2,0.95],"raycastTarget":False}]),
         obj("Caption",None,None,[rect([0.5,1],[0.5,1],[0,18],[110,30]),{"type":"UiText","text":text,"fontSize":18,"alignment":"MiddleCenter"}])],id=idn)

# The panels are then laid out as the level HUD is by tools/equipment/yard_hud.py (run it after this).
def base_ui(extra_drive, crane_panel=None, extra=None):
    ui=copy.deepcopy(T['UI']); ui['id']='ui'
    kids={c['name']:c for c in ui['children']}
    drive=obj("DrivePanel",None,None,[rect([0,0],[1,1],[0,0],[0,0])],[kids['TouchControls'],kids['Dashboard'],kids['Switches']]+extra_drive,id="drivePanel")
    children=[kids['DirtOverlay'],drive]
    if crane_panel: children.append(crane_panel)
    lu={c['name']:c for c in HUD['children']}
    gg=copy.deepcopy(lu['GameGUI'])
    lose=json.loads(json.dumps(lu['LoseScreen']).replace('"target": "hud"','"target": "level"'))
    children+= [gg, lose, copy.deepcopy(lu['LostLogMessage'])]
    if extra: children+=extra
    ui['children']=children
    ui['components']=[{"type":"Canvas"},{"type":"CranePanelSwitch","cranePanel":"cranePanel" if crane_panel else None,"drivePanel":"drivePanel"}]
    return ui

def crane_panel(kind):
    k="LoggingTruckManipulatorScrollbar" if kind!="timber" else "ManipulatorScrollbar"
    kids=[joystick("joySlew","SlewStick",[150,150],"RotationStickHor3"),
          joystick("joyHand","GrappleStick",[400,150],"RotationHandHor3"),
          lever("lever1","BoomLever",-330,"BOOM","CraneBoom",k),
          lever("lever2","JibLever",-220,"JIB","CraneJib",k),
          lever("lever4","JawsLever",-110,"JAWS" if kind!="harvester" else "HEAD","CraneJaws",k),
          button("driveButton","DriveButton",[0,1],[90,-292],[150,56],"DRIVE",[{"target":"ui","method":"ShowDrive"}])]
    if kind=="harvester":
        kids.append(button("sawButton","SawButton",[1,1],[-470,-120],[120,70],"SAW",[{"target":"truck/Crane","method":"ButtonSawClicked"}],color=(0.6,0.15,0.1,0.9)))
    return obj("CranePanel",None,None,[rect([0,0],[1,1],[0,0],[0,0])],kids,id="cranePanel",active=False)

def level_objects(story_task, crane=True):
    level=copy.deepcopy(G['Level'])
    c=level['components'][0]
    c.update({"pull":"pool","winMenu":None,"taskCompletionMenu":None,"taskController":"tasks","moneyText":None,
              "lose_screen":"ui/LoseScreen","lostLogMessage":"ui/LostLogMessage","textManager":"missionTextManager",
              "commonGUI":None,"commonCarGUI":None,"loggingTruckSwitchButton":"ui/DrivePanel/CraneButton" if crane else None,
              "lowOnButton":None,"lowOffButton":None,"diffLockOnButton":None,"diffLockOffButton":None,
              "DirtImage":"ui/DirtOverlay/DirtImage","cars":["truck"],"playerCar":"truck"})
    tasks={"name":"Tasks","id":"tasks","components":[{"type":"TaskController","lose_screen":"ui/LoseScreen",
           "textManager":"missionTextManager","gameGUI":"ui/GameGUI","story":[story_task],"career":[story_task]},
           {"type":"SphereCollider","radius":1,"isTrigger":True}]}
    objs=[copy.deepcopy(G['Sounds']),copy.deepcopy(G['Pool']),tasks,copy.deepcopy(G['MissionTextManager']),level]
    return objs

def truck(prefab, car_type, overrides, pos=(0,0.15,0), rot=(0,0,0)):
    ov={"":{"VdxCarControllerV2":{"mobileController":True}}}
    ov.update(overrides)
    return {"prefab":prefab,"id":"truck","name":prefab,"position":list(pos),"rotation":list(rot),
            "components":[{"type":"CarView","carType":car_type,"view":"truck"}],"overrides":ov}

def road(name, points, width=7):
    # straight strips between consecutive points (x, z)
    out=[]
    for i in range(len(points)-1):
        (x0,z0),(x1,z1)=points[i],points[i+1]
        import math
        L=math.hypot(x1-x0,z1-z0); yaw=math.degrees(math.atan2(x1-x0,z1-z0))
        out.append(obj("%s%d"%(name,i),[(x0+x1)/2,0.015+0.001*(i%2),(z0+z1)/2],[0,yaw,0],
            [mesh("plane",size=[width,1,L+width*0.3]),paint((0.47,0.4,0.29))]))
    return obj(name,None,None,None,out)

def bumps(zs):
    out=[]
    for i,z in enumerate(zs):
        x = -1.6 if i%2 else 1.6
        out.append(obj("Hump%d"%i,[x,-0.44,z],[0,0,90],[mesh("cylinder",radius=0.5,height=3.2,segments=12),paint((0.42,0.36,0.26)),
            {"type":"CapsuleCollider","radius":0.5,"height":3.2,"direction":1}]))
    return obj("Washboard",None,None,None,out)

def scene(name, comment, objects):
    base=[copy.deepcopy(T[k]) for k in ('Mood','Sun','Terrain','Skidmarks')]
    cam=copy.deepcopy(T['Main Camera'])
    d={"comment":comment,"objects":base+[cam]+objects}
    with open(os.path.join(OUT,name+'.json'),'w') as f: json.dump(d,f,indent=1); f.write('\n')

def task(desc, action="Default", radius=0, position=None, car="Ural"):
    t={"radius":radius,"reward":500,"description":desc,"carType":car,"actionRequired":action,"rain":False,"night":False}
    if position: t["position"]=position
    return t

crane_button=button("craneButton","CraneButton",[0,1],[90,-40],[150,56],"CRANE",[{"target":"ui","method":"ShowCrane"}])
def crane_overrides(kind):
    comp="TimberTruckManipulator" if kind=="timber" else "LoggingTruckManipulator"
    o={"unit1Scroll":"lever1","unit2Scroll":"lever2","unit4Scroll":"lever4"}
    if kind!="timber": o["rotateJoystick"]="joySlew"
    ov={"Crane":{comp:o}}
    if kind=="harvester":
        ov["Crane"]["HarvesterHandHandler"]={"buttonSaw":"sawButton","treesContainer":"felledTrees"}
    return ov

# ---- the log yard: a pile of three logs beside the crane truck, a washboard dirt road
pile=[]
for i,(x,y) in enumerate([(3.2,0.19),(3.9,0.19),(4.6,0.19)]):
    pile.append({"prefab":"CargoLog","name":"PileLog%d"%i,"position":[x,y,-1.2]})
scene("yard_logs","Log yard: the logging truck (crane behind the cab) beside a pile of three logs, and a 300 m dirt road with washboard humps. CRANE switches to the crane panel: SLEW and GRAPPLE joysticks, BOOM, JIB and JAWS levers (keys Z/X, N/M, R/F, T/G, Y/H).",
  [truck("LoggingTruck","Ural",crane_overrides("logging")), obj("Pile",None,None,None,pile),
   road("Road",[(0,-10),(0,300)]), bumps([40+12*i for i in range(16)]),
   base_ui([crane_button],crane_panel("logging"))]+level_objects(task("Load the three logs with the crane\\nthen drive them down the road")))

# ---- the felling area
trees=[obj("Spruce%d"%i,[x,3.0,z],None,None) for i,(x,z) in enumerate([(3.6,-2.6),(5.5,1.5),(4.8,-6.0),(7.2,-2.0)])]
for t in trees: t.update({"prefab":"FellingSpruce"})
scene("yard_felling","Felling area: the harvester truck beside four spruces prepared for felling (TreesKostil). Close the head round a trunk (HEAD lever), press SAW, swing the trunk over the bed and open the head.",
  [truck("HarvesterTruck","Kraz",crane_overrides("harvester")),
   obj("FellingArea",[40,0,-30],None,[{"type":"TreesKostil","treesContainer":"felledTrees","log":"logTemplate"}],
       [dict(t,position=[t["position"][0]-40,t["position"][1],t["position"][2]+30]) for t in trees]),
   obj("FelledTrees",None,None,None,id="felledTrees"),
   dict({"prefab":"HarvesterLog","id":"logTemplate","active":False,"position":[0,-50,0]}),
   road("Road",[(0,-10),(0,200)]),
   base_ui([crane_button],crane_panel("harvester"))]+level_objects(task("Fell a spruce and lay it on the bed",car="Kraz")))

# ---- the barrel run: four barrels on the bed, a dirt road with humps, posts to knock and breakables
barrels=[{"prefab":"CargoBarrel","name":"Barrel%d"%i,"position":[x,1.33+0.47,z]} for i,(x,z) in enumerate([(-0.305,0.06),(0.305,0.06),(-0.305,-0.55),(0.305,-0.55)])]
posts=[obj("Post%d"%i,[x,1.0,z],None,[mesh("box",size=[0.5,2.0,0.5]),paint((0.55,0.55,0.52)),{"type":"BoxCollider","size":[0.5,2.0,0.5]}])
       for i,(x,z) in enumerate([(0,70),(0,120),(0,170)])]
breakables=[{"prefab":"Fence","name":"Fence%d"%i,"position":[5.5,0,30+9*i]} for i in range(3)]+\
           [{"prefab":"RoadSign","name":"Sign","position":[-4.8,0,45]},{"prefab":"Crate","name":"Crate","position":[4.2,0,60]}]
damage_panel=obj("DamagePanel",None,None,[rect([1,1],[1,1],[-120,-110],[180,56]),{"type":"UiImage","color":[0.35,0.08,0.05,0.7],"raycastTarget":False}],
   [obj("DamageText",None,None,[rect([0,0],[1,1],[0,0],[0,0]),{"type":"UiText","text":"3/3","fontSize":30,"alignment":"MiddleCenter"}],id="damageText")],id="damagePanel",active=False)
damage_panel2=copy.deepcopy(damage_panel); damage_panel2["id"]="damagePanel2"; damage_panel2["name"]="DamagePanel20"
damage_panel2["children"][0]["id"]="damageText2"
scene("yard_barrels","Barrel run: the barrel truck with four barrels on its bed in a barrel delivery with a damage budget of three knocks (counter top right); a dirt road with humps, fences, a sign and a crate to knock loose, and three concrete posts on the road.",
  [truck("BarrelTruck","Zil",{}), obj("Cargo",None,None,None,barrels),
   road("Road",[(0,-10),(0,300)]), bumps([40+12*i for i in range(16)]), obj("Posts",None,None,None,posts), obj("Breakables",None,None,None,breakables),
   obj("Damage",None,None,[{"type":"DamageController","damageObj":"ui/DamagePanel","damageText":"damageText","damageObj2":"ui/DamagePanel20","damageText2":"damageText2","levels":[0],"collisionsCount":3}]),
   base_ui([],None,[damage_panel,damage_panel2])]+level_objects(task("Bring the barrels to the depot\\nThree hard knocks and the load is lost","BarrelDelivery",car="Zil"),crane=False))

# ---- the tow job: a broken-down Ural behind the tow truck, a road with a bend to the depot
import math
bend=[(0,-20),(0,120)]+[(40-40*math.cos(math.radians(a)),120+40*math.sin(math.radians(a))) for a in range(15,91,15)]+[(200,160),(320,160)]
attach=obj("AttachButton",None,None,[rect([0,1],[0,1],[480,-110],[150,64]),{"type":"UiImage","color":[0.16,0.3,0.2,0.9]},
   {"type":"Button","onClick":[{"target":"truck","method":"ClickedAttach"}]}],[label("ATTACH",22)],id="attachButton")
gear=obj("TowGearLever",None,None,[rect([0,1],[0,1],[480,-190],[150,64]),{"type":"UiImage","color":[0.2,0.2,0.25,0.9]},
   {"type":"Button"},{"type":"Scrollbar","handleRect":"towGear/Handle","direction":"BottomToTop","size":0.5},
   {"type":"TowGear","gearBoxScrollbar":"towGear","gearBoxButton":"towGear"}],
   [obj("Handle",None,None,[rect([0,0],[1,1],[0,0],[0,0]),{"type":"UiImage","color":[0.9,0.75,0.2,0.8],"raycastTarget":False}]),label("F / R",18)],id="towGear")
depot=obj("Depot",[320,0.5,160],None,[{"type":"SphereCollider","radius":10,"isTrigger":True},{"type":"FinishMission"},{"type":"EvacuationZone"}],
   [obj("Pad",[0,-0.48,0],None,[mesh("cylinder",radius=10,height=0.04,segments=24),paint((0.2,0.6,0.3,0.5),blend="Alpha",shading="Unlit")])],id="depot",active=False)
scene("yard_tow","Tow job: the tow truck in front of a broken-down Ural whose front both tow tips touch. TOW on the dashboard, then ATTACH, couples it (a 30 s penalty for hard knocks on the mission clock); coupling shows the depot at the end of a road with a bend.",
  [truck("TowTruck","Kraz",{"":{"TowController":{"attachCar":"attachButton","towObject":"ui/DrivePanel/Switches/TowButton","timer":"storyTimer"}}}),
   {"prefab":"FullUral","name":"FullUral","position":[0,0.65,-4.4-0.65-0.05-8.96]},
   road("Road",bend), depot,
   obj("Retarget",None,None,[{"type":"SetNewTarget","newTarget":"depot"}]),
   {"name":"StoryTimer","id":"storyTimer","components":[{"type":"StoryTimer","timerText":"ui/GameGUI/StoryTimerPanel/StoryTimerText","timerObj":"ui/GameGUI/StoryTimerPanel","levels":[0],"time":[600]}]},
   obj("Rope",None,None,[{"type":"LineRenderer","startColor":[0.1,0.1,0.1,1],"endColor":[0.1,0.1,0.1,1]},{"type":"Rope","startPosition":"truck/RopeStart","endPosition":"FullUral/Body/Bumper","width":0.05}]),
   base_ui([attach,gear])]+level_objects(task("Tow the broken-down Ural to the depot","Default",car="Kraz"),crane=False))
