#pragma once

#include "engine/ui/Sprite.h"

#include <algorithm>
#include <vector>

namespace kv {

// From a list with one sprite for each commander grade. A grade beyond the list takes the nearest one.
inline Sprite GradeSprite(const std::vector<Sprite>& byGrade, int grade) {
    return byGrade.empty() ? Sprite() : byGrade[size_t(std::clamp(grade, 0, int(byGrade.size()) - 1))];
}

} // namespace kv
