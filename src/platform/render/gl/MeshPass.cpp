#include "platform/render/gl/MeshPass.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/render/gl/GpuMesh.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/ShaderSource.h"
#include "platform/render/gl/ShadowMap.h"

namespace taiga {

namespace {

void AppendInstance(std::vector<float>& out, const Matrix4x4& model, Color tint) {
  out.insert(out.end(), model.m, model.m + 16);
  out.insert(out.end(), {tint.r, tint.g, tint.b, tint.a});
}

bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

// Fog under rain clouds: towards a grey as bright as the fog was.
Color RainFog(Color fog, float rain) {
  const float grey = 0.3f * fog.r + 0.55f * fog.g + 0.15f * fog.b;
  return Color::Lerp(fog, Color(grey * 0.92f, grey * 0.96f, grey, 1), 0.7f * rain);
}

}  // namespace

MeshPass::~MeshPass() {
  if (!instanceBuffers_.empty() && SDL_GL_GetCurrentContext())
    glDeleteBuffers(GLsizei(instanceBuffers_.size()), instanceBuffers_.data());
}

bool MeshPass::Initialize() {
  return Variant(0) != nullptr &&
         shadowProgram_.Build("shadow", ShaderSource::kShadowVertex, ShaderSource::kShadowFragment);
}

ShaderProgram* MeshPass::Variant(int flags) {
  Program& p = programs_[size_t(flags)];
  if (!p.tried) {
    p.tried = true;
    std::string defines;
    if (flags & kTexture) defines += "#define TEXTURE\n";
    if (flags & kLights) defines += "#define LIGHTS\n";
    if (flags & kShadows) defines += "#define SHADOWS\n";
    if (flags & kWet) defines += "#define WET\n";
    const std::string vs = defines + ShaderSource::kMeshVertex, fs = defines + ShaderSource::kMeshFragment;
    p.program = std::make_unique<ShaderProgram>();
    if (!p.program->Build("mesh", vs.c_str(), fs.c_str())) p.program.reset();
  }
  return p.program.get();
}

void MeshPass::Begin(const ViewState& view, const ShaderProperties& globals, int maxLocalLights) {
  view_ = &view;
  globals_ = &globals;
  // The lights whose reach comes nearest the camera win the few shader slots (a truck's headlights over
  // its brake lights); a light whose reach lies wholly outside the view lights nothing seen and takes
  // none. Every light costs every pixel it may reach its sums.
  localLights_.clear();
  for (const LightSource& l : view.frame.lights)
    if (l.enabled && l.type != LightType::Directional && l.intensity > 0.0f && l.range > 0.0f &&
        view.frustum.IntersectsBounds(Bounds{l.position, Vector3::one() * l.range}))
      localLights_.push_back(&l);
  Vector3 eye = view.frame.camera.position;
  std::sort(localLights_.begin(), localLights_.end(), [eye](const LightSource* a, const LightSource* b) {
    return Vector3::Distance(a->position, eye) - a->range < Vector3::Distance(b->position, eye) - b->range;
  });
  const size_t slots = size_t(std::clamp(maxLocalLights, 0, kMaxLocalLights));
  if (localLights_.size() > slots) localLights_.resize(slots);
  frameFlags_ = (localLights_.empty() ? 0 : kLights) | (view.shadow ? kShadows : 0) |
                (view.frame.environment.rain > 0.0f ? kWet : 0);
  ++frameSerial_;
  current_ = nullptr;
  UseVariant(false);
}

// Switches to the variant for a material with or without a texture; a program used for the first time
// this frame gets the frame's values first.
void MeshPass::UseVariant(bool textured, bool lights) {
  int flags = (frameFlags_ & (lights ? ~0 : ~kLights)) | (textured ? kTexture : 0);
  if (!Variant(flags)) flags = 0;  // a variant the driver refused: draw without its extra
  ShaderProgram* program = Variant(flags);
  if (program == current_) return;
  current_ = program;
  if (!current_) return;
  current_->Use();
  lastMaterial_ = nullptr;
  lastLightLayer_ = -1;
  Program& p = programs_[size_t(flags)];
  if (p.frameSerial == frameSerial_) return;
  p.frameSerial = frameSerial_;
  const ViewState& view = *view_;
  const SceneEnvironment& env = view.frame.environment;
  current_->Set("u_viewProjection", view.viewProjection);
  current_->Set("u_cameraPosition", view.frame.camera.position);
  current_->Set("u_sunDirection", view.SunDirection());
  current_->Set("u_ambient", Vector3{env.ambientLight.r, env.ambientLight.g, env.ambientLight.b});
  // Rain greys the fog and draws it in; the ground darkens and shines.
  const float rain = std::clamp(env.rain, 0.0f, 1.0f);
  const Color fog = RainFog(env.fogColor, rain);
  current_->Set("u_fog", env.fog ? 1 : 0);
  current_->Set("u_fogColor", Vector3{fog.r, fog.g, fog.b});
  current_->Set("u_fogDensity", env.fogDensity * (1.0f + 0.8f * rain));
  current_->Set("u_wet", rain);
  current_->Set("_Time", view.frame.time);
  current_->Set("_VertexLitWaveScale", 0.0f);
  current_->Set("_VertexLitTranslucencyColor", Color(0, 0, 0, 0));
  current_->Apply(*globals_, 4);
  if (view.shadow) {
    // Clip space of the sun's box to texture space.
    Matrix4x4 bias = Matrix4x4::TRS({0.5f, 0.5f, 0.5f}, Quaternion::identity(), {0.5f, 0.5f, 0.5f});
    current_->Set("u_shadowMatrix", bias * view.shadow->viewProjection());
    current_->Set("u_shadowMap", kShadowUnit);
    view.shadow->BindTexture(kShadowUnit);
  }
}

std::vector<MeshPass::Visible> MeshPass::Collect(const ViewState& view, bool transparent,
                                                 RenderStats& stats) const {
  std::vector<Visible> out;
  for (const DrawItem& item : view.frame.draws) {
    if (!item.mesh || !item.material || item.material->isTransparent() != transparent) continue;
    if (item.material->shading == ShadingModel::Sky) continue;
    Bounds world = Frustum::TransformBounds(item.mesh->bounds(), item.model);
    if (!view.IsVisible(world, item.layer)) {
      ++stats.culled;
      continue;
    }
    out.push_back({&item, Vector3::Distance(world.center, view.frame.camera.position), world});
  }
  return out;
}

void MeshPass::DrawOpaque(const ViewState& view, RenderStats& stats) {
  std::vector<Visible> items = Collect(view, false, stats);
  std::sort(items.begin(), items.end(), [](const Visible& a, const Visible& b) {
    if (a.item->layer != b.item->layer) return a.item->layer < b.item->layer;
    return a.item->material < b.item->material;
  });
  for (const Visible& v : items) {
    AppendInstance(instanceData_, v.item->model, v.item->tint);
    Queue(*v.item->mesh, *v.item->material, v.item->layer, v.world);
  }
  Flush(view, stats, false);
}

void MeshPass::DrawTransparent(const ViewState& view, RenderStats& stats) {
  std::vector<Visible> items = Collect(view, true, stats);
  if (current_) current_->Use();  // the sky may have been drawn in between
  lastMaterial_ = nullptr;
  lastLightLayer_ = -1;
  std::stable_sort(items.begin(), items.end(),
                   [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
  glDepthMask(GL_FALSE);
  for (const Visible& v : items) {
    AppendInstance(instanceData_, v.item->model, v.item->tint);
    Queue(*v.item->mesh, *v.item->material, v.item->layer, v.world);
  }
  Flush(view, stats, false);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Near to far, batch by batch and copy by copy within a batch: the software rasteriser tests depth
// before it shades, so whatever a nearer copy hides costs little.
void MeshPass::DrawBatches(const ViewState& view, RenderStats& stats) {
  lastMaterial_ = nullptr;
  const Vector3 eye = view.frame.camera.position;
  struct Copy {
    const Matrix4x4* model;
    float distance;
  };
  struct Order {
    const InstanceBatch* batch;
    size_t first, count;  ///< its visible copies in copies_
    float nearest;
    Bounds world;         ///< round its visible copies
  };
  std::vector<Copy> copies;
  std::vector<Order> order;
  for (const InstanceBatch& batch : view.frame.batches) {
    if (!batch.mesh || !batch.material || batch.models.empty()) continue;
    if (!InMask(view.frame.camera.cullingMask, batch.layer)) {
      stats.culled += int(batch.models.size());
      continue;
    }
    const Bounds& local = batch.mesh->bounds();
    const size_t first = copies.size();
    float nearest = 1e30f;
    Vector3 lo{}, hi{};
    for (const Matrix4x4& model : batch.models) {
      const Bounds world = Frustum::TransformBounds(local, model);
      if (!view.IsVisible(world, batch.layer)) {
        ++stats.culled;
        continue;
      }
      // The box centre: a ground chunk's nearest point is under the camera, yet most of what it
      // covers on screen is farther than the trees standing on it.
      const float d = (world.center - eye).sqrMagnitude();
      lo = copies.size() == first ? world.min() : Vector3::Min(lo, world.min());
      hi = copies.size() == first ? world.max() : Vector3::Max(hi, world.max());
      copies.push_back({&model, d});
      nearest = std::min(nearest, d);
    }
    if (copies.size() > first)
      order.push_back({&batch, first, copies.size() - first, nearest, Bounds::FromMinMax(lo, hi)});
  }
  std::stable_sort(order.begin(), order.end(), [](const Order& a, const Order& b) { return a.nearest < b.nearest; });
  for (const Order& o : order) {
    auto begin = copies.begin() + std::ptrdiff_t(o.first);
    std::sort(begin, begin + std::ptrdiff_t(o.count), [](const Copy& a, const Copy& b) { return a.distance < b.distance; });
    for (auto c = begin; c != begin + std::ptrdiff_t(o.count); ++c) AppendInstance(instanceData_, *c->model, Color::white());
    Queue(*o.batch->mesh, *o.batch->material, o.batch->layer, o.world);
  }
  Flush(view, stats, false);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void MeshPass::BeginFrame() { nextBuffer_ = 0; }

// The copies appended since the last queued draw become one draw of this mesh.
void MeshPass::Queue(const Mesh& mesh, const Material& material, int layer, const Bounds& world) {
  const size_t first = queue_.empty() ? 0 : queue_.back().firstFloat + size_t(queue_.back().count) * GpuMesh::kInstanceFloats;
  const int count = int((instanceData_.size() - first) / GpuMesh::kInstanceFloats);
  if (count > 0) queue_.push_back({&mesh, &material, layer, count, first, world});
}

// One upload of every queued copy, into a buffer no earlier draw of this frame reads (the software
// rasteriser would otherwise finish all queued work before the buffer could be replaced), then the draws.
void MeshPass::Flush(const ViewState& view, RenderStats& stats, bool depthOnly) {
  if (!queue_.empty()) {
    if (nextBuffer_ >= instanceBuffers_.size()) {
      unsigned buffer = 0;
      glGenBuffers(1, &buffer);
      instanceBuffers_.push_back(buffer);
    }
    const unsigned buffer = instanceBuffers_[nextBuffer_++];
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceData_.size() * sizeof(float)), instanceData_.data(),
                 GL_STREAM_DRAW);
    for (const Queued& q : queue_) {
      if (!depthOnly) {
        // Only the lights that reach the draw; with none, the variant without the light sums.
        const uint32_t lights = LightsReaching(q.world, q.layer);
        UseVariant(q.material->properties.textures().count("_MainTex") > 0, lights != 0);
        if (!current_) continue;
        if (q.material != lastMaterial_) ApplyMaterial(*q.material);
        lastMaterial_ = q.material;
        if (q.layer != lastLightLayer_ || lights != lastLights_) ApplyLights(view, q.layer, lights);
        lastLightLayer_ = q.layer;
        lastLights_ = lights;
      } else if (q.material->doubleSided) {
        glDisable(GL_CULL_FACE);
      } else {
        glEnable(GL_CULL_FACE);
      }
      GpuMesh& gpu = q.mesh->Gpu();
      gpu.Sync(*q.mesh, buffer);
      gpu.BindInstances(buffer, q.firstFloat);
      gpu.Draw(q.count);
      if (depthOnly) {
        ++stats.shadowDrawCalls;
        continue;
      }
      ++stats.drawCalls;
      stats.instances += q.count;
      stats.triangles += gpu.indexCount() / 3 * q.count;
    }
  }
  queue_.clear();
  instanceData_.clear();
}

void MeshPass::DrawShadowCasters(const ViewState& view, const ShadowMap& shadow, RenderStats& stats) {
  shadowProgram_.Use();
  shadowProgram_.Set("u_viewProjection", shadow.viewProjection());
  const Frustum& box = shadow.frustum();
  auto casts = [](const Material* m) {
    return m && !m->isTransparent() && m->shading == ShadingModel::Lit && m->castShadows;
  };
  // Only the faces turned to the sun (the meshes' bottoms are often open, so the far faces would leave
  // holes): about half the depth work. Double-sided materials (thin leaves, planks) draw both faces.
  for (const DrawItem& item : view.frame.draws) {
    if (!item.mesh || !casts(item.material) || !InMask(view.frame.camera.cullingMask, item.layer)) continue;
    if (!box.IntersectsBounds(Frustum::TransformBounds(item.mesh->bounds(), item.model))) continue;
    AppendInstance(instanceData_, item.model, item.tint);
    Queue(*item.mesh, *item.material, item.layer);
  }
  for (const InstanceBatch& batch : view.frame.batches) {
    if (!batch.mesh || !casts(batch.material) || !InMask(view.frame.camera.cullingMask, batch.layer)) continue;
    const Bounds& local = batch.mesh->bounds();
    for (const Matrix4x4& model : batch.models)
      if (box.IntersectsBounds(Frustum::TransformBounds(local, model))) AppendInstance(instanceData_, model, Color::white());
    Queue(*batch.mesh, *batch.material, batch.layer);
  }
  Flush(view, stats, true);
  glEnable(GL_CULL_FACE);
}

void MeshPass::ApplyMaterial(const Material& material) {
  current_->Set("_Color", Color::white());
  current_->Set("_EmissionColor", Color(0, 0, 0, 0));
  current_->Set("_Wave", 0.0f);
  current_->Set("_Translucency", 0.0f);
  current_->Set("u_has_MainTex", 0);
  current_->Set("u_lit", material.shading == ShadingModel::Lit ? 1 : 0);
  current_->Apply(material.properties, 0);
  ApplyBlend(material);
  if (material.doubleSided) glDisable(GL_CULL_FACE);
  else glEnable(GL_CULL_FACE);
}

void MeshPass::ApplyBlend(const Material& material) {
  if (material.blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  if (material.blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Sun colour and the local lights that reach this layer.
uint32_t MeshPass::LightsReaching(const Bounds& world, int layer) const {
  uint32_t mask = 0;
  const Vector3 lo = world.min(), hi = world.max();
  for (size_t i = 0; i < localLights_.size(); ++i) {
    const LightSource& l = *localLights_[i];
    if (!InMask(l.cullingMask, layer)) continue;
    const Vector3 p = l.position;
    const Vector3 nearest{std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y), std::clamp(p.z, lo.z, hi.z)};
    if ((nearest - p).sqrMagnitude() <= l.range * l.range) mask |= 1u << i;
  }
  return mask;
}

void MeshPass::ApplyLights(const ViewState& view, int layer, uint32_t lights) {
  current_->Set("u_sunColor", view.SunColor(layer));
  float positions[kMaxLocalLights * 4] = {}, colors[kMaxLocalLights * 4] = {}, cones[kMaxLocalLights * 4] = {};
  int n = 0;
  for (size_t i = 0; i < localLights_.size(); ++i) {
    if (!((lights >> i) & 1u)) continue;
    const LightSource* l = localLights_[i];
    Vector3 d = l->direction.normalized();
    float cosHalf = l->type == LightType::Spot ? std::cos(l->spotAngle * 0.5f * Mathf::kDeg2Rad) : -2.0f;
    float p[4] = {l->position.x, l->position.y, l->position.z, l->range};
    float c[4] = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
    float k[4] = {d.x, d.y, d.z, cosHalf};
    std::copy(p, p + 4, positions + n * 4);
    std::copy(c, c + 4, colors + n * 4);
    std::copy(k, k + 4, cones + n * 4);
    ++n;
  }
  current_->Set("u_lightCount", n);
  glUniform4fv(current_->Location("u_lightPositionRange[0]"), kMaxLocalLights, positions);
  glUniform4fv(current_->Location("u_lightColor[0]"), kMaxLocalLights, colors);
  glUniform4fv(current_->Location("u_lightDirectionCone[0]"), kMaxLocalLights, cones);
}

}  // namespace taiga
