/*
 * Sets the camera anew each frame from the canvas height. `FrameFor` first finds the scale, in
 * canvas units per metre, that fits the subject into the free band, then derives the height, field
 * of view and sideways position that give this scale. The distance is read from the camera's z,
 * with the subject's plane taken as z = 0.
 */
#include "pages/showroom_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"

namespace quorvane {

void ShowroomFraming::Describe(engine::Fields<ShowroomFraming>& f) {
    f.Value("subjectBottom", &ShowroomFraming::subjectBottom);
    f.Value("subjectTop", &ShowroomFraming::subjectTop);
    f.Value("subjectX", &ShowroomFraming::subjectX);
    f.Value("screenX", &ShowroomFraming::screenX);
    f.Value("bandBottom", &ShowroomFraming::bandBottom);
    f.Value("bandTop", &ShowroomFraming::bandTop);
    f.Value("maxUnitsPerMeter", &ShowroomFraming::maxUnitsPerMeter);
}

// With the default fields and a canvas 1280 high, the band is 878 and the subject 4.6 tall; 878 /
// 4.6 is about 191, so the limit of 114 applies. The height becomes 0.5 + 378 / 114, about 3.82,
// and x becomes 2000 - 70 / 114, about 1999.39: the camera moves left to show the subject right of
// the centre.
ShowroomFraming::Framing ShowroomFraming::FrameFor(float canvasHeight, float distance) const {
    constexpr float kMinBand = 1;
    // The lower limits here and on `tall` keep `perMeter` positive and finite, as it is a divisor
    // below.
    const float band = std::max(canvasHeight - bandTop - bandBottom, kMinBand);
    const float tall = std::max(subjectTop - subjectBottom, 0.01f);
    const float perMeter = std::min(band / tall, maxUnitsPerMeter);
    // The subject stands on the band's floor; the view's centre is half a canvas above the canvas's bottom.
    const float height = subjectBottom - (bandBottom - canvasHeight / 2) / perMeter;
    const float fov = glm::degrees(2 * std::atan(canvasHeight / (2 * distance * perMeter)));
    return {fov, height, subjectX - screenX / perMeter};
}

void ShowroomFraming::OnFrame() {
    auto* camera = GetNode().Get<engine::Camera>();
    const auto* ui = GetWorld().Service<engine::UiSystem>();
    if (!camera || !ui) return;
    engine::Vec3 at = GetNode().Position();
    const float distance = std::abs(at.z);
    // `FrameFor` divides by the distance.
    if (distance <= 0) return;
    const Framing framing = FrameFor(ui->CanvasSize().y, distance);
    camera->fov = framing.fov;
    // Keeping z as it was holds the distance steady from frame to frame.
    GetNode().SetPosition(engine::Vec3(framing.x, framing.height, at.z));
}

}  // namespace quorvane
