/*
 * Stateless helpers used across the game: server times, node trees, reward types, logging and text
 * for times and numbers. The overloads build on each other, the simpler form converting its
 * arguments and passing them on.
 */
#include "framework/JxUtil.h"

#include "engine/text/Format.h"
#include "engine/time/Calendar.h"
#include "framework/LogMgr.h"
#include "sdk/Device.h"

namespace kv::JxUtil {
namespace {

constexpr TimeSpan kServerAheadOfUtc = TimeSpan::FromHours(9);
constexpr size_t kLongestLogPiece = 800;

} // namespace

// Goes through UTC: 09:00 on the server is 00:00 UTC, which Calendar then turns into the device's
// local time.
DateTime GetLocalTimeFromKoreanTime(DateTime serverTime) {
    return Calendar::ToLocal(serverTime - kServerAheadOfUtc);
}

DateTime GetLocalTimeFromKoreanTime(std::string_view serverTime) {
    if (const std::optional<DateTime> time = DateTime::Parse(serverTime))
        return GetLocalTimeFromKoreanTime(*time);
    throw std::invalid_argument(fmt::format("'{}' is no date", serverTime));
}

// Sets the node and everything below it, parent first. The node must exist, as it is not tested.
void SetLayerReculsively(Ref<Node> node, int layer) {
    node->layer = layer;
    for (const Ref<Node>& child : node->Children())
        SetLayerReculsively(child, layer);
}

void DestroyObject(Ref<Node> node) {
    if (node)
        node->Destroy();
}

// Compares instead of subtracting, because a - b can overflow for values far apart. For 3 and 5 it
// is 0 - 1 = -1.
int32_t CompareTo(int32_t a, int32_t b) {
    return int32_t(a > b) - int32_t(a < b);
}

int32_t CompareToReverse(int32_t a, int32_t b) {
    return -CompareTo(a, b);
}

eREWARD_TYPE GetRewardTypeFromItemType(ItemType type, int32_t itemId) {
    switch (type) {
    case ItemType::GOLD: return eREWARD_TYPE::GOLD;
    case ItemType::GEM: return eREWARD_TYPE::GEM;
    case ItemType::BULLET: return eREWARD_TYPE::BULLET;
    case ItemType::WEAPON: return eREWARD_TYPE::WEAPON;
    case ItemType::SPECIAL: return eREWARD_TYPE::SPECIAL;
    // Only coupons look at `itemId`; every id other than CANNON_BALL counts as a hero coupon.
    case ItemType::COUPON:
        return CouponType(itemId) == CouponType::CANNON_BALL ? eREWARD_TYPE::UPGRADE_COUPON_CANNONBALL
                                                             : eREWARD_TYPE::UPGRADE_COUPON_HERO;
    default: return eREWARD_TYPE::UNKNOWN;
    }
}

// Dots become spaces so that a version splits into separate numbers: "iOS 16.4.1" gives the parts
// iOS, 16, 4 and 1, and the first that parses is 16.
int32_t GetIosVersionFirstNumber() {
    for (const std::string& part : Split(ReplaceAll(sdk::Device::OperatingSystem(), ".", " "), " ")) {
        if (const std::optional<int32_t> number = ParseInt(part))
            return *number;
    }
    return 0;
}

void AndroidDebugLog(std::string_view text) {
    // A text of 2000 bytes is logged as pieces of 800, 800 and 400; substr shortens the last by
    // itself. An empty text logs nothing.
    for (size_t start = 0; start < text.size(); start += kLongestLogPiece)
        LogMgr::Instance()->LogFormat("msg : ==========>>{0}<<==========", text.substr(start, kLongestLogPiece));
}

// Pairs each flag with the separator that follows its field when shown, so hour and minute alone
// give "09:05".
std::string GetTimeString(DateTime time, bool year, bool month, bool day, bool hour, bool minute) {
    return GetTimeString(time, {year, "."}, {month, "."}, {day, " "}, {hour, ":"}, {minute, ""});
}

std::string GetTimeString(DateTime time, TimeField year, TimeField month, TimeField day, TimeField hour,
                          TimeField minute) {
    // The smallest DateTime gets this fixed text in full, whichever fields were asked for.
    if (time == DateTime::Min())
        return "0000.00.00 00:00";
    const std::pair<TimeField, const char*> fields[] = {
        {year, "yyyy"}, {month, "MM"}, {day, "dd"}, {hour, "HH"}, {minute, "mm"}};
    std::string text;
    for (const auto& [field, pattern] : fields) {
        if (field.shown)
            text.append(time.ToString(pattern)).append(field.after);
    }
    return text;
}

// Minutes do not roll over into hours: 3725 gives "62:05". Below 60, negative values included, the
// bare number is written.
std::string ConvertSECOND_TimeFormat(int32_t seconds) {
    return seconds < 60 ? Format("{0}", seconds) : Format("{0}:{1:D2}", seconds / 60, seconds % 60);
}

std::string ConvertLONG_TEXT(int64_t number) {
    return Format("{0:n0}", number);
}

void ResetTransform(Ref<Node> node) {
    node->SetLocalPosition(kZero);
    node->SetLocalRotation(kNoRotation);
    node->SetLocalScale(kOne);
}

} // namespace kv::JxUtil
