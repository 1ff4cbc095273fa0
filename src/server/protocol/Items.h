#pragma once

// The vocabulary of goods: every change of what the player owns travels to the server as rows of `UserItem`.

#include "engine/core/EnumNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv::QwSocket {

// The kind of a row, which decides how its other members are read.
enum class ItemType : int32_t {
    LEVEL = 10,
    EXP = 20,
    GOLD = 30,
    GEM = 40,
    WAVE = 50,
    CHALLENGE = 60, // item_id is the record, 0 to 4
    GRADE = 70,
    BULLET = 80,      // item_qty knights in stock
    WEAPON = 90,      // item_qty knights loaded
    SPECIAL = 100,    // a hero
    CANNON = 110,     // item_id is the slot
    CANNONBALL = 120, // item_id is the cannon's slot, item_sub_id the ball's index in it
    COUPON = 130,     // item_id is a CouponType, item_sub_id the level that it upgrades to
    BULLET_AUTO_EQUIP = 200,
    BULLET_ID = 300, // names a knight that was gained; travels beside the rows that store it
    WEAPON_ID = 301,
    SPECIAL_ID = 302,
};

// Why the goods change.
enum class ItemActionType : int32_t {
    LEVEL = 100,
    EXP = 110,
    WAVE = 120,
    GRADE = 130,
    ATTENDANCE_REWARD = 200,
    DAILY_MISSION_REWARD = 300,
    DAILY_MISSION_REWARD_AD = 310,
    TIMEBOX_REWARD = 400,
    SHOP_GOLD_PURCHASE = 500,
    SHOP_GEM_AD = 510,
    SHOP_GEM_PURCHASE = 520,
    STAGE_CLEAR = 600,
    STAGE_CLEAR_AD = 610,
    GAME_OVER = 620,
    STAGE_OUT = 630,
    INFINITE_MODE_GAMEOVER = 640,
    STAGE_CLEAR_REWARD = 650,
    STAGE_CLEAR_REWARD_AD = 660,
    STAGE_MANAGE = 670,
    STAGE_SHOP = 680,
    LEVEL_UP = 690,
    SKILL_USE = 700,
    BULLET_PURCHASE = 800,
    BULLET_RESCUE = 810, // confirmed on the device; its rows reach the server with the next stage report
    BULLET_UPGRADE = 820,
    WEAPON_PURCHASE = 900,
    WEAPON_EXCLUDE = 910,
    WEAPON_RELOAD = 920,
    SPECIAL_PURCHASE = 1000,
    SPECIAL_UPGRADE = 1010,
    SPECIAL_EXCLUDE = 1020,
    CANNON_PURCHASE = 1100,
    CANNON_BALL_PURCHASE = 1110,
    CANNON_BALL_UPGRADE = 1120,
    CANNON_UPGRADE = 1130,
    FACEBOOK_FIRST_LOGIN = 1200,
    CHALLENGE_TRY_AGAIN = 1300,
    POST = 2000,
    REVIEW_REWARD = 2100,
    ADMIN = 2200,
    CHEAT = 2300,
};

enum class CouponType : int32_t { CANNON_BALL = 1, HERO = 2 };

// One row of goods: a change (a cost is negative) or a holding.
struct UserItem {
    UserItem(ItemType item_type, int32_t item_id, int32_t item_sub_id, int32_t item_qty, int32_t item_reserve_qty,
             int32_t level, int32_t exclude)
        : item_type(item_type), item_id(item_id), item_sub_id(item_sub_id), item_qty(item_qty),
          item_reserve_qty(item_reserve_qty), level(level), exclude(exclude) {}

    // A row that is nothing but an amount: `UserItem::Amount(ItemType::GOLD, -300)`.
    static UserItem Amount(ItemType type, int32_t qty) { return {type, 0, 0, qty, 0, 0, 0}; }

    bool IsExcluded() const { return exclude == 1; }
    bool operator==(const UserItem&) const = default;

    ItemType item_type;
    int32_t item_id;
    int32_t item_sub_id;
    int32_t item_qty;
    int32_t item_reserve_qty; // added to item_qty when a reward is shown
    int32_t level;            // in an upgrade, the levels gained
    int32_t exclude;          // 1 when the player has set the unit aside
};

struct UserItemAction {
    ItemActionType action{};
    std::vector<UserItem> items;

    // Travels as a header, never in the body. It is chosen at the first post and stays with the action, so the
    // server can tell a resend from a second purchase.
    std::string idempotencyKey;

    // A gem pack's: the phone's store's name for the purchase that it delivers, "" for every other action. The server
    // pays an order once, whatever key it comes under.
    std::string order;
};

} // namespace kv::QwSocket

namespace kv {

// All of the game speaks of goods in these terms.
using QwSocket::CouponType;
using QwSocket::ItemActionType;
using QwSocket::ItemType;
using QwSocket::UserItem;
using QwSocket::UserItemAction;

template <>
inline constexpr int kEnumLimit<ItemType> = static_cast<int>(ItemType::SPECIAL_ID) + 1;
template <>
inline constexpr int kEnumLimit<ItemActionType> = static_cast<int>(ItemActionType::CHEAT) + 1;

} // namespace kv
