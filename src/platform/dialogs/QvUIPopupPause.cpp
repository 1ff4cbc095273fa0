/*
 * Freezes the game while the pause popup is enabled and offers the sound switches and the way out
 * of the battle. Enabling saves the time scale, sets it to zero, registers the close handler and
 * shows the banner; disabling undoes all of it, so hiding the popup by whatever route resumes the
 * game. Exit goes through an interstitial first and then through a routine that sends the game
 * back to idle.
 */
#include "platform/dialogs/QvUIPopupPause.h"

#include "framework/JxEventListener.h"
#include "framework/QvSceneManager.h"
#include "framework/sound/QvSoundManager.h"
#include "platform/QvNetManager.h"
#include "platform/services/JxAdHelper.h"
#include "platform/settings/SwitchPair.h"

namespace kv {

COMPONENT(QvUIPopupPause, FIELD(toggleBGM_On), FIELD(toggleBGM_Off), FIELD(toggleFxSound_On), FIELD(toggleFxSound_Off),
          METHOD(ON_CHECK_BGM_ON), METHOD(ON_CHECK_BGM_OFF), METHOD(ON_CHECK_FXSOUND_ON), METHOD(ON_CHECK_FXSOUND_OFF),
          METHOD(ON_CLICK_CLOSE), METHOD(ON_CLICK_CONTINUE), METHOD(ON_CLICK_EXIT))

void QvUIPopupPause::OnEnable() {
    Base::OnEnable();
    // Read before it is set to zero, or the old speed would be lost.
    timeScaleOld = Time::Scale();
    Time::SetScale(0);
    ShowSwitch(toggleBGM_On, toggleBGM_Off, QvSoundManager::Static->IsEnableMusic());
    ShowSwitch(toggleFxSound_On, toggleFxSound_Off, QvSoundManager::Static->IsEnableEffect());
    QvSceneManager::Static->RegisterClose({this, &QvUIPopupPause::ON_CLICK_CLOSE});
    JxAdHelper::Static->ShowBanner();
}

// This also runs when the app ends, and the managers may have gone first.
void QvUIPopupPause::OnDisable() {
    if (QvSceneManager::Static)
        QvSceneManager::Static->UnregisterClose({this, &QvUIPopupPause::ON_CLICK_CLOSE});
    Base::OnDisable();
    // A saved scale of 2 comes back as 2, while 0 or 0.5 becomes 1, so the game cannot stay frozen
    // or slowed after a pause.
    Time::SetScale(std::max(timeScaleOld, 1.0f));
    if (JxAdHelper::Static)
        JxAdHelper::Static->HideBanner();
}

void QvUIPopupPause::ON_CHECK_BGM_ON(bool chosen) {
    // Each switch is a pair of toggles. The one that loses the choice reports false, which is
    // ignored, so only the chosen one changes the sound.
    if (chosen)
        QvSoundManager::Static->EnableMusic(true);
}

void QvUIPopupPause::ON_CHECK_BGM_OFF(bool chosen) {
    if (chosen)
        QvSoundManager::Static->EnableMusic(false);
}

void QvUIPopupPause::ON_CHECK_FXSOUND_ON(bool chosen) {
    if (chosen)
        QvSoundManager::Static->EnableEffect(true);
}

void QvUIPopupPause::ON_CHECK_FXSOUND_OFF(bool chosen) {
    if (chosen)
        QvSoundManager::Static->EnableEffect(false);
}

void QvUIPopupPause::ON_CLICK_EXIT() {
    JxAdHelper::Static->PlayAdsInterstitial({this, &QvUIPopupPause::OnInterstitialOver});
}

void QvUIPopupPause::OnInterstitialOver(bool isComplete) {
    // If the interstitial reports false, the popup stays open and the game stays paused.
    if (isComplete)
        StartRoutine(&QvUIPopupPause::LeaveBattle);
}

Routine QvUIPopupPause::LeaveBattle() {
    co_await NextFrame();
    JxEventListener::Broadcast("EVENT_GOTO_IDLE");
    // Hiding runs OnDisable, which restores the time scale and removes the banner.
    node->Hide();
    // Reads the inbox again after the battle, if the net manager exists.
    if (QvNetManager::Static)
        QvNetManager::Static->GetInboxList();
}

} // namespace kv
