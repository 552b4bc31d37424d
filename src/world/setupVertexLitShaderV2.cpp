/*
 * Pushes the foliage settings into the renderer's global shader properties and the main camera's
 * layer culling once, on the first frame. After that it only polls three test keys each frame,
 * which switch the main camera's rendering path or turn the sun object.
 */
#include "world/setupVertexLitShaderV2.h"

#include "platform/input/Input.h"
#include "platform/render/components/Camera.h"
#include "platform/render/RenderSystem.h"

namespace taiga {

TAIGA_REGISTER(setupVertexLitShaderV2)

namespace {
constexpr float kSunTurn = 30;  ///< degrees per press of key 3
}  // namespace

void setupVertexLitShaderV2::Reflect(TypeBuilder<setupVertexLitShaderV2>& t) {
  using C = setupVertexLitShaderV2;
  TAIGA_FIELDS(t, C, VertexLitTranslucencyColor, VertexLitWaveScale, VertexLitDetailDistance)
      .Method("Main", &C::Main);
}

void setupVertexLitShaderV2::OnFirstFrame() {
  ShaderProperties& globals = Engine::Current().System<RenderSystem>().globals();
  globals.SetColor("_VertexLitTranslucencyColor", VertexLitTranslucencyColor);
  globals.SetFloat("_VertexLitWaveScale", VertexLitWaveScale);
  // Without a main camera on this frame the culling distances stay unset, as they are not tried
  // again later.
  if (Camera* camera = Camera::main()) {
    // Sizes the list to one entry per layer before the detail layer is indexed; 0 leaves a layer
    // at the far plane.
    camera->layerCullDistances.assign(32, 0.0f);
    camera->layerCullDistances[kDetailLayer] = VertexLitDetailDistance;
  }
}

void setupVertexLitShaderV2::OnFrame() {
  if (Input::GetKeyDown("1"))
    if (Camera* camera = Camera::main()) camera->renderingPath = RenderingPath::Forward;
  if (Input::GetKeyDown("2"))
    if (Camera* camera = Camera::main()) camera->renderingPath = RenderingPath::DeferredLighting;
  if (Input::GetKeyDown("3"))
    if (SceneObject* sun = Engine::Current().Find("01 Sun")) sun->transform().Rotate(Vector3{0, kSunTurn, 0}, false);
}

}  // namespace taiga
