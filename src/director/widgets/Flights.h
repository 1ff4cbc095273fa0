#pragma once

#include "engine/Engine.h"

// Pooled labels that fly over the HUD in game time, and return themselves to the pool when they land. Their positions
// are in the world; they keep their course on the HUD when the camera moves.
namespace kv {

class Image;
class Text;

// A coin with its amount. It raises "EVENT_ADD_GOLD" as it lands.
class QvUIScore : public Component {
    DECLARE_COMPONENT(QvUIScore, Component);

public:
    // The caller has placed it at `startPos`.
    void FlyTo(int score, Vec3 startPos, Vec3 endPos, bool isBig, bool addsGold, float duration);
    void OnCompleteFly();
    int GoldToLand() const { return needGoldPlus ? addScore : 0; }

private:
    void OnEnable() override;
    Routine CoroutineGoldJump(float duration);

    Ref<Text> textScore;
    Ref<Image> imageGold;
    bool isBigPoint = false;
    bool needGoldPlus = false;
    int addScore = 0;
};

// A text, a picture or both, which hop once on the way.
class QvUIFlyto : public Component {
    DECLARE_COMPONENT(QvUIFlyto, Component);

public:
    void Fly(Vec3 to, Vec3 from, float duration, float jump, Callback<int> callback, int param);
    void OnCompleteFly();

    Ref<Image> imageFly;
    Ref<Text> textFly;

private:
    Routine CoroutineJumpImage(float duration);
    Routine CoroutineJumpText(float duration);

    Callback<int> callbackComplete;
    int callbackParam = 0;
    float jumpAmount = 1;
};

// A label that only rises.
class QvUIFlyup : public Component {
    DECLARE_COMPONENT(QvUIFlyup, Component);

public:
    void Fly(Vec3 from, float duration, float jump, Action callback);
    void OnCompleteFly();

private:
    Action callbackComplete;
    float jumpAmount = 1;
};

// Marks the node below which the scores fly.
class QvUIScoreManager : public Component {
    DECLARE_COMPONENT(QvUIScoreManager, Component);
};

} // namespace kv
