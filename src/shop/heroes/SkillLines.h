#pragma once

#include "engine/Engine.h"

namespace kv {

class Image;

// The frames and icons around a screen's two skill descriptions. A popup closes up over a line that its hero lacks.
class SkillLines : public Component {
    DECLARE_COMPONENT(SkillLines, Component);

public:
    static void ShowBelow(Ref<Node> screen, int heroId);

private:
    std::array<Ref<Node>, 2> skillLines;
    std::array<Ref<Image>, 2> skillIcons;
};

} // namespace kv
