#include "engine/ui/model_view.h"

#include <cmath>

namespace engine {

ModelShot ModelView::Shot(int width, int height) const {
    ModelShot shot;
    shot.width = width;
    shot.height = height;
    const Vec3 base = subject ? subject->Position() : Vec3(0);
    shot.target = base + target;
    const float y = yaw * kPi / 180.0f, p = pitch * kPi / 180.0f;
    // yaw 0 puts the camera behind the subject (on -z looking along +z); 180 in front of it.
    const Vec3 back(std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p));
    shot.eye = shot.target + back * distance;
    shot.fieldOfView = fieldOfView;
    return shot;
}

}  // namespace engine
