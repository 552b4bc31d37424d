#pragma once

namespace taiga {

/// The run report's "menu" section, present while the menu scene is loaded: the screen on show, the
/// menu's mode, level and truck, every level button (interactable, locked, sprite), the garage's labels
/// and arrows and each upgrade panel's labels and buttons.
namespace MenuReport {

/// Registers the section (idempotent); it reads nothing once the menu has gone.
void Register();

}  // namespace MenuReport
}  // namespace taiga
