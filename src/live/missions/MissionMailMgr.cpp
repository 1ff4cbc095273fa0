#include "live/missions/MissionMailMgr.h"

#include "engine/ui/Toggle.h"
#include "live/mail/MailMgr.h"
#include "live/missions/DailyMissionMgr.h"

namespace kv {

COMPONENT(MissionMailMgr, FIELD(m_toggleMission), FIELD(m_toggleMail), FIELD(m_rootMission), FIELD(m_rootMail),
          FIELD(scriptMissionMgr), FIELD(scriptMailMgr), FIELD(badgeMission), FIELD(badgeMail), METHOD(OnToggleChanged))

void MissionMailMgr::OnEnable() {
    TurnToBadge();
    opening = true;
    OnToggleChanged();
    opening = false;
}

// The panel opens where it was left, unless only the other tab calls for a look. The toggles report each step of the
// switch, the one going off first; the opening looks at where they end, once.
void MissionMailMgr::TurnToBadge() {
    const bool onMissions = m_toggleMission->IsOn();
    const Ref<Node> here = onMissions ? badgeMission : badgeMail;
    const Ref<Node> there = onMissions ? badgeMail : badgeMission;
    if (here->IsActive() || !there->IsActive())
        return;
    turning = true;
    (onMissions ? m_toggleMail : m_toggleMission)->SetOn(true);
    turning = false;
}

void MissionMailMgr::OnToggleChanged() {
    if (turning)
        return;
    const bool missionsWereShown = m_rootMission->IsActive();
    m_rootMission->SetActive(m_toggleMission->IsOn());
    m_rootMail->SetActive(m_toggleMail->IsOn());
    IsMissionTab = m_rootMission->IsActive();
    if (IsMissionTab) {
        // The panel reads the missions as it opens; what came of a count made on the mail tab only a new reading
        // shows, since the answer to it may have been lost.
        if (!opening && !missionsWereShown)
            scriptMissionMgr->ReadAnew();
        scriptMissionMgr->OnTabOpened();
    } else {
        scriptMailMgr->OnTabOpened();
    }
}

} // namespace kv
