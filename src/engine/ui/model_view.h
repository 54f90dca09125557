#pragma once
/// Shows a 3D subtree inside a Rect: a character on its pedestal, a board turning in the shop.
///
/// The interface owns a colour-and-depth target per visible ModelView, at the rectangle's pixel size. Each
/// drawn frame it binds that target, sets the viewport, clears it to `background` and asks the `ModelPainter`
/// (the 3D renderer, set with UiSystem::SetModelPainter) to draw `subject` from the camera described below;
/// then it draws the picture as part of the interface. Without a painter nothing is drawn. The subject is
/// usually kept inactive in the scene (or on a layer the main camera skips) so that it appears only here.
#include "engine/scene/component.h"

namespace engine {

/// What a painter needs to draw the subject into the bound target.
struct ModelShot {
    int width = 0, height = 0;  ///< Pixels of the bound target (the viewport is already set).
    Vec3 eye{0, 0, -4};         ///< Camera position, world units.
    Vec3 target{0};             ///< Point looked at.
    float fieldOfView = 30;     ///< Vertical, degrees.
};

class ModelPainter {
public:
    virtual ~ModelPainter() = default;
    /// Draws `subject` and its subtree (active or not) into the bound framebuffer.
    virtual void PaintModel(Node& subject, const ModelShot& shot) = 0;
};

class ModelView : public Component {
public:
    Ref<Node> subject;
    Vec3 target{0, 1, 0};  ///< Offset from the subject's position that the camera looks at.
    float distance = 4;
    float yaw = 180;   ///< Degrees about y; 180 looks at the subject's face (+z is its forward).
    float pitch = 10;  ///< Degrees above the horizon.
    float fieldOfView = 30;
    Color background{0};

    static void Describe(Fields<ModelView>& fields) {
        fields.Link("subject", &ModelView::subject);
        fields.Value("target", &ModelView::target);
        fields.Value("distance", &ModelView::distance);
        fields.Value("yaw", &ModelView::yaw);
        fields.Value("pitch", &ModelView::pitch);
        fields.Value("fieldOfView", &ModelView::fieldOfView);
        fields.Value("background", &ModelView::background);
    }

    /// The camera for a target of `width` × `height` pixels.
    ModelShot Shot(int width, int height) const;
};

}  // namespace engine
