#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class Text;

// Sets the cloud's progress beside the device's, lets the player choose one, and has the login upload it.
class Popup_SelectData : public Component {
    DECLARE_COMPONENT(Popup_SelectData, Component);

public:
    enum Panel { kChoice, kConfirmation, kNotice };

    void SetData();
    // Shows that panel alone, or every panel but that one.
    void SetActiveObj(int index, bool show);

    void ON_CLICK_SELECT_DATA(bool cloud);
    void ON_CLICK_SELECT_DATA_CANCEL() { SetActiveObj(kChoice, true); }
    void ON_CLICK_SELECT_DATA_SAVE();
    void ON_CLICK_NOTI(bool show) { SetActiveObj(show ? kNotice : kChoice, true); }
    void ON_CLICK_CAFE_NAVER();

    // Which of the two is larger, from 0; -1 when neither.
    static int CompareBigValue(int64_t first, int64_t second);

private:
    using Row = std::vector<Ref<Text>>; // the cloud's text, then the device's

    void OnEnable() override;

    std::vector<Ref<Node>> m_obj; // by Panel
    Ref<Button> m_btnCloudSelect;
    Row m_textLevel, m_textStage, m_textGold, m_textGem;
    Row m_textKnightsCount, m_textKnightsPower, m_textHeroCount, m_textHeroPower, m_textCannonPower;
    Color largerColor;
    bool m_bSelectDataCloud = false;
};

} // namespace kv
