/*
 * Keeps the mailbox: it asks for the list, drops what has expired or was already received, sorts
 * the rest and draws rows for up to 300 mails. The newest index that the player has seen is kept
 * in the preferences and compared with the newest listed one to switch the new-mail badge.
 * Claiming takes two steps: the inbox answer removes the row and sends the goods as a POST item
 * request, and the confirmation of that action opens the reward popup. Rows also remove themselves
 * through DeleteSlot when their time is up.
 */
#include "live/mail/MailMgr.h"

#include "engine/storage/Preferences.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "framework/JxEventListener.h"
#include "live/mail/MailSlot.h"
#include "live/missions/MissionMailMgr.h"
#include "live/rewards/Goods.h"
#include "live/rewards/RewardPopupMgr.h"
#include "platform/QvNetManager.h"
#include "shop/requests/ItemRequests.h"

#include <charconv>

namespace kv {
namespace {

using QwSocket::UserInbox;

constexpr std::string_view kNewestSeenKey = "MAILBOX_BIGGEST_IDX";

// A text that cannot be read counts as absent.
uint64_t NewestSeen() {
    const std::string text = Preferences::GetString(kNewestSeenKey, "0");
    uint64_t index = 0;
    const char* const end = text.data() + text.size();
    // The whole text must be digits: 120 gives 120, while 12x stops early and gives 0.
    return std::from_chars(text.data(), end, index).ptr == end ? index : 0;
}

void RememberSeen(uint64_t index) {
    Preferences::SetString(kNewestSeenKey, std::to_string(index));
    Preferences::Flush();
}

void ShowBadge(bool shown) {
    JxEventListener::Broadcast("EVENT_UI_ACTIVATE_NEWMARK_MAIL", shown);
}

// Hidden as well, so that it leaves the list and stops counting before the frame ends.
void Discard(Ref<MailSlot> row) {
    row->node->Hide();
    row->node->Destroy();
}

} // namespace

COMPONENT(MailMgr, FIELD(mailContents), FIELD(mailTemplate), FIELD(m_textNoMoreMail),
          METHOD(EVENT_NET_RECEIVE_INBOX_LIST), METHOD(EVENT_NET_RECEIVE_INBOX_ITEM),
          METHOD(EVENT_RECEIVE_SERVER_CONFIRM), METHOD(EVENT_GO_BACK_TO_TITLE),
          PROBE(rows, int(self.m_listSlots.size())))

void MailMgr::Initialize() {
    JxEventListener::AddListeners(this, {"EVENT_NET_RECEIVE_INBOX_LIST", "EVENT_NET_RECEIVE_INBOX_ITEM",
                                         "EVENT_RECEIVE_SERVER_CONFIRM", "EVENT_GO_BACK_TO_TITLE"});
    RequestList();
}

void MailMgr::OnEnable() {
    DeleteAllSlots();
    RequestList();
}

void MailMgr::RequestList() {
    // With 0 here, OnTabOpened stores nothing until a list has arrived, and so cannot overwrite
    // the saved index.
    ulCurBiggestIdx = ulSavedBiggestIdx = 0;
    if (QvNetManager::Static)
        QvNetManager::Static->GetInboxList();
}

Task<> MailMgr::ResumeAsync() {
    if (node->IsActive() && QvNetManager::Static)
        co_await QvNetManager::Static->GetInboxListAsync();
}

void MailMgr::OnTabOpened() {
    if (ulCurBiggestIdx != 0)
        RememberSeen(ulCurBiggestIdx);
    ShowBadge(false);
}

void MailMgr::EVENT_NET_RECEIVE_INBOX_LIST(const QwSocket::UserInboxListResponse& answer) {
    if (!answer.success) {
        m_textNoMoreMail->node->Show();
        ShowBadge(false);
        return;
    }
    m_listPost = answer.inboxs;
    hasList = true;
    std::erase_if(m_listPost,
                  [&](const UserInbox& mail) { return mail.expired_second <= 1 || received.contains(mail.inbox_idx); });
    // Descending order puts the newest mail first, which NoticeNewMail relies on when it takes the
    // front as the highest index.
    std::ranges::sort(m_listPost, std::greater(), &UserInbox::inbox_idx);

    m_textNoMoreMail->node->SetActive(m_listPost.empty());
    if (m_listPost.empty())
        ShowBadge(false);
    else
        NoticeNewMail();
    if (node->IsActiveInHierarchy())
        Redraw();
}

void MailMgr::NoticeNewMail() {
    ulCurBiggestIdx = m_listPost.front().inbox_idx;
    ulSavedBiggestIdx = NewestSeen();
    // Nothing is new once the saved index has caught up: with 120 saved and 120 listed the badge
    // keeps its state, while 121 listed goes on.
    if (ulSavedBiggestIdx >= ulCurBiggestIdx)
        return;
    // Mail that arrives in view counts as seen at once; otherwise the badge is lit and the index
    // is saved by OnTabOpened.
    const bool inView = node->IsActive() && !MissionMailMgr::IsMissionTab;
    if (inView)
        RememberSeen(ulCurBiggestIdx);
    ShowBadge(!inView);
}

// A row that is about to expire deletes itself as soon as it is shown, so all of them are listed first.
void MailMgr::Redraw() {
    DeleteAllSlots();
    for (size_t i = 0; i < std::min(MaxSlotCount, m_listPost.size()); ++i)
        MakeHiddenRow(i);
    // Walks a copy, because a row that expires on being shown calls DeleteSlot, which changes
    // m_listSlots in the middle of the loop.
    for (const Ref<MailSlot>& row : std::vector(m_listSlots))
        row->node->Show();
}

Ref<MailSlot> MailMgr::MakeHiddenRow(size_t iPostindex) {
    const Ref<MailSlot> row = Instantiate(mailTemplate, mailContents)->Get<MailSlot>();
    row->SetInfo(this, m_listPost.at(iPostindex));
    m_listSlots.push_back(row);
    m_textNoMoreMail->node->Hide();
    return row;
}

void MailMgr::InsertSlot(size_t iPostindex) {
    MakeHiddenRow(iPostindex)->node->Show();
}

void MailMgr::DeleteSlot(uint64_t idx) {
    std::erase_if(m_listPost, [&](const UserInbox& mail) { return mail.inbox_idx == idx; });
    const auto listed = std::ranges::find(m_listSlots, idx, [](Ref<MailSlot> row) { return row->m_ulInboxIdx; });
    if (listed != m_listSlots.end()) {
        Discard(*listed);
        m_listSlots.erase(listed);
        // The freed place goes to the mail that now stands last among the first 300: of 302 mails
        // 301 remain, and the one at index 299 had no row before.
        if (m_listPost.size() >= MaxSlotCount)
            InsertSlot(MaxSlotCount - 1);
    }
    if (m_listSlots.empty())
        m_textNoMoreMail->node->Show();
}

void MailMgr::DeleteAllSlots() {
    std::ranges::for_each(std::exchange(m_listSlots, {}), Discard);
}

void MailMgr::EVENT_NET_RECEIVE_INBOX_ITEM(const QwSocket::UserInboxResponse& answer) {
    const UserInbox& mail = answer.inbox;
    // The row goes whatever the answer says, but only a successful claim with goods of a known
    // kind enters the received set, so a later list can bring the others back.
    DeleteSlot(mail.inbox_idx);
    // The server would refuse such a row each time it was sent, and the player could only send it again or quit.
    if (answer.success && !IsDeclared(mail.item_type)) {
        Log::Warning("Mail {} holds goods of an unknown kind, {}, and cannot be received", mail.inbox_idx,
                     int32_t(mail.item_type));
    } else if (answer.success) {
        received.insert(mail.inbox_idx);
        ItemRequests::Send(ItemActionType::POST,
                           {UserItem(mail.item_type, mail.item_id, mail.item_sub_id, mail.item_qty, 0, mail.level, 0)});
    }
}

void MailMgr::EVENT_RECEIVE_SERVER_CONFIRM(ItemActionType action, const std::vector<UserItem>& items) {
    if (action == ItemActionType::POST && RewardPopupMgr::Static)
        RewardPopupMgr::Static->ShowRewardPopup(true, items);
}

} // namespace kv
