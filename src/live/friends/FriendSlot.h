/*
 * Declares a row that is filled through SetInfo and acts on its stored lender when selected.
 */
#pragma once

#include "engine/Engine.h"
#include "server/protocol/Records.h"

namespace kv {

class Button;
class Image;
class Text;

// One row of the friend list.
class FriendSlot : public Component {
    DECLARE_COMPONENT(FriendSlot, Component);

public:
    void SetInfo(const QwSocket::SocialFriend& lender, bool isFacebook, bool buttonEnabled, bool ingame);
    void On_Click_Select();

private:
    Ref<Image> knightIcon;
    Ref<Text> textPower, textFriendName;
    Ref<Node> objFacebookMark;
    Ref<Button> buttonSelect;

    // Kept so that a tap can pass on the full record and not just what is drawn.
    QwSocket::SocialFriend m_socialFriend;
    bool m_bFacebookFriend = false;
};

} // namespace kv
