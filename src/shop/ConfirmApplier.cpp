// The one place where what the server has confirmed enters the inventory, and where the screens follow.

#include "base/Saturating.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "sdk/Analytics.h"
#include "shop/cannons/Popup_CannonUpgrade.h"
#include "shop/grade/Popup_GradeUpgrade.h"
#include "shop/knights/Popup_BulletBuy.h"
#include "shop/knights/Popup_BulletUpgrade.h"
#include "shop/knights/QvUIListItemWeapon.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, ConfirmApplier, METHOD(EVENT_RECEIVE_SERVER_CONFIRM))

namespace {

using Rows = std::vector<UserItem>;

// Where an ad was watched, as the analytics know it.
constexpr int kAdInGemStore = 3;
constexpr int kAdOnClearScreen = 4;

// The server keeps a holding within its bounds only once it has added up all the rows of an action. Where an action
// may bring a gain and a cost of one kind, the game adds them up first too: taken one after the other, they would stop
// at the top and end lower. Actions of one row a kind are applied row by row, with their effects.
int64_t SumOf(const Rows& rows, ItemType type) {
    // Sums in 64 bits, so that many 32-bit quantities cannot overflow. With 950 held under a bound
    // of 1000, a gain of 100 and a cost of 80 give +20 and end at 970; taken one by one they would
    // stop at 1000 and end at 920. A type without rows gives 0.
    int64_t sum = 0;
    for (const UserItem& row : rows)
        sum += row.item_type == type ? row.item_qty : 0;
    return sum;
}

// An empty row when there is none.
UserItem LastOf(const Rows& rows, ItemType type) {
    // Searches from the back, so the last of several rows of one type wins. The fallback has
    // quantity 0, which lets callers add it without asking whether a row was found.
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const UserItem& row) { return row.item_type == type; });
    return found == rows.rend() ? UserItem::Amount(type, 0) : *found;
}

template <class Popup>
void RefreshIfShown(Ref<Popup> popup) {
    if (popup->node->IsActive())
        popup->RefreshUI(true);
}

void CountKnightsForMission(int count) {
    JxEventListener::Broadcast("EVENT_DAILY_MISSION_KNIGHT_GET", count);
}

void AddGold(const Rows& rows) {
    QvInven::Static->AddGold(SumOf(rows, ItemType::GOLD));
}

void AddCurrencies(const Rows& rows) {
    AddGold(rows);
    QvInven::Static->AddGems(SumOf(rows, ItemType::GEM));
}

void AddCurrencyWithEffect(QvGameMaster& director, const UserItem& row) {
    // The holding changes before the effect starts, because the effect writes out the holding it
    // finds. Rows of other types pass through untouched, so callers can hand over every row.
    if (row.item_type == ItemType::GOLD) {
        QvInven::Static->AddGold(row.item_qty);
        director.PlayGoldDigitEffect(row.item_qty);
    } else if (row.item_type == ItemType::GEM) {
        QvInven::Static->AddGems(row.item_qty);
        director.PlayGemDigitEffect(row.item_qty);
    }
}

void AddCurrenciesAndShowGems(QvGameMaster& director, const Rows& rows) {
    AddCurrencies(rows);
    // The quantity is clamped because the 64-bit sum may not fit the routine's 32-bit parameter;
    // AddGems above still gets the full sum.
    director.StartRoutine(&QvGameMaster::CoruotineEffectAddGem, Clamped<int32_t>(SumOf(rows, ItemType::GEM)));
}

void AddPanelGoods(QvGameMaster& director, const Rows& rows) {
    for (const UserItem& row : rows) {
        // Price and goods may arrive in one list: this call takes gold and gems, and the branches
        // below take bullets and guns.
        AddCurrencyWithEffect(director, row);
        if (row.item_type == ItemType::BULLET)
            director.AddBulletInManager(row.item_id, row.item_qty);
        else if (row.item_type == ItemType::WEAPON)
            director.AddWeaponInManager(row.item_id, row.item_qty);
    }
}

void ApplyKnightTrade(QvGameMaster& director, ItemActionType action, const Rows& rows) {
    AddPanelGoods(director, rows);
    if (action == ItemActionType::BULLET_PURCHASE)
        RefreshIfShown(director.m_scriptBuyBullet);
    else if (action == ItemActionType::BULLET_UPGRADE)
        RefreshIfShown(director.m_scriptUpgradeBullet);
    // Sent after the rows are stored, so that listeners who read the inventory find the new stock.
    JxEventListener::Broadcast("UPDATE_UI_BULLET_PANNEL");
    // Only the two purchases count towards the mission, one per confirmation whatever the
    // quantity; upgrades and reloads do not.
    if (action == ItemActionType::BULLET_PURCHASE || action == ItemActionType::WEAPON_PURCHASE)
        CountKnightsForMission(1);
}

// A BULLET_ID row comes before the rows that store its knight, so it can still tell whether the knight is new.
void ApplyReward(QvGameMaster& director, const Rows& rows) {
    QvInven& inventory = *QvInven::Static;
    for (const UserItem& row : rows) {
        switch (row.item_type) {
        case ItemType::GOLD: director.EVENT_ADD_GOLD_BY_MISSION(row.item_qty); break;
        // Wrapped as a list of one, so each gem row is added and animated on its own.
        case ItemType::GEM: AddCurrenciesAndShowGems(director, {row}); break;
        case ItemType::BULLET: inventory.AddBullet(row.item_id, row.item_qty); break;
        case ItemType::WEAPON: inventory.AddWeapon(row.item_id, row.item_qty); break;
        case ItemType::BULLET_ID:
            // The comparison has to run before a BULLET or WEAPON row adds this knight: a total of
            // 0 means new. Moved behind those rows, it would report every knight as already owned.
            JxEventListener::Broadcast("EVENT_SPAWN_KNIGHT_ARRIVE", row.item_id,
                                       inventory.GetTotalAmmoQty(row.item_id) == 0);
            CountKnightsForMission(row.item_qty);
            break;
        default: break;
        }
    }
    director.EVENT_REFRESH_UI(); // The arrival's own refresh came before the knight was stored.
}

void ApplyGrade(QvGameMaster& director, const Rows& rows) {
    for (const UserItem& row : rows) {
        AddCurrencyWithEffect(director, row);
        if (row.item_type == ItemType::GRADE)
            QvInven::Static->AddGrade(row.item_qty);
    }
    // Refreshed once after the loop, so the popup shows the price and the new grade together.
    RefreshIfShown(director.m_scriptUpgradeCommander);
    director.EVENT_REFRESH_UI();
}

void ApplyAdReward(QvGameMaster& director, const Rows& rows, int place) {
    AddCurrenciesAndShowGems(director, rows);
    director.EVENT_REFRESH_UI();
    QvApplication::Static->saveData->SaveADDisplayTime();
    // Both ad actions come through here, so an ad watched in the gem store also locks the clear
    // screen's button and stops its scaling.
    director.buttonClearWatchAd->interactable = false;
    ScaleTween::Cancel(director.buttonClearWatchAd->node);
    sdk::Analytics::CustomEvent("AD_Played", {{"how", place}});
}

void ApplyExclusions(const Rows& rows, ItemType type) {
    for (const UserItem& row : rows) {
        // Guns and heroes share one setter that goes by id, so the filter keeps rows of the other
        // type from changing an entry. The row carries the state itself, not a toggle, so applying
        // it twice does no harm.
        if (row.item_type == type)
            QvInven::Static->SetWeaponExclude(row.item_id, row.IsExcluded());
    }
}

void ApplyHeroPurchase(QvGameMaster& director, const Rows& rows) {
    for (const UserItem& row : rows) {
        AddCurrencyWithEffect(director, row);
        // A price row is finished with the call above; the steps below are for the hero alone.
        if (row.item_type != ItemType::SPECIAL)
            continue;
        director.AddSpecialInManager(row.item_id, row.item_qty);
        director.kinghtGetRecentID = row.item_id;
        director.StartRoutine(&QvGameMaster::CoroutineGetSpecialKnight, row.item_id);
        sdk::Analytics::CustomEvent("buy_special_knight", {{"knight_id", row.item_id}});
    }
    // Stands outside the loop: one confirmation counts as one knight, whatever its rows hold.
    CountKnightsForMission(1);
}

void ApplyHeroUpgrade(const Rows& rows) {
    const int hero = LastOf(rows, ItemType::SPECIAL).item_id;
    // The new level is worked out from the one held, not read from the row: 4 becomes 5. At the
    // top of the integer range it stays there instead of wrapping round.
    const int level = SaturatedSum(QvInven::Static->GetWeaponLevel(hero), 1);
    QvInven::Static->SetWeaponLevel(hero, level);

    // A coupon row keeps its kind in item_id, so coupons of other kinds do not count as payment
    // here.
    const bool paidByCoupon = std::ranges::any_of(rows, [](const UserItem& row) {
        return row.item_type == ItemType::COUPON && CouponType(row.item_id) == CouponType::HERO;
    });
    // A coupon payment is announced as a change of -1 and leaves the gems alone. Otherwise the gem
    // row's signed quantity is added, which is 0 when the answer has no such row.
    if (paidByCoupon)
        JxEventListener::Broadcast("EVENT_COUPON_AMOUNT_CHANGED", CouponType::HERO, level, -1);
    else
        QvInven::Static->AddGems(LastOf(rows, ItemType::GEM).item_qty);

    // Saved once both the level and the payment are in, so the two cannot be stored apart.
    QvApplication::Static->Save();
    JxEventListener::Broadcast("EVENT_REFRESH_UI");
    JxEventListener::Broadcast("EVENT_UPGRADE_KNIGHT", hero);
}

void OfferCannonUpgradeTip(Ref<Node> tip) {
    auto& counters = PlayerRecord::Counters();
    // The upgrade tip waits its turn behind the purchase guide. With limits of 2 for the purchase
    // and 3 for the upgrade, a guideCannonBuy of 1 keeps the tip hidden; from 2 on it appears,
    // until guideCannonUpgrade reaches 3. A tip already on screen is not counted again.
    if (tip->IsActive() || counters.guideCannonUpgrade >= QvConfig::Static->displayCannonUpgradeGuideCount ||
        counters.guideCannonBuy < QvConfig::Static->displayCannonPurchaseGuideCount)
        return;
    tip->Show();
    PlayerRecord::CountShowing(counters.guideCannonUpgrade);
}

void ApplyCannonPurchase(QvGameMaster& director, const Rows& rows) {
    const int goldChange = LastOf(rows, ItemType::GOLD).item_qty;
    // A cost arrives as a negative quantity. With 300 gold held, -500 would leave -200, so the
    // gold store opens and nothing is applied; -300 leaves exactly 0 and goes through.
    if (QvInven::Static->haveGold + goldChange < 0) {
        JxEventListener::Broadcast("EVENT_OPEN_STORE_GOLD");
        return;
    }
    const UserItem ball = LastOf(rows, ItemType::CANNONBALL);
    QvInven::Static->AddGold(goldChange);
    QvInven::Static->AddDefaultCannonWithIndex(ball.item_id, ball.item_sub_id);

    JxEventListener::Broadcast("EVENT_REFRESH_UI");
    director.RestartRoutine(&QvGameMaster::CoroutineCannonDisplay);
    OfferCannonUpgradeTip(director.tipCannonUpgrade);
    director.RefreshKnightManagePowerSection();
    director.cannonBuyConfirm->Hide();
    // Goes together with hiding the dialog: left registered, the cancel handler would outlive the
    // dialog it is meant to close.
    QvSceneManager::Static->UnregisterClose({&director, &QvGameMaster::ON_CLICK_CANNON_BUY_CANCEL});
    if (!director.knightObject->IsActive()) // Closing the panel places the cannons, but it closed ahead of this echo.
        director.playerScript->PlaceCannon();
}

void ApplyCannonUpgrade(QvGameMaster& director, const Rows& rows) {
    for (const UserItem& row : rows) {
        AddCurrencyWithEffect(director, row);
        if (row.item_type != ItemType::CANNON)
            continue;
        // The row's level is a step to add, not the level to reach: a cannon at 3 with a row of 1
        // goes to 4. A slot without a cannon is skipped.
        if (const auto cannon = QvInven::Static->GetCannonFromSlot(row.item_id))
            cannon->cannonLevel = SaturatedSum(cannon->cannonLevel, row.level);
    }
    RefreshIfShown(director.m_scriptUpgradeCannon);
    director.EVENT_REFRESH_UI();
    director.RestartRoutine(&QvGameMaster::CoroutineCannonDisplay);
}

// The last text is the knight panel's, under which the change pops.
void ShowHoldingChange(const QvGameMaster& director, const std::vector<Ref<Text>>& texts, int64_t holding, int change) {
    // The list must not be empty, since the pop-up below hangs on its last entry.
    for (const Ref<Text>& text : texts)
        QvGameMaster::SetDigitWithScaling(holding, text);
    QvGameMaster::PlayEffectTextScaleByTween(director.originalLocalScaleGold, texts, 1.25f);
    // The sign travels as its own text, so the number is made positive: -250 shows as a minus and
    // 250.
    QvGameMaster::AddDigitEffectNormal(texts.back()->node, std::abs(change), change > 0 ? "+" : "-");
}

} // namespace

// Other codes have appliers of their own: the live features, and the cannonball rows.
void QvGameMaster::EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
    using enum ItemActionType;
    // The grouping follows how rows are taken. The first group nets gold and gems and refreshes
    // once, while knight trades, grades and cannon upgrades walk the rows, so that each currency
    // row gets its own effect.
    switch (action) {
    case STAGE_CLEAR:
    case GAME_OVER:
    case STAGE_OUT:
    case INFINITE_MODE_GAMEOVER:
    case STAGE_MANAGE:
    case STAGE_SHOP:
    case LEVEL_UP:
    case CHALLENGE_TRY_AGAIN:
        // Counts gold and gems only; a row of another type in these actions changes nothing here.
        AddCurrencies(items);
        EVENT_REFRESH_UI();
        break;
    case STAGE_CLEAR_REWARD:
    case STAGE_CLEAR_REWARD_AD:
    case BULLET_RESCUE: ApplyReward(*this, items); break;
    case BULLET_PURCHASE:
    case BULLET_UPGRADE:
    case WEAPON_PURCHASE:
    case WEAPON_RELOAD: ApplyKnightTrade(*this, action, items); break;
    case WEAPON_EXCLUDE: ApplyExclusions(items, ItemType::WEAPON); break;
    case SPECIAL_EXCLUDE: ApplyExclusions(items, ItemType::SPECIAL); break;
    case SPECIAL_PURCHASE: ApplyHeroPurchase(*this, items); break;
    case SPECIAL_UPGRADE: ApplyHeroUpgrade(items); break;
    case CANNON_PURCHASE: ApplyCannonPurchase(*this, items); break;
    case CANNON_UPGRADE: ApplyCannonUpgrade(*this, items); break;
    case GRADE: ApplyGrade(*this, items); break;
    case SHOP_GEM_AD: ApplyAdReward(*this, items, kAdInGemStore); break;
    case STAGE_CLEAR_AD: ApplyAdReward(*this, items, kAdOnClearScreen); break;
    case SHOP_GOLD_PURCHASE:
        AddCurrencies(items);
        StartRoutine(&QvGameMaster::CoroutineEffectAddGold, Clamped<int32_t>(SumOf(items, ItemType::GOLD)));
        break;
    case SHOP_GEM_PURCHASE:
        AddCurrenciesAndShowGems(*this, items);
        StartRoutine(&QvGameMaster::CoroutineDelayedStoreGemActivate);
        StopRoutine(&QvGameMaster::CoroutineDeactiveStoreGemFrontLayer);
        break;
    case FACEBOOK_FIRST_LOGIN:
        AddGold(items);
        // The gems leave as an event instead of going through AddGems, so this case itself adds
        // only the gold. Adding them here as well could count them twice.
        JxEventListener::Broadcast("EVENT_ADD_GEM_BY_MISSION", Clamped<int32_t>(SumOf(items, ItemType::GEM)));
        break;
    case REVIEW_REWARD:
        AddCurrenciesAndShowGems(*this, items);
        PlayEffectTextScaleByTween(kOne, textHaveGemInGame, 1.35f, 0.25f);
        EVENT_REFRESH_UI();
        break;
    default: break;
    }
}

void QvGameMaster::AddBulletInManager(int bulletId, int quantity) {
    QvInven::Static->AddBullet(bulletId, quantity);
    // Walks the whole list without stopping at a match, because several guns may use the same
    // bullet. The stock is raised first, so that the rows judge their condition by the new amount.
    for (const auto& [id, row] : dicListItemWeapon) {
        if (row->ammoId == bulletId)
            row->UpdateCondition();
    }
}

void QvGameMaster::AddWeaponInManager(int gunId, int quantity) {
    const auto gun = QvInven::Static->AddWeapon(gunId, quantity);
    // A gun that has no row in the list is still stored; only the row's own update is skipped,
    // while the knight count and the delete button below are brought up to date either way.
    if (const auto listed = dicListItemWeapon.find(gunId); listed != dicListItemWeapon.end()) {
        const Ref<QvUIListItemWeapon> row = listed->second;
        // Shows the total held after the addition, not the quantity that was just gained.
        row->SetHave(gun->qty, 0, false);
        row->EffectKnightIconScale();
        RefreshKnightManagePowerSection();
        PlayEffectTextScaleByTween(kOne, {textKnightPower, textKnightNumber, row->textHave}, 1.35f);
    }
    TintKnightCount({textKnightNumberTotal, textKnightNumber});
    // Worked out anew after each gun, since one more may cross the knight limit. The button also
    // needs the weapon tab to be open.
    buttonKnightManageDelete->interactable = PlayerRecord::IsOverKnightLimit() && inven_tab == INVEN_TAB::WEAPON;
}

void QvGameMaster::AddSpecialInManager(int heroId, int quantity) {
    QvInven::Static->AddSpecial(heroId, quantity);
}

void QvGameMaster::PlayGoldDigitEffect(int amount) {
    // The panel's text must stay last, as ShowHoldingChange pops the change under that one. The
    // amount must already be in the holding, which is shown as it stands.
    ShowHoldingChange(*this, {textGold, textHaveGold, textHaveGoldInGame, textKnightManageGoldHave},
                      QvInven::Static->haveGold, amount);
}

void QvGameMaster::PlayGemDigitEffect(int amount) {
    ShowHoldingChange(*this, {textHaveGem, textHaveGemInGame, textKnightManageGemHave}, QvInven::Static->haveGem,
                      amount);
}

} // namespace kv
