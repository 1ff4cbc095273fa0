#pragma once

#include "engine/Engine.h"

namespace kv {

class QvEffectAutoDestruct;
class QvFxPiece;

enum class QvFxType { THUNDER, DEATH, MOVE, END };

// A set of pooled particle pieces that play together, and the player of the battle's one-shot effects.
class QvFxControl : public Component {
    DECLARE_COMPONENT(QvFxControl, Component);

public:
    using Type = QvFxType;
    using delegateFxControlEnd = Callback<Type>;
    using delegateFxEnd = Action;

    // Shows a pooled effect for so much game time. When too many are running, the oldest end early.
    static void PlayOnce(const std::string& fxName, const Vec3& position, float duration);

    // The callback comes once every piece has ended.
    void Play(delegateFxControlEnd inDelegate = {});
    void Stop();
    void Refresh();

    Type typeEffect = Type::THUNDER;

private:
    friend class QvEffectAutoDestruct;

    void OnCreate() override;
    void CountEndedPiece();

    static inline std::vector<Ref<QvEffectAutoDestruct>> listAutoDestruct; // oldest first

    size_t fxEndCount = 0;
    std::vector<Ref<QvFxPiece>> arrayFxPiece;
    delegateFxControlEnd delegateEnd;
};

// Added to a one-shot effect for one play: gives the effect back to the pool, and then removes itself.
class QvEffectAutoDestruct : public Component {
    DECLARE_COMPONENT(QvEffectAutoDestruct, Component);

public:
    void DestructQucikly() { destructQuickly = true; }

    float duration = 0;
    bool destructQuickly = false;

private:
    void OnStart() override;
    Routine ReturnWhenDone();
};

} // namespace kv
