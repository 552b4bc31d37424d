import json, math, sys, os
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from q import *

def mesh(shape, **kw):
    c={"type":"MeshFilter","shape":shape}
    c.update(kw); return c
def paint(color, **kw):
    c={"type":"MeshRenderer","color":list(color)+([1] if len(color)==3 else [])}
    c.update(kw); return c
def obj(name, pos=None, rot=None, comps=None, children=None, **kw):
    o={"name":name}
    if pos is not None: o["position"]=[round(v,4) for v in pos]
    if rot is not None: o["rotation"]=rot if len(rot)==4 else [round(v,4) for v in rot]
    o.update(kw)
    if comps: o["components"]=comps
    if children: o["children"]=children
    return o
def box(name,pos,size,color,collider=False,trigger=False,layer=None,rot=None,material=None,**kw):
    comps=[mesh("box",size=list(size)),paint(color)]
    if collider:
        c={"type":"BoxCollider","size":list(size)}
        if trigger: c["isTrigger"]=True
        if material: c["sharedMaterial"]=material
        comps.append(c)
    o=obj(name,pos,rot,comps,**kw)
    if layer is not None: o["layer"]=layer
    return o
def cyl(name,pos,radius,height,color,rot=None,segments=12,**kw):
    return obj(name,pos,rot,[mesh("cylinder",radius=radius,height=height,segments=segments),paint(color)],**kw)

STEEL=(0.85,0.62,0.12)   # crane yellow-orange
DARK=(0.16,0.16,0.17)
BARK=(0.36,0.25,0.16)
WOOD=(0.78,0.66,0.45)
