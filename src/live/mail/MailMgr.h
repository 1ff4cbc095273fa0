#pragma once

#include "engine/Engine.h"
#include "server/protocol/Records.h"

#include <set>

namespace kv {

class MailSlot;
class Text;

// The list of the gifts that the server keeps for the player. A claimed one is granted by the reward queue.
class MailMgr : public Component {
    DECLARE_COMPONENT(MailMgr, Component);

public:
    static constexpr size_t MaxSlotCount = 300;

    void Initialize();
    void OnTabOpened();
    Task<> ResumeAsync();

    void EVENT_NET_RECEIVE_INBOX_LIST(const QwSocket::UserInboxListResponse& answer);
    void EVENT_NET_RECEIVE_INBOX_ITEM(const QwSocket::UserInboxResponse& answer);
    void EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items);
    void EVENT_GO_BACK_TO_TITLE() { DeleteAllSlots(); }

    // The mails as the box lists them, newest first, once the server's list has arrived.
    bool HasList() const { return hasList; }
    const std::vector<QwSocket::UserInbox>& Listed() const { return m_listPost; }

    void InsertSlot(size_t iPostindex);
    void DeleteSlot(uint64_t idx);
    void DeleteAllSlots();

private:
    void OnEnable() override;
    void RequestList();
    void NoticeNewMail();
    void Redraw();
    Ref<MailSlot> MakeHiddenRow(size_t iPostindex);

    Ref<Node> mailContents, mailTemplate;
    Ref<Text> m_textNoMoreMail;

    std::vector<QwSocket::UserInbox> m_listPost; // newest first
    bool hasList = false;
    // The mails received in this launch. A list asked for before a claim can arrive after it, and must not bring the
    // claimed mail back: the server never lists a received mail again.
    std::set<uint64_t> received;
    std::vector<Ref<MailSlot>> m_listSlots;
    uint64_t ulCurBiggestIdx = 0;
    uint64_t ulSavedBiggestIdx = 0; // the newest mail that the player has seen
};

} // namespace kv
