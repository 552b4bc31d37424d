#include "platform/render/gl/MeshPass.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/render/gl/GpuMesh.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/ShaderSource.h"

namespace taiga {

namespace {

void AppendInstance(std::vector<float>& out, const Matrix4x4& model, Color tint) {
  out.insert(out.end(), model.m, model.m + 16);
  out.insert(out.end(), {tint.r, tint.g, tint.b, tint.a});
}

bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

}  // namespace

MeshPass::~MeshPass() {
  if (instanceBuffer_ && SDL_GL_GetCurrentContext()) glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::Initialize() {
  glGenBuffers(1, &instanceBuffer_);
  return program_.Build("mesh", ShaderSource::kMeshVertex, ShaderSource::kMeshFragment);
}

void MeshPass::Begin(const ViewState& view, const ShaderProperties& globals) {
  const SceneEnvironment& env = view.frame.environment;
  program_.Use();
  program_.Set("u_viewProjection", view.viewProjection);
  program_.Set("u_cameraPosition", view.frame.camera.position);
  program_.Set("u_sunDirection", view.SunDirection());
  program_.Set("u_ambient", Vector3{env.ambientLight.r, env.ambientLight.g, env.ambientLight.b});
  program_.Set("u_fog", env.fog ? 1 : 0);
  program_.Set("u_fogColor", Vector3{env.fogColor.r, env.fogColor.g, env.fogColor.b});
  program_.Set("u_fogDensity", env.fogDensity);
  program_.Set("_Time", view.frame.time);
  program_.Set("_VertexLitWaveScale", 0.0f);
  program_.Set("_VertexLitTranslucencyColor", Color(0, 0, 0, 0));
  program_.Apply(globals, 4);
  // The lights nearest the camera win the few shader slots.
  localLights_.clear();
  for (const LightSource& l : view.frame.lights)
    if (l.enabled && l.type != LightType::Directional && l.intensity > 0.0f && l.range > 0.0f)
      localLights_.push_back(&l);
  Vector3 eye = view.frame.camera.position;
  std::sort(localLights_.begin(), localLights_.end(), [eye](const LightSource* a, const LightSource* b) {
    return Vector3::Distance(a->position, eye) < Vector3::Distance(b->position, eye);
  });
  if (localLights_.size() > size_t(kMaxLocalLights)) localLights_.resize(kMaxLocalLights);
  lastMaterial_ = nullptr;
  lastLightLayer_ = -1;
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
    out.push_back({&item, Vector3::Distance(world.center, view.frame.camera.position)});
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
    instanceData_.clear();
    AppendInstance(instanceData_, v.item->model, v.item->tint);
    Draw(view, *v.item->mesh, *v.item->material, v.item->layer, 1, stats);
  }
}

void MeshPass::DrawTransparent(const ViewState& view, RenderStats& stats) {
  std::vector<Visible> items = Collect(view, true, stats);
  lastMaterial_ = nullptr;
  std::stable_sort(items.begin(), items.end(),
                   [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
  glDepthMask(GL_FALSE);
  for (const Visible& v : items) {
    instanceData_.clear();
    AppendInstance(instanceData_, v.item->model, v.item->tint);
    Draw(view, *v.item->mesh, *v.item->material, v.item->layer, 1, stats);
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::DrawBatches(const ViewState& view, RenderStats& stats) {
  lastMaterial_ = nullptr;
  for (const InstanceBatch& batch : view.frame.batches) {
    if (!batch.mesh || !batch.material || batch.models.empty()) continue;
    if (!InMask(view.frame.camera.cullingMask, batch.layer)) {
      stats.culled += int(batch.models.size());
      continue;
    }
    const Bounds& local = batch.mesh->bounds();
    instanceData_.clear();
    for (const Matrix4x4& model : batch.models) {
      if (view.IsVisible(Frustum::TransformBounds(local, model), batch.layer))
        AppendInstance(instanceData_, model, Color::white());
      else
        ++stats.culled;
    }
    int count = int(instanceData_.size() / GpuMesh::kInstanceFloats);
    if (count > 0) Draw(view, *batch.mesh, *batch.material, batch.layer, count, stats);
  }
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void MeshPass::Draw(const ViewState& view, const Mesh& mesh, const Material& material, int layer, int count,
                    RenderStats& stats) {
  if (&material != lastMaterial_) ApplyMaterial(material);
  lastMaterial_ = &material;
  if (layer != lastLightLayer_) ApplyLights(view, layer);
  lastLightLayer_ = layer;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceData_.size() * sizeof(float)), instanceData_.data(),
               GL_STREAM_DRAW);
  GpuMesh& gpu = mesh.Gpu();
  gpu.Sync(mesh, instanceBuffer_);
  gpu.Draw(count);
  ++stats.drawCalls;
  stats.instances += count;
  stats.triangles += gpu.indexCount() / 3 * count;
}

void MeshPass::ApplyMaterial(const Material& material) {
  program_.Set("_Color", Color::white());
  program_.Set("_EmissionColor", Color(0, 0, 0, 0));
  program_.Set("_Wave", 0.0f);
  program_.Set("_Translucency", 0.0f);
  program_.Set("u_has_MainTex", 0);
  program_.Set("u_lit", material.shading == ShadingModel::Lit ? 1 : 0);
  program_.Apply(material.properties, 0);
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
void MeshPass::ApplyLights(const ViewState& view, int layer) {
  program_.Set("u_sunColor", view.SunColor(layer));
  float positions[kMaxLocalLights * 4] = {}, colors[kMaxLocalLights * 4] = {}, cones[kMaxLocalLights * 4] = {};
  int n = 0;
  for (const LightSource* l : localLights_) {
    if (!InMask(l->cullingMask, layer)) continue;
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
  program_.Set("u_lightCount", n);
  glUniform4fv(program_.Location("u_lightPositionRange[0]"), kMaxLocalLights, positions);
  glUniform4fv(program_.Location("u_lightColor[0]"), kMaxLocalLights, colors);
  glUniform4fv(program_.Location("u_lightDirectionCone[0]"), kMaxLocalLights, cones);
}

}  // namespace taiga
