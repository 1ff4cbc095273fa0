/*
 * Fills and shows the popup for a wave's extra reward, either as a preview or in earnest.
 * PopupOpen sets the texts, icons and button before it shows the node, and ShowGoods asks
 * StageNavigation for the kind and multiple of the reward. Nothing is granted here: both buttons
 * are passed on to QvGameMaster.
 */
#include "live/rewards/Popup_AddClearReward.h"

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "director/lobby/StageNavigation.h"
#include "engine/ui/Widgets.h"
#include "live/rewards/Goods.h"
#include "live/rewards/RewardTexts.h"

namespace kv {

using namespace RewardTexts;

COMPONENT(Popup_AddClearReward, FIELD(m_objGold), FIELD(m_objGem), FIELD(m_imageKnight), FIELD(m_textCongratulations),
          FIELD(m_textRewardType), FIELD(m_textCount), FIELD(m_textGet), FIELD(m_textWaveClearMsg), FIELD(m_buttonAd),
          METHOD(On_Click_Popup_Close), METHOD(ON_CLICK_ADD_CLEAR_REWARD_AD))

void Popup_AddClearReward::PopupOpen(int waveNum, bool bOnlyExplain) {
    const QvData& data = *QvData::Static;
    m_bOnlyExplain = bOnlyExplain;
    ShowGoods(waveNum);
    m_textWaveClearMsg->SetText(
        Format("{0} {1} {2} {3}", data.GetString(kWave), waveNum, data.GetString(kClear), data.GetString(kReward)));
    // The popup is reused, so both modes write the congratulations and the button; a preview would
    // otherwise leave its mark on the next real opening.
    m_textCongratulations->SetText(bOnlyExplain ? "" : data.GetString(kCongratulations));
    m_buttonAd->interactable = !bOnlyExplain;
    node->Show();
}

void Popup_AddClearReward::ShowGoods(int waveNum) {
    using enum StageNavigation::RewardType;
    const QvData& data = *QvData::Static;
    const StageNavigation::RewardType kind = StageNavigation::GetRewardType(waveNum);
    const int32_t multiple = StageNavigation::GetRewardMultiple();
    const std::string received = data.GetString(kReceived);

    // All three icons are switched at each opening, so that the one of an earlier reward goes
    // away.
    m_objGold->SetActive(kind == GOLD);
    m_objGem->SetActive(kind == GEM);
    m_imageKnight->node->SetActive(kind == BULLET);
    if (kind == GOLD) {
        // Widened before the multiplication: 1,500,000,000 times 2 is 3,000,000,000, more than a
        // signed 32-bit number can hold.
        const int64_t gold = int64_t{data.GetRecentStageMinGold(waveNum)} * multiple;
        ShowTexts(kGold, QvGameMaster::SetDigitWithScaling(gold), received);
    } else if (kind == GEM) {
        ShowTexts(kGems, std::to_string(data.GetWaveReward(waveNum) * multiple), received);
    } else if (kind == BULLET) {
        // The multiple plays no part for a knight; the number shown is the knight's power.
        const int32_t knight = Goods::StrongestKnight();
        m_imageKnight->sprite = Goods::IconOfKnight(knight);
        ShowTexts(kPower, std::to_string(data.GetAmmo().GetPower(knight)), data.GetString(kKnight) + received);
    }
}

void Popup_AddClearReward::ShowTexts(int32_t kindText, const std::string& count, const std::string& get) {
    m_textRewardType->SetText(QvData::Static->GetString(kindText));
    m_textCount->SetText(count);
    m_textGet->SetText(get);
}

void Popup_AddClearReward::On_Click_Popup_Close() {
    QvGameMaster::Static->ON_CLICK_ADD_CLEAR_REWARD_CLOSE();
}

void Popup_AddClearReward::ON_CLICK_ADD_CLEAR_REWARD_AD() {
    QvGameMaster::Static->ON_CLICK_ADD_CLEAR_REWARD_AD();
}

} // namespace kv
