#pragma once

#include "engine/core/Data.h"
#include "engine/render/View.h"

namespace kv {

// How a model poses for a picture: an entry of `icons` in its file.
struct Portrait {
    // A view in which the model just fills the picture, before `zoom` and `shift`.
    View Frame(const std::string& model) const;

    std::string skin;
    float turn = 160; // 0 sees it from the player's side, 180 from the far side
    float pitch = 18;
    float zoom = 1;
    Vec2 shift{0, 0}; // of the model, in picture sizes
    int32_t size = 192;
};

void Read(const Data& data, Portrait& portrait);

} // namespace kv
