/*
 * Fills the detail card of one hero from its id: the level is read from the inventory, and the
 * skill texts, stars and power gain follow from those two numbers. The same card serves one hero
 * after another, so its optional parts are switched on or off again on each call. Closing goes
 * through the game master.
 */
#include "live/friends/FriendMyHeroAbilityDesc.h"

#include "data/QvData.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "live/friends/Champion.h"
#include "live/rewards/Goods.h"
#include "shop/heroes/SkillLines.h"

namespace kv {
namespace {

constexpr float kSingleSkillOffset = -75;

} // namespace

COMPONENT(FriendMyHeroAbilityDesc, FIELD(textKnightSpecialDetailName), FIELD(textKnightSpecialDetail),
          FIELD(textKnightSpecialDetail2), FIELD(textKnightSpecialDetailPower), FIELD(textKnightSpecialDetailPowerUp),
          FIELD(imageKnightSpecialDetail), FIELD(imageKnightSpecialDetailLevel), FIELD(imageKnightSpecialDetailPowerup),
          FIELD(transformKnightSpecialDetail), METHOD(On_Click_Popup_MyHero_AbilityDesc_Close))

void FriendMyHeroAbilityDesc::ON_CLICK_KNIGHT_SPECIAL_DETAIL(int knightId) {
    const int32_t level = QvInven::Static->GetWeaponLevel(knightId);
    ShowSkills(knightId, level);
    SkillLines::ShowBelow(node, knightId);
    Champion::Hero(knightId, 0)
        .ShowIn(imageKnightSpecialDetail, textKnightSpecialDetailPower, textKnightSpecialDetailName);

    // The picture's name is built from the level, so level 3 looks up star3; where no picture is
    // found the image is switched off.
    const Sprite stars = Goods::Icon(Format("star{0}", level));
    imageKnightSpecialDetailLevel->sprite = stars;
    imageKnightSpecialDetailLevel->SetEnabled(bool(stars));

    const int32_t gain = QvData::Static->GetAmmo().GetDeltaPower(knightId, level);
    // A gain of 12 reads +12; a gain of 0 or less hides both the number and its picture.
    textKnightSpecialDetailPowerUp->SetText(Format("+{0}", gain));
    textKnightSpecialDetailPowerUp->SetEnabled(gain > 0);
    imageKnightSpecialDetailPowerup->SetEnabled(gain > 0);
}

void FriendMyHeroAbilityDesc::ShowSkills(int32_t id, int32_t level) {
    const QvData& data = *QvData::Static;
    const QvCSVParserAmmo& ammo = data.GetAmmo();
    textKnightSpecialDetail->SetText(data.GetString(data.GetSpecial().GetSkillDesc(id),
                                                    ammo.GetStringWithSkillValue1(id, level),
                                                    ammo.GetStringWithSkillValue2(id, level)));
    // A second skill type of 0 or less means a single skill, and the second text is then hidden
    // because it may still hold another hero's words.
    const bool hasSecond = ammo.GetSkillType_2(id) > 0;
    textKnightSpecialDetail2->SetEnabled(hasSecond);
    if (hasSecond) {
        textKnightSpecialDetail2->SetText(data.GetString(data.GetSpecial().GetSkillDesc2(id),
                                                         ammo.GetStringWithSkillValue1_2(id, level),
                                                         ammo.GetStringWithSkillValue2_2(id, level)));
    }
    // Only the height depends on the skill count: y is 0 with two skills and -75 with one, while x
    // is kept as laid out.
    const float x = transformKnightSpecialDetail->AnchoredPosition().x;
    transformKnightSpecialDetail->SetAnchoredPosition({x, hasSecond ? 0 : kSingleSkillOffset});
}

void FriendMyHeroAbilityDesc::On_Click_Popup_MyHero_AbilityDesc_Close() {
    QvGameMaster::Static->ON_CLICK_FRIEND_MYHERO_ABILITY_CLOSE();
}

} // namespace kv
