/*
 * Implements the engine's number conversions, colour parsing and vector and rotation helpers as
 * functions without state. Degenerate input, such as a zero vector, parallel axes or NaN, is
 * caught before it reaches a division or a cast, so it gives a defined result.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace kv {
namespace {

// Casting a double that does not fit an integer is undefined, so the limits are tested first. For
// int64_t the upper limit itself rounds up to 2^63 as a double, which is why the test is >= and
// not >.
template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= double(Limits::max()))
        return Limits::max();
    if (value <= double(Limits::min()))
        return Limits::min();
    return Integer(value);
}

// The helper must not be nearly parallel to `unit`, or the difference would vanish; hence forward
// replaces up for steep vectors. Taking away the helper's part along `unit` leaves the
// perpendicular rest.
Vec3 AnyPerpendicular(const Vec3& unit) {
    const Vec3 helper = std::abs(unit.y) < 0.99f ? kUp : kForward;
    return Normalized(helper - unit * Dot(helper, unit));
}

// Rounding noise just below zero becomes 0 instead of almost 360: -0.00005 gives 0, while -90
// gives 270.
float WrapDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha: ff8000 becomes ff8000ff, and the shifts below then serve
    // both forms.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    return Bytes(int(bits >> 24), int(bits >> 16 & 0xff), int(bits >> 8 & 0xff), int(bits & 0xff));
}

int32_t ToInt(double value) {
    return Saturate<int32_t>(value);
}

int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}

int32_t RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

int64_t RoundToInt64(double value) {
    return ToInt64(std::nearbyint(value));
}

int32_t FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int32_t CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float Length(const Vec3& v) {
    return std::sqrt(SqrLength(v));
}

float Distance(const Vec3& a, const Vec3& b) {
    return Length(a - b);
}

Vec3 Normalized(const Vec3& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : kZero;
}

Vec3 Reflect(const Vec3& direction, const Vec3& normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

// Sine and cosine both carry the product of the lengths, so the inputs need not be normalized.
// Unlike an arccosine, this stays accurate near 0 and 180.
float Angle(const Vec3& a, const Vec3& b) {
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

// A quaternion and its negation are the same rotation; the absolute w picks the shorter way, so
// the result stays within 0..180.
float Angle(const Quat& a, const Quat& b) {
    const Quat between = glm::conjugate(a) * b;
    return 2 * std::atan2(Length({between.x, between.y, between.z}), std::abs(between.w)) * kRadToDeg;
}

float MoveTowards(float from, float to, float maxDelta) {
    return std::abs(to - from) <= maxDelta ? to : from + std::copysign(maxDelta, to - from);
}

Vec3 RotateTowards(const Vec3& from, const Vec3& to, float maxRadians) {
    if (IsZero(from) || IsZero(to))
        return from;
    if (Angle(from, to) * kDegToRad <= maxRadians)
        return Normalized(to) * Length(from);
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Opposite vectors have no cross product to turn about, so any perpendicular axis serves.
    return glm::angleAxis(maxRadians, IsZero(axis) ? AnyPerpendicular(Normalized(from)) : axis) * from;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return IsZero(axis) ? kNoRotation : glm::angleAxis(degrees * kDegToRad, Normalized(axis));
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost factor acts first. EulerAngles undoes exactly this order, so the two must
    // change together.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where the rotation takes forward, and this is its horizontal length. It is never
    // negative, so pitch stays within -90..90 before wrapping.
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    if (level < 1e-4f) // Looking straight up or down, yaw and roll are the same turn.
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (IsZero(z))
        return kNoRotation;
    // Fails when `up` is zero or parallel to the direction; a substitute perpendicular then
    // decides the roll.
    Vec3 x = Normalized(Cross(up, z));
    if (IsZero(x))
        x = Cross(AnyPerpendicular(z), z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

} // namespace kv
