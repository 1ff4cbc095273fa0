/*
 * Ties the local save to the app's life, to cloud backup and to the guide gates, and runs slow
 * motion. OnCreate makes the one GameSaveData that the saving, loading, cloud and gate methods
 * work on, so none of them may run earlier. Cloud requests come back through OnCloudWritten or
 * OnCloudRead, which broadcast the outcome. Resuming and slow motion run as routines, each guarded
 * by a flag against a second start.
 */
#include "framework/QvApplication.h"

#include "data/GameSaveData.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/core/ScopeExit.h"
#include "engine/storage/Preferences.h"
#include "framework/JxEventListener.h"
#include "live/treasure/MagicBoxMgr.h"
#include "platform/services/JxGPGS.h"
#include "sdk/Device.h"

namespace kv {
namespace {

// Both limits are compared with a strict greater-than: 3 opens its gate from princess level 4 on,
// and 1 from level 2.
constexpr int kMeteorKnownAboveLevel = 3;
constexpr int kBasicsKnownAboveLevel = 1;

// The default of -1 marks a missing key, because 0 is already a valid stored value. The first
// choice is written back, so a later change of the device's language does not alter the game's.
SystemLanguage StoredOrFirstLanguage() {
    if (const int stored = Preferences::GetInt(kLanguageKey, -1); stored >= 0)
        return SystemLanguage(stored);
    const bool korean = sdk::Device::Language() == SystemLanguage::Korean;
    const SystemLanguage first = korean ? SystemLanguage::Korean : SystemLanguage::English;
    Preferences::SetInt(kLanguageKey, int(first));
    return first;
}

// Callers use JxGPGS::Static without a test of their own once this returns true.
bool CanReachCloud() {
    return JxGPGS::Static && JxGPGS::isLogined() && sdk::Device::IsInternetReachable();
}

bool IsAboveLevel(int level) {
    return QvInven::Static->princessLevel > level;
}

} // namespace

COMPONENT(QvApplication, FIELD(onSlowTime), FIELD(resume_processing), ROUTINE(CoOnResume),
          PROBE(timeScale, Time::Scale()), PROBE(scene, Scene::Name()))

QvApplication::QvApplication() = default;
// Defined here because the header only declares GameSaveData, and unique_ptr needs the complete
// type to delete it.
QvApplication::~QvApplication() = default;

void QvApplication::OnCreate() {
    Static = this;
    QvData::Static->languageSelected = StoredOrFirstLanguage();
    saveData = std::make_unique<GameSaveData>();
    // The shell is one child of the global object, all of which must last.
    (node->Parent() ? node->Parent() : node)->KeepAcrossScenes();
}

void QvApplication::OnDestroy() {
    Save();
}

void QvApplication::Save() {
    saveData->SaveToPlayerPrefs();
}

// The callback runs before this returns and gets the live save by reference, so what it changes
// stays changed. An empty callback is skipped.
void QvApplication::Load(const std::function<void(GameSaveData&)>& callback) {
    saveData->LoadFromPlayerPrefs();
    if (callback)
        callback(*saveData);
}

// Acts only on the return from a pause. A return that comes while a resume is still running is
// ignored, so the running one is not restarted halfway.
void QvApplication::OnPause(bool paused) {
    if (!paused && !resume_processing)
        RestartRoutine(&QvApplication::CoOnResume);
}

Routine QvApplication::CoOnResume() {
    co_await Resume();
}

Task<> QvApplication::Resume() {
    resume_processing = true;
    // Clears the flag however the coroutine ends, by exception or destruction too. A flag left set
    // would make OnPause ignore each later return.
    const ScopeExit finished([this] { resume_processing = false; });
    if (QvGameMaster::Static)
        co_await QvGameMaster::Static->ResumeAsync();
    // Looked up only after the game master has finished, so a manager that came or went during
    // that wait is seen correctly.
    if (MagicBoxMgr::Static)
        co_await MagicBoxMgr::Static->ResumeAsync();
}

void QvApplication::BackupToCloud() {
    if (!CanReachCloud()) {
        // Answers at once, so that whoever waits for the event also hears of a backup that never
        // started.
        JxEventListener::Broadcast("EVENT_BACKUP_SAVE", false);
        return;
    }
    // Sends the save as it stands in memory, which may be newer than what Save last wrote.
    JxGPGS::Static->SavedGame(std::string(GameSaveData::saveFileName), saveData->DataToString(),
                              {this, &QvApplication::OnCloudWritten});
}

void QvApplication::OnCloudWritten(bool isSuccess) {
    Log::Warning("delegateGameSave - Success - {}", isSuccess ? "True" : "False");
    JxEventListener::Broadcast("EVENT_BACKUP_SAVE", isSuccess);
}

void QvApplication::RestoreFromCloud() {
    if (CanReachCloud())
        JxGPGS::Static->OpenGame(std::string(GameSaveData::saveFileName), {this, &QvApplication::OnCloudRead});
    else
        OnCloudRead(std::nullopt);
}

// An empty optional means failure, including a cloud that could not be reached. The save is then
// left untouched, since StringToData runs only when there are bytes.
void QvApplication::OnCloudRead(std::optional<std::string> bytes) {
    Log::Warning("delegateGameLoad - {}", bytes ? "성공" : "실패");
    JxEventListener::Broadcast("EVENT_BACKUP_LOAD", bytes && saveData->StringToData(*bytes, false));
}

void QvApplication::SlowTime(float inDuration, float inTimeScale) {
    // A kill can fall in the frame in which a panel stops the game.
    if (!onSlowTime && Time::Scale() > 0)
        StartRoutine(PlaySlowMotion(inDuration, inTimeScale));
}

Routine QvApplication::PlaySlowMotion(float duration, float timeScale) {
    onSlowTime = true;
    // The scale found here comes back at the end, but never below normal speed: 2 returns as 2,
    // while 0.5 returns as 1.
    const float replaced = Time::Scale();
    Time::SetScale(timeScale);
    co_await RealSeconds(duration);
    // A panel that was opened meanwhile holds the game, and restores the time itself.
    if (Time::Scale() > 0)
        Time::SetScale(std::max(replaced, 1.0f));
    onSlowTime = false;
}

Routine QvApplication::WaitforSecondUnscaled(float inTime) {
    // The current frame's delta is added before the first wait. With frames of 0.25 s, a wait of 1
    // s takes four frames; zero or less ends at once.
    for (float seen = 0; seen < inTime;) {
        seen += Time::UnscaledDelta();
        co_await NextFrame();
    }
}

bool QvApplication::IsDoneTip() const {
    return saveData->origin.doneTip > 0;
}

// A counter, of which IsDoneTip asks only whether it is above zero. It is saved at once.
void QvApplication::DoneTip() {
    ++saveData->origin.doneTip;
    Save();
}

bool QvApplication::CanUseMetho() const {
    return saveData->origin.guideUseMetheo >= QvConfig::Static->displayMethoUseGuideCount ||
           IsAboveLevel(kMeteorKnownAboveLevel);
}

bool QvApplication::CanUseSpear() const {
    return saveData->origin.guideUseSpearDisplay >= QvConfig::Static->displaySpearUseGuideCount ||
           IsAboveLevel(kBasicsKnownAboveLevel);
}

bool QvApplication::CanUseManageKnight() const {
    return saveData->origin.guideWeaponManage >= QvConfig::Static->displayKnightManageUseGuideCount ||
           IsAboveLevel(kBasicsKnownAboveLevel);
}

// Unlike the three gates above, this one has no level that opens it; only the guide count does.
bool QvApplication::CanManageKnight() const {
    return saveData->origin.guideRemoveManage >= QvConfig::Static->displayKnightManageGuideCount;
}

void QvApplication::SaveGameRecent() {
    saveData->SaveGameRecent();
}

void QvApplication::LoadGameRecent() {
    saveData->LoadGameRecent();
}

void QvApplication::InitializeDailyMissionStatus() {
    saveData->InitializeDailyMissionStatus();
}

void QvApplication::SaveDailyMissionStatus() {
    saveData->SaveDailyMissionStatus();
}

void QvApplication::LoadDailyMissionStatus() {
    saveData->LoadDailyMissionStatus();
}

Routine QvApplication::SimulateCloudDelay() {
    co_await Seconds(Random::Range(2.0f, 3.5f));
}

} // namespace kv
