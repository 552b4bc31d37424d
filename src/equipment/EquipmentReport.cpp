/*
 * Builds the work equipment's part of a JSON report by reading the live components of one truck.
 * Describe() is handed to the truck controller during static initialisation and fills the section
 * it is given. It looks for a crane, a harvester head and a tow controller in turn, and leaves out
 * the key of whichever is absent. The cargo list is written whatever the truck carries.
 */
#include "equipment/EquipmentReport.h"

#include "core/Tags.h"
#include "equipment/CraneGrip.h"
#include "equipment/HarvesterHand.h"
#include "equipment/HarvesterHandHandler.h"
#include "equipment/LoggingTruckManipulator.h"
#include "equipment/TimberTruckManipulator.h"
#include "equipment/TowController.h"
#include "platform/engine/Engine.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga::EquipmentReport {
namespace {

// A joint that is not assigned is reported as null, so its key still appears.
Json Angles(const Transform* t) {
  if (!t) return nullptr;
  const Vector3 e = t->localEulerAngles();
  return Json::array({e.x, e.y, e.z});
}

// A template because the two crane classes share joint names but not a base used here. The sound
// flag is passed in, since one class has it as a field and the other as a method.
template <class Crane>
Json Joints(const Crane& c, bool playSound) {
  return {{"rotTransform", Angles(c.rotTransform.get())}, {"unit1", Angles(c.unit1.get())},
          {"unit2", Angles(c.unit2.get())}, {"unit3", Angles(c.unit3.get())},
          {"unit4_top", Angles(c.unit4_top.get())}, {"unit4_bottom", Angles(c.unit4_bottom.get())},
          {"playSound", playSound}};
}

// Covers the tagged pieces the engine finds, not just those on the truck. A piece without a rigid
// body reads as awake.
Json Cargo() {
  Json out = Json::array();
  for (SceneObject* piece : Engine::Current().FindAllWithTag(Tags::kCargo)) {
    const Transform* parent = piece->transform().parent();
    const RigidBody* body = piece->GetComponent<RigidBody>();
    out.push_back({{"name", piece->name},
                   {"parent", parent ? Json(parent->object().name) : Json(nullptr)},
                   {"asleep", body && body->IsSleeping()},
                   {"position", Json::array({piece->transform().position().x, piece->transform().position().y,
                                             piece->transform().position().z})}});
  }
  return out;
}

// The comma expression makes the registration run as this constant is initialised.
[[maybe_unused]] const bool kRegistered = (VdxCarControllerV2::AddPlayerReportExtra(&Describe), true);

}  // namespace

void Describe(const SceneObject& truck, Json& section) {
  const Component* grapple = nullptr;
  // One "crane" key serves both kinds, so the logging crane is taken first if both are found.
  if (auto* crane = truck.GetComponentInChildren<LoggingTruckManipulator>(true)) {
    section["crane"] = Joints(*crane, crane->playSound);
    grapple = crane;
  } else if (auto* timber = truck.GetComponentInChildren<TimberTruckManipulator>(true)) {
    section["crane"] = Joints(*timber, timber->playSound());
    grapple = timber;
  }
  // The grip is searched for only below a crane found above, so "crane" is already an object when
  // "heldLog" is added.
  if (const CraneGrip* grip = grapple ? grapple->GetComponentInChildren<CraneGrip>(true) : nullptr)  // the log in the jaws
    section["crane"]["heldLog"] = grip->held() ? Json(grip->held()->object().name) : Json(nullptr);
  if (auto* head = truck.GetComponentInChildren<HarvesterHandHandler>(true)) {
    Json captured = Json::array();
    // An unassigned hand gives false, which keeps the array's positions in line with the head's
    // list.
    for (const Ref<HarvesterHand>& hand : head->hands) captured.push_back(hand && hand->treeCaptured);
    section["harvester"] = {{"treeCaptured", captured},
                            {"heldLog", head->treeRigidbody ? Json(head->treeRigidbody->object().name) : Json(nullptr)}};
  }
  // Looked up on the truck object itself, unlike the crane and the head, which may sit on
  // children.
  if (auto* tow = truck.GetComponent<TowController>()) {
    const auto* car = truck.GetComponent<VdxCarControllerV2>();
    const RigidBody* towed = tow->joint() ? tow->joint()->connectedBody.get() : nullptr;
    section["tow"] = {{"towOn", car && car->towOn}, {"towCoupled", car && car->towCoupled},
                      {"car", towed ? Json(towed->object().name) : Json(nullptr)},
                      {"attachCaption", tow->caption()}};
  }
  section["cargo"] = Cargo();
  if (const auto* body = truck.GetComponent<RigidBody>()) section["asleep"] = body->IsSleeping();
}

}  // namespace taiga::EquipmentReport
