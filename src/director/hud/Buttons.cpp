// Keeps the HUD's buttons in step with their rules while a wave is played.

#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "battle/spells/QvSpellManager.h"
#include "data/QvConfig.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "director/widgets/QvSkeletonAnimator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"

namespace kv {

namespace {

using Flourish = QvSkeletonAnimator::EVENT;

// Keeps the spell and knight buttons in line with what the player may do. One routine runs a check
// per frame and another rates the knights' power once a second; ON_GAME_STATE starts both and
// StopButtonChecks ends them for a wave break. Each button's interactable flag doubles as the
// memory of its last state, so effects, tips and marks are touched on a change rather than on each
// pass.
constexpr float kButtonPulse = 1.025f;
constexpr int kFirstWarnedWave = 6;
constexpr float kSecondsBetweenPowerChecks = 1;

// False when the button already stands that way.
bool SwitchSpellButton(Ref<Button> button, bool enable, Flourish flourish) {
    if (button->interactable == enable)
        return false;
    QvGameMaster::EnableButton(button, enable);
    JxEventListener::Broadcast(enable ? "EVENT_FXGUI_PLAY" : "EVENT_FXGUI_STOP", flourish);
    return true;
}

// Shows a spell's tip for its first few uses. timesShown refers to the counter in the player's
// record, and a tip already on screen is not counted again; with a limit of 3, a fourth chance
// shows nothing.
void UpdateFirstTimeTip(Ref<Node> tip, bool canCast, int32_t& timesShown, int limit) {
    if (!canCast) {
        tip->Hide();
    } else if (timesShown < limit && !tip->IsActive()) {
        tip->Show();
        PlayerRecord::CountShowing(timesShown);
    }
}

void CheckMeteor(QvGameMaster& director) {
    // The button and its tip follow separate conditions, but the tip is looked at again only when
    // the button switches.
    if (!SwitchSpellButton(director.buttonSkill1, director.CanSpellMethoEnableButton(),
                           Flourish::ENABLE_BUTTON_THUNDER))
        return;
    UpdateFirstTimeTip(director.tipSkill1, director.CanSpellMetho(), PlayerRecord::Counters().tipSkillDisplay1,
                       QvConfig::Static->displaySkillTipCount1);
}

// Moves the mark sideways to the trap's column, keeping its height and depth, and tells listeners
// which column it is.
void MarkSpearColumn(QvGameMaster& director) {
    const int column = director.SpearTrapColumn();
    Vec3 position = director.objectSpearMark->Position();
    position.x = director.enemyForce->GetPositionFromTileCoord(column, 0).x;
    director.objectSpearMark->SetPosition(position);
    director.objectSpearMark->Show();
    JxEventListener::Broadcast("EVENT_RECENT_SPEAR_POSITION_X", column);
}

void CheckSpearTrap(QvGameMaster& director) {
    const bool enable = director.CanSpellSpearTrapEnableButton();
    if (!SwitchSpellButton(director.buttonSkill2, enable, Flourish::ENABLE_BUTTON_SPEAR_TRAP))
        return;
    // The column is picked as the button lights up; a mark already standing is not moved.
    if (enable && !director.objectSpearMark->IsActive())
        MarkSpearColumn(director);

    const bool canCast = director.CanSpellSpearTrap();
    UpdateFirstTimeTip(director.tipSkill2, canCast, PlayerRecord::Counters().tipSkillDisplay2,
                       QvConfig::Static->displaySkillTipCount2);
    // This comes after the marking, so a button that lights up while the spell cannot be cast
    // leaves no mark behind.
    if (!canCast)
        director.objectSpearMark->Hide();
}

void CheckHeal(QvGameMaster& director) {
    const bool canCast = director.CanSpellHeal();
    if (!SwitchSpellButton(director.buttonSkill3, canCast, Flourish::ENABLE_BUTTON_HEAL))
        return;
    UpdateFirstTimeTip(director.tipSkill3, canCast, PlayerRecord::Counters().tipSkillDisplay3,
                       QvConfig::Static->displaySkillTipCount3);
}

void CheckKnightButton(QvGameMaster& director) {
    const bool enable = director.CanManageKnight();
    // Set on each pass, before the early return, since this second button may differ from the one
    // tested below.
    director.tutWeaponManage_I->Get<Button>()->interactable =
        enable; // It lies over the button, and opens the panel too.
    if (director.buttonKnightManageIngame->interactable == enable)
        return;
    QvGameMaster::EnableButton(director.buttonKnightManageIngame, enable);
    if (!enable)
        return;
    if (PlayerRecord::IsOverKnightLimit())
        director.tipFull->Show();
    director.OfferBattleGuide();
}

// By how many percent the stage number exceeds the knights' power.
int Shortfall(int stage, int power) {
    // Avoids dividing by zero: no power at all counts as the greatest possible shortfall.
    if (power <= 0)
        return INT32_MAX;
    // Stage 150 against power 100 gives 50; stage 80 against the same power would give -20 and is
    // raised to 0.
    return std::max(ToInt(float(stage) / float(power) * 100) - 100, 0);
}

// Picks one of three button images by shortfall and tints it redder as the gap grows. With
// thresholds of 20, 50 and 100, a shortfall of 40 picks the second image with a redness of 40 / 80
// = 0.5, so green and blue go to 0.5.
void WarnOfWeakKnights(QvGameMaster& director) {
    const QvConfig& config = *QvConfig::Static;
    const int shortfall = Shortfall(director.currentStage, QvInven::Static->GetAllPower());
    // The third threshold selects no image and just sets this scale, so it must lie above the
    // first.
    const float redness =
        Clamp01(float(shortfall) / float(config.percentKnightManageImage2 - config.percentKnightManageImage0));
    const Ref<Image> chosen = shortfall < config.percentKnightManageImage0   ? director.imageKnightManage0
                              : shortfall < config.percentKnightManageImage1 ? director.imageKnightManage1
                                                                             : director.imageKnightManage2;
    // The tint is set as an image comes into view; while the same one stays, its colour does not
    // follow later changes.
    if (!chosen->node->IsActive())
        chosen->node->Get<ColorTween>()->to = {1, 1 - redness, 1 - redness, 1};
    for (const auto& image : {director.imageKnightManage0, director.imageKnightManage1, director.imageKnightManage2})
        image->node->SetActive(image == chosen);
}

} // namespace

bool QvGameMaster::CanManageKnight() const {
    return m_State == State::ON_GAME && gameMode != GameMode::CHALLENGE && playerScript->CanConrolAim() &&
           QvApplication::Static->CanUseManageKnight() && !tipObject->IsActive() && !spellManager->OnSpell();
}

void QvGameMaster::EnableButton(Ref<Button> button, bool enable) {
    button->interactable = enable;
    TweenEnableButton(button->node, enable, kButtonPulse);
}

Routine QvGameMaster::CoroutineCheckSkillButton() {
    // One check per frame and a free frame at the end spread the work, so a button reacts within
    // about five frames.
    static constexpr std::array kChecks{CheckMeteor, CheckSpearTrap, CheckHeal, CheckKnightButton};
    while (true) {
        for (const auto check : kChecks) {
            check(*this);
            co_await NextFrame();
        }
        co_await NextFrame();
    }
}

Routine QvGameMaster::CoroutineKnaightManageButton() {
    while (true) {
        // Asked on each round, so the warning begins by itself once wave 6 is reached.
        if (currentWave >= kFirstWarnedWave)
            WarnOfWeakKnights(*this);
        co_await Seconds(kSecondsBetweenPowerChecks);
    }
}

// The buttons go dark with the checks, or a spell could be paid for on an empty field.
void QvGameMaster::StopButtonChecks() {
    // The routines stop first, or a check could light a button again after it was darkened below.
    StopRoutine(&QvGameMaster::CoroutineCheckSkillButton);
    StopRoutine(&QvGameMaster::CoroutineKnaightManageButton);
    SwitchSpellButton(buttonSkill1, false, Flourish::ENABLE_BUTTON_THUNDER);
    SwitchSpellButton(buttonSkill2, false, Flourish::ENABLE_BUTTON_SPEAR_TRAP);
    SwitchSpellButton(buttonSkill3, false, Flourish::ENABLE_BUTTON_HEAL);
    EnableButton(buttonKnightManageIngame, false);
    // With the checks stopped nothing would take these hints down, so they are hidden here.
    for (const auto& hint : {objectSpearMark, tipSkill1, tipSkill2, tipSkill3})
        hint->Hide();
}

} // namespace kv
