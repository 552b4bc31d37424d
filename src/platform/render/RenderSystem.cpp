/*
 * Runs a frame in three steps: poll window events, gather the scene into a RenderFrame and draw
 * it, then write a requested screenshot and present. BuildFrame collects camera, lights, meshes
 * and sprites from the live components anew for each picture, so a change in the scene or the
 * quality settings shows in the next one. The pending screenshot path ties Render to EndFrame: in
 * a headless run it decides whether either does any work. Shared meshes and materials are cached
 * under a text key of their values, which lets AddMeshes group renderers by pointer.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <tuple>

#include <sys/resource.h>

#include "platform/engine/Engine.h"
#include "platform/engine/RunReport.h"
#include "platform/render/components/Camera.h"
#include "platform/render/components/LensFlare.h"
#include "platform/render/components/Light.h"
#include "platform/render/components/LineRenderer.h"
#include "platform/render/components/MeshFilter.h"
#include "platform/render/components/MeshInstances.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/ParticleSystem.h"
#include "platform/render/components/RenderSettings.h"
#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/RainPass.h"
#include "platform/render/Shapes.h"
#include "platform/render/components/TextMesh.h"

namespace taiga {

namespace {

// Seconds of CPU used by every thread of the game so far (the software rasteriser's threads included).
double ProcessCpuSeconds() {
  rusage usage{};
  // A failed query counts as zero CPU time. Otherwise user and system time are added, so 2 s and
  // 500000 us give 2.5.
  if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
  auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Joins every field, also those the shape does not read; the default description gives
// "box|1,1,1|0.5|1|16|1".
std::string ShapeKey(const ShapeDesc& d) {
  std::ostringstream k;
  k << d.shape << '|' << d.size.x << ',' << d.size.y << ',' << d.size.z << '|' << d.radius << '|' << d.height
    << '|' << d.segments << '|' << d.subdivisions;
  return k.str();
}

std::string MaterialKey(const Material& m) {
  std::ostringstream k;
  k << m.name << '|' << int(m.shading) << int(m.blend) << m.doubleSided << m.castShadows;
  for (const auto& [name, c] : m.properties.colors()) k << '|' << name << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
  for (const auto& [name, f] : m.properties.floats()) k << '|' << name << f;
  // Textures count by address, not by content: two equal pictures loaded apart give two materials.
  for (const auto& [name, t] : m.properties.textures()) k << '|' << name << t.get();
  return k.str();
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : engine_(engine) {}
// The report section holds a callback with this object's pointer, so it must go before the object
// does.
RenderSystem::~RenderSystem() { RunReport::RemoveSection("render"); }

bool RenderSystem::Open(const WindowSettings& settings) {
  if (!window_.Open(settings)) return false;
  // What a window drew: the last frame's counts and the frames' mean, for measuring the graphics
  // presets (headless runs draw only their screenshot frame, so they carry no section).
  if (!window_.isHeadless()) RunReport::SetSection("render", [this] { return Report(); });
  return renderer_.Initialize();
}

Json RenderSystem::Report() const {
  const RenderStats& s = renderer_.stats();
  // At least 1, so a report made before the first frame divides by one instead of zero.
  const double n = framesDrawn_ > 0 ? double(framesDrawn_) : 1.0;
  // The steady means divide by the number of intervals EndFrame added up: the first is added at
  // frame 11, so after 110 frames there are 100, and 1.6 s of them read as 16 ms.
  return {{"width", Width()},
          {"height", Height()},
          {"framesDrawn", framesDrawn_},
          {"drawCalls", s.drawCalls},
          {"triangles", s.triangles},
          {"instances", s.instances},
          {"culled", s.culled},
          {"steadyFrameMs", framesDrawn_ > kSettleFrames ? steadySeconds_ * 1000.0 / double(framesDrawn_ - kSettleFrames) : 0.0},
          {"steadyCpuMs", framesDrawn_ > kSettleFrames ? steadyCpuSeconds_ * 1000.0 / double(framesDrawn_ - kSettleFrames) : 0.0},
          {"meanDrawCalls", double(totals_.drawCalls) / n},
          {"meanTriangles", double(totals_.triangles) / n},
          {"gpuMeshMiB", double(GpuMesh::liveBytes()) / (1024.0 * 1024.0)},
          {"gpuMeshPeakMiB", double(GpuMesh::peakBytes()) / (1024.0 * 1024.0)},
          {"gpuMeshes", GpuMesh::liveMeshes()}};
}

void RenderSystem::BeginFrame() {
  if (!window_.isOpen()) return;
  window_.PollEvents();
  if (window_.isCloseRequested()) engine_.Quit();
}

int RenderSystem::Width() const { return window_.width(); }
int RenderSystem::Height() const { return window_.height(); }

// Counts each drawn frame and its totals here; EndFrame and Report rely on that count. Pictures
// drawn by SaveScreenshot stay out of it.
void RenderSystem::Render() {
  if (!isOpen() || SkipsThisFrame()) return;
  ApplyQuality();
  renderer_.Render(BuildFrame(), Width(), Height());
  ++framesDrawn_;
  totals_.drawCalls += renderer_.stats().drawCalls;
  totals_.triangles += renderer_.stats().triangles;
}

bool RenderSystem::SkipsThisFrame() const { return window_.isHeadless() && screenshotPath_.empty(); }

void RenderSystem::EndFrame() {
  if (!isOpen()) return;
  if (!screenshotPath_.empty()) {
    // Written beside the target and renamed over it, so that what the path held stays until a whole
    // picture replaces it.
    const std::string partial = screenshotPath_ + ".partial";
    // The rename runs only after a complete save; if either step fails, the partial file is
    // removed and the target keeps its old content.
    if (renderer_.ReadPixels(Width(), Height()).SavePng(partial) && std::rename(partial.c_str(), screenshotPath_.c_str()) == 0) {
      screenshotWritten_ = true;
    } else {
      std::remove(partial.c_str());
    }
  }
  // Must be asked before the path is cleared: in a headless run an empty path means a skipped
  // frame, so the screenshot's own frame would count as one.
  const bool skipped = SkipsThisFrame();
  // A request lasts one frame, even when writing failed; nothing tries again.
  screenshotPath_.clear();
  if (skipped) return;
  window_.Present();
  // Frame time once the level has settled: from the end of the first drawn seconds' frames on.
  const auto now = std::chrono::steady_clock::now();
  const double cpu = ProcessCpuSeconds();
  if (framesDrawn_ > kSettleFrames) {
    steadySeconds_ += std::chrono::duration<double>(now - lastPresent_).count();
    steadyCpuSeconds_ += cpu - lastPresentCpu_;
  }
  // Kept for the settling frames too, since the first steady interval starts at the present of
  // frame 10.
  lastPresent_ = now;
  lastPresentCpu_ = cpu;
}

// Draws at once, whatever SkipsThisFrame says, and presents nothing. Unlike EndFrame it writes
// straight to the given path.
bool RenderSystem::SaveScreenshot(const std::string& path) {
  if (!isOpen()) {
    Log::Error("screenshot " + path + ": no render context is open");
    return false;
  }
  ApplyQuality();
  renderer_.Render(BuildFrame(), Width(), Height());
  return renderer_.ReadPixels(Width(), Height()).SavePng(path);
}

// Copies the settings the renderer itself reads. Draw distance, level of detail and the particle
// switch are applied while the frame is built, so both steps are needed for each picture.
void RenderSystem::ApplyQuality() {
  renderer_.options.resolutionScale = quality.resolutionScale;
  renderer_.options.shadowMapSize = quality.shadowMapSize;
  renderer_.options.shadowRange = quality.shadowRange;
  renderer_.options.localLights = quality.localLights;
  // Without particles a third of the rain still falls, so a rain level still reads as one.
  renderer_.options.rainStreaks = quality.particles ? RainPass::kMaxStreaks : RainPass::kMaxStreaks / 3;
}

std::shared_ptr<Mesh> RenderSystem::SharedShape(const ShapeDesc& desc) {
  // A new key makes an empty slot, which is filled once. The map keeps its share, so a mesh stays
  // alive after its last user is gone.
  std::shared_ptr<Mesh>& mesh = shapes_[ShapeKey(desc)];
  if (!mesh) mesh = std::make_shared<Mesh>(Shapes::Build(desc));
  return mesh;
}

// Callers with equal values get the same object, so changing it afterwards changes the look for
// all of them.
std::shared_ptr<Material> RenderSystem::SharedMaterial(const Material& material) {
  std::shared_ptr<Material>& shared = materials_[MaterialKey(material)];
  if (!shared) shared = std::make_shared<Material>(material);
  return shared;
}

Font& RenderSystem::font() {
  // One attempt only: a font that fails to load is not tried again for each text in each frame.
  if (!fontTried_) font_.Load();
  fontTried_ = true;
  return font_;
}

// The camera and the scales are filled in before AddMeshes and AddSprites, which work from this
// frame. Meshes and materials go in as raw pointers, so the frame must be drawn while their owners
// still live.
RenderFrame RenderSystem::BuildFrame() {
  RenderFrame frame;
  frame.time = Time::time();
  if (Camera* camera = Camera::main()) frame.camera = camera->ToView();
  else frame.camera.clear = ClearMode::SolidColor;
  // Keeps the far plane at twice the near plane or beyond: near 10 and far 15 at draw distance
  // 0.25 would give 3.75, in front of the near plane, and become 20.
  frame.camera.farClip = std::max(frame.camera.nearClip * 2, frame.camera.farClip * quality.drawDistance);
  for (float& distance : frame.camera.layerCullDistances) distance *= quality.drawDistance;
  frame.distanceScale = quality.drawDistance;
  frame.lodScale = quality.lodScale;
  frame.uploadBudget = kUploadsPerFrame;
  if (RenderSettings* settings = engine_.FindObjectOfType<RenderSettings>())
    frame.environment = settings->ToEnvironment();
  for (Light* light : engine_.FindObjectsOfType<Light>()) frame.lights.push_back(light->ToSource());
  AddMeshes(frame);
  AddSprites(frame);
  return frame;
}

// Renderers sharing mesh, material and layer draw as one instanced batch; the rest one by one.
void RenderSystem::AddMeshes(RenderFrame& frame) {
  using Key = std::tuple<const Mesh*, const Material*, int>;
  std::map<Key, std::vector<Matrix4x4>> groups;
  // Keys in the order they were first met. The map sorts by address, which can differ from run to
  // run, so it is not used for the drawing order.
  std::vector<Key> order;
  for (MeshRenderer* renderer : engine_.FindObjectsOfType<MeshRenderer>()) {
    MeshFilter* filter = renderer->GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh()) continue;
    Key key{filter->sharedMesh().get(), renderer->sharedMaterial().get(), renderer->object().layer};
    auto& models = groups[key];
    // An empty list means a new key, as a matrix is added right after; each key therefore enters
    // the order once.
    if (models.empty()) order.push_back(key);
    models.push_back(renderer->transform().localToWorldMatrix());
  }
  for (const Key& key : order) {
    auto& [mesh, material, layer] = key;
    std::vector<Matrix4x4>& models = groups[key];
    // Three opaque renderers with one key become one batch of three matrices; three transparent
    // ones become three single draws.
    if (models.size() > 1 && !material->isTransparent()) {
      // The list can be moved out because its key does not come up again.
      frame.batches.push_back({mesh, material, std::move(models), layer});
      continue;
    }
    for (const Matrix4x4& m : models) frame.draws.push_back({mesh, material, m, layer});
  }
  // A window of height 0 has no aspect ratio, so 16:9 stands in and the division is avoided.
  const float aspect = Height() > 0 ? float(Width()) / float(Height()) : 16.0f / 9.0f;
  for (MeshInstances* instances : engine_.FindObjectsOfType<MeshInstances>()) instances->AddBatches(frame, aspect);
}

void RenderSystem::AddSprites(RenderFrame& frame) {
  const CameraView& camera = frame.camera;
  for (ParticleSystem* p : engine_.FindObjectsOfType<ParticleSystem>()) {
    // Ends the particle loop only; lines, texts and flares are still gathered.
    if (!quality.particles) break;
    SpriteBatch batch = p->emitter().BuildSprites(camera.rotation);
    batch.layer = p->object().layer;
    if (!batch.vertices.empty()) frame.sprites.push_back(std::move(batch));
  }
  for (LineRenderer* line : engine_.FindObjectsOfType<LineRenderer>())
    frame.sprites.push_back(line->BuildSprites(camera.position));
  for (TextMesh* text : engine_.FindObjectsOfType<TextMesh>()) {
    // Checked before font() is called, so a scene with only empty texts never loads the font.
    if (text->text.empty()) continue;
    SpriteBatch batch = font().Layout(text->text, text->style, text->transform().localToWorldMatrix());
    batch.sortingOrder = text->sortingOrder;
    batch.layer = text->object().layer;
    frame.sprites.push_back(std::move(batch));
  }
  for (LensFlare* flare : engine_.FindObjectsOfType<LensFlare>())
    frame.flares.push_back({flare->transform().position(), flare->color, flare->brightness, flare->size});
}

}  // namespace taiga
