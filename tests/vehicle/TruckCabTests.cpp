#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/SceneLoader.h"
#include "platform/render/components/MeshFilter.h"
#include "platform/render/components/MeshRenderer.h"
#include "vehicle/BodyMeshMerge.h"
#include "vehicle/DriverFigure.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

// Every truck and every work variant built on one.
const char* const kTrucks[] = {"UAZ",          "Zil",         "Ural",        "Kraz",     "Maz",
                               "LoggingTruck", "TimberTruck", "BarrelTruck", "TowTruck", "HarvesterTruck"};

struct Solid {
  std::string name;
  Bounds box;  ///< world, axis-aligned round the part's mesh
};

/// A truck put down at the origin and run for two frames, so its driver is built and seated.
class TruckCab : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    engine_ = std::make_unique<Engine>(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
    SceneLoader loader(*engine_);
    truck_ = loader.InstantiatePrefab(GetParam());
    ASSERT_NE(truck_, nullptr);
    engine_->RunFrame(1.0f / 60);
    engine_->RunFrame(1.0f / 60);
    DriverFigure* figure = truck_->GetComponentInChildren<DriverFigure>();
    ASSERT_TRUE(figure && figure->built());
    for (MeshRenderer* r : figure->GetComponentsInChildren<MeshRenderer>())
      if (r->object().name == "Head") head_ = r->transform().position();
    // The opaque parts of the truck, one by one (also those the merged body mesh draws, not the merged
    // mesh itself); the driver's own parts do not count.
    for (MeshRenderer* r : truck_->GetComponentsInChildren<MeshRenderer>()) {
      MeshFilter* filter = r->GetComponent<MeshFilter>();
      if (!filter || !filter->sharedMesh() || r->sharedMaterial()->isTransparent()) continue;
      if (r->GetComponentInParent<DriverFigure>() || BodyMeshMerge::IsMergedMesh(*r)) continue;
      if (!r->enabled() && r->color.a <= 0) continue;  // hidden
      const Bounds local = filter->sharedMesh()->bounds();
      Bounds world = Bounds::FromMinMax(r->transform().TransformPoint(local.min()),
                                        r->transform().TransformPoint(local.min()));
      for (int i = 0; i < 8; ++i) {
        const Vector3 corner{i & 1 ? local.max().x : local.min().x, i & 2 ? local.max().y : local.min().y,
                             i & 4 ? local.max().z : local.min().z};
        world.Encapsulate(r->transform().TransformPoint(corner));
      }
      solids_.push_back({r->object().name, world});
    }
  }

  /// The first opaque part the segment from `from` to `to` passes through, or "" when it is clear.
  std::string Blocker(Vector3 from, Vector3 to) const {
    const Vector3 d = to - from;
    for (const Solid& s : solids_) {
      float t0 = 0, t1 = 1;
      for (int axis = 0; axis < 3; ++axis) {
        const float o = from[axis], v = d[axis], lo = s.box.min()[axis], hi = s.box.max()[axis];
        if (std::abs(v) < 1e-6f) {
          if (o < lo || o > hi) t1 = -1;
          continue;
        }
        float a = (lo - o) / v, b = (hi - o) / v;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
      }
      if (t0 <= t1) return s.name;
    }
    return "";
  }

  std::unique_ptr<Engine> engine_;
  SceneObject* truck_ = nullptr;
  Vector3 head_;
  std::vector<Solid> solids_;
};

// From the cockpit camera the driver looks out through glass: straight ahead along the mount's view
// (slightly down) nothing opaque stands within 6 m, and the windscreen itself is see-through.
TEST_P(TruckCab, FromTheCockpitTheWindscreenIsSeeThrough) {
  Transform* eye = truck_->transform().Find("Camera Mounts/Cockpit");
  ASSERT_NE(eye, nullptr);
  const Vector3 from = eye->position();
  EXPECT_EQ(Blocker(from, from + eye->forward() * 6), "") << "in the view ahead";
  Transform* windscreen = truck_->transform().Find("Chassis/Windshield");
  ASSERT_NE(windscreen, nullptr);
  EXPECT_TRUE(windscreen->object().GetComponent<MeshRenderer>()->sharedMaterial()->isTransparent());
  // The eye is in the driver's head, under the roof.
  EXPECT_LT(Vector3::Distance(from, head_), 0.15f);
}

// From outside the driver's head shows through the glass: a line from it out of each side window and,
// where the cab has one, out of the rear window crosses nothing opaque.
TEST_P(TruckCab, TheDriverShowsThroughTheWindows) {
  const Vector3 right = truck_->transform().right(), back = -truck_->transform().forward();
  EXPECT_EQ(Blocker(head_, head_ - right * 4), "") << "through the left window";
  EXPECT_EQ(Blocker(head_ + right * 0.12f, head_ + right * 4), "") << "through the right window";
  if (truck_->transform().Find("Chassis/RearWindow")) {
    // Through the rear window, as far as the cab's own back wall.
    const Vector3 wall = truck_->transform().Find("Chassis/RearWindow")->position();
    const Vector3 behind{head_.x, head_.y, wall.z - 0.05f};
    EXPECT_EQ(Blocker(head_ + back * 0.12f, behind), "") << "through the rear window";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, TruckCab, ::testing::ValuesIn(kTrucks),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace taiga
