// The director's doors to the friend list and the panels above it.

#include "director/QvGameMaster.h"
#include "live/Panels.h"
#include "live/friends/FriendMgr.h"
#include "live/friends/FriendMyHeroAbilityDesc.h"

namespace kv {

COMPONENT_SECTION(QvGameMaster, Friends, FIELD(canvasFriendList), FIELD(canvasFriendHeroSkill),
                  FIELD(canvasFriendMyHeroSet), FIELD(canvasFriendInfo), METHOD(ON_CLICK_FRIEND_LIST),
                  METHOD(ON_CLICK_FRIEND_INFO_CLOSE))

void QvGameMaster::ON_CLICK_FRIEND_LIST(bool bIngameState) {
    // The second test keeps a repeated click from changing the in-game state of a list that is
    // already open.
    if (PreventInput || canvasFriendList->IsActive())
        return;
    // Set before the panel opens, so that the list has its state by the time it is shown.
    canvasFriendList->Get<FriendMgr>()->SetIngameState(bIngameState);
    Panels::Open(canvasFriendList, {this, &QvGameMaster::ON_CLICK_FRIEND_LIST_CLOSE});
}

void QvGameMaster::ON_CLICK_FRIEND_LIST_CLOSE() {
    // Names the same target and method as the opening did, so the two must be changed together.
    // PreventInput is not asked here, so it blocks opening but not closing.
    Panels::Close(canvasFriendList, {this, &QvGameMaster::ON_CLICK_FRIEND_LIST_CLOSE});
}

void QvGameMaster::ON_CLICK_FRIEND_MYHERO_SET() {
    if (!PreventInput)
        Panels::Open(canvasFriendMyHeroSet, {this, &QvGameMaster::ON_CLICK_FRIEND_MYHERO_SET_CLOSE});
}

void QvGameMaster::ON_CLICK_FRIEND_MYHERO_SET_CLOSE() {
    Panels::Close(canvasFriendMyHeroSet, {this, &QvGameMaster::ON_CLICK_FRIEND_MYHERO_SET_CLOSE});
}

void QvGameMaster::ON_CLICK_FRIEND_MYHERO_ABILITY(int knightId) {
    // The order matters: the details are filled in only after Panels::Open has reported success,
    // so a refused opening leaves the panel's content as it was. The friend list does the reverse
    // and gets its state first.
    if (!PreventInput &&
        Panels::Open(canvasFriendHeroSkill, {this, &QvGameMaster::ON_CLICK_FRIEND_MYHERO_ABILITY_CLOSE}))
        canvasFriendHeroSkill->Get<FriendMyHeroAbilityDesc>()->ON_CLICK_KNIGHT_SPECIAL_DETAIL(knightId);
}

void QvGameMaster::ON_CLICK_FRIEND_MYHERO_ABILITY_CLOSE() {
    Panels::Close(canvasFriendHeroSkill, {this, &QvGameMaster::ON_CLICK_FRIEND_MYHERO_ABILITY_CLOSE});
}

void QvGameMaster::ON_CLICK_FRIEND_INFO() {
    if (!PreventInput)
        Panels::Open(canvasFriendInfo, {this, &QvGameMaster::ON_CLICK_FRIEND_INFO_CLOSE});
}

void QvGameMaster::ON_CLICK_FRIEND_INFO_CLOSE() {
    Panels::Close(canvasFriendInfo, {this, &QvGameMaster::ON_CLICK_FRIEND_INFO_CLOSE});
}

} // namespace kv
