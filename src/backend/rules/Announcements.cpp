/*
 * Turns the configured notices, events, item displays, attendance gifts and promotions into the
 * JSON that the game reads. Nothing here touches the database: BoardAnswer works from a Board
 * alone, and the Report functions fill call.answer from call.config. Times are held as numbers of
 * seconds and become text only through FormatServiceDate.
 */
#include "backend/Calendar.h"
#include "backend/rules/Rules.h"

namespace kv::backend {
namespace {

// The game reads the events only when it logs in, and may then run for weeks.
constexpr int kWeeksAhead = 4;

// The language table pairs a JSON key with a pointer to the member that holds its text, so a
// language added there appears here without a change.
Json WriteMessage(const Board::Message& message) {
    Json texts = Json::object();
    for (const auto& [key, text] : Board::kMessageLanguages)
        texts[key] = message.*text;
    return texts;
}

// For a weekly window, `start` is an offset from the beginning of the week; otherwise it is the
// time itself.
std::vector<int64_t> StartsOf(const EventWindow& window, int64_t now) {
    if (!window.weekly)
        return {window.start};
    std::vector<int64_t> starts;
    // Begins a week back because last week's run may still be on: one that starts on day 5 and
    // lasts 3 days ends on day 1 of this week. One week back is enough as long as offset and
    // length together stay within two weeks.
    for (int week = -1; week <= kWeeksAhead; ++week)
        starts.push_back(WeekStart(now) + week * kWeek + window.start);
    return starts;
}

} // namespace

Json BoardAnswer(const Board& board, const std::string& host) {
    // Sent only when the board sets no server URL of its own.
    const std::string here = "http://" + host + std::string(kReleaseBasePath);
    return {{"status", 1},
            {"message",
             {{"status", board.status},
              {"serverurl", board.serverUrl.empty() ? here : board.serverUrl},
              {"marketurl", board.storeUrl},
              {"market_msg", WriteMessage(board.updateMessage)},
              {"uc_msg", WriteMessage(board.maintenanceMessage)},
              {"uc_sdate", board.maintenanceStart},
              {"uc_edate", board.maintenanceEnd}}}};
}

void ReportEvents(Call& call) {
    Json& events = call.answer["events"] = Json::array();
    for (const EventWindow& window : call.config.events) {
        for (const int64_t start : StartsOf(window, call.now)) {
            // The end is exclusive: with a start of 400 and a length of 600, the window is gone at
            // 1000. Windows that have yet to start are kept.
            if (start + window.seconds <= call.now)
                continue;
            // Counts what is already in the list, so the numbers run from 1 without gaps for
            // skipped windows.
            events.push_back({{"idx", events.size() + 1},
                              {"type", window.type},
                              {"level_min", window.levelMin},
                              {"level_max", window.levelMax},
                              {"condition", window.countryRule},
                              {"country", window.countries},
                              {"start_date", FormatServiceDate(start)},
                              {"end_date", FormatServiceDate(start + window.seconds)}});
        }
    }
}

void ReportDisplayOverrides(Call& call) {
    Json& items = call.answer["items"] = Json::array();
    for (const DisplayOverride& item : call.config.displayOverrides) {
        items.push_back({{"idx", items.size() + 1},
                         {"item_id", item.id},
                         {"display", item.display},
                         {"isnew", item.isNew ? 1 : 0},
                         {"start_date", FormatServiceDate(item.start)}});
    }
}

void ReportAttendanceRewards(Call& call) {
    Json& days = call.answer["attends"] = Json::array();
    for (const Row& gift : call.config.attendanceRewards) {
        // The day is the gift's position in the settings, so reordering them moves gifts to other
        // days.
        days.push_back({{"date_id", days.size() + 1},
                        {"item_type", gift.kind},
                        {"item_id", gift.id},
                        {"item_sub_id", gift.subId},
                        {"item_qty", gift.quantity}});
    }
}

// Promotions go out whatever their dates, unlike events that are over.
void ReportPromotions(Call& call) {
    Json& promotions = call.answer["promos"] = Json::array();
    for (const Promotion& promotion : call.config.promotions) {
        promotions.push_back({{"os_type", promotion.osType},
                              {"country", promotion.country},
                              {"app_image_url", promotion.imageUrl},
                              {"app_link_url", promotion.linkUrl},
                              {"start_date", FormatServiceDate(promotion.start)},
                              {"end_date", FormatServiceDate(promotion.end)}});
    }
}

} // namespace kv::backend
