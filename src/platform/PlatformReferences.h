/*
 * Groups references to scene objects into plain structs without behaviour, which
 * PlatformReferences joins by inheritance into one set.
 */
#pragma once

#include "engine/core/Object.h"

// What the play scene binds to the director for settings, accounts and system dialogs, one struct to a panel.
namespace kv {

class Button;
class Dropdown;
class Node;
class RawImage;
class Text;
class Toggle;

namespace sdk {
class PermissionCheck;
}

// Sound, effects and quality each have two toggles, one for either setting, rather than one that
// is switched.
struct SettingsReferences {
    Ref<Node> canvasSetting, canvasLanguage, rootSettingASMessage;
    Ref<Toggle> toggleBGM_On, toggleBGM_Off, toggleFxSound_On, toggleFxSound_Off, toggleQuality_High, toggleQuality_Low;
    Ref<Dropdown> dropDownLanguage;
    Ref<Button> buttonSettingClose, buttonSettingAS;
};

// The iOS and Android variants are separate members and exist on both platforms.
struct AccountReferences {
    Ref<Node> canvasRegister, backupMessageRoot, backupWarnRoot;
    Ref<Button> buttonLogout, buttonDatabakcup, buttonDataRestore, buttonSettingNick;
    Ref<Text> textBackupMessage, textSettingNick, textAccountID;
    Ref<Node> imageBackupIOS, imageBackupAndroid, imageRestoreIOS, imageRestoreAndroid;
    Ref<Button> buttonLeaderBoardIOS, buttonLeaderBoardAndroid, buttonAchievementIOS, buttonAchievementAndroid;
};

struct SystemDialogReferences {
    Ref<Node> pauseRoot, exitRoot, exitRootWithCross, shareRoot, knightSharePermission;
    Ref<Node> prefabCanvasPlay;
    Ref<RawImage> rawImageCrossPopup;
    Ref<Node> reviewRoot, reviewIcon, reviewOK;
    Ref<Text> textReviewMessage;
};

// The members of all three bases share one scope here, so a name used in two of them would become
// ambiguous.
struct PlatformReferences : SettingsReferences, AccountReferences, SystemDialogReferences {};

} // namespace kv
