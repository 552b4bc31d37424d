#include "vehicle/VdxCarControllerV2.h"

#include "controls/VdxDashboardInputs.h"
#include "controls/VdxMobileButtons.h"
#include "controls/VdxNGUIController.h"
#include "controls/VdxUIController.h"
#include "platform/input/Input.h"
#include "core/LevelState.h"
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
constexpr int kSubsteps = 20;
constexpr float kStartSeconds = 1;          ///< starter time before the engine runs, and again after
}  // namespace

void VdxCarControllerV2::Reflect(TypeBuilder<VdxCarControllerV2>& t) {
  using C = VdxCarControllerV2;
  t.Field("rigid", &C::rigid)
      .Field("FrontLeftWheelTransform", &C::FrontLeftWheelTransform)
      .Field("FrontRightWheelTransform", &C::FrontRightWheelTransform)
      .Field("RearLeftWheelTransform", &C::RearLeftWheelTransform)
      .Field("RearRightWheelTransform", &C::RearRightWheelTransform)
      .Field("FrontLeftWheelCollider", &C::FrontLeftWheelCollider)
      .Field("FrontRightWheelCollider", &C::FrontRightWheelCollider)
      .Field("RearLeftWheelCollider", &C::RearLeftWheelCollider)
      .Field("RearRightWheelCollider", &C::RearRightWheelCollider)
      .Field("allWheelColliders", &C::allWheelColliders)
      .Field("ExtraRearWheelsTransform", &C::ExtraRearWheelsTransform)
      .Field("ExtraRearWheelsCollider", &C::ExtraRearWheelsCollider)
      .Field("applyEngineTorqueToExtraRearWheelColliders", &C::applyEngineTorqueToExtraRearWheelColliders)
      .Field("sidewaysFriction", &C::sidewaysFriction)
      .Field("forwardFriction", &C::forwardFriction)
      .Field("SteeringWheel", &C::SteeringWheel)
      .Field("COM", &C::COM)
      .Field("chassis", &C::chassis)
      .Field("chassisVerticalLean", &C::chassisVerticalLean)
      .Field("chassisHorizontalLean", &C::chassisHorizontalLean)
      .Field("horizontalLean", &C::horizontalLean)
      .Field("verticalLean", &C::verticalLean)
      .Field("_wheelTypeChoise", &C::_wheelTypeChoise)
      .Field("engineTorque", &C::engineTorque)
      .Field("maxEngineRPM", &C::maxEngineRPM)
      .Field("minEngineRPM", &C::minEngineRPM)
      .Field("maxspeed", &C::maxspeed)
      .Field("brake", &C::brake)
      .Field("maxReverseSpeed", &C::maxReverseSpeed)
      .Field("engineTorqueCurve", &C::engineTorqueCurve)
      .Field("gearSpeed", &C::gearSpeed)
      .Field("totalGears", &C::totalGears)
      .Field("gearShiftingDelay", &C::gearShiftingDelay)
      .Field("currentGear", &C::currentGear)
      .Field("reverseGear", &C::reverseGear)
      .Field("changingGear", &C::changingGear)
      .Field("engineRPM", &C::engineRPM)
      .Field("wheelRPMToSpeed", &C::wheelRPMToSpeed)
      .Field("speed", &C::speed)
      .Field("acceleration", &C::acceleration)
      .Field("lastVelocity", &C::lastVelocity)
      .Field("engineRunning", &C::engineRunning)
      .Field("engineStarting", &C::engineStarting)
      .Field("canGoReverseNow", &C::canGoReverseNow)
      .Field("automaticGear", &C::automaticGear)
      .Field("autoReverse", &C::autoReverse)
      .Field("canEngineStall", &C::canEngineStall)
      .Field("runEngineAtAwake", &C::runEngineAtAwake)
      .Field("difflock", &C::difflock)
      .Field("towOn", &C::towOn)
      .Field("towCoupled", &C::towCoupled)
      .Field("towOnSoundPlay", &C::towOnSoundPlay)
      .Field("steerAngle", &C::steerAngle)
      .Field("defSteerAngle", &C::defSteerAngle)
      .Field("highspeedsteerAngle", &C::highspeedsteerAngle)
      .Field("highspeedsteerAngleAtspeed", &C::highspeedsteerAngleAtspeed)
      .Field("antiRoll", &C::antiRoll)
      .Field("downForce", &C::downForce)
      .Field("ABS", &C::ABS)
      .Field("TCS", &C::TCS)
      .Field("ESP", &C::ESP)
      .Field("steeringHelper", &C::steeringHelper)
      .Field("ABSAct", &C::ABSAct)
      .Field("TCSAct", &C::TCSAct)
      .Field("ESPAct", &C::ESPAct)
      .Field("ABSThreshold", &C::ABSThreshold)
      .Field("TCSThreshold", &C::TCSThreshold)
      .Field("TCSStrength", &C::TCSStrength)
      .Field("ESPThreshold", &C::ESPThreshold)
      .Field("ESPStrength", &C::ESPStrength)
      .Field("steerHelper", &C::steerHelper)
      .Field("oldRotation", &C::oldRotation)
      .Field("driftAngle", &C::driftAngle)
      .Field("driftingNow", &C::driftingNow)
      .Field("applyCounterSteering", &C::applyCounterSteering)
      .Field("gasInput", &C::gasInput)
      .Field("brakeInput", &C::brakeInput)
      .Field("steerInput", &C::steerInput)
      .Field("clutchInput", &C::clutchInput)
      .Field("handbrakeInput", &C::handbrakeInput)
      .Field("fuelInput", &C::fuelInput)
      .Field("boostInput", &C::boostInput)
      .Field("canControl", &C::canControl)
      .Field("AIController", &C::AIController)
      .Field("mobileController", &C::mobileController)
      .Field("_mobileControllerType", &C::_mobileControllerType)
      .Field("autoFindButtons", &C::autoFindButtons)
      .Field("useAccelerometerForSteer", &C::useAccelerometerForSteer)
      .Field("steeringWheelControl", &C::steeringWheelControl)
      .Field("gyroTiltMultiplier", &C::gyroTiltMultiplier)
      .Field("showMobileControllerChangerButtons", &C::showMobileControllerChangerButtons)
      .Field("demoGUI", &C::demoGUI)
      .Field("defbrakePedalPosition", &C::defbrakePedalPosition)
      .Field("gasPedalUI", &C::gasPedalUI)
      .Field("brakePedalUI", &C::brakePedalUI)
      .Field("leftArrowUI", &C::leftArrowUI)
      .Field("rightArrowUI", &C::rightArrowUI)
      .Field("handbrakeUI", &C::handbrakeUI)
      .Field("boostUI", &C::boostUI)
      .Field("towUI", &C::towUI)
      .Field("gasPedalNGUI", &C::gasPedalNGUI)
      .Field("brakePedalNGUI", &C::brakePedalNGUI)
      .Field("leftArrowNGUI", &C::leftArrowNGUI)
      .Field("rightArrowNGUI", &C::rightArrowNGUI)
      .Field("handbrakeNGUI", &C::handbrakeNGUI)
      .Field("boostNGUI", &C::boostNGUI)
      .Field("steeringWheelTexture", &C::steeringWheelTexture)
      .Field("steeringWheelGameObject", &C::steeringWheelGameObject)
      .Field("steeringWheelRect", &C::steeringWheelRect)
      .Field("steeringWheelCanvasGroup", &C::steeringWheelCanvasGroup)
      .Field("eventTrigger", &C::eventTrigger)
      .Field("steeringWheelAngle", &C::steeringWheelAngle)
      .Field("steeringWheelMaximumsteerAngle", &C::steeringWheelMaximumsteerAngle)
      .Field("steeringWheelResetPosSpeed", &C::steeringWheelResetPosSpeed)
      .Field("steeringWheelCenterDeadZoneRadius", &C::steeringWheelCenterDeadZoneRadius)
      .Field("steeringWheelDefaultAlpha", &C::steeringWheelDefaultAlpha)
      .Field("steeringWheelActiveAlpha", &C::steeringWheelActiveAlpha)
      .Field("steeringWheelInteractable", &C::steeringWheelInteractable)
      .Field("steeringWheelTempAngle", &C::steeringWheelTempAngle)
      .Field("steeringWheelNewAngle", &C::steeringWheelNewAngle)
      .Field("steeringWheelPressed", &C::steeringWheelPressed)
      .Field("steeringWheelCenter", &C::steeringWheelCenter)
      .Field("steeringWheelTouchPos", &C::steeringWheelTouchPos)
      .Field("_rotationValueFL", &C::_rotationValueFL)
      .Field("_rotationValueFR", &C::_rotationValueFR)
      .Field("_rotationValueRL", &C::_rotationValueRL)
      .Field("_rotationValueRR", &C::_rotationValueRR)
      .Field("_rotationValueExtra", &C::_rotationValueExtra)
      .Field("sleepingRigid", &C::sleepingRigid)
      .Field("_groundMaterial", &C::_groundMaterial)
      .Field("asphaltPhysicsMaterial", &C::asphaltPhysicsMaterial)
      .Field("grassPhysicsMaterial", &C::grassPhysicsMaterial)
      .Field("sandPhysicsMaterial", &C::sandPhysicsMaterial)
      .Field("terrainPhysicsMaterial", &C::terrainPhysicsMaterial)
      .Field("UseTerrainSplatMapForGroundPhysics", &C::UseTerrainSplatMapForGroundPhysics)
      .Field("terrainSplatMapAsphaltIndex", &C::terrainSplatMapAsphaltIndex)
      .Field("terrainSplatMapGrassIndex", &C::terrainSplatMapGrassIndex)
      .Field("terrainSplatMapSandIndex", &C::terrainSplatMapSandIndex)
      .Field("wheelSlipAsphalt", &C::wheelSlipAsphalt)
      .Field("wheelSlipSand", &C::wheelSlipSand)
      .Field("_wheelSlipAsphalt", &C::_wheelSlipAsphalt)
      .Field("_wheelSlipSand", &C::_wheelSlipSand)
      .Field("exhaustGas", &C::exhaustGas)
      .Field("engineStartSound", &C::engineStartSound)
      .Field("engineSoundOn", &C::engineSoundOn)
      .Field("engineSoundOff", &C::engineSoundOff)
      .Field("gearShiftingSound", &C::gearShiftingSound)
      .Field("crashSound", &C::crashSound)
      .Field("windSound", &C::windSound)
      .Field("brakeSound", &C::brakeSound)
      .Field("skidSound", &C::skidSound)
      .Field("engineStartClip", &C::engineStartClip)
      .Field("engineClipOn", &C::engineClipOn)
      .Field("engineClipOff", &C::engineClipOff)
      .Field("gearShiftingClips", &C::gearShiftingClips)
      .Field("crashClips", &C::crashClips)
      .Field("windClip", &C::windClip)
      .Field("brakeClip", &C::brakeClip)
      .Field("asphaltSkidClip", &C::asphaltSkidClip)
      .Field("grassSkidClip", &C::grassSkidClip)
      .Field("sandSkidClip", &C::sandSkidClip)
      .Field("minEngineSoundPitch", &C::minEngineSoundPitch)
      .Field("maxEngineSoundPitch", &C::maxEngineSoundPitch)
      .Field("minEngineSoundVolume", &C::minEngineSoundVolume)
      .Field("maxEngineSoundVolume", &C::maxEngineSoundVolume)
      .Field("maxGearShiftingSoundVolume", &C::maxGearShiftingSoundVolume)
      .Field("maxSkidSoundVolume", &C::maxSkidSoundVolume)
      .Field("maxCrashSoundVolume", &C::maxCrashSoundVolume)
      .Field("maxWindSoundVolume", &C::maxWindSoundVolume)
      .Field("maxBrakeSoundVolume", &C::maxBrakeSoundVolume)
      .Field("allAudioSources", &C::allAudioSources)
      .Field("useDamage", &C::useDamage)
      .Field("deformableMeshFilters", &C::deformableMeshFilters)
      .Field("originalMeshData", &C::originalMeshData)
      .Field("colliderVerts", &C::colliderVerts)
      .Field("randomizeVertices", &C::randomizeVertices)
      .Field("damageRadius", &C::damageRadius)
      .Field("minimumVertDistanceForDamagedMesh", &C::minimumVertDistanceForDamagedMesh)
      .Field("maximumDamage", &C::maximumDamage)
      .Field("minimumCollisionForce", &C::minimumCollisionForce)
      .Field("damageMultiplier", &C::damageMultiplier)
      .Field("sleep", &C::sleep)
      .Field("repairNow", &C::repairNow)
      .Field("localVector", &C::localVector)
      .Field("rot", &C::rot)
      .Field("contactSparkle", &C::contactSparkle)
      .Field("maximumContactSparkle", &C::maximumContactSparkle)
      .Field("contactSparkeList", &C::contactSparkeList)
      .Field("allContactParticles", &C::allContactParticles)
      .Field("resetTime", &C::resetTime)
      .Field("dashBoard", &C::dashBoard)
      .Field("_dashboardType", &C::_dashboardType)
      .Field("UIInputs", &C::UIInputs)
      .Field("RPMNeedle", &C::RPMNeedle)
      .Field("KMHNeedle", &C::KMHNeedle)
      .Field("RPMNeedleNGUI", &C::RPMNeedleNGUI)
      .Field("KMHNeedleNGUI", &C::KMHNeedleNGUI)
      .Field("RPMNeedleRotation", &C::RPMNeedleRotation)
      .Field("KMHNeedleRotation", &C::KMHNeedleRotation)
      .Field("smoothedNeedleRotation", &C::smoothedNeedleRotation)
      .Field("headLights", &C::headLights)
      .Field("brakeLights", &C::brakeLights)
      .Field("reverseLights", &C::reverseLights)
      .Field("headLightsOn", &C::headLightsOn)
      .Field("brakeLightInput", &C::brakeLightInput)
      .Method("KillOrStartEngine", &C::KillOrStartEngine)
      .Method("StartEngine", &C::StartEngine)
      .Method("ChangingGear", &C::ChangingGear)
      .Method("CreateWheelColliders", &C::CreateWheelColliders);
}

void VdxCarControllerV2::OnCreated() {
  // A truck driven by the AI driver does none of the player's set-up.
  if (const TypeInfo* ai = ComponentRegistry::Get().Find("VdxAICarController"); ai && object().GetComponent(*ai)) return;
  AIController = false;
}

// ---- First frame ---------------------------------------------------------------------------------

void VdxCarControllerV2::OnFirstFrame() {
  FirstFrameFindParts();
  FirstFrameDashboard();
  FirstFrameButtons();
  VehicleSounds::SoundsInitialize(*this);
  if (mobileController) {
    bool ngui = _mobileControllerType == MobileGUIType::NGUIController;
    if (ngui && brakePedalNGUI) defbrakePedalPosition = VehicleDriverInput::ControlPosition(brakePedalNGUI->object());
    if (!ngui && brakePedalUI) defbrakePedalPosition = VehicleDriverInput::ControlPosition(brakePedalUI->object());
  }
  VehicleGroundContact::SmokeInit(*this);
  if (useDamage) VehicleDamage::DamageInit(*this);
  if (runEngineAtAwake) KillOrStartEngine();
  ReportPlayerSection();
}

void VdxCarControllerV2::FirstFrameFindParts() {
  rigid = GetComponent<RigidBody>();
  if (rigid) rigid->maxAngularVelocity = kMaxAngularVelocity;
  Time::SetFixedDeltaTime(kVehicleFixedStep);
  allWheelColliders.clear();
  for (WheelCollider* wheel : GetComponentsInChildren<WheelCollider>()) allWheelColliders.push_back(wheel);
  if (!allWheelColliders.empty())
    allWheelColliders.front()->ConfigureVehicleSubsteps(kSubstepSpeed, kSubsteps, kSubsteps);
  _rotationValueExtra.assign(ExtraRearWheelsCollider.size(), 0.0f);
  defSteerAngle = steerAngle;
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
    dashBoard = false;
    return;
  }
  UIInputs = inputs;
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
  if (!autoFindButtons || !mobileController) return;
  VdxMobileButtons* buttons = FindObjectOfType<VdxMobileButtons>();
  if (!buttons) return;
  auto ui = [](const Ref<SceneObject>& o) { return o ? o->GetComponent<VdxUIController>() : nullptr; };
  auto ngui = [](const Ref<SceneObject>& o) { return o ? o->GetComponent<VdxNGUIController>() : nullptr; };
  if (_mobileControllerType == MobileGUIType::NGUIController) {
    gasPedalNGUI = ngui(buttons->gasButton);
    brakePedalNGUI = ngui(buttons->brakeButton);
    leftArrowNGUI = ngui(buttons->leftButton);
    rightArrowNGUI = ngui(buttons->rightButton);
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
  if (buttons->steeringWheel) steeringWheelTexture = buttons->steeringWheel->GetComponent<UiImage>();
}

// ---- Every frame ---------------------------------------------------------------------------------

void VdxCarControllerV2::OnFrame() {
  float dt = Time::deltaTime();
  if (canControl) {
    VehicleLights::Update(*this, dt);
    VehicleDamage::ResetCar(*this);
    if (!AIController && !mobileController) VehicleDriverInput::KeyboardControlling(*this, dt);
    if (steeringWheelControl && !steeringWheelRect && steeringWheelTexture) VehicleDriverInput::SteeringWheelInit(*this);
  } else if (!AIController) {
    // A parked truck holds its handbrake.
    gasInput = 0;
    brakeInput = 0;
    boostInput = 1;
    handbrakeInput = 1;
  }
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
      VehicleDriverInput::MobileSteeringInputs(*this);
    }
    VehicleDriverInput::SteeringWheelControlling(*this);
  }
  VehicleDrivetrain::Step(*this, Time::fixedDeltaTime());
  VehicleStability::Braking(*this);
  VehicleStability::AntiRollBars(*this);
  VehicleStability::DownForce(*this);
  VehicleStability::DriftVariables(*this);
  VehicleGroundContact::SmokeWeedEveryday(*this);
  if (FrontLeftWheelCollider) VehicleStability::ApplySteering(*this, *FrontLeftWheelCollider);
  if (FrontRightWheelCollider) VehicleStability::ApplySteering(*this, *FrontRightWheelCollider);
  if (steeringHelper) VehicleStability::SteerHelper(*this);
  VehicleStability::StabilityBraking(*this);
}

void VdxCarControllerV2::OnOverlay() {
  if (canControl) VehicleDriverInput::ArrangeTouchControls(*this);
  VehicleDiagnostics::Draw(*this);
}

void VdxCarControllerV2::OnCollisionEnter(const Collision& collision) { VehicleDamage::OnCollision(*this, collision); }

// ---- Engine start and gear change ------------------------------------------------------------------

void VdxCarControllerV2::KillOrStartEngine() {
  if (engineRunning) {
    if (!engineStarting) engineRunning = false;
  } else if (!engineStarting) {
    StartRoutine("StartEngine");
  }
}

Routine VdxCarControllerV2::StartEngine() {
  engineRunning = false;
  engineStarting = true;
  VehicleSounds::EngineStartSound(*this);
  co_await Wait::Seconds(kStartSeconds);
  engineRunning = true;
  co_await Wait::Seconds(kStartSeconds);
  engineStarting = false;
}

Routine VdxCarControllerV2::ChangingGear(int gear) {
  changingGear = true;
  if (demoGUI) Log::Info("Shifted to: " + std::to_string(gear));
  if (!gearShiftingClips.empty()) VehicleSounds::GearShiftSound(*this);
  co_await Wait::Seconds(gearShiftingDelay);
  if (gear == -1) {
    currentGear = 0;
    reverseGear = true;
  } else {
    currentGear = gear;
    reverseGear = false;
  }
  changingGear = false;
}

void VdxCarControllerV2::CreateWheelColliders() { WheelColliderBuilder::Build(*this); }

float VdxCarControllerV2::GetSteeringWheelInput() const {
  return VehicleDriverInput::SteeringWheelInput(steeringWheelAngle, steeringWheelMaximumsteerAngle);
}

// ---- Helpers -------------------------------------------------------------------------------------

Vector3 VdxCarControllerV2::LocalVelocity() const {
  return rigid ? transform().InverseTransformDirection(rigid->velocity()) : Vector3::zero();
}

Vector3 VdxCarControllerV2::LocalAngularVelocity() const {
  return rigid ? transform().InverseTransformDirection(rigid->angularVelocity()) : Vector3::zero();
}

std::vector<WheelCollider*> VdxCarControllerV2::MainWheels() const {
  return {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(), RearLeftWheelCollider.get(),
          RearRightWheelCollider.get()};
}

VdxCarControllerV2* VdxCarControllerV2::Player() {
  const LevelState* level = LevelState::Current();
  Transform* truck = level ? level->PlayerTruck() : nullptr;
  return truck ? truck->object().GetComponent<VdxCarControllerV2>() : nullptr;
}

std::vector<WheelCollider*> VdxCarControllerV2::AllWheels() const {
  std::vector<WheelCollider*> out;
  out.reserve(allWheelColliders.size());
  for (const auto& wheel : allWheelColliders)
    if (wheel) out.push_back(wheel.get());
  return out;
}

namespace {
// The truck model driven: the level's CarView on the truck, else the object's name (a spawned test truck
// is named after its prefab, which is named after its model).
std::string ReportedCarType(const VdxCarControllerV2& car) {
  // The level knows which truck the player took; a test scene's truck goes by its object's name.
  if (const LevelState* level = LevelState::Current())
    if (std::optional<CarType> type = level->PlayerCarType()) return EnumToString(*type);
  return car.object().name;
}
}  // namespace

void VdxCarControllerV2::ReportPlayerSection() {
  if (!canControl || AIController) return;
  Ref<VdxCarControllerV2> self = this;
  RunReport::SetSection("player", [self]() -> Json {
    if (!self) return nullptr;
    Vector3 p = self->transform().position();
    return Json{{"position", {p.x, p.y, p.z}}, {"speed", self->speed}, {"currentGear", self->currentGear},
                {"reverseGear", self->reverseGear}, {"engineRunning", self->engineRunning},
                {"engineRPM", self->engineRPM}, {"ABSAct", self->ABSAct}, {"TCSAct", self->TCSAct},
                {"ESPAct", self->ESPAct}, {"steerAngle", self->steerAngle},
                {"groundMaterial", EnumToString(self->_groundMaterial)},
                {"inDirt", LevelState::Current() && LevelState::Current()->InDirt()},
                {"resetTime", self->resetTime}, {"carType", ReportedCarType(*self)},
                {"engineTorque", self->engineTorque}, {"brake", self->brake}, {"steerHelper", self->steerHelper}};
  });
}

}  // namespace taiga
