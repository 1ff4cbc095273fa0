#pragma once

#include "engine/scene/Node.h"

namespace kv {

// The colour of whatever a node shows: its canvas group (alpha only), else its graphic, else its model's tint.
// On a node that shows nothing it reads white and ignores writes.
class Paint {
public:
    Paint() = default;
    explicit Paint(const Node& node);

    // Those of the node and its active descendants. A canvas group stands for everything below it.
    static std::vector<Paint> AllUnder(const Node& node);

    explicit operator bool() const { return bool(owner); }

    float Alpha() const { return owner ? *alpha : 1; }
    Color GetColor() const { return owner && color ? *color : Color::White.WithAlpha(Alpha()); }
    void SetAlpha(float value) const;
    void SetColor(const Color& value) const;

private:
    Ref<Component> owner;
    float* alpha = nullptr;
    Color* color = nullptr;
};

} // namespace kv
