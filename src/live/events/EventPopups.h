#pragma once

#include "engine/ui/Sprite.h"
#include "live/events/EventMgr.h"

namespace kv {

class Image;
class Text;

// What the event popups share: a picture, and a box that keeps the popup away for a day.
class SnoozablePopup : public Component {
    DECLARE_COMPONENT(SnoozablePopup, Component);

public:
    void OnClick_CheckNoMorePopup();

protected:
    virtual std::string SnoozeKey() const = 0;

    // Hides the popup again when it was ticked away less than a day ago, and tells whether it stays.
    bool StaysOpen();

    Ref<Image> m_imgBG;
    Ref<Node> m_objCheckIcon;
    bool m_bDontShowPopup = false;
};

// Announces one kind of event, at most once per load of the play scene: it destroys itself when hidden.
class Popup_Event : public SnoozablePopup {
    DECLARE_COMPONENT(Popup_Event, SnoozablePopup);

public:
    void OnClick_CloseEventPopup_SALE_GOLD() { node->Hide(); }
    void OnClick_CloseEventPopup_SALE_GEM() { node->Hide(); }
    void OnClick_CloseEventPopup_EXP_DOUBLE() { node->Hide(); }
    void OnClick_CloseEventPopup_GEM_DOUBLE() { node->Hide(); }
    void OnClick_CloseEventPopup_GOLD_DOUBLE() { node->Hide(); }
    void OnClick_CloseEventPopup_SALE_HERO() { node->Hide(); }
    void OnClick_CloseEventPopup_BOSS_MATCH() { node->Hide(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string SnoozeKey() const override;
    Action CloseAction();
    void ShowTerm();

    eEVENT m_eEventType = eEVENT::SALE_GOLD;
    std::vector<Sprite> m_arrTextureEventBG_KOR, m_arrTextureEventBG_JPN, m_arrTextureEventBG_ENG; // by eEVENT
    Ref<Node> m_objTime;
    Ref<Text> m_textDay, m_textTime;
};

// A gem event's popup without a term, which may be shown again.
class Popup_Event_Gem : public SnoozablePopup {
    DECLARE_COMPONENT(Popup_Event_Gem, SnoozablePopup);

public:
    void OnClick_CloseGoldEventPopup();

private:
    void OnEnable() override;
    std::string SnoozeKey() const override { return "_GEM_EVENT_NO_POPUP_24HOURS"; }

    std::vector<Sprite> m_arrTextureEventGemBG; // Korean, Japanese, any other language
};

} // namespace kv
