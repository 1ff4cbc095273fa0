#pragma once

#include "engine/Engine.h"
#include "sdk/SocialLogin.h"
#include "server/protocol/Records.h"

namespace kv {

class Image;
class QvUITextFromTable;
class Text;

// The list of players whose hero can be borrowed for a wave. It pauses the game, and fills itself by a chain of
// requests: the borrow status, then random players, then friends from the social network.
class FriendMgr : public Component {
    DECLARE_COMPONENT(FriendMgr, Component);

public:
    static inline std::vector<std::string> strFriendIdList; // on the social network

    void SetIngameState(bool ingame) { m_bIngameState = ingame; } // nobody can be borrowed from the lobby
    void SetMyHero();

    void On_Click_Popup_Close();
    void On_Click_Popup_MyHero_Set();
    void On_Click_Popup_Info();

    void EVENT_NET_RECEIVE_GET_SOCIAL_BORROW(const QwSocket::SocialBorrowResponse& answer);
    void EVENT_NET_RECEIVE_RANDOM_FRIENDS(const QwSocket::SocialFriendListResponse& answer);
    void EVENT_NET_RECEIVE_FACEBOOK_FRIENDS(const QwSocket::SocialFriendListResponse& answer);
    void EVENT_NET_RECEIVE_SET_PORTRAIT(bool success);

    void TakeGraphAnswer(sdk::SocialLogin::GraphResult result);

    // Today's borrowing as the panel shows it; none before the server's count has arrived.
    const std::optional<QwSocket::SocialBorrowResponse>& Borrowing() const { return m_socialBorrowResponse; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void QuerySocialNetwork();
    void RebuildSocialRows();
    Ref<Node> MakeRow(const QwSocket::SocialFriend& lender, bool isFacebook);

    Ref<Node> friendContents, friendTemplate;
    Ref<QvUITextFromTable> m_textRemainTime, m_textRemainCount;
    Ref<Image> knightMyHeroIcon;
    Ref<Text> textMyHeroPower, textMyHeroName;
    Ref<Node> objPowerIcon, objMyHeroSetButton;

    std::vector<Ref<Node>> m_listServerFriendObj, m_listFacebookFriendObj;
    std::vector<QwSocket::SocialFriend> m_listSocialFacebookFriends;
    std::optional<QwSocket::SocialBorrowResponse> m_socialBorrowResponse;
    bool m_bFacebookFriendExistence = false; // once set, the social network is not asked again
    bool m_bIngameState = true;
    float timeScaleOld = 1;
};

} // namespace kv
