/*
 * Fills a treasure box with gold and gems second by second up to a cap, and pays the contents out
 * on a claim. SetMagicBoxStatus takes the time away from the server's answer, ApplyStockTimeReward
 * turns it into amounts, and CoroutineStockReward goes on from there. A claim stops the filling
 * and sends the priced amounts; the server's confirmation then empties the box, restarts the
 * filling and grants what was confirmed. The box's animations run beside this and share
 * m_eBoxState, so the idle routine is stopped before another animation takes over.
 */
#include "live/treasure/MagicBoxMgr.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Pointer.h"
#include "framework/JxEventListener.h"
#include "live/Panels.h"
#include "live/rewards/Goods.h"
#include "platform/QvNetManager.h"
#include "shop/requests/ItemRequests.h"

namespace kv {
namespace {

// Wave gold of 5000 fills the box at 1000 an hour.
constexpr float kHourlyShareOfWaveGold = 0.2f;
constexpr float kTapReach = 1000;
constexpr float kQuickFade = 0.1f;
constexpr float kLidSeconds = 0.5f;

uint32_t CurrentWave() {
    return uint32_t(QvInven::Static->waveCurrent);
}

void LockInput(bool locked) {
    QvGameMaster::Static->PreventInput = locked;
    Panels::HoldBackKey(locked);
}

} // namespace

COMPONENT(MagicBoxMgr, FIELD(m_animation), FIELD(m_collider), FIELD(m_fGemAmountForEachHour), FIELD(m_fGemMax),
          FIELD(m_iSecondsForEightHour), FIELD(m_iSecondsForOneHour), METHOD(EVENT_PRINCESS_ANIMATION),
          METHOD(EVENT_RECEIVE_SERVER_CONFIRM), PROBE(m_eBoxState, self.m_eBoxState),
          PROBE(gold, int(self.m_fGoldAmount)), PROBE(gems, int(self.m_fGemAmount)))

void MagicBoxMgr::OnCreate() {
    Static = this;
    JxEventListener::AddListeners(this, {"EVENT_PRINCESS_ANIMATION", "EVENT_RECEIVE_SERVER_CONFIRM"});
    m_iTargetLayer = Layers::Mask({"MagicBox"});
    m_fGemAmountForEachSecond = m_fGemAmountForEachHour / float(m_iSecondsForOneHour);
}

void MagicBoxMgr::OnEnable() {
    RestartRoutine(&MagicBoxMgr::CoroutineBoxIdleAnim);
    InitializeMagicBox();
    GetRecentSaveData();
}

// Filling

void MagicBoxMgr::InitializeMagicBox() {
    m_uiCurStockTime = 0;
    m_fGoldAmount = m_fGemAmount = 0;
    m_iReward_Gold = m_iReward_Gem = 0;
}

void MagicBoxMgr::GetRecentSaveData() {
    if (QvNetManager::Static)
        QvNetManager::Static->Send_GetTreasure(CurrentWave());
}

Task<> MagicBoxMgr::ResumeAsync() {
    // During a battle nothing is requested. Without a game master, the game counts as not in
    // battle.
    const bool inBattle = QvGameMaster::Static && QvGameMaster::Static->GetState() == QvGameMaster::State::ON_GAME;
    if (!inBattle && QvNetManager::Static)
        co_await QvNetManager::Static->GetTreasure(CurrentWave());
}

void MagicBoxMgr::SetMagicBoxStatus(const QwSocket::RewardTreasureResponse& response) {
    // A failed answer at most plays the closing of the box; the amounts and the filling stay as
    // they were.
    if (!response.success)
        return OnClick_CloseMagicBoxPopup();
    m_uiCurStockTime = response.treasure.seconds;
    // No finished stages count as wave 1, so the rate is never looked up for wave 0.
    m_uiWavePrev = std::max(response.treasure.stages, 1u);
    ApplyStockTimeReward();
    // Restarted rather than started: a second routine beside the first would fill the box at twice
    // the rate.
    RestartRoutine(&MagicBoxMgr::CoroutineStockReward);
}

// The time away is worth the mean of the rates at its two ends.
void MagicBoxMgr::ApplyStockTimeReward() {
    // At 100 and 300 gold an hour the mean is 200, so 7200 seconds, at 3600 to the hour, give 400
    // before the cap.
    const float perHour = (GoldPerHourAt(m_uiWavePrev) + GoldPerHourAt(CurrentWave())) * 0.5f;
    const auto seconds = float(m_uiCurStockTime);
    SetAmounts(perHour / float(m_iSecondsForOneHour) * seconds, m_fGemAmountForEachSecond * seconds);
}

void MagicBoxMgr::SetAmounts(float gold, float gems) {
    m_fGoldAmount = std::max(std::min(gold, GetGoldMax()), 0.0f);
    m_fGemAmount = std::max(std::min(gems, GetGemMax()), 0.0f);
}

Routine MagicBoxMgr::CoroutineStockReward() {
    // A full box needs no filling. Without this check the do loop would still add one more second
    // and run the closing steps again.
    if (m_uiCurStockTime >= m_iSecondsForEightHour)
        co_return;
    do {
        co_await Seconds(1);
        // The gold rate is asked for anew each second, so a new wave counts from the next tick on.
        SetAmounts(m_fGoldAmount + GetStockAmountEachSecond_Gold(), m_fGemAmount + m_fGemAmountForEachSecond);
    } while (++m_uiCurStockTime < m_iSecondsForEightHour);

    // The sums may have fallen a hair short of their caps, which truncation would turn into a whole unit.
    m_uiCurStockTime = m_iSecondsForEightHour;
    m_fGemAmount = m_fGemMax;
    m_fGoldAmount += GetStockAmountEachSecond_Gold();
}

float MagicBoxMgr::GetStockAmountEachSecond_Gold() {
    // The table is read only when the wave has changed; otherwise the cached rate serves. Both the
    // filling and the gold cap come through here, so both follow the current wave.
    if (m_uiWaveCur != CurrentWave()) {
        m_uiWaveCur = CurrentWave();
        m_fGoldAmountForEachHour = GoldPerHourAt(m_uiWaveCur);
        m_fGoldAmountForEachSecond = m_fGoldAmountForEachHour / float(m_iSecondsForOneHour);
    }
    return m_fGoldAmountForEachSecond;
}

float MagicBoxMgr::GoldPerHourAt(uint32_t wave) {
    return float(QvData::Static->GetRecentStageMinGold(int32_t(wave))) * kHourlyShareOfWaveGold;
}

float MagicBoxMgr::GetGoldMax() {
    return GetStockAmountEachSecond_Gold() * float(m_iSecondsForEightHour);
}

void MagicBoxMgr::StartOver() {
    InitializeMagicBox();
    RestartRoutine(&MagicBoxMgr::CoroutineStockReward);
}

// Claiming

void MagicBoxMgr::PriceClaim() {
    // Truncated before doubling: 99.9 gold becomes 99, and 198 while the event is open.
    m_iReward_Gold = Goods::WithEventBonus(ItemType::GOLD, int32_t(m_fGoldAmount));
    m_iReward_Gem = Goods::WithEventBonus(ItemType::GEM, int32_t(m_fGemAmount));
}

void MagicBoxMgr::RequestConfirm_ApplyReward() {
    // The filling stops so that the contents stand still while the server decides. ApplyReward
    // starts it again through StartOver.
    StopRoutine(&MagicBoxMgr::CoroutineStockReward);
    PriceClaim();
    ItemRequests::Send(ItemActionType::TIMEBOX_REWARD, {UserItem::Amount(ItemType::GOLD, m_iReward_Gold),
                                                        UserItem::Amount(ItemType::GEM, m_iReward_Gem)});
}

void MagicBoxMgr::EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
    if (action == ItemActionType::TIMEBOX_REWARD)
        ApplyReward(items);
}

void MagicBoxMgr::ApplyReward(const std::vector<UserItem>& items) {
    // This must come first: it clears the two totals, which then add up only the confirmed items.
    // Confirmed gold of 100 and 50 grants 150, whatever was priced.
    StartOver();
    for (const UserItem& item : items) {
        if (item.item_type == ItemType::GOLD)
            m_iReward_Gold += item.item_qty;
        else if (item.item_type == ItemType::GEM)
            m_iReward_Gem += item.item_qty;
    }
    Goods::GrantGold(m_iReward_Gold);
    Goods::GrantGems(m_iReward_Gem);
}

// The box in the scene

void MagicBoxMgr::OnFrame() {
    if (IsTapped() && !IsEmpty())
        StartRoutine(&MagicBoxMgr::CoroutineOpenPopup);
}

bool MagicBoxMgr::IsTapped() const {
    return Input::Pressed() && Pointer::IsFingerOnField() &&
           Physics::CastRay(Camera::Main()->ScreenRay(Input::Position()), m_iTargetLayer, kTapReach);
}

void MagicBoxMgr::Play(eBOX_STATE state, float fadeSeconds) {
    m_eBoxState = state;
    // The enumerator's name is also the animation's name, so renaming one in eBOX_STATE breaks its
    // animation.
    m_animation->CrossFade(EnumName(state), fadeSeconds);
}

Routine MagicBoxMgr::CoroutineOpenPopup() {
    // Left running, the idle routine would replace the open lid at its next check. Closing the
    // popup starts it again, through CoroutineBoxAnim.
    StopRoutine(&MagicBoxMgr::CoroutineBoxIdleAnim);
    Play(eBOX_STATE::open, kQuickFade);
    // Input stays locked over both waits, one second in all, and the popup opens halfway.
    LockInput(true);
    co_await Seconds(kLidSeconds);
    QvGameMaster::Static->ON_CLICK_MAGIC_BOX_POPUP_OPEN();
    co_await Seconds(kLidSeconds);
    LockInput(false);
}

// During a battle the box must stay away: only from there does it come back with its collider.
void MagicBoxMgr::OnClick_CloseMagicBoxPopup() {
    if (m_eBoxState != eBOX_STATE::game_start)
        RestartRoutine(&MagicBoxMgr::CoroutineBoxAnim, eBOX_STATE::close, 0.0f);
}

Routine MagicBoxMgr::CoroutineBoxIdleAnim() {
    for (;;) {
        co_await Seconds(1);
        const eBOX_STATE wanted = IsEmpty() ? eBOX_STATE::Idle : eBOX_STATE::reward;
        if (wanted != m_eBoxState)
            Play(wanted, kQuickFade);
    }
}

Routine MagicBoxMgr::CoroutineBoxAnim(eBOX_STATE state, float delay) {
    StopRoutine(&MagicBoxMgr::CoroutineBoxIdleAnim);
    // Set before the wait, so that whoever reads the state during the delay already sees the new
    // one. Play sets it again together with the animation.
    m_eBoxState = state;
    co_await Seconds(delay);
    Play(state, kQuickFade);
    RestartRoutine(&MagicBoxMgr::CoroutineBoxIdleAnim);
}

void MagicBoxMgr::EVENT_PRINCESS_ANIMATION(const std::string& clip) {
    const bool leaving = clip == "turn_back";
    // A "turn_front" counts only for a box that has left with "turn_back"; otherwise it is
    // ignored.
    const bool returning = clip == "turn_front" && m_eBoxState == eBOX_STATE::game_start;
    if (!leaving && !returning)
        return;
    StopRoutine(&MagicBoxMgr::CoroutineBoxIdleAnim);
    Play(leaving ? eBOX_STATE::game_start : eBOX_STATE::game_end, Animator::kDefaultCrossFade);
    if (m_collider)
        m_collider->SetEnabled(returning);
    if (returning)
        StartRoutine(&MagicBoxMgr::CoroutineBoxIdleAnim);
}

// Without the server

void MagicBoxMgr::GetReward() {
    PriceClaim();
    ApplyReward();
    JxEventListener::Broadcast("EVENT_REFRESH_UI");
}

void MagicBoxMgr::ApplyReward() {
    // Here the grants come before StartOver, which clears the totals they read. The overload for
    // confirmed items can start over first because it fills the totals afterwards.
    Goods::GrantGold(m_iReward_Gold);
    Goods::GrantGems(m_iReward_Gem);
    StartOver();
}

void MagicBoxMgr::EVENT_NET_RECEIVE_TIME_BOX_INFO(bool success) {
    if (!success)
        StartOver();
}

} // namespace kv
