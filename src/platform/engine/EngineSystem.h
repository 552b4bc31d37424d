#pragma once

namespace taiga {

class Engine;

/// A platform service the frame loop drives (input, physics, audio, rendering, UI). Systems are created on
/// first use by Engine::System<T>() and run in ascending `order()`, an entry of SystemOrder.h.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Lower runs first at every step (SystemOrder.h lists every system's place).
  virtual int order() const { return 0; }
  /// Step 1 of a frame: read input.
  virtual void BeginFrame() {}
  /// Inside a physics step, after the components' physics-step hooks: step the world and deliver
  /// trigger and collision notifications.
  virtual void PhysicsStep(float dt) { (void)dt; }
  /// After the frame's physics steps, before the frame hooks: Time::physicsAlpha() says how far the frame
  /// has run into the next step (bodies show their interpolated pose from here on).
  virtual void AfterPhysicsSteps() {}
  /// Step 6: draw the frame.
  virtual void Render() {}
  /// Step 6, after rendering: open and close the immediate-mode overlay around the overlay hooks.
  virtual void BeginOverlay() {}
  virtual void EndOverlay() {}
  /// Step 7, after destroyed objects were removed.
  virtual void EndFrame() {}
  /// Called before the objects of a scene are removed by a scene load.
  virtual void SceneUnloading() {}
};

}  // namespace taiga
