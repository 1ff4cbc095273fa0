/*
 * Sets up the play scene's director, resets it for a new run, keeps the right launcher in place
 * and tears everything down at the end. OnCreate registers the event handlers, finds the
 * components on its own node and publishes the director through Static; OnStart then uses the
 * loaded data to dress the scene and requests the first state. Reset works on the launcher in
 * playerScript, so ResetPlayer must have supplied one before it. The launcher belongs to the
 * object pool and goes back there when the grade changes or the director is destroyed.
 */
#include "director/QvGameMaster.h"

#include "battle/Pooled.h"
#include "battle/cameras/OrbitCamera.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "battle/spells/QvSpellManager.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/PlayerRecord.h"
#include "director/widgets/QvSkeletonAnimator.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/PostEffect.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/JxObjectPool.h"

#include "framework/sound/SoundIds.h"
#include "live/promotion/QvDataConfig.h"
#include "platform/QvNetManager.h"
#include "platform/services/JxGPGS.h"
#include "sdk/Device.h"

namespace kv {

// The handler listed here is the one defined in this file. The probes read live fields, and
// turnLeft goes through an image, which must be bound when it is read.
COMPONENT(QvGameMaster, FIELD(testFxMode), METHOD(EVENT_GO_BACK_TO_TITLE), PROBE(gameMode, QvGameMaster::gameMode),
          PROBE(currentWave, self.currentWave), PROBE(currentLine, self.currentLine),
          PROBE(princessHP, self.princessHP), PROBE(playerShotCount, self.playerShotCount),
          PROBE(stageGoldSum, self.stageGoldSum), PROBE(currentTileSet, self.currentTileSet),
          PROBE(turnLeft, self.imageMobMoveTimer->fillAmount))

namespace {

void RegisterEvents(Ref<QvGameMaster> director) {
    // Each string is also the name of a QvGameMaster method. The compiler does not tie the two
    // together, so renaming a handler means changing its string here as well.
    JxEventListener::AddListeners(director, {"EVENT_GO_BACK_TO_TITLE",
                                             "EVENT_KILL_ENEMY",
                                             "EVENT_KILL_ENEMY_BOSS",
                                             "EVENT_REFRESH_UI",
                                             "EVENT_END_OF_GAME",
                                             "EVENT_ADD_GOLD",
                                             "EVENT_ADD_GOLD_BY_MISSION",
                                             "EVENT_ADD_GEM",
                                             "EVENT_ADD_GEM_BY_MISSION",
                                             "EVENT_MONSTER_APPROACH_WARNING",
                                             "EVENT_NEXT_STAGE",
                                             "EVENT_NEXT_WAVE",
                                             "EVENT_START_GAME",
                                             "EVENT_GOTO_IDLE",
                                             "EVENT_ALL_CLEAR",
                                             "EVENT_UI_MSG_NICE",
                                             "EVENT_UI_MSG_GOOD",
                                             "EVENT_PLAYER_STATE",
                                             "EVENT_SET_DAMAGE",
                                             "EVENT_RECOVER_HP",
                                             "EVENT_UI_SET_MOBMOVE_TIMER",
                                             "EVENT_SPAWN_KNIGHT_IN_FIELD",
                                             "EVENT_SPAWN_KNIGHT_ARRIVE",
                                             "EVENT_SPELL_START",
                                             "EVENT_SPELL_END",
                                             "EVENT_ADD_EXP",
                                             "EVENT_UI_MSG_BOSS_ALERT",
                                             "EVENT_APPLY_FOOTHOLD_TEXTURE",
                                             "EVENT_DISPLAY_RECALL_TIP",
                                             "EVENT_STORE_INITIALIZED",
                                             "EVENT_STORE_BUY_GEM",
                                             "EVENT_STORE_BUY_GOLD",
                                             "EVENT_UI_EXIT",
                                             "EVENT_BACKUP_SAVE",
                                             "EVENT_BACKUP_LOAD",
                                             "EVENT_STORE_BUY_GEM_FAIL",
                                             "EVENT_UPGRADE_KNIGHT",
                                             "EVENT_OPEN_STORE_GOLD",
                                             "EVENT_OPEN_STORE_GEM",
                                             "EVENT_UPGRADE_KNIGHT_CLOSE",
                                             "EVENT_PLACE_CANNON",
                                             "EVENT_UI_KNIGHT_MANAGE_POWER",
                                             "EVENT_UI_ACTIVATE_NEWMARK_MISSION_MAIL",
                                             "EVENT_UI_ACTIVATE_NEWMARK_DAILY_MISSION",
                                             "EVENT_UI_ACTIVATE_NEWMARK_MAIL",
                                             "EVENT_RECEIVE_SERVER_CONFIRM",
                                             "EVENT_EVENT_OPEN",
                                             "EVENT_EVENT_CLOSE",
                                             "EVENT_COUPON_AMOUNT_CHANGED"});
}

// The desktop follows the Android paths.
void ShowServiceButtons(AccountReferences& panel) {
    for (const auto& shown : {panel.imageBackupIOS, panel.imageRestoreIOS, panel.buttonLeaderBoardAndroid->node,
                              panel.buttonAchievementAndroid->node})
        shown->Show();
    for (const auto& hidden : {panel.imageBackupAndroid, panel.imageRestoreAndroid, panel.buttonLeaderBoardIOS->node,
                               panel.buttonAchievementIOS->node})
        hidden->Hide();
}

void ShowMonthlySale(GemStoreReferences& store) {
    constexpr size_t kGemPacks = 4;
    store.objectMonthlySaleStartCenter->Show();
    store.objectMonthlySaleStoreTop->Show();
    // Each bonus label is shown, but its text is filled in only when the list has one entry per
    // gem pack. The entries must stand in pack order, because pack counts up with them: the third
    // label takes the monthlyAdd of pack 2, and an amount of 50 reads (+50).
    for (int pack = 0; const Ref<Node>& bonus : store.arrayObjectMonthlySaleAdd) {
        bonus->Show();
        if (store.arrayObjectMonthlySaleAdd.size() == kGemPacks)
            bonus->GetInChildren<Text>()->SetText(Format("(+{0})", QvConfig::Static->GetGemPack(pack++).monthlyAdd));
    }
}

void StopButtonFlourishes() {
    using enum QvSkeletonAnimator::EVENT;
    for (const auto flourish : {ENABLE_BUTTON_THUNDER, ENABLE_BUTTON_SPEAR_TRAP, ENABLE_BUTTON_HEAL})
        JxEventListener::Broadcast("EVENT_FXGUI_STOP", flourish);
}

} // namespace

void QvGameMaster::OnCreate() {
    RegisterEvents(this);
    // These scales have to be read before any pulse runs. Taken in the middle of one, a stretched
    // size would become the size that the text returns to.
    originalLocalScaleGold = textGold->node->LocalScale();
    originalLocalScaleAttack = textHave->node->LocalScale();
    originalLocalScaleWave = textWave->node->LocalScale();
    originalLocalScaleAdReward = textAdWatchReward->node->LocalScale();
    // Both components are looked up on the director's own node, so they have to sit beside it in
    // the scene.
    enemyForce = node->Get<QvEnemyForce>();
    spellManager = node->Get<QvSpellManager>();
    textVersion->SetText("v" + sdk::Device::AppVersion());
    for (const Ref<Node>& scenery : arrayLevelGrahpic)
        scenery->SetLocalPosition(kZero);
    buttonAppLink->node->Hide();

    Static = this;
    // A pool that already exists is kept and used again; a new one is made only when there is
    // none.
    if (!JxObjectPool::Static)
        Node::Create("20.ObjectPool")->Add<JxObjectPool>();
    // The effect is optional: a UI camera without one is left as it is.
    if (const Ref<PostEffect> effect = m_cameraUI->node->Get<PostEffect>())
        effect->SetEnabled(false);
}

void QvGameMaster::OnStart() {
    StartRoutine(QvData::Static->CoroutineReadData(true));
    orbitCamera = OrbitCamera::Main();
    // The lobby's starting angle comes from the configuration and is set on the camera fetched
    // just above, so these two lines keep their order.
    orbitCamera->_y = QvConfig::Static->startCameraIdleAngle;
    // The test for the service comes first so that the sign-in state is asked for only when the
    // service exists. It is read once here, so this line does not follow a later sign-in.
    buttonLeaderboardResult->interactable = JxGPGS::Static && JxGPGS::isLogined();
    ShowServiceButtons(*this);
    RefreshUIQuickMode();
    if (QvData::Static->GetConfig().isActiveMonthlyEvent)
        ShowMonthlySale(*this);
    ShowLogos();

    // In the effects test mode the state machine stays unstarted, while the rest of the setup
    // still runs.
    if (!testFxMode)
        StartGame();
    JxObjectPool::Static->Clear();
    CreatePermissionCheck();
    StopButtonFlourishes();
    StartMissionsAndMail();
    if (QvNetManager::Static)
        QvNetManager::Static->GetSocialBorrow();
}

// Works from the language selected at the time of the call, so it has to be called again after a
// change. Korean and Japanese have their own images, and every other language shares the default
// set.
void QvGameMaster::ShowLogos() {
    const bool korean = QvData::Static->languageSelected == SystemLanguage::Korean;
    const bool japanese = QvData::Static->languageSelected == SystemLanguage::Japanese;
    for (const auto& logo :
         {imageGameLogoKorean, imageClearTitleKor, imageGameLogoKoreanTileChange, imageAppLinkKorean})
        logo->SetActive(korean);
    for (const auto& logo : {imageGameLogoJapan, imageClearTitleJap, imageGameLogoJapanTileChange})
        logo->SetActive(japanese);
    for (const auto& logo : {imageGameLogo, imageClearTitleEng, imageGameLogoTileChange})
        logo->SetActive(!korean && !japanese);
    // The app link has only two versions, so Japanese players see the same one as everybody
    // outside Korean.
    imageAppLink->SetActive(!korean);
}

void QvGameMaster::StartGame() {
    StopAllRoutines();
    Goto(State::PREFARE);
}

// Clears what belongs to one run and brings the launcher, the enemies and the panels back to their
// starting condition. It uses playerScript without a null test, so ResetPlayer must have run
// before. The wave, stage and line numbers are not touched here.
void QvGameMaster::Reset() {
    gameStarted = newRecord = haveReachedFinalWave = false;
    canSkillMeteoPerWave = canSkillSpearPerWave = true;
    // Amounts not yet carried by a stage report are lost here, so a report that should include
    // them has to go out first.
    stageGoldSum = stageGoldSpend = stageGemSpend = playerShotCount = adWatchRewardCurrent = 0;

    QvInven::Static->ForgetRunCarriedPastTops();
    playerScript->Reset();
    enemyForce->Reset();

    CallbackFlytoAddExp(0);
    // A run starts at the full health of the princess's present level, so a level gained earlier
    // already counts.
    princessHP = PlayerRecord::MaxHealth();
    listNewKnightId.clear();
    particleLevelup->node->Hide();

    HideBattleGuides();
    InitUIControl();
    // Comes last so that the panels are drawn from the values set above and not from those of the
    // previous run.
    EVENT_REFRESH_UI();
}

// Makes the launcher match the commander's grade. If the one in use already fits, it is kept and
// only its weaponRoot is hidden; otherwise it goes back to the pool and another takes its place at
// the spawn point.
void QvGameMaster::ResetPlayer() {
    // The list must hold at least one sprite, because std::clamp needs an upper bound that is not
    // below the lower one. With five sprites, a grade of 7 becomes 4 and the launcher below is
    // PLAYER04.
    const int grade = std::clamp(QvInven::Static->commanderGrade, 0, int(lobbyCommanderSprites.size()) - 1);
    if (playerScript) {
        if (playerScript->weaponRoot)
            playerScript->weaponRoot->Hide();
        if (prefabCommanderGrade == grade)
            return;
        Pooled::Return(playerScript->node);
    }
    playerScript = Pooled::Show(Format("PLAYER{0:00}", grade), transformSpawnPlayer->Position())->Get<QvUnitPlayer>();
    playerScript->PlaceCannon();
    playerScript->HideCannonDamageDigit(true);
    // Remembers the clamped grade, the same value that the test above compares. It starts at -1,
    // which no clamped grade can equal.
    prefabCommanderGrade = grade;
}

// The state alone is not enough: the pause button must be on screen too, so a stretch of ON_GAME
// without it does not count as battle.
bool QvGameMaster::IsInBattle() const {
    return m_State == State::ON_GAME && buttonPause->node->IsActive();
}

void QvGameMaster::OnPause(bool paused) {
    // Acts only when the app is being paused, not when it comes back. A time scale of 0 means that
    // the game is already standing still, for instance under another panel, and the pause panel is
    // not put on top.
    if (paused && IsInBattle() && Time::Scale() > 0)
        pauseRoot->Show();
}

// Reset comes first because it works through the launcher and the panels, which must still be
// there.
void QvGameMaster::EVENT_GO_BACK_TO_TITLE() {
    Reset();
    node->Destroy();
}

void QvGameMaster::OnDestroy() {
    // The launcher is on loan from the pool, so it is handed back for later use. It may be null if
    // the director goes before ResetPlayer has ever run.
    if (playerScript)
        Pooled::Return(playerScript->node);
    JxEventListener::Broadcast("EVENT_STOP_SOUND_BGM", SOUND_BGM::BGM_1);
}

} // namespace kv
