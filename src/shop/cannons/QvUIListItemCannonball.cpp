/*
 * Draws one place of a cannon and carries its purchase or upgrade through to the confirmed result.
 * A row listens for confirmations from the time it starts a purchase or opens the upgrade popup,
 * not from its creation. CannonballApplier changes the inventory first; the row then looks the
 * ball up there and redraws itself. The ball is shared with the inventory, so shownLevel keeps the
 * level last drawn, and a difference between the two reveals a confirmed upgrade.
 */
#include "shop/cannons/QvUIListItemCannonball.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/QvApplication.h"
#include "shop/ShopTexts.h"
#include "shop/Showcase.h"
#include "shop/cannons/Cannonballs.h"
#include "shop/cannons/Popup_CannonBallUpgrade.h"
#include "shop/requests/ItemRequests.h"

namespace kv {

COMPONENT(QvUIListItemCannonball, FIELD(imageIconCannonball), FIELD(imageLevel1_5), FIELD(imageLevel6_10),
          FIELD(imageLevel11_15), FIELD(textPower), FIELD(buttonBuy), FIELD(rootBuy), FIELD(textBuyPrice),
          FIELD(buttonUpgrade), FIELD(rootUpgrade), FIELD(rootUpgradeUpperBox), FIELD(textPowerCurrent),
          FIELD(textPowerAfter), FIELD(textUpgradePrice), FIELD(rootLimit), FIELD(textLimit), METHOD(TryBuyCannonBall),
          METHOD(BuyBall), METHOD(UpgradeBall), METHOD(EVENT_RECEIVE_SERVER_CONFIRM))

namespace {

constexpr int kStarsPerGroup = 5;
constexpr float kPulse = 1.35f;
constexpr float kRestSeconds = 0.5f;
constexpr Color kNotOwned = Color::White.WithAlpha(0.35f);

std::string DamageAt(int level) {
    return std::to_string(QvConfig::Static->GetCannonballDamage(level));
}

} // namespace

void QvUIListItemCannonball::OnCreate() {
    buttonBuy->onClick.Add(Action(this, &QvUIListItemCannonball::TryBuyCannonBall));
    buttonUpgrade->onClick.Add(Action(this, &QvUIListItemCannonball::UpgradeBall));
}

void QvUIListItemCannonball::Initialize(std::shared_ptr<InvenCannon> inCannon,
                                        std::shared_ptr<InvenCannonBall> inBall) {
    // The parameters are copies, so ShowChange can pass the row's own cannon and have it moved
    // back into the same member.
    cannon = std::move(inCannon);
    cannonBall = std::move(inBall);
    shownLevel = cannonBall ? cannonBall->level : 0;

    imageIconCannonball->sprite = Cannonballs::Icon(shownLevel);
    imageIconCannonball->SetNativeSize();
    imageIconCannonball->color = cannonBall ? Color::White : kNotOwned;
    textPower->SetText(DamageAt(shownLevel));
    ShowStars(shownLevel);

    // A row is drawn again after each change, so the limit left from an earlier drawing is
    // cleared. This and the two switches below must precede ShowUpgrade, which may call ShowLimit:
    // run later, they would bring the upgrade button back on a ball at the top.
    rootLimit->Hide();
    rootUpgradeUpperBox->Show();
    rootUpgrade->SetActive(bool(cannonBall));
    rootBuy->SetActive(!cannonBall);
    if (cannonBall)
        ShowUpgrade(shownLevel);
    else
        QvGameMaster::SetDigitWithScaling(QvConfig::Static->cannonCannonballBuyPrice, textBuyPrice);
}

// Spreads the level over three groups of five. Level 7 gives the first group 5 stars and the
// second 2; the third is hidden, as -3 remains. Showcase::ShowStars is called for hidden groups
// too, with zero or a negative count.
void QvUIListItemCannonball::ShowStars(int level) {
    for (const Ref<Image>& group : {imageLevel1_5, imageLevel6_10, imageLevel11_15}) {
        group->node->SetActive(level > 0);
        Showcase::ShowStars(group, std::min(level, kStarsPerGroup));
        level -= kStarsPerGroup;
    }
}

void QvUIListItemCannonball::ShowUpgrade(int level) {
    const std::optional<int> price = Cannonballs::UpgradePrice(level);
    // The top level has no price and no next damage, so the limit text replaces the buttons.
    if (!price) {
        ShowLimit(QvData::Static->GetString(ShopText::BallAtTop));
        return;
    }
    QvGameMaster::SetDigitWithScaling(*price, textUpgradePrice);
    textPowerCurrent->SetText(DamageAt(level));
    textPowerAfter->SetText(DamageAt(level + 1));
}

void QvUIListItemCannonball::ShowLimit(const std::string& reason) {
    rootBuy->Hide();
    rootUpgrade->Hide();
    rootLimit->Show();
    textLimit->SetText(reason);
}

void QvUIListItemCannonball::TryBuyCannonBall() {
    const QvInven::Price price{ItemType::GOLD, QvConfig::Static->cannonCannonballBuyPrice};
    // The lowest free id is chosen here and sent along, and the echo is matched by it. It is -1
    // when the cannon's ids are used up, and then nothing is bought.
    const int subId = Cannonballs::GetNotUsedSubID(cannon->GetBallList());
    if (!ItemRequests::AffordOrOpenStore(price) || subId < 0)
        return;
    // A row whose purchase was refused is still listening, and would show this ball as its own.
    for (const Ref<QvUIListItemCannonball>& row : QvGameMaster::Static->listListItemCannonball)
        JxEventListener::RemoveListener(row);
    // Added after the loop, which may have removed this row too, and before the request is sent,
    // so the answer finds it listening.
    JxEventListener::AddListener("EVENT_RECEIVE_SERVER_CONFIRM", this);
    const UserItem ball(ItemType::CANNONBALL, cannon->cannonSlot, subId, 1, 0, 0, 0);
    ItemRequests::Send(ItemActionType::CANNON_BALL_PURCHASE, {ball, ItemRequests::Cost(price)});
}

void QvUIListItemCannonball::UpgradeBall() {
    const Ref<Popup_CannonBallUpgrade> popup = QvGameMaster::Static->m_scriptUpgradeCannonBall;
    popup->node->Show();
    // Listening starts before the popup can send anything.
    JxEventListener::AddListener("EVENT_RECEIVE_SERVER_CONFIRM", this);
    popup->Initialize(this, cannon, cannonBall, false);
}

// While an upgrade is under way the row goes on listening, so that it does not stay a level behind.
void QvUIListItemCannonball::OnCloseUpgradePopup() {
    if (!awaitsUpgrade)
        JxEventListener::RemoveListener(this);
}

void QvUIListItemCannonball::EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
    const Cannonballs::Echo echo(items);
    // Sub ids are unique only within a cannon: ball 2 of another slot must not match ball 2 here,
    // so the slot is compared first. A purchase that CannonballApplier did not enter is not found
    // and leaves the row as it is.
    const auto ball = echo.slot == cannon->cannonSlot ? Cannonballs::Find(*cannon, echo.subId) : nullptr;
    if (!ball)
        return;
    // Only a free place takes a purchase. Its wait ends with it, so it stops listening before it
    // is redrawn.
    if (action == ItemActionType::CANNON_BALL_PURCHASE && !cannonBall) {
        JxEventListener::RemoveListener(this);
        ShowChange(ball);
    } else if (action == ItemActionType::CANNON_BALL_UPGRADE && ball == cannonBall && ball->level != shownLevel) {
        // Cleared before the popup is initialized: at the top level the popup closes at once and
        // calls OnCloseUpgradePopup, which stops the listening only when this is false.
        awaitsUpgrade = false;
        ShowChange(ball);
        if (const auto popup = QvGameMaster::Static->m_scriptUpgradeCannonBall; popup->IsLive())
            popup->Initialize(this, cannon, ball, true);
    }
}

// Redraws first, so that the pulse plays on the new damage and icon.
void QvUIListItemCannonball::ShowChange(std::shared_ptr<InvenCannonBall> ball) {
    Initialize(cannon, std::move(ball));
    QvGameMaster::PlayEffectTextScaleByTween(kOne, textPower, kPulse);
    QvGameMaster::PlayEffectTextScaleByTween(kOne, imageIconCannonball->node, kPulse);
    if (IsLive())
        RestartRoutine(&QvUIListItemCannonball::RestButtons);
}

// The upgrade button takes the place of the buy button: a double tap must not press both.
Routine QvUIListItemCannonball::RestButtons() {
    buttonBuy->interactable = buttonUpgrade->interactable = false;
    co_await QvApplication::WaitforSecondUnscaled(kRestSeconds);
    buttonBuy->interactable = buttonUpgrade->interactable = true;
}

// Asks for a gold upgrade without the popup. The row must hold a ball, as the pointer is not
// tested.
void QvUIListItemCannonball::TryUpgradeCannonBall() {
    JxEventListener::AddListener("EVENT_RECEIVE_SERVER_CONFIRM", this);
    Cannonballs::UpgradeWithGold(*cannon, *cannonBall);
}

} // namespace kv
