/*
 * Runs the event popups: a picture in the player's language, the term and levels where there are
 * any, and the box that silences a popup for a day. On being enabled, a popup sets its picture and
 * then asks StaysOpen, which may hide it again. Only one that stays registers its closing as the
 * back action. Popup_Event withdraws that action and destroys itself when disabled, while
 * Popup_Event_Gem closes through Panels and can return.
 */
#include "live/events/EventPopups.h"

#include "data/QvData.h"
#include "engine/ui/Widgets.h"
#include "live/Panels.h"
#include "live/Snooze.h"

namespace kv {
namespace {

// By eEVENT.
constexpr std::array kCloseHandlers = {
    &Popup_Event::OnClick_CloseEventPopup_SALE_GOLD,   &Popup_Event::OnClick_CloseEventPopup_SALE_GEM,
    &Popup_Event::OnClick_CloseEventPopup_EXP_DOUBLE,  &Popup_Event::OnClick_CloseEventPopup_GEM_DOUBLE,
    &Popup_Event::OnClick_CloseEventPopup_GOLD_DOUBLE, &Popup_Event::OnClick_CloseEventPopup_SALE_HERO,
    &Popup_Event::OnClick_CloseEventPopup_BOSS_MATCH};

// The numbers index both the picture table in Popup_Event::OnEnable and m_arrTextureEventGemBG, so
// all three must keep the same order.
size_t PictureLanguage() {
    switch (QvData::Static->languageSelected) {
    case SystemLanguage::Korean: return 0;
    case SystemLanguage::Japanese: return 1;
    default: return 2;
    }
}

void ShowUnlessEmpty(Ref<Text> label, const std::string& text) {
    if (!label)
        return;
    label->node->SetActive(!text.empty());
    label->SetText(text);
}

} // namespace

COMPONENT(SnoozablePopup, FIELD(m_imgBG), FIELD(m_objCheckIcon), METHOD(OnClick_CheckNoMorePopup))

COMPONENT(Popup_Event, FIELD(m_eEventType), FIELD(m_arrTextureEventBG_KOR), FIELD(m_arrTextureEventBG_JPN),
          FIELD(m_arrTextureEventBG_ENG), FIELD(m_objTime), FIELD(m_textDay), FIELD(m_textTime),
          METHOD(OnClick_CloseEventPopup_SALE_GOLD), METHOD(OnClick_CloseEventPopup_SALE_GEM),
          METHOD(OnClick_CloseEventPopup_EXP_DOUBLE), METHOD(OnClick_CloseEventPopup_GEM_DOUBLE),
          METHOD(OnClick_CloseEventPopup_GOLD_DOUBLE), METHOD(OnClick_CloseEventPopup_SALE_HERO),
          METHOD(OnClick_CloseEventPopup_BOSS_MATCH))

COMPONENT(Popup_Event_Gem, FIELD(m_arrTextureEventGemBG), METHOD(OnClick_CloseGoldEventPopup))

bool SnoozablePopup::StaysOpen() {
    const std::optional<TimeSpan> sinceTick = Snooze::TimeSinceTick(SnoozeKey());
    // A tick 23 hours old counts as 0 days and keeps the popup away, one 25 hours old counts as 1
    // and lets it show. Without a tick it shows.
    m_bDontShowPopup = sinceTick && sinceTick->Days() <= 0;
    m_objCheckIcon->SetActive(m_bDontShowPopup);
    if (m_bDontShowPopup)
        node->Hide();
    return !m_bDontShowPopup;
}

void SnoozablePopup::OnClick_CheckNoMorePopup() {
    m_bDontShowPopup = !m_bDontShowPopup;
    m_objCheckIcon->SetActive(m_bDontShowPopup);
    // Stored at each click and not on closing, so the choice holds however the popup is closed.
    Snooze::Set(SnoozeKey(), m_bDontShowPopup);
}

void Popup_Event::OnEnable() {
    const std::array pictures = {&m_arrTextureEventBG_KOR, &m_arrTextureEventBG_JPN, &m_arrTextureEventBG_ENG};
    m_imgBG->sprite = pictures[PictureLanguage()]->at(size_t(m_eEventType));
    // The popup is already hidden here, and hiding destroys it, so no back action may be
    // registered for it.
    if (!StaysOpen())
        return;
    ShowTerm();
    Panels::AddBackAction(CloseAction());
}

void Popup_Event::OnDisable() {
    Panels::RemoveBackAction(CloseAction());
    node->Destroy();
}

std::string Popup_Event::SnoozeKey() const {
    // Each kind has a key of its own, such as "SALE_GEM_NO_POPUP_24HOURS", so silencing one leaves
    // the others alone.
    return EnumName(m_eEventType) + "_NO_POPUP_24HOURS";
}

// Used both to add and to remove the back action, so m_eEventType must not change while the popup
// is up.
Action Popup_Event::CloseAction() {
    return {this, kCloseHandlers.at(size_t(m_eEventType))};
}

void Popup_Event::ShowTerm() {
    const std::string term = EventMgr::Instance()->GetDisplayTime_1(m_eEventType);
    const std::string levels = EventMgr::Instance()->GetDisplayTime_2(m_eEventType);
    if (m_objTime)
        m_objTime->SetActive(!term.empty() || !levels.empty());
    ShowUnlessEmpty(m_textDay, term);
    ShowUnlessEmpty(m_textTime, levels);
}

void Popup_Event_Gem::OnEnable() {
    m_imgBG->sprite = m_arrTextureEventGemBG.at(PictureLanguage());
    if (StaysOpen())
        Panels::AddBackAction({this, &Popup_Event_Gem::OnClick_CloseGoldEventPopup});
}

void Popup_Event_Gem::OnClick_CloseGoldEventPopup() {
    Panels::Close(node, {this, &Popup_Event_Gem::OnClick_CloseGoldEventPopup});
}

} // namespace kv
