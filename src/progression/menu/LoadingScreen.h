#pragma once

#include <chrono>
#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace taiga {

/// The loading screen between the menu and the levels: Load(scene) shows it with its bar, lets one frame
/// draw it, then loads the scene; the bar fills as the scene is built and its objects start, and the
/// screen goes a few frames after the new scene's first one (its camera has found the truck by then). Lives across scene loads (a second one that
/// arrives with a scene removes itself). Without a loading screen Load loads the scene directly.
class LoadingScreen : public Component {
  TAIGA_COMPONENT(LoadingScreen)
 public:
  static inline Ref<LoadingScreen> instance;
  Ref<SceneObject> panel;  ///< the screen itself, shown while loading
  Ref<UiImage> fill;       ///< the bar (horizontal fill)
  Ref<UiText> caption;     ///< "LOADING"

  static void Reflect(TypeBuilder<LoadingScreen>& t);
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

  /// Loads `scene` behind the loading screen, or directly when there is none.
  static void Load(const std::string& scene);
  /// Whether a load is under way.
  bool isLoading() const { return stage_ != Stage::Idle; }
  /// Scene loads made through the screen since the program started.
  static int loads() { return loads_; }
  /// Wall-clock milliseconds the last load kept the screen up, from GO to the level on show.
  static double lastLoadMs() { return lastLoadMs_; }

 private:
  enum class Stage { Idle, Shown, Requested, Built, Started };
  void Begin(const std::string& scene);
  void SetProgress(float fraction);

  Stage stage_ = Stage::Idle;
  std::string scene_;
  int settleFrames_ = 0;  ///< frames the new scene has run behind the full bar
  Event<const std::string&>::Id loadedId_ = 0;
  std::chrono::steady_clock::time_point begun_;
  static inline int loads_ = 0;
  static inline double lastLoadMs_ = 0;
};

}  // namespace taiga
