#pragma once

#include "engine/core/Object.h"

namespace kv {

class Button;
class Node;
class SkeletalEffect;

// One way to pay for an upgrade: a button with its shine, and the greyed copy that stands in for it.
struct UpgradeButton {
    enum class Look {
        Offered,
        Barred,   // shown with its price, but not to be pressed yet
        GreyCopy, // the player lacks what it takes
        Absent,
    };

    void Show(Look look) const;

    Ref<Button> button;
    Ref<Node> greyCopy;
    Ref<Node> effect;
    Ref<SkeletalEffect> animation;
};

} // namespace kv
