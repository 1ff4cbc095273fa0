/*
 * Incoming notices are queued, and a routine scrolls the front one across the bar. ShowAlarm
 * decides what comes next and is called both when a notice arrives and when one has left the bar.
 * The scrolling flag keeps a new arrival from interrupting the notice on show.
 */
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/motion/UIAppearCtrl.h"

namespace kv {
namespace {

constexpr float kBarWidth = kScreenWidth;
constexpr float kSecondsPerBarWidth = 5;

} // namespace

// The ticker: scrolls notices across a bar, one after the other, in game time.
class NotiAlarmMgr : public Component {
    DECLARE_COMPONENT(NotiAlarmMgr, Component);

    void OnCreate() override;
    void EVENT_NOTI_ALARM(const std::string& notice);
    void ShowAlarm();
    Routine CoroutineShowAlarm();
    void PlaceText(float x);

    Ref<Text> m_text;
    Ref<Rect> m_textRectTans;
    float m_fStartPos = 0;
    float m_fTargetPos = 0;
    std::deque<std::string> m_queneNotice;
    Ref<UIAppearCtrl> m_scriptAppearCtrl;
    bool scrolling = false;
};

COMPONENT(NotiAlarmMgr, FIELD(m_text), FIELD(m_scriptAppearCtrl), FIELD(scrolling), METHOD(EVENT_NOTI_ALARM),
          ROUTINE(CoroutineShowAlarm), PROBE(noticeX, int(std::lround(self.m_textRectTans->AnchoredPosition().x))))

void NotiAlarmMgr::OnCreate() {
    m_textRectTans = m_text->node->Get<Rect>();
    m_text->node->Hide();
    JxEventListener::AddListener("EVENT_NOTI_ALARM", this);
}

void NotiAlarmMgr::EVENT_NOTI_ALARM(const std::string& notice) {
    m_queneNotice.push_back(notice);
    ShowAlarm();
}

void NotiAlarmMgr::ShowAlarm() {
    // EVENT_NOTI_ALARM adds its notice before calling, so the queue can be empty here only after
    // the last notice has scrolled out.
    if (m_queneNotice.empty()) {
        m_scriptAppearCtrl->Disappear(true, false);
    } else if (!scrolling) {
        m_scriptAppearCtrl->Appear();
        RestartRoutine(&NotiAlarmMgr::CoroutineShowAlarm);
    }
}

Routine NotiAlarmMgr::CoroutineShowAlarm() {
    // From here on a new notice is only queued.
    scrolling = true;
    m_text->node->Show();
    m_text->SetText(m_queneNotice.front());
    m_queneNotice.pop_front();

    const Vec2 size = m_text->PreferredSize();
    m_textRectTans->SetSize(size);
    m_fStartPos = size.x / 2 + kBarWidth / 2;
    m_fTargetPos = -m_fStartPos;
    // The way is the text's width plus the bar's, so the speed is the same for every length. With
    // a bar of 1000 and a text of 400, x runs from 700 to -700, which is 1.4 bar widths and takes
    // 7 s.
    const float duration = std::max(1.0f, (m_fStartPos - m_fTargetPos) / kBarWidth) * kSecondsPerBarWidth;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        PlaceText(Lerp(m_fStartPos, m_fTargetPos, elapsed / duration));
        co_await NextFrame();
    }

    m_text->node->Hide();
    // Cleared before ShowAlarm, which would otherwise not start the next notice.
    scrolling = false;
    ShowAlarm();
}

void NotiAlarmMgr::PlaceText(float x) {
    m_textRectTans->SetAnchoredPosition({x, m_textRectTans->AnchoredPosition().y});
}

} // namespace kv
