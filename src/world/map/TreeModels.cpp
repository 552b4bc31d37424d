/*
 * Builds low-poly meshes for forest props out of prisms and blobs, and gives the size of the trunk
 * that stands in for them in a collision. The model name picks a branch by string comparison, and
 * the variant picks an entry of the colour tables. Near meshes hand their blobs a random generator
 * seeded from the arguments; far meshes use prisms alone. No state is kept between calls, and a
 * name that matches no branch gives an empty mesh rather than an error.
 */
#include "world/map/TreeModels.h"

#include "world/map/MapNoise.h"

namespace taiga {
namespace {

const Color kBark{0.3f, 0.22f, 0.15f, 1};
const Color kPineBark{0.5f, 0.32f, 0.2f, 1};
const Color kBirchBark{0.88f, 0.87f, 0.82f, 1};
const Color kBirchMark{0.2f, 0.19f, 0.17f, 1};

// Conifer greens from dark green to blue-green, birch leaves yellow-green.
const Color kSpruce[TreeModels::kVariants] = {{0.18f, 0.29f, 0.17f, 1}, {0.2f, 0.33f, 0.21f, 1}, {0.17f, 0.3f, 0.25f, 1}};
const Color kPine[TreeModels::kVariants] = {{0.22f, 0.34f, 0.18f, 1}, {0.25f, 0.37f, 0.2f, 1}, {0.2f, 0.32f, 0.21f, 1}};
const Color kBirch[TreeModels::kVariants] = {{0.5f, 0.6f, 0.22f, 1}, {0.44f, 0.56f, 0.2f, 1}, {0.58f, 0.62f, 0.24f, 1}};
const Color kBush[TreeModels::kVariants] = {{0.24f, 0.33f, 0.16f, 1}, {0.28f, 0.36f, 0.17f, 1}, {0.21f, 0.3f, 0.18f, 1}};
const Color kRock[TreeModels::kVariants] = {{0.46f, 0.45f, 0.43f, 1}, {0.4f, 0.4f, 0.39f, 1}, {0.52f, 0.5f, 0.46f, 1}};

}  // namespace

bool TreeModels::Known(const std::string& m) {
  return m == "spruce" || m == "pine" || m == "birch" || m == "bush" || m == "rock" || m == "stump";
}

FlatMesh TreeModels::Near(const std::string& m, int variant) {
  FlatMesh mesh;
  // The seed takes the whole variant but only the length of the name, so "pine", "bush" and "rock"
  // share seeds: variant 2 gives 2 * 31 + 4 = 66 for each.
  MapRandom random(uint64_t(variant) * 31 + m.size());
  // Variants wrap round the colour tables, so 4 takes colour 1. A variant must not be negative,
  // since the remainder would be negative too.
  const int v = variant % kVariants;
  if (m == "spruce") {
    mesh.Prism({0, -0.3f, 0}, 0.28f, 0.14f, 4.0f, 5, kBark);
    for (int tier = 0; tier < 4; ++tier) {
      // Tiers overlap: tier 0 spans 2.2 to 8.2 m, and tier 1 starts at 6.5 m.
      const float y = 2.2f + tier * 4.3f, r = 3.3f - tier * 0.7f, h = 6.0f - tier * 0.5f;
      // Brightens the green towards the top, from 0.92 of the table colour to 1.04.
      const float k = 0.92f + tier * 0.04f;
      mesh.Prism({0, y, 0}, r, 0, h, 7, Color(kSpruce[v].r * k, kSpruce[v].g * k, kSpruce[v].b * k, 1), tier * 0.45f, 0.1f);
    }
  } else if (m == "pine") {
    mesh.Prism({0, -0.3f, 0}, 0.32f, 0.2f, 15.5f, 5, kPineBark);
    mesh.Blob({0, 15.5f, 0}, {2.6f, 1.9f, 2.6f}, kPine[v], random, 0.15f);
    mesh.Blob({1.4f, 13.3f, 0.6f}, {1.9f, 1.4f, 1.9f}, kPine[v], random, 0.15f);
    mesh.Blob({-1.0f, 12.3f, -1.0f}, {1.6f, 1.2f, 1.6f}, kPine[v], random, 0.15f);
  } else if (m == "birch") {
    // Bark in bands: off-white with dark marks.
    for (int band = 0; band < 5; ++band)
      mesh.Prism({0, -0.3f + band * 2.4f, 0}, 0.2f - band * 0.02f, 0.18f - band * 0.02f, 2.4f, 5,
                 band % 2 ? kBirchMark : kBirchBark, 0, 0.04f);
    mesh.Blob({0, 13.0f, 0}, {2.6f, 3.2f, 2.6f}, kBirch[v], random, 0.18f);
    mesh.Blob({1.3f, 10.6f, 0.4f}, {1.9f, 2.2f, 1.9f}, kBirch[v], random, 0.18f);
    mesh.Blob({-1.1f, 9.8f, -0.7f}, {1.7f, 2.0f, 1.7f}, kBirch[v], random, 0.18f);
  } else if (m == "bush") {
    mesh.Blob({0, 0.5f, 0}, {1.3f, 0.9f, 1.3f}, kBush[v], random, 0.2f);
    mesh.Blob({0.8f, 0.35f, 0.5f}, {0.8f, 0.6f, 0.8f}, kBush[v], random, 0.2f);
  } else if (m == "rock") {
    mesh.Blob({0, 0.25f, 0}, {1.2f, 0.8f, 1.0f}, kRock[v], random, 0.3f);
  } else if (m == "stump") {
    mesh.Prism({0, -0.2f, 0}, 0.38f, 0.34f, 0.7f, 6, kBark);
  }
  return mesh;
}

FlatMesh TreeModels::Far(const std::string& m, int variant) {
  FlatMesh mesh;
  const int v = variant % kVariants;
  if (m == "spruce") {
    mesh.Prism({0, 1.2f, 0}, 3.3f, 0, 21.0f, 4, kSpruce[v], 0.4f, 0.12f);
  } else if (m == "pine") {
    mesh.Prism({0, -0.3f, 0}, 0.35f, 0.2f, 12.5f, 3, kPineBark);
    mesh.Prism({0, 11.0f, 0}, 2.8f, 0, 6.5f, 4, kPine[v], 0.4f);
    // The negative height points this cone down from the same ring, closing the crown below: 9 m
    // to 17.5 m in all.
    mesh.Prism({0, 11.0f, 0}, 2.8f, 0, -2.0f, 4, kPine[v], 0.4f);
  } else if (m == "birch") {
    mesh.Prism({0, -0.3f, 0}, 0.22f, 0.16f, 9.0f, 3, kBirchBark);
    mesh.Prism({0, 10.0f, 0}, 2.9f, 0, 6.0f, 4, kBirch[v], 0.4f);
    mesh.Prism({0, 10.0f, 0}, 2.9f, 0, -2.5f, 4, kBirch[v], 0.4f);
  }
  return mesh;
}

float TreeModels::TrunkRadius(const std::string& m) {
  if (m == "spruce" || m == "pine") return 0.35f;
  if (m == "birch") return 0.25f;
  if (m == "rock") return 0.9f;
  return 0;
}

// Names without a trunk get 5 m as well, so a radius of 0 is what marks them.
float TreeModels::TrunkHeight(const std::string& m) { return m == "rock" ? 1.0f : 5.0f; }

}  // namespace taiga
