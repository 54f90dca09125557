#pragma once
/// A system drives one kind of component (physics, animation, drawing, interface, sound) from the frame loop.
/// Systems register with the Runtime, which calls them in registration order at their stage of the frame; each
/// also publishes itself as a World service so that its components can find it.
namespace engine {

class World;

class System {
public:
    virtual ~System() = default;
    /// First in a frame, after the input was fed and before any physics step or component runs.
    virtual void BeginFrame(World& /*world*/) {}
    /// After every component's OnPhysicsStep, once per physics step of 0.02 s of game time.
    virtual void PhysicsStep(World& /*world*/, float /*dt*/) {}
    /// After timers and routines. `dt` is the scaled frame time (0 at time scale 0), `realDt` the unscaled one.
    virtual void Animate(World& /*world*/, float /*dt*/, float /*realDt*/) {}
    /// After OnFrameEnd, before deferred destruction: positions are final for this frame.
    virtual void LateFrame(World& /*world*/) {}
    /// Draws into the current framebuffer; only on frames that are drawn.
    virtual void Draw(World& /*world*/) {}
};

}  // namespace engine
