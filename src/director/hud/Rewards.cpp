// The gold and the experience of kills, which fly from the field to the HUD and count when they land.

#include "battle/blocks/QvUnitBlock.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "director/widgets/Flights.h"
#include "engine/ui/Widgets.h"
#include "framework/JxObjectPool.h"
#include "framework/JxUtil.h"
#include "live/rewards/Goods.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, Rewards, METHOD(EVENT_KILL_ENEMY), METHOD(EVENT_KILL_ENEMY_BOSS))

namespace {

constexpr float kGoldFlightSeconds = 0.85f;
constexpr float kExpFlightSeconds = 1;
constexpr float kExpJump = 2;
constexpr int kEmptyBossCoins = 8;
constexpr float kSecondsBetweenBossCoins = 0.1f;

template <class Widget>
Ref<Widget> TakeFlight(const std::string& name, Ref<Node> parent) {
    const Ref<Widget> widget = JxObjectPool::Static->Take<Widget>(name);
    widget->node->SetParent(parent, Keep::Local);
    widget->node->Show();
    return widget;
}

int GoldFor(const QvGameMaster& director, const QvUnitBlock& block) {
    const int gold =
        QvInven::Static->GetKillPoint(block.GetLevel(), block.typeMob, director.currentStage, director.currentWave);
    return Goods::WithEventBonus(ItemType::GOLD, gold);
}

} // namespace

Vec3 QvGameMaster::OnHud(Vec3 fieldPoint) const {
    return JxUtil::CameraRayIntersectFromWorld(m_cameraUI, gameRoot, fieldPoint);
}

void QvGameMaster::EVENT_KILL_ENEMY(Ref<QvUnitBlock> inMob, bool byMeteor) {
    FlyGold(inMob, false, true, byMeteor);
    ++stageMobKillCount;
}

void QvGameMaster::EVENT_KILL_ENEMY_BOSS(Ref<QvUnitBlock> inMob, float inDelay, bool /*byMeteor*/) {
    // By the time the coins fly, the pool may have handed the block out again.
    StartRoutine(&QvGameMaster::CoroutineKillBoss, GoldFor(*this, *inMob), inMob->node->Position(), inDelay);
    stageOccurBossKill = true;
    ++stageMobKillCount;
}

Routine QvGameMaster::CoroutineKillBoss(int gold, Vec3 position, float inDelay) {
    co_await Seconds(inDelay);
    for (int coin = 0; coin < kEmptyBossCoins; ++coin) {
        FlyGold(gold, position, true, false);
        co_await Seconds(kSecondsBetweenBossCoins);
    }
    stageGoldSum += gold;
    FlyGold(gold, position, true, true);
}

void QvGameMaster::CountBossReward(int gold, int gems) {
    stageGoldSum += gold;
    stageGemSpend -= gems;
}

void QvGameMaster::FlyGold(Ref<QvUnitBlock> inMob, bool isBig, bool needGoldPlus, bool /*byMeteor*/) {
    const int gold = GoldFor(*this, *inMob);
    if (needGoldPlus)
        stageGoldSum += gold;
    FlyGold(gold, inMob->node->Position(), isBig, needGoldPlus);
}

void QvGameMaster::FlyGold(int inGold, Vec3 fromPosition, bool isBig, bool needGoldPlus) {
    const Ref<QvUIScore> score = TakeFlight<QvUIScore>("SCORE_N", scoreRoot);
    const Vec3 start = OnHud(fromPosition);
    score->node->SetPosition(start);
    score->FlyTo(inGold, start, transformGold->Position(), isBig, needGoldPlus, kGoldFlightSeconds);
}

// Every coin in the air that adds gold as it lands was counted into `stageGoldSum` when it set off. They fly on while a
// panel hides the HUD; a coin that has landed has gone back to the pool.
int64_t QvGameMaster::GoldInFlight() const {
    int64_t gold = 0;
    if (!scoreRoot)
        return gold; // a director without its HUD
    for (const Ref<QvUIScore> score : scoreRoot->GetAllInChildren<QvUIScore>(Search::All))
        gold += score->node->IsActive() ? score->GoldToLand() : 0;
    return gold;
}

void QvGameMaster::FlytoAddExp(Vec3 inFrom, int inExp, bool /*byMeteor*/) {
    const Ref<QvUIFlyto> label = TakeFlight<QvUIFlyto>("AD_DIGIT", scoreRoot);
    label->textFly->SetText("+" + std::to_string(inExp));
    label->Fly(textExpCurrent->node->Position(), OnHud(inFrom), kExpFlightSeconds, kExpJump,
               {this, &QvGameMaster::CallbackFlytoAddExp}, inExp);
}

void QvGameMaster::CallbackFlytoAddExp(int inParam) {
    QvInven::Static->AddExp(inParam);
    imageGaugeExp->fillAmount = PlayerRecord::LevelProgress();
    PlayEffectTextScale(kOne, textExpCurrent, 1.35f);
    EVENT_REFRESH_UI();
}

// The offer of gold for watching an ad in battle. The game does not make it at present.

void QvGameMaster::CallbackFlytoAdWatch(int /*inParam*/) {
    haveAdWatch = true;
    adWatchRewardCurrent = QvInven::Static->GetWatchAdReward(QvInven::Static->princessLevel);
    textAdWatchReward->SetText(std::to_string(adWatchRewardCurrent));
    PlayEffectTextScale(originalLocalScaleAdReward, textAdWatchReward, 1.35f);
}

Routine QvGameMaster::CoroutineAdWatchButton() {
    while (true) {
        imageAdWatchRewardBG->node->SetActive(haveAdWatch);
        co_await NextFrame();
    }
}

} // namespace kv
