#pragma once
/// Advances every active animator once a frame, after timers and routines: game-time animators by the frame's
/// scaled time (nothing at time scale 0), real-time ones by the real frame time. Animators find the system as a
/// world service and register while they are active.
///
/// Owned by the frame loop; lives no longer than the world it serves (it leaves the world's services when it
/// goes). Animators activated before it was made are picked up when it is made.
#include <cstddef>
#include <vector>

#include "engine/runtime/system.h"

namespace engine {

class Animator;
class World;

class AnimationSystem final : public System {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void Animate(World& world, float dt, float realDt) override;

    /// Animators active now.
    size_t AnimatorCount() const { return animators.size() - holes; }

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Compact();

    World& world;
    std::vector<Animator*> animators;  ///< Null where one left during a frame; compacted after it.
    size_t holes = 0;
};

}  // namespace engine
