#pragma once

#include "engine/Engine.h"

namespace kv {

class Image;
class Text;

// A panel that may hide itself: after a time, or at the first touch. Both work while the game is paused.
class SelfClosingPanel : public Component {
    DECLARE_COMPONENT(SelfClosingPanel, Component);

public:
    void OnEnable() override { eplasedTime = 0; }
    void OnFrame() override;
    void Deactive() { node->Hide(); }

protected:
    bool autoClose = false;
    bool clickClose = false;
    float autoCloseTime = 3;
    float eplasedTime = 0;
};

// The panels of one kind that are shown, in the order they were shown.
template <class Panel>
class ShownPanels {
public:
    static void Register(Ref<Panel> panel) {
        if (std::ranges::count(listActivae, panel) == 0)
            listActivae.push_back(panel);
    }
    static void Unregister(Ref<Panel> panel) { std::erase(listActivae, panel); }
    static bool IsThereAny() { return !listActivae.empty(); }

    static void ClearAll() {
        for (const Ref<Panel>& panel : std::exchange(listActivae, {}))
            panel->Deactive();
    }

private:
    static inline std::vector<Ref<Panel>> listActivae;
};

// While any of these is shown, touches do not reach the battle field. Overrides call the base hooks first.
class QvUIPopup : public SelfClosingPanel, public ShownPanels<QvUIPopup> {
    DECLARE_COMPONENT(QvUIPopup, SelfClosingPanel);

public:
    void OnEnable() override;
    void OnDisable() override { Unregister(this); }
};

class QvUITip : public SelfClosingPanel, public ShownPanels<QvUITip> {
    DECLARE_COMPONENT(QvUITip, SelfClosingPanel);

public:
    void OnEnable() override;
    void OnDisable() override { Unregister(this); }
};

class QvUIPopupTouch : public QvUIPopup {
    DECLARE_COMPONENT(QvUIPopupTouch, QvUIPopup);
};

class QvUIPopupResult : public QvUIPopup {
    DECLARE_COMPONENT(QvUIPopupResult, QvUIPopup);

public:
    void SetResult(bool isNew, int64_t inScore, int64_t inBestPrev);

private:
    Ref<Text> textScore;
    Ref<Text> textBestscore;
    Ref<Image> imageNewRecord;
};

} // namespace kv
