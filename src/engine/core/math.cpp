/*
 * Converts between Euler degrees and quaternions, steps values toward a target, and reads hex
 * colours. EulerToQuat and QuatToEuler share one product order, y * x * z, so a change to it in
 * one must be made in the other.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

Quat EulerToQuat(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign, so -30 stays -30 and becomes 330 below. A tiny negative such as -1e-9
    // rounds to exactly 360 when 360 is added; the second test turns that into 0.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

Vec3 QuatToEuler(Quat q) {
    // Decompose R = Ry * Rx * Rz. Row/column picks follow from that product.
    const Mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::fabs(sinX) < 0.9999f) {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the whole turn into y.
        x = sinX > 0 ? kPi / 2 : -kPi / 2;
        // At x = 90 degrees, y and z turn about the same line and only y - z can be recovered: y =
        // 50, z = 20 reads back as y = 30, z = 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return Vec3(WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z)));
}

int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

float MoveToward(float from, float to, float maxStep) {
    if (std::fabs(to - from) <= maxStep) return to;
    return from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveToward(Vec3 from, Vec3 to, float maxStep) {
    const Vec3 d = to - from;
    const float len = glm::length(d);
    // The zero test matters only for a negative maxStep, where it prevents a division by zero.
    if (len <= maxStep || len == 0) return to;
    return from + d / len * maxStep;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // Forward along `up` leaves no sideways axis, so +z stands in: forward (0, 1, 0) gives r =
    // (-1, 0, 0) and u = (0, 0, 1).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    Mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

bool ParseHexColor(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    const size_t n = std::strlen(text + 1);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int v[8] = {};
    for (size_t i = 0; i < n && i < 8; ++i) {
        v[i] = hex(text[1 + i]);
        if (v[i] < 0) return false;
    }
    auto toLinear = [](float s) { return s <= 0.04045f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f); };
    if (n == 3) {
        // One digit over 15 equals that digit doubled over 255: 8 / 15 = 0x88 / 255. `out` is
        // written only on success.
        out = Color(toLinear(v[0] / 15.0f), toLinear(v[1] / 15.0f), toLinear(v[2] / 15.0f), 1);
    } else if (n == 6 || n == 8) {
        out = Color(toLinear((v[0] * 16 + v[1]) / 255.0f), toLinear((v[2] * 16 + v[3]) / 255.0f),
                    toLinear((v[4] * 16 + v[5]) / 255.0f), n == 8 ? (v[6] * 16 + v[7]) / 255.0f : 1.0f);
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
