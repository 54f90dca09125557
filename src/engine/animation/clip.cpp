/*
 * Turns clip JSON into AnimationClip objects and samples their tracks. AnimationClip::Get looks in
 * the overrides, then in the cache, and only then reads and parses the asset file. Parsing goes
 * through ClipReader, which checks every key strictly and throws LoadError at the first mistake,
 * so a clip that comes out is complete and its tracks satisfy what ClipTrack::Sample relies on: at
 * least one key, strictly increasing times and equally wide values. The cache and the overrides
 * are separate maps shared by the whole process, so clearing one leaves the other alone.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <map>

#include "engine/animation/curve.h"
#include "engine/scene/template.h"

namespace engine {

namespace {

using ClipMap = std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>;
// A static inside a function is built on first use, so other static initialisers may already ask
// for clips.
ClipMap& Cache() {
    static ClipMap cache;
    return cache;
}
ClipMap& Overrides() {
    static ClipMap overrides;
    return overrides;
}

// Sizes the buffers in ReadKey and bounds the arrays ReadValue accepts. Animator's channels and
// its sampling buffer also hold 4 floats, so a larger width needs changes there too.
constexpr int kMaxWidth = 4;

/// Reads one clip, collecting where it is for messages.
class ClipReader {
public:
    ClipReader(AnimationClip& clip) : clip(clip) {}

    // Tracks and events are read before the length, because ReadLength needs their last times,
    // both as the default and to check a given length.
    void Read(const Json& j) {
        if (!j.is_object()) Fail("a clip is a JSON object");
        // Unknown keys fail, so a misspelt "lenght" is reported and not silently ignored.
        for (auto& [key, value] : j.items())
            if (key != "length" && key != "loop" && key != "tracks" && key != "events")
                Fail("unknown key '" + key + "'");
        if (j.contains("loop") && !j["loop"].is_boolean()) Fail("\"loop\" is true or false");
        clip.loop = j.value("loop", false);
        if (j.contains("tracks")) {
            if (!j["tracks"].is_array()) Fail("\"tracks\" is a list");
            for (size_t i = 0; i < j["tracks"].size(); ++i) {
                where = "track " + std::to_string(i + 1) + ": ";
                // ReadTrack appends the track's path and property to `where`, and each pass of the
                // loop sets it afresh. A message then reads like "clips/ui/box_open.json: track 1:
                // 'Panel' scale: a track needs keys".
                clip.tracks.push_back(ReadTrack(j["tracks"][i]));
            }
        }
        where = "events: ";
        if (j.contains("events")) ReadEvents(j["events"]);
        where.clear();
        ReadLength(j);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw LoadError(clip.file + ": " + where + what); }

    // The order matters: ReadProperty settles kind and width, which the interpolation and key
    // readers depend on, and the smooth slopes can only be filled in once every key is there.
    ClipTrack ReadTrack(const Json& j) {
        if (!j.is_object()) Fail("a track is an object");
        for (auto& [key, value] : j.items())
            if (key != "path" && key != "property" && key != "interpolation" && key != "ease" && key != "keys")
                Fail("unknown key '" + key + "'");
        ClipTrack track;
        if (j.contains("path") && !j["path"].is_string()) Fail("a path is a text");
        track.path = j.value("path", std::string());
        if (!j.contains("property") || !j["property"].is_string()) Fail("a track needs a \"property\"");
        track.property = j["property"].get<std::string>();
        where += "'" + track.path + "' " + track.property + ": ";
        ReadProperty(track);
        ReadInterpolation(j, track);
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) Fail("a track needs keys");
        std::vector<bool> slopesGiven;
        // One flag per key, in key order, so FillSmoothSlopes can index it by key.
        for (const Json& key : j["keys"]) slopesGiven.push_back(ReadKey(key, track));
        FillSmoothSlopes(track, slopesGiven);
        return track;
    }

    void ReadProperty(ClipTrack& track) const {
        static const struct {
            const char* name;
            TrackProperty kind;
            int width;
        } kTransforms[] = {{"position", TrackProperty::position, 3},
                           {"rotation", TrackProperty::rotation, 3},
                           {"scale", TrackProperty::scale, 3},
                           {"active", TrackProperty::active, 1}};
        // The four transform names are matched first and whole. Any other name is taken as a
        // component property, so a misspelt "positon" passes here as a component property of that
        // name.
        for (const auto& t : kTransforms) {
            if (track.property != t.name) continue;
            track.kind = t.kind;
            track.width = t.width;
            return;
        }
        track.kind = TrackProperty::component;
        track.width = 0;  // set by the first key
        // Splits at the first dot: "Image.color" gives type "Image" and property "color", "alpha"
        // gives no type, and "Image." fails below for its empty property.
        const size_t dot = track.property.find('.');
        if (dot == std::string::npos) {
            track.componentProperty = track.property;
        } else {
            track.componentType = track.property.substr(0, dot);
            track.componentProperty = track.property.substr(dot + 1);
        }
        if (track.componentProperty.empty()) Fail("an empty property name");
    }

    void ReadInterpolation(const Json& j, ClipTrack& track) const {
        if (j.contains("interpolation")) {
            const Json& i = j["interpolation"];
            const std::string name = i.is_string() ? i.get<std::string>() : std::string();
            if (name == "step")
                track.interpolation = Interpolation::step;
            else if (name == "linear")
                track.interpolation = Interpolation::linear;
            else if (name == "smooth")
                track.interpolation = Interpolation::smooth;
            else
                Fail("interpolation is \"step\", \"linear\" or \"smooth\", not " + i.dump());
        }
        // Comes after the parsing above, so an active track steps whatever it asks for, yet an
        // unknown interpolation name still fails.
        if (track.kind == TrackProperty::active) track.interpolation = Interpolation::step;
        if (j.contains("ease")) {
            const Json& e = j["ease"];
            if (!e.is_string() || !EaseFromName(e.get<std::string>(), track.ease)) Fail("unknown ease " + e.dump());
        }
    }

    /// Reads a value of the track's width into `out`; the first component key sets the width.
    void ReadValue(const Json& v, ClipTrack& track, float* out) const {
        // Counts the floats this key supplies, to compare with the track's width at the end.
        int width = 0;
        if (v.is_boolean()) {
            out[0] = v.get<bool>() ? 1.0f : 0.0f;
            width = 1;
        } else if (v.is_number()) {
            // One number scales all three axes: 1.5 is stored as 1.5, 1.5, 1.5. On a position or
            // rotation track a lone number has width 1 and fails the check below.
            const int copies = track.kind == TrackProperty::scale ? 3 : 1;
            for (int i = 0; i < copies; ++i) out[i] = v.get<float>();
            width = copies;
        } else if (v.is_string()) {
            Color c;
            if (!ParseHexColor(v.get<std::string>().c_str(), c)) Fail("malformed colour " + v.dump());
            for (int i = 0; i < 4; ++i) out[i] = c[i];
            // A colour text always gives four floats, so the other keys of the track must have
            // four as well.
            width = 4;
        } else if (v.is_array() && !v.empty() && v.size() <= kMaxWidth) {
            // The size was checked against kMaxWidth before this loop, which keeps the writes
            // inside the caller's buffer.
            for (size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) Fail("a key value holds numbers");
                out[i] = v[i].get<float>();
            }
            width = static_cast<int>(v.size());
        } else {
            Fail("unreadable key value " + v.dump());
        }
        // Only component tracks arrive with width 0. If the first key is 0.5 the width becomes 1,
        // and a later key of [0, 1] fails.
        if (track.width == 0) track.width = width;
        if (width != track.width)
            Fail("a key value of " + std::to_string(width) + " numbers where the track has " +
                 std::to_string(track.width));
    }

    /// Reads an "in" or "out" slope: one number for every component, or one per component.
    void ReadSlope(const Json& s, const ClipTrack& track, float* out) const {
        // One number serves every component: 2 on a track of width 3 becomes 2, 2, 2. The width is
        // known by now because ReadKey reads the value first.
        if (s.is_number()) {
            for (int i = 0; i < track.width; ++i) out[i] = s.get<float>();
            return;
        }
        if (!s.is_array() || static_cast<int>(s.size()) != track.width) Fail("a slope has one number per component");
        for (int i = 0; i < track.width; ++i) {
            if (!s[i].is_number()) Fail("a slope holds numbers");
            out[i] = s[i].get<float>();
        }
    }

    /// Appends one key; returns whether it gave its slopes.
    bool ReadKey(const Json& key, ClipTrack& track) const {
        // These point into the JSON, and null means not given. An array of three items matches
        // neither form below, so it leaves time and value null and gets the general message.
        const Json* time = nullptr;
        const Json* value = nullptr;
        const Json* in = nullptr;
        const Json* out = nullptr;
        if (key.is_array() && (key.size() == 2 || key.size() == 4)) {
            time = &key[0];
            value = &key[1];
            if (key.size() == 4) {
                in = &key[2];
                out = &key[3];
            }
        } else if (key.is_object()) {
            for (auto& [name, v] : key.items())
                if (name != "time" && name != "value" && name != "in" && name != "out")
                    Fail("unknown key field '" + name + "'");
            if (key.contains("time")) time = &key["time"];
            if (key.contains("value")) value = &key["value"];
            if (key.contains("in")) in = &key["in"];
            if (key.contains("out")) out = &key["out"];
        }
        if (!time || !value || !time->is_number())
            Fail("a key is [time, value], [time, value, in, out] or {\"time\", \"value\", \"in\", \"out\"}");
        const float t = time->get<float>();
        if (t < 0) Fail("a key before time 0");
        // Equal times are refused too. Sample divides by the time between neighbouring keys and
        // searches the times by bisection, so it needs them strictly increasing.
        if (!track.times.empty() && t <= track.times.back()) Fail("keys must be in increasing time");
        float v[kMaxWidth] = {};
        ReadValue(*value, track, v);
        float slopeIn[kMaxWidth] = {};
        float slopeOut[kMaxWidth] = {};
        if (in) ReadSlope(*in, track, slopeIn);
        if (out) ReadSlope(*out, track, slopeOut);
        // A key that gives only one slope uses it on both sides. ReadKey then returns true, so
        // FillSmoothSlopes leaves both as they are.
        if (in && !out) std::copy(slopeIn, slopeIn + track.width, slopeOut);
        if (out && !in) std::copy(slopeOut, slopeOut + track.width, slopeIn);
        // The four arrays grow together: key k has its time at k, and its values and slopes start
        // at k * width. At width 3, key 2 starts at 6.
        track.times.push_back(t);
        track.values.insert(track.values.end(), v, v + track.width);
        track.inSlopes.insert(track.inSlopes.end(), slopeIn, slopeIn + track.width);
        track.outSlopes.insert(track.outSlopes.end(), slopeOut, slopeOut + track.width);
        return in || out;
    }

    // Gives each key without slopes of its own the same slope in and out. This runs for every
    // interpolation, though Sample reads slopes only for smooth tracks.
    static void FillSmoothSlopes(ClipTrack& track, const std::vector<bool>& slopesGiven) {
        const int count = static_cast<int>(track.times.size());
        for (int k = 0; k < count; ++k) {
            if (slopesGiven[k]) continue;
            for (int c = 0; c < track.width; ++c) {
                // Values are interleaved by component, so the pointer starts at component c and
                // the track's width is the stride from one key to the next.
                const float s = SmoothSlope(track.times.data(), track.values.data() + c, count, track.width, k);
                track.inSlopes[k * track.width + c] = track.outSlopes[k * track.width + c] = s;
            }
        }
    }

    void ReadEvents(const Json& j) {
        if (!j.is_array()) Fail("a list of events");
        for (const Json& e : j) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("handler") ||
                !e["handler"].is_string())
                Fail("an event is {\"time\": seconds, \"handler\": name}");
            for (auto& [key, v] : e.items())
                if (key != "time" && key != "handler" && key != "arg") Fail("unknown key '" + key + "'");
            ClipEvent event;
            event.time = e["time"].get<float>();
            event.handler = e["handler"].get<std::string>();
            if (event.time < 0) Fail("an event before time 0");
            if (e.contains("arg")) {
                const Json& a = e["arg"];
                // Integers are tested first because is_number is true for them as well. An arg of
                // 1 is passed as an int, 1.0 as a float.
                if (a.is_number_integer())
                    event.arg = a.get<int>();
                else if (a.is_number())
                    event.arg = a.get<float>();
                else if (a.is_string())
                    event.arg = a.get<std::string>();
                else
                    Fail("an event's arg is a number or a text");
            }
            clip.events.push_back(std::move(event));
        }
        // A clip may list its events in any order; dispatch relies on finding them in time order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }

    void ReadLength(const Json& j) {
        float last = 0;
        // `back` needs at least one key, which ReadTrack has made sure of.
        for (const ClipTrack& t : clip.tracks) last = std::max(last, t.times.back());
        for (const ClipEvent& e : clip.events) last = std::max(last, e.time);
        if (j.contains("length")) {
            if (!j["length"].is_number()) Fail("\"length\" is a number of seconds");
            clip.length = j["length"].get<float>();
            // With a last key at 0.35, a length of 0.35 passes and 0.3 fails. A longer one is
            // fine: the tracks hold their last value until the end.
            if (clip.length < last) Fail("a key or event lies after the clip's length");
        } else {
            clip.length = last;
        }
        // Animator takes the time modulo the length for looping clips, which gives no number for a
        // length of 0. A clip whose only key is at 0 therefore has to state its length.
        if (clip.length <= 0) Fail("a clip lasts longer than 0 s: give it a \"length\"");
    }

    AnimationClip& clip;
    std::string where;
};

}  // namespace

// `out` needs room for `width` floats. Rotation tracks yield Euler angles, interpolated one by
// one; the caller turns the result into a quaternion.
void ClipTrack::Sample(float time, float* out) const {
    const size_t count = times.size();
    const size_t w = static_cast<size_t>(width);
    if (time <= times.front() || count == 1) {
        std::copy_n(values.begin(), w, out);
        return;
    }
    // Returning here also guarantees that the search below finds a later key.
    if (time >= times.back()) {
        std::copy_n(values.begin() + static_cast<std::ptrdiff_t>((count - 1) * w), w, out);
        return;
    }
    // Finds the first key strictly after `time`. With keys at 0, 0.2 and 0.5, a time of 0.2 gives
    // next 2 and prev 1, so a step track already shows a key's value at the key's own time.
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const size_t prev = next - 1;
    const float* a = values.data() + prev * w;
    if (interpolation == Interpolation::step) {
        std::copy_n(a, w, out);
        return;
    }
    const float* b = values.data() + next * w;
    const float span = times[next] - times[prev];
    // The fraction of the span covered, after easing: between keys at 0.2 and 0.6, time 0.3 is
    // 0.25 before the ease. The result isn't clamped here, so an ease that overshoots carries the
    // value past the key.
    const float u = ApplyEase(ease, (time - times[prev]) / span);
    if (interpolation == Interpolation::linear) {
        for (size_t c = 0; c < w; ++c) out[c] = a[c] + (b[c] - a[c]) * u;
        return;
    }
    // A span leaves its first key by that key's out slope and reaches the next by its in slope, so
    // a key with two different slopes makes a corner.
    for (size_t c = 0; c < w; ++c)
        out[c] = HermiteSpan(a[c], outSlopes[prev * w + c], b[c], inSlopes[next * w + c], span, u);
}

std::string ClipFile(std::string_view name) { return "clips/" + std::string(name) + ".json"; }

// Stores a clip only after it has parsed. If reading or parsing throws, nothing is cached and the
// next call tries the file again.
std::shared_ptr<const AnimationClip> AnimationClip::Get(std::string_view name) {
    if (auto it = Overrides().find(name); it != Overrides().end()) return it->second;
    if (auto it = Cache().find(name); it != Cache().end()) return it->second;
    const std::string file = ClipFile(name);
    auto clip = Parse(std::string(name), file, ParseJsonWithComments(ReadAssetText(file), file));
    Cache()[std::string(name)] = clip;
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string name, std::string file, const Json& j) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->file = std::move(file);
    // `file` has to be set before this, since every LoadError message starts with it.
    ClipReader(*clip).Read(j);
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::FromText(std::string name, std::string_view text) {
    // Built before `name` is moved away below. The clip isn't entered in the cache or the
    // overrides; for Get to find it, pass it to Override.
    std::string file = ClipFile(name);
    const Json j = ParseJsonWithComments(text, file);
    return Parse(std::move(name), std::move(file), j);
}

// Affects later calls of Get only. Whoever already holds the earlier clip keeps it through their
// own shared_ptr.
void AnimationClip::Override(std::string name, std::shared_ptr<const AnimationClip> clip) {
    if (clip)
        Overrides()[std::move(name)] = std::move(clip);
    else
        Overrides().erase(name);
}

// Clips still in use stay alive through their holders, so after this an old and a newly loaded
// clip of the same name can exist side by side.
void AnimationClip::ClearCache() { Cache().clear(); }

}  // namespace engine
