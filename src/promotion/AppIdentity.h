#pragma once

namespace taiga {

/// The game's identity towards stores and social sites (release configuration).
namespace AppIdentity {

/// The application identifier: reverse domain, the company word second.
inline constexpr const char* kIdentifier = "com.taigahaul.trucks";
/// The store link of a game, "{0}" its identifier.
inline constexpr const char* kStoreLink = "market://details?id={0}";

}  // namespace AppIdentity
}  // namespace taiga
