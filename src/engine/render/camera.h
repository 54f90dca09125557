#pragma once
/// A view into the world. Cameras draw in increasing `depth`, each into its viewport, showing the layers it
/// lists. The main camera (for picking and for whatever follows the view) is the active one marked `main`.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

enum class CameraClear { Sky, Color, Depth, Nothing };
template <>
struct EnumNames<CameraClear> {
    static constexpr const char* names[] = {"sky", "color", "depth", "nothing"};
};

class Camera : public Component {
public:
    float fov = 60;  ///< Vertical field of view, degrees.
    float nearClip = 0.3f;
    float farClip = 400;
    int depth = 0;                    ///< Draw order among cameras: lower first.
    std::vector<std::string> layers;  ///< Layer names drawn; empty draws every layer.
    CameraClear clear = CameraClear::Sky;
    Color clearColor{0.2f, 0.3f, 0.5f, 1};
    bool main = false;
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the view's height in world units, when orthographic.
    Vec4 viewport{0, 0, 1, 1};   ///< x, y, width, height as fractions of the target, from the bottom left.

    static void Describe(Fields<Camera>& fields) {
        fields.Value("fov", &Camera::fov);
        fields.Value("near", &Camera::nearClip);
        fields.Value("far", &Camera::farClip);
        fields.Value("depth", &Camera::depth);
        fields.Value("layers", &Camera::layers);
        fields.Value("clear", &Camera::clear);
        fields.Value("clearColor", &Camera::clearColor);
        fields.Value("main", &Camera::main);
        fields.Value("orthographic", &Camera::orthographic);
        fields.Value("orthographicSize", &Camera::orthographicSize);
        fields.Value("viewport", &Camera::viewport);
    }

    /// World to view (left-handed: the camera looks along its node's +z).
    Mat4 View() const;
    Mat4 Projection(float aspect) const;
    /// A bit for each layer shown. Layer names are resolved once, the first time.
    uint32_t LayerMask() const;
    /// The ray through a point of the target, in 0..1 from the bottom left of the whole target.
    void ViewportRay(Vec2 point, float aspect, Vec3& origin, Vec3& direction) const;

    /// The active camera marked main (the one with the lowest depth when several are), or null.
    static Camera* Main(World& world);

private:
    friend class Renderer;
    void OnActivate() override;
    void OnDeactivate() override;

    mutable uint32_t layerMask = 0;
    mutable bool maskResolved = false;
    size_t renderSlot = SIZE_MAX;
};

}  // namespace engine
