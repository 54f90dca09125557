#pragma once
/// Sprays soft round sprites: dust, sparks, pickup bursts, speed lines. Simulated on game time in OnFrame (so a
/// paused game freezes them, and headless runs behave the same), drawn by the Renderer as camera-facing quads
/// in one call per system. Its particle store is sized once, to `maxParticles`, when it is created.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class ParticleShape { Cone, Sphere, Box };
enum class ParticleSpace { World, Local };
enum class ParticleBlend { Alpha, Additive };
template <>
struct EnumNames<ParticleShape> {
    static constexpr const char* names[] = {"cone", "sphere", "box"};
};
template <>
struct EnumNames<ParticleSpace> {
    static constexpr const char* names[] = {"world", "local"};
};
template <>
struct EnumNames<ParticleBlend> {
    static constexpr const char* names[] = {"alpha", "additive"};
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;

    static void Describe(Fields<ParticleBurst>& fields) {
        fields.Value("time", &ParticleBurst::time);
        fields.Value("count", &ParticleBurst::count);
    }
};

class ParticleSystem : public Component {
public:
    float duration = 1;  ///< The main duration: one cycle, in seconds. Effects that end themselves read it.
    bool looping = true;
    bool playOnActivate = true;  ///< Starts afresh at every activation (pooled effects).
    float rate = 10;             ///< Particles per second while playing.
    std::vector<ParticleBurst> bursts;
    std::pair<float, float> lifetime{1, 1.5f};
    std::pair<float, float> speed{2, 3};
    std::pair<float, float> size{0.3f, 0.5f};
    std::pair<Color, Color> color{Color(1), Color(1)};  ///< Each particle starts at a mix of the two.
    std::vector<Color> colorOverLife;  ///< Keys spread evenly over a life, multiplying the start colour.
    std::vector<float> sizeOverLife;   ///< Keys spread evenly over a life, multiplying the start size.
    Vec3 gravity{0};                   ///< Acceleration, world units per second squared.
    float drag = 0;                    ///< Share of speed lost per second.
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25;     ///< Cone half-angle, degrees, about the node's +y.
    float radius = 0.1f;  ///< Cone base or sphere radius.
    Vec3 box{1};          ///< Box extents.
    ParticleSpace space = ParticleSpace::World;
    ParticleBlend blend = ParticleBlend::Alpha;
    int maxParticles = 100;

    static void Describe(Fields<ParticleSystem>& fields);

    void Play();
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return playing; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return playing || live > 0; }
    float Duration() const { return duration; }
    /// Emits `count` particles at once.
    void Emit(int count);
    int LiveCount() const { return live; }
    /// Advances the simulation; OnFrame calls it with the frame's game time.
    void Simulate(float dt);

    struct Particle {
        Vec3 position;  ///< World or node space, as `space` says.
        Vec3 velocity;
        float age;
        float life;
        float startSize;
        float size;
        Color startColor;
        Color color;
    };
    const std::vector<Particle>& Particles() const { return particles; }

private:
    friend class Renderer;
    void OnCreate() override;
    void OnFrame() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void StopHandler() { Stop(false); }

    float Random01();
    void SpawnOne();

    std::vector<Particle> particles;  ///< The first `live` entries are alive.
    int live = 0;
    Vec3 boundsMin{0}, boundsMax{0};  ///< Of the live particles in world space, padded by their size.
    bool playing = false;
    float cycleTime = 0;
    float emitDebt = 0;
    size_t nextBurst = 0;
    uint64_t randomState = 0x9e3779b97f4a7c15ull;
    size_t renderSlot = SIZE_MAX;
};

}  // namespace engine
