#pragma once

#include "battle/effects/QvFxControl.h"

namespace kv {

class Particles;

// One pooled particle effect of a QvFxControl's set.
class QvFxPiece : public Component {
    DECLARE_COMPONENT(QvFxPiece, Component);

public:
    void Load();
    void Play(QvFxControl::delegateFxEnd inDelegate);
    void Release();

private:
    Routine PlayLoaded();

    Vec3 offset = kZero;
    std::string effect;
    Ref<Node> transformParent; // none: the piece's own node
    float delayTime = 0;
    Ref<Node> loadObject;
    Ref<Particles> loadParticle;
    Ref<Node> oldParent;
    QvFxControl::delegateFxEnd delegateEnd;
};

// Marks a node that plays effects.
class QvFxPlayer : public Component {
    DECLARE_COMPONENT(QvFxPlayer, Component);
};

} // namespace kv
