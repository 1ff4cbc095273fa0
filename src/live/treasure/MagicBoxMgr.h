#pragma once

#include "engine/Engine.h"
#include "engine/scene/Layers.h"
#include "server/protocol/Records.h"

namespace kv {

class Animator;
class BoxCollider;

// These are also the names of the box's clips.
enum class eBOX_STATE { Idle, open, reward, close, game_start, game_end };

// The box in the lobby that fills with gold and gems for up to eight hours. The server keeps only the time and the
// wave at which it began; the amounts are worked out here.
class MagicBoxMgr : public Component, public Published<MagicBoxMgr> {
    DECLARE_COMPONENT(MagicBoxMgr, Component);

public:
    void GetRecentSaveData();
    Task<> ResumeAsync();
    void SetMagicBoxStatus(const QwSocket::RewardTreasureResponse& response);
    void RequestConfirm_ApplyReward(); // the amounts stand still until the echo
    void OnClick_CloseMagicBoxPopup();

    void EVENT_PRINCESS_ANIMATION(const std::string& clip);
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items);

    float StockGoldAmount() const { return m_fGoldAmount; }
    uint32_t StockSeconds() const { return m_uiCurStockTime; } // of filling, as the box shows them
    float StockGemAmount() const { return m_fGemAmount; }
    float GoldStockAmountEachHour() const { return m_fGoldAmountForEachHour; }
    float GemStockAmountEachHour() const { return m_fGemAmountForEachHour; }
    float GetStockAmountEachSecond_Gold(); // of the current wave
    static float GoldPerHourAt(uint32_t wave);
    float GetStockAmountEachSecond_Gem() const { return m_fGemAmountForEachSecond; }
    float GetGoldMax();
    float GetGemMax() const { return m_fGemMax; }
    void InitializeMagicBox(); // empties it

    // These grant without the server's knowledge: bind them to nothing.
    void GetReward();
    void ApplyReward();

    void EVENT_NET_RECEIVE_TIME_BOX_INFO(bool success); // never registered

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void ApplyStockTimeReward();
    void SetAmounts(float gold, float gems);
    Routine CoroutineStockReward();
    void StartOver();
    void PriceClaim();
    void ApplyReward(const std::vector<UserItem>& items);
    bool IsEmpty() const { return m_fGoldAmount < 1 && m_fGemAmount < 1; }
    bool IsTapped() const;
    void Play(eBOX_STATE state, float fadeSeconds);
    Routine CoroutineOpenPopup();
    Routine CoroutineBoxIdleAnim();
    Routine CoroutineBoxAnim(eBOX_STATE state, float delay);

    Ref<Animator> m_animation;
    Ref<BoxCollider> m_collider;
    float m_fGemAmountForEachHour = 1;
    float m_fGemMax = 8.01f; // a little over, so that a full box is never truncated to 7
    uint32_t m_iSecondsForEightHour = 28800;
    uint32_t m_iSecondsForOneHour = 3600;

    float m_fGoldAmount = 0;
    float m_fGemAmount = 0;
    float m_fGoldAmountForEachHour = 0;
    float m_fGoldAmountForEachSecond = 0;
    float m_fGemAmountForEachSecond = 0;
    uint32_t m_uiCurStockTime = 0;
    uint32_t m_uiWavePrev = 1; // at which the box began to fill
    uint32_t m_uiWaveCur = 0;  // of the gold rates
    int32_t m_iReward_Gold = 0;
    int32_t m_iReward_Gem = 0;
    LayerMask m_iTargetLayer;
    eBOX_STATE m_eBoxState = eBOX_STATE::Idle;
};

} // namespace kv
