#include "live/missions/MissionMailMgr.h"

#include "engine/ui/Toggle.h"
#include "live/mail/MailMgr.h"
#include "live/missions/DailyMissionMgr.h"

namespace kv {

COMPONENT(MissionMailMgr, FIELD(m_toggleMission), FIELD(m_toggleMail), FIELD(m_rootMission), FIELD(m_rootMail),
          FIELD(scriptMissionMgr), FIELD(scriptMailMgr), METHOD(OnToggleChanged))

void MissionMailMgr::OnToggleChanged() {
    m_rootMission->SetActive(m_toggleMission->IsOn());
    m_rootMail->SetActive(m_toggleMail->IsOn());
    IsMissionTab = m_rootMission->IsActive();
    if (IsMissionTab)
        scriptMissionMgr->OnTabOpened();
    else
        scriptMailMgr->OnTabOpened();
}

} // namespace kv
