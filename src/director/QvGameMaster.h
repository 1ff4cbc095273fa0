#pragma once

#include "director/DirectorReferences.h"
#include "director/GameMode.h"
#include "director/widgets/QvUIDigitEffect.h"
#include "framework/JxState.h"
#include "live/LiveReferences.h"
#include "platform/PlatformReferences.h"
#include "sdk/Purchases.h"
#include "server/protocol/Items.h"
#include "shop/ShopReferences.h"
#include "shop/ShopState.h"

#include <deque>

namespace kv {

struct InvenCannon;
class Model;
class OrbitCamera;
class QvEnemyForce;
class QvSpellManager;
class QvUnitBlock;
class QvUnitPlayer;
enum class QvSpellType;
enum class QvUnitPlayerState;

enum class QvGameMasterState {
    PREFARE,       // the scene has started; its first popups are up
    IDLE,          // the lobby
    GOTO_READY,    // the camera swings up to the field
    GOTO_IDLE,     // and back down
    READY,         // the start banner
    ON_GAME,       // the battle
    BREAK,         // a cleared wave: the clear screen
    BREAK_ONESHOT, // a cleared wave of a challenge: a short pause
    TIP,
    END, // game over
};

// The play scene's director. It carries the player from the lobby into a battle and back, and owns every panel on the
// way. Its references stand in the structs it inherits, one to a panel. Its methods are defined one feature to a file;
// each group below names its file, which also lists the group's handlers in the class table.
class QvGameMaster : public JxState<QvGameMasterState>,
                     public Published<QvGameMaster>,
                     public DirectorReferences,
                     public ShopReferences,
                     public ShopState,
                     public LiveReferences,
                     public PlatformReferences {
    DECLARE_COMPONENT(QvGameMaster, JxState<QvGameMasterState>);

public:
    using State = QvGameMasterState;

    // ---- Director ---------------------------------------------------------------------------------------------------

    // director/QvGameMaster.cpp
    void StartGame();
    void Reset();
    void ResetPlayer();
    int GetCurrentWave() const { return currentWave; }
    bool IsInBattle() const; // ON_GAME is running, not merely requested
    void EVENT_GO_BACK_TO_TITLE();
    void ShowLogos(); // those of the selected language

    // director/flow/Views.cpp
    enum class View { Lobby, Battle };
    Routine SwingCamera(View view); // the princess turns with it
    void SlideBands(View view);

    // director/flow/Lobby.cpp
    Routine PREFARE_STATE();
    Routine GOTO_IDLE_STATE();
    Routine IDLE_STATE();
    void EVENT_GOTO_IDLE();
    void ON_CLICK_CONTINUE();
    void ON_CLICK_START();

    // director/flow/Run.cpp
    Routine GOTO_READY_STATE();
    Routine READY_STATE();
    Routine ON_GAME_STATE();
    Routine TIP_STATE();
    void ChooseMode(GameMode mode);
    void EVENT_START_GAME();
    void EVENT_NEXT_STAGE(int inStage);
    void ShowRunPosition();
    void OfferFriend();
    static void SpringBanner(Ref<Node> banner);
    void ON_CLICK_PAUSE();
    void ON_CLICK_RESTART();
    void ON_CLICK_RESTART_OK();
    void ON_CLICK_RESTART_CANCEL();

    // director/flow/GameOver.cpp
    Routine END_STATE();
    void EVENT_END_OF_GAME();
    void ProcessGameResult();
    void ShowResult(int reached, int best, bool isRecord);
    void ON_CLICK_EXIT();
    void CallbackAdsFinishedGameOver(bool isComplete);
    Routine CoroutineAdsFinished();

    // director/flow/WaveBreak.cpp
    Routine BREAK_STATE();
    Routine BREAK_ONESHOT_STATE();
    void EVENT_NEXT_WAVE(int inWave, bool alreadyFinal);
    void EVENT_ALL_CLEAR();
    void ON_CLICK_NEXT_WAVE();
    int ClearedWave() const; // the wave of the last clear

    // director/flow/FloorTheme.cpp
    Routine CoroutineChangeTile();
    void EVENT_APPLY_FOOTHOLD_TEXTURE(Ref<Model> materialFoothold);

    // director/flow/Challenge.cpp
    void ON_CLICK_CONTINUE_CHALLENGE();
    void ON_CLICK_CONTINUE_CHALLENGE_CLOSE();
    void ON_CLICK_CONTINUE_QUICK(int slot);
    void ON_CLICK_CHALLENGE_CONFIRM_YES();
    void ON_CLICK_CHALLENGE_CONFIRM_CANCEL();
    void RefreshUIQuickMode();
    void StartChallenge();
    Routine CoroutineChallengeTimeCheck(int resetPeriodSecond);
    void ProcessGameResultChallenge();
    static void SendUnitCustomEventChallenge(const std::string& subject, int inValue);

    // director/input/GunTouch.cpp
    void UpdateTouch();
    void DropTouch();
    static bool CheckAnyTouch();

    // director/input/Demonstration.cpp
    Routine CoroutineTipShoot();

    // director/hud/Numbers.cpp
    static std::string SetDigitWithScaling(int64_t inDigit); // 999, 1.0K, 1.5M, 2.5B, 1.0T
    static void SetDigitWithScaling(int64_t inDigit, Ref<Text> textTarget);
    static void PlayEffectTextScale(Vec3 originScale, Ref<Text> inText, float targetScale);
    static void PlayEffectTextScaleByTween(Vec3 originScale, Ref<Node> inTarget, float targetScale, float inDelay = 0);
    static void PlayEffectTextScaleByTween(Vec3 originScale, Ref<Text> inText, float targetScale, float inDelay = 0);
    static void PlayEffectTextScaleByTween(Vec3 originScale, const std::vector<Ref<Text>>& inTexts, float targetScale,
                                           float inDelay = 0);
    static void TweenEnableButton(Ref<Node> inTarget, bool inEnable, float targetScale);
    static Ref<QvUIDigitEffect> AddDigitEffectNormal(Ref<Node> inParent, int addAmount, const std::string& insert);
    static Ref<QvUIDigitEffect> AddDigitEffectNormal(Ref<Node> inParent, int addAmount, Vec3 offset,
                                                     const std::string& insert);

    // director/hud/Refresh.cpp
    void EVENT_REFRESH_UI();
    void InitUIControl();
    void ShowLevelPowers(); // the spells and the full health of the princess's level
    static void TintKnightCount(std::initializer_list<Ref<Text>> texts); // red while over the level's limit

    // director/hud/Currencies.cpp
    void EVENT_ADD_GOLD(int addGold, bool isBig, bool needGoldPlus);
    void EVENT_ADD_GOLD_BY_MISSION(int addGold);
    void ShowAddedGold(int addGold);
    // A stretch or pulse that the director started on the gold counter is under way.
    bool GoldCounterStretched() const;
    void EVENT_ADD_GEM(int addGem);
    void EVENT_ADD_GEM_BY_MISSION(int addGem);
    void ShowAddedGems(int addGem);
    void EVENT_COUPON_AMOUNT_CHANGED(CouponType type, int iSubID, int iDiff);
    Routine CoroutineEffectAddGold(int inAmount);
    Routine CoruotineEffectAddGem(int inAmount);
    Routine CoroutineAddGoldEffect();

    // director/hud/Health.cpp
    void EVENT_SET_DAMAGE(int inDamage);
    void EVENT_RECOVER_HP();
    Routine CoroutineAddHp(int addHp);
    int HealPrice() const;
    void ShowHealPrice();

    // director/hud/TurnTimer.cpp
    void EVENT_UI_SET_MOBMOVE_TIMER(float inTime, float inDuration);

    // director/hud/Rewards.cpp
    void EVENT_KILL_ENEMY(Ref<QvUnitBlock> inMob, bool byMeteor);
    void EVENT_KILL_ENEMY_BOSS(Ref<QvUnitBlock> inMob, float inDelay, bool byMeteor);
    void CountBossReward(int gold, int gems); // so that the next stage report carries what a boss battle paid
    void FlyGold(Ref<QvUnitBlock> inMob, bool isBig, bool needGoldPlus, bool byMeteor);
    void FlyGold(int inGold, Vec3 fromPosition, bool isBig, bool needGoldPlus);
    int64_t GoldInFlight() const; // what the coins still in flight add as they land
    Routine CoroutineKillBoss(int gold, Vec3 position, float inDelay);
    void FlytoAddExp(Vec3 inFrom, int inExp, bool byMeteor);
    void CallbackFlytoAddExp(int inParam);
    Vec3 OnHud(Vec3 fieldPoint) const; // the place on the HUD's plane that covers it
    void CallbackFlytoAdWatch(int inParam);
    Routine CoroutineAdWatchButton();
    void RefreshExpGauge() {}

    // director/hud/KnightArrival.cpp
    void EVENT_SPAWN_KNIGHT_ARRIVE(int inTableId, bool isNew);
    void EVENT_SPAWN_KNIGHT_IN_FIELD(Vec3 /*inPosition*/, int /*tableId*/) {}
    Routine CoroutineKnightArriveTip(int tableId);

    // director/hud/LevelUp.cpp
    void EVENT_ADD_EXP(int inAddExp, Vec3 inFromPosition, bool byMeteor);
    Routine CoroutineLevelup();
    Routine CoroutineLevelupUnlockKnight(int levelCurrent);
    static void TweenScaleLevelupArrow(Ref<Node> inTarget);
    void LevelupMainUI();
    void ON_CLICK_TOUCH_EMPTY_SPACE();

    // director/hud/Spells.cpp
    bool CanSpellMethoEnableButton() const;
    bool CanSpellMetho() const;
    bool CanSpellSpearTrapEnableButton() const;
    bool CanSpellSpearTrap() const;
    bool CanSpellHeal() const;
    int SpearTrapColumn() const;
    void SpendGems(int gems); // a cost of the run; a guide gives the price of its free cast back this way
    void SpellThunder();
    void SpellSpearTrap();
    void SpellHeal();
    void ON_CLICK_Skill1();
    void ON_CLICK_Skill2();
    void ON_CLICK_Skill3();
    void ON_CLICK_RECALL_IMMEDIATE();
    void ON_CLICK_UPGRADE();
    void CallbackAdsFinished(bool isComplete);
    void EVENT_SPELL_START(QvSpellType inType);
    void EVENT_SPELL_END(QvSpellType /*inType*/) {}
    Routine CoroutineFireballMark();

    // director/hud/Buttons.cpp
    bool CanManageKnight() const;
    Routine CoroutineCheckSkillButton();
    Routine CoroutineKnaightManageButton();
    void StopButtonChecks();
    static void EnableButton(Ref<Button> button, bool enable); // an enabled one pulses

    // director/hud/Alerts.cpp
    void EVENT_MONSTER_APPROACH_WARNING(bool inEnable);
    void EVENT_UI_MSG_BOSS_ALERT(const std::string& imagePath);
    void EVENT_UI_MSG_GOOD(Vec3 inPosition);
    void EVENT_UI_MSG_NICE(Vec3 inPosition);
    void EVENT_PLAYER_STATE(QvUnitPlayerState inState);
    void EVENT_DISPLAY_RECALL_TIP(bool inEnable);
    void DismissApproachWarning();
    Routine CoroutineAlert();
    Routine CoroutineBossAlert(std::string imagePath);
    Routine CoroutineMsg(Ref<Node> imageMsg, float inDuration);

    // director/hud/Guides.cpp
    void OfferLobbyGuide();
    void OfferBattleGuide();
    void HideBattleGuides();
    bool ShowOwedKnightManageGuide(); // false while it has to wait
    Routine CoroutineSpearGuideDisplay();
    Routine ShowMeteorGuide();

    // ---- Shop -------------------------------------------------------------------------------------------------------

    // shop/ConfirmApplier.cpp
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items);
    void AddBulletInManager(int bulletId, int quantity);
    void AddWeaponInManager(int gunId, int quantity);
    void AddSpecialInManager(int heroId, int quantity);
    void PlayGoldDigitEffect(int amount);
    void PlayGemDigitEffect(int amount);

    // shop/requests/Purchases.cpp
    Routine BULLET_BUY(int bulletID);
    Routine BULLET_UPGRADE(int bulletID, int qty);
    Routine WEAPON_BUY(int weaponID);
    Routine WEAPON_AMMO_BUY(int weaponID, int bulletID);
    Routine WEAPON_RELOAD(int weaponID, int bulletID);
    Routine SPECIAL_BUY(int specialID);
    static Routine RequestConfirm_BulletBuy(int bulletID);
    static Routine RequestConfirm_BulletUpgrade(int bulletID, int qty);
    static Routine RequestConfirm_WeaponBuy(int weaponID);
    static Routine RequestConfirm_WeaponAmmoBuy(int weaponID, int bulletID);
    static Routine RequestConfirm_WeaponAmmoReload(int weaponID, int bulletID);
    static Routine RequestConfirm_SpecialBuy(int specialID);
    static int CalcCannonBuyPrice();
    void TryBuyCannon();

    // shop/stores/Stores.cpp
    void ON_CLICK_STORE_GEM();
    void ON_CLICK_STORE_GEM_CLOSE();
    void ON_CLICK_STORE_GEM_MESSAGE_CONFIRM();
    void ON_CLICK_STORE_GEM_BUY0() { BuyGemPack(0); }
    void ON_CLICK_STORE_GEM_BUY1() { BuyGemPack(1); }
    void ON_CLICK_STORE_GEM_BUY2() { BuyGemPack(2); }
    void ON_CLICK_STORE_GEM_BUY3() { BuyGemPack(3); }
    void BuyGemPack(int slot);
    void RequestConfirm_BuyGem(const sdk::Purchases::Purchase& purchase);
    void EVENT_OPEN_STORE_GEM() { ON_CLICK_STORE_GEM(); }
    void EVENT_STORE_INITIALIZED();
    void EVENT_STORE_BUY_GEM(const sdk::Purchases::Purchase& purchase) { RequestConfirm_BuyGem(purchase); }
    void EVENT_STORE_BUY_GEM_FAIL();
    Routine CoroutineDelayedStoreGemActivate();
    Routine CoroutineDeactiveStoreGemFrontLayer();
    void ON_CLICK_STORE_GOLD();
    void ON_CLICK_STORE_GOLD_CLOSE();
    void ON_CLICK_STORE_GOLD_BUY0() { BuyGoldPack(0); }
    void ON_CLICK_STORE_GOLD_BUY1() { BuyGoldPack(1); }
    void ON_CLICK_STORE_GOLD_BUY2() { BuyGoldPack(2); }
    void ON_CLICK_STORE_GOLD_BUY3() { BuyGoldPack(3); }
    void BuyGoldPack(int slot);
    void RequestConfirm_BuyGold(int slot);
    void EVENT_OPEN_STORE_GOLD() { ON_CLICK_STORE_GOLD(); }
    void EVENT_STORE_BUY_GOLD(int slot) { RequestConfirm_BuyGold(slot); }
    void ON_CLICK_STORE_GEM_FREE();
    void CallbackAdsFinishedStore(bool completed);
    static void RequestConfirm_ShopAd();
    Routine CoroutineAdDisplayTimeCheckGem();
    Routine CoroutineAdDisplayTimeCheckGold();

    // shop/stores/ClearRewards.cpp
    void ON_CLICK_ADD_CLEAR_REWARD_POPUP_OPEN(int iSlotWave, bool bOnlyExplain);
    void ON_CLICK_ADD_CLEAR_REWARD_AD();
    void ON_CLICK_ADD_CLEAR_REWARD_CLOSE();
    void CallbackAdsFinishedAddClearReward(bool completed);
    void RequestConfirm_StageClearAdditionalReward(bool bAdWatched);
    void ON_CLICK_CLEAR_GEM_FREE();
    void CallbackAdsFinishedClear(bool completed);
    static void RequestConfirm_StageClearAd();
    void ON_CLICK_AD();

    // shop/panel/KnightPanel.cpp
    void ON_CLICK_KNIGHT_MANAGE(bool bClick);
    void ON_CLICK_KNIGHT_CONFIRM();
    void ON_CLICK_KNIGHT_CANCEL();
    void ON_CLICK_KNIGHT_MANAGE_GOLD();
    void ON_CLICK_KNIGHT_MANAGE_GEM();
    void ON_CLICK_KNIGHT_DELETE() {}
    void ReopenKnightPanel(); // which is how its lists are brought up to date
    void OpenKnightManage(INVEN_TAB tab);
    Routine CoroutineOpenTabAuto(INVEN_TAB tab);
    void PauseForShopping();
    void ResumeAfterShopping(); // unless the panel or a store is still shown
    void ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_KNIGHT(bool isOn);
    void ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_SPECIAL(bool isOn);
    void ON_VALUE_CHANGED_KNIGHT_MANAGED_TAB_CANNON(bool isOn);
    Routine CoroutineDelayInvenPanel();
    void ClearAllUIListItem();
    void RefreshKnightManagePowerSection();
    void EVENT_UI_KNIGHT_MANAGE_POWER(int inSlot);
    static int GetTotalInKnightManager();
    static int GetKnightLevelZeroForTutorial(); // the first owned hero that was never upgraded, or -1

    // shop/panel/ListBuilders.cpp
    Routine CoroutineWeaponDisplay();
    Routine CoroutineSpecialDisplay();

    // shop/panel/PopupOpeners.cpp
    void ON_CLICK_BULLET_BUY(int inSlot);
    void ON_CLICK_BULLET_BUY_CANCEL();
    void ON_CLICK_BULLET_UPGRADE(int inSlot);
    void ON_CLICK_BULLET_UPGRADE_CANCEL();
    void ReopenKnightPopups();
    void ON_CLICK_MACHINEGUN_UPGRADE(int inSlot);
    void ON_CLICK_MG_UPGRADE_CANCEL();
    void ON_CLICK_GRADE_MANAGE();
    void ON_CLICK_KNIGHT_UPGRADE(int knightID);
    void ON_CLICK_COUPON_POPUP_OPEN();
    void ON_CLICK_COUPON_POPUP_CLOSE();

    // shop/heroes/HeroCard.cpp
    void ON_CLICK_KNIGHT_SPECIAL_DETAIL(int knightId);
    void ON_CLICK_KNIGHT_SPECIAL_DETAIL_CLOSE();
    void TryExclude(int heroId, bool exclude);

    // shop/heroes/HeroResults.cpp
    Routine CoroutineGetSpecialKnight(int knightId);
    void ON_CLICK_KNIGHT_GET_SPECIAL_CONFIRM();
    void ON_CLICK_KNIGHT_GC_CONFIRM();
    void EVENT_UPGRADE_KNIGHT(int knightId);
    void EVENT_UPGRADE_KNIGHT_CLOSE(int knightID);
    Routine CoroutineUpgradeDone(int knightId);
    void IgnoreBackKey() {}
    void ON_CLICK_KNIGHT_UPGRADE_DONE_CONFIRM();
    Routine CoroutineSetRecentGCKnightSlot(int knightID);
    Routine CoroutineTipKnightUpgrade(int knightID);

    // shop/cannons/CannonTab.cpp
    Routine CoroutineCannonDisplay();
    Routine CoroutineDisplayCannonball(std::shared_ptr<InvenCannon> cannon);
    void ClearCannonballRows();
    void ShowSelectedCannon();
    void RefreshCannonDamage();
    Ref<Text> CannonDamageText(int slot) const;
    void EVENT_PLACE_CANNON(Ref<Node> transformCannon, int inSlot);
    void ON_CLICK_CANNON_SELECT(int inSlot);
    void ON_CLICK_CANNON_PLUS(int inSlot);
    void ON_CLICK_CANNON_BUY_CONFIRM() { TryBuyCannon(); }
    void ON_CLICK_CANNON_BUY_CANCEL();

    // ---- Live features ----------------------------------------------------------------------------------------------

    // live/events/EventEntries.cpp
    void EVENT_EVENT_OPEN(eEVENT event);
    void EVENT_EVENT_CLOSE(eEVENT event);
    void TryRefreshKnightDisplay();

    // live/DailyRewardEntries.cpp
    void StartMissionsAndMail();
    void ON_CLICK_ATTENDANCE();
    void ON_CLICK_ATTENDANCE_CLOSE();
    void ON_CLICK_DAILY_MISSION();
    void ON_CLICK_DAILY_MISSION_CLOSE();
    void ON_CLICK_DAILY_MISSION_COMPLETE_POPUP_OPEN();
    void ON_CLICK_DAILY_MISSION_COMPLETE_POPUP_CLOSE();
    void CallbackAdsFinishedDailyMission(bool complete);
    void RequestConfirm_DailyMissionCompleteAdReward();
    void EVENT_UI_ACTIVATE_NEWMARK_DAILY_MISSION(bool shown);
    void EVENT_UI_ACTIVATE_NEWMARK_MAIL(bool shown);
    void EVENT_UI_ACTIVATE_NEWMARK_MISSION_MAIL();
    void ON_CLICK_MAGIC_BOX_POPUP_OPEN();
    void ON_CLICK_MAGIC_BOX_POPUP_CLOSE();

    // live/friends/FriendEntries.cpp
    void ON_CLICK_FRIEND_LIST(bool bIngameState);
    void ON_CLICK_FRIEND_LIST_CLOSE();
    void ON_CLICK_FRIEND_MYHERO_SET();
    void ON_CLICK_FRIEND_MYHERO_SET_CLOSE();
    void ON_CLICK_FRIEND_MYHERO_ABILITY(int knightId);
    void ON_CLICK_FRIEND_MYHERO_ABILITY_CLOSE();
    void ON_CLICK_FRIEND_INFO();
    void ON_CLICK_FRIEND_INFO_CLOSE();

    // live/promotion/Promotions.cpp
    void ON_CLICK_GOTO_EVENT_PAGE();
    void ON_CLICK_GOTO_EVENT_PAGE_CLOSE();
    void ON_CLICK_GOTO_CROSS_PAGE();
    void ON_CLICK_APP_LINK();
    void ON_CLICK_APPLINK_NO_POPUP24_01(bool);
    void ON_CLICK_APPLINK_CLOSE();
    void ON_CLICK_NEW_ARRIVE_NO_POPUP24_01(bool);
    void ON_CLICK_NEW_ARRIVE_NO_POPUP24_02(bool);
    void ON_CLICK_NEW_ARRIVE_NO_POPUP24_03(bool);
    void ON_CLICK_NEW_ARRIVE_CLOSE01();
    void ON_CLICK_NEW_ARRIVE_CLOSE02();
    void ON_CLICK_NEW_ARRIVE_CLOSE03();
    Routine CoroutineEventPagePopup();

    // ---- Settings, accounts and system dialogs ----------------------------------------------------------------------

    // platform/settings/Settings.cpp
    void ON_CLICK_SETTING();
    void ON_CLICK_SETTING_CLOSE();
    void ON_CHECK_BGM(bool isOn);
    void ON_CHECK_FXSOUND(bool isOn);
    void ON_CHECK_QUALITY(bool isOn);
    void ON_CLICK_SETTING_LANGUAGE();
    void ON_SHOW_LANGUAGE_LIST(bool shown);
    void ON_CLICK_LANGUAGE_SELECT(const std::string& language);
    void ON_CLICK_LANGUAGE_CLOSE();
    void ON_CLICK_ACCOUNT_ID_COPY();
    void ON_CLICK_SETTING_LOGOUT();

    // platform/settings/GamesServices.cpp
    Routine Signin(Callback<bool> callback);
    void ON_CLICK_LEADERBOARD();
    void ON_CLICK_ACHIEVEMENT();
    void ON_CLICK_SETTING_BACKUP();
    void ON_CLICK_SETTING_RESTORE();
    void ON_CLICK_SETTING_BACKUP_WARN_OK();
    void ON_CLICK_SETTING_BACKUP_WARN_CANCEL();
    void ON_CLICK_SETTING_BACKUP_CLOSE();
    void EVENT_BACKUP_SAVE(bool isSuccess);
    void EVENT_BACKUP_LOAD(bool isSuccess);
    Routine CoroutineDisableBackupButton();

    // platform/settings/SupportRestore.cpp
    void LoginCallback(bool isSuccess);
    void ON_CLICK_SETTING_NICK_COPY();
    void ON_CLICK_SETTING_AS();
    void ON_CLICK_SETTING_AS_CONFIRM_YES();
    void ON_CLICK_SETTING_AS_CONFIRM_NO();

    // platform/dialogs/Prompts.cpp
    Routine CoroutineReview();
    void ON_CLICK_REVIEW_GOTO();
    void ON_CLICK_REVIEW_NEXTTIME();
    Routine CoroutineShare();
    void ON_CLICK_INVITE_YES();
    void ON_CLICK_INVITE_NO();
    Task<> ResumeAsync();
    void ON_CLICK_SHARE();
    void ON_CLICK_SHARE_GAME_START();
    void ON_CLICK_SHARE_KNIHGT_MANAGE();
    void ON_CLICK_CAFE_NAVER();

    // platform/dialogs/RegisterPrompt.cpp
    void ON_CLICK_REGISTER();
    void ON_CLICK_REGISTER_CLOSE();

    // platform/dialogs/ExitPrompt.cpp
    void EVENT_UI_EXIT();
    bool IsEnableExitPopup() const;
    void EnableExitPopup(bool inEnable);
    void ON_CLICK_EXIT_CONFIRM();
    void ON_CLICK_EXIT_CANCEL();

    // platform/dialogs/ScreenshotShare.cpp
    void CreatePermissionCheck();
    void CheckStoragePermission();
    void OnCheckAlready();
    void OnCheckFailed();
    void OnCheckNonExplain();
    void OnCheckExplain();
    void OnRequestResult(const std::vector<std::string>& granted);
    void ON_CLICK_KNIGHT_PERMISSION_CLOSE();
    Routine CoroutineShareScreenshot();
    Routine CoroutineShareIOS();
    Routine CoroutineEncodeTestText();

    std::shared_ptr<sdk::PermissionCheck> permissionCheck;
    bool FocusOutForReview = false; // the player has just left for the store page or the share sheet
    bool permissionGranted = false;
    bool permissionDenied = false;

    // ---- The run ----------------------------------------------------------------------------------------------------

    static inline GameMode gameMode = GameMode::NORMAL;

    Ref<QvUnitPlayer> playerScript;
    Ref<QvEnemyForce> enemyForce;
    Ref<QvSpellManager> spellManager;
    Ref<OrbitCamera> orbitCamera;

    int currentWave = 0;
    int currentStage = 0; // the stage table's count of enemy lines
    int currentLine = 0;  // within the wave, from 1
    int princessHP = 0;
    bool haveReachedFinalWave = false; // the last clear could not advance the wave

    // Earned and spent since the last stage report, which takes them over and clears them. A long challenge may earn
    // more than a row carries, so they are wider than a row.
    int64_t stageGoldSum = 0;
    int64_t stageGoldSpend = 0;
    int64_t stageGemSpend = 0;

    // Of the chosen challenge tier.
    int quickModeStartStage = 0;
    int quickModeMaxKnight = 0;

    std::vector<int> listNewKnightId; // knights that the player met for the first time in this run
    bool PreventInput = false;        // the lobby's buttons ignore clicks
    bool haveAdWatch = false;
    bool haveAdWatchAddClearReward = false;
    int watchAdCount = 0;
    bool SkipCoinAndEXPEffectWhenMeteor = false;
    bool SkipCrashPieceEffectWhenMeteor = false;
    Vec3 originalLocalScaleGold = kZero; // where the pulses of the currency texts come to rest

    bool testFxMode = false; // neither starts the state machine nor reads touches
    bool gameStarted = false;
    bool newRecord = false;
    bool canSkillMeteoPerWave = true;
    bool canSkillSpearPerWave = true;
    int stageMobKillCount = 0;
    bool stageOccurBossKill = false;
    int playerShotCount = 0;
    int adWatchRewardCurrent = 0;
    int tipClearCount = 0;
    int currentTileSet = 0;
    int prefabCommanderGrade = -1; // of the launcher in use
    int recentChallengeRequireGem = 1;
    float timeScaleOldLevelup = 0;
    std::deque<QvUIDigitEffect::AddGoldData> listAddGold;
    Ref<QvUIDigitEffect> goldGainInSight; // the last let out of that queue, until it has played

    bool onMessage = false;               // an alert or a word of praise is on screen
    bool forceBreakAlert = false;         // asks the approach warning to go
    bool enableGuideKnightManage = false; // that guide waits for the launcher to be idle
    bool onFireballMark = false;

    // The finger, in screen pixels.
    bool onPressed = false;
    bool aimStarted = false;
    float lockAccum = 0; // how long it has kept still
    Vec2 clickPosition{0}, movePosition{0}, movePositionPrev{0}, releasePosition{0};
    Vec2 positionDelata{0}; // its last move

    Vec3 originalLocalScaleAttack = kZero, originalLocalScaleWave = kZero, originalLocalScaleAdReward = kZero;
    Vec3 originalLocalScaleAlert = kZero;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
};

} // namespace kv
