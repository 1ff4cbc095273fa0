/*
 * Turns requests from the event bus into popups on one canvas. Each request ends in Create, which
 * copies the template that belongs to an ePOPUP value, and then in an Open call on the copy that
 * fills it in. Message boxes and network popups are not remembered here once they are open.
 * Spinners are: two maps hold their nodes by key, so that a later close event can find and destroy
 * the right one. The manager's node is kept across scenes, and the newest manager replaces an
 * earlier one.
 */
#include "framework/popups/PopupMgr.h"

#include "data/QvData.h"
#include "engine/ui/Canvas.h"
#include "framework/JxEventListener.h"

namespace kv {
namespace {

constexpr size_t kErrorLineLength = 20;
constexpr size_t kMostErrorLines = 8;

// Breaks a long error text into rows that fit a message box. A text of 200 characters gives
// min(200 / 20, 8) = 8 rows of 20, so a very long error cannot outgrow the box. Below 20
// characters the count is 0 and the text comes back as it is, without a line break.
std::string InLines(const std::string& text) {
    const size_t count = std::min(text.size() / kErrorLineLength, kMostErrorLines);
    std::string lines;
    for (size_t line = 0; line < count; ++line)
        lines += text.substr(line * kErrorLineLength, kErrorLineLength) + "\n";
    return count == 0 ? text : lines;
}

template <class Key>
void CloseSpinner(std::map<Key, Ref<Node>>& spinners, Key key) {
    // Taking the entry out of the map frees the key, so the same spinner can be opened again
    // later. A key that has no spinner yields an empty handle, and the close request does nothing.
    if (const auto entry = spinners.extract(key); entry && entry.mapped())
        entry.mapped()->Destroy();
}

} // namespace

COMPONENT(PopupMgr, FIELD(m_canvas), FIELD(popupTemplates), METHOD(EVENT_UI_OPEN_POPUP),
          METHOD(EVENT_UI_OPEN_PROCEEDING_POPUP), METHOD(EVENT_UI_CLOSE_PROCEEDING_POPUP),
          METHOD(EVENT_UI_OPEN_WAIT_CONFIRM_POPUP), METHOD(EVENT_UI_CLOSE_WAIT_CONFIRM_POPUP),
          METHOD(EVENT_UI_OPEN_COMMON_POPUP), METHOD(EVENT_UI_OPEN_COMMON_POPUP_WITH_MESSAGE),
          METHOD(EVENT_UI_OPEN_COMMON_POPUP_WITH_EXCEPTION), METHOD(EVENT_UI_OPEN_COMMON_POPUP_WITH_ID),
          METHOD(EVENT_UI_OPEN_COMMON_POPUP_WITH_TYPE_AND_ID), METHOD(EVENT_UI_OPEN_NETWORK_ITEM_ACTION_POPUP),
          PROBE(spinners, self.dicProceedingPopup.size() + self.dicWaitConfirmPopup.size()))

void PopupMgr::OnCreate() {
    // The newcomer wins: the older manager's node is destroyed while Static still refers to it,
    // before the next line overwrites that reference. Comparing the nodes keeps this from
    // destroying the node it runs on.
    if (Static && Static->node != node)
        Static->node->Destroy();
    Static = this;
    node->KeepAcrossScenes();
    // The lookup by name is the fallback for a template that has no canvas set. Create needs the
    // canvas for every popup.
    if (!m_canvas)
        m_canvas = Scene::Find("100.Canvas_Pop")->Get<Canvas>();
    // Listeners are named by text, so each name here must also stand as a METHOD in the COMPONENT
    // list above. A new event needs both entries and a handler of that name.
    JxEventListener::AddListeners(
        this, {"EVENT_UI_OPEN_POPUP", "EVENT_UI_OPEN_PROCEEDING_POPUP", "EVENT_UI_CLOSE_PROCEEDING_POPUP",
               "EVENT_UI_OPEN_WAIT_CONFIRM_POPUP", "EVENT_UI_CLOSE_WAIT_CONFIRM_POPUP", "EVENT_UI_OPEN_COMMON_POPUP",
               "EVENT_UI_OPEN_COMMON_POPUP_WITH_MESSAGE", "EVENT_UI_OPEN_COMMON_POPUP_WITH_EXCEPTION",
               "EVENT_UI_OPEN_COMMON_POPUP_WITH_ID", "EVENT_UI_OPEN_COMMON_POPUP_WITH_TYPE_AND_ID",
               "EVENT_UI_OPEN_NETWORK_ITEM_ACTION_POPUP"});
}

void PopupMgr::OpenPopup(ePOPUP kind) {
    Create(kind)->Open(kind);
}

void PopupMgr::OpenCommonPopup(eCOMMON_POPUP type, const std::string& message) {
    Create(ePOPUP::COMMON)->Open(type, message);
}

// Hands the popup back, unlike the other open calls, because the caller has to wait on it.
Ref<PopupCtrl> PopupMgr::CreateNetworkConnectionAsyncPopup() {
    const Ref<PopupCtrl> popup = Create(ePOPUP::CONNECTION);
    popup->Open(eCOMMON_POPUP::NETWORK_CONNECTION_ASYNC, {});
    return popup;
}

Ref<PopupCtrl> PopupMgr::Create(ePOPUP kind) {
    // The kind is the index into the templates, and `at` throws for a value beyond the last of
    // them. Callers get a copy that is already shown but not yet opened, so Open must follow.
    const Ref<PopupCtrl> popup = Instantiate(popupTemplates.at(size_t(kind)), m_canvas->node);
    popup->node->Show();
    return popup;
}

// A spinner swallows every press, so it goes below the popups that wait for one.
Ref<Node> PopupMgr::OpenSpinner() {
    const Ref<PopupCtrl> spinner = Create(ePOPUP::PROCEEDING);
    spinner->node->SetAsFirstSibling();
    spinner->Open(ePOPUP::PROCEEDING);
    // The node is enough for the maps, since closing a spinner means destroying it.
    return spinner->node;
}

void PopupMgr::EVENT_UI_OPEN_POPUP(ePOPUP kind) {
    OpenPopup(kind);
}

void PopupMgr::EVENT_UI_OPEN_PROCEEDING_POPUP(ePOPUP_PROCEEDING key) {
    // Requests are not counted. Opening the same key twice shows one spinner, and a single close
    // removes it. Different keys get spinners of their own, which close independently.
    if (!dicProceedingPopup.contains(key))
        dicProceedingPopup[key] = OpenSpinner();
}

void PopupMgr::EVENT_UI_CLOSE_PROCEEDING_POPUP(ePOPUP_PROCEEDING key) {
    CloseSpinner(dicProceedingPopup, key);
}

void PopupMgr::EVENT_UI_OPEN_WAIT_CONFIRM_POPUP(ItemActionType code) {
    // Works as the proceeding spinners do, but is keyed by the item action, so that each kind of
    // action has its own wait.
    if (!dicWaitConfirmPopup.contains(code))
        dicWaitConfirmPopup[code] = OpenSpinner();
}

void PopupMgr::EVENT_UI_CLOSE_WAIT_CONFIRM_POPUP(ItemActionType code) {
    CloseSpinner(dicWaitConfirmPopup, code);
}

void PopupMgr::EVENT_UI_OPEN_COMMON_POPUP(eCOMMON_POPUP type) {
    OpenCommonPopup(type);
}

void PopupMgr::EVENT_UI_OPEN_COMMON_POPUP_WITH_MESSAGE(const std::string& message) {
    OpenCommonPopup(eCOMMON_POPUP::COMMON, message);
}

void PopupMgr::EVENT_UI_OPEN_COMMON_POPUP_WITH_EXCEPTION(const std::string& title, const std::runtime_error& error) {
    // The title keeps its own row and is not cut; the limits on length apply to the error text
    // alone.
    OpenCommonPopup(eCOMMON_POPUP::COMMON, title + "\n" + InLines(error.what()));
}

void PopupMgr::EVENT_UI_OPEN_COMMON_POPUP_WITH_ID(int stringId) {
    EVENT_UI_OPEN_COMMON_POPUP_WITH_TYPE_AND_ID(eCOMMON_POPUP::COMMON, stringId);
}

void PopupMgr::EVENT_UI_OPEN_COMMON_POPUP_WITH_TYPE_AND_ID(eCOMMON_POPUP type, int stringId) {
    // The text comes from the loaded game data, so QvData has to exist before an event with a
    // string id is raised.
    OpenCommonPopup(type, QvData::Static->GetString(stringId));
}

void PopupMgr::EVENT_UI_OPEN_NETWORK_ITEM_ACTION_POPUP(const UserItemAction& action) {
    Create(ePOPUP::CONNECTION)->Open(action);
}

} // namespace kv
