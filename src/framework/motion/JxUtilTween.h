#pragma once

#include "engine/tween/Motion.h"

namespace kv {

// Builds the parameters of a motion tween one key at a time. Each call returns the table with its key added: a new
// table when it is given none. Adding a key twice throws.
class JxUtilTween {
public:
    using Table = std::optional<MotionArgs>;

    static MotionArgs AddHash_amount(const Table& table, const Vec3& value);
    static MotionArgs AddHash_time(const Table& table, float value);
    static MotionArgs AddHash_alpha(const Table& table, float value);
    static MotionArgs AddHash_oncomplete(const Table& table, const std::string& value);
    static MotionArgs AddHash_scale(const Table& table, const Vec3& value);
    static MotionArgs AddHash_looptype(const Table& table, LoopStyle value);
    static MotionArgs AddHash_islocal(const Table& table, bool value);
    static MotionArgs AddHash_delay(const Table& table, float value);
    static MotionArgs AddHash_easetype(const Table& table, Ease value);
    static MotionArgs AddHash_path(const Table& table, const std::vector<Vec3>& value);
    static MotionArgs AddHash_rotation(const Table& table, const Vec3& value);
    static MotionArgs AddHash_position(const Table& table, const Vec3& value);
    static MotionArgs AddHash_x(const Table& table, float value);
    static MotionArgs AddHash_y(const Table& table, float value);
    static MotionArgs AddHash_z(const Table& table, float value);
    static MotionArgs AddHash_space(const Table& table, Space value);
    static MotionArgs AddHash_color(const Table& table, const Color& value);
    static MotionArgs AddHash_oncompletetarget(const Table& table, Ref<Node> value);
    static MotionArgs AddHash_oncompleteparams(const Table& table, const Value& value);

    static void RemoveTweenRecursive(Ref<Node> node);
};

} // namespace kv
