/*
 * Lists, record by record, the members that take part in the JSON conversion. The ToJson and
 * FromJson calls of the server client rest on these lists, and so does ObjectExtensions::ToObject,
 * which visits a record's members through them. A new member of a record therefore does not travel
 * until it is added to its list here, and renaming one also touches the key that it is matched by.
 */
#include "server/protocol/Records.h"

#include "engine/net/JsonRecord.h"

namespace kv {

using namespace QwSocket;

// UserItem has no default constructor, so a blank one has to be made by hand before its members
// can be filled in. This specialization must stand ahead of any use that would instantiate the
// general template for UserItem.
template <>
UserItem JsonBlank() {
    // The empty braces give an item type of 0, which is none of the named ItemType values, so a
    // blank row cannot be mistaken for a real kind of goods.
    return UserItem::Amount({}, 0);
}

// In the lists below, UserItemAction leaves out idempotencyKey on purpose: UpdateItem sends it as
// a header. Adding it to the list would put it into the body as well.
JSON_RECORD(UserItem, item_type, item_id, item_sub_id, item_qty, item_reserve_qty, level, exclude)
JSON_RECORD(UserItemAction, action, items, order)
JSON_RECORD(UserItemActionResponse, success, status, action, items)

JSON_RECORD(UserLogin, pushtoken, platform_id, platform_type, account_name, account_pic_url, country, language,
            timezone, market, ostype, pushalarm, device_model, device_os_ver, cancel_unreg)
JSON_RECORD(UserAccount, account_idx, account_id, account_type, account_status, account_name, account_pic_url,
            sanction_sdate, sanction_edate, visit_day, visit_cnt, visit_cnt2, invite_type, invite_info, sms_alarm,
            push_alarm, push_token_os, push_token, curr_market, os_type, market, country, language, reg_date,
            unreg_date, cancel_unreg_cnt, last_login_date, timezone, platform_type, device_model, device_os_ver,
            created_at, updated_at)
JSON_RECORD(UserAuth, success, message, token, account)
JSON_RECORD(UserToken, platform_type, token)
JSON_RECORD(Result, success)
JSON_RECORD(UserRegistInfo, success, account_idx, platforms, platforms_ids)

JSON_RECORD(UserPlayer, success, signed_, portrait, level, exp, grade, gold, gem, wave, challenge1, challenge2,
            challenge3, challenge4, challenge5)
JSON_RECORD(UserPortraitAction, portrait)
JSON_RECORD(UserInven, success, items)

JSON_RECORD(UserAttend, account_idx, daily, daily_rewarded)
JSON_RECORD(RewardAttendDailyResponse, success, status, attend)

JSON_RECORD(UserStage, stage)
JSON_RECORD(UserTreasure, account_idx, seconds, stages)
JSON_RECORD(RewardTreasureResponse, success, status, treasure)

JSON_RECORD(MissionCount, mis, cnt)
JSON_RECORD(UserMission, account_idx, mis_cnt1, mis_goal1, mis_reward1, mis_cnt2, mis_goal2, mis_reward2, mis_cnt3,
            mis_goal3, mis_reward3, mis_cnt4, mis_goal4, mis_reward4)
JSON_RECORD(ResultMissionResponse, success, status, mission)

JSON_RECORD(UserInboxConsumeAction, inbox_idx)
JSON_RECORD(UserInboxApplyAction, title_id, item, expired_day, action)
JSON_RECORD(UserInbox, inbox_idx, item_type, item_id, item_sub_id, item_qty, level, title_id, expired_second)
JSON_RECORD(UserInboxListResponse, success, status, inboxs)
JSON_RECORD(UserInboxResponse, success, status, inbox)

JSON_RECORD(SocialBorrowAction, friend_idx, point)
JSON_RECORD(SocialFriend, account_idx, name, item_type, portrait, level)
JSON_RECORD(SocialBorrow, account_idx, cur_cnt, max_cnt, points)
JSON_RECORD(SocialFriendListResponse, success, status, friends)
JSON_RECORD(SocialBorrowResponse, success, status, borrow)

JSON_RECORD(AdminEvent, idx, type, level_min, level_max, condition, country, start_date, end_date)
JSON_RECORD(AdminItem, idx, item_id, display, isnew, start_date)
JSON_RECORD(AdminAttend, date_id, item_type, item_id, item_sub_id, item_qty)
JSON_RECORD(AdminPromo, os_type, country, app_image_url, app_link_url, start_date, end_date)
JSON_RECORD(AdminEventResponse, success, status, events)
JSON_RECORD(AdminItemResponse, success, status, items)
JSON_RECORD(AdminAttendResponse, success, status, attends)
JSON_RECORD(AdminPromoResponse, success, status, promos)

} // namespace kv
