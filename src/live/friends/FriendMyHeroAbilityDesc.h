#pragma once

#include "engine/Engine.h"

namespace kv {

class Image;
class Rect;
class Text;

// The card of one of the player's heroes, opened from the chooser.
class FriendMyHeroAbilityDesc : public Component {
    DECLARE_COMPONENT(FriendMyHeroAbilityDesc, Component);

public:
    void ON_CLICK_KNIGHT_SPECIAL_DETAIL(int knightId);
    void On_Click_Popup_MyHero_AbilityDesc_Close();

private:
    void ShowSkills(int32_t id, int32_t level);

    Ref<Text> textKnightSpecialDetailName, textKnightSpecialDetail, textKnightSpecialDetail2;
    Ref<Text> textKnightSpecialDetailPower, textKnightSpecialDetailPowerUp;
    Ref<Image> imageKnightSpecialDetail, imageKnightSpecialDetailLevel, imageKnightSpecialDetailPowerup;
    Ref<Rect> transformKnightSpecialDetail;
};

} // namespace kv
