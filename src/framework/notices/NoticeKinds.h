#pragma once

namespace kv {

enum class eNOTI_POSITION { CENTER, TOP };

// A toast, by the id of its text. "EVENT_UI_SHOW_NOTI_WITH_ARGS" carries its values as a std::vector<FormatArg>,
// "EVENT_UI_SHOW_MSG_LIST" its texts as a std::vector<std::string>.
enum class eCENTER_NOTI {
    DAILY_MISSION_ONE_PROGRESS = 80001,
    DAILY_MISSION_TWO_PROGRESS = 80002,
    DAILY_MISSION_THREE_PROGRESS = 80003,
    DAILY_MISSION_FOUR_PROGRESS = 80004,
    COPY_COMPLETE = 80005,
};

} // namespace kv
