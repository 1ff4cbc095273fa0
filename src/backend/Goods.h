#pragma once

#include <array>
#include <cstdint>

namespace kv::backend {

// The protocol's numbers for kinds of goods.
enum class Kind : int32_t {
    Level = 10,
    Exp = 20,
    Gold = 30,
    Gem = 40,
    Wave = 50,
    Challenge = 60,
    Grade = 70,
    Knight = 80,
    Gun = 90,
    Hero = 100,
    Cannon = 110,
    Cannonball = 120,
    Coupon = 130,
    AutoEquip = 200,
    KnightId = 300,
    GunId = 301,
    HeroId = 302,
};

// A holding, or a change of one.
struct Row {
    Kind kind{};
    int32_t id = 0;
    int32_t subId = 0;
    int32_t quantity = 0;
    int32_t reserve = 0;
    int32_t level = 0;
    int32_t exclude = 0;

    bool operator==(const Row&) const = default;
};

struct Player {
    bool isSigned = false; // the game has uploaded a record
    int64_t portrait = 0;
    int64_t level = 0;
    int64_t exp = 0;
    int64_t grade = 0;
    int64_t gold = 0;
    int64_t gem = 0;
    int64_t wave = 0;
    std::array<int64_t, 5> challenges{};

    bool operator==(const Player&) const = default;
};

} // namespace kv::backend
