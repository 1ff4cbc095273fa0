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
    state += fmt::format("{} {} {} {} {}\n", node.name, node.IsActive(), at.x, at.y, at.z);
    for (const auto& component : node.OwnedComponents()) {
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

std::string Preference(Session&, const std::string& key) {
    return Preferences::Has(key) ? Preferences::GetString(key, fmt::to_string(Preferences::GetInt(key))) : "none";
}

std::string Shown(Session&, const std::string& path) {
    if (Scene::Find(path))
        return "true";
    CheckCouldExist(path);
    return "false";
}

const Probes probes{
    {"scene", "the current scene's name", [](Session&, const std::string&) { return Scene::Name(); }},
    {"timescale", "0 while the game is paused",
     [](Session&, const std::string&) { return fmt::to_string(Time::Scale()); }, Printed::Number},
    {"shown:PATH", "whether that node exists and is active in the hierarchy; reads nothing when no file has the node",
     Shown, Printed::Truth},
    {"count:Class", "how many of them are on active nodes", Count, Printed::Number},
    {"played:CLIP", "how often that sound (effects/hit) was started in this launch", Played, Printed::Number},
    {"preference:KEY", "its text or integer, or none", Preference},
    {"checksum", "of the whole scene: equal for equal runs", Checksum},
};

} // namespace
} // namespace kv::playtest
