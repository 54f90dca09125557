// Animator: where the clips write, and writing the pose.
#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/scene/animatable.h"

namespace engine {

namespace {

// Channels keep a quaternion as x, y, z, w, while the Quat constructor takes w first. FromQuat
// writes the same x, y, z, w order, so the two must change together.
Quat ToQuat(const float* v) { return Quat(v[3], v[0], v[1], v[2]); }
void FromQuat(Quat q, float* out) {
    out[0] = q.x;
    out[1] = q.y;
    out[2] = q.z;
    out[3] = q.w;
}

/// Left and right swap: across the x = 0 plane a position turns to -x, a turn about y or z goes the other way.
void MirrorValue(TrackProperty kind, float* v) {
    // Rotation values are still Euler angles here, so (10, 20, 30) becomes (10, -20, -30). Scale,
    // active and component values pass through unchanged.
    if (kind == TrackProperty::position) v[0] = -v[0];
    if (kind == TrackProperty::rotation) {
        v[1] = -v[1];
        v[2] = -v[2];
    }
}

}  // namespace

// Clears `bound` first and sets it again only at the end, so if resolving a target throws,
// ApplyPose does nothing until a later Bind succeeds.
void Animator::Bind() {
    bound = false;
    channels.clear();
    stateChannels.clear();
    if (!controller) return;
    stateChannels.resize(controller->states.size());
    controller->ForEachTarget(GetNode(), [this](int state, int track, const TrackTarget& target) {
        auto& map = stateChannels[state];
        // Padding with -1 marks tracks that got no target, which Sample skips. If track 2 is the
        // first one reported, the map becomes -1, -1, channel.
        if (map.size() <= static_cast<size_t>(track)) map.resize(track + 1, -1);
        map[track] = ChannelFor(controller->states[state].clip->tracks[track], target);
    });
    bound = true;
    // Together these defeat the early return in ApplyPose, so the next pose is written in full
    // even if state and time haven't moved.
    restPending = true;
    posedState = -1;
}

// Returns the channel that already stands for this target, or adds one. Sharing it between states
// is what lets a fade blend two clips on the same property.
int Animator::ChannelFor(const ClipTrack& track, const TrackTarget& target) {
    for (size_t i = 0; i < channels.size(); ++i) {
        const Channel& c = channels[i];
        if (c.kind == track.kind && c.node.Get() == target.node && c.component.Get() == target.component &&
            (track.kind != TrackProperty::component || c.property == track.componentProperty))
            return static_cast<int>(i);
    }
    Channel c;
    c.kind = track.kind;
    c.node = target.node;
    c.component = target.component;
    c.animatable = target.animatable;
    c.property = track.componentProperty;
    // Rotation keys hold three Euler angles, but the channel stores the quaternion made from them,
    // hence 4.
    c.width = track.kind == TrackProperty::rotation ? 4 : track.width;
    // No rest value is read for component properties, so one that no state drives any more keeps
    // the last value written.
    c.hasRest = track.kind != TrackProperty::component;
    const Node& n = *target.node;
    switch (track.kind) {
        case TrackProperty::position: {
            const Vec3 p = n.LocalPosition();
            std::copy_n(&p.x, 3, c.rest);
            break;
        }
        case TrackProperty::rotation:
            FromQuat(n.LocalRotation(), c.rest);
            break;
        case TrackProperty::scale: {
            const Vec3 s = n.LocalScale();
            std::copy_n(&s.x, 3, c.rest);
            break;
        }
        case TrackProperty::active:
            c.rest[0] = n.ActiveSelf() ? 1.0f : 0.0f;
            break;
        case TrackProperty::component:
            break;
    }
    channels.push_back(c);
    return static_cast<int>(channels.size()) - 1;
}

void Animator::ApplyPose() {
    if (!bound || !controller || current.state < 0) return;
    const AnimationClip& clip = *controller->states[current.state].clip;
    // With a length of 2 and a time of 5, a looping clip is sampled at 1 and any other at 2.
    const double sampleTime = clip.loop ? std::fmod(current.time, static_cast<double>(clip.length))
                                        : std::min(current.time, static_cast<double>(clip.length));
    // A finished clip holds still: leave its targets alone, so that code may move them afterwards.
    if (!fading && !restPending && posedState == current.state && posedTime == sampleTime) return;
    // Write reads these flags to tell which state drives a channel, so last frame's answers have
    // to go first.
    for (Channel& c : channels) c.hasNow = c.hasFrom = false;
    Sample(current, false);
    if (fading) Sample(outgoing, true);
    const float weight = fading ? static_cast<float>(fadeElapsed / fadeSeconds) : 1.0f;
    // Visits every channel, not just the current state's, so that those left undriven can return
    // to rest.
    for (Channel& c : channels) Write(c, weight);
    restPending = false;
    posedState = current.state;
    posedTime = sampleTime;
}

void Animator::Sample(const Playing& playing, bool isOutgoing) {
    const AnimatorState& state = controller->states[playing.state];
    const AnimationClip& clip = *state.clip;
    const std::vector<int>& map = stateChannels[playing.state];
    const float time = static_cast<float>(clip.loop ? std::fmod(playing.time, static_cast<double>(clip.length))
                                                    : std::min(playing.time, static_cast<double>(clip.length)));
    float value[4];
    for (size_t i = 0; i < map.size(); ++i) {
        if (map[i] < 0) continue;
        const ClipTrack& track = clip.tracks[i];
        Channel& c = channels[map[i]];
        track.Sample(time, value);
        if (state.mirror) MirrorValue(track.kind, value);
        float* out = isOutgoing ? c.from : c.now;
        if (track.kind == TrackProperty::rotation)
            FromQuat(EulerToQuat(Vec3(value[0], value[1], value[2])), out);
        else
            std::copy_n(value, track.width, out);
        (isOutgoing ? c.hasFrom : c.hasNow) = true;
    }
}

void Animator::Write(Channel& c, float weight) const {
    if (!c.hasNow && !c.hasFrom) {
        // Driven by neither state: back to rest once, when the state changes.
        if (!restPending || !c.hasRest) return;
        // Copied into `now` so that the switch below writes rest values and clip values alike.
        std::copy_n(c.rest, c.width, c.now);
    } else {
        // A side that doesn't drive the channel is replaced by the rest value. Without one, both
        // pointers meet on the only value there is, and `from == to` then skips the blend.
        const float* to = c.hasNow ? c.now : (c.hasRest ? c.rest : c.from);
        const float* from = c.hasFrom ? c.from : (c.hasRest ? c.rest : to);
        float blended[4];
        if (weight >= 1 || from == to) {
            std::copy_n(to, c.width, blended);
        } else if (c.kind == TrackProperty::rotation) {
            FromQuat(glm::slerp(ToQuat(from), ToQuat(to), weight), blended);
        } else if (c.kind == TrackProperty::active) {
            // An on/off value can't be blended, so it switches halfway through the fade.
            blended[0] = weight < 0.5f ? from[0] : to[0];
        } else {
            // From 2 to 6 at weight 0.25 gives 3.
            for (int i = 0; i < c.width; ++i) blended[i] = from[i] + (to[i] - from[i]) * weight;
        }
        std::copy_n(blended, c.width, c.now);
    }
    Node* node = c.node.Get();
    if (!node) return;
    const float* v = c.now;
    switch (c.kind) {
        case TrackProperty::position:
            if (node->LocalPosition() != Vec3(v[0], v[1], v[2])) node->SetLocalPosition(Vec3(v[0], v[1], v[2]));
            break;
        case TrackProperty::rotation: {
            const Quat q = glm::normalize(ToQuat(v));
            if (node->LocalRotation() != q) node->SetLocalRotation(q);
            break;
        }
        case TrackProperty::scale:
            if (node->LocalScale() != Vec3(v[0], v[1], v[2])) node->SetLocalScale(Vec3(v[0], v[1], v[2]));
            break;
        case TrackProperty::active:
            node->SetActive(v[0] > 0.5f);
            break;
        case TrackProperty::component:
            // The component reference is tested because `animatable` is a raw pointer, which can't
            // tell that its object has been destroyed.
            if (c.component) c.animatable->SetAnimated(c.property, v, c.width);
            break;
    }
}

}  // namespace engine
