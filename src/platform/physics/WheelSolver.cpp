#include "platform/physics/WheelSolver.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/WheelSlip.h"

namespace taiga {
namespace {

// The body's motion as the sub-steps change it: velocity, drift of position and orientation since the
// step began, and the impulse summed for the world.
struct Motion {
  const VehicleBody& body;
  Vector3 v, w;
  Vector3 dx, dTheta;
  VehicleImpulse sum;

  Vector3 Com() const { return body.centerOfMass + dx; }
  Vector3 Displaced(Vector3 p) const { return p + dx + Vector3::Cross(dTheta, p - body.centerOfMass); }
  Vector3 PointVelocity(Vector3 p) const { return v + Vector3::Cross(w, p - Com()); }
  /// 1 / effective mass of the body at p along unit dir.
  float InverseMassAt(Vector3 p, Vector3 dir) const {
    Vector3 rc = Vector3::Cross(p - Com(), dir);
    return 1.0f / body.mass + Vector3::Dot(rc, body.inverseInertiaWorld * rc);
  }
  void ApplyImpulse(Vector3 j, Vector3 at) {
    Vector3 torque = Vector3::Cross(at - Com(), j);
    v += j / body.mass;
    w += body.inverseInertiaWorld * torque;
    sum.linear += j;
    sum.angular += torque;
  }
};

float SpinInertia(const WheelDesc& d) { return std::max(0.5f * d.mass * d.radius * d.radius, 1e-4f); }

// Motor and spin damping (implicit, so any damping rate is stable), then the brake, which can only bring
// the wheel to rest and hold it there. Returns the brake's unused capacity in rad/s, or -1 when the
// brake could not stop the wheel.
// The rolling resistance of the ground (`load` N) works on the spin like a light brake.
float Spin(Wheel& wheel, float h, float load) {
  const WheelDesc& d = wheel.desc;
  const float inertia = SpinInertia(d);
  float& omega = wheel.state.angularVelocity;
  omega = (omega + d.motorTorque * h / inertia) / (1.0f + std::max(d.wheelDampingRate, 0.0f) * h / inertia);
  const float resistance = std::max(d.rollingResistance, 0.0f) * load * d.radius;
  const float brake = (std::max(d.brakeTorque, 0.0f) + resistance) * h / inertia;
  if (brake > 0 && std::fabs(omega) <= brake) {
    float left = brake - std::fabs(omega);
    omega = 0;
    return left;
  }
  omega -= std::copysign(brake, omega);
  return -1;
}

// Friction coefficient available at this slip: the curve times stiffness; at walking pace the tyre
// sticks up to its peak value so a parked vehicle neither creeps nor slides down a slope.
float Grip(const WheelFrictionCurve& curve, float slip, float stick) {
  return curve.stiffness * std::max(curve.Evaluate(slip), stick * curve.extremumValue);
}

struct Contact {
  Vector3 up, point, application;
  float position;  ///< wheel centre below the suspension top, m
  bool grounded;
};

// Soft ground lets the tyre sink by the surface's depth scaled by the wheel's load: the wheel rides lower.
float SinkDepth(const Wheel& wheel) {
  return std::max(wheel.desc.sinkage, 0.0f) * Mathf::Clamp01(wheel.state.force / WheelSolver::kSinkLoad);
}

Contact FindContact(const Motion& m, const Wheel& wheel, const WheelGround& g, Vector3 top, Quaternion frame) {
  Contact c{};
  c.up = frame * Vector3::up();
  const float cosine = Vector3::Dot(c.up, g.normal);
  if (!g.hit || cosine < 0.2f) return c;
  const Vector3 p = m.Displaced(top);
  // Distance down the strut to the ground (sunk in by the tyre's sinkage).
  const float along = Vector3::Dot(p - g.point, g.normal) / cosine + SinkDepth(wheel);
  c.position = along - wheel.desc.radius;
  c.grounded = c.position <= wheel.desc.suspensionDistance && along >= 0;
  c.point = p - c.up * along;
  c.application = c.point + c.up * wheel.desc.forceAppPointDistance;
  return c;
}

// Spring and damper along the ground normal. Returns their load in N (the bump stop comes in the passes).
float Suspension(Motion& m, WheelState& s, const WheelDesc& d, const WheelGround& g, const Contact& c, float h) {
  const float cosine = Vector3::Dot(c.up, g.normal);
  const float extensionRate = Vector3::Dot(m.PointVelocity(c.point) - g.groundVelocity, g.normal) / cosine;
  const float rest = d.suspensionDistance * (1.0f - Mathf::Clamp01(d.targetPosition));
  const float load = std::max(0.0f, d.spring * (rest - std::max(c.position, 0.0f)) - d.damper * extensionRate);
  m.ApplyImpulse(g.normal * (load * h), c.application);
  s.impulse += g.normal * (load * h);
  return load;
}

// One wheel's tyre within a sub-step: its contact frame, load, friction limits and the impulse summed
// over the solver's passes.
struct Tyre {
  Wheel* wheel = nullptr;
  const WheelGround* ground = nullptr;
  Contact contact;
  Vector3 forward, side;
  float springLoad = 0;          ///< N, from spring and damper
  float bumpSum = 0;             ///< N s the bump stop has pushed so far (travel used up)
  float gripF = 0, gripS = 0;    ///< friction coefficients at the present slips
  float peakF = 0, peakS = 0;    ///< coefficients at the curves' peaks: the axes of the friction ellipse
  float kF = 0, kS = 0, kN = 0;  ///< inverse effective masses along forward, side (at the tyre) and normal (hub)
  float brakeLeft = -1;          ///< unused brake capacity (rad/s) holding a locked wheel, -1 when turning
  float spinBefore = 0;          ///< rad/s after motor and brake
  float sumF = 0, sumS = 0;      ///< impulses applied so far, N s
  float holdF = 0, holdS = 0;    ///< contact velocity (m/s) a held tyre aims for, back towards its spot
};

// Velocities only stop a parked truck within the step: whatever pushes it after the wheels (the load
// resting on its bed, the crane, the world's contacts) would be left over as a slow creep. So a tyre the
// brake holds at rest keeps the spot it stands on and aims its contact back at it, a fraction of the drift
// per step, within the grip it has: the truck holds its place instead of only its speed.
void Hold(const Motion& m, Tyre& t, float vLong, float vLat, float dt) {
  constexpr float kReturn = 0.5f, kMaxReturn = 0.3f;
  WheelState& s = t.wheel->state;
  const bool still = t.ground->groundVelocity.sqrMagnitude() < 1e-6f;
  if (t.brakeLeft < 0 || !still || std::sqrt(vLong * vLong + vLat * vLat) > WheelSolver::kHoldSpeed) {
    s.held = false;
    return;
  }
  // Where the tyre stood when the step began (the sub-steps' own drift is not yet the truck's).
  const Vector3 at = t.contact.application - m.dx;
  if (!s.held || (at - s.holdPoint).magnitude() > WheelSolver::kHoldSlip) {
    s.held = true;
    s.holdPoint = at;
  }
  const Vector3 drift = at - s.holdPoint;
  t.holdF = Mathf::Clamp(-kReturn * Vector3::Dot(drift, t.forward) / dt, -kMaxReturn, kMaxReturn);
  t.holdS = Mathf::Clamp(-kReturn * Vector3::Dot(drift, t.side) / dt, -kMaxReturn, kMaxReturn);
}

// A sunk tyre pushes the soft ground ahead of it: a drag against the contact's motion that grows with the
// sinkage and with speed up to 1 m/s, never more than stops the contact within the sub-step.
void Bulldoze(Motion& m, Tyre& t, float vLong, float vLat, float load, float h) {
  const WheelDesc& d = t.wheel->desc;
  const float sink = t.wheel->state.sinkage;
  const float speed = std::sqrt(vLong * vLong + vLat * vLat);
  if (d.bulldozing <= 0 || sink <= 0 || speed < 1e-4f) return;
  const Vector3 dir = (t.forward * vLong + t.side * vLat) / speed;
  const float force = d.bulldozing * (sink / std::max(d.radius, 0.05f)) * load * std::min(speed, 1.0f);
  const float impulse = std::min(force * h, speed / m.InverseMassAt(t.contact.application, dir));
  m.ApplyImpulse(dir * -impulse, t.contact.application);
  t.wheel->state.impulse += dir * -impulse;
}

// Motor, brake, slips and friction limits, from the velocities after the suspension impulses.
void PrepareTyre(Motion& m, Tyre& t, Quaternion frame, float load, float h, float dt) {
  t.springLoad = load;
  Wheel& wheel = *t.wheel;
  const WheelDesc& d = wheel.desc;
  WheelState& s = wheel.state;
  const Vector3 n = t.ground->normal;
  const Vector3 heading = frame * Vector3::forward();
  t.forward = (heading - n * Vector3::Dot(heading, n)).normalized();
  t.side = Vector3::Cross(n, t.forward);
  const Vector3 vc = m.PointVelocity(t.contact.application) - t.ground->groundVelocity;
  const float vLong = Vector3::Dot(vc, t.forward), vLat = Vector3::Dot(vc, t.side);
  t.brakeLeft = Spin(wheel, h, load);
  t.spinBefore = s.angularVelocity;
  Hold(m, t, vLong, vLat, dt);
  const float surface = s.angularVelocity * d.radius;
  s.forwardSlip = WheelSlip::Forward(surface, vLong);
  s.sidewaysSlip = WheelSlip::Sideways(vLat, vLong);
  s.forwardDir = t.forward;
  s.sidewaysDir = t.side;
  const float stick = Mathf::Clamp01(1.0f - std::max(std::fabs(vLong), std::fabs(surface)) / WheelSolver::kStickSpeed);
  t.gripF = Grip(d.forwardFriction, s.forwardSlip, stick);
  t.gripS = Grip(d.sidewaysFriction, s.sidewaysSlip, stick);
  t.peakF = d.forwardFriction.stiffness * std::max(d.forwardFriction.extremumValue, d.forwardFriction.asymptoteValue);
  t.peakS = d.sidewaysFriction.stiffness * std::max(d.sidewaysFriction.extremumValue, d.sidewaysFriction.asymptoteValue);
  // The body's centre of mass moves only between sub-steps, so its effective masses hold for every pass.
  t.kF = m.InverseMassAt(t.contact.application, t.forward);
  t.kS = m.InverseMassAt(t.contact.application, t.side);
  if (t.contact.position < 0) t.kN = m.InverseMassAt(t.contact.point, n);
  Bulldoze(m, t, vLong, vLat, load, h);
}

// With the travel used up the wheel stands on its bump stop: a rigid contact that stops the hub closing
// in on the ground, with a small slop and a gentle push out so a truck resting on its stops stays still.
void SolveBump(Motion& m, Tyre& t, float h) {
  constexpr float kSlop = 0.002f, kPushOut = 0.1f, kMaxPush = 0.5f;
  if (t.contact.position >= 0) return;
  const Vector3 n = t.ground->normal;
  const float approach = Vector3::Dot(m.PointVelocity(t.contact.point) - t.ground->groundVelocity, n);
  const float bias = std::min(kPushOut * std::max(0.0f, -t.contact.position - kSlop) / h, kMaxPush);
  const float sum = std::max(0.0f, t.bumpSum + (bias - approach) / t.kN);
  const float dj = sum - t.bumpSum;
  t.bumpSum = sum;
  m.ApplyImpulse(n * dj, t.contact.point);
  t.wheel->state.impulse += n * dj;
}

// One pass of the tyre: the impulse that would cancel the remaining slip velocity, added to what the
// earlier passes applied; each direction is held to its curve's limit and the two together inside the
// ellipse of the peak values (a tyre sliding one way has less grip the other way). A wheel the brake holds is
// solved as locked; its spin is settled after the last pass.
void SolveTyre(Motion& m, Tyre& t, float h) {
  const WheelDesc& d = t.wheel->desc;
  const float loadImpulse = t.springLoad * h + t.bumpSum;
  const float limitF = loadImpulse * t.gripF, limitS = loadImpulse * t.gripS;
  const float peakF = loadImpulse * t.peakF, peakS = loadImpulse * t.peakS;
  float& omega = t.wheel->state.angularVelocity;
  const float inertia = SpinInertia(d);
  const bool locked = t.brakeLeft >= 0;
  const Vector3 vc = m.PointVelocity(t.contact.application) - t.ground->groundVelocity;
  const float vLong = Vector3::Dot(vc, t.forward), vLat = Vector3::Dot(vc, t.side);
  const float kF = t.kF, kS = t.kS;
  const float surface = (locked ? 0.0f : omega) * d.radius;
  float f = Mathf::Clamp(t.sumF + (surface + t.holdF - vLong) / (locked ? kF : kF + d.radius * d.radius / inertia),
                         -limitF, limitF);
  float s = Mathf::Clamp(t.sumS + (t.holdS - vLat) / kS, -limitS, limitS);
  const float e = (peakF > 0 ? (f / peakF) * (f / peakF) : 0) + (peakS > 0 ? (s / peakS) * (s / peakS) : 0);
  if (e > 1) {
    f /= std::sqrt(e);
    s /= std::sqrt(e);
  }
  // A held wheel passes the ground no more than its brake can resist: beyond that the tyre's push would
  // be given to the body as if the brake were rigid while the wheel still turned, and a heavy truck crept.
  if (locked) f = Mathf::Clamp(f, -t.brakeLeft * inertia / d.radius, t.brakeLeft * inertia / d.radius);
  const float dF = f - t.sumF, dS = s - t.sumS;
  t.sumF = f;
  t.sumS = s;
  if (!locked) omega -= dF * d.radius / inertia;
  m.ApplyImpulse(t.forward * dF + t.side * dS, t.contact.application);
  t.wheel->state.impulse += t.forward * dF + t.side * dS;
}

// A held wheel turns only by what the tyre's reaction exceeds the brake's remaining capacity.
void SettleLockedSpin(Tyre& t) {
  if (t.brakeLeft < 0) return;
  const WheelDesc& d = t.wheel->desc;
  const float turn = -t.sumF * d.radius / SpinInertia(d);
  t.wheel->state.angularVelocity = std::fabs(turn) <= t.brakeLeft ? 0.0f : turn - std::copysign(t.brakeLeft, turn);
}

void Unground(Wheel& wheel, float h) {
  WheelState& s = wheel.state;
  s.isGrounded = false;
  s.held = false;
  Spin(wheel, h, 0);
  s.sinkage = 0;
  s.force = s.forwardSlip = s.sidewaysSlip = 0;
  s.collider = {};
  s.suspensionPosition = wheel.desc.suspensionDistance;
}

// Passes over the tyres per sub-step; a vehicle resting on bump stops (statically indeterminate) needs more
// to settle its load without creeping.
constexpr int kFrictionPasses = 2;
constexpr int kBumpStopPasses = 8;

// One sub-step of every wheel: springs first (so the tyres know their load), then bump stops and tyres
// together over a few passes, so that wheels sharing a body do not each cancel the same motion.
void SubStep(Motion& m, const std::vector<Wheel*>& wheels, const std::vector<WheelGround>& ground,
             const std::vector<Vector3>& tops, const std::vector<Quaternion>& frames, std::vector<Tyre>& tyres,
             float h, float dt) {
  tyres.clear();
  for (size_t i = 0; i < wheels.size(); ++i) {
    Wheel& wheel = *wheels[i];
    const Contact c = FindContact(m, wheel, ground[i], tops[i], frames[i]);
    if (!c.grounded) {
      Unground(wheel, h);
      continue;
    }
    const float load = Suspension(m, wheel.state, wheel.desc, ground[i], c, h);
    WheelState& s = wheel.state;
    s.isGrounded = true;
    s.point = c.point;
    s.normal = ground[i].normal;
    s.collider = ground[i].collider;
    s.suspensionPosition = std::clamp(c.position, 0.0f, wheel.desc.suspensionDistance);
    s.sinkage = SinkDepth(wheel);
    Tyre t;
    t.wheel = &wheel;
    t.ground = &ground[i];
    t.contact = c;
    PrepareTyre(m, t, frames[i], load, h, dt);
    tyres.push_back(t);
  }
  const bool onStops = std::any_of(tyres.begin(), tyres.end(), [](const Tyre& t) { return t.contact.position < 0; });
  for (int pass = 0; pass < (onStops ? kBumpStopPasses : kFrictionPasses); ++pass)
    for (Tyre& t : tyres) {
      SolveBump(m, t, h);
      SolveTyre(m, t, h);
    }
  for (Tyre& t : tyres) {
    SettleLockedSpin(t);
    t.wheel->state.force = t.springLoad + t.bumpSum / h;
  }
}

}  // namespace

void WheelSolver::WheelFrame(const VehicleBody& body, const WheelDesc& desc, Vector3& top, Quaternion& frame) {
  top = body.originPosition + body.rotation * desc.localPosition;
  frame = body.rotation * desc.localRotation * Quaternion::AngleAxis(desc.steerAngle, Vector3::up());
}

VehicleImpulse WheelSolver::Step(const VehicleBody& body, const std::vector<Wheel*>& wheels,
                                 const std::vector<WheelGround>& ground, float dt, int subSteps) {
  subSteps = std::max(subSteps, 1);
  const float h = dt / float(subSteps);
  Motion m{body, body.velocity, body.angularVelocity, {}, {}, {}};
  // Scratch kept between calls: stepping a vehicle allocates nothing once the vectors have grown.
  thread_local std::vector<Vector3> tops;
  thread_local std::vector<Quaternion> frames;
  thread_local std::vector<Tyre> tyres;
  tops.resize(wheels.size());
  frames.resize(wheels.size());
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelFrame(body, wheels[i]->desc, tops[i], frames[i]);
    wheels[i]->state.impulse = {};
  }
  tyres.reserve(wheels.size());
  for (int step = 0; step < subSteps; ++step) {
    // Gravity and the load first, so the tyres can hold against them within the same sub-step. Without the
    // load the springs, pressed by a weight they did not know, lifted and pitched the body in every step
    // and its tyres held against that motion, a push the contacts then left over: a parked truck crept.
    m.v += (body.gravity + body.loadForce / body.mass) * h;
    m.w += body.inverseInertiaWorld * body.loadTorque * h;
    SubStep(m, wheels, ground, tops, frames, tyres, h, dt);
    m.dx += m.v * h;
    m.dTheta += m.w * h;
  }
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelState& s = wheels[i]->state;
    s.simulated = true;
    s.rpm = s.angularVelocity * 60.0f / (2.0f * Mathf::kPi);
    s.rotation = frames[i];
    s.center = tops[i] - (frames[i] * Vector3::up()) * s.suspensionPosition;
  }
  return m.sum;
}

}  // namespace taiga
