/*
 * Turns the game server's operations into HTTP requests and their answers into typed records. An
 * operation picks a method and a path, puts its arguments into the query or a JSON body, and goes
 * through Request or Post to BuildRequest, WithCommonHeaders and finally Fetch. Outside the login
 * coroutine the request is complete before the task is returned, so it carries the Token of the
 * moment of the call. Token is the state that the operations share: a login has to finish before
 * calls that need the account's token are made.
 */
#include "server/protocol/Auth.h"

#include "engine/text/Characters.h"
#include "framework/LogMgr.h"
#include "platform/QvNetManager.h"
#include "sdk/Device.h"
#include "sdk/SystemLanguage.h"

namespace kv::QwSocket {
namespace {

constexpr const char* kJsonType = "application/json";
constexpr size_t kMaxModelCharacters = 99;

// By SystemLanguage.
constexpr const char* LanguageCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da",      "nl", "en",
                                         "et", "fo", "fi", "fr", "de", "el", "he", "hu",      "is",      "id", "it",
                                         "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",      "ru",      "sr", "sk",
                                         "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-hans", "zh-hant", "zz"};
// Runs parallel to LanguageCodes: the same index gives a language and the country assumed for it.
// Countries may repeat, as "eu", "ca" and "es" all give "ES".
constexpr const char* CountryCodes[] = {"ZA", "SA", "ES", "BY", "BG", "ES", "CN", "CZ", "DK", "NL", "US",
                                        "EE", "FO", "FI", "FR", "DE", "GR", "IL", "HU", "IS", "ID", "IT",
                                        "JP", "KR", "LV", "LT", "NO", "PL", "PT", "RO", "RU", "RS", "SK",
                                        "SI", "ES", "SE", "TH", "TR", "UA", "VN", "CN", "TW", "ZZ"};
// These catch a missing or extra entry, not a swapped one, so a new language needs its code at the
// same position in both tables. Unknown has to stay the last value of the enumeration, where "zz"
// and "ZZ" stand.
static_assert(std::size(LanguageCodes) == size_t(SystemLanguage::Unknown) + 1);
static_assert(std::size(CountryCodes) == std::size(LanguageCodes));

// Both code lookups index their table with this unchecked, so the language has to lie between 0
// and SystemLanguage::Unknown.
size_t DeviceLanguage() {
    return size_t(sdk::Device::Language());
}

// Keeps the first slash of each run, so "/api//player" becomes "/api/player". Only paths may go
// through it: the "//" after a URL's scheme would be cut as well.
std::string CollapseSlashes(std::string path) {
    const auto repeats = std::ranges::unique(path, [](char a, char b) { return a == '/' && b == '/'; });
    path.erase(repeats.begin(), repeats.end());
    return path;
}

// Fills in the two device members and leaves the rest of the login as the caller set it. The
// system text is cut before its first slash, so "X 9/b" gives "X 9"; without a slash, find returns
// npos and substr keeps the whole text.
UserLogin DescribeDevice(UserLogin login) {
    const std::string system = sdk::Device::OperatingSystem();
    login.device_model = FirstCharacters(sdk::Device::Model(), kMaxModelCharacters);
    login.device_os_ver = system.substr(0, system.find('/'));
    return login;
}

// Set returns a reference into the temporary collection, so the return by value matters: it copies
// the entries out before the temporary dies.
HttpQSCollection Query(std::string name, std::string value) {
    return HttpUtility::ParseQueryString("").Set(std::move(name), std::move(value));
}

HttpQSCollection LoginQuery(std::string platformType, std::string token) {
    return Query("platform_type", std::move(platformType)).Set("token", std::move(token));
}

void Trace(std::string_view line) {
    LogMgr::Instance()->LogWarning(line);
}

} // namespace

// An Unknown language gives "zz" here and "ZZ" from GetCountryCode, never an empty text.
std::string Auth::GetLanguageCode() {
    return LanguageCodes[DeviceLanguage()];
}

std::string Auth::GetCountryCode() {
    return CountryCodes[DeviceLanguage()];
}

std::string Auth::GetDeviceId() {
    return sdk::Device::UniqueId();
}

// The content type depends on whether a body is present, not on its length: an empty string still
// counts as a body. Without a token the Authorization header is left out altogether, rather than
// sent with an empty value.
HttpRequest Auth::WithCommonHeaders(std::string method, std::string url, Body body) const {
    HttpRequest request = {.url = std::move(url), .method = std::move(method), .body = std::move(body)};
    if (request.body)
        request.headers.emplace_back("Content-Type", kJsonType);
    request.headers.emplace_back("Accept", kJsonType);
    if (HasToken())
        request.headers.emplace_back("Authorization", "Bearer " + Token);
    return request;
}

HttpRequest Auth::BuildRequest(std::string method, std::string_view segments, const HttpQSCollection& query, Body body,
                               const std::string& idempotencyKey) const {
    // Only the path is collapsed, so the origin keeps its "://". A path of "/api/" and the
    // segments "/player" join as "/api/player".
    std::string url = Endpoint.origin + CollapseSlashes(Endpoint.path + std::string(segments));
    if (const std::string text = query.ToString(); !text.empty())
        url += "?" + text;

    HttpRequest request = WithCommonHeaders(std::move(method), std::move(url), std::move(body));
    request.chunked = true;
    request.headers.emplace_back("Cache-Control", "max-age=0, no-cache, no-store");
    request.headers.emplace_back("Pragma", "no-cache");
    // An empty key means that the caller wants none, and then no header is sent.
    if (!idempotencyKey.empty())
        request.headers.emplace_back("Idempotency-Key", idempotencyKey);
    return request;
}

// Unlike BuildRequest, this keeps doubled slashes and writes the "?" even when the query is empty,
// as in "/player?".
HttpRequest Auth::BuildPlainRequest(std::string method, std::string_view segments, const HttpQSCollection& query,
                                    Body body) const {
    // The comparison is case-sensitive, so "post" or "PATCH" also ends up as "GET". A body that
    // was passed along is kept even then.
    if (method != "POST" && method != "PUT" && method != "DELETE")
        method = "GET";
    return WithCommonHeaders(std::move(method), fmt::format("{}{}?{}", Endpoint.ToString(), segments, query.ToString()),
                             std::move(body));
}

Reply<UserAuth> Auth::Login(std::string userToken, std::string country, std::string language, std::string platform,
                            std::string pushToken, std::string name, std::string pic_url, std::string timezone,
                            std::string market, std::string ostype, std::string pushalarm) {
    // Has to come before the request is built, because the login itself is authorized with the
    // platform's token through WithCommonHeaders.
    Token = std::move(userToken);
    return Login(ToJson(DescribeDevice({.pushtoken = std::move(pushToken),
                                        .platform_type = std::move(platform),
                                        .account_name = std::move(name),
                                        .account_pic_url = std::move(pic_url),
                                        .country = std::move(country),
                                        .language = std::move(language),
                                        .timezone = std::move(timezone),
                                        .market = std::move(market),
                                        .ostype = std::move(ostype),
                                        .pushalarm = std::move(pushalarm)})));
}

// Uses the manager's userId as the token when there is a manager and the id is not empty, and the
// device id otherwise. Apart from the platform type and the device members, the login keeps its
// defaults.
Reply<UserAuth> Auth::Login() {
    const Ref<QvNetManager> manager = QvNetManager::Static;
    Token = manager && !manager->userId.empty() ? manager->userId : GetDeviceId();
    return Login(ToJson(DescribeDevice({.platform_type = PLATFORM_TYPE::UNKNOWN})));
}

// Takes the body by value so that the coroutine owns it while it is suspended. If the request
// throws or the answer is empty, Token stays the platform's; only a record replaces it with the
// account's.
Reply<UserAuth> Auth::Login(std::string body) {
    std::optional<UserAuth> answer = co_await Request<UserAuth>("POST", "/auth", {}, std::move(body));
    if (!answer)
        throw JsonError("The answer to the login holds no record");
    Token = answer->token;
    co_return answer;
}

// The token given here travels in the query and says whom to look up. The Authorization header
// still carries the member Token, which may be a different one.
Reply<UserRegistInfo> Auth::GetRegistInfo(std::string platform_type, std::string token) {
    return Request<UserRegistInfo>("GET", "/regist/user", LoginQuery(std::move(platform_type), std::move(token)));
}

Reply<Result> Auth::Regist(std::string platform_type, std::string token) {
    return Post<Result>("/regist", UserToken{std::move(platform_type), std::move(token)});
}

Reply<UserPlayer> Auth::GetPlayer() {
    return Request<UserPlayer>("GET", "/player");
}

Reply<UserPlayer> Auth::GetPlayerInfo(std::string platform_type, std::string token) {
    return Request<UserPlayer>("GET", "/player/user", LoginQuery(std::move(platform_type), std::move(token)));
}

// Sends the full set of values, not a change to them. The braces fill UserPlayer by position:
// success and signed_ come first as false, then portrait, although it is the last parameter. Many
// neighbours share a type, so a swapped pair would still compile.
Reply<UserPlayer> Auth::UpdatePlayer(int32_t level, uint64_t exp, int32_t grade, uint64_t gold, uint64_t gem,
                                     int32_t wave, int32_t challenge1, int32_t challenge2, int32_t challenge3,
                                     int32_t challenge4, int32_t challenge5, int32_t portrait) {
    return Post<UserPlayer>("/player", UserPlayer{false, false, portrait, level, exp, grade, gold, gem, wave,
                                                  challenge1, challenge2, challenge3, challenge4, challenge5});
}

Reply<UserPlayer> Auth::UpdatePortrait(int32_t portrait) {
    return Post<UserPlayer>("/player/portrait", UserPortraitAction{portrait});
}

Reply<UserInven> Auth::GetInven() {
    return Request<UserInven>("GET", "/inven");
}

Reply<UserInven> Auth::UpdateInven(std::vector<UserItem> items) {
    return Post<UserInven>("/inven", UserInven{.items = std::move(items)});
}

// Calls Request directly because Post has no parameter for a key. The action need not outlive the
// call: its JSON and its key are already in the request when the task is returned.
Reply<UserItemActionResponse> Auth::UpdateItem(const UserItemAction& action) {
    return Request<UserItemActionResponse>("POST", "/item", {}, ToJson(action), action.idempotencyKey);
}

Reply<RewardAttendDailyResponse> Auth::GetAttend() {
    Trace("[Auth] GetAttend()");
    return Request<RewardAttendDailyResponse>("GET", "/attend");
}

// Posts without a body, so the request has no Content-Type header.
Reply<RewardAttendDailyResponse> Auth::RewardAttendDaily() {
    Trace("[Auth] RewardAttendDaily()");
    return Request<RewardAttendDailyResponse>("POST", "/attend/daily");
}

Reply<RewardTreasureResponse> Auth::GetTreasure(uint32_t stage) {
    Trace("[Auth] GetTreasure() Entered");
    // The stage goes into the query here, as in "/treasure?stage=12", while RewardTreasure sends
    // it as a JSON body.
    return Request<RewardTreasureResponse>("GET", "/treasure", Query("stage", std::to_string(stage)));
}

Reply<RewardTreasureResponse> Auth::RewardTreasure(uint32_t stage) {
    Trace("[Auth] RewardTreasure() Entered");
    return Post<RewardTreasureResponse>("/treasure/reward", UserStage{stage});
}

Reply<ResultMissionResponse> Auth::GetMission() {
    Trace("[Auth] GetMission() Entered");
    return Request<ResultMissionResponse>("GET", "/mission");
}

Reply<ResultMissionResponse> Auth::CountMission(uint32_t mis, uint32_t cnt, const std::string& idempotencyKey) {
    Trace("[Auth] CountMission() Entered");
    return Request<ResultMissionResponse>("POST", "/mission/cnt", {}, ToJson(MissionCount{mis, cnt}), idempotencyKey);
}

// Gives only the mission; cnt is left to the default of MissionCount.
Reply<ResultMissionResponse> Auth::RewardMission(uint32_t mis) {
    Trace("[Auth] RewardMission() Entered");
    return Post<ResultMissionResponse>("/mission/reward", MissionCount{mis});
}

Reply<UserInboxListResponse> Auth::GetInboxList() {
    return Request<UserInboxListResponse>("GET", "/inbox");
}

Reply<UserInboxResponse> Auth::ConsumeInbox(uint64_t inbox_idx) {
    return Post<UserInboxResponse>("/inbox/consume", UserInboxConsumeAction{inbox_idx});
}

Reply<UserInboxResponse> Auth::ApplyInbox(int32_t title_id, UserItem item, int32_t expired_day,
                                          ItemActionType actionType) {
    return Post<UserInboxResponse>("/inbox/apply", UserInboxApplyAction{title_id, item, expired_day, actionType});
}

Reply<SocialFriendListResponse>
Auth::GetSocialFriendList_ByPlatformIdList(const std::vector<std::string>& platform_ids) {
    // Only their number is logged: these ids are the friends' login tokens.
    LogMgr::Instance()->LogError(fmt::format("[Auth] Task<SocialFriendListResponse> : {}", platform_ids.size()));
    // The ids "a" and "b" become 'a','b' in one value, which the query then encodes as
    // %27a%27%2C%27b%27. An empty list gives an empty value rather than a pair of quotes, and the
    // parameter is still sent.
    const std::string quoted = platform_ids.empty() ? "" : fmt::format("'{}'", fmt::join(platform_ids, "','"));
    return Request<SocialFriendListResponse>("GET", "/social/platform", Query("platform_ids", quoted));
}

Reply<SocialFriendListResponse> Auth::GetSocialFriendList_ByRandom() {
    return Request<SocialFriendListResponse>("GET", "/social/random");
}

Reply<SocialBorrowResponse> Auth::GetSocialBorrow() {
    return Request<SocialBorrowResponse>("GET", "/social/borrow");
}

// Shares its path with GetSocialBorrow; only the method tells the change from the read.
Reply<SocialBorrowResponse> Auth::SetSocialBorrow(uint64_t friend_idx, int32_t _point) {
    return Post<SocialBorrowResponse>("/social/borrow", SocialBorrowAction{friend_idx, _point});
}

// Sends no level or country, although an AdminEvent carries level_min, level_max and country, so a
// caller cannot ask here for the matching events alone.
Reply<AdminEventResponse> Auth::GetAdminEvents() {
    return Request<AdminEventResponse>("GET", "/admin/event");
}

Reply<AdminItemResponse> Auth::GetAdminItems() {
    return Request<AdminItemResponse>("GET", "/admin/item");
}

Reply<AdminAttendResponse> Auth::GetAdminAttends() {
    return Request<AdminAttendResponse>("GET", "/admin/attend");
}

Reply<AdminPromoResponse> Auth::GetAdminPromos() {
    return Request<AdminPromoResponse>("GET", "/admin/promo");
}

} // namespace kv::QwSocket
