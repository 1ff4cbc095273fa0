/*
 * Fills the popup of borrowable players through a chain in which each server answer triggers the
 * next request, and shows the player's own champion beside it. The borrow count comes first,
 * because each row made later reads it to decide whether its button works. Random players follow,
 * and their answer either redraws the friends kept from the social network or starts the lookup of
 * their ids. Enabling the panel stops the game clock, and disabling it starts the clock again. A
 * failed answer ends the chain there and leaves the rows as they were.
 */
#include "live/friends/FriendMgr.h"

#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/localization/QvUITextFromTable.h"
#include "live/GameDay.h"
#include "live/friends/Champion.h"
#include "live/friends/FriendSlot.h"
#include "live/friends/SocialGraph.h"
#include "platform/QvNetManager.h"

namespace kv {
namespace {

constexpr int32_t kTimeLeftText = 10258;
constexpr int32_t kBorrowCountText = 10259;

// Heroes that sit out of the battle are owned all the same.
bool OwnsHero() {
    return SumOver(QvInven::Static->GetWeaponList(),
                   [](const InvenUnit& unit) { return unit.special ? unit.qty : 0; }) > 0;
}

// A player with heroes but no portrait gets the strongest one as such.
std::optional<Champion> SettleOwnChampion() {
    QvInven& inven = *QvInven::Static;
    const Ref<QvNetManager> net = QvNetManager::Static;
    if (net && net->GetUserPortrait() > 0)
        return Champion::OwnHero(net->GetUserPortrait());

    const bool ownsHero = OwnsHero();
    // Without a hero the strongest gun stands in; if that id is not positive either, there is no
    // champion and SetMyHero hides the whole display.
    const int32_t id = ownsHero ? inven.GetSpecialIDHighestPower() : inven.GetKnightIDAttackHighestPower();
    if (id <= 0)
        return std::nullopt;
    if (!ownsHero)
        return Champion::Gun(id, inven.GetWeaponLevel(id));
    // Only a hero is stored as the portrait; a gun, returned above, is chosen anew at each call.
    if (net)
        net->SetPortrait(id);
    else
        inven.portrait = id;
    return Champion::OwnHero(id);
}

} // namespace

COMPONENT(FriendMgr, FIELD(friendContents), FIELD(friendTemplate), FIELD(m_textRemainTime), FIELD(m_textRemainCount),
          FIELD(knightMyHeroIcon), FIELD(textMyHeroPower), FIELD(textMyHeroName), FIELD(objPowerIcon),
          FIELD(objMyHeroSetButton), METHOD(On_Click_Popup_Close), METHOD(On_Click_Popup_MyHero_Set),
          METHOD(On_Click_Popup_Info), METHOD(EVENT_NET_RECEIVE_GET_SOCIAL_BORROW),
          METHOD(EVENT_NET_RECEIVE_RANDOM_FRIENDS), METHOD(EVENT_NET_RECEIVE_FACEBOOK_FRIENDS),
          METHOD(EVENT_NET_RECEIVE_SET_PORTRAIT), PROBE(borrowed, QvInven::Static->HasSocialFriends()))

void FriendMgr::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_NET_RECEIVE_FACEBOOK_FRIENDS", "EVENT_NET_RECEIVE_RANDOM_FRIENDS",
                                         "EVENT_NET_RECEIVE_GET_SOCIAL_BORROW", "EVENT_NET_RECEIVE_SET_PORTRAIT"});
}

void FriendMgr::OnEnable() {
    // Forgets the count of the last opening, so that rows made before the new answer arrives have
    // their buttons off.
    m_socialBorrowResponse.reset();
    // The scale must be saved before the clock stops, or OnDisable would have only 0 to go by.
    timeScaleOld = Time::Scale();
    Time::SetScale(0);
    if (QvNetManager::Static)
        QvNetManager::Static->GetSocialBorrow();
    SetMyHero();

    const TimeSpan left = GameDay::TimeLeft();
    m_textRemainTime->node->Show();
    m_textRemainTime->SetStringFormat(kTimeLeftText, {left.Hours(), left.Minutes()});
}

void FriendMgr::OnDisable() {
    // Restores no less than normal speed: a saved 2 comes back as 2, while a saved 0, from a game
    // that was already paused, comes back as 1.
    Time::SetScale(std::max(timeScaleOld, 1.0f));
}

void FriendMgr::EVENT_NET_RECEIVE_GET_SOCIAL_BORROW(const QwSocket::SocialBorrowResponse& answer) {
    if (!answer.success)
        return;
    m_socialBorrowResponse = answer;
    m_textRemainCount->SetStringFormat(kBorrowCountText, {answer.borrow.cur_cnt, answer.borrow.max_cnt});
    if (QvNetManager::Static)
        QvNetManager::Static->GetGetSocialFriendList_ByRandom();
}

void FriendMgr::EVENT_NET_RECEIVE_RANDOM_FRIENDS(const QwSocket::SocialFriendListResponse& answer) {
    if (!answer.success)
        return;
    DiscardRows(m_listServerFriendObj);
    for (const QwSocket::SocialFriend& lender : answer.friends) {
        if (!QvNetManager::Static || lender.account_idx != QvNetManager::Static->GetAccountIdx())
            m_listServerFriendObj.push_back(MakeRow(lender, false));
    }
    // Once ids have been found, the kept friends are drawn again with the new borrow count,
    // without another query.
    if (m_bFacebookFriendExistence)
        RebuildSocialRows();
    else
        QuerySocialNetwork();
}

void FriendMgr::QuerySocialNetwork() {
    if (!sdk::SocialLogin::IsInitialized() || !sdk::SocialLogin::IsLoggedIn())
        return;
    strFriendIdList.clear();
    sdk::SocialLogin::Query("/me/friends", {this, &FriendMgr::TakeGraphAnswer});
}

void FriendMgr::TakeGraphAnswer(sdk::SocialLogin::GraphResult result) {
    strFriendIdList = ReadFriendIds(result.json);
    // The flag stays unset when no friend is found, so the next answer with random players asks
    // the network again.
    if (strFriendIdList.empty())
        return;
    m_bFacebookFriendExistence = true;
    if (QvNetManager::Static)
        QvNetManager::Static->GetSocialFriendList_ByPlatformIdList(strFriendIdList);
}

void FriendMgr::EVENT_NET_RECEIVE_FACEBOOK_FRIENDS(const QwSocket::SocialFriendListResponse& answer) {
    if (!answer.success)
        return;
    m_listSocialFacebookFriends = answer.friends;
    RebuildSocialRows();
}

void FriendMgr::RebuildSocialRows() {
    DiscardRows(m_listFacebookFriendObj);
    for (const QwSocket::SocialFriend& lender : m_listSocialFacebookFriends)
        m_listFacebookFriendObj.push_back(MakeRow(lender, true));
}

Ref<Node> FriendMgr::MakeRow(const QwSocket::SocialFriend& lender, bool isFacebook) {
    // Buttons work only while a borrow is left: 2 of 3 used turns them on, 3 of 3 turns them off,
    // and a count that has not arrived is treated as none left.
    const bool canBorrow =
        m_socialBorrowResponse && m_socialBorrowResponse->borrow.cur_cnt < m_socialBorrowResponse->borrow.max_cnt;
    const Ref<Node> row = Instantiate(friendTemplate, friendContents);
    row->Get<FriendSlot>()->SetInfo(lender, isFacebook, canBorrow, m_bIngameState);
    row->Show();
    return row;
}

void FriendMgr::EVENT_NET_RECEIVE_SET_PORTRAIT(bool success) {
    if (success)
        SetMyHero();
}

void FriendMgr::SetMyHero() {
    const std::optional<Champion> champion = SettleOwnChampion();
    for (const Ref<Node>& part : {knightMyHeroIcon->node, textMyHeroPower->node, objPowerIcon})
        part->SetActive(champion.has_value());
    textMyHeroName->node->SetActive(champion && !champion->name.empty());
    // The button needs an owned hero, because the champion can also be a gun, which the chooser
    // does not list.
    objMyHeroSetButton->SetActive(champion && OwnsHero());
    if (champion)
        champion->ShowIn(knightMyHeroIcon, textMyHeroPower, textMyHeroName);
}

void FriendMgr::On_Click_Popup_Close() {
    QvGameMaster::Static->ON_CLICK_FRIEND_LIST_CLOSE();
}

void FriendMgr::On_Click_Popup_MyHero_Set() {
    QvGameMaster::Static->ON_CLICK_FRIEND_MYHERO_SET();
}

void FriendMgr::On_Click_Popup_Info() {
    QvGameMaster::Static->ON_CLICK_FRIEND_INFO();
}

} // namespace kv
