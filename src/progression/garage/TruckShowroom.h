#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class GarageMenu;

/// The garage's display trucks: when created it builds one model per profile truck, in the profile's
/// order, from the same truck prefab the levels drive (named after its CarType: content/prefabs/UAZ.json
/// ...), keeps only its meshes, puts it on the turning stand and hands the list to the garage. A truck
/// without a prefab gets an empty place, so the garage's indices stay those of the profile. The stand
/// turns slowly on real time, paused game or not.
class TruckShowroom : public Component {
  TAIGA_COMPONENT(TruckShowroom)
 public:
  Ref<GarageMenu> garage;  ///< receives CarList
  Ref<Transform> stand;    ///< the turning stand; the models sit on it
  float turnSpeed = 12;    ///< degrees per second about the vertical

  static void Reflect(TypeBuilder<TruckShowroom>& t);
  void OnCreated() override;
  void OnFrame() override;

  /// The truck names in garage order (the profile's list, or the new profile's when none is loaded).
  static std::vector<std::string> TruckOrder();
  /// Builds the display model of one truck under `parent` (inactive); nullptr when it has no prefab.
  static SceneObject* BuildModel(const std::string& truck, Transform& parent);
};

}  // namespace taiga
