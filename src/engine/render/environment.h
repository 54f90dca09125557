#pragma once
/// The light and air of a scene: one warm sun, cool sky light from above, a bounce from the ground, a rim light,
/// linear fog that melts into a gradient sky, and exposure. The newest active Environment is the one in force;
/// without one the renderer uses these defaults (a clear morning).
#include "engine/scene/component.h"

namespace engine {

class Environment : public Component {
public:
    Vec3 sunDirection{-0.35f, -0.8f, 0.5f};  ///< The way the sunlight travels.
    Color sunColor{1.0f, 0.86f, 0.68f, 1};
    float sunIntensity = 1.1f;
    Color skyLight{0.42f, 0.55f, 0.78f, 1};      ///< From straight above.
    Color groundBounce{0.30f, 0.25f, 0.20f, 1};  ///< From straight below.
    Color rimColor{1, 0.95f, 0.9f, 1};
    float rimStrength = 0.25f;
    bool fog = true;
    Color fogColor{0.78f, 0.86f, 0.92f, 1};  ///< The haze at the horizon; distant things fade into the sky.
    float fogStart = 40;
    float fogEnd = 160;
    Color skyTop{0.16f, 0.42f, 0.82f, 1};
    Color skyHorizon{0.58f, 0.76f, 0.92f, 1};
    Color skyBottom{0.45f, 0.6f, 0.72f, 1};
    float exposure = 1;

    static void Describe(Fields<Environment>& fields) {
        fields.Value("sunDirection", &Environment::sunDirection);
        fields.Value("sunColor", &Environment::sunColor);
        fields.Value("sunIntensity", &Environment::sunIntensity);
        fields.Value("skyLight", &Environment::skyLight);
        fields.Value("groundBounce", &Environment::groundBounce);
        fields.Value("rimColor", &Environment::rimColor);
        fields.Value("rimStrength", &Environment::rimStrength);
        fields.Value("fog", &Environment::fog);
        fields.Value("fogColor", &Environment::fogColor);
        fields.Value("fogStart", &Environment::fogStart);
        fields.Value("fogEnd", &Environment::fogEnd);
        fields.Value("skyTop", &Environment::skyTop);
        fields.Value("skyHorizon", &Environment::skyHorizon);
        fields.Value("skyBottom", &Environment::skyBottom);
        fields.Value("exposure", &Environment::exposure);
    }

private:
    friend class Renderer;
    void OnActivate() override;
    void OnDeactivate() override;
    size_t renderSlot = SIZE_MAX;
};

/// Bends the world away from the camera: a point `d` units ahead moves sideways by x·(d - biasX)² and up by
/// y·(d - biasY)² (negative y drops the horizon away). The bend is on while this component is active, so the
/// curved-world setting switches it by activating its node. Culling allows for the displacement.
class WorldBend : public Component {
public:
    float x = 0;
    float y = -0.002f;
    float biasX = 0;  ///< Distance ahead where the sideways bend begins.
    float biasY = 0;  ///< Distance ahead where the vertical bend begins.

    static void Describe(Fields<WorldBend>& fields) {
        fields.Value("x", &WorldBend::x);
        fields.Value("y", &WorldBend::y);
        fields.Value("biasX", &WorldBend::biasX);
        fields.Value("biasY", &WorldBend::biasY);
    }

private:
    friend class Renderer;
    void OnActivate() override;
    void OnDeactivate() override;
    size_t renderSlot = SIZE_MAX;
};

}  // namespace engine
