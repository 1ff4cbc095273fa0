/*
 * Shows one lender as a row of the friend list and, when tapped, records that lender in the
 * inventory and closes the list.
 */
#include "live/friends/FriendSlot.h"

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/text/Characters.h"
#include "engine/ui/Widgets.h"
#include "live/friends/Champion.h"

namespace kv {
namespace {

Champion ChampionOf(const QwSocket::SocialFriend& lender) {
    switch (ItemType(lender.item_type)) {
    case ItemType::SPECIAL: return Champion::Hero(lender.portrait, lender.level);
    case ItemType::WEAPON: return Champion::Gun(lender.portrait, lender.level);
    // An item type other than a hero or a gun yields an empty champion, which still gets the
    // lender's name.
    default: return {};
    }
}

} // namespace

COMPONENT(FriendSlot, FIELD(knightIcon), FIELD(textPower), FIELD(textFriendName), FIELD(objFacebookMark),
          FIELD(buttonSelect), METHOD(On_Click_Select))

void FriendSlot::SetInfo(const QwSocket::SocialFriend& lender, bool isFacebook, bool buttonEnabled, bool ingame) {
    m_socialFriend = lender;
    m_bFacebookFriend = isFacebook;

    Champion champion = ChampionOf(lender);
    // The row names the player, so the champion's own name is replaced before it is drawn.
    champion.name = ToUpper(lender.name);
    champion.ShowIn(knightIcon, textPower, textFriendName);
    objFacebookMark->SetActive(isFacebook);
    // The two states are separate: a spent borrow count blocks the button, while the lobby hides
    // it.
    buttonSelect->interactable = buttonEnabled;
    buttonSelect->node->SetActive(ingame);
}

void FriendSlot::On_Click_Select() {
    QvInven::Static->SetSocialFriend(m_socialFriend, m_bFacebookFriend);
    buttonSelect->interactable = false;
    QvGameMaster::Static->ON_CLICK_FRIEND_LIST_CLOSE();
}

} // namespace kv
