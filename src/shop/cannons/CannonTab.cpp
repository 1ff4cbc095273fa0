// The panel's cannon tab: the slots, the purchase of a cannon, and the rows of the selected cannon's balls.

#include "data/GameSaveData.h"
#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/PlayerRecord.h"
#include "director/QvGameMaster.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "framework/QvSceneManager.h"
#include "shop/ShopTexts.h"
#include "shop/cannons/Cannonballs.h"
#include "shop/cannons/QvUIListItemCannonball.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, CannonTab, FIELD(arrayCannonSlot), FIELD(arrayLockCannonSlot),
                  FIELD(arrayPlusCannonSlot), FIELD(arrayUpgradeCannonSlot), FIELD(arrayMaxCannonSlot),
                  FIELD(arraySelectedCannonSlot), FIELD(arrayImageCannonSlot), FIELD(spriteCannonIcon),
                  FIELD(spriteCannonPopup), FIELD(cannonBuyConfirm), FIELD(textCannonMustGrade),
                  FIELD(textCannonCanBuy), FIELD(textCannonBuyPrice), FIELD(cannonBallContents),
                  FIELD(cannonBallTemplate), METHOD(ON_CLICK_CANNON_SELECT), METHOD(ON_CLICK_CANNON_PLUS),
                  METHOD(ON_CLICK_CANNON_BUY_CONFIRM), METHOD(ON_CLICK_CANNON_BUY_CANCEL), METHOD(EVENT_PLACE_CANNON))

namespace {

constexpr float kCannonWait = 0.1f;
constexpr float kRowWait = 0.025f;
// Equal to no slot index, so passing it to MarkSelected clears the highlight from all the slots.
constexpr int kNoSlot = -1;

// Slots come from the server, so one may lie outside the scene's lists.
template <class T>
Ref<T> AtSlot(const std::vector<Ref<T>>& list, int slot) {
    return slot >= 0 && slot < std::ssize(list) ? list[size_t(slot)] : nullptr;
}

// Leaves exactly one of the four markers active: lock or plus for a slot without a cannon, upgrade
// or max for one that has a cannon.
void DrawSlot(QvGameMaster& director, size_t slot) {
    const auto cannon = QvInven::Static->GetCannonFromSlot(int(slot));
    // The grade's "Cannon" value is a count, and slots open from 0 upwards: with a value of 2,
    // slots 0 and 1 are open and slot 2 is locked.
    const bool open = int(slot) < QvData::Static->GetGradeData(QvInven::Static->commanderGrade, "Cannon");
    director.arrayLockCannonSlot[slot]->SetActive(!cannon && !open);
    director.arrayPlusCannonSlot[slot]->SetActive(!cannon && open);
    director.arrayUpgradeCannonSlot[slot]->SetActive(cannon && cannon->cannonLevel < kTopCannonLevel);
    director.arrayMaxCannonSlot[slot]->SetActive(cannon && cannon->cannonLevel >= kTopCannonLevel);

    const Ref<Image> image = director.arrayImageCannonSlot[slot];
    image->node->SetActive(bool(cannon));
    if (!cannon)
        return;
    // The clamp keeps an odd level inside the icon list: levels 0 and 1 both take entry 0, and a
    // level above the top takes the top level's icon.
    image->sprite = director.spriteCannonIcon.at(size_t(std::clamp(cannon->cannonLevel, 1, kTopCannonLevel) - 1));
    image->SetNativeSize();
}

void MarkSelected(QvGameMaster& director, int selected) {
    for (size_t slot = 0; slot < director.arrayCannonSlot.size(); ++slot) {
        const Ref<Node> button = director.arrayCannonSlot[slot];
        director.arraySelectedCannonSlot[slot]->SetActive(int(slot) == selected);
        // The old pulse loops without end, so it must be cancelled before the scale is reset, or
        // it would go on changing the scale of a slot no longer selected.
        ScaleTween::Cancel(button);
        button->SetLocalScale(kOne);
        if (int(slot) == selected)
            ScaleTween::Begin(button, {.to = kOne * 1.05f, .duration = 0.25f, .style = LoopStyle::PingPong});
    }
}

void ShowHints(QvGameMaster& director, bool slotIsEmpty) {
    const bool hasGrade = QvInven::Static->commanderGrade > 0;
    director.textCannonMustGrade->node->SetActive(slotIsEmpty && !hasGrade);
    director.textCannonCanBuy->node->SetActive(slotIsEmpty && hasGrade);
}

// Due only for a player without cannons, once tipManageCannon has reached its own limit and while
// guideCannonBuy is below its limit. With a guide limit of 2, it is due at counts 0 and 1 but not
// at 2.
bool IsPurchaseGuideDue(const QvGameMaster& director) {
    const GameSaveData::GameSaveVariable& seen = PlayerRecord::Counters();
    return QvInven::Static->GetCannonList().empty() && !director.tipCannonPurchase->IsActive() &&
           seen.guideCannonBuy < QvConfig::Static->displayCannonPurchaseGuideCount &&
           seen.tipManageCannon >= QvConfig::Static->displayTipCannonCount;
}

// Falls back to the cannon in the lowest slot when the selected slot is empty: with slot 2
// selected and cannons in 3 and 1, it returns the one in 1. The result is null only when the
// player has no cannon.
std::shared_ptr<InvenCannon> SelectedOrFirstCannon(int selected) {
    const CannonList& cannons = QvInven::Static->GetCannonList();
    if (const auto cannon = QvInven::Static->GetCannonFromSlot(selected); cannon || cannons.empty())
        return cannon;
    return *std::ranges::min_element(cannons, {}, &InvenCannon::cannonSlot);
}

void DestroyRows(QvGameMaster& director) {
    // The list is emptied before the first row is destroyed, so it does not keep references to
    // rows that are going away.
    for (const Ref<QvUIListItemCannonball>& row : std::exchange(director.listListItemCannonball, {}))
        row->node->Destroy();
}

Ref<QvUIListItemCannonball> AddRow(QvGameMaster& director) {
    const Ref<Node> node = Instantiate(director.cannonBallTemplate, director.cannonBallContents);
    // The row joins the list only further down, so the size is still this row's index and the
    // first row gets the suffix "_0".
    node->Rename(node->name + Format("_{0}", int(director.listListItemCannonball.size())));
    node->Show();
    return director.listListItemCannonball.emplace_back(node->Get<QvUIListItemCannonball>());
}

// Names the lowest cannon level that opens the place.
std::string LockReason(int place) {
    // Places count from 0 and "Bullet" is a number of places, hence the strict comparison: a level
    // that allows 3 opens places 0 to 2, and place 3 needs a level that allows at least 4. If no
    // level opens the place, the reason is empty.
    for (int level = 1; level <= kTopCannonLevel; ++level) {
        if (QvData::Static->GetCannonData(level, "Bullet") > place)
            return QvData::Static->GetString(ShopText::NeedsCannonAt, level);
    }
    return "";
}

} // namespace

// Draws all the slots at once, bounces the owned cannons one after another, then shows hints and
// guide, and last builds the selected cannon's rows. The player can click between the waits, so
// the selection is read only after the animation.
Routine QvGameMaster::CoroutineCannonDisplay() {
    JxUtil::ActivateGameObject(std::array{m_objBubble_SaleHero, tipBulletIcon, tipWeaponBuy}, false);
    for (size_t slot = 0; slot < arrayImageCannonSlot.size(); ++slot)
        DrawSlot(*this, slot);
    RefreshCannonDamage();
    // Runs over a copy, because the routine is suspended inside the loop and the inventory's own
    // list may change in the meantime.
    for (const auto& cannon : CannonList(QvInven::Static->GetCannonList())) {
        if (const Ref<Image> image = AtSlot(arrayImageCannonSlot, cannon->cannonSlot))
            ScaleTween::Begin(image->node, {.from = kOne * 1.5f, .to = kOne, .duration = 0.2f, .ease = Ease::BounceIn});
        co_await RealSeconds(kCannonWait);
    }

    ShowHints(*this, !QvInven::Static->GetCannonFromSlot(cannonRecentSelected));
    if (IsPurchaseGuideDue(*this)) {
        co_await NextFrame();
        tipCannonPurchase->Show();
        PlayerRecord::CountShowing(PlayerRecord::Counters().guideCannonBuy);
    }

    if (cannonBuyConfirm->IsActive()) // An empty slot was chosen meanwhile, and the purchase is for that one.
        co_return;
    if (const auto cannon = SelectedOrFirstCannon(cannonRecentSelected)) {
        // Records the fallback choice, so that later calls such as ShowSelectedCannon work on the
        // cannon whose rows are on screen.
        cannonRecentSelected = cannon->cannonSlot;
        co_await RestartRoutine(&QvGameMaster::CoroutineDisplayCannonball, cannon);
        RefreshCannonDamage();
    }
}

// The cannon is taken by value, so the routine shares ownership of it and it stays alive across
// the waits. Rows are added one at a time: first the balls by level, then the remaining places.
Routine QvGameMaster::CoroutineDisplayCannonball(std::shared_ptr<InvenCannon> cannon) {
    DestroyRows(*this);
    MarkSelected(*this, cannon->cannonSlot);
    // Sorted before the copy below is taken. The sort is stable, so balls of the same level keep
    // their order from one display to the next.
    std::ranges::stable_sort(cannon->GetBallList(), {}, &InvenCannonBall::level);

    const InvenCannon::BallList balls = cannon->GetBallList();
    for (const auto& ball : balls) {
        AddRow(*this)->Initialize(cannon, ball);
        co_await RealSeconds(kRowWait);
    }
    const int allowed = QvData::Static->GetCannonData(cannon->cannonLevel, "Bullet");
    // With 2 balls, 3 places allowed and a maximum of 5, place 2 becomes a plain empty row, and
    // places 3 and 4 also tell which cannon level opens them.
    for (int place = int(balls.size()); place < QvConfig::Static->cannonCannonballHaveMax; ++place) {
        const Ref<QvUIListItemCannonball> row = AddRow(*this);
        row->Initialize(cannon, nullptr);
        if (place >= allowed)
            row->ShowLimit(LockReason(place));
        co_await RealSeconds(kRowWait);
    }
    co_await NextFrame();
}

void QvGameMaster::ClearCannonballRows() {
    // Must come before the rows are destroyed; a routine still waiting between two rows would
    // otherwise resume and add more to the cleared list.
    StopRoutine(&QvGameMaster::CoroutineDisplayCannonball);
    DestroyRows(*this);
}

// Does nothing when the selected slot is empty. Restarting the routine replaces a build that is
// still under way for another cannon.
void QvGameMaster::ShowSelectedCannon() {
    if (const auto cannon = QvInven::Static->GetCannonFromSlot(cannonRecentSelected)) {
        RestartRoutine(&QvGameMaster::CoroutineDisplayCannonball, cannon);
        ShowHints(*this, false);
    }
}

// Gives null for a slot outside the scene's list, so callers have to test the result.
Ref<Text> QvGameMaster::CannonDamageText(int slot) const {
    const Ref<Node> button = AtSlot(arrayCannonSlot, slot);
    return button ? button->GetInChildren<Text>(Search::All) : nullptr;
}

void QvGameMaster::RefreshCannonDamage() {
    for (const auto& cannon : QvInven::Static->GetCannonList()) {
        if (const Ref<Text> damage = CannonDamageText(cannon->cannonSlot)) {
            damage->SetText(std::to_string(cannon->Damage()));
            damage->SetEnabled(true);
        }
    }
}

void QvGameMaster::EVENT_PLACE_CANNON(Ref<Node> transformCannon, int inSlot) {
    // A slot without an anchor leaves the cannon where it is.
    if (const Ref<Node> anchor = AtSlot(arrayTransformCannon, inSlot)) {
        transformCannon->SetPosition(anchor->Position());
        transformCannon->SetRotation(anchor->Rotation());
    }
}

void QvGameMaster::ON_CLICK_CANNON_SELECT(int inSlot) {
    // Recorded before the branch, because CoroutineCannonDisplay may be waiting and reads the
    // selection when it resumes.
    cannonRecentSelected = inSlot;
    if (QvInven::Static->GetCannonFromSlot(inSlot))
        ShowSelectedCannon();
    else
        ON_CLICK_CANNON_PLUS(inSlot);
}

// Turns the panel to buying for an empty slot. It stops the routine that builds rows but not
// CoroutineCannonDisplay, which is why that one checks cannonBuyConfirm before it selects a
// cannon.
void QvGameMaster::ON_CLICK_CANNON_PLUS(int inSlot) {
    cannonRecentSelected = inSlot;
    // The highlight and the rows belong to the cannon chosen before, so both go before the
    // purchase is offered.
    MarkSelected(*this, kNoSlot);
    ClearCannonballRows();
    ShowHints(*this, true);
    SetDigitWithScaling(CalcCannonBuyPrice(), textCannonBuyPrice);
    cannonBuyConfirm->Show();
    // The action must name the same object and method as the one ON_CLICK_CANNON_BUY_CANCEL
    // unregisters, or the entry would stay registered after the box is hidden.
    QvSceneManager::Static->RegisterClose(Action(this, &QvGameMaster::ON_CLICK_CANNON_BUY_CANCEL));
}

// Undoes only the box and its close action: the empty slot stays selected, and the rows stay
// cleared until a cannon is chosen.
void QvGameMaster::ON_CLICK_CANNON_BUY_CANCEL() {
    cannonBuyConfirm->Hide();
    QvSceneManager::Static->UnregisterClose(Action(this, &QvGameMaster::ON_CLICK_CANNON_BUY_CANCEL));
}

} // namespace kv
