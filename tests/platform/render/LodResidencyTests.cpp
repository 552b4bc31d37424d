#include <algorithm>
#include <memory>
#include <vector>

#include "platform/render/components/MeshInstances.h"
#include "platform/render/LodResidency.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shapes.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

constexpr float kEnds[LodResidency::kLevels] = {100, 250, 600};

TEST(LodResidency, WantsTheLevelOfTheBandAndNothingPastTheLast) {
  const struct {
    float distance;
    int level;
  } cases[] = {{0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {599, 2}, {600, -1}, {5000, -1}};
  for (const auto& c : cases) EXPECT_EQ(LodResidency::Wanted(c.distance, kEnds), c.level) << c.distance;
}

TEST(LodResidency, FreesALevelOnlyOnceTheCellIsAMarginPastItsBand) {
  const LodResidency residency{50};
  const struct {
    int level;
    float distance;
    bool frees;
  } cases[] = {{0, 120, false}, {0, 150, false}, {0, 151, true}, {1, 299, false}, {1, 301, true},
               {2, 640, false}, {2, 651, true},  {-1, 9999, false}, {3, 9999, false}};
  for (const auto& c : cases)
    EXPECT_EQ(residency.Frees(c.level, c.distance, kEnds), c.frees) << c.level << " at " << c.distance;
}

TEST(LodResidency, DrawsAResidentLevelWhileTheBudgetIsSpent) {
  const struct {
    const char* name;
    int wanted;
    bool resident[3];
    int budget, drawn, budgetAfter;
  } cases[] = {
      {"resident wanted level costs nothing", 1, {false, true, false}, 0, 1, 0},
      {"missing level made within the budget", 0, {false, true, true}, 2, 0, 1},
      {"budget spent: the nearest resident level", 0, {false, true, true}, 0, 1, 0},
      {"budget spent, moving away: the finer copy", 2, {false, true, false}, 0, 1, 0},
      {"equal steps: the finer one", 1, {true, false, true}, 0, 0, 0},
      {"no copy at all: made whatever the budget", 0, {false, false, false}, 0, 0, -1},
      {"nothing wanted", -1, {true, true, true}, 2, -1, 2},
  };
  for (const auto& c : cases) {
    int budget = c.budget;
    EXPECT_EQ(LodResidency::Drawn(c.wanted, c.resident, budget), c.drawn) << c.name;
    EXPECT_EQ(budget, c.budgetAfter) << c.name;
  }
}

// A row of ground chunks 100 m apart along +z, each with three on-demand meshes, and a camera driving
// along them and back. The renderer's part is played by giving every drawn mesh a GPU copy.
class ChunkRowTest : public EngineFixture {
 protected:
  static constexpr int kChunks = 30;
  static constexpr float kSpacing = 100;

  void SetUp() override {
    EngineFixture::SetUp();
    for (int i = 0; i < kChunks; ++i) {
      auto mesh = [this] {
        auto m = std::make_shared<Mesh>(Mesh::OnDemand("Chunk", [] { return Shapes::Box({kSpacing, 1, kSpacing}); }));
        meshes_.push_back(m);
        return m;
      };
      auto* chunk = engine().CreateObject("Chunk")->AddComponent<MeshInstances>();
      chunk->cellSize = 1e6f;
      chunk->midDistance = kEnds[0];
      chunk->lodDistance = kEnds[1];
      chunk->maxDistance = kEnds[2];
      chunk->keepMargin = 100;
      auto nearMesh = mesh(), midMesh = mesh(), farMesh = mesh();
      chunk->SetModel(nearMesh, farMesh, std::make_shared<Material>("Ground"));
      chunk->SetMiddleMesh(midMesh);
      chunk->Add(Matrix4x4::TRS({0, 0, i * kSpacing}, Quaternion::identity(), Vector3::one()));
      chunks_.push_back(chunk);
    }
  }

  // One frame with the camera at z looking along the way it drives; returns the copies made.
  int Frame(float z, float heading, int budget = 2) {
    RenderFrame frame;
    frame.camera.position = {0, 10, z};
    frame.camera.rotation = Quaternion::Euler(10, heading, 0);
    frame.uploadBudget = budget;
    for (MeshInstances* chunk : chunks_) chunk->AddBatches(frame, 16.0f / 9.0f);
    int made = 0;
    drawnCells_ = 0;
    for (const InstanceBatch& batch : frame.batches) {
      drawnCells_ += int(batch.models.size());
      if (!batch.mesh->hasGpu()) ++made;
      batch.mesh->Gpu();
      if (std::abs(batch.models[0].MultiplyPoint3x4({}).z - z) < kSpacing * 0.5f) underCamera_ = batch.mesh;
    }
    return made;
  }
  int Resident() const {
    return int(std::count_if(meshes_.begin(), meshes_.end(), [](const auto& m) { return m->hasGpu(); }));
  }
  const Mesh* NearMesh(int chunk) const { return meshes_[size_t(chunk) * 3].get(); }

  std::vector<MeshInstances*> chunks_;
  std::vector<std::shared_ptr<Mesh>> meshes_;  ///< near, middle, far of each chunk
  const Mesh* underCamera_ = nullptr;
  int drawnCells_ = 0;
};

TEST_F(ChunkRowTest, ALongDriveKeepsOnlyTheCopiesNearTheCameraAndPacesTheirMaking) {
  Frame(0, 0, 1 << 30);  // the level's first frame makes what it sees at once
  // Copies kept either side of the camera: far ones within 700 m, middle 350 m, near 200 m; about 28 of
  // the row's 90 (the copy of every chunk passed would stay otherwise).
  constexpr int kReach = 28;
  int most = Resident(), mostMade = 0;
  // Out to the far end at 6 m a frame, and back.
  for (float z = 6; z < kChunks * kSpacing; z += 6) {
    mostMade = std::max(mostMade, Frame(z, 0));
    most = std::max(most, Resident());
  }
  EXPECT_LE(most, kReach) << "copies do not pile up behind the camera";
  EXPECT_LE(mostMade, 2) << "no frame makes more copies than its budget";
  EXPECT_FALSE(NearMesh(0)->hasGpu()) << "the start's chunk was left far behind";
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(meshes_[size_t(i)]->hasGpu()) << "first chunk, mesh " << i;

  for (float z = kChunks * kSpacing; z > 0; z -= 6) {
    mostMade = std::max(mostMade, Frame(z, 180));
    most = std::max(most, Resident());
  }
  EXPECT_LE(most, kReach);
  EXPECT_LE(mostMade, 2);
  EXPECT_EQ(underCamera_, NearMesh(0)) << "back at the start, its chunk is drawn fine again";
  EXPECT_FALSE(meshes_.back()->hasGpu()) << "and the far end's copies are gone";
}

TEST_F(ChunkRowTest, AfterAJumpTheFinerCopiesComeOverSeveralFramesTheCoarseDrawnMeanwhile) {
  Frame(0, 0, 1 << 30);
  // 300 m on in one frame: chunks 3 to 6 ask for finer copies than they have, and 7 to 9 come into
  // sight with none (those are made at once).
  EXPECT_EQ(Frame(300, 0), 2 + 3);
  const int drawn = drawnCells_;
  EXPECT_EQ(Frame(300, 0, 1), 1) << "the third the next frame";
  EXPECT_EQ(drawnCells_, drawn) << "every chunk in sight is drawn meanwhile, one coarser";
  EXPECT_EQ(Frame(300, 0), 0);
  EXPECT_EQ(underCamera_, NearMesh(3));
}

TEST_F(ChunkRowTest, ACameraHoveringOnABandsEdgeFreesAndMakesNothing) {
  Frame(0, 0, 1 << 30);
  // Chunk 2's near edge is 150 m ahead: its fine band ends at 100 m. Rock 20 m to and fro round it.
  Frame(30, 0);
  Frame(60, 0);
  int made = 0;
  for (int i = 0; i < 40; ++i) made += Frame(i % 2 ? 40.0f : 60.0f, 0);
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(NearMesh(2)->hasGpu());
}

// Cells of one instancing component share its meshes: a far cell frees nothing a near one draws (before,
// each cell judged the copies by its own distance, so the far one freed the near one's copy every frame).
using InstancedChunks = EngineFixture;

TEST_F(InstancedChunks, CellsSharingOnDemandMeshesKeepTheCopyTheNearestDraws) {
  auto mesh = std::make_shared<Mesh>(Mesh::OnDemand("Chunk", [] { return Shapes::Box({10, 1, 10}); }));
  auto* instances = engine().CreateObject("Chunks")->AddComponent<MeshInstances>();
  instances->cellSize = 100;
  instances->maxDistance = 5000;
  instances->keepMargin = 100;
  instances->SetModel(mesh, mesh, std::make_shared<Material>("Ground"));
  for (float z : {20.0f, 3000.0f}) instances->Add(Matrix4x4::TRS({0, 0, z}, Quaternion::identity(), Vector3::one()));
  int made = 0;
  for (int frame = 0; frame < 5; ++frame) {
    RenderFrame f;
    f.camera.position = {0, 10, 0};
    f.uploadBudget = 2;
    instances->AddBatches(f, 16.0f / 9.0f);
    ASSERT_FALSE(f.batches.empty());
    if (!mesh->hasGpu()) ++made;
    mesh->Gpu();
  }
  EXPECT_EQ(made, 1) << "made once, then kept";
}

}  // namespace
}  // namespace taiga::test
