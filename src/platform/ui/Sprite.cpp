/*
 * Saves a sprite as its bare name and gets the picture back on reading through the current
 * engine's UiSystem.
 */
#include "platform/ui/Sprite.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"
#include "platform/ui/UiSystem.h"

namespace taiga {

Sprite Sprite::Load(const std::string& name) {
  // Without a current engine the name is kept with no texture, so writing it out again loses
  // nothing.
  if (name.empty() || !Engine::HasCurrent()) return {name, nullptr};
  return Engine::Current().System<UiSystem>().LoadSprite(name);
}

void FieldCodec<Sprite>::Write(const Sprite& v, Json& out, SaveContext&) {
  if (v.name.empty()) out = nullptr;
  else out = v.name;
}

void FieldCodec<Sprite>::Read(const Json& v, Sprite& out, LoadContext& c) {
  if (v.is_null()) out = {};
  else if (v.is_string()) out = Sprite::Load(v.get<std::string>());
  else c.Error("expected a sprite name");
}

}  // namespace taiga
