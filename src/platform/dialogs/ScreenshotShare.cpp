// Sharing a picture of the screen, and the storage permission that it needs. No button starts it.

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "framework/LogMgr.h"
#include "framework/QvSceneManager.h"
#include "platform/dialogs/ShareGame.h"
#include "sdk/Permissions.h"

namespace kv {

// Runs the screenshot share as one coroutine that waits on two flags, permissionGranted and
// permissionDenied, which the callbacks of the permission check set. The check either answers at
// once through a flag or leads to a request, with or without an explanation, whose answer arrives
// in OnRequestResult. CreatePermissionCheck has to run before the coroutine, because the check is
// used without a null test.
COMPONENT_SECTION(QvGameMaster, ScreenshotShare, ROUTINE(CoroutineShareScreenshot),
                  METHOD(ON_CLICK_KNIGHT_PERMISSION_CLOSE))

namespace {

using sdk::Permissions::kStorage;

constexpr int32_t kExplanationTitle = 10113;
constexpr int32_t kExplanationText = 10112;
constexpr int kFramesUntilDialogIsGone = 5;
constexpr size_t kShortestFolderPath = 5;

} // namespace

Routine QvGameMaster::CoroutineShareScreenshot() {
    // Flags left over from an earlier share would end the wait below before this check has
    // answered.
    permissionGranted = permissionDenied = false;
    CheckStoragePermission();
    co_await Until([this] { return permissionGranted || permissionDenied; });
    if (permissionDenied)
        co_return;
    for (int frame = 0; frame < kFramesUntilDialogIsGone; ++frame)
        co_await NextFrame();
    // The length is counted in path characters: an empty path or one of 4 ends the share quietly,
    // one of 5 passes.
    if (sdk::Permissions::ExternalStorage().native().size() < kShortestFolderPath)
        co_return;

    co_await EndOfFrame();
    const std::filesystem::path file = sdk::Sharing::SaveScreenshot("share_image.png");
    co_await NextFrame();
    // If the picture was not written, the attachment is empty and the share sheet still opens with
    // the text that ShareGame adds.
    ShareGame({.type = "image/*", .attachment = std::filesystem::exists(file) ? file : ""});
}

void QvGameMaster::CreatePermissionCheck() {
    permissionCheck = std::make_shared<sdk::PermissionCheck>(sdk::PermissionCheck::Events{
        .alreadyGranted = {this, &QvGameMaster::OnCheckAlready},
        .checkFailed = {this, &QvGameMaster::OnCheckFailed},
        .mayRequest = {this, &QvGameMaster::OnCheckNonExplain},
        .needsExplanation = {this, &QvGameMaster::OnCheckExplain},
        .requestAnswered = {this, &QvGameMaster::OnRequestResult},
    });
}

void QvGameMaster::CheckStoragePermission() {
    permissionCheck->Check(kStorage);
}

void QvGameMaster::OnCheckAlready() {
    permissionGranted = true;
}

// Counts as a refusal so that the waiting coroutine ends, but without the popup that a refused
// request shows.
void QvGameMaster::OnCheckFailed() {
    permissionDenied = true;
}

void QvGameMaster::OnCheckNonExplain() {
    permissionCheck->Request(kStorage);
}

void QvGameMaster::OnCheckExplain() {
    permissionCheck->ExplainAndRequest(kStorage, QvData::Static->GetString(kExplanationTitle),
                                       QvData::Static->GetString(kExplanationText));
}

void QvGameMaster::OnRequestResult(const std::vector<std::string>& granted) {
    // The storage permission itself must be in the list; an empty list is a refusal.
    if (std::ranges::count(granted, kStorage) > 0) {
        permissionGranted = true;
        return;
    }
    permissionDenied = true;
    knightSharePermission->Show();
    QvSceneManager::Static->RegisterClose({this, &QvGameMaster::ON_CLICK_KNIGHT_PERMISSION_CLOSE});
}

void QvGameMaster::ON_CLICK_KNIGHT_PERMISSION_CLOSE() {
    knightSharePermission->Hide();
    QvSceneManager::Static->UnregisterClose({this, &QvGameMaster::ON_CLICK_KNIGHT_PERMISSION_CLOSE});
}

Routine QvGameMaster::CoroutineShareIOS() {
    co_await Seconds(1);
}

Routine QvGameMaster::CoroutineEncodeTestText() {
    constexpr std::u8string_view kEncoded = u8"Share test";
    // The size is in UTF-8 bytes, not characters; for this plain ASCII text both are 10.
    LogMgr::Instance()->LogFormat("The test text takes {0} bytes", int(kEncoded.size()));
    co_return;
}

} // namespace kv
