#pragma once

#include "engine/Engine.h"

namespace kv {

class DailyMissionMgr;
class MailMgr;
class Toggle;

// The two tabs of the panel that the missions and the mailbox share.
class MissionMailMgr : public Component {
    DECLARE_COMPONENT(MissionMailMgr, Component);

public:
    static inline bool IsMissionTab = true; // which tab was opened last

    void OnToggleChanged();

private:
    void OnEnable() override;
    void TurnToBadge();

    Ref<Toggle> m_toggleMission, m_toggleMail;
    Ref<Node> m_rootMission, m_rootMail;
    Ref<Node> badgeMission, badgeMail; // the "!" on each tab
    bool turning = false;
    bool opening = false; // the panel's own opening, which reads the missions itself
    Ref<DailyMissionMgr> scriptMissionMgr;
    Ref<MailMgr> scriptMailMgr;
};

} // namespace kv
