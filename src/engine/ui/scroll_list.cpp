#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Pulling past an end moves the content less and less: the farther, the stiffer.
float RubberBand(float overshoot, float view) {
    if (view <= 0) return 0;
    const float sign = overshoot < 0 ? -1.0f : 1.0f;
    return (1 - 1 / (std::abs(overshoot) * 0.55f / view + 1)) * view * sign;
}

/// A critically damped spring toward `target` (the smooth damping used for camera follow, in one dimension).
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

constexpr float kStopSpeed = 1.0f;  ///< Units per second below which a glide stops.

}  // namespace

void ScrollList::SetOffset(float value) {
    offset = std::clamp(value, 0.0f, MaxOffset());
    velocity = 0;
}

void ScrollList::BeginDrag(float pointer) {
    dragging = true;
    dragStartPointer = pointer;
    dragPointer = pointer;
    dragStartOffset = offset;
    velocity = 0;
    lastStepOffset = offset;
}

void ScrollList::Drag(float pointer) {
    if (!dragging) return;
    dragPointer = pointer;
    // A vertical list's pointer runs up (y up) while its offset runs down from the top; a horizontal one's
    // pointer runs right while its offset runs right.
    const float moved = vertical ? pointer - dragStartPointer : dragStartPointer - pointer;
    float wanted = dragStartOffset + moved;
    const float maxOffset = MaxOffset();
    if (wanted < 0) wanted = elasticity > 0 ? RubberBand(wanted, viewLength) : 0;
    if (wanted > maxOffset)
        wanted = elasticity > 0 ? maxOffset + RubberBand(wanted - maxOffset, viewLength) : maxOffset;
    offset = wanted;
}

void ScrollList::EndDrag() { dragging = false; }

void ScrollList::Step(float realDt) {
    if (realDt <= 0) return;
    const float maxOffset = MaxOffset();
    if (dragging) {
        // The glide speed is what the finger did over the last frames.
        const float frameSpeed = (offset - lastStepOffset) / realDt;
        velocity = velocity * 0.5f + frameSpeed * 0.5f;
        lastStepOffset = offset;
        return;
    }
    const bool outside = offset < 0 || offset > maxOffset;
    if (outside && elasticity > 0) {
        const float target = offset < 0 ? 0 : maxOffset;
        springVelocity = velocity;
        offset = SmoothDamp(offset, target, springVelocity, elasticity, realDt);
        velocity = springVelocity;
        if (std::abs(offset - target) < 0.01f) {
            offset = target;
            velocity = 0;
        }
    } else if (inertia && std::abs(velocity) > kStopSpeed) {
        velocity *= std::pow(decelerationRate, realDt);
        offset += velocity * realDt;
        if (elasticity <= 0) {
            offset = std::clamp(offset, 0.0f, maxOffset);
            if (offset == 0 || offset == maxOffset) velocity = 0;
        }
    } else {
        velocity = 0;
        if (outside) offset = std::clamp(offset, 0.0f, maxOffset);
    }
    lastStepOffset = offset;
}

}  // namespace engine
