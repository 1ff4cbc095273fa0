// The review and share prompts after a cleared wave, their reward, and the lobby's links out of the game.

#include "data/GameSaveData.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Text.h"
#include "framework/QvApplication.h"
#include "framework/QvSceneManager.h"
#include "framework/localization/QvUITextFromTable.h"
#include "live/mail/MailMgr.h"
#include "platform/QvNetManager.h"
#include "platform/dialogs/ShareGame.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, Prompts, ROUTINE(CoroutineReview), ROUTINE(CoroutineShare),
                  METHOD(ON_CLICK_REVIEW_GOTO), METHOD(ON_CLICK_REVIEW_NEXTTIME), METHOD(ON_CLICK_INVITE_YES),
                  METHOD(ON_CLICK_INVITE_NO), METHOD(ON_CLICK_SHARE), METHOD(ON_CLICK_SHARE_GAME_START),
                  METHOD(ON_CLICK_SHARE_KNIHGT_MANAGE), METHOD(ON_CLICK_CAFE_NAVER))

namespace {

constexpr int32_t kReviewText = 10026;
constexpr int32_t kShareSubjectText = 10060;
constexpr float kPromptDelay = 0.5f;

// Only the subject is given; the other fields of the share keep their defaults.
void ShareAsText() {
    ShareGame({.subject = QvData::Static->GetString(kShareSubjectText)});
}

} // namespace

// Opens the prompt after half a second and registers the later button as its close handler, so
// closing it from outside counts as putting the review off.
Routine QvGameMaster::CoroutineReview() {
    co_await Seconds(kPromptDelay);
    reviewRoot->Show();
    reviewOK->Hide();
    reviewIcon->Hide(); // Showing it anew replays its entrance.
    reviewIcon->Show();
    textReviewMessage->node->Get<QvUITextFromTable>()->SetString(kReviewText);
    QvSceneManager::Static->RegisterClose({this, &QvGameMaster::ON_CLICK_REVIEW_NEXTTIME});
}

void QvGameMaster::ON_CLICK_REVIEW_GOTO() {
    // Goes through the later button's method so that the close handler is removed on both ways
    // out.
    ON_CLICK_REVIEW_NEXTTIME();
    // Marks the review as done when the player leaves for the store, not when one is written. It
    // is saved before the page opens, because the system may end the app while it is in the
    // background.
    QvApplication::Static->saveData->origin.doneReview = 1;
    QvApplication::Static->Save();
    FocusOutForReview = true;
    sdk::Sharing::OpenStorePage();
}

void QvGameMaster::ON_CLICK_REVIEW_NEXTTIME() {
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_REVIEW_NEXTTIME});
    reviewRoot->Hide();
}

Routine QvGameMaster::CoroutineShare() {
    co_await Seconds(kPromptDelay);
    shareRoot->Show();
    QvSceneManager::Static->RegisterClose({this, &QvGameMaster::ON_CLICK_INVITE_NO});
}

void QvGameMaster::ON_CLICK_INVITE_YES() {
    // Raised before sharing, so that the resume that follows finds it and asks for the reward.
    FocusOutForReview = true;
    ShareAsText();
    ON_CLICK_INVITE_NO();
}

// Also the ending of the yes button, so either answer removes the handler that CoroutineShare
// registered.
void QvGameMaster::ON_CLICK_INVITE_NO() {
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_INVITE_NO});
    shareRoot->Hide();
}

// The game cannot see whether the player has reviewed or shared, so coming back is what earns the gems.
Task<> QvGameMaster::ResumeAsync() {
    // The flag is cleared before the request is awaited, so a second resume during the wait does
    // not ask for the gems again.
    if (std::exchange(FocusOutForReview, false) && QvNetManager::Static) {
        const UserItem gems = UserItem::Amount(ItemType::GEM, QvConfig::Static->reviewRewardGem);
        // Awaited, so the mailbox below resumes only after this request is over.
        co_await QvNetManager::Static->RequestServerConfirmAsync({ItemActionType::REVIEW_REWARD, {gems}});
    }
    if (const Ref<MailMgr> mailbox = canvasDailyMission->Get<MailMgr>())
        co_await mailbox->ResumeAsync();
}

void QvGameMaster::ON_CLICK_SHARE() {
    ON_CLICK_SHARE_GAME_START();
}

void QvGameMaster::ON_CLICK_SHARE_KNIHGT_MANAGE() {
    ON_CLICK_SHARE_GAME_START();
}

// The other two share buttons end up here. FocusOutForReview is not raised, so these shares earn
// no gems, unlike the one from the prompt.
void QvGameMaster::ON_CLICK_SHARE_GAME_START() {
    if (!PreventInput)
        ShareAsText();
}

void QvGameMaster::ON_CLICK_CAFE_NAVER() {
    sdk::Sharing::OpenAddress(Settings::Get("links.forum"));
}

} // namespace kv
