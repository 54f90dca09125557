/*
 * Turns JSON into shared, read-only animation controllers and checks them against the node tree
 * they will drive. A lookup by name asks the overrides first, then the cache, and only then reads
 * and parses the asset. Parsing fills a fresh controller through a reader that validates as it
 * goes and reports what it refuses as a LoadError starting with the file. States are read before
 * whatever refers to them, because names become indices into the state list. The template field
 * codec takes a name or an inline object and puts off the check against nodes until the template
 * is built.
 */
#include "engine/animation/controller.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/animatable.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"

namespace engine {

namespace {

using ControllerMap = std::map<std::string, std::shared_ptr<const AnimationController>, std::less<>>;
// A function-local static is built at the first call, so a lookup made during another file's
// static initialisation still finds a constructed map.
ControllerMap& Cache() {
    static ControllerMap cache;
    return cache;
}
ControllerMap& Overrides() {
    static ControllerMap overrides;
    return overrides;
}

// Fills the controller it refers to and keeps nothing else. An error leaves that controller half
// filled, but the exception passes through Parse before the pointer is returned, so callers don't
// receive it.
class ControllerReader {
public:
    explicit ControllerReader(AnimationController& c) : c(c) {}

    void Read(const Json& j) {
        if (!j.is_object()) Fail("a controller is a JSON object");
        for (auto& [key, value] : j.items())
            if (key != "default" && key != "mirror" && key != "states" && key != "transitions")
                Fail("unknown key '" + key + "'");
        // States come first: the default and the transitions look their names up in c.states and
        // store the index they find.
        ReadStates(j);
        ReadDefault(j);
        if (j.contains("mirror")) ReadMirror(j["mirror"]);
        if (j.contains("transitions")) ReadTransitions(j["transitions"]);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw LoadError(c.file + ": " + what); }

    void ReadStates(const Json& j) {
        if (!j.contains("states") || !j["states"].is_object() || j["states"].empty())
            Fail("a controller needs \"states\", an object of named states");
        for (auto& [stateName, desc] : j["states"].items()) {
            AnimatorState state;
            state.name = stateName;
            const std::string where = "state '" + stateName + "': ";
            // A state has three forms. A string names a clip, an object with a "clip" key wraps a
            // clip with settings, and an object without that key is taken whole as a clip written
            // in place. `clip` ends up pointing at the clip part in each case.
            const Json* clip = &desc;
            if (desc.is_object() && desc.contains("clip")) {
                for (auto& [key, value] : desc.items())
                    if (key != "clip" && key != "speed" && key != "mirror")
                        Fail(fmt::format("{}unknown key '{}'", where, key));
                clip = &desc["clip"];
                if (desc.contains("speed")) {
                    // Zero is accepted; AnimatorState::Length then falls back to the clip's own
                    // length instead of dividing by the speed.
                    if (!desc["speed"].is_number() || desc["speed"].get<float>() < 0)
                        Fail(where + "a speed is a number, 0 or more");
                    state.speed = desc["speed"].get<float>();
                }
                if (desc.contains("mirror")) {
                    if (!desc["mirror"].is_boolean()) Fail(where + "\"mirror\" is true or false");
                    state.mirror = desc["mirror"].get<bool>();
                }
            }
            if (clip->is_string()) {
                // Caught only to put the controller's file and the state's name in front of the
                // clip's message.
                try {
                    state.clip = AnimationClip::Get(clip->get<std::string>());
                } catch (const LoadError& e) {
                    Fail(where + e.what());
                }
            } else if (clip->is_object()) {
                // The substr drops the trailing ": " from `where`. State "Open" of "ui/box" gives
                // the clip the name "ui/box#Open" and the file label "clips/ui/box.ctrl.json:
                // state 'Open'", so the place is already in the label and no catch is needed here.
                state.clip = AnimationClip::Parse(c.name + "#" + stateName,
                                                  c.file + ": " + where.substr(0, where.size() - 2), *clip);
            } else {
                Fail(where + "a state is a clip's name, a clip, or {\"clip\": ..., \"speed\": ..., \"mirror\": ...}");
            }
            // The position in this vector is the state's index from here on. Reordering or
            // removing states after loading would break defaultState and the transitions.
            c.states.push_back(std::move(state));
        }
    }

    void ReadDefault(const Json& j) {
        if (!j.contains("default")) {
            // With a single state the default may be left out, since defaultState is already 0,
            // the index of that state.
            if (c.states.size() > 1) Fail("a controller of several states names its \"default\"");
            return;
        }
        c.defaultState = StateIndex(j["default"], "default");
    }

    void ReadMirror(const Json& j) {
        if (!j.is_array()) Fail("\"mirror\" is a list of name pairs");
        for (const Json& pair : j) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
                Fail("a mirror pair is [\"LeftName\", \"RightName\"]");
            c.mirrorPairs.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
        }
    }

    // Turns a JSON name into an index into c.states; `what` says in the message which field held
    // it. It does not return a negative index, so callers can store the result unchecked.
    int StateIndex(const Json& name, const std::string& what) const {
        if (!name.is_string()) Fail(what + ": expected a state's name");
        const int index = c.FindState(name.get<std::string>());
        if (index < 0) Fail(what + ": no state '" + name.get<std::string>() + "'");
        return index;
    }

    void ReadTransitions(const Json& j) {
        if (!j.is_array()) Fail("\"transitions\" is a list");
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& t = j[i];
            // Messages count from 1, so the first list entry is "transition 1".
            const std::string where = "transition " + std::to_string(i + 1);
            if (!t.is_object()) Fail(where + ": a transition is an object");
            for (auto& [key, value] : t.items())
                if (key != "from" && key != "to" && key != "trigger" && key != "exitTime" && key != "fade")
                    Fail(fmt::format("{}: unknown key '{}'", where, key));
            AnimatorTransition tr;
            // Left out or "any", the field keeps its initial kAnyState; any other value must name
            // a state.
            if (t.contains("from") && t["from"] != "any") tr.from = StateIndex(t["from"], where + ": from");
            if (!t.contains("to")) Fail(where + ": a transition needs \"to\"");
            tr.to = StateIndex(t["to"], where + ": to");
            if (t.contains("trigger")) {
                if (!t["trigger"].is_string()) Fail(where + ": a trigger is a name");
                tr.trigger = TriggerIndex(t["trigger"].get<std::string>());
            }
            if (t.contains("exitTime")) {
                if (!t["exitTime"].is_number() || t["exitTime"].get<float>() < 0)
                    Fail(where + ": an exit time is a normalised time, 0 or more");
                tr.exitTime = t["exitTime"].get<float>();
            }
            if (t.contains("fade")) {
                if (!t["fade"].is_number() || t["fade"].get<float>() < 0)
                    Fail(where + ": a fade is seconds, 0 or more");
                tr.fade = t["fade"].get<float>();
            }
            // exitTime starts at -1 and given values are 0 or more, so a negative one means none
            // was given. An "exitTime" of 0 therefore counts as a condition, while {"to": "Open"}
            // alone is refused.
            if (tr.trigger == AnimatorTransition::kNoTrigger && tr.exitTime < 0)
                Fail(where + ": a transition waits for a \"trigger\", an \"exitTime\" or both");
            c.transitions.push_back(tr);
        }
    }

    // Returns the index of a known trigger or appends a new one, so transitions that wait for the
    // same name share one index. With "TriOpen", "TriClose", "TriOpen" the results are 0, 1, 0.
    int TriggerIndex(const std::string& name) {
        if (const int i = c.FindTrigger(name); i >= 0) return i;
        c.triggers.push_back(name);
        return static_cast<int>(c.triggers.size()) - 1;
    }

    AnimationController& c;
};

// Looks only at the components on `node` itself, not at its children. Components without a type
// are passed over.
bool HasHandler(const Node& node, std::string_view handler) {
    for (auto& comp : node.Components())
        if (comp->Type() && comp->Type()->description->FindHandler(handler)) return true;
    return false;
}

}  // namespace

int AnimationController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimationController::FindTrigger(std::string_view triggerName) const {
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i] == triggerName) return static_cast<int>(i);
    return -1;
}

// Swaps whole path segments, so with the pair ArmL and ArmR the path "Body/ArmL/Hand" becomes
// "Body/ArmR/Hand", while "ArmLower" stays as it is.
std::string AnimationController::MirroredPath(std::string_view path) const {
    std::string out;
    size_t start = 0;
    // The <= lets an empty last segment through, which keeps a trailing slash; an empty path takes
    // one pass and gives an empty result.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view segment = path.substr(start, end - start);
        for (auto& [left, right] : mirrorPairs) {
            if (segment == left)
                segment = right;
            else if (segment == right)
                segment = left;
            else
                continue;
            // Stops at the first matching pair, as a later pair holding the new name could
            // otherwise swap the segment again.
            break;
        }
        // After a leading slash `out` is still empty, so start > 0 is what puts that slash back.
        if (!out.empty() || start > 0) out += '/';
        out += segment;
        start = end + 1;
    }
    return out;
}

// Finds the node by path, mirrored if the state is, and for component tracks also the component.
// The first component that fits wins, so a track without a component type binds to the first one
// that has the property.
TrackTarget AnimationController::Resolve(Node& root, const AnimatorState& state, size_t trackIndex) const {
    const AnimationClip& clip = *state.clip;
    const ClipTrack& track = clip.tracks[trackIndex];
    const std::string path = state.mirror ? MirroredPath(track.path) : track.path;
    const std::string where = clip.file + ": track " + std::to_string(trackIndex + 1) +
                              (state.mirror ? " (mirrored in state '" + state.name + "')" : std::string()) + ": ";
    TrackTarget target;
    target.node = root.Find(path);
    if (!target.node) throw LoadError(where + "no node '" + path + "' under '" + root.name + "'");
    if (track.kind != TrackProperty::component) return target;
    for (auto& comp : target.node->Components()) {
        // A component without a type can't match a track that names one, but stays a candidate
        // when the track names none.
        if (!track.componentType.empty() && (!comp->Type() || comp->Type()->name != track.componentType)) continue;
        auto* animatable = dynamic_cast<Animatable*>(comp.get());
        if (!animatable || !animatable->HasAnimated(track.componentProperty)) continue;
        target.component = comp.get();
        target.animatable = animatable;
        return target;
    }
    throw LoadError(where + "no component of '" + path + "' animates '" + track.property + "'");
}

void AnimationController::Check(Node& root) const {
    // The callback does nothing on purpose: resolving each target is the check, and it throws at
    // the first track that doesn't fit.
    ForEachTarget(root, [](int, int, const TrackTarget&) {});
    // Said once per clip and handler: pooled copies of one template would repeat it at every copy.
    static std::set<std::string, std::less<>> told;
    for (const AnimatorState& state : states)
        for (const ClipEvent& e : state.clip->events) {
            // Tested before the insert, so that only handlers found missing are marked as told.
            if (HasHandler(root, e.handler)) continue;
            if (!told.insert(state.clip->file + " " + e.handler).second) continue;
            Log("{}: no component of '{}' has the event handler '{}' yet", state.clip->file, root.name, e.handler);
        }
}

std::string ControllerFile(std::string_view name) { return "clips/" + std::string(name) + ".ctrl.json"; }

std::shared_ptr<const AnimationController> AnimationController::Get(std::string_view name) {
    // Asked before the cache, so an override also hides a controller that was loaded earlier under
    // the same name.
    if (auto it = Overrides().find(name); it != Overrides().end()) return it->second;
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = ControllerFile(name);
    auto controller = Parse(std::string(name), file, ParseJsonWithComments(ReadAssetText(file), file));
    // Stored only after a successful parse. A failed load leaves no entry, and the next Get reads
    // the file again.
    Cache()[std::string(name)] = controller;
    return controller;
}

std::shared_ptr<const AnimationController> AnimationController::Parse(std::string name, std::string file,
                                                                      const Json& j) {
    auto controller = std::make_shared<AnimationController>();
    controller->name = std::move(name);
    controller->file = std::move(file);
    ControllerReader(*controller).Read(j);
    return controller;
}

std::shared_ptr<const AnimationController> AnimationController::FromText(std::string name, std::string_view text) {
    std::string file = ControllerFile(name);
    // Parsed before the return, because `file` is moved away there and is still needed for this
    // call's messages.
    const Json j = ParseJsonWithComments(text, file);
    return Parse(std::move(name), std::move(file), j);
}

// Changes only what later calls to Get return; whoever already holds a controller keeps it through
// their shared pointer.
void AnimationController::Override(std::string name, std::shared_ptr<const AnimationController> controller) {
    if (controller)
        Overrides()[std::move(name)] = std::move(controller);
    else
        Overrides().erase(name);
}

// Drops only the cache's references. Controllers still in use live on, and the next Get for a name
// without an override loads it afresh.
void AnimationController::ClearCache() { Cache().clear(); }

void ValueCodec<std::shared_ptr<const AnimationController>>::Read(const Json& j,
                                                                  std::shared_ptr<const AnimationController>& v,
                                                                  LoadContext& ctx) {
    if (j.is_null()) {
        v = nullptr;
        return;
    }
    if (!j.is_string() && !j.is_object()) ThrowFieldError(ctx, "expected a controller's name or a controller");
    Node* holder = ctx.current;
    try {
        if (j.is_string()) {
            v = AnimationController::Get(j.get<std::string>());
        } else {
            // An inline controller has no file of its own, so this label serves as both its name
            // and its file in messages.
            const std::string label = ctx.files.back() + ": node '" + (holder ? holder->name : std::string()) + "'";
            v = AnimationController::Parse(label, label, j);
        }
    } catch (const LoadError& e) {
        ThrowFieldError(ctx, e.what());
    }
    // Checked once the whole template stands: the tracks may point at nodes built after this one.
    ctx.afterBuild.push_back([&ctx, holder, controller = v, files = ctx.files, field = ctx.field] {
        try {
            controller->Check(*holder);
        } catch (const LoadError& e) {
            // Puts back the place where the field was read, so that the error points there and not
            // at wherever loading has got to.
            ctx.files = files;
            ctx.current = holder;
            ctx.field = field;
            ctx.Fail(e.what());
        }
    });
}

Json ValueCodec<std::shared_ptr<const AnimationController>>::Write(
    const std::shared_ptr<const AnimationController>& v) {
    // A null pointer is written as JSON null, which Read turns back into a null pointer.
    if (!v) return nullptr;
    return v->name;
}

}  // namespace engine
