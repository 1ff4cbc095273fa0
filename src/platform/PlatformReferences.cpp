/*
 * Registers the members of the three reference structs as sections of QvGameMaster, so that scene
 * objects can be bound to them by name. It holds no logic. The widget headers are included here
 * because PlatformReferences.h only forward-declares those types.
 */
#include "director/QvGameMaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace kv {

// Each FIELD has to name a member of the struct given as the section, so a renamed or added
// reference must be changed in both places. The iOS and Android entries are listed side by side,
// with no condition on the platform.
COMPONENT_SECTION(QvGameMaster, SettingsReferences, FIELD(canvasSetting), FIELD(canvasLanguage),
                  FIELD(rootSettingASMessage), FIELD(toggleBGM_On), FIELD(toggleBGM_Off), FIELD(toggleFxSound_On),
                  FIELD(toggleFxSound_Off), FIELD(toggleQuality_High), FIELD(toggleQuality_Low),
                  FIELD(dropDownLanguage), FIELD(buttonSettingClose), FIELD(buttonSettingAS))

COMPONENT_SECTION(QvGameMaster, AccountReferences, FIELD(canvasRegister), FIELD(backupMessageRoot),
                  FIELD(backupWarnRoot), FIELD(buttonLogout), FIELD(buttonDatabakcup), FIELD(buttonDataRestore),
                  FIELD(buttonSettingNick), FIELD(textBackupMessage), FIELD(textSettingNick), FIELD(textAccountID),
                  FIELD(imageBackupIOS), FIELD(imageBackupAndroid), FIELD(imageRestoreIOS), FIELD(imageRestoreAndroid),
                  FIELD(buttonLeaderBoardIOS), FIELD(buttonLeaderBoardAndroid), FIELD(buttonAchievementIOS),
                  FIELD(buttonAchievementAndroid))

COMPONENT_SECTION(QvGameMaster, SystemDialogReferences, FIELD(pauseRoot), FIELD(exitRoot), FIELD(exitRootWithCross),
                  FIELD(shareRoot), FIELD(knightSharePermission), FIELD(prefabCanvasPlay), FIELD(rawImageCrossPopup),
                  FIELD(reviewRoot), FIELD(reviewIcon), FIELD(reviewOK), FIELD(textReviewMessage))

} // namespace kv
