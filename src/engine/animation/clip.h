#pragma once
/// An animation clip: keyed tracks that move nodes under an animator, and events that call handlers on the
/// animator's node. Clips are content, loaded once by name from assets/clips/<name>.json and shared by every
/// controller that plays them; a clip never changes after loading.
///
///     {
///       "length": 0.35,                       // seconds; by default the last key's or event's time
///       "loop": false,
///       "tracks": [
///         {"path": "Panel", "property": "scale", "interpolation": "linear", "ease": "backOut",
///          "keys": [[0, 0.6], [0.35, 1]]},
///         {"path": "Panel/Shine", "property": "active", "keys": [[0, false], [0.2, true]]},
///         {"path": "Panel", "property": "Image.color", "keys": [[0, "#ffffff00"], [0.2, "#ffffff"]]},
///         {"path": "ArmL", "property": "rotation", "interpolation": "smooth",
///          "keys": [{"time": 0, "value": [0, 0, 20], "out": [0, 0, 0]}, [0.35, [0, 0, -20]]]}
///       ],
///       "events": [{"time": 0.35, "handler": "PlayAudioShow", "arg": 1}]
///     }
///
/// A track's path runs from the animator's node ("" is that node). Its property is "position", "rotation" (Euler
/// degrees, as node rotations are written), "scale" (a number is uniform), "active", or a property of a component
/// that implements Animatable: "alpha" asks the node's components in order, "Image.alpha" asks the one of that
/// registered type. Interpolation is "step", "linear" (the default) or "smooth" (a cubic through the keys, with the
/// keys' "in" / "out" slopes or smooth ones); "ease" reshapes every span between two keys. Active tracks step.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/scene/fields.h"

namespace engine {

enum class TrackProperty { position, rotation, scale, active, component };
enum class Interpolation { step, linear, smooth };

struct ClipTrack {
    std::string path;
    std::string property;  ///< As written in the clip, for messages.
    TrackProperty kind = TrackProperty::position;
    std::string componentType;  ///< The registered type named before a '.', or empty: any Animatable.
    std::string componentProperty;
    Interpolation interpolation = Interpolation::linear;
    Ease ease = Ease::linear;
    int width = 3;              ///< Floats per key: 3 for transforms, 1 for active, 1-4 for component properties.
    std::vector<float> times;   ///< Increasing.
    std::vector<float> values;  ///< `width` floats per key.
    std::vector<float> inSlopes;
    std::vector<float> outSlopes;

    /// Writes `width` floats: the track's value at `time`, held before the first key and after the last.
    void Sample(float time, float* out) const;
};

struct ClipEvent {
    float time = 0;
    std::string handler;
    HandlerArg arg;
};

class AnimationClip {
public:
    std::string name;  ///< "ui/box_open".
    std::string file;  ///< Where it came from, for messages: "clips/ui/box_open.json".
    float length = 0;  ///< Seconds at speed 1; always above 0.
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< In time order; equal times keep the file's order.

    /// Loads (once) the clip assets/clips/<name>.json; throws LoadError naming the file.
    static std::shared_ptr<const AnimationClip> Get(std::string_view name);
    /// Builds a clip from its JSON; `file` names it in messages. Throws LoadError.
    static std::shared_ptr<const AnimationClip> Parse(std::string name, std::string file, const Json& j);
    /// A clip from text, for tests and generated content; `name` gives the file it claims to be.
    static std::shared_ptr<const AnimationClip> FromText(std::string name, std::string_view text);
    /// Makes Get answer `clip` for `name` (null removes it), ahead of any file.
    static void Override(std::string name, std::shared_ptr<const AnimationClip> clip);
    /// Forgets loaded clips (a replaced bundle); overrides stay.
    static void ClearCache();
};

/// The file a clip name is read from, relative to the asset root.
std::string ClipFile(std::string_view name);

}  // namespace engine
