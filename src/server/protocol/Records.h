#pragma once

// The requests and answers of the game server. Members are named like their JSON keys. In an answer, `success` false
// means that the server did not carry the operation out. Date texts are wall-clock times in UTC+9.

#include "server/protocol/Items.h"

#include <optional>

namespace kv::QwSocket {

enum class eRETURNTYPE : int32_t { NONE = 0, NORMAL = 1, DUPLICATE_LOGIN = 2 };

// What most answers begin with.
struct Envelope {
    bool success = false;
    eRETURNTYPE status = eRETURNTYPE::NONE;
};

// Accounts

struct UserLogin {
    std::string pushtoken;
    std::string platform_id;
    std::string platform_type;
    std::string account_name;
    std::string account_pic_url;
    std::string country;
    std::string language;
    std::string timezone;
    std::string market;
    std::string ostype;
    std::string pushalarm;
    std::string device_model;
    std::string device_os_ver;
    std::string cancel_unreg;
};

struct UserAccount {
    uint32_t account_idx = 0;
    std::string account_id;
    uint32_t account_type = 0;
    std::string account_status;
    std::string account_name;
    std::string account_pic_url;
    std::string sanction_sdate;
    std::string sanction_edate;
    std::string visit_day;
    uint32_t visit_cnt = 0;
    uint32_t visit_cnt2 = 0;
    uint32_t invite_type = 0;
    std::string invite_info;
    uint32_t sms_alarm = 0;
    uint32_t push_alarm = 0;
    uint32_t push_token_os = 0;
    std::string push_token;
    uint32_t curr_market = 0;
    uint32_t os_type = 0;
    uint32_t market = 0;
    std::string country;
    std::string language;
    std::string reg_date;
    std::string unreg_date;
    uint32_t cancel_unreg_cnt = 0;
    std::string last_login_date;
    std::string timezone;
    std::string platform_type;
    std::string device_model;
    std::string device_os_ver;
    std::string created_at;
    std::string updated_at;
};

struct UserAuth {
    bool success = false;
    std::string message; // why the login was refused
    std::string token;   // the bearer of every later request: never log it
    UserAccount account;
};

struct UserToken {
    std::string platform_type;
    std::string token;
};

struct Result {
    bool success = false;
};

struct UserRegistInfo {
    bool success = false;
    uint32_t account_idx = 0; // 0 when no account owns the login
    std::vector<std::string> platforms;
    std::vector<std::string> platforms_ids;
};

// The player's record and goods

struct UserPlayer {
    bool success = false;
    bool signed_ = false; // "signed" on the wire: the server holds a saved record for this account
    int32_t portrait = 0;
    int32_t level = 0;
    uint64_t exp = 0;
    int32_t grade = 0;
    uint64_t gold = 0;
    uint64_t gem = 0;
    int32_t wave = 0;
    int32_t challenge1 = 0;
    int32_t challenge2 = 0;
    int32_t challenge3 = 0;
    int32_t challenge4 = 0;
    int32_t challenge5 = 0;
};

struct UserPortraitAction {
    int32_t portrait = 0;
};

struct UserInven {
    bool success = false;
    std::vector<UserItem> items;
};

struct UserItemActionResponse : Envelope {
    ItemActionType action{};
    std::vector<UserItem> items;
};

// Attendance

struct UserAttend {
    uint32_t account_idx = 0;
    uint8_t daily = 0;
    uint8_t daily_rewarded = 0; // 1 once today's reward has been taken
};

struct RewardAttendDailyResponse : Envelope {
    std::optional<UserAttend> attend;
};

// The time-reward box

struct UserStage {
    uint32_t stage = 0;
};

struct UserTreasure {
    uint32_t account_idx = 0;
    uint32_t seconds = 0;
    uint32_t stages = 0;
};

struct RewardTreasureResponse : Envelope {
    UserTreasure treasure;
};

// Daily missions

struct MissionCount {
    uint32_t mis = 0;
    uint32_t cnt = 0;
};

struct UserMission {
    uint32_t account_idx = 0;
    uint32_t mis_cnt1 = 0, mis_goal1 = 0, mis_reward1 = 0;
    uint32_t mis_cnt2 = 0, mis_goal2 = 0, mis_reward2 = 0;
    uint32_t mis_cnt3 = 0, mis_goal3 = 0, mis_reward3 = 0;
    uint32_t mis_cnt4 = 0, mis_goal4 = 0, mis_reward4 = 0;
};

struct ResultMissionResponse : Envelope {
    std::optional<UserMission> mission;
};

// The mailbox

struct UserInboxConsumeAction {
    uint64_t inbox_idx = 0;
};

struct UserInboxApplyAction {
    int32_t title_id = 0;
    UserItem item = UserItem::Amount({}, 0);
    int32_t expired_day = 0;
    ItemActionType action{};
};

struct UserInbox {
    uint64_t inbox_idx = 0;
    ItemType item_type{};
    int32_t item_id = 0;
    int32_t item_sub_id = 0;
    int32_t item_qty = 0;
    int32_t level = 0;
    int32_t title_id = 0;
    uint64_t expired_second = 0; // seconds left
};

struct UserInboxListResponse : Envelope {
    std::vector<UserInbox> inboxs;
};

struct UserInboxResponse : Envelope {
    UserInbox inbox;
};

// Friends

struct SocialBorrowAction {
    uint64_t friend_idx = 0;
    int32_t point = 0;
};

struct SocialFriend {
    uint64_t account_idx = 0;
    std::string name;
    int32_t item_type = 0; // an ItemType: a hero or a gun
    int32_t portrait = 0;
    int32_t level = 0;
};

struct SocialBorrow {
    uint64_t account_idx = 0;
    int32_t cur_cnt = 0;
    int32_t max_cnt = 0;
    uint64_t points = 0;
};

struct SocialFriendListResponse : Envelope {
    std::vector<SocialFriend> friends;
};

struct SocialBorrowResponse : Envelope {
    SocialBorrow borrow;
};

// Tables that the server keeps

struct AdminEvent {
    uint64_t idx = 0;
    int32_t type = 0;
    int32_t level_min = 0;
    int32_t level_max = 0;
    int32_t condition = 0; // 0: every country; -1: all but those listed; anything else: only those listed
    std::string country;   // two-letter codes, separated by commas
    std::string start_date;
    std::string end_date;
};

struct AdminItem {
    uint64_t idx = 0;
    int32_t item_id = 0;
    int32_t display = 0;
    int32_t isnew = 0;
    std::string start_date;
};

struct AdminAttend {
    int32_t date_id = 0;
    int32_t item_type = 0; // an ItemType
    int32_t item_id = 0;
    int32_t item_sub_id = 0;
    int32_t item_qty = 0;
};

struct AdminPromo {
    int32_t os_type = 0;
    std::string country; // a code, or "ALL"
    std::string app_image_url;
    std::string app_link_url;
    std::string start_date;
    std::string end_date;
};

struct AdminEventResponse : Envelope {
    std::vector<AdminEvent> events;
};

struct AdminItemResponse : Envelope {
    std::optional<std::vector<AdminItem>> items; // an answer without the list is a faulty one
};

struct AdminAttendResponse : Envelope {
    std::vector<AdminAttend> attends;
};

struct AdminPromoResponse : Envelope {
    std::vector<AdminPromo> promos;
};

} // namespace kv::QwSocket
