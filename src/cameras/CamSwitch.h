#pragma once

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// One switch of a list of booleans in content (`true`/`false`); a plain std::vector<bool> has no
/// element references for the loader to write through.
struct CamSwitch {
  bool on = true;
  CamSwitch() = default;
  CamSwitch(bool value) : on(value) {}
  operator bool() const { return on; }
};

template <>
struct FieldCodec<CamSwitch> {
  static const char* Name() { return "bool"; }
  static void Read(const Json& v, CamSwitch& out, LoadContext& c) { FieldCodec<bool>::Read(v, out.on, c); }
  static void Write(const CamSwitch& v, Json& out, SaveContext& c) { FieldCodec<bool>::Write(v.on, out, c); }
};

}  // namespace taiga
