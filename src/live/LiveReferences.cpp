/*
 * Registers the scene references of the live features with the director's component, in one
 * section for each struct of LiveReferences.h and under the same name as that struct. The field
 * names must match the members declared there, so a rename has to be made in both places. The
 * daily-reward fields are also listed in the DailyRewards section beside their click handlers,
 * which makes a third place for those.
 */
#include "director/QvGameMaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace kv {

// The UI headers are included above because the header only forward-declares the types that these
// fields refer to.
COMPONENT_SECTION(QvGameMaster, EventReferences, FIELD(canvasEvent_SALE_GEM), FIELD(canvasEvent_SALE_HERO),
                  FIELD(canvasEvent_EXP_DOUBLE), FIELD(canvasEvent_GEM_DOUBLE), FIELD(canvasEvent_GOLD_DOUBLE),
                  FIELD(m_objBubble_SaleHero), FIELD(m_textSaleHeroRatio))

COMPONENT_SECTION(QvGameMaster, DailyRewardReferences, FIELD(canvasDailyMission),
                  FIELD(canvasDailyMissionCompletePopup), FIELD(canvasAttendance), FIELD(canvasMagicBoxPopup),
                  FIELD(m_objNewMark), FIELD(m_objNewMark_Mission), FIELD(m_objNewMark_Mail),
                  FIELD(m_objNewMark_Attendance))

COMPONENT_SECTION(QvGameMaster, FriendReferences, FIELD(canvasFriendList), FIELD(canvasFriendHeroSkill),
                  FIELD(canvasFriendMyHeroSet), FIELD(canvasFriendInfo))

COMPONENT_SECTION(QvGameMaster, PromotionReferences, FIELD(eventPopupRoot), FIELD(rootArrivePopup),
                  FIELD(rootApplinkPopup), FIELD(rawImagePopup), FIELD(imageApplinkPopup), FIELD(arrayArrivePopup),
                  FIELD(arrayToggleNewArriveNoPopup), FIELD(toggleApplinkPopup), FIELD(buttonAppLink),
                  FIELD(buttonApplinkPopup), FIELD(imageAppLink), FIELD(imageAppLinkKorean))

} // namespace kv
