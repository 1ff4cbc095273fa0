// The popups with which the lobby opens, and the buttons of those that the remote configuration switches on.

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/net/Http.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxUtil.h"
#include "live/Panels.h"
#include "live/Snooze.h"
#include "live/events/EventMgr.h"
#include "live/promotion/QvDataConfig.h"
#include "platform/services/QvPlatformPlugin.h"
#include "sdk/Sharing.h"

#include <ranges>

namespace kv {
namespace {

using QwSocket::AdminPromo;

constexpr std::string_view kAppLinkKey = "_APPLINK_NO_POPUP_24HOURS01";
constexpr int32_t kEverySystem = 0;
constexpr int32_t kAndroid = 2;

// What sets one new-arrival popup apart from the next. The member pointers let a single loop and a
// single pair of functions serve all of them.
struct NewArrival {
    bool QvDataConfig::* isActive;
    std::string_view snoozeKey;
    void (QvGameMaster::*close)();
};

// The position is the link to the rest: entry i belongs to arrayArrivePopup[i] and
// arrayToggleNewArriveNoPopup[i], and its handler passes i to CloseArrival. The order has to agree
// in all of them.
constexpr std::array<NewArrival, 3> kNewArrivals = {{
    {&QvDataConfig::isActiveNewArrive01, "_NEW_ARRIVE_NO_POPUP_24HOURS01", &QvGameMaster::ON_CLICK_NEW_ARRIVE_CLOSE01},
    {&QvDataConfig::isActiveNewArrive02, "_NEW_ARRIVE_NO_POPUP_24HOURS02", &QvGameMaster::ON_CLICK_NEW_ARRIVE_CLOSE02},
    {&QvDataConfig::isActiveNewArrive03, "_NEW_ARRIVE_NO_POPUP_24HOURS03", &QvGameMaster::ON_CLICK_NEW_ARRIVE_CLOSE03},
}};

// A popup whose key was never ticked is due at once. A ticked one is due after more than a full
// day: at exactly 24 hours it is still held back.
bool IsDue(std::string_view snoozeKey) {
    const std::optional<TimeSpan> sinceTick = Snooze::TimeSinceTick(snoozeKey);
    return !sinceTick || *sinceTick > TimeSpan::FromDays(1);
}

void OpenLink(const std::string& address) {
    if (!address.empty())
        sdk::Sharing::OpenAddress(address);
}

// The root of the new arrivals is destroyed once the lobby has opened.
void PopInArrivals(const QvGameMaster& director, size_t first) {
    // Dropping as many as there are, or more, leaves an empty range, so closing the last popup
    // animates nothing.
    for (const Ref<Node>& popup : director.arrayArrivePopup | std::views::drop(first)) {
        if (popup)
            ScaleTween::Begin(popup, {.from = kOne * 0.25f, .to = kOne, .duration = 0.25f, .ease = Ease::InOut});
    }
}

void CloseArrival(QvGameMaster& director, size_t index) {
    // Names the same handler with which PopupNewArrive opened this popup.
    Panels::Close(director.arrayArrivePopup.at(index), {&director, kNewArrivals[index].close});
    // Only the popups behind the closed one are animated, since those come into view next.
    PopInArrivals(director, index + 1);
}

void SnoozeArrival(const QvGameMaster& director, size_t index) {
    // The toggle's state is passed on either way, so unticking reaches Snooze as well.
    Snooze::Set(kNewArrivals[index].snoozeKey, director.arrayToggleNewArriveNoPopup.at(index)->IsOn());
}

// The most specific promotion for this device: by system first, and then by country.
std::optional<AdminPromo> ChoosePromotion(std::vector<AdminPromo> promos) {
    // Sorted upwards and then walked backwards, so the highest os_type comes first and, within it,
    // the shortest country: a two-letter code goes before "ALL". From {0, "ALL"}, {2, "ALL"} and
    // {2, "KR"}, a device in KR gets the last and one elsewhere {2, "ALL"}. Among equals the sort
    // keeps the order, so the later entry of the list wins.
    std::ranges::stable_sort(promos, {},
                             [](const AdminPromo& p) { return std::pair(p.os_type, -std::ssize(p.country)); });
    const std::string country = QvPlatformPlugin::GetCountry();
    for (const AdminPromo& promo : promos | std::views::reverse) {
        // The sort ranks promotions for other systems too, and this passes them over.
        if ((promo.os_type == kAndroid || promo.os_type == kEverySystem) &&
            (promo.country == country || promo.country == "ALL"))
            return promo;
    }
    return std::nullopt;
}

} // namespace

COMPONENT_SECTION(QvGameMaster, Promotions, FIELD(eventPopupRoot), FIELD(rootArrivePopup), FIELD(rootApplinkPopup),
                  FIELD(rawImagePopup), FIELD(imageApplinkPopup), FIELD(arrayArrivePopup),
                  FIELD(arrayToggleNewArriveNoPopup), FIELD(toggleApplinkPopup), FIELD(buttonAppLink),
                  FIELD(buttonApplinkPopup), FIELD(imageAppLink), FIELD(imageAppLinkKorean),
                  METHOD(ON_CLICK_GOTO_EVENT_PAGE), METHOD(ON_CLICK_GOTO_EVENT_PAGE_CLOSE),
                  METHOD(ON_CLICK_GOTO_CROSS_PAGE), METHOD(ON_CLICK_APP_LINK), METHOD(ON_CLICK_APPLINK_NO_POPUP24_01),
                  METHOD(ON_CLICK_APPLINK_CLOSE), METHOD(ON_CLICK_NEW_ARRIVE_NO_POPUP24_01),
                  METHOD(ON_CLICK_NEW_ARRIVE_NO_POPUP24_02), METHOD(ON_CLICK_NEW_ARRIVE_NO_POPUP24_03),
                  METHOD(ON_CLICK_NEW_ARRIVE_CLOSE01), METHOD(ON_CLICK_NEW_ARRIVE_CLOSE02),
                  METHOD(ON_CLICK_NEW_ARRIVE_CLOSE03))

void QvData::PopupEvent(Ref<RawImage> /*image*/, Ref<Node> /*popup*/) {
    QvGameMaster& director = *QvGameMaster::Static;
    EventMgr& events = *EventMgr::Instance();
    events.StartCheckStatus();

    const std::pair<eEVENT, Ref<Node>> popups[] = {{eEVENT::SALE_GEM, director.canvasEvent_SALE_GEM},
                                                   {eEVENT::EXP_DOUBLE, director.canvasEvent_EXP_DOUBLE},
                                                   {eEVENT::GEM_DOUBLE, director.canvasEvent_GEM_DOUBLE},
                                                   {eEVENT::GOLD_DOUBLE, director.canvasEvent_GOLD_DOUBLE},
                                                   {eEVENT::SALE_HERO, director.canvasEvent_SALE_HERO}};
    for (const auto& [event, canvas] : popups) {
        if (canvas) // One that has been shown is gone.
            canvas->SetActive(events.IsShowEventPopup(event));
    }
    director.canvasAttendance->SetActive(events.IsUseAttendanceSystem());
    if (EventMgr::IsShowRegister())
        director.ON_CLICK_REGISTER();
    else
        director.ON_CLICK_REGISTER_CLOSE();
}

// From the last to the first, so that the back key closes the first one first.
void QvData::PopupNewArrive(Ref<Node> root, const std::vector<Ref<Node>>& popups) {
    // All are hidden first, so one that is switched off or snoozed does not stay visible from the
    // scene.
    JxUtil::ActivateGameObject(popups, false);
    // The test compares before it decrements, so i runs 2, 1, 0 and the unsigned index stops there
    // without wrapping.
    for (size_t i = kNewArrivals.size(); i-- > 0;) {
        const NewArrival& arrival = kNewArrivals[i];
        if (GetConfig().*arrival.isActive && IsDue(arrival.snoozeKey)) {
            Panels::Open(popups.at(i), {QvGameMaster::Static.get(), arrival.close});
            // The root appears only if at least one popup is due.
            root->Show();
        }
    }
}

void QvData::PopupApplink(Ref<RawImage> image, Ref<Node> popup) {
    // The picture needs its own test: SetPromoList switches the link on before the picture has
    // been fetched.
    if (!dataConfig->isActiveAppLink || !dataConfig->textureAppLink || !IsDue(kAppLinkKey))
        return;
    image->texture = dataConfig->textureAppLink;
    Panels::Open(popup, {QvGameMaster::Static.get(), &QvGameMaster::ON_CLICK_APPLINK_CLOSE});
}

bool QvData::IsValidCrossPopup() const {
    return dataConfig->isActiveCross && dataConfig->textureCross && sdk::Device::IsInternetReachable();
}

void QvData::PopupCross(Ref<RawImage> image, Ref<Node> popup) {
    // Nothing is tested here. IsValidCrossPopup is what tells whether the promotion is on, has its
    // picture and can reach the network.
    image->texture = dataConfig->textureCross;
    popup->Show();
}

void QvData::GotoEventPage() {
    // An installed package decides between two configured addresses; if the chosen one is empty,
    // OpenLink does nothing.
    const bool hasSocialApp = CheckPackageAppIsPresent("com.facebook.katana");
    OpenLink(hasSocialApp ? dataConfig->eventFbTargetURL : dataConfig->eventTargetURL);
}

void QvData::GotoCrossPage() {
    OpenLink(dataConfig->crossTargetURL);
}

bool QvData::CheckPackageAppIsPresent(const std::string& packageId) {
    return std::ranges::count(sdk::Device::InstalledPackages(), packageId) > 0;
}

// The response is taken by value, so the coroutine owns its list and can move it into
// ChoosePromotion.
Task<> QvData::SetPromoList(QwSocket::AdminPromoResponse response) {
    const std::optional<AdminPromo> promo = ChoosePromotion(std::move(response.promos));
    // A promotion needs both a picture and a link. Without either, the configuration stays as it
    // was.
    if (!promo || promo->app_image_url.empty() || promo->app_link_url.empty())
        co_return;
    dataConfig->isActiveAppLink = true;
    dataConfig->appLinkImageUrl = promo->app_image_url;
    dataConfig->appLink = promo->app_link_url;
    // Execution may pause here with the flag and link already set; until the picture arrives
    // PopupApplink opens nothing on its account.
    dataConfig->textureAppLink = co_await QvDataConfig::RequestImage(promo->app_image_url);
}

Routine QvGameMaster::CoroutineEventPagePopup() {
    // There is one picture per language: the configured prefix, the name of the selected
    // language's enum value and ".jpg".
    const std::string address =
        QvData::Static->GetConfig().popupImageURL + EnumName(QvData::Static->languageSelected) + ".jpg";
    try {
        rawImagePopup->texture = co_await QvDataConfig::RequestImage(address);
        // Opened only once the picture is in place. If the fetch fails, this is skipped, the popup
        // stays closed and a warning is logged.
        Panels::Open(eventPopupRoot, {this, &QvGameMaster::ON_CLICK_GOTO_EVENT_PAGE_CLOSE});
    } catch (const HttpError& error) {
        Log::Warning("The event page's picture could not be fetched: {}", error.what());
    }
}

void QvGameMaster::ON_CLICK_GOTO_EVENT_PAGE() {
    QvData::Static->GotoEventPage();
    ON_CLICK_GOTO_EVENT_PAGE_CLOSE();
}

void QvGameMaster::ON_CLICK_GOTO_EVENT_PAGE_CLOSE() {
    // The handler named here is this method itself, the same one given when the popup was opened.
    Panels::Close(eventPopupRoot, {this, &QvGameMaster::ON_CLICK_GOTO_EVENT_PAGE_CLOSE});
}

void QvGameMaster::ON_CLICK_GOTO_CROSS_PAGE() {
    QvData::Static->GotoCrossPage();
}

void QvGameMaster::ON_CLICK_APP_LINK() {
    // With no link configured, OpenLink gets an empty address and the button does nothing.
    OpenLink(QvData::Static->GetConfig().appLink);
}

// The argument is ignored, and the state is read from the toggle itself.
void QvGameMaster::ON_CLICK_APPLINK_NO_POPUP24_01(bool) {
    Snooze::Set(kAppLinkKey, toggleApplinkPopup->IsOn());
}

void QvGameMaster::ON_CLICK_APPLINK_CLOSE() {
    Panels::Close(rootApplinkPopup, {this, &QvGameMaster::ON_CLICK_APPLINK_CLOSE});
    // Starts at 0 because this popup is not one of the arrivals: all of them come into view behind
    // it.
    PopInArrivals(*this, 0);
}

// The handlers count from 01 and the arrays from 0, so 01 passes index 0.
void QvGameMaster::ON_CLICK_NEW_ARRIVE_NO_POPUP24_01(bool) {
    SnoozeArrival(*this, 0);
}

void QvGameMaster::ON_CLICK_NEW_ARRIVE_NO_POPUP24_02(bool) {
    SnoozeArrival(*this, 1);
}

void QvGameMaster::ON_CLICK_NEW_ARRIVE_NO_POPUP24_03(bool) {
    SnoozeArrival(*this, 2);
}

void QvGameMaster::ON_CLICK_NEW_ARRIVE_CLOSE01() {
    CloseArrival(*this, 0);
}

void QvGameMaster::ON_CLICK_NEW_ARRIVE_CLOSE02() {
    CloseArrival(*this, 1);
}

void QvGameMaster::ON_CLICK_NEW_ARRIVE_CLOSE03() {
    // Index 2 is the last entry of kNewArrivals, so with three popups none is left to animate
    // after it.
    CloseArrival(*this, 2);
}

} // namespace kv
