/*
 * Builds a power line beside a road: OnFirstFrame walks the terrain's road line, collects pole
 * feet and headings, draws one pole model instanced at them, then strings three wires from pole to
 * pole. The wires are geometry made of Tube pieces, grouped into chunks of spans. The pole list
 * carries the data between these steps, so a pole left out of it also changes the wires.
 */
#include "world/map/PowerLine.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/render/components/MeshInstances.h"
#include "world/map/FlatMesh.h"
#include "world/map/TerrainRecipe.h"

namespace taiga {

TAIGA_REGISTER(PowerLine)

namespace {
constexpr float kArm = 1.1f;            // metres from the pole to an outer insulator
constexpr float kWireRadius = 0.035f;   // metres
constexpr int kWireSegments = 6;        // straight pieces per span
constexpr int kSpansPerChunk = 8;       // wire spans drawn and culled together

// A thin four-sided tube from a to b.
void Tube(FlatMesh& m, Vector3 a, Vector3 b, float r, Color c) {
  const Vector3 along = (b - a).normalized();
  // The cross product vanishes for a vertical tube; a fixed horizontal side is used then.
  Vector3 side = Vector3::Cross(along, Vector3::up());
  side = side.sqrMagnitude() > 1e-6f ? side.normalized() : Vector3::right();
  const Vector3 up = Vector3::Cross(side, along).normalized();
  const Vector3 ring[4] = {side * r, up * r, side * -r, up * -r};
  for (int i = 0; i < 4; ++i) {
    const Vector3 p = ring[i], q = ring[(i + 1) % 4], out = (p + q).normalized();
    m.Facing(a + p, b + p, b + q, c, out);
    m.Facing(a + p, b + q, a + q, c, out);
  }
}
}  // namespace

void PowerLine::Reflect(TypeBuilder<PowerLine>& t) {
  TAIGA_FIELDS(t, PowerLine, road, spacing, offset, poleHeight, sag, maxDip, startDistance, endDistance, wood,
               wire, insulator);
}

void PowerLine::OnFirstFrame() {
  TerrainRecipe* terrain = TerrainRecipe::Find();
  if (!terrain || spacing <= 1) return;
  const std::vector<Vector3> line = terrain->RoadLine(road);
  // The line is empty for an unknown road name or while the recipe has no road points; a single
  // point gives no direction.
  if (line.size() < 2) return;

  // Pole feet along the road, each with the road's heading there.
  struct Pole {
    Vector3 foot;
    float yaw;
  };
  std::vector<Pole> poles;
  // Both count metres from the road's start, and next runs on across segments: a 4 m segment
  // starting at 44 m takes the pole due at 45 m at t = 0.25.
  float along = 0, next = std::max(startDistance, 0.0f);
  for (size_t i = 0; i + 1 < line.size() && next <= endDistance; ++i) {
    const Vector3 a = line[i], b = line[i + 1];
    const float length = Vector3::Distance(a, b);
    while (length > 0 && next <= along + length && next <= endDistance) {
      const Vector3 p = Vector3::Lerp(a, b, (next - along) / length);
      const Vector3 dir = Vector3{b.x - a.x, 0, b.z - a.z}.normalized();
      const Vector3 right{dir.z, 0, -dir.x};
      Vector3 foot = p + right * offset;
      foot.y = terrain->HeightAt(foot.x, foot.z);
      // A foot left out here still moves next on, so the other poles keep their places and one
      // longer span bridges the gap.
      if (foot.y > p.y - maxDip) poles.push_back({foot, std::atan2(dir.x, dir.z) * Mathf::kRad2Deg});
      next += spacing;
    }
    along += length;
  }
  poles_ = int(poles.size());
  if (poles.empty()) return;

  RenderSystem& render = object().engine().System<RenderSystem>();
  auto material = render.SharedMaterial(Material("PowerLine"));
  // Wires are thinner than a shadow texel: their shadows would be dotted lines.
  Material thin("PowerWires");
  thin.castShadows = false;
  auto wireMaterial = render.SharedMaterial(thin);
  // One pole model, drawn instanced.
  FlatMesh pole, far;
  pole.Prism({0, 0, 0}, 0.15f, 0.11f, poleHeight, 6, wood);
  pole.Box({0, poleHeight - 0.45f, 0}, {kArm * 2 + 0.3f, 0.14f, 0.14f}, wood);
  for (float x : {-kArm, 0.0f, kArm}) {
    // The arm's top is at poleHeight - 0.45 + 0.07 = poleHeight - 0.38, where the outer insulators
    // stand; the middle one stands on the pole itself.
    const float y = x == 0.0f ? poleHeight : poleHeight - 0.38f;
    pole.Prism({x, y, 0}, 0.06f, 0.04f, 0.22f, 5, insulator);
  }
  far.Prism({0, 0, 0}, 0.18f, 0.12f, poleHeight, 4, wood);
  far.Box({0, poleHeight - 0.45f, 0}, {kArm * 2 + 0.3f, 0.16f, 0.16f}, wood);
  SceneObject* poleObject = object().engine().CreateObject("Poles", &transform());
  auto* instances = poleObject->AddComponent<MeshInstances>();
  instances->lodDistance = 90;
  instances->maxDistance = 450;
  instances->SetModel(std::make_shared<Mesh>(pole.Build("PowerPole")), std::make_shared<Mesh>(far.Build("PowerPoleFar")),
                      material);
  for (const Pole& p : poles)
    instances->Add(Matrix4x4::TRS(p.foot, Quaternion::Euler(0, p.yaw, 0), Vector3::one()));

  // Where the three wires hang from on a pole.
  auto attach = [&](const Pole& p, int k) {
    // These are the tops of the 0.22 m insulators, so -0.38 + 0.22 = -0.16 for the outer two. They
    // must change together with the pole model.
    const float x = (k - 1) * kArm, y = k == 1 ? poleHeight + 0.22f : poleHeight - 0.16f;
    return p.foot + Quaternion::Euler(0, p.yaw, 0) * Vector3{x, y, 0};
  };
  // Neighbouring chunks share their border pole: 20 poles have 19 spans, drawn as 8, 8 and 3. A
  // single pole gets no wires.
  for (size_t first = 0; first + 1 < poles.size(); first += kSpansPerChunk) {
    FlatMesh wires;
    for (size_t s = first; s < std::min(first + kSpansPerChunk, poles.size() - 1); ++s)
      for (int k = 0; k < 3; ++k) {
        const Vector3 a = attach(poles[s], k), b = attach(poles[s + 1], k);
        Vector3 last = a;
        for (int i = 1; i <= kWireSegments; ++i) {
          const float t = float(i) / kWireSegments;
          Vector3 q = Vector3::Lerp(a, b, t);
          // The drop is zero at the poles and the full sag at t = 0.5; with sag 0.9 the first
          // joint, at t = 1/6, hangs 0.5 m below the straight line.
          q.y -= sag * 4 * t * (1 - t);  // a parabola close enough to the hanging curve
          Tube(wires, last, q, kWireRadius, wire);
          last = q;
        }
      }
    SceneObject* chunk = object().engine().CreateObject("Wires", &transform());
    auto* drawn = chunk->AddComponent<MeshInstances>();
    drawn->cellSize = 1e6f;
    drawn->maxDistance = 350;
    drawn->SetModel(std::make_shared<Mesh>(wires.Build("PowerWires")), nullptr, wireMaterial);
    // The vertices already hold the wires' final coordinates, taken from the pole feet, so the
    // instance adds no transform.
    drawn->Add(Matrix4x4::identity());
  }
}

}  // namespace taiga
