#pragma once

namespace taiga {

/// The order the engine runs its systems in at every step of a frame, lowest first: one table, so each
/// system's place is read here. A system's order() returns its entry. Systems with equal entries (a new one
/// added with a number already taken) run in the order of their type names, never by chance.
namespace SystemOrder {
inline constexpr int kRender = -200;    ///< polls the window first, draws the scene
inline constexpr int kInput = -110;     ///< reads keys, pointers and axes
inline constexpr int kPhysics = -100;   ///< steps the world and delivers contacts
inline constexpr int kNav = -90;        ///< moves agents after the physics step
inline constexpr int kDownloads = -40;  ///< finishes downloads
inline constexpr int kLinks = 0;        ///< opens requested links (no frame step of its own)
inline constexpr int kTweens = 30;      ///< advances tweens
inline constexpr int kAudio = 40;       ///< audio sources and the listener
inline constexpr int kUi = 50;          ///< the interface, drawn over the scene
inline constexpr int kOverlay = 60;     ///< the immediate-mode overlay, over the interface
inline constexpr int kAds = 70;         ///< the advertising stand-in's screens, over everything
}  // namespace SystemOrder

}  // namespace taiga
