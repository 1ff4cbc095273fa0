#pragma once

#include "engine/Engine.h"
#include "engine/time/DateTime.h"
#include "live/rewards/RewardType.h"
#include "server/protocol/Items.h"

namespace kv {

class Animator;
class AudioSource;
class Camera;
class Text;
struct AudioClip;

namespace JxUtil {

// The game server states its times in UTC+9. A text that is no date throws std::invalid_argument.
DateTime GetLocalTimeFromKoreanTime(DateTime serverTime);
DateTime GetLocalTimeFromKoreanTime(std::string_view serverTime);

// Between the world and the 720 x 1280 design screen. A screen point's z is its distance from the camera.
Vec3 GetScreenFromWorld(const Vec3& world, Ref<Camera> camera); // z is 0
Vec3 GetWorldFromScreen(const Vec3& screen, Ref<Camera> camera);

// Where to put something on a canvas that faces `camera`, so that it covers a world point or a screen point.
Vec3 CameraRayIntersectFromWorld(Ref<Camera> camera, Ref<Node> canvasRoot, const Vec3& world);
Vec3 CameraRayIntersectFromScreen(Ref<Camera> camera, Ref<Node> canvasRoot, const Vec3& screen);

// Plays an interface sound once, but never the same clip twice within 0.1 s. Answers none when nothing is played.
Ref<AudioSource> PlaySound(const AudioClip& clip, float volume = 1, float pitch = 1);
float soundVolume();
void SetSoundVolume(float volume);

void SetLayerReculsively(Ref<Node> node, int layer);
void DestroyObject(Ref<Node> node);

// Each takes a list of handles, and passes over those that read as none.
template <class List>
void ActivateGameObject(const List& nodesOrComponents, bool active) {
    for (const auto& entry : nodesOrComponents) {
        if (!entry)
            continue;
        if constexpr (requires { entry->node; })
            entry->node->SetActive(active);
        else
            entry->SetActive(active);
    }
}

template <class List>
void ActivateComponent(const List& components, bool enabled) {
    for (const auto& component : components) {
        if (component)
            component->SetEnabled(enabled);
    }
}

// Writes the same words into every label of the list, which may also be written out in braces.
template <class List = std::initializer_list<Ref<Text>>>
void SetTexts(const List& texts, const std::string& value) {
    for (const auto& text : texts)
        text->SetText(value);
}

// -1, 0 or 1, for ascending and for descending order.
int32_t CompareTo(int32_t a, int32_t b);
int32_t CompareToReverse(int32_t a, int32_t b);

eREWARD_TYPE GetRewardTypeFromItemType(ItemType type, int32_t itemId);

int32_t GetIosVersionFirstNumber();          // of the device's operating system; 0 when its text has no number
void AndroidDebugLog(std::string_view text); // to LogMgr, in pieces that a phone's log does not cut off

// The game calls none of the rest.

struct TimeField {
    bool shown;
    std::string_view after;
};
std::string GetTimeString(DateTime time, bool year, bool month, bool day, bool hour, bool minute);
std::string GetTimeString(DateTime time, TimeField year, TimeField month, TimeField day, TimeField hour,
                          TimeField minute);
std::string ConvertSECOND_TimeFormat(int32_t seconds); // "45", "2:05"
std::string ConvertLONG_TEXT(int64_t number);          // "1,250"

float GetScreenFromWorld_X(float x, Ref<Camera> camera);
float GetScreenFromWorld_Y(float y, Ref<Camera> camera);
float GetWorldFromScreen_X(float x, Ref<Camera> camera);
float GetWorldFromScreen_Y(float y, Ref<Camera> camera);

void ResetTransform(Ref<Node> node);
void SetSortinOrder(Ref<Node> node, int order);
inline void ApplyToonShader(Ref<Node> /*node*/) {} // the engine draws every model with its toon shader
float GetAnimLength(Ref<Animator> animator, std::string_view clipName, int layer);

template <class E>
E StringToEnum(std::string_view name) {
    if (const std::optional<E> value = ParseEnum<E>(name))
        return *value;
    throw std::invalid_argument(fmt::format("'{}' names no value", name));
}

} // namespace JxUtil
} // namespace kv
