/*
 * The toast events all end in EVENT_UI_SHOW_MSG_LIST, which queues finished texts with their
 * position. One routine at a time empties the queues, making a new toast from a template for each
 * text and then waiting. Because it looks at the queue again after each wait, texts that arrive
 * meanwhile need no routine of their own.
 */
#include "data/QvData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "framework/motion/UIAppearCtrl.h"
#include "framework/notices/NoticeKinds.h"

namespace kv {
namespace {

constexpr float kToastSeconds = 3;

} // namespace

// Shows toasts one after the other, in real time.
class UICenterNotiMgr : public Component {
    DECLARE_COMPONENT(UICenterNotiMgr, Component);

    void OnStart() override;
    void EVENT_UI_SHOW_NOTI(eCENTER_NOTI type, eNOTI_POSITION position);
    void EVENT_UI_SHOW_NOTI_WITH_ARG(eCENTER_NOTI type, eNOTI_POSITION position, const FormatArg& value);
    void EVENT_UI_SHOW_NOTI_WITH_ARGS(eCENTER_NOTI type, eNOTI_POSITION position, const std::vector<FormatArg>& values);
    void EVENT_UI_SHOW_MSG_LIST(eNOTI_POSITION position, const std::vector<std::string>& texts);
    Routine ShowQueuedToasts();

    eCENTER_NOTI m_eNotiType = eCENTER_NOTI::COPY_COMPLETE;
    Ref<Canvas> m_canvas;
    std::array<Ref<UIAppearCtrl>, 2> toastTemplates; // by eNOTI_POSITION
    Ref<UIAppearCtrl> m_scriptAppearCtrl;
    Ref<Text> m_text;
    // Entries at the same index of the two queues belong together, so both must be filled and
    // popped in step.
    std::deque<eNOTI_POSITION> m_quePos;
    std::deque<std::string> m_que;
    RoutineHandle runner;
};

COMPONENT(UICenterNotiMgr, FIELD(m_canvas), FIELD(toastTemplates), METHOD(EVENT_UI_SHOW_NOTI),
          METHOD(EVENT_UI_SHOW_NOTI_WITH_ARG), METHOD(EVENT_UI_SHOW_NOTI_WITH_ARGS), METHOD(EVENT_UI_SHOW_MSG_LIST),
          PROBE(toast, self.m_text ? self.m_text->GetText() : std::string()))

void UICenterNotiMgr::OnStart() {
    if (!m_canvas)
        m_canvas = Scene::Find("080.canvas_Noti")->Get<Canvas>();
    // These names have to match the methods registered with METHOD above.
    JxEventListener::AddListeners(this, {"EVENT_UI_SHOW_NOTI", "EVENT_UI_SHOW_NOTI_WITH_ARG",
                                         "EVENT_UI_SHOW_NOTI_WITH_ARGS", "EVENT_UI_SHOW_MSG_LIST"});
}

void UICenterNotiMgr::EVENT_UI_SHOW_NOTI(eCENTER_NOTI type, eNOTI_POSITION position) {
    EVENT_UI_SHOW_NOTI_WITH_ARGS(type, position, {});
}

void UICenterNotiMgr::EVENT_UI_SHOW_NOTI_WITH_ARG(eCENTER_NOTI type, eNOTI_POSITION position, const FormatArg& value) {
    EVENT_UI_SHOW_NOTI_WITH_ARGS(type, position, {value});
}

void UICenterNotiMgr::EVENT_UI_SHOW_NOTI_WITH_ARGS(eCENTER_NOTI type, eNOTI_POSITION position,
                                                   const std::vector<FormatArg>& values) {
    m_eNotiType = type;
    // The enum's value is the id of the text: COPY_COMPLETE looks up string 80005.
    EVENT_UI_SHOW_MSG_LIST(position, {FormatList(QvData::Static->GetString(int(type)), values)});
}

void UICenterNotiMgr::EVENT_UI_SHOW_MSG_LIST(eNOTI_POSITION position, const std::vector<std::string>& texts) {
    // The position is repeated for each text: three texts at TOP add TOP three times. An empty
    // list adds nothing, and a routine started for it ends at once.
    m_quePos.insert(m_quePos.end(), texts.size(), position);
    m_que.insert(m_que.end(), texts.begin(), texts.end());
    if (!runner.IsRunning())
        runner = StartRoutine(ShowQueuedToasts());
}

Routine UICenterNotiMgr::ShowQueuedToasts() {
    while (!m_que.empty()) {
        // CENTER takes template 0 and TOP template 1; with any other value at() throws.
        m_scriptAppearCtrl = Instantiate(toastTemplates.at(size_t(m_quePos.front())), m_canvas->node);
        m_scriptAppearCtrl->node->Show();
        m_text = m_scriptAppearCtrl->node->GetInChildren<Text>();
        m_text->SetText(m_que.front());
        // The float picks the overload that also calls Disappear(true, false) after that time. The
        // toast is then hidden, or destroyed if its template sets m_bDestroyAfterDisappear.
        m_scriptAppearCtrl->Appear(kToastSeconds);
        m_quePos.pop_front();
        m_que.pop_front();
        // As long as the toast's own time, so the next one appears while this one is still playing
        // "DisAppear". The routine also waits after the last toast, and a text that comes in
        // during that time is shown after it.
        co_await RealSeconds(kToastSeconds);
    }
}

} // namespace kv
