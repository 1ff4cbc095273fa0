// The gem store and the gold store. Both pause the game, so all their timing is in real time or frames.

#include "data/GameSaveData.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "platform/services/JxAdHelper.h"
#include "sdk/Device.h"
#include "shop/ShopTexts.h"
#include "shop/requests/ItemRequests.h"
#include "shop/stores/GemPackDelivery.h"
#include "shop/stores/JxIApManager.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, GemStore, FIELD(storeGemRoot), FIELD(objectStoreGemFrontLayer),
                  FIELD(objectStoreMessage), FIELD(buttonShopGem), FIELD(buttonStoreGemWatchAd),
                  FIELD(imageStoreGemWatchAd), FIELD(textStoreGemHaveGem), FIELD(textStoreGemHaveGold),
                  FIELD(textStoreGemNumberFree), FIELD(textStoreGemAdRemainTime), FIELD(textStoreGemNumber0),
                  FIELD(textStoreGemNumber1), FIELD(textStoreGemNumber2), FIELD(textStoreGemNumber3),
                  FIELD(textStoreGemPrice0), FIELD(textStoreGemPrice1), FIELD(textStoreGemPrice2),
                  FIELD(textStoreGemPrice3), FIELD(objectMonthlySaleStartCenter), FIELD(objectMonthlySaleStoreTop),
                  FIELD(arrayObjectMonthlySaleAdd), METHOD(ON_CLICK_STORE_GEM), METHOD(ON_CLICK_STORE_GEM_CLOSE),
                  METHOD(ON_CLICK_STORE_GEM_BUY0), METHOD(ON_CLICK_STORE_GEM_BUY1), METHOD(ON_CLICK_STORE_GEM_BUY2),
                  METHOD(ON_CLICK_STORE_GEM_BUY3), METHOD(ON_CLICK_STORE_GEM_FREE),
                  METHOD(ON_CLICK_STORE_GEM_MESSAGE_CONFIRM), METHOD(EVENT_OPEN_STORE_GEM), METHOD(EVENT_STORE_BUY_GEM),
                  METHOD(EVENT_STORE_BUY_GEM_FAIL), METHOD(EVENT_STORE_INITIALIZED))

COMPONENT_SECTION(QvGameMaster, GoldStore, FIELD(storeGoldRoot), FIELD(buttonStoreGoldWatchAd),
                  FIELD(imageStoreGoldWatchAd), FIELD(textStoreGoldHaveGem), FIELD(textStoreGoldHaveGold),
                  FIELD(textStoreGoldNumberFree), FIELD(textStoreGoldAdRemainTime), FIELD(textStoreGoldChangeGold0),
                  FIELD(textStoreGoldChangeGold1), FIELD(textStoreGoldChangeGold2), FIELD(textStoreGoldChangeGold3),
                  FIELD(textStoreGoldUseGem0), FIELD(textStoreGoldUseGem1), FIELD(textStoreGoldUseGem2),
                  FIELD(textStoreGoldUseGem3), FIELD(buttonStoreGoldChangeGold0), FIELD(buttonStoreGoldChangeGold1),
                  FIELD(buttonStoreGoldChangeGold2), FIELD(buttonStoreGoldChangeGold3),
                  FIELD(imageStoreGoldChangeGold0), FIELD(imageStoreGoldChangeGold1), FIELD(imageStoreGoldChangeGold2),
                  FIELD(imageStoreGoldChangeGold3), METHOD(ON_CLICK_STORE_GOLD), METHOD(ON_CLICK_STORE_GOLD_CLOSE),
                  METHOD(ON_CLICK_STORE_GOLD_BUY0), METHOD(ON_CLICK_STORE_GOLD_BUY1), METHOD(ON_CLICK_STORE_GOLD_BUY2),
                  METHOD(ON_CLICK_STORE_GOLD_BUY3), METHOD(EVENT_OPEN_STORE_GOLD), METHOD(EVENT_STORE_BUY_GOLD))

namespace {

constexpr float kPurchasePatience = 10; // the gem store stays locked this long when no outcome arrives
constexpr float kUnlockDelay = 2;       // and this long after one

// A store's root together with the action that closes it, so that showing and hiding register and
// unregister the same one.
struct Store {
    void Show() const {
        root->Show();
        QvSceneManager::Static->RegisterClose(close);
    }
    void Hide() const {
        root->Hide();
        QvSceneManager::Static->UnregisterClose(close);
    }

    Ref<Node> root;
    Action close;
};

// Built anew for each call. Hide therefore unregisters another Action object than Show registered,
// and the two have to match by target and method.
Store GemStore(QvGameMaster& director) {
    return {director.storeGemRoot, Action(&director, &QvGameMaster::ON_CLICK_STORE_GEM_CLOSE)};
}

Store GoldStore(QvGameMaster& director) {
    return {director.storeGoldRoot, Action(&director, &QvGameMaster::ON_CLICK_STORE_GOLD_CLOSE)};
}

// Switching from one store to the other only hides the other's root. It does not go through
// LeaveStore, so the game stays paused and needGobackStore stays set until the player really
// leaves.
void EnterStore(const Store& store, const Store& other) {
    PlayerRecord::Report(ItemActionType::STAGE_SHOP);
    store.Show();
    other.Hide();
}

// The flag is cleared as it is read, so the way back to the knights is taken once and a later
// visit to a store does not repeat it.
void LeaveStore(QvGameMaster& director, const Store& store) {
    store.Hide();
    director.ResumeAfterShopping();
    if (std::exchange(director.needGobackStore, false))
        director.ON_CLICK_KNIGHT_MANAGE(false);
}

// The texts are given in slot order. valueOf is a plain function pointer, which takes static
// methods and lambdas without captures, but no lambda that captures.
void WritePacks(const std::array<Ref<Text>, JxIApManager::kPacks>& texts, std::string (*valueOf)(int slot)) {
    for (int slot = 0; slot < JxIApManager::kPacks; ++slot)
        texts[size_t(slot)]->SetText(valueOf(slot));
}

// Rewrites the offer in every frame until its routine is stopped. The widgets are taken by value
// because the routine outlives the call that starts it.
Routine RunAdOffer(Ref<Button> button, Ref<Image> image, Ref<Text> label) {
    for (;; co_await NextFrame()) {
        const bool adReady = JxAdHelper::Static->IsThereAds();
        const std::optional<std::string> remain = QvApplication::Static->saveData->GetRemainAdDisplayTime();
        // A missing ad outranks the waiting time. With an ad ready and a remaining time of
        // "04:59", the label shows 04:59 and the button is grey; with an ad ready and no time
        // left, it invites to watch; with no ad, the time is not shown at all.
        label->SetText(adReady ? remain.value_or(QvData::Static->GetString(ShopText::WatchAd)) : "NO MORE AD");
        button->interactable = adReady && !remain;
        image->color = button->interactable ? Color::White : Color::Grey;
    }
}

} // namespace

// Gems

void QvGameMaster::ON_CLICK_STORE_GEM() {
    // BuyGoldPack comes through here as well, so without a connection a player who is short of
    // gems simply stays in the gold store.
    if (PreventInput || !sdk::Device::IsInternetReachable())
        return;
    EnterStore(GemStore(*this), GoldStore(*this));

    SetDigitWithScaling(QvInven::Static->haveGem, textStoreGemHaveGem);
    SetDigitWithScaling(QvInven::Static->haveGold, textStoreGemHaveGold);
    textStoreGemNumberFree->SetText(std::to_string(QvConfig::Static->storeGemNumberProductFree));
    WritePacks({textStoreGemNumber0, textStoreGemNumber1, textStoreGemNumber2, textStoreGemNumber3},
               [](int slot) { return std::to_string(JxIApManager::GetGiveGemFromGemStore(slot)); });
    WritePacks({textStoreGemPrice0, textStoreGemPrice1, textStoreGemPrice2, textStoreGemPrice3},
               JxIApManager::GetPriceText);

    // Opened from the gold store, the game is paused already, and the pause is not taken a second
    // time.
    if (Time::Scale() > 0)
        PauseForShopping();
    RestartRoutine(&QvGameMaster::CoroutineAdDisplayTimeCheckGem);
}

void QvGameMaster::ON_CLICK_STORE_GEM_CLOSE() {
    StopRoutine(&QvGameMaster::CoroutineAdDisplayTimeCheckGem);
    LeaveStore(*this, GemStore(*this));
}

// Sent by JxIApManager once the purchase service has finished its initialization; the button that
// it enables leads to a store that needs that service.
void QvGameMaster::EVENT_STORE_INITIALIZED() {
    buttonShopGem->interactable = true;
}

// The front layer covers the store while the purchase is under way. The routine started with it
// lifts the layer after kPurchasePatience, so a purchase that never reports back cannot lock the
// store for good.
void QvGameMaster::BuyGemPack(int slot) {
    JxIApManager::Static->Buy(slot);
    objectStoreGemFrontLayer->Show();
    RestartRoutine(&QvGameMaster::CoroutineDeactiveStoreGemFrontLayer);
}

// The applier unlocks the store when the gems are confirmed. A pack that the server did not take stays open for a
// later delivery: the store is unlocked at once, and says so.
void QvGameMaster::RequestConfirm_BuyGem(const sdk::Purchases::Purchase& purchase) {
    // The answer may arrive after the director is gone, so the handler holds a Ref and tests it
    // before use.
    GemPackDelivery::Deliver(purchase, [director = Ref<QvGameMaster>(this)](GemPackDelivery::Answer answer) {
        if (answer == GemPackDelivery::Answer::Confirmed || !director)
            return;
        director->EVENT_STORE_BUY_GEM_FAIL();
        // Only a refusal brings the toast. Any other answer that is not a confirmation just
        // unlocks the store.
        if (answer == GemPackDelivery::Answer::Refused)
            GemPackDelivery::TellGemsOnTheirWay();
    });
    buttonSkill1->interactable = buttonSkill2->interactable = false;
    needUpdateSkillButton = true;
}

// Also the way in which an unconfirmed delivery unlocks the store. The long wait is stopped so
// that it cannot cut the short one: with a failure 9 seconds after the purchase, the layer goes at
// 11 seconds, where the long wait would have lifted it at 10.
void QvGameMaster::EVENT_STORE_BUY_GEM_FAIL() {
    StartRoutine(&QvGameMaster::CoroutineDelayedStoreGemActivate);
    StopRoutine(&QvGameMaster::CoroutineDeactiveStoreGemFrontLayer);
}

Routine QvGameMaster::CoroutineDeactiveStoreGemFrontLayer() {
    // Game time stands still while a store is open, so a wait in scaled time would not end.
    co_await RealSeconds(kPurchasePatience);
    objectStoreGemFrontLayer->Hide();
}

Routine QvGameMaster::CoroutineDelayedStoreGemActivate() {
    co_await RealSeconds(kUnlockDelay);
    objectStoreGemFrontLayer->Hide();
}

void QvGameMaster::ON_CLICK_STORE_GEM_MESSAGE_CONFIRM() {
    objectStoreMessage->Hide();
    // Names the same target and method as the registration, so that a close request no longer goes
    // to a message that is hidden.
    QvSceneManager::Static->UnregisterClose(Action(this, &QvGameMaster::ON_CLICK_STORE_GEM_MESSAGE_CONFIRM));
}

// Gold

void QvGameMaster::ON_CLICK_STORE_GOLD() {
    // Gold is bought with gems, not through the phone's store, so unlike the gem store this one
    // opens without a connection check.
    if (PreventInput)
        return;
    EnterStore(GoldStore(*this), GemStore(*this));

    SetDigitWithScaling(QvInven::Static->haveGem, textStoreGoldHaveGem);
    SetDigitWithScaling(QvInven::Static->haveGold, textStoreGoldHaveGold);
    // The free offer is gems here too, read from the same setting that RequestConfirm_ShopAd pays
    // out.
    SetDigitWithScaling(QvConfig::Static->storeGemNumberProductFree, textStoreGoldNumberFree);
    WritePacks({textStoreGoldChangeGold0, textStoreGoldChangeGold1, textStoreGoldChangeGold2, textStoreGoldChangeGold3},
               [](int slot) { return SetDigitWithScaling(JxIApManager::GetGiveGoldFromGoldStore(slot)); });
    WritePacks({textStoreGoldUseGem0, textStoreGoldUseGem1, textStoreGoldUseGem2, textStoreGoldUseGem3},
               [](int slot) { return std::to_string(JxIApManager::GetUseGemFromGoldStore(slot)); });

    PauseForShopping();
    RestartRoutine(&QvGameMaster::CoroutineAdDisplayTimeCheckGold);
}

void QvGameMaster::ON_CLICK_STORE_GOLD_CLOSE() {
    StopRoutine(&QvGameMaster::CoroutineAdDisplayTimeCheckGold);
    LeaveStore(*this, GoldStore(*this));
}

// Having exactly the price is enough: for a pack of 50 gems, a player with 50 buys it, while one
// with 49 is taken to the gem store and nothing is sent.
void QvGameMaster::BuyGoldPack(int slot) {
    if (QvInven::Static->haveGem < JxIApManager::GetUseGemFromGoldStore(slot))
        ON_CLICK_STORE_GEM();
    else
        RequestConfirm_BuyGold(slot);
}

void QvGameMaster::RequestConfirm_BuyGold(int slot) {
    buttonSkill3->interactable = false;
    needUpdateSkillButton = true;
    // Gain and price travel in one request, so neither is asked for without the other. A pack of
    // 1000 gold for 50 gems is sent as +1000 gold and -50 gems.
    ItemRequests::Send(ItemActionType::SHOP_GOLD_PURCHASE,
                       {UserItem::Amount(ItemType::GOLD, JxIApManager::GetGiveGoldFromGoldStore(slot)),
                        UserItem::Amount(ItemType::GEM, -JxIApManager::GetUseGemFromGoldStore(slot))});
}

// The free gems, which both stores offer

Routine QvGameMaster::CoroutineAdDisplayTimeCheckGem() {
    return RunAdOffer(buttonStoreGemWatchAd, imageStoreGemWatchAd, textStoreGemAdRemainTime);
}

Routine QvGameMaster::CoroutineAdDisplayTimeCheckGold() {
    return RunAdOffer(buttonStoreGoldWatchAd, imageStoreGoldWatchAd, textStoreGoldAdRemainTime);
}

void QvGameMaster::ON_CLICK_STORE_GEM_FREE() {
    JxAdHelper::Static->PlayAds(Callback<bool>(this, &QvGameMaster::CallbackAdsFinishedStore));
}

// An ad that was broken off ends here without a request, and so without gems.
void QvGameMaster::CallbackAdsFinishedStore(bool completed) {
    if (completed)
        RequestConfirm_ShopAd();
}

void QvGameMaster::RequestConfirm_ShopAd() {
    ItemRequests::Send(ItemActionType::SHOP_GEM_AD,
                       {UserItem::Amount(ItemType::GEM, QvConfig::Static->storeGemNumberProductFree)});
}

} // namespace kv
