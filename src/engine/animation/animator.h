#pragma once
/// Plays an animation controller on its node: one current state at a time (two while a cross-fade runs), triggers
/// that the game sets and transitions consume, clip events dispatched as handlers on this node, and the pose
/// written into the nodes and components that the clips name.
///
/// Life: every activation starts afresh in the controller's default state with no trigger set, and shows that
/// state's first pose at once. While active it registers with the world's AnimationSystem, which advances it once
/// a frame on game time or, for `updateMode` realTime, on real time (interface boxes that open while the game is
/// stopped). Targets are resolved once, when the animator is first activated; a target destroyed later is skipped.
///
/// Time: a state's normalised time is the time spent in it over its clip's length. It keeps growing past 1, for a
/// looping state and for a finished one alike (a finished clip holds its last pose).
///
/// Events fire once for each pass of the clip over them, in time order, however far one frame moves: a long frame
/// over a looping clip fires every pass it crossed. A handler may play another state, set triggers or deactivate
/// the node; the events that the old state had still to fire in that frame are then dropped. The outgoing state of
/// a cross-fade fires none.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationSystem;

enum class AnimatorClock { gameTime, realTime };

template <>
struct EnumNames<AnimatorClock> {
    static constexpr const char* names[] = {"gameTime", "realTime"};
};

class Animator : public Component {
public:
    AnimatorClock updateMode = AnimatorClock::gameTime;
    float speed = 1;  ///< Multiplies every state's speed; 0 or more.

    static void Describe(Fields<Animator>& fields) {
        fields.Value("controller", &Animator::controller);
        fields.Value("updateMode", &Animator::updateMode);
        fields.Value("speed", &Animator::speed);
        fields.Handler("SetTrigger", &Animator::HandleSetTrigger);
        fields.Handler("ResetTrigger", &Animator::HandleResetTrigger);
        fields.Handler("Play", &Animator::HandlePlay);
    }

    // --- set-up ------------------------------------------------------------------------------------------------
    const std::shared_ptr<const AnimationController>& Controller() const { return controller; }
    /// Replaces the controller and starts afresh in its default state. An active animator binds it at once,
    /// throwing LoadError if a clip doesn't fit its tree.
    void SetController(std::shared_ptr<const AnimationController> value);
    /// Resolves every track's target under this node; throws LoadError naming the clip's file. Called on the first
    /// activation; call it again after replacing the nodes that clips move.
    void Bind();

    // --- playing -----------------------------------------------------------------------------------------------
    /// Switches to a state at once, at `normalizedTime`, restarting it when it already plays. False (and a log
    /// line) for a state the controller doesn't have.
    bool Play(std::string_view state, float normalizedTime = 0);
    /// Blends from the current pose into a state over `seconds` of the animator's clock.
    bool CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
    /// Sets a trigger; it stays set until a transition takes it or ResetTrigger clears it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    void SetSpeed(float value) { speed = value; }
    float Speed() const { return speed; }

    // --- reading -----------------------------------------------------------------------------------------------
    /// The current state's name; empty without a controller.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view state) const;
    bool HasState(std::string_view state) const;
    /// Seconds one play of the state takes at animator speed 1; 0 for an unknown state.
    float StateLength(std::string_view state) const;
    float CurrentStateLength() const;
    /// Plays of the current state so far (0 at its start, 1 at its clip's end, growing on past it).
    float NormalizedTime() const;
    bool IsInTransition() const { return fading; }

    /// Moves on by `seconds` of this animator's clock: transitions, events, then the pose. The AnimationSystem
    /// calls it once a frame.
    void Advance(float seconds);

private:
    friend class AnimationSystem;

    struct Playing {
        int state = -1;
        double time = 0;  ///< Clip seconds since the state began.
    };

    /// One property of one target that some state animates, shared by every state that animates it.
    struct Channel {
        TrackProperty kind = TrackProperty::position;
        Ref<Node> node;
        Ref<Component> component;
        Animatable* animatable = nullptr;
        std::string_view property;  ///< Points into the clip, which the controller keeps alive.
        int width = 3;
        bool hasRest = false;  ///< Transforms and active remember the pose they had when bound.
        float rest[4] = {};
        float now[4] = {};   ///< The current state's value this frame (a quaternion for rotations).
        float from[4] = {};  ///< The outgoing state's value during a fade.
        bool hasNow = false;
        bool hasFrom = false;
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

    void HandleSetTrigger(const std::string& trigger) { SetTrigger(trigger); }
    void HandleResetTrigger(const std::string& trigger) { ResetTrigger(trigger); }
    void HandlePlay(const std::string& state) { Play(state); }

    // animator.cpp: the state machine
    void Restart();
    int StateOrLog(std::string_view state) const;
    const AnimatorTransition* ReadyTransition() const;
    const AnimatorTransition* NextExit(double& secondsUntil) const;
    bool Waits(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);
    void Enter(int state, double normalizedTime, float fadeSeconds);
    void AdvanceFade(double seconds);
    bool FireEvents(const AnimationClip& clip, double from, double to, bool includeEnd);
    void Unregister();

    // animator_pose.cpp: targets and the pose
    int ChannelFor(const ClipTrack& track, const TrackTarget& target);
    void ApplyPose();
    void Sample(const Playing& playing, bool outgoing);
    void Write(Channel& channel, float weight) const;

    std::shared_ptr<const AnimationController> controller;
    Playing current;
    Playing outgoing;
    bool fading = false;
    double fadeSeconds = 0;
    double fadeElapsed = 0;
    std::vector<unsigned char> triggers;
    unsigned generation = 0;  ///< Counts switches made from outside Advance, so event dispatch can notice them.

    std::vector<Channel> channels;
    std::vector<std::vector<int>> stateChannels;  ///< Per state, per track: the channel, or -1.
    bool bound = false;
    bool bindFailed = false;
    bool restPending = false;  ///< Channels that no state drives now go back to their rest pose.
    int posedState = -1;
    double posedTime = -1;

    AnimationSystem* system = nullptr;
    size_t systemSlot = 0;
};

}  // namespace engine
