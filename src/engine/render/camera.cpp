/*
 * Turns a camera's settings into matrices, a layer mask and picking rays, and finds the main
 * camera. ViewportRay inverts the same View and Projection used for drawing. Active cameras
 * register with the world's Renderer service, whose list Main searches; without that service it
 * walks the node trees instead.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

Mat4 Camera::View() const {
    const Node& node = GetNode();
    // Only position and rotation enter, so a scaled node does not stretch the view.
    return glm::inverse(glm::translate(Mat4(1), node.Position()) * glm::mat4_cast(node.Rotation()));
}

Mat4 Camera::Projection(float aspect) const {
    if (orthographic) {
        const float h = orthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearClip, farClip);
}

uint32_t Camera::LayerMask() const {
    if (layers.empty()) return ~0u;
    if (!maskResolved) {
        layerMask = 0;
        for (const std::string& name : layers) layerMask |= 1u << GetWorld().LayerIndex(name);
        maskResolved = true;
    }
    return layerMask;
}

void Camera::ViewportRay(Vec2 point, float aspect, Vec3& origin, Vec3& direction) const {
    // With viewport (0.5, 0, 0.5, 1), the point (0.75, 0.5) becomes local (0.5, 0.5) and ndc (0,
    // 0), the centre of this camera's picture.
    const Vec2 local = (point - Vec2(viewport.x, viewport.y)) / Vec2(viewport.z, viewport.w);
    const Vec2 ndc = local * 2.0f - 1.0f;
    const Mat4 inverse = glm::inverse(Projection(aspect) * View());
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1), farPoint = inverse * Vec4(ndc, 1, 1);
    origin = Vec3(nearPoint) / nearPoint.w;
    direction = glm::normalize(Vec3(farPoint) / farPoint.w - origin);
}

Camera* Camera::Main(World& world) {
    Camera* best = nullptr;
    auto consider = [&best](Camera* c) {
        // The strict comparison keeps the first camera found when depths are equal.
        if (c->main && c->Active() && (!best || c->depth < best->depth)) best = c;
    };
    if (auto* renderer = world.Service<Renderer>()) {
        for (Camera* c : renderer->Cameras()) consider(c);
        return best;
    }
    std::vector<Camera*> all;
    for (auto& root : world.Roots()) root->GetAllInTree<Camera>(all, false);
    for (Camera* c : all) consider(c);
    return best;
}

void Camera::OnActivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Add(*this);
}

void Camera::OnDeactivate() {
    if (auto* r = GetWorld().Service<Renderer>()) r->Remove(*this);
}

}  // namespace engine
