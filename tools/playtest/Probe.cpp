#include "playtest/Probe.h"

#include "engine/core/Resources.h"
#include "engine/scene/SceneText.h"
#include "engine/text/Format.h"
#include "playtest/Line.h"

#include <set>

namespace kv::playtest {
namespace {

std::map<std::string, Probe>& Known() {
    static std::map<std::string, Probe> probes;
    return probes;
}

Component& OnlyInstance(const ClassInfo& type) {
    std::vector<Component*> found = Scene::FindAll(type, Search::All);
    if (found.size() > 1)
        found = Scene::FindAll(type, Search::ActiveOnly);
    if (found.size() != 1)
        throw Absent(fmt::format("there are {} of {}", found.size(), type.name));
    return *found.front();
}

std::string ReadMember(const std::string& name) {
    const size_t point = name.find('.', name.rfind(':') + 1);
    if (point == std::string::npos)
        Fail("unknown probe '{}'; see --help", name);
    Component& component = ComponentNamed(name.substr(0, point));
    const std::optional<std::string> value = component.Class().Print(component, name.substr(point + 1));
    if (!value)
        Fail("the table of {} has no FIELD or PROBE '{}'", component.Class().name, name.substr(point + 1));
    return *value;
}

void CollectNames(const Data& node, std::string name, std::set<std::string, std::less<>>& names) {
    if (const Data* given = node.Find("name"))
        name = given->Text();
    names.insert(std::move(name));
    if (const Data* children = node.Find("children")) {
        for (const Data& child : children->List())
            CollectNames(child, "node", names);
    }
}

// The names of all nodes that the scene and template files make.
const std::set<std::string, std::less<>>& NamesInFiles() {
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> found;
        for (const std::string_view folder : {"scenes/", "templates/"}) {
            for (const std::string& file : Resources::List(folder, ".yaml")) {
                try {
                    CollectNames(ExpandSceneFile(file), std::filesystem::path(file).stem(), found);
                } catch (const DataError&) {
                    continue; // a part that can only be read where it is included, and is read there
                }
            }
        }
        return found;
    }();
    return names;
}

} // namespace

void CheckCouldExist(const std::string& path) {
    if (Scene::Find(path, Search::All))
        return;
    for (const std::string& name : Split(path, "/")) {
        if (!NamesInFiles().contains(name))
            throw Absent(fmt::format("no scene or template has a node '{}'", name));
    }
}

bool IsHandler(std::string_view handler) {
    const std::string_view method = handler.substr(0, handler.find('('));
    return std::ranges::any_of(ClassInfo::All(), [&](const ClassInfo* type) { return type->FindMethod(method); });
}

Probes::Probes(std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes)
        Known().emplace(Split(probe.usage, ":").front(), probe);
}

std::string Probes::Read(Session& session, const std::string& name) {
    const size_t colon = name.find(':');
    const auto probe = Known().find(name.substr(0, colon));
    if (probe == Known().end())
        return ReadMember(name);
    return probe->second.read(session, colon == std::string::npos ? "" : name.substr(colon + 1));
}

std::string Probes::Help() {
    constexpr std::string_view kRow = "  {:<34} {}\n";
    std::string help = "Probes:\n";
    help += fmt::format(kRow, "Class.member", "a FIELD or PROBE of the class's only instance, or its only active one");
    help += fmt::format(kRow, "PATH:Class.member", "the same, of the instance on or below that node");
    for (const auto& [name, probe] : Known())
        help += fmt::format(kRow, probe.usage, probe.meaning);
    return help;
}

Ref<Node> NodeAt(const std::string& path) {
    for (const Search search : {Search::ActiveOnly, Search::All}) {
        if (const Ref<Node> node = Scene::Find(path, search))
            return node;
    }
    throw Absent(fmt::format("there is no node '{}'", path));
}

Component& ComponentNamed(const std::string& name) {
    const size_t colon = name.rfind(':');
    const ClassInfo* type = ClassInfo::Find(name.substr(colon + 1));
    if (!type)
        Fail("unknown class '{}'", name.substr(colon + 1));
    if (colon == std::string::npos)
        return OnlyInstance(*type);
    if (Component* component = NodeAt(name.substr(0, colon))->GetInChildren(*type, Search::All))
        return *component;
    throw Absent(fmt::format("there is no {}", name));
}

} // namespace kv::playtest
