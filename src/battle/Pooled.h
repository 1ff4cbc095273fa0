#pragma once

#include "engine/Engine.h"

// Pooled objects as the battle uses them. A template that the pool cannot serve gives none, and giving back none, or
// giving back when the pool is gone, does nothing.
namespace kv::Pooled {

// How far above a block or a knight its marks and pop-ups float.
inline constexpr Vec3 kMarkOffset{0, 15, 0};

// Placed, then activated.
Ref<Node> Show(const std::string& name, const Vec3& position);

// The same for a mark or pop-up, which is kept from sliding under the upper band of the HUD.
Ref<Node> ShowMark(const std::string& name, Vec3 position);

void Return(Ref<Node> instance);

// Returns it and forgets it, since the pool may hand it to somebody else.
void Release(Ref<Node>& instance);

} // namespace kv::Pooled
