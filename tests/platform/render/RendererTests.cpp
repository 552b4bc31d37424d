/*
 * Draws small frames on a real GL context and judges the renderer by sampled pixels and by its
 * counters. Most tests start from BaseFrame, add meshes with a material and a transform, call
 * Draw, and compare colours at points whose content follows from the camera's position. Others
 * read stats() after the draw to see what was culled, batched or uploaded. Materials and meshes
 * are made anew for each test, but the renderer is shared by the suite, so a test that changes its
 * options or globals must put them back.
 */
#include <cstdio>

#include "platform/render/gl/GpuMesh.h"
#include "platform/render/Shapes.h"
#include "platform/render/gl/Texture.h"
#include "platform/render/OffscreenFixture.h"

namespace taiga {

namespace {

float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

// A camera at eye height 6 m in front of the origin, looking along +Z, the sun shining from behind it.
RenderFrame BaseFrame(const std::shared_ptr<Material>& sky) {
  RenderFrame f;
  f.camera.position = {0, 1, -6};
  f.camera.fieldOfView = 60;
  f.environment.skybox = sky;
  f.environment.ambientLight = {0.2f, 0.2f, 0.2f, 1};
  LightSource sun;
  // A light's direction is the way its rays travel, so +Z here strikes the faces that look back at
  // the camera.
  sun.direction = Vector3{0.2f, -0.3f, 1.0f}.normalized();
  sun.intensity = 1.0f;
  f.lights.push_back(sun);
  return f;
}

class RendererTest : public OffscreenFixture {
 protected:
  std::shared_ptr<Material> sky_ = std::make_shared<Material>(Material::Sky("Sunny2 Skybox"));
  Mesh box_ = Shapes::Box({2, 2, 2});
  Material red_{"Red"};
  Material white_{"White"};

  void SetUp() override {
    OffscreenFixture::SetUp();
    red_.SetColor(Color::red());
  }
};

TEST_F(RendererTest, SkyAtTopAndLitRedBoxInCentre) {
  RenderFrame f = BaseFrame(sky_);
  // The box spans y 0 to 2 and its front face lies at z = -1, so the ray through the middle of the
  // picture, at y = 1, meets it 5 m from the camera.
  f.draws.push_back({&box_, &red_, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
  Image image = Draw(f);
  Color top = image.GetPixel(kWidth / 2, 2);
  EXPECT_GT(top.b, top.r + 0.1f) << "sky is blue at the top";
  EXPECT_GT(top.b, 0.5f);
  Color centre = image.GetPixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 0.7f) << "front face lit by the sun behind the camera";
  EXPECT_LT(centre.g, 0.1f);
  EXPECT_LT(centre.b, 0.1f);
}

TEST_F(RendererTest, FaceTurnedFromTheSunGetsOnlyAmbient) {
  RenderFrame f = BaseFrame(sky_);
  f.lights[0].direction = Vector3{0, 0, -1};  // shining at the camera: the box's front is in shade
  f.draws.push_back({&box_, &red_, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
  Color centre = Draw(f).GetPixel(kWidth / 2, kHeight / 2);
  // The sun adds nothing to a face turned away from it, which leaves ambient 0.2 times the
  // material's red of 1.
  EXPECT_NEAR(centre.r, 0.2f, 0.03f);
}

TEST_F(RendererTest, FogDarkensFarObjectMoreThanNearOne) {
  RenderFrame f = BaseFrame(sky_);
  f.environment.fogColor = {0.1f, 0.1f, 0.1f, 1};
  f.environment.fogDensity = 0.02f;
  f.draws.push_back({&box_, &white_, Matrix4x4::TRS({-2.5f, 1, 0}, {}, Vector3::one())});   // ~6 m
  f.draws.push_back({&box_, &white_, Matrix4x4::TRS({30, 1, 90}, {}, {12, 12, 12})});      // ~95 m
  Image clear = Draw(f);
  // Both pictures come from the same frame with only this flag changed, so a difference between
  // them is due to fog.
  f.environment.fog = true;
  Image foggy = Draw(f);
  // Column 48 falls on the near box and column 108 on the far one; moving either box or the camera
  // means working these out again.
  auto near = [](const Image& i) { return Brightness(i.GetPixel(kWidth * 3 / 10, kHeight / 2)); };
  auto far = [](const Image& i) { return Brightness(i.GetPixel(kWidth * 68 / 100, kHeight / 2)); };
  EXPECT_GT(far(clear), 0.7f) << "far box is white without fog";
  EXPECT_LT(far(foggy), far(clear) - 0.4f) << "fog takes the far box";
  EXPECT_GT(near(foggy), near(clear) - 0.05f) << "and hardly touches the near one";
}

TEST_F(RendererTest, SkyMaterialsByName) {
  struct Case { const char* name; bool darkTop; };
  for (Case c : {Case{"Sunny2 Skybox", false}, Case{"StarryNight Skybox", true}, Case{"DawnDusk Skybox", false}}) {
    RenderFrame f = BaseFrame(std::make_shared<Material>(Material::Sky(c.name)));
    // A pixel near the top left corner holds sky alone, as the frame has no objects.
    float top = Brightness(Draw(f).GetPixel(3, 1));
    EXPECT_EQ(top < 0.15f, c.darkTop) << c.name << " brightness " << top;
  }
}

TEST_F(RendererTest, SkyTintScalesTheSky) {
  auto tinted = std::make_shared<Material>(Material::Sky("Sunny2 Skybox"));
  tinted->SetColor("_Tint", Color(0.25f, 0.25f, 0.25f, 1));
  float neutral = Brightness(Draw(BaseFrame(sky_)).GetPixel(kWidth / 2, 2));
  float dark = Brightness(Draw(BaseFrame(tinted)).GetPixel(kWidth / 2, 2));
  EXPECT_GT(neutral, 0.4f);
  // A tint of 0.25 gives half the brightness of the untinted sky, so an untinted sky acts like a
  // tint of 0.5, not of 1.
  EXPECT_NEAR(dark, neutral * 0.5f, 0.03f);
}

TEST_F(RendererTest, PointAndSpotLightsReachOnlyWhereTheyShine) {
  struct Case { LightType type; Vector3 direction; float range; bool lit; };
  const Case cases[] = {
      {LightType::Point, {0, 0, 1}, 6, true},
      {LightType::Point, {0, 0, 1}, 1, false},   // out of range
      {LightType::Spot, {0, 0, 1}, 6, true},
      {LightType::Spot, {0, 0, -1}, 6, false},   // pointing away
  };
  for (const Case& c : cases) {
    RenderFrame f = BaseFrame(nullptr);
    f.lights.clear();
    // With black ambient, a black background and no sun, brightness in the middle can come only
    // from the light under test.
    f.environment.ambientLight = Color::black();
    f.camera.clear = ClearMode::SolidColor;
    f.camera.backgroundColor = Color::black();
    LightSource l;
    l.type = c.type;
    // The light stands 2 m in front of the box's face at z = -1: a range of 6 reaches it, a range
    // of 1 ends halfway.
    l.position = {0, 1, -3};
    l.direction = c.direction;
    l.range = c.range;
    l.intensity = 2;
    f.lights.push_back(l);
    f.draws.push_back({&box_, &white_, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
    float b = Brightness(Draw(f).GetPixel(kWidth / 2, kHeight / 2));
    EXPECT_EQ(b > 0.2f, c.lit) << int(c.type) << " range " << c.range << " brightness " << b;
  }
}

// The light slots go to the lights whose reach comes nearest the camera and into the view: a nearer
// lamp behind the camera takes none, nor does a faint brake light beside it, and no slots light nothing.
TEST_F(RendererTest, LightSlotsGoToLightsReachingNearestThatReachTheView) {
  struct Case { int slots; bool lampBehind; bool brakeLight; bool lit; };
  const Case cases[] = {{1, true, false, true}, {1, false, true, true}, {1, false, false, true},
                        {0, false, false, false}, {8, true, true, true}};
  for (const Case& c : cases) {
    RenderFrame f = BaseFrame(nullptr);
    f.lights.clear();
    f.environment.ambientLight = Color::black();
    f.camera.clear = ClearMode::SolidColor;
    f.camera.backgroundColor = Color::black();
    LightSource front, behind;
    front.type = behind.type = LightType::Point;
    front.position = {0, 1, -3};
    behind.position = {0, 1, -8};  // 2 m behind the camera, its reach ending 1 m behind it
    // Distance from the camera less range ranks the lights: the front lamp scores 3 - 6 = -3, the
    // one behind 2 - 1 = 1 and the brake light about 2.24 - 0.5 = 1.74. Ranking by distance alone
    // would put the front lamp last.
    front.range = 6;
    behind.range = 1;
    front.intensity = behind.intensity = 2;
    if (c.lampBehind) f.lights.push_back(behind);
    if (c.brakeLight) {
      // In view and nearer the camera than the lamp, but reaching 0.5 m, not the box 3 m on.
      LightSource brake = behind;
      brake.position = {1, 1, -4};
      brake.range = 0.5f;
      f.lights.push_back(brake);
    }
    // The front lamp is added last on purpose of the test: with one slot, simply taking the first
    // light in the list would leave the box dark.
    f.lights.push_back(front);
    f.draws.push_back({&box_, &white_, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
    renderer_->options.localLights = c.slots;
    const float b = Brightness(Draw(f).GetPixel(kWidth / 2, kHeight / 2));
    EXPECT_EQ(b > 0.2f, c.lit) << c.slots << " slots, lamp behind " << c.lampBehind << ", brake light "
                               << c.brakeLight << ": brightness " << b;
  }
  // The renderer outlives this test, so the slot count must not leak into the next one. Failed
  // EXPECTs do not return early, so this line is still reached.
  renderer_->options = Renderer::Options{};
}

TEST_F(RendererTest, CullingSkipsHiddenObjects) {
  struct Case { Vector3 position; int layer; bool drawn; };
  const Case cases[] = {
      {{0, 1, 0}, 0, true},
      {{0, 1, -20}, 0, false},   // behind the camera
      {{80, 1, 0}, 0, false},    // far to the side
      {{0, 1, 60}, 9, false},    // layer 9 is culled beyond 50 m
      {{0, 1, 30}, 9, true},
      {{0, 1, 0}, 4, false},     // layer 4 is not in the culling mask
  };
  // At the box's depth of 6 m the view is about 4.6 m wide to either side, so x = 80 is well
  // outside. On layer 9 the box at z = 60 is 66 m away and past the 50 m limit, while the one at z
  // = 30 is 36 m away and stays.
  for (const Case& c : cases) {
    RenderFrame f = BaseFrame(sky_);
    f.camera.layerCullDistances[9] = 50;
    // The mask has one bit per layer; clearing bit 4 hides layer 4 and leaves the others visible.
    f.camera.cullingMask = ~(1u << 4);
    f.draws.push_back({&box_, &red_, Matrix4x4::TRS(c.position, {}, Vector3::one()), c.layer});
    Draw(f);
    EXPECT_EQ(renderer_->stats().drawCalls, c.drawn ? 1 : 0) << c.position.x << "," << c.position.z;
    // An object dropped by its layer mask or layer distance counts as culled just like one outside
    // the view. The sky is not part of drawCalls, or the hidden cases could not give 0.
    EXPECT_EQ(renderer_->stats().culled, c.drawn ? 0 : 1);
  }
}

TEST_F(RendererTest, InstancedBatchDrawsVisibleCopiesInOneCall) {
  RenderFrame f = BaseFrame(sky_);
  InstanceBatch trees{&box_, &red_, {}, 0};
  for (int i = 0; i < 100; ++i)
    trees.models.push_back(Matrix4x4::TRS({float(i % 10) - 5, 0, float(i / 10) * 3}, {}, {0.3f, 1, 0.3f}));
  trees.models.push_back(Matrix4x4::TRS({0, 0, -50}, {}, Vector3::one()));  // behind the camera
  f.batches.push_back(trees);
  Draw(f);
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  // Culling works per copy, not per batch: the one tree behind the camera is left out while the
  // other 100 still go in a single call.
  EXPECT_EQ(renderer_->stats().culled, 1);
  EXPECT_EQ(renderer_->stats().instances + renderer_->stats().culled, 101);
}

TEST_F(RendererTest, MeshUploadsOnlyWhenChanged) {
  Mesh mesh = Shapes::Box({1, 1, 1});
  RenderFrame f = BaseFrame(sky_);
  f.draws.push_back({&mesh, &red_, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
  Draw(f);
  Draw(f);
  // The second draw finds the mesh unchanged and reuses the first upload.
  EXPECT_EQ(mesh.Gpu().uploadCount(), 1);
  // This is a copy, so stretching it does not touch the mesh; SetVertices hands the new positions
  // over and causes the second upload.
  auto v = mesh.vertices();
  for (Vector3& p : v) p.y *= 2;
  mesh.SetVertices(v);
  Draw(f);
  EXPECT_EQ(mesh.Gpu().uploadCount(), 2);
}

TEST_F(RendererTest, OnDemandMeshKeepsNoArraysAndIsBuiltForEachUpload) {
  // The builder holds a reference to this counter, so it is declared before the mesh and outlives
  // it.
  int builds = 0;
  Mesh mesh = Mesh::OnDemand("Chunk", [&builds] {
    ++builds;
    return Shapes::Box({2, 2, 2});
  });
  EXPECT_EQ(builds, 1) << "built once for its bounds";
  EXPECT_EQ(mesh.vertexCount(), 0);
  EXPECT_TRUE(mesh.bounds().extents == Vector3(1, 1, 1));
  RenderFrame f = BaseFrame(sky_);
  f.draws.push_back({&mesh, &red_, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
  EXPECT_GT(Draw(f).GetPixel(kWidth / 2, kHeight / 2).r, 0.7f) << "drawn like the box it builds";
  Draw(f);
  EXPECT_EQ(builds, 2) << "one upload, kept on the GPU";
  // The arrays built for the upload are not kept in the mesh, so its own vertex count stays 0 even
  // after drawing.
  EXPECT_EQ(mesh.vertexCount(), 0);
  mesh.ReleaseGpu();
  EXPECT_GT(Draw(f).GetPixel(kWidth / 2, kHeight / 2).r, 0.7f);
  EXPECT_EQ(builds, 3) << "built again after its GPU copy was freed";
}

TEST_F(RendererTest, TrianglesWithBadIndicesAreDroppedNotSentToTheGpu) {
  Mesh mesh;
  mesh.SetVertices({{-1, 0, 0}, {0, 2, 0}, {1, 0, 0}});
  // Three triangles over three vertices: (0, 1, 2) is valid, (0, 1, 99) points past the end and
  // (-5, 1, 2) is negative. One bad index drops its whole triangle, which leaves 3 indices.
  mesh.SetTriangles({0, 1, 2, 0, 1, 99, -5, 1, 2});
  RenderFrame f = BaseFrame(sky_);
  f.draws.push_back({&mesh, &red_, Matrix4x4::identity()});
  Draw(f);
  EXPECT_EQ(mesh.Gpu().indexCount(), 3);
  EXPECT_EQ(renderer_->stats().triangles, 1);
}

TEST_F(RendererTest, VertexAlphaBlendsOverTheBackground) {
  Mesh quad = Shapes::Box({2, 2, 2});
  // Colours run parallel to the vertices, so there must be one for each.
  quad.SetColors(std::vector<Color>(size_t(quad.vertexCount()), Color(1, 1, 1, 0.5f)));
  Material skid("Skid", ShadingModel::Unlit, BlendMode::Alpha);
  skid.SetColor(Color::black());
  RenderFrame f = BaseFrame(nullptr);
  f.camera.clear = ClearMode::SolidColor;
  f.camera.backgroundColor = Color::white();
  f.draws.push_back({&quad, &skid, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
  Color centre = Draw(f).GetPixel(kWidth / 2, kHeight / 2);
  // Black at alpha 0.5 over white gives 0.5. If the far side of the box were blended as well, the
  // result would be 0.25, so this also shows that back faces are skipped.
  EXPECT_NEAR(centre.r, 0.5f, 0.03f);
}

TEST_F(RendererTest, MainTextureColoursTheSurface) {
  Material painted("Painted");
  // Each texel is the same green, so the result does not depend on the box's texture coordinates.
  painted.SetTexture("_MainTex", std::make_shared<Texture>(Image(2, 2, Color::green())));
  RenderFrame f = BaseFrame(sky_);
  f.draws.push_back({&box_, &painted, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
  Color centre = Draw(f).GetPixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.g, 0.7f);
  EXPECT_LT(centre.r, 0.1f);
}

TEST_F(RendererTest, GlobalWaveScaleSwaysOnlyWavingMaterials) {
  for (float wave : {0.0f, 1.0f}) {
    Material leaves("Leaves");
    leaves.SetFloat("_Wave", wave);
    RenderFrame f = BaseFrame(sky_);
    // Both draws use the same time, so only the global scale can make the pictures differ. Sway
    // needs both factors: with the material's _Wave at 0 the global scale changes nothing.
    f.time = 1;
    f.draws.push_back({&box_, &leaves, Matrix4x4::TRS({0, 0, 0}, {}, {0.5f, 2, 0.5f})});
    renderer_->globals().SetFloat("_VertexLitWaveScale", 0);
    Image still = Draw(f);
    renderer_->globals().SetFloat("_VertexLitWaveScale", 1);
    Image windy = Draw(f);
    // Globals live in the shared renderer, so the sway is switched off again for whatever is drawn
    // next.
    renderer_->globals().SetFloat("_VertexLitWaveScale", 0);
    EXPECT_EQ(still.pixels() != windy.pixels(), wave > 0) << "wave " << wave;
  }
}

TEST_F(RendererTest, ScreenshotRoundTripsThroughPng) {
  RenderFrame f = BaseFrame(sky_);
  f.draws.push_back({&box_, &red_, Matrix4x4::TRS({0, 1, 0}, {}, Vector3::one())});
  Image shot = Draw(f);
  std::string path = ::testing::TempDir() + "render_shot.png";
  ASSERT_TRUE(shot.SavePng(path));
  Image back = Image::Load(path);
  // The file is removed before the checks, because a failed ASSERT would return and leave it
  // behind.
  std::remove(path.c_str());
  ASSERT_EQ(back.width(), kWidth);
  ASSERT_EQ(back.height(), kHeight);
  // PNG is lossless, so the pixels must match exactly, without a tolerance.
  EXPECT_EQ(back.pixels(), shot.pixels());
}

// Rain falls as streaks only when the frame has rain and the quality allows streaks; it greys the sky
// and dims the sunlit ground either way.
TEST_F(RendererTest, RainStreaksGreySkyAndDimmedSun) {
  Mesh ground = Shapes::Box({40, 0.2f, 40});
  Material grass("Grass");
  grass.SetColor({0.3f, 0.6f, 0.2f, 1});
  struct Case { float rain; int streaks; int drawn; };
  // The streak count is the rain amount times the allowed streaks, with 1800 as the ceiling: 0.5 *
  // 1800 = 900, and 99999 is cut to 1800. The dry case must stay first, since it fills the colours
  // that the later comparison reads.
  const Case cases[] = {{0, 1800, 0}, {1, 1800, 1800}, {0.5f, 1800, 900}, {1, 0, 0}, {1, 99999, 1800}};
  Color dryTop, dryGround;
  for (const Case& c : cases) {
    RenderFrame f = BaseFrame(sky_);
    f.environment.rain = c.rain;
    f.draws.push_back({&ground, &grass, Matrix4x4::TRS({0, -0.1f, 10}, {}, Vector3::one())});
    renderer_->options.rainStreaks = c.streaks;
    Image image = Draw(f);
    EXPECT_EQ(renderer_->stats().rainStreaks, c.drawn) << "rain " << c.rain << ", streaks " << c.streaks;
    const Color top = image.GetPixel(kWidth / 2, 2), low = image.GetPixel(kWidth / 2, kHeight - 4);
    if (c.rain == 0) {
      dryTop = top;
      dryGround = low;
    } else if (c.rain == 1 && c.streaks == 0) {
      // Sky and ground are compared in the case without streaks, so no streak can cover the
      // sampled pixels. Blue minus red measures how blue the sky is.
      EXPECT_LT(top.b - top.r, (dryTop.b - dryTop.r) * 0.5f) << "an overcast sky is grey, not blue";
      EXPECT_LT(Brightness(low), Brightness(dryGround) * 0.85f) << "wet ground under clouds is darker";
    }
  }
  renderer_->options.rainStreaks = Renderer::Options{}.rainStreaks;
}

// The sun's shadow falls on the ground beside a caster lifted 3 m over it, from a closed box, from a box
// whose bottom is left open (as many of the map's meshes are) and from a double-sided roof that faces
// down; a single-sided roof facing down casts none, and without a shadow picture nothing does.
TEST_F(RendererTest, SunShadowsFallFromSunFacingSidesAndDoubleSidedFaces) {
  Mesh ground = Shapes::Box({40, 0.2f, 40});
  const Mesh box = Shapes::Box({2, 1, 2});
  Mesh openBox = box, roof;
  std::vector<int> kept;
  // Copies the triangles of the closed box except those whose normal points down, judged by the
  // first corner of each; this makes the box without a bottom.
  for (size_t t = 0; t + 2 < box.triangles().size(); t += 3)
    if (box.normals()[size_t(box.triangles()[t])].y > -0.5f)
      kept.insert(kept.end(), box.triangles().begin() + std::ptrdiff_t(t), box.triangles().begin() + std::ptrdiff_t(t + 3));
  openBox.SetTriangles(kept);
  // A square in y = 0 wound clockwise seen from below: its front faces the ground.
  roof.SetVertices({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}});
  roof.SetNormals(std::vector<Vector3>(4, Vector3::down()));
  roof.SetTriangles({0, 1, 2, 0, 2, 3});
  Material oneSided("Roof"), twoSided("Roof");
  twoSided.doubleSided = true;
  struct Case { const char* name; const Mesh* caster; const Material* material; int shadowSize; bool shadow; };
  const Case cases[] = {{"closed box", &box, &white_, 512, true},
                        {"open bottom", &openBox, &white_, 512, true},
                        {"double-sided roof", &roof, &twoSided, 512, true},
                        {"one-sided roof facing down", &roof, &oneSided, 512, false},
                        {"shadows off", &box, &white_, 0, false}};
  for (const Case& c : cases) {
    RenderFrame f = BaseFrame(sky_);
    f.camera.position = {0, 16, -6};
    // Seen steeply from above, the caster does not hide either of the two sampled ground points.
    f.camera.rotation = Quaternion::Euler(70, 0, 0);
    // The rays go one metre sideways for each metre down, so a caster centred 3 m up throws its
    // shadow around x = 3. The point at x = -3 stays in the sun and serves as the reference.
    f.lights[0].direction = Vector3{1, -1, 0}.normalized();  // the shadow falls 3 m towards +x
    f.draws.push_back({&ground, &white_, Matrix4x4::TRS({0, -0.1f, 0}, {}, Vector3::one())});
    f.draws.push_back({c.caster, c.material, Matrix4x4::TRS({0, 3, 0}, {}, Vector3::one())});
    renderer_->options.shadowMapSize = c.shadowSize;
    renderer_->options.shadowRange = 30;
    Image image = Draw(f);
    const Matrix4x4 vp = f.camera.ProjectionMatrix(float(kWidth) / kHeight) * f.camera.ViewMatrix();
    // Finds the pixel that shows a world point. Normalised coordinates run from -1 to 1, so 0 maps
    // to the middle, (80, 60); y is flipped because picture rows count downwards.
    auto at = [&](Vector3 p) {
      const Vector3 ndc = vp.MultiplyPoint(p);
      return image.GetPixel(int((ndc.x * 0.5f + 0.5f) * kWidth), int((0.5f - ndc.y * 0.5f) * kHeight));
    };
    const float shaded = Brightness(at({3, 0, 0})), open = Brightness(at({-3, 0, 0}));
    // Lit and shaded points are compared within one picture, so the test does not depend on the
    // absolute brightness of the ground.
    if (c.shadow) EXPECT_LT(shaded, open * 0.6f) << c.name;
    else EXPECT_NEAR(shaded, open, 0.03f) << c.name;
  }
  renderer_->options = Renderer::Options{};
}

}  // namespace
}  // namespace taiga
