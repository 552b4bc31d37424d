#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class BoxCollider;
class RigidBody;
struct RaycastHit;

/// Drives one traffic car along the road network (Waypoint nodes), moved directly rather than by the
/// vehicle physics: every frame it turns smoothly towards its current node and slides forward along its
/// own axis at `speed`, and within 3 m of the node draws the next one among the node's neighbours. It
/// stops for traffic cars ahead (its 10 m forward ray) and for the player's vehicle, trailers and cars
/// being evacuated ahead, beside it (1.7 m side ray) or inside its trigger volume, and resumes its
/// default speed 2 s after the way is clear. Action nodes and red light nodes stop it a while.
///
/// A vehicle (the player's truck, a trailer) that stands in the car's lane for kPassAfter seconds is
/// gone round in the other lane when that lane is clear far enough ahead; the car then comes back
/// into its own lane beyond it.
///
/// Besides the ray down its middle, two rays along its sides look ahead for the player's vehicles, so
/// that the corner of a truck turning off in front of it is not rammed.
///
/// Kept on the ground: after moving, the car is put on the static ground under it (a ray down every
/// 35 cm of travel, the plane that ray hit in between), so it neither sinks into nor floats above a
/// hilly road. Its solid collider (the object tagged "TrafficCar")
/// stays solid to the player's truck: the car is a kinematic body.
class CarAI : public Component {
  TAIGA_COMPONENT(CarAI)
 public:
  std::string Action = "idle";   ///< animation names, for content
  std::string Walk = "walk";
  std::string Run = "run";
  float speed = 0.04f;           ///< m/s along the car's forward axis; 0 stops it
  float citySpeed = 8;           ///< m/s, default speed in town
  float highWaySpeed = 14;       ///< m/s, default speed outside town
  float damping = 6;             ///< per second: turning rate towards the node
  Ref<SceneObject> ragdoll;      ///< not used by the driving
  bool inCity = true;
  std::vector<Ref<SceneObject>> possibleNodes;  ///< copy of the current node's neighbours
  Ref<SceneObject> curNode;      ///< the node driven to
  Ref<SceneObject> preNode;      ///< the node last left
  Ref<SceneObject> newNode;      ///< result of the last draw, cleared after use
  bool doesActions = false;      ///< stops at action nodes
  bool dontBackTrack = false;    ///< never drives back to the node it came from
  bool doesAnimations = true;    ///< not used by the driving
  bool dontDestroy = false;      ///< the bot spawner never recycles it for distance
  float defSpeed = 0;            ///< m/s, the default speed in force
  bool waitForMove = false;      ///< a resume routine is pending
  Ref<Component> anim;           ///< the car's animation component, looked up at Init; not used
  Ref<CarAI> trafficCar;         ///< the traffic car last seen ahead
  bool playerCloseToCar = false; ///< a watched collider is in the car's trigger volume
  Ref<BoxCollider> carCollider;  ///< the solid box collider, off for the first second after Init
  Ref<RigidBody> rb;             ///< not used by the driving
  bool stickToGround = true;     ///< the ray down keeps the car on the ground

  /// Raised by whatever removes, detaches or attaches a car (the driving never raises them).
  Event<CarAI*> OnDestroy, OnDetached, OnAttached;

  static constexpr float kArriveDistance = 3;   ///< m
  static constexpr float kForwardRay = 10;      ///< m
  static constexpr float kSideRay = 1.7f;       ///< m
  static constexpr float kResumeDelay = 2;      ///< s
  static constexpr int kMaxDraws = 10;

  /// Why the car stands (for the report): "", "car ahead", "player", "light", "action".
  std::string StopReason() const;

  static void Reflect(TypeBuilder<CarAI>& t);
  void OnCreated() override;
  void OnFrame() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;

  /// After the bot spawner placed the car: nearest node, town speed, solid collider off for 1 s.
  void Init();
  /// Enables the solid collider again ("SetBox" after 1 s).
  void SetBox();
  /// The node nearest the car among the bot spawner's nodes (earlier wins a tie); the car's own object
  /// when there are none.
  SceneObject* FindStartNode();
  /// Town (true) or highway default speed, in force at once.
  void UpdateSpeeds(bool inCityNow);
  /// Scans ray hits for what stops the car; true when something does.
  bool FindObstacle(const std::vector<RaycastHit>& hits, bool obstacle);
  /// Draws the next node among the current node's neighbours (see the class note).
  SceneObject* FindNewNode();
  /// Resumes the default speed 2 s later (started when the way is clear).
  Routine MoveCar();
  /// A stop of 3 to 11 whole seconds, after which the car rolls on at 2 m/s.
  Routine DoAction();

  /// Whether a collider is one the car stops for ("Player", "Trailer", "CarToEvacuate").
  static bool IsWatched(const Collider& c);
  /// Whether `body` is the vehicle being gone round, while it stands: the rays and the volume leave it out.
  bool GoingRound(const RigidBody* body) const;
  /// Whether ray hits meet a watched vehicle (the solid body of the player's truck, a trailer, a car being
  /// evacuated; not the vehicle being gone round).
  bool VehicleOn(const std::vector<RaycastHit>& hits) const;
  /// Whether the car drives along the lane a stop line (a standing watched volume facing along its lane)
  /// lies across, so the line holds it.
  bool AlongLine(const Transform& line) const;
  /// True when `other` stands still waiting for this car while this one would wait for it, and this
  /// car came first: it then drives on instead of waiting too (the way out of a mutual stop).
  bool GoesFirst(const CarAI& other) const;
  /// A driving car whose centre lies within kOverlap of this one's and that was made before it: the
  /// rays cannot see a car they start inside, so of two cars run into each other the younger waits
  /// until the older has driven off. Null when there is none.
  CarAI* OverlappedBy() const;
  /// The nearest other driving car whose centre lies up to kForwardRay + kCarHalfLength ahead along this
  /// car's heading in the ground plane, within kAheadHalfWidth to either side and kAheadHeight above or
  /// below: what the forward ray is for, but blind to the tilt of the car, which on a change of grade
  /// lifts the ray over the roof of the car ahead or sinks it into the road. Null when there is none.
  CarAI* CarAheadOnTheLane() const;
  /// Whether the car's own solid box is on (it is off for a second after Init): what others stop for.
  bool SolidNow() const;

  static constexpr float kPassAfter = 4;        ///< s standing behind a standing vehicle before going round it
  static constexpr float kPassOffset = 4;       ///< m left of the lane: the other lane's middle
  static constexpr float kPassClearAhead = 80;  ///< m of the other lane that must be free of cars
  static constexpr float kPassedBy = 9;         ///< m the passed vehicle's middle is behind: back into the lane
  /// Whether the car is going round a standing vehicle in the other lane.
  bool passing() const { return bool(passing_); }
  /// Whether the car may go round `vehicle` in the other lane, kPassOffset left of its own: no car in
  /// that lane from just behind to kPassClearAhead ahead, nothing on the way through it (the vehicle
  /// must not stand across it), and, on the map, road under it.
  bool PassingLaneClear(const RigidBody& vehicle) const;

  static constexpr float kOverlap = 2.5f;  ///< m between two cars' centres
  static constexpr float kCarHalfLength = 2.2f, kAheadHalfWidth = 1.2f, kAheadHeight = 2.5f;  ///< m

 private:
  /// The rotation this frame's turn towards the node gives.
  Quaternion Turned(float dt) const;
  /// Height of the static ground under `pos` (its own height when there is none): a ray down, or
  /// within kGroundRecast of the last ray the plane that ray hit.
  float GroundBelow(Vector3 pos);
  void Arrive();
  /// The lane's direction in the ground plane: from the node last left to the current one.
  Vector3 LaneForward() const;
  /// The point the car drives at: its node, or beside it in the other lane while passing (and, to
  /// `steer` by, a point on that lane a little ahead of the car).
  Vector3 Target(bool steer) const;
  /// Starts a pass behind a vehicle that has stood long enough, ends one that is done.
  void ConsiderPassing(RigidBody* standingAhead, float dt);
  /// The car's kinematic body, which its rays look through.
  const RigidBody* OwnBody();

  enum class Stop { None, CarAhead, Player, Light, Action };
  Stop stop_ = Stop::None;
  Ref<RigidBody> ownBody_;
  mutable Ref<BoxCollider> solidBox_;  ///< the box on the car's own object, found on first use
  bool groundKnown_ = false;      ///< the last ground cast hit, and the car has not been moved away since
  Vector3 groundPoint_, groundNormal_, groundCastAt_;
  Ref<RigidBody> watched_;          ///< the nearest watched vehicle body the forward ray stopped for
  float watchedAt_ = 0;             ///< m along the ray to it
  Vector3 passLine_;                ///< the lane's direction when the pass began
  float passTime_ = 0;              ///< s since it began
  Ref<RigidBody> standingBehind_;   ///< the vehicle the car stands behind
  float standingFor_ = 0;           ///< s it has
  Ref<RigidBody> passing_;          ///< the vehicle being gone round
  int order_ = 0;                      ///< creation order, which breaks a mutual stop
  static inline int nextOrder_ = 0;
  static inline std::vector<CarAI*> enabled_;  ///< every car now driving
};

}  // namespace taiga
