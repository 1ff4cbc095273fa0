/*
 * Shows named nodes from the object pool and hands them back. Show returns null when the pool
 * yields none, and Return and Release accept null.
 */
#include "battle/Pooled.h"

#include "framework/JxObjectPool.h"

namespace kv::Pooled {

constexpr float kFarthestMarkZ = 32.5f;

Ref<Node> Show(const std::string& name, const Vec3& position) {
    const Ref<Node> instance = JxObjectPool::Static->Take(name);
    if (instance) {
        // Placed before it is shown, so it does not appear at its previous position.
        instance->SetPosition(position);
        instance->Show();
    }
    return instance;
}

Ref<Node> ShowMark(const std::string& name, Vec3 position) {
    // A z of 40 becomes 32.5, while 10 stays.
    position.z = std::min(position.z, kFarthestMarkZ);
    return Show(name, position);
}

void Return(Ref<Node> instance) {
    if (instance && JxObjectPool::Static)
        JxObjectPool::Static->Return(instance);
}

void Release(Ref<Node>& instance) {
    // Clears the caller's reference, so a second Release does nothing.
    Return(std::exchange(instance, nullptr));
}

} // namespace kv::Pooled
