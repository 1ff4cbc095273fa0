#include "framework/JxEventListener.h"

namespace kv {

// Blacks the screen out for one physics step after an advertisement.
class CanvasBlackBGMgr : public Component {
    DECLARE_COMPONENT(CanvasBlackBGMgr, Component);

    void OnCreate() override { JxEventListener::AddListener("EVENT_AD_DONE", this); }
    void OnStep() override { m_objBlackBG->SetActive(std::exchange(AdDone, false)); }
    void EVENT_AD_DONE() { AdDone = true; }

    Ref<Node> m_objBlackBG;
    bool AdDone = false;
};

COMPONENT(CanvasBlackBGMgr, FIELD(m_objBlackBG), METHOD(EVENT_AD_DONE))

} // namespace kv
