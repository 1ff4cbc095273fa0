/*
 * Declares the popup that displays the time box and claims it, locked while it waits for the
 * server.
 */
#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class Text;

// What the time-reward box holds, and the button that claims it.
class Popup_TimeRewards : public Component {
    DECLARE_COMPONENT(Popup_TimeRewards, Component);

public:
    void OnClick_Get();
    void OnClick_Exit();
    void EVENT_NET_RECEIVE_TIME_BOX_INFO(bool success);
    void EVENT_NET_RECEIVE_TIME_BOX_REWARD(bool success);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;
    // True disables the claim button and holds the back key; false undoes both.
    void WaitForServer(bool waiting);
    void InitializeUI();
    void RefreshPopup();
    // Ends when the popup is disabled or the box disappears.
    Routine CoroutineRefreshInfo();

    Ref<Text> m_textEachHourGold, m_textEachHourGem, m_textStockGold, m_textStockGem;
    Ref<Button> m_btnGet;
};

} // namespace kv
