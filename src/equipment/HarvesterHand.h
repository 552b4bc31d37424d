#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// A grip zone of the harvester head (a trigger volume): holds the tree collider (tag "Tree") inside it
/// and raises HandStateChanged whenever that changes.
class HarvesterHand : public Component {
  TAIGA_COMPONENT(HarvesterHand)
 public:
  bool treeCaptured = false;   ///< a tree collider is inside
  Event<> HandStateChanged;    ///< raised on every change of treeCaptured
  Ref<SceneObject> tree;       ///< the tree collider's object, or none

  static void Reflect(TypeBuilder<HarvesterHand>& t);
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;
};

}  // namespace taiga
