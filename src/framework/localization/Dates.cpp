#include "framework/localization/Dates.h"

#include "data/QvData.h"
#include "engine/text/Format.h"

namespace kv::Dates {
namespace {

constexpr int32_t kMomentText = 40040; // {0} month, {1} day, {2} hour, {3} minute
constexpr int32_t kRangeText = 40041;  // {0} start, {1} end

// Before the string table is read, as its English entries say.
constexpr std::string_view kEnglishMoment = "{0}/{1} {2}:{3}";
constexpr std::string_view kEnglishRange = "{0} to {1}";

std::string Pattern(int32_t id, std::string_view english) {
    const std::optional<std::string> found = QvData::Static ? QvData::Static->FindString(id) : std::nullopt;
    return found && !found->empty() ? *found : std::string(english);
}

} // namespace

std::string Moment(DateTime local) {
    return Format(Pattern(kMomentText, kEnglishMoment), local.ToString("MM"), local.ToString("dd"),
                  local.ToString("HH"), local.ToString("mm"));
}

std::string Range(DateTime start, DateTime end) {
    return Format(Pattern(kRangeText, kEnglishRange), Moment(start), Moment(end));
}

} // namespace kv::Dates
