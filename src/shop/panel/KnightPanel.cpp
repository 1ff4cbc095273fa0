// The shell of the knight-management panel: opening and closing, its tabs and its power section.

#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "framework/QvSceneManager.h"
#include "shop/heroes/QvUIListItemSpecial.h"
#include "shop/knights/QvUIBulletPannel.h"
#include "shop/knights/QvUIListItemWeapon.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, KnightPanel, FIELD(knightObject), FIELD(rootKnightView), FIELD(rootSpecialView),
                  FIELD(rootCannonballView), FIELD(scrollRectKnightManage), FIELD(toggleKnightDisplayNormal),
                  FIELD(toggleKnightDisplaySpecial), FIELD(toggleKnightDisplayCannon), FIELD(textKnightManageGoldHave),
                  FIELD(textKnightManageGemHave), FIELD(textGCKnightCost), FIELD(textKnightLock),
                  FIELD(textKnightPower), FIELD(textKnightNumber), FIELD(textKnightNumberTotal),
                  FIELD(imageKnightManageHeroIcon), FIELD(imageKnightManageCannonIcon), FIELD(buttonKnightManageDelete),
                  FIELD(bulletPannel), FIELD(tipKnightManageRemove), FIELD(tipBulletIcon), FIELD(tipWeaponBuy),
                  FIELD(tipCannonPurchase), FIELD(tipCannonUpgrade), FIELD(tipSpecialUpgrade),
                  METHOD(ON_CLICK_KNIGHT_MANAGE), METHOD(ON_CLICK_KNIGHT_CONFIRM), METHOD(ON_CLICK_KNIGHT_CANCEL),
                  METHOD(ON_CLICK_KNIGHT_MANAGE_GOLD), METHOD(ON_CLICK_KNIGHT_MANAGE_GEM),
                  METHOD(ON_CLICK_KNIGHT_DELETE), METHOD(ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_KNIGHT),
                  METHOD(ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_SPECIAL),
                  METHOD(ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_CANNON), METHOD(EVENT_UI_KNIGHT_MANAGE_POWER),
                  PROBE(inven_tab, self.inven_tab), PROBE(onArrangeKnightItem, self.onArrangeKnightItem))

namespace {

using Tab = QvGameMaster::INVEN_TAB;
using Guide = QvGameMaster::INVEN_GUIDE;

constexpr Color kCream{1, 0.973f, 0.824f, 1};
constexpr float kPowerPulse = 1.35f;

// Gives null for a value outside the three tabs, which CoroutineOpenTabAuto checks for.
Ref<Toggle> ToggleOf(const QvGameMaster& director, Tab tab) {
    switch (tab) {
    case Tab::SPECIAL: return director.toggleKnightDisplaySpecial;
    case Tab::WEAPON: return director.toggleKnightDisplayNormal;
    case Tab::CANNON: return director.toggleKnightDisplayCannon;
    }
    return nullptr;
}

// A guide that points at the panel's button chooses the tab, and has done its work.
void FollowGuide(QvGameMaster& director) {
    const struct {
        Ref<Node> inLobby, inBattle;
        Tab tab;
        Guide guide;
    } guides[] = {
        {director.tutWeaponManage_L, director.tutWeaponManage_I, Tab::WEAPON, Guide::NONE},
        {director.tipSpecialWeapon_L, director.tipSpecialWeapon_I, Tab::SPECIAL, Guide::SPECIAL_UPGRADE},
        {director.tipCannonManage_L, director.tipCannonManage_I, Tab::CANNON, Guide::NONE},
    };
    // The old guide is dropped first, so that without an active mark no earlier guide is followed.
    // The tab then stays the one last used.
    director.inven_guide = Guide::NONE;
    // A mark in the lobby or in battle is enough, and the first match wins. If the weapon and
    // cannon guides are both active, the weapon tab opens and the cannon marks stay for another
    // opening.
    for (const auto& [inLobby, inBattle, tab, guide] : guides) {
        if (!inLobby->IsActive() && !inBattle->IsActive())
            continue;
        director.inven_tab = tab;
        director.inven_guide = guide;
        inLobby->Hide();
        inBattle->Hide();
        return;
    }
}

void OnTabToggled(QvGameMaster& director, Tab tab, std::string_view handler) {
    // The handlers also run when a toggle goes off, so the state is read from the toggle and only
    // the tab switched on starts a rebuild.
    const bool isOn = ToggleOf(director, tab)->IsOn();
    if (isOn) {
        director.inven_tab = tab;
        // An earlier rebuild may still be waiting for its list, and two at once would fill the
        // same rows.
        director.StopRoutine(&QvGameMaster::CoroutineDelayInvenPanel);
        director.StopRoutine(&QvGameMaster::CoroutineSetRecentGCKnightSlot);
        director.StartRoutine(&QvGameMaster::CoroutineDelayInvenPanel);
    }
    Log::Debug("{} - {}", handler, isOn ? "True" : "False");
}

// Marks the time in which rows are being replaced. protectESC keeps ON_CLICK_KNIGHT_CONFIRM from
// closing the panel, onArrangeKnightItem holds back CoroutineOpenTabAuto, and the locked toggles
// prevent a change of tab. Each start needs a matching end, or the panel stays locked.
void SetRebuilding(QvGameMaster& director, bool rebuilding) {
    QvSceneManager::Static->protectESC = rebuilding;
    director.onArrangeKnightItem = rebuilding;
    for (const Tab tab : {Tab::SPECIAL, Tab::WEAPON, Tab::CANNON})
        ToggleOf(director, tab)->interactable = !rebuilding;
}

void StopListBuilders(QvGameMaster& director) {
    director.StopRoutine(&QvGameMaster::CoroutineWeaponDisplay);
    director.StopRoutine(&QvGameMaster::CoroutineSpecialDisplay);
    director.StopRoutine(&QvGameMaster::CoroutineCannonDisplay);
}

// The weapon list also serves as the fallback for other values.
auto ListBuilderOf(Tab tab) {
    return tab == Tab::SPECIAL  ? &QvGameMaster::CoroutineSpecialDisplay
           : tab == Tab::CANNON ? &QvGameMaster::CoroutineCannonDisplay
                                : &QvGameMaster::CoroutineWeaponDisplay;
}

// Shared by confirm and cancel. The panel must be hidden before ResumeAfterShopping, which leaves
// the clock stopped while the panel is active.
void HidePanel(QvGameMaster& director) {
    director.knightObject->Hide();
    QvSceneManager::Static->UnregisterClose(Action(&director, &QvGameMaster::ON_CLICK_KNIGHT_CONFIRM));
    director.StopRoutine(&QvGameMaster::CoroutineOpenTabAuto);
    director.StopRoutine(&QvGameMaster::CoroutineDelayInvenPanel);
    director.StopRoutine(&QvGameMaster::CoroutineSetRecentGCKnightSlot);
    director.ResumeAfterShopping();
}

void WritePowerSection(QvGameMaster& director, int power, int count, int limit) {
    director.textKnightPower->SetText(std::to_string(power));
    director.textKnightNumber->SetText(std::to_string(count));
    director.textKnightNumberTotal->SetText(std::to_string(limit));
}

template <class Rows>
void DestroyRows(Rows& rows) {
    // The rows' nodes are destroyed before the map is emptied, since the map is what leads to
    // them.
    for (const auto& [id, row] : rows)
        row->node->Destroy();
    rows.clear();
}

} // namespace

// Opening and closing

void QvGameMaster::ON_CLICK_KNIGHT_MANAGE(bool /*bClick*/) {
    // An open panel ignores the call, so the close action isn't registered a second time.
    if (PreventInput || knightObject->IsActive())
        return;
    PlayerRecord::Report(ItemActionType::STAGE_MANAGE);
    knightObject->Show();
    QvSceneManager::Static->RegisterClose(Action(this, &QvGameMaster::ON_CLICK_KNIGHT_CONFIRM));
    ReopenKnightPopups();
    textKnightNew->node->Hide();
    rootGuideKnightManageButton->Hide();

    FollowGuide(*this);
    // Looked up after FollowGuide, which may have changed inven_tab. Switching off runs no
    // rebuild, so the pair below starts exactly one.
    const Ref<Toggle> toggle = ToggleOf(*this, inven_tab);
    toggle->SetOn(false); // only a change starts the rebuild
    toggle->SetOn(true);
}

void QvGameMaster::OpenKnightManage(INVEN_TAB tab) {
    // A new request replaces one that is still waiting, so the tab asked for last is the one that
    // opens.
    RestartRoutine(&QvGameMaster::CoroutineOpenTabAuto, tab);
}

// Opens the panel on its remembered tab, lets that list finish, and then switches to the wanted
// tab. If the panel is already open, the first call does nothing and only the switch remains.
Routine QvGameMaster::CoroutineOpenTabAuto(INVEN_TAB tab) {
    ON_CLICK_KNIGHT_MANAGE(false);
    while (onArrangeKnightItem)
        co_await NextFrame();
    // The panel may have refused to open, as it does under PreventInput, so it is checked before
    // the toggle is touched.
    if (const Ref<Toggle> toggle = ToggleOf(*this, tab); toggle && knightObject->IsActive())
        toggle->SetOn(true);
}

void QvGameMaster::ON_CLICK_KNIGHT_CONFIRM() {
    // During a rebuild the request to close is dropped, not postponed.
    if (QvSceneManager::Static->protectESC)
        return;
    JxUtil::ActivateGameObject(
        std::array{tipFull, tipBulletIcon, tipWeaponBuy, tipCannonPurchase, tipCannonUpgrade, tipSpecialUpgrade},
        false);
    HidePanel(*this);
    EVENT_REFRESH_UI();
    playerScript->PlaceCannon();
}

void QvGameMaster::ON_CLICK_KNIGHT_CANCEL() {
    HidePanel(*this);
    // Unlike confirm, cancel may come in the middle of a rebuild. HidePanel has then stopped the
    // routine that would have unlocked the panel, so the builders are stopped and the lock is
    // released here, before the rows go.
    StopListBuilders(*this);
    SetRebuilding(*this, false);
    ClearAllUIListItem();
}

void QvGameMaster::ReopenKnightPanel() {
    // During a rebuild neither call takes effect: closing is refused, and opening returns because
    // the panel is still active.
    ON_CLICK_KNIGHT_CONFIRM();
    ON_CLICK_KNIGHT_MANAGE(false);
}

void QvGameMaster::ON_CLICK_KNIGHT_MANAGE_GOLD() {
    ON_CLICK_KNIGHT_CONFIRM();
    ON_CLICK_STORE_GOLD();
}

void QvGameMaster::ON_CLICK_KNIGHT_MANAGE_GEM() {
    ON_CLICK_KNIGHT_CONFIRM();
    ON_CLICK_STORE_GEM();
}

void QvGameMaster::PauseForShopping() {
    timeScaleOldKnightManage = Time::Scale();
    Time::SetScale(0);
}

void QvGameMaster::ResumeAfterShopping() {
    // The clock stays stopped until the panel and both stores are closed, so moving between them
    // doesn't let the game run on.
    if (!knightObject->IsActive() && !storeGemRoot->IsActive() && !storeGoldRoot->IsActive())
        Time::SetScale(std::max(timeScaleOldKnightManage, 1.0f));
}

// Tabs

void QvGameMaster::ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_KNIGHT(bool /*isOn*/) {
    // The argument is ignored, since OnTabToggled reads the toggle itself; this holds for all
    // three tab handlers.
    OnTabToggled(*this, Tab::WEAPON, __func__);
}

void QvGameMaster::ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_SPECIAL(bool /*isOn*/) {
    OnTabToggled(*this, Tab::SPECIAL, __func__);
}

void QvGameMaster::ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_CANNON(bool /*isOn*/) {
    OnTabToggled(*this, Tab::CANNON, __func__);
}

// Rebuilds the panel for inven_tab: lock, stop the clock, write the figures, choose the view,
// replace the rows, unlock. The lock comes first and is held across the wait for the list builder,
// so the rows can't be swapped by another tab meanwhile.
Routine QvGameMaster::CoroutineDelayInvenPanel() {
    SetRebuilding(*this, true);
    PauseForShopping();
    SetDigitWithScaling(QvInven::Static->haveGold, textKnightManageGoldHave);
    SetDigitWithScaling(QvInven::Static->haveGem, textKnightManageGemHave);
    SetDigitWithScaling(QvConfig::Static->knightGCCost, textGCKnightCost);
    buttonKnightManageDelete->interactable = inven_tab == Tab::WEAPON;
    rootKnightView->SetActive(inven_tab == Tab::WEAPON);
    rootSpecialView->SetActive(inven_tab == Tab::SPECIAL);
    rootCannonballView->SetActive(inven_tab == Tab::CANNON);

    // Stopping an earlier rebuild may have left its list builder at work, so the builders are
    // stopped before the rows they fill are destroyed.
    StopListBuilders(*this);
    ClearAllUIListItem();
    RefreshKnightManagePowerSection();
    co_await StartRoutine(ListBuilderOf(inven_tab));

    // The list of new knights is kept until the rows are built and then emptied, so the next
    // rebuild doesn't start with the same ones.
    listNewKnightId.clear();
    SetRebuilding(*this, false);
    // This waits for the finished list, because the guide points at one of its rows.
    if (inven_guide == Guide::SPECIAL_UPGRADE) {
        kinghtGetRecentID = GetKnightLevelZeroForTutorial();
        co_await StartRoutine(&QvGameMaster::CoroutineSetRecentGCKnightSlot, kinghtGetRecentID);
    }
    // A guide serves one rebuild; later changes of tab don't repeat it.
    inven_guide = Guide::NONE;
}

void QvGameMaster::ClearAllUIListItem() {
    DestroyRows(dicListItemWeapon);
    DestroyRows(dicListItemSpecial);
    ClearCannonballRows();
}

// Figures

void QvGameMaster::RefreshKnightManagePowerSection() {
    const Ref<QvInven> inven = QvInven::Static;
    imageKnightManageHeroIcon->node->SetActive(inven_tab != Tab::CANNON);
    imageKnightManageCannonIcon->node->SetActive(inven_tab == Tab::CANNON);
    if (inven_tab == Tab::CANNON) {
        // Places are cannons times the limit for each: 3 cannons with 4 places make 12. The count
        // shown is capped there, so 15 balls would read 12 of 12.
        const int places = int(inven->GetCannonList().size()) * QvConfig::Static->cannonCannonballHaveMax;
        int balls = 0;
        for (const auto& cannon : inven->GetCannonList())
            balls += int(cannon->GetBallList().size());
        WritePowerSection(*this, inven->GetCannonAttackPower(), std::min(balls, places), places);
        textKnightNumber->color = textKnightNumberTotal->color = kCream; // the places are never overfilled
        // The two knight figures kept in members are left as they were while the cannon tab is
        // shown.
        return;
    }
    knightNumberOnManage = PlayerRecord::ArmyCount();
    knightPowerOnManage = PlayerRecord::KnightPower();
    WritePowerSection(*this, knightPowerOnManage, knightNumberOnManage, PlayerRecord::KnightLimit());
    // The cannon branch may have left both numbers cream, so their colour is chosen again here.
    TintKnightCount({textKnightNumber, textKnightNumberTotal});
}

void QvGameMaster::EVENT_UI_KNIGHT_MANAGE_POWER(int inSlot) {
    // The new figures are written before the pulses start, so the text that pops is already
    // current.
    RefreshKnightManagePowerSection();
    RefreshCannonDamage();
    // A slot without a damage text is accepted; then only the total power pulses.
    if (const Ref<Text> damage = CannonDamageText(inSlot))
        PlayEffectTextScaleByTween(kOne, damage, kPowerPulse);
    PlayEffectTextScaleByTween(kOne, textKnightPower, kPowerPulse);
}

int QvGameMaster::GetTotalInKnightManager() {
    return PlayerRecord::KnightCount();
}

int QvGameMaster::GetKnightLevelZeroForTutorial() {
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    // Returns the first match in the order of the weapon list: an id in the ammo table with a
    // skill type above 0 and a level of 0 or less. Contains comes first so that GetSkillType is
    // asked only about known ids. The result is -1 if nothing matches.
    for (const auto& [id, unit] : QvInven::Static->GetWeaponList()) {
        if (ammo.Contains(id) && ammo.GetSkillType(id) > 0 && unit->level <= 0)
            return id;
    }
    return -1;
}

} // namespace kv
