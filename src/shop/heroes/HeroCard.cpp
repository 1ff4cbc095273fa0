// The card that describes a hero, with the switch that takes an owned one into battle or leaves it out.

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/QvSceneManager.h"
#include "live/rewards/Goods.h"
#include "shop/Showcase.h"
#include "shop/heroes/HeroSkill.h"
#include "shop/heroes/SkillLines.h"
#include "shop/requests/ItemRequests.h"

namespace kv {

// The card has no class of its own: its widgets and handlers belong to QvGameMaster, which the
// helpers below receive as director.
COMPONENT_SECTION(QvGameMaster, HeroCard, FIELD(knightSpecialDetail), FIELD(transformKnightSpecialDetail),
                  FIELD(textKnightSpecialDetailName), FIELD(textKnightSpecialDetail), FIELD(textKnightSpecialDetail2),
                  FIELD(textKnightSpecialDetailPower), FIELD(textKnightSpecialDetailPowerUp),
                  FIELD(imageKnightSpecialDetail), FIELD(imageKnightSpecialDetailLevel),
                  FIELD(imageKnightSpecialDetailPowerup), FIELD(toggleJoinWar), METHOD(ON_CLICK_KNIGHT_SPECIAL_DETAIL),
                  METHOD(ON_CLICK_KNIGHT_SPECIAL_DETAIL_CLOSE))

namespace {

constexpr float kSingleSkillDrop = -75; // puts a lone description in the middle of the room for two

// The same widgets serve every hero, so the second text and the height of the block are set in
// both cases. Otherwise a hero with one skill would leave its layout to the next.
void DescribeSkills(QvGameMaster& director, int heroId, int level) {
    const HeroSkill second = HeroSkill::Second(heroId);
    SkillLines::ShowBelow(director.knightSpecialDetail, heroId);
    director.textKnightSpecialDetail->SetText(HeroSkill::First(heroId).DescribeWithGains(level));
    director.textKnightSpecialDetail2->SetEnabled(second.Exists());
    if (second.Exists())
        director.textKnightSpecialDetail2->SetText(second.DescribeWithGains(level));

    const Ref<Rect> block = director.transformKnightSpecialDetail->Get<Rect>();
    block->SetAnchoredPosition({block->AnchoredPosition().x, second.Exists() ? 0 : kSingleSkillDrop});
}

void DescribePower(QvGameMaster& director, int heroId, int level) {
    const QvCSVParserAmmo& ammo = QvData::Static->GetAmmo();
    const int gain = ammo.GetDeltaPower(heroId, level);
    // Shows the power at level 0 and the gain apart: 100 with a gain of 30 reads "100" and "+30".
    // Without a gain the second text and its image are disabled.
    director.textKnightSpecialDetailPower->SetText(std::to_string(ammo.GetPower(heroId, 0)));
    director.textKnightSpecialDetailPowerUp->SetText(Format("+{0}", gain));
    director.textKnightSpecialDetailPowerUp->SetEnabled(gain > 0);
    director.imageKnightSpecialDetailPowerup->SetEnabled(gain > 0);
}

void ShowJoinWar(QvGameMaster& director, int heroId) {
    const Ref<Toggle> toggle = director.toggleJoinWar;
    const auto hero = QvInven::Static->GetWeapon(heroId);
    toggle->node->SetActive(bool(hero));
    // The old handler goes before SetOn, so that setting the switch for this hero cannot trigger a
    // request for the one shown before. It also keeps handlers from piling up as the card is
    // redrawn.
    toggle->onChange.Clear();
    if (!hero)
        return;
    toggle->SetOn(!hero->exclude);
    toggle->onChange.Add(Callback<bool>(&director, [&director, hero](bool joins) {
        // The switch means joining, the opposite of exclude, so equal values mean the player wants
        // a change: an excluded hero switched on calls TryExclude with false. When they differ,
        // the state already fits and nothing is sent.
        if (joins == hero->exclude)
            director.TryExclude(hero->tableID, !joins);
    }));
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Routine ExcludeHero(Ref<QvGameMaster> director, int heroId, bool exclude) {
    const UserItem wanted(ItemType::SPECIAL, heroId, 0, 0, 0, 0, exclude);
    co_await ItemRequests::SendAndWait(ItemActionType::SPECIAL_EXCLUDE, QvInven::Static->CreateItem(wanted));
    // Redrawn from the inventory after the answer, and only then is the power section refreshed.
    ShowJoinWar(*director, heroId); // a refusal puts the switch back
    director->RefreshKnightManagePowerSection();
}

} // namespace

void QvGameMaster::ON_CLICK_KNIGHT_SPECIAL_DETAIL(int knightId) {
    const int level = QvInven::Static->GetWeaponLevel(knightId);
    knightSpecialDetail->Show();
    textKnightSpecialDetailName->SetText(Showcase::KnightName(knightId));
    imageKnightSpecialDetail->sprite = Goods::IconOfKnight(knightId);
    Showcase::ShowStars(imageKnightSpecialDetailLevel, level);
    DescribeSkills(*this, knightId, level);
    DescribePower(*this, knightId, level);
    // For a hero the player does not own this hides the switch, while the rest of the card is
    // still filled.
    ShowJoinWar(*this, knightId);
    QvSceneManager::Static->RegisterClose(Action(this, &QvGameMaster::ON_CLICK_KNIGHT_SPECIAL_DETAIL_CLOSE));
}

void QvGameMaster::ON_CLICK_KNIGHT_SPECIAL_DETAIL_CLOSE() {
    knightSpecialDetail->Hide();
    // The Action is built anew here, from the same object and method as the one registered on
    // opening.
    QvSceneManager::Static->UnregisterClose(Action(this, &QvGameMaster::ON_CLICK_KNIGHT_SPECIAL_DETAIL_CLOSE));
}

// Returns without waiting for the server; the routine finishes the work.
void QvGameMaster::TryExclude(int heroId, bool exclude) {
    StartRoutine(ExcludeHero(this, heroId, exclude));
}

} // namespace kv
