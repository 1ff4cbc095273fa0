/*
 * Groups references to scene objects into four plain structs and joins them by inheritance into
 * one, so that whoever derives from it can use each field by its bare name.
 */
#pragma once

#include "engine/core/Object.h"

// What the play scene binds to the director for the live features, one struct to a feature.
namespace kv {

// Forward declarations keep the UI headers out of every file that includes this one; code that
// uses the objects includes them itself.
class Button;
class Node;
class RawImage;
class Text;
class Toggle;
enum class eEVENT : int32_t;

struct EventReferences {
    Ref<Node> canvasEvent_SALE_GEM, canvasEvent_SALE_HERO;
    Ref<Node> canvasEvent_EXP_DOUBLE, canvasEvent_GEM_DOUBLE, canvasEvent_GOLD_DOUBLE;
    Ref<Node> m_objBubble_SaleHero;
    Ref<Text> m_textSaleHeroRatio;
};

struct DailyRewardReferences {
    Ref<Node> canvasDailyMission, canvasDailyMissionCompletePopup, canvasAttendance, canvasMagicBoxPopup;
    // m_objNewMark is the combined mark of missions and mail; the next two are their own badges.
    Ref<Node> m_objNewMark, m_objNewMark_Mission, m_objNewMark_Mail, m_objNewMark_Attendance;
};

struct FriendReferences {
    Ref<Node> canvasFriendList, canvasFriendHeroSkill, canvasFriendMyHeroSet, canvasFriendInfo;
};

struct PromotionReferences {
    Ref<Node> eventPopupRoot, rootArrivePopup, rootApplinkPopup;
    Ref<RawImage> rawImagePopup, imageApplinkPopup;
    std::vector<Ref<Node>> arrayArrivePopup;
    std::vector<Ref<Toggle>> arrayToggleNewArriveNoPopup;
    Ref<Toggle> toggleApplinkPopup;
    Ref<Button> buttonAppLink, buttonApplinkPopup;
    Ref<Node> imageAppLink, imageAppLinkKorean;
};

// A field name must stay unique across the four bases, or its unqualified use becomes ambiguous.
struct LiveReferences : EventReferences, DailyRewardReferences, FriendReferences, PromotionReferences {};

} // namespace kv
