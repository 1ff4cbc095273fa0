// A compensation that support grants through the remote configuration, by games-services user id. Its buttons stay
// hidden until something calls LoginCallback.

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "live/promotion/QvDataConfig.h"
#include "sdk/GamesService.h"
#include "sdk/Sharing.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, SupportRestore, METHOD(LoginCallback), METHOD(ON_CLICK_SETTING_NICK_COPY),
                  METHOD(ON_CLICK_SETTING_AS), METHOD(ON_CLICK_SETTING_AS_CONFIRM_YES),
                  METHOD(ON_CLICK_SETTING_AS_CONFIRM_NO))

namespace {

using Compensation = QvDataConfig::CSItem;

// Holds the seq of the last compensation applied on this device.
constexpr const char* kLastAppliedKey = "AS_SEQ_NUMBER";
constexpr size_t kShortestUserId = 4;

// Null when the configuration has no entry for the current user id. The pointer leads into the
// configuration's own map, so use it at once and do not keep it.
const Compensation* FindCompensation() {
    const auto& compensations = QvData::Static->GetConfig().dictionaryCS;
    const auto found = compensations.find(sdk::GamesService::UserId());
    return found == compensations.end() ? nullptr : &found->second;
}

// Any positive seq other than the stored one is due, a lower one included: with 3 stored, 3 is not
// due, but 4 and 2 are. The default of -1 can never equal a positive seq, so a first grant is
// always due.
bool IsCompensationDue() {
    const Compensation* compensation = FindCompensation();
    return compensation && compensation->seq > 0 && compensation->seq != Preferences::GetInt(kLastAppliedKey, -1);
}

// A field of zero or less leaves its value alone. The replacement comes after the addition and
// wins when both are set: gem_add 50 with gem_replace 300 ends at 300. Experience and level are
// taken only together.
void Apply(const Compensation& compensation, QvInven& inven) {
    if (compensation.gem_add > 0)
        inven.AddGems(compensation.gem_add);
    if (compensation.gem_replace > 0)
        inven.haveGem = compensation.gem_replace;
    if (compensation.princess_exp > 0 && compensation.princess_level > 0) {
        inven.princessExp = compensation.princess_exp;
        inven.SetPrincessLevel(compensation.princess_level);
    }
    if (compensation.wave > 0)
        inven.waveCurrent = compensation.wave;
}

} // namespace

// The compensation button needs a successful login, an id of at least four characters and a grant
// that is due. If one of these is missing, the call hides it.
void QvGameMaster::LoginCallback(bool isSuccess) {
    buttonLeaderboardResult->interactable = isSuccess;
    buttonLogout->interactable = isSuccess;

    const std::string userId = sdk::GamesService::UserId();
    const bool identified = isSuccess && userId.size() >= kShortestUserId;
    if (identified) {
        buttonSettingNick->node->Show();
        textSettingNick->SetText(userId);
    }
    buttonSettingAS->node->SetActive(identified && IsCompensationDue());
}

void QvGameMaster::ON_CLICK_SETTING_NICK_COPY() {
    sdk::Sharing::CopyToClipboard(textSettingNick->GetText());
}

void QvGameMaster::ON_CLICK_SETTING_AS() {
    rootSettingASMessage->Show();
}

void QvGameMaster::ON_CLICK_SETTING_AS_CONFIRM_YES() {
    // Looked up anew, because the entry may have gone since the button was shown.
    if (const Compensation* compensation = FindCompensation()) {
        Apply(*compensation, *QvInven::Static);
        buttonSettingAS->node->Hide();
        // From here on IsCompensationDue turns this seq down, so the next login does not offer the
        // same grant again.
        Preferences::SetInt(kLastAppliedKey, compensation->seq);
        QvApplication::Static->Save();
        // Sent last, so that listeners redraw from the changed inventory.
        JxEventListener::Broadcast("EVENT_REFRESH_UI");
    }
    rootSettingASMessage->Hide();
}

void QvGameMaster::ON_CLICK_SETTING_AS_CONFIRM_NO() {
    rootSettingASMessage->Hide();
}

} // namespace kv
