#pragma once

#include "engine/Engine.h"
#include "live/rewards/RewardType.h"
#include "server/protocol/Records.h"

namespace kv {

class Button;
class Image;
class MailMgr;
class Text;

// One row of the mailbox. While it is shown it counts its time down, and leaves the list at zero.
class MailSlot : public Component {
    DECLARE_COMPONENT(MailSlot, Component);

public:
    void SetInfo(Ref<MailMgr> list, const QwSocket::UserInbox& mail);
    void On_Click_Get();

    uint64_t m_ulInboxIdx = 0;

private:
    void OnEnable() override;
    Routine CountDown();

    std::vector<Ref<Image>> m_arrImgIcon; // by eREWARD_TYPE
    Ref<Text> m_textTitle, m_textRemainTime, m_textNum, m_textLevel_CannonCoupon, m_textLevel_HeroCoupon;
    Ref<Button> m_btnGet;

    Ref<MailMgr> scriptMailMgr;
    QwSocket::UserInbox m_post;
    eREWARD_TYPE m_eRewardType = eREWARD_TYPE::UNKNOWN;
    size_t m_iRewardType = 0;
    uint64_t m_ulRemainSeconds = 0;
};

} // namespace kv
