#pragma once
/// An animation controller: the named states an animator can be in, each a clip played at a speed, and the
/// transitions between them. Loaded once by name from assets/clips/<name>.ctrl.json, or written inline in an
/// Animator's "controller" field; shared by every animator that uses it and never changed after loading.
///
///     {
///       "default": "Hidden",                          // needed when there are several states
///       "mirror": [["ArmL", "ArmR"], ["LegL", "LegR"]],  // node names that a mirrored state swaps
///       "states": {
///         "Hidden": "ui/box_hidden",                  // a clip by name
///         "Open": {"clip": "ui/box_open", "speed": 1.2},
///         "Shown": {"clip": {"length": 1, "loop": true, "tracks": []}},  // or a clip written in place
///         "LaneRight": {"clip": "hero/lane_left", "mirror": true}
///       },
///       "transitions": [                              // looked at in this order
///         {"from": "any", "trigger": "TriOpen", "to": "Open"},
///         {"from": "Open", "exitTime": 1, "to": "Shown", "fade": 0.1},
///         {"from": "Shown", "trigger": "TriClose", "to": "Close"}
///       ]
///     }
///
/// A transition waits for its trigger, for its exit time (the state's normalised time, 1 = the clip's end), or
/// for both; taking it consumes the trigger. "from" is a state or "any" (also when left out); a transition from
/// any state also restarts the state it leads to. "fade" cross-fades over that many seconds.
///
/// A mirrored state plays its clip with left and right swapped: every path segment named in a "mirror" pair is
/// replaced by its partner, positions are negated in x and rotations in y and z.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/fields.h"

namespace engine {

class Animatable;

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;  ///< Multiplies the animator's speed; 0 or more.
    bool mirror = false;

    /// Seconds one play takes at animator speed 1.
    float Length() const { return speed > 0 ? clip->length / speed : clip->length; }
};

struct AnimatorTransition {
    static constexpr int kAnyState = -1;
    static constexpr int kNoTrigger = -1;

    int from = kAnyState;
    int to = 0;
    int trigger = kNoTrigger;
    float exitTime = -1;  ///< Normalised time; below 0: none.
    float fade = 0;       ///< Seconds of cross-fade; 0 switches at once.
};

/// Where a track writes, resolved under an animator's node.
struct TrackTarget {
    Node* node = nullptr;
    Component* component = nullptr;  ///< For component properties.
    Animatable* animatable = nullptr;
};

class AnimationController {
public:
    std::string name;                   ///< "ui/box", or a made-up name for an inline controller.
    std::string file;                   ///< Where it came from, for messages.
    std::vector<AnimatorState> states;  ///< By name.
    std::vector<AnimatorTransition> transitions;
    std::vector<std::string> triggers;  ///< Every trigger a transition waits for.
    std::vector<std::pair<std::string, std::string>> mirrorPairs;
    int defaultState = 0;

    /// A state's index, or -1.
    int FindState(std::string_view stateName) const;
    /// A trigger's index, or -1.
    int FindTrigger(std::string_view triggerName) const;

    /// Finds where each track of each state writes under `root`: calls `found(state, track, target)` for every one,
    /// or throws LoadError naming the clip's file at the first that names a missing node or property.
    template <class F>
    void ForEachTarget(Node& root, F&& found) const {
        for (size_t s = 0; s < states.size(); ++s)
            for (size_t t = 0; t < states[s].clip->tracks.size(); ++t)
                found(static_cast<int>(s), static_cast<int>(t), Resolve(root, states[s], t));
    }
    /// Checks that every track fits under `root` (see ForEachTarget). Events whose handler no component of `root`
    /// has are logged, not refused: game code may add the component later.
    void Check(Node& root) const;

    /// Loads (once) assets/clips/<name>.ctrl.json; throws LoadError naming the file.
    static std::shared_ptr<const AnimationController> Get(std::string_view name);
    /// Builds a controller from its JSON; `file` names it in messages. Throws LoadError.
    static std::shared_ptr<const AnimationController> Parse(std::string name, std::string file, const Json& j);
    static std::shared_ptr<const AnimationController> FromText(std::string name, std::string_view text);
    /// Makes Get answer `controller` for `name` (null removes it), ahead of any file.
    static void Override(std::string name, std::shared_ptr<const AnimationController> controller);
    /// Forgets loaded controllers (a replaced bundle); overrides stay.
    static void ClearCache();

private:
    TrackTarget Resolve(Node& root, const AnimatorState& state, size_t track) const;
    std::string MirroredPath(std::string_view path) const;
};

/// The file a controller name is read from, relative to the asset root.
std::string ControllerFile(std::string_view name);

/// Template form: a controller's name ("ui/box") or the controller itself as an object. Once the template is
/// built, the controller is checked against the node that holds the field, so a clip that names a missing node
/// or property fails the load with the clip's file in the message.
template <>
struct ValueCodec<std::shared_ptr<const AnimationController>> {
    static void Read(const Json& j, std::shared_ptr<const AnimationController>& v, LoadContext& ctx);
    static Json Write(const std::shared_ptr<const AnimationController>& v);
    static void Copy(std::shared_ptr<const AnimationController>& d, const std::shared_ptr<const AnimationController>& s,
                     const CloneMap&) {
        d = s;
    }
};

}  // namespace engine
