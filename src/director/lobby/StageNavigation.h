#pragma once

#include "engine/Engine.h"

namespace kv {

class Image;
class Text;

// The lobby's bar: the page of ten waves that the player is on, with the extra reward of every fifth.
class StageNavigation : public Component, public Published<StageNavigation> {
    DECLARE_COMPONENT(StageNavigation, Component);

public:
    enum class RewardType { NONE = -1, GOLD, GEM, BULLET, END };

    static constexpr int m_addRewardWavePer = 5;
    static constexpr int m_maxSlotCount = 10;
    static constexpr int m_objSlotRewardCount = m_maxSlotCount / m_addRewardWavePer;
    static constexpr float m_rewardObjPosY = 73;
    static constexpr int m_rewardMultiple = 2;

    static RewardType GetRewardType(int wave);
    static bool IsAddReward(); // for the best wave
    static int GetRewardMultiple() { return m_rewardMultiple; }

    void CreateSlot();
    void EVENT_REFRESH_STAGE_NAVIGATION_INFO();

private:
    void OnCreate() override;
    void OnStart() override { CreateSlot(); }

    Ref<Node> m_startPosition, m_endPosition; // of the first and the last slot
    Ref<Node> m_parentSlot;
    Ref<Node> m_prefabNaviSlot, m_prefabRewardSlot;
    std::vector<Ref<Node>> m_listObjSlot, m_listObjSlotReward;
};

// One wave of the bar: cleared, current or locked.
class StageNavigationSlot : public Component {
    DECLARE_COMPONENT(StageNavigationSlot, Component);

public:
    void SetInfo(int iCurWave, int iSlotWave);

private:
    Ref<Node> m_objLock, m_objCurrent, m_objClear;
    Ref<Text> m_textLockWave, m_textCurrentWave, m_textClearWave;
};

// The marker over a wave whose extra reward is still to be won.
class StageNavigationRewardSlot : public Component {
    DECLARE_COMPONENT(StageNavigationRewardSlot, Component);

public:
    void SetInfo(int iCurWave, int iSlotWave, StageNavigation::RewardType rewardType);
    void ON_CLICK_REWARD_EXPALIN() {}

private:
    Ref<Node> m_objRecived, m_objGet;
    std::vector<Ref<Node>> m_objRecivedIcon, m_objGetIcon; // by reward type
    Ref<Image> m_imageRecivedKnight, m_imageGetKnight;
    int m_iSlotWave = 0;
};

} // namespace kv
