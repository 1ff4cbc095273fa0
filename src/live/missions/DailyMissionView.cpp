// How the mission panel draws its rows and its track.

#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxUtil.h"
#include "framework/localization/QvUITextFromTable.h"
#include "live/missions/DailyMissionMgr.h"
#include "live/missions/MissionTable.h"

namespace kv {
namespace {

constexpr auto kAllClear = size_t(eDAILY_MISSION::ALL_CLEAR);
// The index runs from 0 to 4, hence five entries for four missions.
constexpr std::array kTrackFill = {0.044f, 0.2822f, 0.52f, 0.757f, 1.0f}; // by the number of complete missions
constexpr Vec3 kHighlightScale{0.8f, 0.8f, 1};
constexpr float kGaugeSeconds = 1;
constexpr float kTextEffectSeconds = 1;

} // namespace

COMPONENT_SECTION(DailyMissionMgr, View, FIELD(m_arrTextMissionExplanation), FIELD(m_arrTextRewardAmount),
                  FIELD(m_arrTextRewardAmount_Effect), FIELD(m_arrTextProgressCur), FIELD(m_arrTextProgressTotal),
                  FIELD(m_arrObjIconGold), FIELD(m_arrObjIconGem), FIELD(m_arrObjTextEffect),
                  FIELD(m_arrObjCompleteEffect), FIELD(m_arrObjBtnGo), FIELD(m_arrObjBtnGet), FIELD(m_arrObjComplete),
                  FIELD(m_objAllClearLock), FIELD(m_arrTweenPosReward), FIELD(m_arrTweenAlphaReward),
                  FIELD(m_arrTweenAlphaComplete), FIELD(m_arrImgProgressBar), FIELD(m_arrObjRewardGet),
                  FIELD(m_arrObjRewardCurrent), FIELD(m_arrObjRewardReceived), FIELD(m_arrTweenScaleRewardCurrent),
                  FIELD(m_imgProgressBar), FIELD(m_textRemainTime))

void DailyMissionMgr::InitializeUI() {
    for (size_t row = 0; row < kMissionCount; ++row) {
        DrawGoods(row);
        // Has to follow DrawGoods, which writes the real amount into the same texts.
        ShowAmount(row, 0);
        m_arrTextRewardAmount[row]->node->Hide();
        m_arrTextProgressCur[row]->SetText("0");
        m_arrTextProgressTotal[row]->SetText("0");
        m_arrImgProgressBar[row]->fillAmount = 0;
    }
    // With both kinds of button hidden, nothing can be claimed or left for until a status has been
    // drawn.
    for (const auto* nodes : {&m_arrObjBtnGet, &m_arrObjBtnGo, &m_arrObjComplete, &m_arrObjRewardGet,
                              &m_arrObjRewardCurrent, &m_arrObjRewardReceived})
        JxUtil::ActivateGameObject(*nodes, false);
    m_objAllClearLock->Hide();
}

void DailyMissionMgr::ResetUI(bool animateBars) {
    // Without a status the rows stay as InitializeUI left them.
    if (!m_DailyMissionStatus)
        return;
    for (size_t row = 0; row < kMissionCount; ++row) {
        DrawGoods(row);
        DrawProgress(row, animateBars);
    }
    // The badge goes out here only when all four counts are 0, as on a fresh day. Lighting it is
    // left to ApplyProgress.
    if (std::ranges::count(m_DailyMissionStatus->mis_cnt, 0u) == kMissionCount)
        JxEventListener::Broadcast("EVENT_UI_ACTIVATE_NEWMARK_DAILY_MISSION", false);
    DrawTrack();
}

void DailyMissionMgr::DrawGoods(size_t row) {
    const std::optional<UserItem> reward = MissionTable::Reward(eDAILY_MISSION(row));
    const bool paysGems = reward && reward->item_type == ItemType::GEM;
    m_arrTextMissionExplanation[row]->SetText(MissionTable::Explanation(eDAILY_MISSION(row)));
    m_arrObjIconGem[row]->SetActive(paysGems);
    // A mission without a reward shows the gold icon and an amount of 0.
    m_arrObjIconGold[row]->SetActive(!paysGems);
    ShowAmount(row, reward ? reward->item_qty : 0);
    // Each draw ends any effect still showing in the row, and so also clears one that was started
    // while the panel was hidden.
    m_arrTextRewardAmount_Effect[row]->node->Hide();
    m_arrObjTextEffect[row]->Hide();
    m_arrObjCompleteEffect[row]->Hide();
}

void DailyMissionMgr::ShowAmount(size_t row, int32_t amount) {
    m_arrTextRewardAmount[row]->SetText(std::to_string(amount));
    // For 10 the row reads "10" and its effect "+10".
    m_arrTextRewardAmount_Effect[row]->SetText("+" + std::to_string(amount));
}

void DailyMissionMgr::DrawProgress(size_t row, bool animateBar) {
    const DailyMissionStatus& status = *m_DailyMissionStatus;
    const bool complete = status.IsComplete(row);
    const bool rewarded = status.GetRewarded(row);
    m_arrTextRewardAmount[row]->node->SetActive(!rewarded);
    m_arrTextProgressCur[row]->SetText(std::to_string(status.GetProgress(row)));
    m_arrTextProgressTotal[row]->SetText(std::to_string(status.GetGoal(row)));
    // A routine is started only on a node that is active with all its parents. When no animation
    // is asked for, the bar keeps the fill it has.
    if (animateBar && node->IsActiveInHierarchy()) {
        // Testing complete first keeps a goal of 0 out of the division and a count above the goal
        // from passing 1. A count of 3 out of 4 gives 0.75.
        const float share = complete ? 1 : float(status.GetProgress(row)) / float(status.GetGoal(row));
        StartRoutine(&DailyMissionMgr::CoroutineFillGauge, row, share);
    }

    // A complete row shows either the done mark or the Get button, depending on the reward; an
    // incomplete one shows neither, but the Go button or the lock.
    m_arrObjComplete[row]->SetActive(complete && rewarded);
    m_arrObjBtnGet[row]->SetActive(complete && !rewarded);
    // Undoes the switching off in TryApplyReward, so a refused request can be tried again.
    m_arrObjBtnGet[row]->Get<Button>()->interactable = true;
    if (row != kAllClear)
        m_arrObjBtnGo[row]->SetActive(!complete);
    else
        m_objAllClearLock->SetActive(!complete);
}

void DailyMissionMgr::DrawTrack() {
    const DailyMissionStatus& status = *m_DailyMissionStatus;
    size_t complete = 0;
    size_t rewarded = 0;
    for (size_t i = 0; i < kAllClear; ++i) {
        complete += status.IsComplete(i);
        rewarded += status.GetRewarded(i);
    }
    // Two missions complete give index 2 and a fill of 0.52; with the all-clear as well as the
    // three, index 4 fills the track.
    m_imgProgressBar->fillAmount = kTrackFill[complete + status.IsComplete(kAllClear)];
    // The marks fill up from the first, by number and not by mission. With two complete and one of
    // them rewarded, mark 0 is received, mark 1 is highlighted and mark 2 is neither.
    for (size_t mark = 0; mark < kAllClear; ++mark)
        DrawTrackMark(mark, mark < complete, mark < rewarded);
    DrawTrackMark(kAllClear, status.IsComplete(kAllClear), status.GetRewarded(kAllClear));
}

void DailyMissionMgr::DrawTrackMark(size_t mark, bool earned, bool received) {
    m_arrObjRewardGet[mark]->Show();
    m_arrObjRewardReceived[mark]->SetActive(earned && received);
    m_arrObjRewardCurrent[mark]->SetActive(earned && !received);
    if (earned && !received) {
        m_arrObjRewardCurrent[mark]->SetLocalScale(kHighlightScale);
        m_arrTweenScaleRewardCurrent[mark]->Restart();
    }
}

Routine DailyMissionMgr::CoroutineFillGauge(size_t row, float target) {
    const Ref<Image> bar = m_arrImgProgressBar[row];
    // The fill grows evenly from 0, whatever the bar showed before: for a target of 0.75 it stands
    // at 0.375 after half a second.
    for (float elapsed = 0; elapsed < kGaugeSeconds; elapsed += Time::Delta()) {
        bar->fillAmount = target * elapsed / kGaugeSeconds;
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the target, so the exact value is set afterwards.
    bar->fillAmount = target;
}

void DailyMissionMgr::ShowCompleteEffect(size_t row) {
    // The plain amount makes way for the effect's text, which shows the same amount with a plus.
    m_arrTextRewardAmount[row]->node->Hide();
    m_arrTextRewardAmount_Effect[row]->node->Show();
    m_arrObjTextEffect[row]->Show();
    m_arrTweenPosReward[row]->Restart();
    m_arrTweenAlphaReward[row]->Restart();
    m_arrObjCompleteEffect[row]->Show();
    m_arrTweenAlphaComplete[row]->Restart();
    // On a hidden panel no routine runs, and the effect's text stays until DrawGoods hides it.
    if (node->IsActiveInHierarchy())
        StartRoutine(&DailyMissionMgr::CoroutineDeactivateTextEffect, row);
}

Routine DailyMissionMgr::CoroutineDeactivateTextEffect(size_t row) {
    co_await Seconds(kTextEffectSeconds);
    // This ends only the text. The complete effect stays on until the next DrawGoods or until the
    // tab is opened.
    m_arrObjTextEffect[row]->Hide();
}

} // namespace kv
