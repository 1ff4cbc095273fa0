// The part of GameSaveData that writes and restores the text of the cloud backup.

#include "data/GameSaveData.h"
#include "data/QvCloudData.h"
#include "data/QvInven.h"
#include "engine/storage/SaveFile.h"
#include "engine/text/Format.h"
#include "framework/JxEventListener.h"

// A shared record is stored as the record itself.
template <class T>
struct nlohmann::adl_serializer<std::shared_ptr<T>> {
    // The pointer is followed without a test, so the lists must hold no null records when they are
    // saved.
    static void to_json(json& stored, const std::shared_ptr<T>& record) { stored = *record; }
    // Each read makes a new record, so restored lists share nothing with rows or popups that still
    // keep the old ones.
    static void from_json(const json& stored, std::shared_ptr<T>& record) {
        record = std::make_shared<T>(stored.get<T>());
    }
};

namespace kv {

// The member names become the JSON keys. This form of the macro has no defaults: reading throws if
// a key is absent, so a member added here makes texts saved earlier unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InvenUnit, tableID, qty, max_qty, level, ammo, special, exclude, stage_min,
                                   stage_max)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InvenCannonBall, subIndex, level)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(InvenCannon, cannonSlot, cannonLevel, listBall)

namespace {

constexpr std::string_view kTagMark = "_TAG";

// Holds a whole backup once it is parsed, so that no part of the game is changed before the rest
// has proved readable.
struct Progress {
    int32_t level;
    int64_t exp;
    int64_t gold;
    int32_t gem;
    int32_t wave;
    UnitList units;
    CannonList cannons;
};

// The names and types must match what DataToString writes. Unlike in LoadGameRecent, no fallback
// values are given.
Progress ReadProgress(const SaveFile& file) {
    return {
        .level = file.Get<int32_t>("level"),
        .exp = file.Get<int64_t>("exp"),
        .gold = file.Get<int64_t>("gold"),
        .gem = file.Get<int32_t>("gem"),
        .wave = file.Get<int32_t>("wave"),
        .units = file.Get<UnitList>("unit"),
        .cannons = file.Get<CannonList>("cannon"),
    };
}

// Makes the text the default file, but only once all of it has been read.
std::optional<Progress> AcceptText(std::string_view text) {
    try {
        SaveFile file;
        file.SetRawText(text);
        Progress progress = ReadProgress(file);
        file.Save();
        return progress;
    } catch (const StorageError& error) {
        Log::Warning("The backup cannot be restored: {}", error.what());
        return std::nullopt;
    }
}

// The inventory and the cloud copy have these members in common.
void Restore(const Progress& progress, auto& target, UnitList& units) {
    target.SetPrincessLevel(progress.level);
    target.princessExp = progress.exp;
    target.haveGold = progress.gold;
    target.haveGem = progress.gem;
    target.maxWave = progress.wave;
    // This copies the pointers and not the records, as does the assignment of the units.
    target.listCannon = progress.cannons;
    // The units come as a parameter because the two targets name that list differently: listWeapon
    // in the inventory and listUnit in the cloud copy.
    units = progress.units;
}

// Both the cloud text and the recent game use these three names, and LoadGameRecent and
// ReadProgress read them back; a change here has to be made in both.
void WriteWaveAndHoldings(SaveFile& file, const QvInven& inven) {
    file.Set("wave", inven.maxWave);
    file.Set("unit", inven.listWeapon);
    file.Set("cannon", inven.listCannon);
}

std::string ChallengeKey(int32_t tier) {
    return Format("challenge{0}", tier);
}

} // namespace

// Besides returning the text, this saves it to the default file, the one LoadGameRecent reads.
std::string GameSaveData::DataToString() const {
    const QvInven& inven = *QvInven::Static;
    SaveFile file;
    file.Set("level", inven.princessLevel);
    file.Set("exp", inven.princessExp);
    file.Set("gold", inven.haveGold);
    file.Set("gem", inven.haveGem);
    WriteWaveAndHoldings(file, inven);
    file.Save();

    std::string text = file.RawText();
    Log::Warning("{}", text);
    return text;
}

// Answers false if the text cannot be read, with the inventory and the cloud copy untouched. An
// accepted text has become the default file for either target.
bool GameSaveData::StringToData(std::string_view text, bool toCloudCopy) {
    const std::optional<Progress> progress = AcceptText(text);
    if (!progress)
        return false;
    if (toCloudCopy) {
        Restore(*progress, *QvCloudData::Static, QvCloudData::Static->listUnit);
        return true;
    }
    Restore(*progress, *QvInven::Static, QvInven::Static->listWeapon);
    SaveToPlayerPrefs();
    // Listeners are told last, when the inventory already holds the restored values. Filling the
    // cloud copy tells nobody.
    JxEventListener::Broadcast("EVENT_REFRESH_UI");
    JxEventListener::Broadcast("EVENT_REFRESH_STAGE_NAVIGATION_INFO");
    return true;
}

void GameSaveData::SaveGameRecent() const {
    QvInven& inven = *QvInven::Static;
    SaveFile file;
    for (int32_t tier = 1; tier <= QvInven::kChallengeTiers; ++tier)
        file.Set(ChallengeKey(tier), inven.ChallengeRecord(tier));
    WriteWaveAndHoldings(file, inven);
    file.Save();
}

// Each read falls back on the value in the inventory, so a name that the file lacks changes
// nothing.
void GameSaveData::LoadGameRecent() const {
    QvInven& inven = *QvInven::Static;
    const SaveFile file;
    for (int32_t tier = 1; tier <= QvInven::kChallengeTiers; ++tier)
        inven.ChallengeRecord(tier) = file.Get(ChallengeKey(tier), inven.ChallengeRecord(tier));
    inven.maxWave = file.Get("wave", inven.maxWave);
    inven.listWeapon = file.Get("unit", inven.listWeapon);
    inven.listCannon = file.Get("cannon", inven.listCannon);
}

bool GameSaveData::IsBackupTagKnightUpgrade(std::string_view tokenTop) {
    const std::string first = Split(tokenTop, seperator).front();
    // Besides the knight tag itself, a first piece without any tag counts if it is longer than one
    // character: "123" does, "5" does not, and a piece with another tag does not.
    return first == constBackupTagKnightUpgrade || (first.size() > 1 && first.find(kTagMark) == std::string::npos);
}

bool GameSaveData::IsBackupTagCannon(std::string_view tokenTop) {
    return Split(tokenTop, seperator).front() == constBackupTagCannon;
}

// Drops the pieces that contain the tag mark. Each kept piece is followed by a separator, the last
// one too: with | as the separator, "A_TAG|12|30" becomes "12|30|". A text of one piece gets no
// separator, and becomes empty if that piece is a tag.
std::string GameSaveData::RemoveBackupTagToekn(std::string_view tokenPrev) {
    const std::vector<std::string> pieces = Split(tokenPrev, seperator);
    std::string kept;
    for (const std::string& piece : pieces) {
        if (piece.find(kTagMark) == std::string::npos)
            kept.append(piece).append(pieces.size() > 1 ? seperator : "");
    }
    return kept;
}

} // namespace kv
