/*
 * Each adder picks one member of MotionArgs and leaves the work to With, which copies the table it
 * is given, or starts from a default one, and fills in that member. The caller's table is not
 * changed, so a chain of calls has to pass each result on to the next. The last function takes no
 * table and stops running tweens instead.
 */
#include "framework/motion/JxUtilTween.h"

namespace kv {
namespace {

// T is deduced from the key and from the value, and the two must agree, so a value of the wrong
// type for its key does not compile.
template <class T>
MotionArgs With(const JxUtilTween::Table& table, std::optional<T> MotionArgs::* key, const T& value) {
    MotionArgs args = table.value_or(MotionArgs{});
    // Presence counts, not the value: a table whose time is 0 still refuses a second time.
    if ((args.*key).has_value())
        throw std::invalid_argument("the tween's table already holds this key");
    (args.*key).emplace(value);
    return args;
}

} // namespace

MotionArgs JxUtilTween::AddHash_amount(const Table& table, const Vec3& value) {
    return With(table, &MotionArgs::amount, value);
}

MotionArgs JxUtilTween::AddHash_time(const Table& table, float value) {
    return With(table, &MotionArgs::time, value);
}

MotionArgs JxUtilTween::AddHash_alpha(const Table& table, float value) {
    return With(table, &MotionArgs::alpha, value);
}

// The value is a method's name, not a function: JxUIFadein fills the same member with
// "OnComplete", which it registers through METHOD.
MotionArgs JxUtilTween::AddHash_oncomplete(const Table& table, const std::string& value) {
    return With(table, &MotionArgs::onComplete, value);
}

MotionArgs JxUtilTween::AddHash_scale(const Table& table, const Vec3& value) {
    return With(table, &MotionArgs::scale, value);
}

MotionArgs JxUtilTween::AddHash_looptype(const Table& table, LoopStyle value) {
    return With(table, &MotionArgs::loop, value);
}

MotionArgs JxUtilTween::AddHash_islocal(const Table& table, bool value) {
    return With(table, &MotionArgs::local, value);
}

MotionArgs JxUtilTween::AddHash_delay(const Table& table, float value) {
    return With(table, &MotionArgs::delay, value);
}

MotionArgs JxUtilTween::AddHash_easetype(const Table& table, Ease value) {
    return With(table, &MotionArgs::ease, value);
}

MotionArgs JxUtilTween::AddHash_path(const Table& table, const std::vector<Vec3>& value) {
    return With(table, &MotionArgs::path, value);
}

MotionArgs JxUtilTween::AddHash_rotation(const Table& table, const Vec3& value) {
    return With(table, &MotionArgs::rotation, value);
}

MotionArgs JxUtilTween::AddHash_position(const Table& table, const Vec3& value) {
    return With(table, &MotionArgs::position, value);
}

// x, y and z are keys of their own. With checks only the key it is adding, so it accepts x in a
// table that already has a position.
MotionArgs JxUtilTween::AddHash_x(const Table& table, float value) {
    return With(table, &MotionArgs::x, value);
}

MotionArgs JxUtilTween::AddHash_y(const Table& table, float value) {
    return With(table, &MotionArgs::y, value);
}

MotionArgs JxUtilTween::AddHash_z(const Table& table, float value) {
    return With(table, &MotionArgs::z, value);
}

MotionArgs JxUtilTween::AddHash_space(const Table& table, Space value) {
    return With(table, &MotionArgs::space, value);
}

MotionArgs JxUtilTween::AddHash_color(const Table& table, const Color& value) {
    return With(table, &MotionArgs::color, value);
}

MotionArgs JxUtilTween::AddHash_oncompletetarget(const Table& table, Ref<Node> value) {
    return With(table, &MotionArgs::onCompleteTarget, value);
}

MotionArgs JxUtilTween::AddHash_oncompleteparams(const Table& table, const Value& value) {
    return With(table, &MotionArgs::onCompleteParams, value);
}

void JxUtilTween::RemoveTweenRecursive(Ref<Node> node) {
    Motion::StopRecursive(node);
}

} // namespace kv
