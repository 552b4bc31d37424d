#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "vehicle/TorqueCurve.h"
#include "vehicle/VehicleEnums.h"
#include "vehicle/VehiclePlatform.h"

namespace taiga {

class VdxUIController;
class VdxNGUIController;
class VdxDashboardInputs;

/// The undamaged vertices of one deformable mesh of a truck (collision damage repairs towards them).
struct originalMeshVerts {
  TAIGA_RECORD(originalMeshVerts)
  std::vector<Vector3> meshVerts;  ///< mesh space, one per vertex
  static void Reflect(TypeBuilder<originalMeshVerts>& t) { TAIGA_FIELDS(t, originalMeshVerts, meshVerts); }
};

/// The controller of every drivable truck: turns the driver's input into wheel-collider torques, brake
/// torques and steer angles; keeps engine, gearbox and stability aids in state; moves the wheel models,
/// lights and dashboard. Field names are the contract with truck content and the rest of the game (the
/// odd spellings too). Set-up on the first frame; input, gearbox and visuals every frame; engine, brakes,
/// aids and steering every physics step. The algorithms live in the Vehicle* helpers this class calls.
class VdxCarControllerV2 : public Component {
  TAIGA_COMPONENT(VdxCarControllerV2)
 public:
  // ---- Physics and wheels ------------------------------------------------------------------------
  Ref<RigidBody> rigid;  ///< the truck's body, found on the same object on the first frame
  Ref<Transform> FrontLeftWheelTransform, FrontRightWheelTransform;  ///< visual wheel models
  Ref<Transform> RearLeftWheelTransform, RearRightWheelTransform;
  Ref<WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider;
  Ref<WheelCollider> RearLeftWheelCollider, RearRightWheelCollider;
  std::vector<Ref<WheelCollider>> allWheelColliders;  ///< every wheel under the truck (first frame)
  std::vector<Ref<Transform>> ExtraRearWheelsTransform;  ///< extra rear axles' models (parallel arrays)
  std::vector<Ref<WheelCollider>> ExtraRearWheelsCollider;
  bool applyEngineTorqueToExtraRearWheelColliders = true;  ///< the extra axles are driven too
  WheelFrictionCurve sidewaysFriction{0.25f, 1.0f, 0.5f, 0.75f, 1.0f};  ///< kept by CreateWheelColliders
  WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.75f, 1.0f};
  Ref<Transform> SteeringWheel;  ///< optional cab steering-wheel model
  Ref<Transform> COM;            ///< marker of the centre of mass
  Ref<Transform> chassis;        ///< optional body model that leans
  float chassisVerticalLean = 4;    ///< pitch lean per rad/s of pitch rate, degrees
  float chassisHorizontalLean = 4;  ///< roll lean per rad/s of yaw rate, degrees
  float horizontalLean = 0;         ///< state, degrees (-3..3)
  float verticalLean = 0;           ///< state, degrees (-3..3)
  WheelType _wheelTypeChoise = WheelType::RWD;

  // ---- Engine and gearbox --------------------------------------------------------------------------
  float engineTorque = 3000;  ///< nominal drive torque per driven wheel, N m
  float maxEngineRPM = 7000;
  float minEngineRPM = 1000;
  float maxspeed = 220;       ///< km/h; no drive torque above it
  float brake = 4000;         ///< brake torque, N m
  float maxReverseSpeed = 18; ///< km/h; no drive torque backwards above it
  std::vector<TorqueCurve> engineTorqueCurve;  ///< one per gear: wheel speed -> torque factor
  std::vector<float> gearSpeed;                ///< top speed of each gear, km/h, increasing
  int totalGears = 6;
  float gearShiftingDelay = 0.35f;  ///< seconds a gear change takes (clutch in)
  int currentGear = 0;              ///< 0-based forward gear; reverse is reverseGear with gear 0
  bool reverseGear = false;
  bool changingGear = false;
  float engineRPM = 0;
  float wheelRPMToSpeed = 0;  ///< driven wheels' speed on the gearSpeed scale
  float speed = 0;            ///< km/h
  float acceleration = 0;     ///< forward, m/s^2
  float lastVelocity = 0;     ///< forward velocity of the last step, m/s
  bool engineRunning = false;
  bool engineStarting = false;
  bool canGoReverseNow = false;
  bool automaticGear = true;
  bool autoReverse = true;
  bool canEngineStall = true;
  bool runEngineAtAwake = true;
  bool difflock = false;
  bool towOn = false;           ///< dashboard Tow button; read by the tow controller
  bool towCoupled = false;      ///< written by the tow controller
  bool towOnSoundPlay = false;

  // ---- Steering, brakes and aids -------------------------------------------------------------------
  float steerAngle = 40;          ///< degrees; overwritten each step by the speed-dependent angle
  float defSteerAngle = 0;        ///< content steerAngle, taken on the first frame
  float highspeedsteerAngle = 10;
  float highspeedsteerAngleAtspeed = 80;  ///< km/h
  float antiRoll = 5000;          ///< N per unit travel difference
  float downForce = 25;           ///< N per m/s
  bool ABS = true, TCS = true, ESP = true, steeringHelper = true;
  bool ABSAct = false, TCSAct = false, ESPAct = false;
  float ABSThreshold = 0.35f;
  float TCSThreshold = 0.25f;  ///< kept for content; the traction control uses a fixed 0.25
  float TCSStrength = 1;
  float ESPThreshold = 0.25f;
  float ESPStrength = 0.5f;
  float steerHelper = 0.1f;
  float oldRotation = 0;       ///< yaw of the last helper step, degrees
  float driftAngle = 0;
  bool driftingNow = false;
  bool applyCounterSteering = false;

  // ---- Driver input ------------------------------------------------------------------------------
  float gasInput = 0, brakeInput = 0;
  float steerInput = 0;      ///< -1..1 from keys and buttons; tilt can exceed it
  float clutchInput = 0;     ///< 0..1
  float handbrakeInput = 0;  ///< 0..1
  float fuelInput = 1;       ///< 1 while the engine runs
  float boostInput = 1;      ///< 1..2.5
  bool canControl = true;    ///< the player drives this truck
  /// The driven truck is held on its brakes (every wheel, the full `brake` torque) from its first step
  /// until the driver first presses the gas or the brake, so that a level never starts with the truck
  /// rolling down its start slope.
  bool holdAtStart = true;
  bool AIController = false; ///< an AI driver drives it
  bool mobileController = false;
  MobileGUIType _mobileControllerType = MobileGUIType::UIController;
  bool autoFindButtons = true;
  bool useAccelerometerForSteer = false;
  bool steeringWheelControl = false;
  float gyroTiltMultiplier = 2;
  bool showMobileControllerChangerButtons = false;
  bool demoGUI = false;
  Vector3 defbrakePedalPosition;
  Ref<VdxUIController> gasPedalUI, brakePedalUI, leftArrowUI, rightArrowUI, handbrakeUI, boostUI, towUI;
  Ref<VdxNGUIController> gasPedalNGUI, brakePedalNGUI, leftArrowNGUI, rightArrowNGUI, handbrakeNGUI, boostNGUI;
  Ref<UiImage> steeringWheelTexture;
  Ref<SceneObject> steeringWheelGameObject;
  Ref<RectTransform> steeringWheelRect;
  Ref<CanvasGroup> steeringWheelCanvasGroup;
  Ref<EventTrigger> eventTrigger;
  float steeringWheelAngle = 0;                 ///< degrees, +- steeringWheelMaximumsteerAngle
  float steeringWheelMaximumsteerAngle = 270;
  float steeringWheelResetPosSpeed = 10;        ///< degrees per physics step back to centre
  float steeringWheelCenterDeadZoneRadius = 5;  ///< pixels
  float steeringWheelDefaultAlpha = 0.5f;
  float steeringWheelActiveAlpha = 1;
  bool steeringWheelInteractable = true;
  float steeringWheelTempAngle = 0, steeringWheelNewAngle = 0;
  bool steeringWheelPressed = false;
  Vector2 steeringWheelCenter, steeringWheelTouchPos;  ///< screen pixels

  // ---- Wheels, ground and visuals ----------------------------------------------------------------
  float _rotationValueFL = 0, _rotationValueFR = 0, _rotationValueRL = 0, _rotationValueRR = 0;  ///< deg
  std::vector<float> _rotationValueExtra;
  bool sleepingRigid = false;
  GroundMaterial _groundMaterial = GroundMaterial::Asphalt;
  std::shared_ptr<PhysicMaterial> asphaltPhysicsMaterial, grassPhysicsMaterial, sandPhysicsMaterial;
  std::shared_ptr<PhysicMaterial> terrainPhysicsMaterial;
  bool UseTerrainSplatMapForGroundPhysics = false;
  int terrainSplatMapAsphaltIndex = 0, terrainSplatMapGrassIndex = 0, terrainSplatMapSandIndex = 0;
  Ref<SceneObject> wheelSlipAsphalt, wheelSlipSand;  ///< particle templates
  std::vector<Ref<ParticleSystem>> _wheelSlipAsphalt, _wheelSlipSand;
  std::vector<Ref<ParticleSystem>> exhaustGas;  ///< from index 1: the mud spray

  // ---- Audio -------------------------------------------------------------------------------------
  Ref<AudioSource> engineStartSound, engineSoundOn, engineSoundOff, gearShiftingSound, crashSound;
  Ref<AudioSource> windSound, brakeSound, skidSound;
  AudioClipRef engineStartClip, engineClipOn, engineClipOff;
  std::vector<AudioClipRef> gearShiftingClips, crashClips;
  AudioClipRef windClip, brakeClip, asphaltSkidClip, grassSkidClip, sandSkidClip;
  float minEngineSoundPitch = 0.75f, maxEngineSoundPitch = 1.75f;
  float minEngineSoundVolume = 0.05f, maxEngineSoundVolume = 0.85f;
  float maxGearShiftingSoundVolume = 0.3f, maxSkidSoundVolume = 1, maxCrashSoundVolume = 1;
  float maxWindSoundVolume = 0.25f, maxBrakeSoundVolume = 0.2f;
  Ref<SceneObject> allAudioSources;  ///< the "All Audio Sources" child

  // ---- Damage ------------------------------------------------------------------------------------
  bool useDamage = true;
  std::vector<Ref<MeshFilter>> deformableMeshFilters;
  std::vector<originalMeshVerts> originalMeshData;
  std::vector<Vector3> colliderVerts;
  float randomizeVertices = 1;
  float damageRadius = 0.5f;           ///< model units
  float minimumVertDistanceForDamagedMesh = 0.002f;
  float maximumDamage = 0.5f;
  float minimumCollisionForce = 5;     ///< m/s of relative velocity
  float damageMultiplier = 1;
  bool sleep = true;                   ///< no dent being repaired
  bool repairNow = false;
  Vector3 localVector;
  Quaternion rot = Quaternion::identity();
  Ref<SceneObject> contactSparkle;     ///< particle template
  int maximumContactSparkle = 5;
  std::vector<Ref<ParticleSystem>> contactSparkeList;
  Ref<SceneObject> allContactParticles;  ///< the "All Contact Particles" child
  float resetTime = 0;                 ///< seconds rolled over at low speed, summed

  // ---- Dashboard and lights ----------------------------------------------------------------------
  bool dashBoard = false;
  DashboardType _dashboardType = DashboardType::UIDashboard;
  Ref<VdxDashboardInputs> UIInputs;
  Ref<RectTransform> RPMNeedle, KMHNeedle;  ///< UI needles
  Ref<SceneObject> RPMNeedleNGUI, KMHNeedleNGUI;
  float RPMNeedleRotation = 0, KMHNeedleRotation = 0, smoothedNeedleRotation = 0;  ///< degrees
  std::vector<Ref<Light>> headLights, brakeLights, reverseLights;
  bool headLightsOn = false;
  float brakeLightInput = 0;

  static void Reflect(TypeBuilder<VdxCarControllerV2>& t);

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnOverlay() override;
  void OnCollisionEnter(const Collision& collision) override;

  /// Stops a running engine (unless it is starting) or starts a stopped one (dashboard Start, key I).
  void KillOrStartEngine();
  /// The 2 s start: fuel after 1 s, no stall during the second one. Started by name "StartEngine".
  Routine StartEngine();
  /// A gear change to `gear` (-1 = reverse) taking gearShiftingDelay. Started by name "ChangingGear".
  Routine ChangingGear(int gear);
  /// Content set-up: builds the four wheel colliders from the wheel models. Never called while running.
  void CreateWheelColliders();
  /// The on-screen wheel's angle as steering input, two decimals, -1..1.
  float GetSteeringWheelInput() const;
  bool isSteeringWheelPressed() const { return steeringWheelPressed; }
  /// True when no drive torque may be applied: above maxspeed, engine off, or reversing above 55 km/h.
  bool OverTorque() const;

  /// The body's velocity in the truck's own axes (zero without a body), m/s.
  Vector3 LocalVelocity() const;
  /// The body's angular velocity in the truck's own axes (zero without a body), rad/s.
  Vector3 LocalAngularVelocity() const;
  /// The four main wheel colliders FL, FR, RL, RR (absent ones as nullptr).
  std::vector<WheelCollider*> MainWheels() const;
  /// Every present collider of allWheelColliders.
  std::vector<WheelCollider*> AllWheels() const;

  /// A pedal, arrow or the handbrake counts as pressed above this input.
  static constexpr float kPedalPressed = 0.1f;
  /// The pedal that drives the truck: the brake pedal in reverse with the automatic gearbox, else the gas.
  float DrivePedal() const { return reverseGear && automaticGear ? brakeInput : gasInput; }

  /// The controller of the player's truck in the running level, or nullptr.
  static VdxCarControllerV2* Player();

  /// Adds to the run report's "player" section: what the truck carries (its work equipment and cargo)
  /// reports its own keys here. Called when the report is written; `truck` is the player's truck.
  using PlayerReportExtra = std::function<void(const SceneObject& truck, Json& section)>;
  static void AddPlayerReportExtra(PlayerReportExtra extra);

 private:
  void FirstFrameFindParts();
  void FirstFrameDashboard();
  void FirstFrameButtons();
  void FrameWheelModels();
  void PhysicsStepStability();
  void ReportPlayerSection();
};

}  // namespace taiga
