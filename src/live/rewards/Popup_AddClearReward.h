#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class Image;
class Text;

// The view of the extra reward of every fifth wave. The director grants it, and handles both buttons.
class Popup_AddClearReward : public Component {
    DECLARE_COMPONENT(Popup_AddClearReward, Component);

public:
    void PopupOpen(int waveNum, bool bOnlyExplain);
    void On_Click_Popup_Close();
    void ON_CLICK_ADD_CLEAR_REWARD_AD();

    Ref<Button> m_buttonAd;
    bool m_bOnlyExplain = false; // a preview, which offers no ad

private:
    void ShowGoods(int waveNum);
    void ShowTexts(int32_t kindText, const std::string& count, const std::string& get);

    Ref<Node> m_objGold, m_objGem;
    Ref<Image> m_imageKnight;
    Ref<Text> m_textCongratulations, m_textRewardType, m_textCount, m_textGet, m_textWaveClearMsg;
};

} // namespace kv
