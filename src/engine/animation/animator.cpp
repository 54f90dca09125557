/*
 * Plays the states of a controller on a node. Activation binds the controller, goes back to the
 * default state and joins the AnimationSystem, which then calls Advance each frame. Advance spends
 * the frame's time step by step: it takes transitions that are ready, moves the clip, fires the
 * events passed and finally applies the pose. Play, CrossFade and Restart raise `generation`,
 * which is how an Advance in progress learns that an event handler changed the state under it.
 * Times within a state are kept in clip seconds.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Transitions one Advance may take; a ring of exit-time transitions at time 0 would otherwise never end.
constexpr int kMaxTransitionsPerAdvance = 8;
/// Passes of a looping clip whose events one Advance may fire; only a speed far beyond any clip's reaches it.
constexpr int kMaxPassesPerAdvance = 256;

}  // namespace

// --- set-up --------------------------------------------------------------------------------------------------------

void Animator::SetController(std::shared_ptr<const AnimationController> value) {
    // An inactive animator only stores the controller; OnActivate binds it later. On an active one
    // a LoadError from Bind goes to the caller, whereas OnActivate logs it.
    controller = std::move(value);
    bound = false;
    bindFailed = false;
    Restart();
    if (!Active()) return;
    Bind();
    ApplyPose();
}

void Animator::OnActivate() {
    // `bindFailed` keeps a broken controller from being tried and logged again at each activation,
    // until SetController brings another.
    if (controller && !bound && !bindFailed) {
        try {
            Bind();
        } catch (const LoadError& e) {
            // Only an animator made in code gets here: templates check their controllers when they load.
            bindFailed = true;
            Log("animator on {}: {}", GetNode().Path(), e.what());
        }
    }
    Restart();
    ApplyPose();
    if (auto* s = GetWorld().Service<AnimationSystem>()) s->Add(*this);
}

void Animator::OnDeactivate() { Unregister(); }
void Animator::OnDestroy() { Unregister(); }

// Harmless to call twice, as when destruction follows deactivation: Remove clears `system`.
void Animator::Unregister() {
    if (system) system->Remove(*this);
}

// Drops the fade and the pending triggers too, so nothing set before a restart can start a
// transition after it.
void Animator::Restart() {
    ++generation;
    fading = false;
    outgoing = {};
    current = {};
    triggers.assign(controller ? controller->triggers.size() : 0, 0);
    if (!controller) return;
    current.state = controller->defaultState;
    restPending = true;
}

// --- playing ---------------------------------------------------------------------------------------------------------

int Animator::StateOrLog(std::string_view state) const {
    const int index = controller ? controller->FindState(state) : -1;
    if (index < 0) Log("animator on {}: no state '{}'", GetNode().Path(), state);
    return index;
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    const int index = StateOrLog(state);
    if (index < 0) return false;
    // Raised even when the state is the current one, so that a handler replaying its own state
    // also stops the events still due from the old pass.
    ++generation;
    Enter(index, normalizedTime, 0);
    return true;
}

bool Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
    const int index = StateOrLog(state);
    if (index < 0) return false;
    ++generation;
    Enter(index, normalizedTime, seconds);
    return true;
}

// Starts a state at a share of its clip: 0.5 on a 2 s clip gives 1 s, and negative values start at
// 0. With a fade the current state becomes the outgoing one and replaces an outgoing state still
// fading; without a fade the change is a cut.
void Animator::Enter(int state, double normalizedTime, float fade) {
    if (fade > 0 && current.state >= 0) {
        outgoing = current;
        fading = true;
        fadeSeconds = fade;
        fadeElapsed = 0;
    } else {
        fading = false;
        restPending = true;
    }
    current.state = state;
    current.time = std::max(0.0, normalizedTime) * controller->states[state].clip->length;
}

void Animator::SetTrigger(std::string_view trigger) {
    const int index = controller ? controller->FindTrigger(trigger) : -1;
    if (index < 0) {
        Log("animator on {}: no transition waits for the trigger '{}'", GetNode().Path(), trigger);
        return;
    }
    if (triggers.size() != controller->triggers.size()) triggers.assign(controller->triggers.size(), 0);
    // The trigger stays set until a transition uses it, ResetTrigger clears it or a restart drops
    // it. Setting it twice is the same as once.
    triggers[index] = 1;
}

void Animator::ResetTrigger(std::string_view trigger) {
    const int index = controller ? controller->FindTrigger(trigger) : -1;
    if (index >= 0 && static_cast<size_t>(index) < triggers.size()) triggers[index] = 0;
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    const int index = controller ? controller->FindTrigger(trigger) : -1;
    return index >= 0 && static_cast<size_t>(index) < triggers.size() && triggers[index];
}

// --- reading ---------------------------------------------------------------------------------------------------------

std::string_view Animator::CurrentStateName() const {
    if (!controller || current.state < 0) return {};
    return controller->states[current.state].name;
}

bool Animator::IsInState(std::string_view state) const {
    // Having no current state also reads as an empty name, so an empty argument must not match.
    return !CurrentStateName().empty() && CurrentStateName() == state;
}

bool Animator::HasState(std::string_view state) const { return controller && controller->FindState(state) >= 0; }

float Animator::StateLength(std::string_view state) const {
    const int index = controller ? controller->FindState(state) : -1;
    return index < 0 ? 0.0f : controller->states[index].Length();
}

float Animator::CurrentStateLength() const {
    if (!controller || current.state < 0) return 0;
    return controller->states[current.state].Length();
}

float Animator::NormalizedTime() const {
    if (!controller || current.state < 0) return 0;
    // Not wrapped for looping clips: 3 s into a 2 s clip gives 1.5.
    return static_cast<float>(current.time / controller->states[current.state].clip->length);
}

// --- advancing -------------------------------------------------------------------------------------------------------

bool Animator::Waits(const AnimatorTransition& t) const {
    // Tells whether a transition applies to the current state and has its trigger, if it needs
    // one; the exit time is left to the callers. It indexes `triggers` unchecked, so Advance first
    // makes the sizes agree.
    if (t.from != AnimatorTransition::kAnyState && t.from != current.state) return false;
    return t.trigger == AnimatorTransition::kNoTrigger || triggers[t.trigger];
}

const AnimatorTransition* Animator::ReadyTransition() const {
    // The first match in the controller's order wins. A negative exit time means there is none, so
    // such a transition is ready as soon as Waits accepts it.
    const double normalized = current.time / controller->states[current.state].clip->length;
    for (const AnimatorTransition& t : controller->transitions)
        if (Waits(t) && (t.exitTime < 0 || normalized >= t.exitTime)) return &t;
    return nullptr;
}

// Finds the exit the current state reaches first. With exit time 0.9, a 2 s clip, 1 s played and
// speed 2, it is (1.8 - 1) / 2 = 0.4 s away. On a tie the earlier transition stays, as in
// ReadyTransition.
const AnimatorTransition* Animator::NextExit(double& secondsUntil) const {
    const AnimatorState& state = controller->states[current.state];
    const AnimatorTransition* next = nullptr;
    secondsUntil = std::numeric_limits<double>::infinity();
    // A state that stands still or runs backwards reaches no exit, and the division below needs a
    // speed above 0.
    if (state.speed <= 0) return nullptr;
    for (const AnimatorTransition& t : controller->transitions) {
        if (t.exitTime < 0 || !Waits(t)) continue;
        const double seconds = (t.exitTime * state.clip->length - current.time) / state.speed;
        if (seconds < secondsUntil) {
            secondsUntil = seconds;
            next = &t;
        }
    }
    return next;
}

void Animator::Take(const AnimatorTransition& t) {
    // Used up here, so one SetTrigger starts at most one transition.
    if (t.trigger != AnimatorTransition::kNoTrigger) triggers[t.trigger] = 0;
    Enter(t.to, 0, t.fade);
}

// The outgoing state plays on at its own speed, while the fade itself is measured in the
// animator's time, whatever the states' speeds.
void Animator::AdvanceFade(double seconds) {
    if (!fading) return;
    fadeElapsed += seconds;
    outgoing.time += seconds * controller->states[outgoing.state].speed;
    if (fadeElapsed < fadeSeconds) return;
    fading = false;
    outgoing = {};
    restPending = true;
}

void Animator::Advance(float seconds) {
    if (!controller || current.state < 0) return;
    if (triggers.size() != controller->triggers.size()) triggers.assign(controller->triggers.size(), 0);
    // Negative time or speed counts as 0. Ready transitions are still taken then, because the loop
    // looks for them before it checks the time left.
    double remaining = std::max(0.0, static_cast<double>(seconds) * std::max(0.0f, speed));
    for (int hop = 0; hop < kMaxTransitionsPerAdvance; ++hop) {
        if (const AnimatorTransition* t = ReadyTransition()) {
            Take(*t);
            continue;
        }
        if (remaining <= 0) break;
        const AnimatorState& state = controller->states[current.state];
        double untilExit = 0;
        const AnimatorTransition* exit = NextExit(untilExit);
        // A step ends at the exit and the rest goes to the next state. With the exit 0.1 s away
        // and 0.25 s to spend, the first hop uses 0.1 s and the new state gets 0.15 s.
        const bool reachesExit = exit && untilExit <= remaining;
        const double step = reachesExit ? untilExit : remaining;
        const double from = current.time;
        // Land exactly on the exit point, so that rounding can't leave the state a hair short of it.
        current.time = reachesExit ? exit->exitTime * state.clip->length : from + step * state.speed;
        remaining -= step;
        AdvanceFade(step);
        // On false a handler has chosen another state or switched the animator off, so the exit
        // found before no longer applies and the remaining time is dropped.
        if (!FireEvents(*state.clip, from, current.time, reachesExit)) break;
        if (!reachesExit) break;
        Take(*exit);
    }
    ApplyPose();
}

// Fires the events from `from` up to but not including `to`; one lying exactly on `to` is the next
// step's. When the state is left at `to` there is no next step, so `includeEnd` takes it now. A
// clip running backwards fires none.
bool Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeEnd) {
    if (clip.events.empty() || to < from) return true;
    const double length = clip.length;
    // Pass k of a looping clip holds the events at k * length + e.time; a clip that doesn't loop has one pass.
    // The pass before `from` is looked at too: its events at the very end may lie exactly on `from`.
    const double firstPass = clip.loop ? std::max(0.0, std::floor(from / length) - 1) : 0;
    const double lastPass = clip.loop ? std::min(std::floor(to / length), firstPass + kMaxPassesPerAdvance) : 0;
    const unsigned startGeneration = generation;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& e : clip.events) {
            // On a looping 1 s clip, a step from 1.9 to 2.2 looks at passes 0 to 2, and an event
            // at 0.1 fires once, at 2.1.
            const double at = pass * length + e.time;
            if (at < from || at > to || (at == to && !includeEnd)) continue;
            World::InvokeHandler(GetNode(), e.handler, e.arg);
            // Must directly follow the handler, which may have replaced the controller and freed
            // this clip along with it.
            if (generation != startGeneration || !Active()) return false;
        }
    }
    return true;
}

}  // namespace engine
