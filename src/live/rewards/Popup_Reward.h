#pragma once

#include "framework/QvSceneManager.h"
#include "live/rewards/RewardPopupMgr.h"

namespace kv {

class Button;
class Image;
class QvUITextFromTable;
class Text;

// The view of one reward of the queue. While it is open, the rewards queued behind it may be paid and not yet granted.
class Popup_Reward : public Component, public HoldsGoodsOnTheirWay {
    DECLARE_COMPONENT(Popup_Reward, Component);

public:
    void SetInfo(const RewardContainer& reward);
    void OnClick_PopupReward_OK();

    bool HoldsGoodsNow() const override { return RewardPopupMgr::Static && RewardPopupMgr::Static->HoldsUngranted(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    std::string NameOfGoods() const;

    Ref<QvUITextFromTable> m_textExplanation;
    std::vector<Ref<Image>> m_arrIcon; // by eREWARD_TYPE
    Ref<Text> m_textAmount;
    Ref<Button> m_btnOK;

    eREWARD_TYPE m_eType = eREWARD_TYPE::UNKNOWN;
    int32_t m_iAmount = 0;
    int32_t m_iID = 0;
    int32_t m_iSubID = 0;
};

} // namespace kv
