/*
 * Answers questions about the running game as text, without changing it. A probe's function gets
 * what follows the colon in the probe's name, and the table at the end says what form its reading
 * takes. Class, sound and preference names are checked against what the game knows, so that a
 * misspelt one fails instead of reading as 0 or none. The checksum walks every root of the scene
 * into one long text and hashes that.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/storage/Preferences.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"

namespace kv::playtest {
namespace {

// Every node's place, and every field that the class tables list.
void Describe(const Node& node, std::string& state) {
    const Vec3& at = node.LocalPosition();
    // fmt prints a float with as many digits as it takes to read the same value back, so even the
    // smallest shift of a node changes the text and with it the checksum.
    state += fmt::format("{} {} {} {} {}\n", node.name, node.IsActive(), at.x, at.y, at.z);
    for (const auto& component : node.OwnedComponents()) {
        // From the component's own class up through its bases, so that inherited fields count too.
        for (const ClassInfo* type = &component->Class(); type; type = type->base) {
            for (const auto& [name, field] : type->fields)
                state += field.ops->print(field.address(*component));
        }
    }
    for (const auto& child : node.OwnedChildren())
        Describe(*child, state);
}

std::string Checksum(Session&, const std::string&) {
    std::string state;
    for (const Ref<Node>& root : Scene::Roots())
        Describe(*root, state);
    // Padding keeps the length fixed: a hash of 255 reads x00000000000000ff, the 17 characters
    // that IsChecksum expects. std::hash differs between standard libraries, so only compare
    // checksums from the same build.
    return fmt::format("x{:016x}", std::hash<std::string>()(state));
}

std::string Count(Session&, const std::string& className) {
    const ClassInfo* type = ClassInfo::Find(className);
    if (!type)
        Fail("unknown class '{}'", className);
    return fmt::to_string(Scene::FindAll(*type, Search::ActiveOnly).size());
}

std::string Played(Session&, const std::string& name) {
    const AudioClip clip{name};
    if (!Resources::Exists(clip.File()))
        Fail("unknown sound '{}'", name);
    return fmt::to_string(AudioSource::TimesPlayed(clip));
}

// The keys that the game writes, "*" standing for a part that it words as it goes, such as a mission's number.
constexpr std::string_view kPreferenceKeys[] = {
    "LANGUAGE",
    "Sound",
    "ENABLE_MUSIC",
    "ENABLE_EFFECT_SOUND",
    "ENABLE_RT_SHADOW",
    "IOS_GUID_NEWGUID",
    "STATE_LOG_OUT",
    "LAST_LOGIN_PLATFORM_TYPE",
    "AS_SEQ_NUMBER",
    "MAILBOX_BIGGEST_IDX",
    "ACTIVATE_NEWMARK_DAILY_MISSION",
    "ACTIVATE_NEWMARK_MAIL",
    "_CHALLENGE_TRY_NUMBER",
    "_CHALLENGE_RECENT_PLAY_TIME",
    "_APPLINK_NO_POPUP_24HOURS01",
    "_NEW_ARRIVE_NO_POPUP_24HOURS0*",
    "*_NO_POPUP_24HOURS",
    "_LAST_DAY_OF_PLAYING_ecoded",
    "_DAILY_MISSION_*_ecoded",
    "__QZTX_SG",
};

bool MatchesKey(std::string_view pattern, std::string_view key) {
    const size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == key;
    const std::string_view before = pattern.substr(0, star), after = pattern.substr(star + 1);
    // The strict comparison makes the star stand for at least one character and keeps the two ends
    // from overlapping. For "_DAILY_MISSION_*_ecoded" they take 15 and 7:
    // "_DAILY_MISSION_3_ecoded" has 23 characters and matches, while the same key without the 3
    // has 22 and does not.
    return key.size() > before.size() + after.size() && key.starts_with(before) && key.ends_with(after);
}

// A key that the game never writes would read none whatever it does. One that it holds is one it wrote, even where
// the list above has yet to learn of it.
std::string Preference(Session&, const std::string& key) {
    // The integer is passed as the fallback for a key that has no text, so a stored 3 reads as
    // "3".
    if (Preferences::Has(key))
        return Preferences::GetString(key, fmt::to_string(Preferences::GetInt(key)));
    if (std::ranges::none_of(kPreferenceKeys, [&](std::string_view pattern) { return MatchesKey(pattern, key); }))
        Fail("the game writes no preference '{}'; it writes {}", key, fmt::join(kPreferenceKeys, " "));
    return "none";
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const std::string& file : Resources::List("scenes/", ".yaml")) {
        if (const std::filesystem::path path(file); path.parent_path() == "scenes")
            names.push_back(path.stem());
    }
    return names;
}

bool IsChecksum(const std::string& value) {
    return value.size() == 17 && value[0] == 'x' && value.find_first_not_of("0123456789abcdef", 1) == std::string::npos;
}

std::string Shown(Session&, const std::string& path) {
    // Looked up first, so a node that is there needs no further check. Only a missing one has to
    // prove that it could exist, which keeps a mistyped path from reading as "false".
    if (Scene::Find(path))
        return "true";
    CheckCouldExist(path);
    return "false";
}

const Probes probes{
    {"scene", "the current scene's name", [](Session&, const std::string&) { return Scene::Name(); },
     Readings::OneOf(SceneNames)},
    {"timescale", "0 while the game is paused",
     [](Session&, const std::string&) { return fmt::to_string(Time::Scale()); }, Printed::Number},
    {"shown:PATH", "whether that node exists and is active in the hierarchy; reads nothing when no file has the node",
     Shown, Printed::Truth},
    {"count:Class", "how many of them are on active nodes", Count, Printed::Number},
    {"played:CLIP", "how often that sound (effects/hit) was started in this launch", Played, Printed::Number},
    {"preference:KEY", "its text or integer, or none; a KEY that the game never writes fails the line", Preference},
    {"checksum", "of the whole scene: equal for equal runs", Checksum,
     Readings::Form("x and 16 hex digits", IsChecksum)},
};

} // namespace
} // namespace kv::playtest
