#pragma once
/// Vector and rotation types of the engine, and the angle conventions the game relies on.
///
/// Axes: +x right, +y up, +z forward (left-handed). Euler angles are degrees, applied about z, then x, then y,
/// and read back in 0..360.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Mat3 = glm::mat3;

/// Linear RGBA colour, components 0..1.
using Color = glm::vec4;

inline constexpr float kPi = 3.14159265358979323846f;

/// Rotation from Euler degrees: about z first, then x, then y (each about the fixed parent axes).
Quat EulerToQuat(Vec3 degrees);
/// The inverse of EulerToQuat, each angle in 0..360.
Vec3 QuatToEuler(Quat q);
/// Brings an angle into 0..360.
float WrapDegrees(float degrees);
/// Rounds to the nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfEven(float value);
/// Moves `from` toward `to` by at most `maxStep`.
float MoveToward(float from, float to, float maxStep);
Vec3 MoveToward(Vec3 from, Vec3 to, float maxStep);
/// Rotation that looks along `forward` (+z of the result) with `up` as near to +y as possible.
Quat LookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
/// Parses "#rgb", "#rrggbb" or "#rrggbbaa" (sRGB hex) into a colour; false when malformed.
bool ParseHexColor(const char* text, Color& out);

}  // namespace engine
