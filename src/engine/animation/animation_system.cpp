/*
 * Keeps the active animators in a flat list and advances them once a frame. Each animator stores
 * its own slot, so it can leave without a search. Leaving only empties the slot, because clip
 * events may remove animators while Animate is walking the list; Compact closes the gaps
 * afterwards.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world(world) {
    world.SetService<AnimationSystem>(this);
    std::vector<Animator*> present;
    for (auto& root : world.Roots()) root->GetAllInTree<Animator>(present, false);
    // Animators activated earlier found no system to join, so they are collected here.
    for (Animator* a : present)
        if (a->Active() && !a->system) Add(*a);
}

AnimationSystem::~AnimationSystem() {
    // Clears the back pointers, so that an animator deactivated later doesn't call into a
    // destroyed system.
    for (Animator* a : animators)
        if (a) a->system = nullptr;
    // Another system may have taken over the service since; that one stays.
    if (world.Service<AnimationSystem>() == this) world.SetService<AnimationSystem>(nullptr);
}

void AnimationSystem::Add(Animator& animator) {
    if (animator.system == this) return;
    animator.system = this;
    animator.systemSlot = animators.size();
    animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.system != this) return;
    animators[animator.systemSlot] = nullptr;
    animator.system = nullptr;
    ++holes;
}

// Slides the animators down in their order and renumbers them: from A, null, C, the animator C
// moves to slot 1 and the size becomes 2.
void AnimationSystem::Compact() {
    if (holes == 0) return;
    size_t out = 0;
    for (Animator* a : animators) {
        if (!a) continue;
        a->systemSlot = out;
        animators[out++] = a;
    }
    animators.resize(out);
    holes = 0;
}

void AnimationSystem::Animate(World& /*world*/, float dt, float realDt) {
    // Animators that an event activates start with the next frame; those it deactivates leave a hole.
    const size_t count = animators.size();
    // Walks by index, since an Add during an event may reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators[i];
        if (a) a->Advance(a->updateMode == AnimatorClock::realTime ? realDt : dt);
    }
    Compact();
}

}  // namespace engine
