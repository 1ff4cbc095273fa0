#pragma once

// What each endpoint does. Service.cpp binds these to their paths.

#include "backend/rules/Call.h"

namespace kv::backend {

inline constexpr std::string_view kReleaseBasePath = "/service/qzt_deziro";

// The item actions that the rules tell apart. Any other is an exchange of goods like a purchase.
enum class Action : int32_t {
    AttendanceReward = 200,
    MissionReward = 300,
    TreasureReward = 400,
    GemPackPurchase = 520,
    StageClear = 600,
    GameOver = 620,
    StageOut = 630,
    ChallengeOver = 640,
    StageManage = 670,
    StageShop = 680,
    LevelUp = 690,
    GunExclude = 910,
    HeroPurchase = 1000,
    HeroUpgrade = 1010,
    HeroExclude = 1020,
    CannonPurchase = 1100,
    CannonballPurchase = 1110,
    CannonballUpgrade = 1120,
    CannonUpgrade = 1130,
    MailReward = 2000,
};

// Accounts.cpp
void LogIn(Call& call);
void ReportAccount(Call& call);
void LinkLogin(Call& call);
void FindLoginOwner(Call& call);
void ReportLoginOwner(Call& call);
std::optional<int64_t> OwnerOfLogin(Store& store, const std::string& platform, const std::string& token);

// Players.cpp
void StorePlayer(Call& call);
void StorePortrait(Call& call);
void ReportPlayer(Call& call);
void ReportPlayerOfLogin(Call& call);
void StoreInventory(Call& call);
void ReportInventory(Call& call);

// ItemActions.cpp
// Whether a game could hold it: goods that the game's tables know, a count of 0 or more, and a level within the top
// of its table. Every road to the holdings refuses what it is not.
bool IsHoldable(const Row& holding);
// What is wrong with a holding that is not holdable, in the terms of the game's tables; empty for one that is.
std::string WhyNotHoldable(const Row& holding);
// The princess's highest level, that of the game's level table. No road to the record stores one above it.
int32_t TopPlayerLevel();
void ApplyItemAction(Call& call);
void EchoItemAction(Call& call);

// Rewards.cpp. A claim credits nothing: it stays pending, and reads as unclaimed, until the item action that carries
// its goods completes it. So a game that dies between the two has lost nothing.
void OpenClaim(Call& call, Action completedBy, int64_t subject, int64_t detail);
void ClaimAttendance(Call& call);
void CompleteAttendance(Call& call);
void ReportAttendance(Call& call);
void ClaimTreasure(Call& call);
void CompleteTreasure(Call& call);
void ReportTreasure(Call& call);
void CountMission(Call& call);
void ClaimMission(Call& call);
void CompleteMission(Call& call);
void ReportMissions(Call& call);
void ReportClaimedMission(Call& call);

// Mailbox.cpp
int64_t DeliverMail(Call& call, const Mail& mail);
void PostMail(Call& call);
void ClaimMail(Call& call);
void CompleteMail(Call& call, const std::vector<Row>& goods);
void ReportInbox(Call& call);
void ReportClaimedMail(Call& call);
void ReportPostedMail(Call& call);

// Friends.cpp
void CountBorrow(Call& call);
void ReportBorrows(Call& call);
void ReportPlatformFriends(Call& call);
void ReportRandomFriends(Call& call);

// Announcements.cpp
Json BoardAnswer(const Board& board, const std::string& host);
void ReportEvents(Call& call);
void ReportDisplayOverrides(Call& call);
void ReportAttendanceRewards(Call& call);
void ReportPromotions(Call& call);

} // namespace kv::backend
