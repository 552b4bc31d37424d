#include "equipment/EquipmentButtons.h"
#include "equipment/LoggingTruckManipulator.h"
#include "equipment/TowController.h"
#include "support/EngineFixture.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga::test {
namespace {

/// The crane and tow buttons of the driving interface over trucks built in code (no frames run, so the
/// trucks' own hooks stay idle; the buttons' frame hook is called directly).
class EquipmentButtonsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneObject* gui = engine().CreateObject("CarGUI");
    buttons = gui->AddComponent<EquipmentButtons>();
    crane = engine().CreateObject("CraneButton", &gui->transform());
    buttons->craneButton = crane;
    for (const char* name : {"TowPedal", "HitchSwitch"}) {
      tow.push_back(engine().CreateObject(name, &gui->transform()));
      buttons->towButtons.push_back(tow.back());
    }
  }
  enum class Kit { None, Crane, Tow };
  VdxCarControllerV2* Truck(Kit kit, bool driven) {
    SceneObject* o = engine().CreateObject("Truck");
    auto* car = o->AddComponent<VdxCarControllerV2>();
    car->canControl = driven;
    SceneObject* part = engine().CreateObject("Equipment", &o->transform());
    if (kit == Kit::Crane) part->AddComponent<LoggingTruckManipulator>();
    if (kit == Kit::Tow) part->AddComponent<TowController>();
    return car;
  }
  bool TowShown() const { return tow[0]->activeSelf() && tow[1]->activeSelf(); }

  EquipmentButtons* buttons = nullptr;
  SceneObject* crane = nullptr;
  std::vector<SceneObject*> tow;
};

TEST_F(EquipmentButtonsTest, OnlyTheEquipmentTheDrivenTruckCarriesHasItsButtons) {
  struct Row {
    Kit kit;
    bool crane, tow;
  } rows[] = {{Kit::None, false, false}, {Kit::Crane, true, false}, {Kit::Tow, false, true}};
  VdxCarControllerV2* last = nullptr;
  for (const Row& r : rows) {
    if (last) last->canControl = false;  // the player moves to the next truck
    last = Truck(r.kit, true);
    buttons->OnFrame();
    EXPECT_EQ(crane->activeSelf(), r.crane) << int(r.kit);
    EXPECT_EQ(TowShown(), r.tow) << int(r.kit);
  }
}

TEST_F(EquipmentButtonsTest, NoDrivenTruckHidesThemAll) {
  Truck(Kit::Tow, false);  // parked: not the player's
  buttons->OnFrame();
  EXPECT_FALSE(crane->activeSelf());
  EXPECT_FALSE(TowShown());
}

}  // namespace
}  // namespace taiga::test
