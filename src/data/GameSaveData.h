#pragma once

#include "engine/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace kv {

// What the device keeps beside the server's copy of the player: which tips each account has seen, the text of the
// cloud backup, and the day's mission counters.
class GameSaveData {
public:
    // The tip and guide counters say how often each was shown; `QvConfig` has their limits.
    struct GameSaveVariable {
        int32_t playTime = 0; // runs started
        int32_t doneReview = 0;
        int32_t prevReviewPopup = 0; // clearWaveTimes when the prompt was last shown
        int32_t language = 0;
        int32_t doneTip = 0;
        DateTime saveTime;
        int32_t clearWaveTimes = 0;
        int32_t prevSharePopup = 0;
        int32_t tipSkillDisplay1 = 0;
        int32_t tipSkillDisplay2 = 0;
        int32_t tipSkillDisplay3 = 0;
        int32_t tipFull = 0;
        int32_t guideRemoveManage = 0;
        int32_t guideUseMetheo = 0;
        int32_t guideUseSpearDisplay = 0;
        int32_t guideWeaponManage = 0;
        int32_t guideWeaponUpgrade = 0;
        int32_t guideGradeUpgrade = 0;
        int32_t tipManageWeapon = 0;
        int32_t tipManageCannon = 0;
        int32_t tipBulletIcon = 0;
        int32_t tipWeaponBuy = 0;
        int32_t guideTutorial = 0;
        int32_t guideCannonBuy = 0;
        int32_t guideCannonUpgrade = 0;
        int32_t guideRegister = 0;
        DateTime lastAdDisplay;
    };

    static constexpr std::string_view LOCAL_INFO = "deziro_local.es3";
    static constexpr std::string_view saveFileName = "Qzv_savedata";

    // Save and load `origin` for the account that is logged in; without one they do nothing.
    void SaveToPlayerPrefs();
    void LoadFromPlayerPrefs();

    // An account other than the last one starts from its own saved values, never from the last one's.
    std::string SaveLocalInfo(uint32_t idx);
    void LoadLocalInfo(uint32_t idx);
    void BackupLocalInfo();
    void InitLocalInfo() { origin = {}; }

    // The player's progress as one text that any installation can restore.
    std::string DataToString() const;
    // Restores it into the cloud copy or into the inventory. A damaged text answers false and changes nothing.
    bool StringToData(std::string_view text, bool toCloudCopy);

    void SaveADDisplayTime();
    std::optional<std::string> GetRemainAdDisplayTime() const; // "1:35"; none when an ad may be shown

    void InitializeDailyMissionStatus() const;
    void SaveDailyMissionStatus() const;
    void LoadDailyMissionStatus() const;

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    GameSaveVariable origin;
    GameSaveVariable bakcup; // as last written
    bool dataInited = false;
    bool bReset = false; // the mission counters are saved as empty

    // The game calls none of the rest.
    static constexpr std::string_view seperator = "@#";
    static constexpr std::string_view constBackupTagKnightUpgrade = "_TAG_KNIGHT_UPGRADE";
    static constexpr std::string_view constBackupTagCannon = "_TAG_CANNON";

    void SaveGameRecent() const;
    void LoadGameRecent() const;
    void LoadAdDisplayTime() const {}
    static bool IsBackupTagKnightUpgrade(std::string_view tokenTop);
    static bool IsBackupTagCannon(std::string_view tokenTop);
    static std::string RemoveBackupTagToekn(std::string_view tokenPrev);

private:
    std::optional<uint32_t> account; // whose values `origin` holds
};

} // namespace kv
