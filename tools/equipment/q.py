import math
def qmul(a,b):
    ax,ay,az,aw=a; bx,by,bz,bw=b
    return (aw*bx+ax*bw+ay*bz-az*by, aw*by-ax*bz+ay*bw+az*bx, aw*bz+ax*by-ay*bx+az*bw, aw*bw-ax*bx-ay*by-az*bz)
def qx(d): r=math.radians(d)/2; return (math.sin(r),0,0,math.cos(r))
def qy(d): r=math.radians(d)/2; return (0,math.sin(r),0,math.cos(r))
def qz(d): r=math.radians(d)/2; return (0,0,math.sin(r),math.cos(r))
def euler(x,y,z): return qmul(qmul(qy(y),qx(x)),qz(z))
def r4(q): return [round(v,6) for v in q]
