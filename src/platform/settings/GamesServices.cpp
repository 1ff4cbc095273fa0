// What needs the games services: the leaderboards, the achievements, and the cloud backup.

#include "battle/launcher/QvUnitPlayer.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/localization/QvUITextFromTable.h"
#include "platform/services/JxGPGS.h"

namespace kv {

// Handles the buttons for leaderboards, achievements and the cloud backup. Each action needs a
// sign-in: the service screens open by themselves when one succeeds in linking, while backup and
// restore only start the sign-in and have to be pressed again. The outcome of a cloud transfer
// comes back through EVENT_BACKUP_SAVE and EVENT_BACKUP_LOAD, which show it in the message box.
// Each box registers its close handler when shown and unregisters it when hidden.
COMPONENT_SECTION(QvGameMaster, GamesServices, METHOD(ON_CLICK_LEADERBOARD), METHOD(ON_CLICK_ACHIEVEMENT),
                  METHOD(ON_CLICK_SETTING_BACKUP), METHOD(ON_CLICK_SETTING_RESTORE),
                  METHOD(ON_CLICK_SETTING_BACKUP_WARN_OK), METHOD(ON_CLICK_SETTING_BACKUP_WARN_CANCEL),
                  METHOD(ON_CLICK_SETTING_BACKUP_CLOSE), METHOD(EVENT_BACKUP_SAVE), METHOD(EVENT_BACKUP_LOAD))

namespace {

constexpr int32_t kBackedUpText = 10106;
constexpr int32_t kRestoredText = 10107;
constexpr int32_t kCloudFailedText = 10108;
constexpr int32_t kSignInFirstText = 10120;
constexpr float kBackupLockSeconds = 5;

// The screen to open is passed as a member function, so both buttons share the input lock and the
// sign-in detour.
void OpenServiceScreen(QvGameMaster& director, void (JxGPGS::*show)()) {
    if (director.PreventInput)
        return;
    const Callback<bool> open(&director, [show](bool signedIn) {
        if (signedIn)
            std::invoke(show, *JxGPGS::Static);
    });
    if (JxGPGS::isLogined())
        open(true);
    else
        director.StartRoutine(director.Signin(open));
}

// Shared by the outcomes of backup and restore and by the request to sign in; the text is an id in
// the string table.
void ShowBackupMessage(QvGameMaster& director, int32_t text) {
    director.backupMessageRoot->Show();
    director.textBackupMessage->node->Get<QvUITextFromTable>()->SetString(text);
    QvSceneManager::Static->RegisterClose({&director, &QvGameMaster::ON_CLICK_SETTING_BACKUP_CLOSE});
}

} // namespace

// The callback hears only of a login that was linked to this account already.
Routine QvGameMaster::Signin(Callback<bool> callback) {
    // The login is skipped when a sign-in has happened by now, and then the callback is not
    // called.
    if (!JxGPGS::isLogined())
        JxGPGS::Static->GooglePlayLogin(callback);
    co_await NextFrame();
}

void QvGameMaster::ON_CLICK_LEADERBOARD() {
    OpenServiceScreen(*this, &JxGPGS::ShowLeaderboard);
}

void QvGameMaster::ON_CLICK_ACHIEVEMENT() {
    OpenServiceScreen(*this, &JxGPGS::ShowAchievement);
}

void QvGameMaster::ON_CLICK_SETTING_BACKUP() {
    if (JxGPGS::isLogined()) {
        QvApplication::Static->BackupToCloud();
    } else {
        // The empty callback means that nothing follows the sign-in, so no backup is made by this
        // press.
        StartRoutine(Signin({}));
        ShowBackupMessage(*this, kSignInFirstText);
    }
    StartRoutine(&QvGameMaster::CoroutineDisableBackupButton);
}

// Restoring asks for confirmation first; the transfer starts in the warning's OK handler.
void QvGameMaster::ON_CLICK_SETTING_RESTORE() {
    backupWarnRoot->Show();
    // The warning takes over from the message box, whose close handler may still be registered.
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_SETTING_BACKUP_CLOSE});
    QvSceneManager::Static->RegisterClose({this, &QvGameMaster::ON_CLICK_SETTING_BACKUP_WARN_CANCEL});
}

void QvGameMaster::ON_CLICK_SETTING_BACKUP_WARN_OK() {
    if (JxGPGS::isLogined())
        QvApplication::Static->RestoreFromCloud();
    else
        StartRoutine(Signin({}));
    StartRoutine(&QvGameMaster::CoroutineDisableBackupButton);
    // Confirming ends like cancelling, so the warning is hidden and its handler unregistered in
    // one place.
    ON_CLICK_SETTING_BACKUP_WARN_CANCEL();
}

void QvGameMaster::ON_CLICK_SETTING_BACKUP_WARN_CANCEL() {
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_SETTING_BACKUP_WARN_CANCEL});
    backupWarnRoot->Hide();
}

void QvGameMaster::ON_CLICK_SETTING_BACKUP_CLOSE() {
    backupMessageRoot->Hide();
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_SETTING_BACKUP_CLOSE});
}

void QvGameMaster::EVENT_BACKUP_SAVE(bool isSuccess) {
    ShowBackupMessage(*this, isSuccess ? kBackedUpText : kCloudFailedText);
}

void QvGameMaster::EVENT_BACKUP_LOAD(bool isSuccess) {
    ShowBackupMessage(*this, isSuccess ? kRestoredText : kCloudFailedText);
    // The cannon is placed anew after a restore that worked; after a failure the player's cannon
    // stays untouched.
    if (isSuccess)
        playerScript->PlaceCannon();
}

// Locks backup, restore and the settings' close button for a fixed 5 seconds, however soon the
// cloud answers, which keeps a second press from starting another transfer right away.
Routine QvGameMaster::CoroutineDisableBackupButton() {
    const std::array buttons{buttonDatabakcup, buttonDataRestore, buttonSettingClose};
    for (const Ref<Button>& button : buttons)
        button->interactable = false;
    co_await Seconds(kBackupLockSeconds);
    for (const Ref<Button>& button : buttons)
        button->interactable = true;
}

} // namespace kv
