#pragma once

#include "framework/JxState.h"

namespace kv {

class Image;

enum class QvScene { S0_LOBBY, S1_LOAD, S2_PLAY, END };

inline constexpr const char* kLoadingScene = "S1_LOAD";
inline constexpr const char* kPlayScene = "S2_Play";

// A popup whose class may hold goods on their way between the game and the server while it is open: a reward that the
// server has paid and the game grants only as it comes to be shown, or a request kept for the player's retry, which
// the server may have taken already. A popup of any other class holds nothing: what it sends is under way elsewhere.
class HoldsGoodsOnTheirWay {
public:
    virtual bool HoldsGoodsNow() const = 0;

protected:
    ~HoldsGoodsOnTheirWay() = default;
};

// Loads the play scene behind a fade, and routes the back key to whatever was opened last.
class QvSceneManager : public JxState<QvScene>, public Published<QvSceneManager> {
    DECLARE_COMPONENT(QvSceneManager, JxState<QvScene>);

public:
    using Scene = QvScene;

    // The back-key close stack. It holds an action once, until its owner removes it or is destroyed.
    void RegisterClose(Action inAction);
    void UnregisterClose(const Action& inAction);
    int PopupCount() const;
    // Whether an open popup holds goods on their way (see HoldsGoodsOnTheirWay).
    bool PopupHoldsGoods() const;

    // Loads the play scene, and switches to it once the login has finished.
    void Load();

    void UnregisterCloseAll() { listCloseFunction.clear(); }
    void Fadein() { StartRoutine(FadeCoverIn()); }
    void Fadeout() { StartRoutine(FadeCoverOut()); }
    void EVENT_GO_BACK_TO_TITLE() {}

    int startWave = 1;
    bool isRestart = true;
    bool protectESC = false; // the back key is ignored while set

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void PressBack();
    Routine LoadPlayScene();
    Routine FadeCoverOut();
    Routine FadeCoverIn();
    Routine FadeCover(float alpha, float direction);

    float timeFade = 0.5f;
    Ref<Image> imageFade;
    Color colorFade;
    bool onFading = false;
    std::vector<Action> listCloseFunction;
};

} // namespace kv
