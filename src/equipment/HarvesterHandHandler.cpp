/*
 * Grips, cuts and drops trunks according to what the grip zones enclose. Zone events and the saw
 * button both lead to ChangeTreeState(), which decides between LetGo() and taking the first zone's
 * tree through GetTreeRigidbody(). The saw flag links the button to the cut: it lets a standing
 * tree be given a body, and is cleared by the cut or when its time window ends. A log's name
 * records whether it has been cut.
 */
#include "equipment/HarvesterHandHandler.h"

#include "core/Tags.h"
#include "equipment/EquipmentLayers.h"
#include "equipment/HarvesterHand.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "progression/level/AudioManager.h"

namespace taiga {

namespace {
constexpr const char* kUncutMark = "Log";     ///< in the name of a log not cut yet
// FellingJob counts felled trunks by this same name, so the two must stay equal.
constexpr const char* kCutName = "Cargo";     ///< the name of a cut log
bool Uncut(const SceneObject& o) { return o.name.find(kUncutMark) != std::string::npos; }
}  // namespace

TAIGA_REGISTER(HarvesterHandHandler)

void HarvesterHandHandler::Reflect(TypeBuilder<HarvesterHandHandler>& t) {
  TAIGA_FIELDS(t, HarvesterHandHandler, hands, treeRigidbody, buttonSaw, treesContainer)
      .Method("ButtonSawClicked", &HarvesterHandHandler::ButtonSawClicked)
      .Method("ButtonClickInactive", &HarvesterHandHandler::ButtonClickInactive)
      .Method("SoundFall", &HarvesterHandHandler::SoundFall)
      .Method("ChangeTreeState", &HarvesterHandHandler::ChangeTreeState);
}

void HarvesterHandHandler::OnFirstFrame() {
  EquipmentLayers::Apply();
  // The handler captures a Ref and tests it, so an event raised after this component is gone does
  // nothing.
  Ref<HarvesterHandHandler> self = this;
  for (const Ref<HarvesterHand>& hand : hands)
    if (hand) hand->HandStateChanged.Add([self] { if (self) self->ChangeTreeState(); });
}

void HarvesterHandHandler::ButtonSawClicked() {
  // Raised before ChangeTreeState(), which reads it. If the zones are not all closed yet, the flag
  // stays up, so a grip completed within the window still cuts.
  buttonSawClicked_ = true;
  ChangeTreeState();
  Invoke("ButtonClickInactive", kSawWindow);
}

void HarvesterHandHandler::SoundFall() {
  if (AudioManager::instance) AudioManager::instance->PlayLogFallClip();
}

void HarvesterHandHandler::SetSawInteractable(bool interactable) {
  if (buttonSaw) buttonSaw->interactable = interactable;
}

void HarvesterHandHandler::ChangeTreeState() {
  int captured = 0;
  for (const Ref<HarvesterHand>& hand : hands)
    if (hand && hand->treeCaptured) ++captured;
  // Every slot must hold a tree: with two hands and one captured, 1 < 2 lets go. The empty check
  // also protects hands.front() below, as 0 < 0 would pass.
  if (captured < int(hands.size()) || hands.empty()) {
    LetGo();
    SetSawInteractable(false);
    return;
  }
  HarvesterHand* master = hands.front().get();
  // A held trunk whose arms brush another (one already lying on the bed) is let go before the head takes
  // the other: it must fall, not hang weightless in the head for ever.
  if (treeRigidbody && master && master->tree.get() != &treeRigidbody->object()) LetGo();
  // Stays null for a standing tree without a body until the saw is pressed; the next line only
  // enables the button.
  treeRigidbody = GetTreeRigidbody();
  if (master && master->tree && Uncut(*master->tree)) SetSawInteractable(true);
  if (!treeRigidbody || !master) return;
  SceneObject& log = treeRigidbody->object();
  if (Uncut(log)) {
    if (buttonSawClicked_) {
      // The cut: the standing tree model goes, the log (tagged "Tree") stays in the tree's container.
      if (Transform* container = log.transform().parent())
        for (Transform* child : container->children())
          if (!child->object().CompareTag(Tags::kTree)) child->object().SetActive(false);
      buttonSawClicked_ = false;
    }
    // Reparenting comes after the container was read above, since it changes the log's parent. The
    // new name sends later calls to the other branch.
    log.transform().SetParent(&master->transform());
    log.name = kCutName;
  } else {
    log.transform().SetParent(&master->transform());
  }
}

// Undoes the weightless hold set up by GetTreeRigidbody(). The reference is cleared last, so a
// repeated call does nothing.
void HarvesterHandHandler::LetGo() {
  if (!treeRigidbody) return;
  treeRigidbody->isKinematic = false;
  treeRigidbody->useGravity = true;
  treeRigidbody->angularDrag = kDroppedAngularDrag;
  treeRigidbody->transform().SetParent(treesContainer.get());
  treeRigidbody = nullptr;
}

// Needs a non-empty hands list, which ChangeTreeState() checks first. The held settings are
// applied on each call, so a dropped log becomes weightless again when regripped.
RigidBody* HarvesterHandHandler::GetTreeRigidbody() {
  HarvesterHand* master = hands.front().get();
  SceneObject* tree = master ? master->tree.get() : nullptr;
  if (!tree) return nullptr;
  auto* body = tree->GetComponent<RigidBody>();
  // A missing body marks a tree not yet sawn: the press adds one and shows the log's own mesh. A
  // trunk that has a body skips this and is held without a saw press.
  if (!body && buttonSawClicked_) {
    if (AudioManager::instance) AudioManager::instance->PlaySawClip();
    if (auto* renderer = tree->GetComponent<MeshRenderer>()) renderer->SetEnabled(true);
    body = tree->AddComponent<RigidBody>();
  }
  if (!body) return nullptr;
  body->isKinematic = false;
  body->useGravity = false;
  body->collisionDetectionMode = CollisionDetectionMode::ContinuousDynamic;
  body->interpolation = RigidbodyInterpolation::Extrapolate;
  body->angularDrag = kHeldAngularDrag;
  body->mass = kLogMass;
  tree->SetActive(true);
  return body;
}

}  // namespace taiga
