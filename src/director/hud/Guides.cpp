// The one-time guides: pointers at the knight-management and grade buttons, and the three that pause the battle.

#include "battle/launcher/QvUnitPlayer.h"
#include "battle/spells/QvSpellManager.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"

namespace kv {

namespace {

using PlayerRecord::Counters;
using PlayerRecord::CountShowing;

// What the tutorial's purchases take, and the row of the gun that it buys.
constexpr int64_t kTutorialGold = 1200;
constexpr size_t kTutorialGunRow = 2;

constexpr int kSpearGuideWave = 2;
constexpr int kSpearGuideLine = 3;
constexpr float kSpearGuideDelay = 0.2f;

bool LacksTutorialGun() {
    const std::vector<int32_t>& guns = QvData::Static->GetWeapon().GetKeys();
    if (guns.size() <= kTutorialGunRow)
        return false;
    const auto gun = QvInven::Static->GetWeapon(guns[kTutorialGunRow]);
    return !gun || gun->qty <= 0;
}

// Each of these answers whether its rule fired.

bool OfferGunTutorial(Ref<Node> guide) {
    QvInven& inventory = *QvInven::Static;
    if (inventory.princessLevel < 2 || Counters().tipManageWeapon >= QvConfig::Static->displayTipWeaponCount ||
        inventory.haveGold < kTutorialGold || inventory.haveGem <= 0)
        return false;
    if (LacksTutorialGun())
        guide->Show();
    inventory.prevPrincessLevel = inventory.princessLevel;
    CountShowing(Counters().tipManageWeapon);
    return true;
}

bool OfferGradeGuide(Ref<Node> guide) {
    if (QvInven::Static->princessLevel < QvData::Static->GetGradeData(0, "Level") ||
        Counters().guideGradeUpgrade >= QvConfig::Static->displayGradeUpgradeGuideCount)
        return false;
    guide->Show();
    CountShowing(Counters().guideGradeUpgrade);
    return true;
}

bool OfferHeroGuide(Ref<Node> guide) {
    if (Counters().guideWeaponUpgrade >= QvConfig::Static->displayKnightUpgradeGuideCount ||
        QvGameMaster::GetKnightLevelZeroForTutorial() <= 0)
        return false;
    guide->Show();
    CountShowing(Counters().guideWeaponUpgrade);
    return true;
}

bool OfferCannonGuide(Ref<Node> guide) {
    QvInven& inventory = *QvInven::Static;
    if (inventory.commanderGrade <= 0 || Counters().tipManageCannon >= QvConfig::Static->displayTipCannonCount)
        return false;
    inventory.prevCommanderGrade = inventory.commanderGrade;
    guide->Show();
    CountShowing(Counters().tipManageCannon);
    return true;
}

bool IsKnightGuideShown(const QvGameMaster& director) {
    const std::array guides{director.knightObject,      director.tutWeaponManage_I,  director.tipWeaponManage_I,
                            director.tipCannonManage_I, director.tipSpecialWeapon_I, director.tipFull};
    return std::ranges::any_of(guides, &Node::IsActive);
}

// The player is given the spell's price, so that the guided cast costs nothing. Outside the battle nothing could be
// cast, and the guide would hold the game for good.
bool ShowSpellGuide(QvGameMaster& director, Ref<Node> guide, int32_t& timesShown, int limit, int price) {
    if (!director.IsInBattle() || timesShown >= limit)
        return false;
    guide->Show();
    CountShowing(timesShown);
    director.SpendGems(-price);
    return true;
}

Routine WaitForOtherGuides(Ref<QvGameMaster> director) {
    while (IsKnightGuideShown(*director) || director->levelupRoot->IsActive() || director->spellManager->OnSpell())
        co_await NextFrame();
}

// A spell's guide pauses the battle and teaches a cast for the player's turn: shown while a volley is in the air, it
// would freeze the launcher's flash under its bubble and the knights in their flight, so it waits for that turn.
bool IsPlayersTurn(const QvUnitPlayer& launcher) {
    const QvUnitPlayerState state = launcher.GetState();
    return state == QvUnitPlayerState::IDLE || state == QvUnitPlayerState::AIM;
}

Routine WaitForPlayersTurn(Ref<QvGameMaster> director) {
    while (director->IsInBattle() && !IsPlayersTurn(*director->playerScript))
        co_await NextFrame();
}

} // namespace

void QvGameMaster::OfferLobbyGuide() {
    if (!OfferGunTutorial(tutWeaponManage_L) && !OfferGradeGuide(tipGradeUpgrade_L) &&
        !OfferHeroGuide(tipSpecialWeapon_L))
        OfferCannonGuide(tipCannonManage_L);
}

void QvGameMaster::OfferBattleGuide() {
    if (IsKnightGuideShown(*this) || rootGuideSkillSpear->IsActive() || rootGuideSkillMetho->IsActive())
        return;
    if (!OfferGunTutorial(tutWeaponManage_I) && !OfferHeroGuide(tipSpecialWeapon_I))
        OfferCannonGuide(tipCannonManage_I);
}

// Some of them pause the game, and only a press in battle would take them down.
void QvGameMaster::HideBattleGuides() {
    for (const auto& guide : {rootGuideSkillMetho, rootGuideSkillSpear, rootGuideKnightManageButton, tutWeaponManage_I,
                              tipWeaponManage_I, tipSpecialWeapon_I, tipCannonManage_I, tipFull, tipRecall})
        guide->Hide();
}

bool QvGameMaster::ShowOwedKnightManageGuide() {
    if (!enableGuideKnightManage || !IsInBattle() || gameMode == GameMode::CHALLENGE || spellManager->OnSpell())
        return false;
    enableGuideKnightManage = false;
    rootGuideKnightManageButton->Show();
    return true;
}

Routine QvGameMaster::CoroutineSpearGuideDisplay() {
    co_await RealSeconds(kSpearGuideDelay);
    const int limit = QvConfig::Static->displaySpearUseGuideCount;
    if (currentWave != kSpearGuideWave || currentLine != kSpearGuideLine || Counters().guideUseSpearDisplay >= limit)
        co_return;
    co_await WaitForOtherGuides(this);
    co_await WaitForPlayersTurn(this);
    if (ShowSpellGuide(*this, rootGuideSkillSpear, Counters().guideUseSpearDisplay, limit,
                       QvConfig::Static->spellCostGemSpearTrap))
        playerScript->CancelAim();
}

Routine QvGameMaster::ShowMeteorGuide() {
    const int limit = QvConfig::Static->displayMethoUseGuideCount;
    if (Counters().guideUseMetheo >= limit)
        co_return;
    co_await WaitForOtherGuides(this);
    co_await WaitForPlayersTurn(this);
    ShowSpellGuide(*this, rootGuideSkillMetho, Counters().guideUseMetheo, limit, QvConfig::Static->spellCostGemMetho);
}

} // namespace kv
