/*
 * Runs sprite particles on the CPU from a store sized once in OnCreate. Activation lists the
 * system with the Renderer and may call Play; OnFrame then calls Simulate, which first emits
 * bursts and the steady rate through Emit and SpawnOne, then ages, moves and recolours what is
 * alive. Living particles stay packed at the front of the store, counted by `live`. Simulate also
 * leaves world bounds, which the Renderer culls by.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// A value of evenly spread keys at `t` in 0..1 (1 when there are none).
template <class V>
V SampleKeys(const std::vector<V>& keys, float t, V none) {
    if (keys.empty()) return none;
    if (keys.size() == 1) return keys.front();
    // Three keys at t 0.75 give 1.5: halfway between keys 1 and 2. At t 1 the index is held to the
    // last pair, so the mix lands on the last key without reading past it.
    const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    const auto i = std::min(static_cast<size_t>(at), keys.size() - 2);
    return glm::mix(keys[i], keys[i + 1], at - static_cast<float>(i));
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Value("duration", &ParticleSystem::duration);
    fields.Value("looping", &ParticleSystem::looping);
    fields.Value("playOnActivate", &ParticleSystem::playOnActivate);
    fields.Value("rate", &ParticleSystem::rate);
    fields.Value("bursts", &ParticleSystem::bursts);
    fields.Value("lifetime", &ParticleSystem::lifetime);
    fields.Value("speed", &ParticleSystem::speed);
    fields.Value("size", &ParticleSystem::size);
    fields.Value("color", &ParticleSystem::color);
    fields.Value("colorOverLife", &ParticleSystem::colorOverLife);
    fields.Value("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.Value("gravity", &ParticleSystem::gravity);
    fields.Value("drag", &ParticleSystem::drag);
    fields.Value("shape", &ParticleSystem::shape);
    fields.Value("angle", &ParticleSystem::angle);
    fields.Value("radius", &ParticleSystem::radius);
    fields.Value("box", &ParticleSystem::box);
    fields.Value("space", &ParticleSystem::space);
    fields.Value("blend", &ParticleSystem::blend);
    fields.Value("maxParticles", &ParticleSystem::maxParticles);
    fields.Handler("Play", &ParticleSystem::Play);
    fields.Handler("Stop", &ParticleSystem::StopHandler);
    fields.Handler("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnCreate() {
    // A negative maximum gives an empty store, for which Simulate returns at once.
    particles.resize(static_cast<size_t>(std::max(0, maxParticles)));
    // Simulate walks the bursts with a cursor that only moves forward, so an early burst listed
    // late would be held back.
    std::sort(bursts.begin(), bursts.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // Each system has its own sequence, seeded by where it is, so effects never disturb the game's draws.
    randomState ^= std::hash<std::string>{}(GetNode().Path()) | 1;
}

void ParticleSystem::OnActivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Add(*this);
    if (playOnActivate) Play();
}

void ParticleSystem::OnDeactivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Remove(*this);
    // Drops the living too, so a later activation doesn't show leftovers.
    Stop(true);
}

void ParticleSystem::OnFrame() { Simulate(GetWorld().GetTime().deltaTime); }

// Restarts the cycle and its bursts but leaves living particles alone, so a second Play overlaps
// the first one's.
void ParticleSystem::Play() {
    playing = true;
    cycleTime = 0;
    emitDebt = 0;
    nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { live = 0; }

// An xorshift step and a multiply; the top 24 bits become the result. A float holds 24 bits
// exactly, so it can reach 0 but never 1.
float ParticleSystem::Random01() {
    randomState ^= randomState >> 12;
    randomState ^= randomState << 25;
    randomState ^= randomState >> 27;
    return static_cast<float>((randomState * 0x2545f4914f6cdd1dull) >> 40) / static_cast<float>(1 << 24);
}

// With the store full the rest of `count` is dropped, not owed to a later frame.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && live < static_cast<int>(particles.size()); ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    auto between = [this](float a, float b) { return a + (b - a) * Random01(); };
    Vec3 position(0), direction(0, 1, 0);
    switch (shape) {
        case ParticleShape::Cone: {
            // The square root spreads points evenly over the disk instead of crowding the centre.
            // The same value sets the tilt: a draw of 0.25 gives 0.5, so half the radius out and,
            // for a 25 degree cone, 12.5 degrees of lean.
            const float around = between(0, 2 * kPi), out = std::sqrt(Random01());
            const Vec3 radial(std::cos(around), 0, std::sin(around));
            position = radial * (radius * out);
            const float tilt = glm::radians(angle) * out;
            direction = Vec3(0, std::cos(tilt), 0) + radial * std::sin(tilt);
            break;
        }
        case ParticleShape::Sphere: {
            // An even height and an even turn give an even spread over the sphere's surface; the
            // cube root below does the same for its volume.
            const float z = between(-1, 1), around = between(0, 2 * kPi), r = std::sqrt(1 - z * z);
            direction = Vec3(r * std::cos(around), z, r * std::sin(around));
            position = direction * (radius * std::cbrt(Random01()));
            break;
        }
        case ParticleShape::Box:
            // Centred on the node; the direction stays +y.
            position = (Vec3(Random01(), Random01(), Random01()) - 0.5f) * box;
            break;
    }
    // Needs a free entry, which Emit has checked.
    Particle& p = particles[static_cast<size_t>(live++)];
    const float startSpeed = between(speed.first, speed.second);
    // World particles are placed once and then ignore the node's movement; local ones keep node
    // coordinates and follow it.
    if (space == ParticleSpace::World) {
        const Node& node = GetNode();
        p.position = node.TransformPoint(position);
        p.velocity = node.TransformDirection(direction) * startSpeed;
    } else {
        p.position = position;
        p.velocity = direction * startSpeed;
    }
    p.age = 0;
    // The floor keeps age / life defined in Simulate.
    p.life = std::max(between(lifetime.first, lifetime.second), 1e-3f);
    p.startSize = p.size = between(size.first, size.second);
    p.startColor = p.color = glm::mix(color.first, color.second, Random01());
}

void ParticleSystem::Simulate(float dt) {
    if (particles.empty() || dt <= 0) return;
    if (playing) {
        cycleTime += dt;
        while (nextBurst < bursts.size() && bursts[nextBurst].time <= cycleTime) Emit(bursts[nextBurst++].count);
        // Fractions carry over: at rate 10 and steps of 0.04 s the debt runs 0.4, 0.8, 1.2, so the
        // third step emits one and keeps 0.2.
        emitDebt += rate * dt;
        const int due = static_cast<int>(emitDebt);
        emitDebt -= static_cast<float>(due);
        Emit(due);
        if (cycleTime >= duration) {
            if (looping) {
                // Keeps the overshoot, so cycles don't drift with the frame rate.
                cycleTime -= duration;
                nextBurst = 0;
            } else {
                playing = false;
            }
        }
    }
    // Held at 0 so that strong drag in a long frame stops a particle instead of reversing it.
    const float keep = std::max(0.0f, 1 - drag * dt);
    const bool local = space == ParticleSpace::Local;
    const Mat4& m = GetNode().WorldMatrix();
    // Inside out to begin with, so the first living particle sets both corners.
    boundsMin = Vec3(std::numeric_limits<float>::max());
    boundsMax = -boundsMin;
    for (int i = 0; i < live;) {
        Particle& p = particles[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.life) {
            // The last living particle fills the gap. The index stays put, so that one is stepped
            // this frame as well.
            p = particles[static_cast<size_t>(--live)];
            continue;
        }
        // Velocity changes before position. Both are in the particle's own space, so for local
        // systems gravity turns with the node.
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        const float t = p.age / p.life;
        p.color = p.startColor * SampleKeys(colorOverLife, t, Color(1));
        p.size = p.startSize * SampleKeys(sizeOverLife, t, 1.0f);
        const Vec3 at = local ? Vec3(m * Vec4(p.position, 1)) : p.position;
        boundsMin = glm::min(boundsMin, at - Vec3(p.size));
        boundsMax = glm::max(boundsMax, at + Vec3(p.size));
        ++i;
    }
    if (live == 0) boundsMin = boundsMax = Vec3(0);
}

}  // namespace engine
