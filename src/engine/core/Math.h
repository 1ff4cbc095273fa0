#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

// Axes are left-handed: x right, y up, z away from the player. Angles are degrees unless a name says radians.
namespace kv {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// The screen in logical pixels, whatever the window's size. The origin is at the bottom left.
inline constexpr int kScreenWidth = 720;
inline constexpr int kScreenHeight = 1280;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {float(r) / 255, float(g) / 255, float(b) / 255, float(a) / 255};
    }
    // Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    static const Color White, Black, Grey, Red, Green, Yellow, Clear;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

struct Ray {
    Vec3 origin = kZero;
    Vec3 direction = kForward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// Conversions saturate where the value does not fit, and give 0 for NaN.
int32_t ToInt(double value); // towards zero
int64_t ToInt64(double value);
int32_t RoundToInt(double value); // halves to even
int64_t RoundToInt64(double value);
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);

constexpr float Clamp01(float value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

// Every interpolation clamps its factor to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

inline float Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}
inline float SqrLength(const Vec3& v) {
    return Dot(v, v);
}
inline bool IsZero(const Vec3& v) {
    return SqrLength(v) < 1e-10f;
}
float Length(const Vec3& v);
float Distance(const Vec3& a, const Vec3& b);
Vec3 Normalized(const Vec3& v); // zero stays zero
Vec3 Reflect(const Vec3& direction, const Vec3& normal);
float Angle(const Vec3& a, const Vec3& b); // 0..180
float Angle(const Quat& a, const Quat& b);

// These land exactly on the target once it is within reach.
float MoveTowards(float from, float to, float maxDelta);
Vec3 RotateTowards(const Vec3& from, const Vec3& to, float maxRadians); // keeps the length of `from`

Quat AngleAxis(float degrees, const Vec3& axis);
Quat Euler(const Vec3& degrees);                              // about z, then x, then y
Vec3 EulerAngles(const Quat& rotation);                       // each 0..360
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp); // no rotation for a zero direction

} // namespace kv
