// A knight who joins during a run.

#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxObjectPool.h"

namespace kv {

// Each arrival settles the full-roster warning and pulses the knight counters, and a kind not yet
// in `listNewKnightId` also slides in a tip with its icon and power. A roster over its limit can
// also make a guide to the manage button owed. That guide opens at once if the launcher is idle or
// aiming, and otherwise stays flagged.
COMPONENT_SECTION(QvGameMaster, KnightArrival, METHOD(EVENT_SPAWN_KNIGHT_ARRIVE), METHOD(EVENT_SPAWN_KNIGHT_IN_FIELD))

namespace {

constexpr float kTipSeconds = 3.5f;
constexpr float kTipExitSeconds = 1;

void WarnOfFullRoster(QvGameMaster& director) {
    auto& counters = PlayerRecord::Counters();
    if (!director.tipFull->IsActive() && counters.tipFull != QvConfig::Static->displayKnightManageTipCount) {
        director.tipFull->Show();
        PlayerRecord::CountShowing(counters.tipFull);
    }
    if (counters.guideWeaponManage < QvConfig::Static->displayKnightManageUseGuideCount) {
        PlayerRecord::CountShowing(counters.guideWeaponManage);
        // ShowOwedKnightManageGuide clears this flag only when it shows the guide; outside battle,
        // in a challenge or during a spell it stays set. The showing is counted here, when the
        // guide becomes owed, and an aim is cancelled only if the guide did open.
        director.enableGuideKnightManage = true;
        const QvUnitPlayerState state = director.playerScript->GetState();
        if ((state == QvUnitPlayerState::IDLE || state == QvUnitPlayerState::AIM) &&
            director.ShowOwedKnightManageGuide())
            director.playerScript->CancelAim();
    }
}

} // namespace

void QvGameMaster::EVENT_SPAWN_KNIGHT_ARRIVE(int inTableId, bool isNew) {
    if (PlayerRecord::IsOverKnightLimit())
        WarnOfFullRoster(*this);
    else
        tipFull->Hide();
    PlayEffectTextScale(originalLocalScaleAttack, textHave, 1.35f);
    PlayEffectTextScale(kOne, textKnightManagePower, 1.35f);

    // An id already in the list brings no second tip. Another new kind arriving within the tip's
    // 4.5 seconds restarts it with its own icon and power.
    if (isNew && std::ranges::count(listNewKnightId, inTableId) == 0) {
        textKnightNew->node->Show();
        listNewKnightId.push_back(inTableId);
        RestartRoutine(&QvGameMaster::CoroutineKnightArriveTip, inTableId);
    }
    EVENT_REFRESH_UI();
}

Routine QvGameMaster::CoroutineKnightArriveTip(int tableId) {
    const Ref<PositionTween> slide = knightArriveTip->Get<PositionTween>();
    knightArriveTip->Show();
    slide->Restart();
    knightArriveIcon->sprite = JxObjectPool::Static->TakeSprite(QvData::Static->GetBullet().GetIcon(tableId));
    knightArriveIcon->SetNativeSize();
    knightArrivePower->SetText(std::to_string(QvData::Static->GetAmmo().GetPower(tableId)));
    co_await Seconds(kTipSeconds);

    slide->PlayReverse();
    co_await Seconds(kTipExitSeconds);
    knightArriveTip->Hide();
}

} // namespace kv
