#pragma once

#include "live/events/EventMgr.h"
#include "live/missions/DailyMissionStatus.h"

#include <deque>

namespace kv {

class AlphaTween;
class Image;
class PositionTween;
class QvUITextFromTable;
class ScaleTween;
class Text;
enum class QvSpellType;

// The four daily missions. The server keeps the counts: this reports each action, and changes only with an answer.
// It works while its panel is hidden, and does nothing before the first status has arrived.
class DailyMissionMgr : public Component {
    DECLARE_COMPONENT(DailyMissionMgr, Component);

public:
    using Answer = QwSocket::ResultMissionResponse;

    void Initialize();
    void OnTabOpened();
    void Refresh() { ResetUI(true); }
    void ReadAnew(); // clears the rows and reads the status, as the panel's opening does

    void OnClick_GetReward_1() { TryApplyReward(eDAILY_MISSION::KNIGHT_GET); }
    void OnClick_GetReward_2() { TryApplyReward(eDAILY_MISSION::USE_PRINCESS_SKILL); }
    void OnClick_GetReward_3() { TryApplyReward(eDAILY_MISSION::STAGE_CLEAR); }
    void OnClick_OpenMissionCompletePopup();
    void OnClick_Go1();
    void OnClick_Go2();
    void OnClick_Go3() { OnClick_Go2(); }
    void On_Click_Popup_Close();

    void EVENT_NET_RECEIVE_DAILY_MISSION_STATUS(const Answer& answer);
    void EVENT_NET_RECEIVE_DAILY_MISSION_PROGRESS(const Answer& answer);
    void EVENT_NET_RECEIVE_DAILY_MISSION_REWARD(const Answer& answer);
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items);
    void EVENT_DAILY_MISSION_KNIGHT_GET(int count);
    void EVENT_PRINCESS_SKILL(bool enable, QvSpellType spell);
    void EVENT_DAILY_MISSION_STAGE_CLEAR();
    void EVENT_DAILY_MISSION_COMPLETE(bool adWatched);
    void EVENT_EVENT_OPEN(eEVENT event);
    void EVENT_EVENT_CLOSE(eEVENT event) { EVENT_EVENT_OPEN(event); }

    // The counters as the panel last read them; none before the first status has arrived. They are the game day's on
    // which they were read: the server starts each day's anew.
    const std::optional<DailyMissionStatus>& Status() const { return m_DailyMissionStatus; }
    bool IsStatusOfToday() const;

    // Grants a reward without the server's knowledge: bind it to nothing.
    void ApplyReward(eDAILY_MISSION mission);

private:
    // DailyMissionMgr.cpp
    void OnEnable() override;
    void OnDisable() override;
    void TryApplyProgress(eDAILY_MISSION mission, uint32_t count);
    void ApplyProgress(eDAILY_MISSION mission);
    static void ShowProgressNoti(eDAILY_MISSION mission, uint32_t current, uint32_t goal);
    bool MayClaim(eDAILY_MISSION mission) const;
    void TryApplyReward(eDAILY_MISSION mission);
    void RequestConfirm_ApplyReward(eDAILY_MISSION mission);
    void SendOldestClaim();
    void FinishClaim();
    void OnConfirmRefused(ItemActionType action);
    void MarkRewarded(eDAILY_MISSION mission);

    // DailyMissionView.cpp
    void InitializeUI();
    void ResetUI(bool animateBars);
    void DrawGoods(size_t row);
    void DrawProgress(size_t row, bool animateBar);
    void DrawTrack();
    void DrawTrackMark(size_t mark, bool earned, bool received);
    void ShowAmount(size_t row, int32_t amount);
    void ShowCompleteEffect(size_t row);
    Routine CoroutineFillGauge(size_t row, float target);
    Routine CoroutineDeactivateTextEffect(size_t row);

    struct Claim {
        eDAILY_MISSION mission;
        UserItem reward;
    };

    QwSocket::UserMission m_UserMission;
    std::optional<DailyMissionStatus> m_DailyMissionStatus;
    DateTime statusUntil; // the day change after its reading, in UTC

    // An echo does not name its mission, so only the oldest claim is with the server at any time.
    std::deque<Claim> claims;
    eDAILY_MISSION m_eMissionIndexOfRequestConfirm = eDAILY_MISSION::KNIGHT_GET;

    // The rows, by eDAILY_MISSION. The all-clear has no Go button: a lock stands in its place until it is complete.
    std::vector<Ref<Text>> m_arrTextMissionExplanation, m_arrTextRewardAmount, m_arrTextRewardAmount_Effect;
    std::vector<Ref<Text>> m_arrTextProgressCur, m_arrTextProgressTotal;
    std::vector<Ref<Node>> m_arrObjIconGold, m_arrObjIconGem, m_arrObjTextEffect, m_arrObjCompleteEffect;
    std::vector<Ref<Node>> m_arrObjBtnGo, m_arrObjBtnGet, m_arrObjComplete;
    Ref<Node> m_objAllClearLock;
    std::vector<Ref<PositionTween>> m_arrTweenPosReward;
    std::vector<Ref<AlphaTween>> m_arrTweenAlphaReward, m_arrTweenAlphaComplete;
    std::vector<Ref<Image>> m_arrImgProgressBar;

    // The track above them. Its first three marks count completions, whichever missions those are.
    std::vector<Ref<Node>> m_arrObjRewardGet, m_arrObjRewardCurrent, m_arrObjRewardReceived;
    std::vector<Ref<ScaleTween>> m_arrTweenScaleRewardCurrent;
    Ref<Image> m_imgProgressBar;
    Ref<QvUITextFromTable> m_textRemainTime;
};

} // namespace kv
