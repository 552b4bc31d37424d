#include "progression/garage/TruckShowroom.h"

#include <filesystem>

#include "platform/engine/SceneLoader.h"
#include "platform/render/components/MeshFilter.h"
#include "platform/render/components/MeshRenderer.h"
#include "progression/garage/GarageMenu.h"
#include "progression/profile/PlayerData.h"

namespace taiga {

TAIGA_REGISTER(TruckShowroom)

void TruckShowroom::Reflect(TypeBuilder<TruckShowroom>& t) {
  TAIGA_FIELDS(t, TruckShowroom, garage, stand, turnSpeed);
}

std::vector<std::string> TruckShowroom::TruckOrder() {
  std::vector<std::string> names;
  if (PlayerData::instance)
    for (const PlayerCar& car : PlayerData::instance->playerCars) names.push_back(EnumToString(car.type));
  if (names.empty()) names = {"UAZ", "Zil", "Ural", "Kraz", "Maz"};
  return names;
}

// A display model is the level's truck without its physics, controller, wheels, lights, sounds and
// effects: only what draws it. It is built under an inactive holder, so none of the removed parts ever
// runs a frame.
SceneObject* TruckShowroom::BuildModel(const std::string& truck, Transform& parent) {
  Engine& engine = Engine::Current();
  const std::string path = engine.config().contentDir + "/prefabs/" + truck + ".json";
  if (!std::filesystem::exists(path)) return nullptr;
  SceneLoader loader(engine);
  SceneObject* model = loader.InstantiatePrefab(truck, &parent);
  if (!model) {
    for (const std::string& e : loader.errors()) Log::Error(e);
    return nullptr;
  }
  model->tag = "Untagged";
  std::vector<Transform*> stack{&model->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    for (const auto& c : t->object().components())
      if (!ComponentAs<MeshFilter>(c.get()) && !ComponentAs<MeshRenderer>(c.get())) engine.Destroy(c.get());
    for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
  }
  return model;
}

void TruckShowroom::OnCreated() {
  if (!stand) stand = &transform();
  std::vector<Ref<SceneObject>> list;
  for (const std::string& name : TruckOrder()) {
    SceneObject* holder = Engine::Current().CreateObject(name + " Display", stand.get());
    holder->SetActive(false);
    holder->transform().SetLocalPosition(Vector3::zero());
    holder->transform().SetLocalRotation(Quaternion::identity());
    if (SceneObject* model = BuildModel(name, holder->transform())) {
      model->transform().SetLocalPosition(Vector3::zero());
      model->transform().SetLocalRotation(Quaternion::identity());
    }
    list.push_back(holder);
  }
  if (garage) garage->CarList = list;
  // The title shows the current truck (the first without one) until the garage takes over.
  size_t shown = 0;
  if (PlayerData::instance)
    for (size_t i = 0; i < PlayerData::instance->playerCars.size(); ++i)
      if (PlayerData::instance->playerCars[i].current) shown = i;
  if (shown < list.size()) list[shown]->SetActive(true);
}

void TruckShowroom::OnFrame() {
  if (stand) stand->Rotate({0, turnSpeed * Time::unscaledDeltaTime(), 0});
}

}  // namespace taiga
