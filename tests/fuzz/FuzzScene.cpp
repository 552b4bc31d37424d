// Scene content: any file validates or is refused with errors naming the file; what validates loads
// and runs a few frames headless, next to the game's own prefabs, sounds and input map.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/Api.h"
#include "platform/engine/SceneLoader.h"

namespace {

// A content folder of the game's prefabs, sounds and input map, with the fuzzed scene beside them.
const std::filesystem::path& ContentDir() {
  static const std::filesystem::path dir = [] {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("taiga-fuzz-scene-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes");
    for (const char* part : {"prefabs", "sounds", "input.json"}) {
      std::error_code code;
      fs::create_symlink(fs::path(TAIGA_CONTENT_DIR) / part, root / part, code);
    }
    return root;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace taiga;
  Log::SetQuiet(true);
  const std::filesystem::path scene = ContentDir() / "scenes" / "fuzz.json";
  std::ofstream(scene, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  EngineConfig config;
  config.headless = true;
  config.contentDir = ContentDir().string();
  Engine engine(config);
  bool valid = false;
  {
    SceneLoader loader(engine);
    valid = loader.ValidateFile(scene.string(), false);
    if (!valid && loader.errors().empty()) std::abort();
    for (const std::string& error : loader.errors())
      if (error.find("fuzz.json") == std::string::npos && error.find("prefabs/") == std::string::npos) std::abort();
  }
  if (valid && engine.LoadSceneNow("fuzz"))
    for (int frame = 0; frame < 5; ++frame) engine.RunFrame(1.0f / 60.0f);
  return 0;
}
