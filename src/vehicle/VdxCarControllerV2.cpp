/*
 * Runs one truck by passing itself to the Vehicle* helpers in a fixed order, its public fields
 * being the state they share. The first frame finds parts and creates child objects. After that
 * OnFrame handles keyboard input, gearbox, sound and visuals, while OnPhysicsStep reads touch
 * input and then applies drive, brakes, aids and steering. canControl and AIController decide who
 * writes the pedals; gearbox and physics helpers also run for a parked truck. Engine start and
 * gear change are timed routines that show their progress in engineStarting and changingGear.
 */
#include "vehicle/VdxCarControllerV2.h"

#include "controls/VdxDashboardInputs.h"
#include "controls/VdxMobileButtons.h"
#include "controls/VdxNGUIController.h"
#include "controls/VdxUIController.h"
#include "platform/engine/RunReport.h"
#include "platform/input/Input.h"
#include "core/LevelState.h"
#include "core/Tags.h"
#include "vehicle/VehicleChassis.h"
#include "vehicle/VehicleDamage.h"
#include "vehicle/VehicleDashboardFeed.h"
#include "vehicle/VehicleDiagnostics.h"
#include "vehicle/VehicleDriverInput.h"
#include "vehicle/VehicleDrivetrain.h"
#include "vehicle/VehicleGroundContact.h"
#include "vehicle/VehicleLights.h"
#include "vehicle/VehicleSounds.h"
#include "vehicle/VehicleStability.h"
#include "vehicle/VehicleWheelModels.h"
#include "vehicle/WheelColliderBuilder.h"

namespace taiga {

TAIGA_REGISTER(VdxCarControllerV2)

namespace {
constexpr float kMaxAngularVelocity = 12;   ///< rad/s
constexpr float kVehicleFixedStep = 0.02f;  ///< s
constexpr float kSubstepSpeed = 30;         ///< m/s threshold of the wheel sub-stepping
// Passed for both sides of the speed threshold, so the wheels get 20 sub-steps at low and high
// speed alike.
constexpr int kSubsteps = 20;
constexpr float kStartSeconds = 1;          ///< starter time before the engine runs, and again after
}  // namespace

void VdxCarControllerV2::Reflect(TypeBuilder<VdxCarControllerV2>& t) {
  using C = VdxCarControllerV2;
  TAIGA_FIELDS(t, C, rigid, FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
               RearRightWheelTransform, FrontLeftWheelCollider, FrontRightWheelCollider,
               RearLeftWheelCollider, RearRightWheelCollider, allWheelColliders, ExtraRearWheelsTransform,
               ExtraRearWheelsCollider, applyEngineTorqueToExtraRearWheelColliders, sidewaysFriction,
               forwardFriction, SteeringWheel, COM, chassis, chassisVerticalLean, chassisHorizontalLean,
               horizontalLean, verticalLean, _wheelTypeChoise, engineTorque, maxEngineRPM, minEngineRPM,
               maxspeed, brake, maxReverseSpeed, engineTorqueCurve, gearSpeed, totalGears, gearShiftingDelay,
               currentGear, reverseGear, changingGear, engineRPM, wheelRPMToSpeed, speed, acceleration,
               lastVelocity, engineRunning, engineStarting, canGoReverseNow, automaticGear, autoReverse,
               canEngineStall, runEngineAtAwake, difflock, towOn, towCoupled, towOnSoundPlay, steerAngle,
               defSteerAngle, highspeedsteerAngle, highspeedsteerAngleAtspeed, antiRoll, downForce, ABS, TCS,
               ESP, steeringHelper, ABSAct, TCSAct, ESPAct, ABSThreshold, TCSThreshold, TCSStrength,
               ESPThreshold, ESPStrength, steerHelper, oldRotation, driftAngle, driftingNow,
               applyCounterSteering, gasInput, brakeInput, steerInput, clutchInput, handbrakeInput, fuelInput,
               boostInput, canControl, holdAtStart, AIController, mobileController, _mobileControllerType,
               autoFindButtons, useAccelerometerForSteer, steeringWheelControl, gyroTiltMultiplier,
               showMobileControllerChangerButtons, demoGUI, defbrakePedalPosition, gasPedalUI, brakePedalUI,
               leftArrowUI, rightArrowUI, handbrakeUI, boostUI, towUI, gasPedalNGUI, brakePedalNGUI,
               leftArrowNGUI, rightArrowNGUI, handbrakeNGUI, boostNGUI, steeringWheelTexture,
               steeringWheelGameObject, steeringWheelRect, steeringWheelCanvasGroup, eventTrigger,
               steeringWheelAngle, steeringWheelMaximumsteerAngle, steeringWheelResetPosSpeed,
               steeringWheelCenterDeadZoneRadius, steeringWheelDefaultAlpha, steeringWheelActiveAlpha,
               steeringWheelInteractable, steeringWheelTempAngle, steeringWheelNewAngle, steeringWheelPressed,
               steeringWheelCenter, steeringWheelTouchPos, _rotationValueFL, _rotationValueFR,
               _rotationValueRL, _rotationValueRR, _rotationValueExtra, sleepingRigid, _groundMaterial,
               asphaltPhysicsMaterial, grassPhysicsMaterial, sandPhysicsMaterial, terrainPhysicsMaterial,
               UseTerrainSplatMapForGroundPhysics, terrainSplatMapAsphaltIndex, terrainSplatMapGrassIndex,
               terrainSplatMapSandIndex, wheelSlipAsphalt, wheelSlipSand, _wheelSlipAsphalt, _wheelSlipSand,
               exhaustGas, engineStartSound, engineSoundOn, engineSoundOff, gearShiftingSound, crashSound,
               windSound, brakeSound, skidSound, engineStartClip, engineClipOn, engineClipOff,
               gearShiftingClips, crashClips, windClip, brakeClip, asphaltSkidClip, grassSkidClip,
               sandSkidClip, minEngineSoundPitch, maxEngineSoundPitch, minEngineSoundVolume,
               maxEngineSoundVolume, maxGearShiftingSoundVolume, maxSkidSoundVolume, maxCrashSoundVolume,
               maxWindSoundVolume, maxBrakeSoundVolume, allAudioSources, useDamage, deformableMeshFilters,
               originalMeshData, colliderVerts, randomizeVertices, damageRadius,
               minimumVertDistanceForDamagedMesh, maximumDamage, minimumCollisionForce, damageMultiplier,
               sleep, repairNow, localVector, rot, contactSparkle, maximumContactSparkle, contactSparkeList,
               allContactParticles, resetTime, dashBoard, _dashboardType, UIInputs, RPMNeedle, KMHNeedle,
               RPMNeedleNGUI, KMHNeedleNGUI, RPMNeedleRotation, KMHNeedleRotation, smoothedNeedleRotation,
               headLights, brakeLights, reverseLights, headLightsOn, brakeLightInput)
      .Method("KillOrStartEngine", &C::KillOrStartEngine)
      .Method("StartEngine", &C::StartEngine)
      .Method("ChangingGear", &C::ChangingGear)
      .Method("CreateWheelColliders", &C::CreateWheelColliders);
}

void VdxCarControllerV2::OnCreated() {
  // A truck driven by the AI driver does none of the player's set-up.
  if (const TypeInfo* ai = ComponentRegistry::Get().Find("VdxAICarController"); ai && object().GetComponent(*ai)) return;
  // Reached when no AI driver sits on this object. A flag stored in content is cleared, so the
  // input code treats the truck as the player's.
  AIController = false;
}

// ---- First frame ---------------------------------------------------------------------------------

void VdxCarControllerV2::OnFirstFrame() {
  FirstFrameFindParts();
  FirstFrameDashboard();
  // Has to run before the brake pedal position is taken below, because it may fill in the pedal
  // reference that is read there.
  FirstFrameButtons();
  VehicleSounds::SoundsInitialize(*this);
  if (mobileController) {
    // The brake pedal's starting place is remembered from whichever of the two touch interfaces is
    // in use; without a pedal the field keeps its content value.
    bool ngui = _mobileControllerType == MobileGUIType::NGUIController;
    if (ngui && brakePedalNGUI) defbrakePedalPosition = VehicleDriverInput::ControlPosition(brakePedalNGUI->object());
    if (!ngui && brakePedalUI) defbrakePedalPosition = VehicleDriverInput::ControlPosition(brakePedalUI->object());
  }
  VehicleGroundContact::SmokeInit(*this);
  if (useDamage) VehicleDamage::DamageInit(*this);
  // The engine start is a routine, so the rest of the set-up does not wait for it. The truck
  // selection screen clears this flag to keep unchosen trucks silent.
  if (runEngineAtAwake) KillOrStartEngine();
  ReportPlayerSection();
}

void VdxCarControllerV2::FirstFrameFindParts() {
  rigid = GetComponent<RigidBody>();
  if (rigid) rigid->maxAngularVelocity = kMaxAngularVelocity;
  // The step length belongs to the engine's clock and not to this truck: it sets 50 physics steps
  // per second for the whole game. Values counted per step, such as steeringWheelResetPosSpeed,
  // depend on it.
  Time::SetFixedDeltaTime(kVehicleFixedStep);
  // Emptied first, so wheels listed in content do not appear twice after the search.
  allWheelColliders.clear();
  for (WheelCollider* wheel : GetComponentsInChildren<WheelCollider>()) allWheelColliders.push_back(wheel);
  if (!allWheelColliders.empty())
    allWheelColliders.front()->ConfigureVehicleSubsteps(kSubstepSpeed, kSubsteps, kSubsteps);
  // One rolling angle per extra collider, in the same order. The size is fixed here, so wheels
  // added to ExtraRearWheelsCollider later would have no entry.
  _rotationValueExtra.assign(ExtraRearWheelsCollider.size(), 0.0f);
  // Taken before driving changes steerAngle, which then holds the speed-dependent angle. A later
  // copy would keep an already reduced angle as the full lock.
  defSteerAngle = steerAngle;
  // Both holders sit at the truck's origin without a turn of their own, so what is attached to
  // them moves with the truck.
  for (const char* name : {"All Audio Sources", "All Contact Particles"}) {
    SceneObject* child = Engine::Current().CreateObject(name, &transform());
    child->transform().SetLocalPosition(Vector3::zero());
    child->transform().SetLocalRotation(Quaternion::identity());
    if (std::string(name) == "All Audio Sources") allAudioSources = child;
    else allContactParticles = child;
  }
}

void VdxCarControllerV2::FirstFrameDashboard() {
  if (!dashBoard) return;
  VdxDashboardInputs* inputs = FindObjectOfType<VdxDashboardInputs>();
  if (!inputs) {
    // Without dashboard inputs in the scene the flag goes off, which keeps OnFrame from feeding a
    // dashboard that UIInputs does not point to.
    dashBoard = false;
    return;
  }
  UIInputs = inputs;
  // The needles are looked up first, since the lines below copy the references this call finds.
  inputs->GetNeedles();
  if (_dashboardType == DashboardType::NGUIDashboard) {
    RPMNeedleNGUI = inputs->RPMNeedleNGUI;
    KMHNeedleNGUI = inputs->KMHNeedleNGUI;
  } else {
    RPMNeedle = inputs->RPMNeedleUI;
    KMHNeedle = inputs->KMHNeedleUI;
  }
}

void VdxCarControllerV2::FirstFrameButtons() {
  // Button references set by hand in content stay untouched when the automatic search is off or
  // the truck is not touch-controlled.
  if (!autoFindButtons || !mobileController) return;
  VdxMobileButtons* buttons = FindObjectOfType<VdxMobileButtons>();
  if (!buttons) return;
  // Both lookups turn a missing button object into nullptr, so the assignments below need no test
  // of their own.
  auto ui = [](const Ref<SceneObject>& o) { return o ? o->GetComponent<VdxUIController>() : nullptr; };
  auto ngui = [](const Ref<SceneObject>& o) { return o ? o->GetComponent<VdxNGUIController>() : nullptr; };
  if (_mobileControllerType == MobileGUIType::NGUIController) {
    gasPedalNGUI = ngui(buttons->gasButton);
    brakePedalNGUI = ngui(buttons->brakeButton);
    leftArrowNGUI = ngui(buttons->leftButton);
    rightArrowNGUI = ngui(buttons->rightButton);
    // Handbrake and boost are optional: without such a button the content reference stays. The
    // pedals and arrows above are assigned regardless, so a missing button clears theirs.
    if (buttons->handbrakeButton) handbrakeNGUI = ngui(buttons->handbrakeButton);
    if (buttons->boostButton) boostNGUI = ngui(buttons->boostButton);
  } else {
    gasPedalUI = ui(buttons->gasButton);
    towUI = ui(buttons->towButton);
    brakePedalUI = ui(buttons->brakeButton);
    leftArrowUI = ui(buttons->leftButton);
    rightArrowUI = ui(buttons->rightButton);
    if (buttons->handbrakeButton) handbrakeUI = ui(buttons->handbrakeButton);
    if (buttons->boostButton) boostUI = ui(buttons->boostButton);
  }
  // OnFrame builds the on-screen wheel from this image when steeringWheelControl is on and no
  // steeringWheelRect exists yet.
  if (buttons->steeringWheel) steeringWheelTexture = buttons->steeringWheel->GetComponent<UiImage>();
}

// ---- Every frame ---------------------------------------------------------------------------------

void VdxCarControllerV2::OnFrame() {
  float dt = Time::deltaTime();
  if (canControl) {
    VehicleLights::Update(*this, dt);
    VehicleDamage::ResetCar(*this);
    // Keys are read once per frame here; touch controls are read in OnPhysicsStep. An AI driver's
    // truck skips both, so its pedal values are not overwritten.
    if (!AIController && !mobileController) VehicleDriverInput::KeyboardControlling(*this, dt);
    // The missing rect marks the wheel as not set up, and the image may be found later than the
    // first frame, so the test is repeated.
    if (steeringWheelControl && !steeringWheelRect && steeringWheelTexture) VehicleDriverInput::SteeringWheelInit(*this);
  } else if (!AIController) {
    // A parked truck holds its handbrake.
    gasInput = 0;
    brakeInput = 0;
    // 1 is the neutral end of the boost range, not 0.
    boostInput = 1;
    handbrakeInput = 1;
    VehicleLights::Parked(*this);
  }
  // Runs outside the control test, after the inputs are settled, so the gearbox works on this
  // frame's pedals for parked and AI trucks too.
  VehicleDrivetrain::GearBox(*this, dt);
  if (!sleepingRigid) VehicleWheelModels::Update(*this, dt);
  VehicleGroundContact::GroundPhysicsMaterial(*this);
  VehicleSounds::Sounds(*this);
  if (useDamage) VehicleDamage::Damage(*this);
  if (chassis) VehicleChassis::Update(*this, dt);
  if (dashBoard && canControl) VehicleDashboardFeed::Update(*this, dt);
}

// ---- Every physics step --------------------------------------------------------------------------

void VdxCarControllerV2::OnPhysicsStep() {
  if (canControl) {
    if (mobileController && !AIController) {
      if (_mobileControllerType == MobileGUIType::NGUIController) VehicleDriverInput::NGUIControlling(*this);
      else VehicleDriverInput::UIControlling(*this);
      // Runs after the pedals and arrows of either touch interface, as a shared last stage of
      // touch input.
      VehicleDriverInput::MobileSteeringInputs(*this);
    }
    VehicleDriverInput::SteeringWheelControlling(*this);
    // Comes after the touch input is read, so the press that releases the truck counts in the same
    // step.
    if (!AIController) VehicleDriverInput::HoldAtStart(*this);
  }
  // From here on the step also runs without a driver. A parked truck needs it, since the handbrake
  // set in OnFrame has to reach the wheels.
  VehicleDrivetrain::Step(*this, Time::fixedDeltaTime());
  VehicleStability::Braking(*this);
  VehicleStability::AntiRollBars(*this);
  VehicleStability::DownForce(*this);
  VehicleStability::DriftVariables(*this);
  VehicleGroundContact::SmokeWeedEveryday(*this);
  // Steering goes to the two front wheels, each tested by itself because content may leave one
  // out.
  if (FrontLeftWheelCollider) VehicleStability::ApplySteering(*this, *FrontLeftWheelCollider);
  if (FrontRightWheelCollider) VehicleStability::ApplySteering(*this, *FrontRightWheelCollider);
  if (steeringHelper) VehicleStability::SteerHelper(*this);
  VehicleStability::StabilityBraking(*this);
}

void VdxCarControllerV2::OnOverlay() {
  // Touch controls are laid out for the truck under control alone, while the diagnostics call runs
  // for any truck.
  if (canControl) VehicleDriverInput::ArrangeTouchControls(*this);
  VehicleDiagnostics::Draw(*this);
}

void VdxCarControllerV2::OnCollisionEnter(const Collision& collision) { VehicleDamage::OnCollision(*this, collision); }

// ---- Engine start and gear change ------------------------------------------------------------------

void VdxCarControllerV2::KillOrStartEngine() {
  // A call during the two seconds of starting does nothing: in the first second the engine is not
  // running but starting, in the second it is both. Outside that time the call toggles.
  if (engineRunning) {
    if (!engineStarting) engineRunning = false;
  } else if (!engineStarting) {
    // The routine is looked up by the name registered in Reflect, so the two strings have to stay
    // equal.
    StartRoutine("StartEngine");
  }
}

Routine VdxCarControllerV2::StartEngine() {
  // Timeline: from 0 to 1 s starting and not running, from 1 to 2 s starting and running, after 2
  // s running alone.
  engineRunning = false;
  engineStarting = true;
  VehicleSounds::EngineStartSound(*this);
  co_await Wait::Seconds(kStartSeconds);
  engineRunning = true;
  // engineStarting outlasts the moment the engine catches, so KillOrStartEngine cannot switch it
  // off again during this second.
  co_await Wait::Seconds(kStartSeconds);
  engineStarting = false;
}

Routine VdxCarControllerV2::ChangingGear(int gear) {
  // Raised before the wait, so other code sees the shift while currentGear and reverseGear still
  // hold the old gear. With the default delay of 0.35 s that lasts about 18 physics steps.
  changingGear = true;
  if (demoGUI) Log::Info("Shifted to: " + std::to_string(gear));
  if (!gearShiftingClips.empty()) VehicleSounds::GearShiftSound(*this);
  co_await Wait::Seconds(gearShiftingDelay);
  // Reverse has no index of its own: -1 becomes gear 0 with reverseGear set, while a request for 0
  // gives gear 0 with it cleared. Code that reads currentGear has to look at both fields to tell
  // them apart.
  if (gear == -1) {
    currentGear = 0;
    reverseGear = true;
  } else {
    currentGear = gear;
    reverseGear = false;
  }
  // Cleared last, so whoever sees the shift finished also finds the new gear in place.
  changingGear = false;
}

void VdxCarControllerV2::CreateWheelColliders() { WheelColliderBuilder::Build(*this); }

float VdxCarControllerV2::GetSteeringWheelInput() const {
  return VehicleDriverInput::SteeringWheelInput(steeringWheelAngle, steeringWheelMaximumsteerAngle);
}

// ---- Helpers -------------------------------------------------------------------------------------

Vector3 VdxCarControllerV2::LocalVelocity() const {
  // Turned into the truck's axes, so driving ahead reads as forward motion whichever way the truck
  // faces in the world.
  return rigid ? transform().InverseTransformDirection(rigid->velocity()) : Vector3::zero();
}

Vector3 VdxCarControllerV2::LocalAngularVelocity() const {
  return rigid ? transform().InverseTransformDirection(rigid->angularVelocity()) : Vector3::zero();
}

std::vector<WheelCollider*> VdxCarControllerV2::MainWheels() const {
  // Keeps four places in a fixed order even when a wheel is absent, so callers may index by
  // position but must test each pointer.
  return {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(), RearLeftWheelCollider.get(),
          RearRightWheelCollider.get()};
}

VdxCarControllerV2* VdxCarControllerV2::Player() {
  const LevelState* level = LevelState::Current();
  // Any missing link gives nullptr: no running level, no player truck in it, or no controller on
  // that object.
  Transform* truck = level ? level->PlayerTruck() : nullptr;
  return truck ? truck->object().GetComponent<VdxCarControllerV2>() : nullptr;
}

std::vector<WheelCollider*> VdxCarControllerV2::AllWheels() const {
  std::vector<WheelCollider*> out;
  out.reserve(allWheelColliders.size());
  // Empty references are dropped, so an index in the result need not match one in
  // allWheelColliders. The list is filled on the first frame; before that it holds what content
  // gave.
  for (const auto& wheel : allWheelColliders)
    if (wheel) out.push_back(wheel.get());
  return out;
}

namespace {
std::vector<VdxCarControllerV2::PlayerReportExtra>& PlayerReportExtras() {
  // Built on first use, so registrations from other files' start-up code work in whatever order
  // they run. The list is shared by all trucks and nothing here removes entries, so an extra added
  // twice is called twice.
  static std::vector<VdxCarControllerV2::PlayerReportExtra> extras;
  return extras;
}

// The truck model driven: the level's CarView on the truck, else the object's name (a spawned test truck
// is named after its prefab, which is named after its model).
std::string ReportedCarType(const VdxCarControllerV2& car) {
  // The level knows which truck the player took; a test scene's truck goes by its object's name.
  if (const LevelState* level = LevelState::Current())
    if (std::optional<CarType> type = level->PlayerCarType()) return EnumToString(*type);
  return car.object().name;
}
}  // namespace

void VdxCarControllerV2::AddPlayerReportExtra(PlayerReportExtra extra) { PlayerReportExtras().push_back(std::move(extra)); }

void VdxCarControllerV2::ReportPlayerSection() {
  // The player's truck reports also while the autopilot drives it.
  if (!canControl || (AIController && object().tag != Tags::kPlayer)) return;
  // The section function outlives this call, so it holds a reference it can test instead of a bare
  // this; once the truck is gone the section is null.
  Ref<VdxCarControllerV2> self = this;
  // The values are read when the function runs, not now, so the report shows the truck's state at
  // writing time.
  RunReport::SetSection("player", [self]() -> Json {
    if (!self) return nullptr;
    Vector3 p = self->transform().position();
    Json section{{"position", {p.x, p.y, p.z}}, {"speed", self->speed}, {"currentGear", self->currentGear},
                {"reverseGear", self->reverseGear}, {"engineRunning", self->engineRunning},
                {"engineRPM", self->engineRPM}, {"ABSAct", self->ABSAct}, {"TCSAct", self->TCSAct},
                {"ESPAct", self->ESPAct}, {"steerAngle", self->steerAngle},
                {"groundMaterial", EnumToString(self->_groundMaterial)},
                {"inDirt", LevelState::Current() && LevelState::Current()->InDirt()},
                {"resetTime", self->resetTime}, {"carType", ReportedCarType(*self)},
                {"engineTorque", self->engineTorque}, {"brake", self->brake}, {"steerHelper", self->steerHelper}};
    // Extras come after the truck's own keys and get the section itself, so they can add keys and
    // also replace one of the same name.
    for (const PlayerReportExtra& extra : PlayerReportExtras()) extra(self->object(), section);
    return section;
  });
}

}  // namespace taiga
