/*
 * Shows the box's running amounts and sends the player's claim. Enabling the popup locks the claim
 * button and the back key, then asks MagicBoxMgr for fresh data; the info event lifts the lock and
 * starts a loop that repaints the stock every second. A claim locks both again and goes out
 * through QvNetManager, and its answer closes the popup. The amounts are only read from
 * MagicBoxMgr here, never changed.
 */
#include "live/treasure/Popup_TimeRewards.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "live/Panels.h"
#include "live/treasure/MagicBoxMgr.h"
#include "platform/QvNetManager.h"

namespace kv {
namespace {

constexpr int32_t kPerHourText = 10191;

// The cast drops the fraction, so 7.9 gems are shown as 7 and a gem counts only once it is
// complete.
std::string Whole(float amount) {
    return QvGameMaster::SetDigitWithScaling(int64_t(amount));
}

std::string PerHour(const FormatArg& amount) {
    return QvData::Static->GetString(kPerHourText, amount);
}

} // namespace

COMPONENT(Popup_TimeRewards, FIELD(m_textEachHourGold), FIELD(m_textEachHourGem), FIELD(m_textStockGold),
          FIELD(m_textStockGem), FIELD(m_btnGet), METHOD(OnClick_Get), METHOD(OnClick_Exit),
          METHOD(EVENT_NET_RECEIVE_TIME_BOX_INFO), METHOD(EVENT_NET_RECEIVE_TIME_BOX_REWARD))

void Popup_TimeRewards::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_NET_RECEIVE_TIME_BOX_INFO", "EVENT_NET_RECEIVE_TIME_BOX_REWARD"});
}

void Popup_TimeRewards::OnEnable() {
    if (!MagicBoxMgr::Static)
        return;
    // The lock comes before the request, so that even an immediate answer finds it in place and
    // can lift it.
    WaitForServer(true);
    InitializeUI();
    MagicBoxMgr::Static->GetRecentSaveData();
}

void Popup_TimeRewards::OnDisable() {
    StopRoutine(&Popup_TimeRewards::CoroutineRefreshInfo);
    Panels::ShowBanner(false);
}

// The application fetches the stock again when it returns.
void Popup_TimeRewards::OnPause(bool paused) {
    if (!paused && IsLive() && MagicBoxMgr::Static)
        InitializeUI();
}

void Popup_TimeRewards::WaitForServer(bool waiting) {
    m_btnGet->interactable = !waiting;
    Panels::HoldBackKey(waiting);
}

void Popup_TimeRewards::InitializeUI() {
    // The gem rate stands in the box from the start, but its gold rate begins at 0 and has to wait
    // for the answer.
    m_textEachHourGold->SetText(PerHour(0));
    m_textEachHourGem->SetText(PerHour(MagicBoxMgr::Static->GemStockAmountEachHour()));
    m_textStockGold->SetText("0");
    m_textStockGem->SetText("0");
}

void Popup_TimeRewards::EVENT_NET_RECEIVE_TIME_BOX_INFO(bool success) {
    // Unlocking precedes the tests, or a failed answer would leave the back key held.
    WaitForServer(false);
    if (success && IsLive() && MagicBoxMgr::Static)
        RefreshPopup();
}

void Popup_TimeRewards::RefreshPopup() {
    m_textEachHourGold->SetText(PerHour(Whole(MagicBoxMgr::Static->GoldStockAmountEachHour())));
    m_textEachHourGem->SetText(PerHour(Whole(MagicBoxMgr::Static->GemStockAmountEachHour())));
    // Restarting keeps a second answer from adding a second loop.
    RestartRoutine(&Popup_TimeRewards::CoroutineRefreshInfo);
    Panels::ShowBanner(true);
}

Routine Popup_TimeRewards::CoroutineRefreshInfo() {
    while (MagicBoxMgr::Static) {
        m_textStockGold->SetText(Whole(MagicBoxMgr::Static->StockGoldAmount()));
        m_textStockGem->SetText(Whole(MagicBoxMgr::Static->StockGemAmount()));
        co_await Seconds(1);
    }
}

void Popup_TimeRewards::OnClick_Get() {
    WaitForServer(true);
    if (QvNetManager::Static)
        QvNetManager::Static->Send_GetRewardTreasure(uint32_t(QvInven::Static->waveCurrent));
}

// The result is ignored: a refused claim closes the popup too.
void Popup_TimeRewards::EVENT_NET_RECEIVE_TIME_BOX_REWARD(bool /*success*/) {
    Panels::HoldBackKey(false);
    if (IsLive())
        OnClick_Exit();
}

void Popup_TimeRewards::OnClick_Exit() {
    QvGameMaster::Static->ON_CLICK_MAGIC_BOX_POPUP_CLOSE();
}

} // namespace kv
