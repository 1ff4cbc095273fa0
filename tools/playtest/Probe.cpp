/*
 * Turns a name from a test script into text read out of the running game, and refuses names and
 * expected values that could never match. A name is looked up first in a registry that `Probes`
 * objects fill as they are constructed, and otherwise taken as a member of a class table, with or
 * without a node path. A mistake in the name itself goes to `Fail`, while something the game lacks
 * at present throws `Absent`. Paths that the scene cannot find are judged against an index of the
 * scene and template files, built once on first use.
 */
#include "playtest/Probe.h"

#include "engine/core/Resources.h"
#include "engine/scene/SceneText.h"
#include "engine/text/Format.h"
#include "engine/ui/Control.h"
#include "playtest/Line.h"

#include <cmath>
#include <set>
#include <span>

namespace kv::playtest {
namespace {

// Being local to the function, the map is built at the first call, so a `Probes` object in another
// file can register during static initialisation whatever the order. Its sorting also gives the
// order of the help.
std::map<std::string, Probe>& Known() {
    static std::map<std::string, Probe> probes;
    return probes;
}

std::string& LastRemarkMade() {
    static std::string remark;
    return remark;
}

// One instance will do even when it is inactive. Only when there are several does the search
// narrow to the active ones, so the count in the message may be of those: three instances with
// none active are reported as 0.
Component& OnlyInstance(const ClassInfo& type) {
    std::vector<Component*> found = Scene::FindAll(type, Search::All);
    if (found.size() > 1)
        found = Scene::FindAll(type, Search::ActiveOnly);
    if (found.size() != 1)
        throw Absent(fmt::format("there are {} of {}", found.size(), type.name));
    return *found.front();
}

std::string ReadMember(const std::string& name) {
    // The search starts after the last colon, so a dot in the node path is not taken for the
    // separator: "Shop/A.b:Label.text" splits into "Shop/A.b:Label" and "text". Without a colon,
    // npos + 1 wraps to 0 and the whole name is searched.
    const size_t point = name.find('.', name.rfind(':') + 1);
    if (point == std::string::npos)
        Fail("unknown probe '{}'; see --help", name);
    Component& component = ComponentNamed(name.substr(0, point));
    const std::optional<std::string> value = component.Class().Print(component, name.substr(point + 1));
    if (!value)
        Fail("the table of {} has no FIELD or PROBE '{}'", component.Class().name, name.substr(point + 1));
    return *value;
}

// A node that a scene or template file makes. Each file's nodes follow the order of its tree, so those below one are
// the ones after it up to `end`.
struct NodeInFile {
    std::string name;
    size_t end = 0;
    bool isTemplate = false; // the root of a template, which code may place below any node
};

// What the scene and template files tell of the nodes that they make and the handlers that they bind to a press.
struct Files {
    std::vector<NodeInFile> nodes;
    std::set<std::string, std::less<>> handlers; // "ON_CLICK_BUY(2)"
};

// "QvGameMaster.ON_CLICK_SHARE(1)" is bound as ON_CLICK_SHARE(1).
std::string WithoutClass(const std::string& handler) {
    // Only the part before the parenthesis is searched, so a dot within an argument, as in
    // ON_SET(1.5), does not cut the handler short.
    const size_t dot = handler.substr(0, handler.find('(')).find('.');
    return dot == std::string::npos ? handler : handler.substr(dot + 1);
}

// The key up to its first dot names the class, and entries that are no kind of `Control` are
// passed over. A signal may hold one handler or a list of them; the span of length 1 lets the same
// loop take both.
void CollectHandlers(const Data& component, std::set<std::string, std::less<>>& handlers) {
    const ClassInfo* type = ClassInfo::Find(component.key.substr(0, component.key.find('.')));
    if (!type || !type->IsA(Control::StaticClass()) || !component.IsMap())
        return;
    for (const std::string_view signal : {"click", "change"}) {
        if (const Data* bound = component.Find(signal)) {
            for (const Data& handler : bound->IsScalar() ? std::span(bound, 1) : std::span(bound->List()))
                handlers.insert(WithoutClass(handler.Text()));
        }
    }
}

// Adds the node before its children, which gives the order that `NodeInFile::end` relies on. A
// node at index 3 with two nodes below it gets `end` 6. The entry is reached again by its index,
// since the recursion grows the vector and could leave a reference dangling.
void Collect(const Data& node, std::string name, bool isTemplate, Files& files) {
    if (const Data* given = node.Find("name"))
        name = given->Text();
    const size_t at = files.nodes.size();
    files.nodes.push_back({std::move(name), 0, isTemplate});
    for (const Data& entry : node.Entries()) {
        // Keys that start with a capital are taken as components. The cast is needed because
        // `isupper` is undefined for a negative char.
        if (std::isupper(static_cast<unsigned char>(entry.key[0])))
            CollectHandlers(entry, files.handlers);
    }
    if (const Data* children = node.Find("children")) {
        for (const Data& child : children->List())
            Collect(child, "node", false, files);
    }
    files.nodes[at].end = files.nodes.size();
}

const Files& InFiles() {
    static const Files files = [] {
        Files found;
        for (const std::string_view folder : {"scenes/", "templates/"}) {
            for (const std::string& file : Resources::List(folder, ".yaml")) {
                try {
                    Collect(ExpandSceneFile(file), std::filesystem::path(file).stem(), folder == "templates/", found);
                } catch (const DataError&) {
                    continue; // a part that can only be read where it is included, and is read there
                }
            }
        }
        return found;
    }();
    return files;
}

} // namespace

// A path is found as the scene finds it: its first name at any depth, and each next name at any depth below the one
// before. So a name could follow another if a file has it below that one, if it is a template's root, which code may
// place anywhere, or if code gives it. A node that code renamed keeps the nodes below it in its file.
void CheckCouldExist(const std::string& path) {
    // A node that is in the scene now settles the question without the files being read.
    if (Scene::Find(path, Search::All))
        return;
    const std::vector<NodeInFile>& nodes = InFiles().nodes;
    std::vector<size_t> places; // the nodes of the files that the path so far could stand for
    std::string walked;
    for (const std::string& name : Split(path, "/")) {
        const bool givenInCode = Node::IsNameGivenInCode(name);
        const std::string before = Node::NameBeforeRename(name);
        std::vector<size_t> next;
        bool anywhere = false;
        for (size_t i = 0; i < nodes.size(); ++i) {
            // A renamed node is matched by the name it has in its file, and without the test of
            // what lies above it. Keeping its index lets the names after it be found among the
            // nodes below it.
            if (givenInCode && !before.empty() && nodes[i].name == before) {
                next.push_back(i);
                continue;
            }
            if (nodes[i].name != name)
                continue;
            anywhere = true;
            // The bounds leave out the place itself, so in "A/A" the second name needs another
            // node of that name below the first, unless a template's root or code supplies it.
            const auto isAbove = [&](size_t place) { return place < i && i < nodes[place].end; };
            if (walked.empty() || nodes[i].isTemplate || std::ranges::any_of(places, isAbove))
                next.push_back(i);
        }
        if (next.empty() && !givenInCode) {
            if (!anywhere)
                throw Absent(fmt::format("no scene or template has a node '{}'", name));
            throw Absent(fmt::format("no scene or template has a node '{}' below '{}'", name, walked));
        }
        // A name that only code gives passes with no places at all. The name after it then has no
        // node to be below, and passes only as a template's root or as a name given in code.
        places = std::move(next);
        walked += walked.empty() ? name : "/" + name;
    }
}

bool IsBoundHandler(std::string_view handler) {
    const auto isNamed = [&](std::string_view bound) {
        // What follows the given name must open a parenthesis, so "ON_CLICK_BUY" matches
        // "ON_CLICK_BUY(2)" but not "ON_CLICK_BUY_ALL". A handler given with its argument has to
        // match in full.
        return bound == handler || (bound.starts_with(handler) && bound.substr(handler.size()).starts_with('('));
    };
    return std::ranges::any_of(InFiles().handlers, isNamed) || std::ranges::any_of(HandlersBoundInCode(), isNamed);
}

Readings Readings::OneOf(std::vector<std::string> (*names)()) {
    Readings readings(Printed::Name);
    // The function is kept rather than called, since the set may not be known when the table is
    // built. `ReadingsOf` calls it for each query.
    readings.listNames = names;
    return readings;
}

Readings Readings::Form(std::string_view form, bool (*fits)(const std::string& value)) {
    Readings readings(Printed::Text);
    readings.form = form;
    readings.fits = fits;
    return readings;
}

Readings Readings::NoneOr(std::string_view form, bool (*fits)(const std::string& value)) {
    Readings readings = Form(form, fits);
    readings.orNone = true;
    return readings;
}

std::string Readings::Said() const {
    switch (printed) {
    case Printed::Truth: return "true or false";
    case Printed::Number: return "a number";
    case Printed::Name: return fmt::format("one of {}", fmt::join(names, " "));
    case Printed::Text: break;
    }
    if (fits)
        return orNone ? fmt::format("none, or {}", form) : std::string(form);
    return "";
}

std::string Readings::Refusal(const std::string& value) const {
    const auto never = [&] { return fmt::format("reads {}, never '{}'", Said(), value); };
    switch (printed) {
    case Printed::Truth: return value == "true" || value == "false" ? "" : never();
    case Printed::Number: {
        const std::optional<double> number = ParseDouble(value);
        // Infinities and NaN are refused even where they parse as numbers.
        return number && std::isfinite(*number) ? "" : never();
    }
    case Printed::Name: return std::ranges::find(names, value) != names.end() ? "" : never();
    case Printed::Text: break;
    }
    // Text without a `fits` accepts any value, and "none" is let through before `fits` sees it.
    if (fits && !(orNone && value == "none") && !fits(value))
        return never();
    return "";
}

Probes::Probes(std::initializer_list<Probe> probes) {
    for (const Probe& probe : probes)
        Known().emplace(Split(probe.usage, ":").front(), probe);
}

void Remark(std::string remark) {
    LastRemarkMade() = std::move(remark);
}

const std::string& Probes::LastRemark() {
    return LastRemarkMade();
}

void Probes::CheckName(const std::string& name) {
    const size_t colon = name.find(':');
    const auto probe = Known().find(name.substr(0, colon));
    if (probe == Known().end()) {
        const size_t point = name.find('.', name.rfind(':') + 1);
        if (point == std::string::npos)
            Fail("unknown probe '{}'; see --help", name);
        // The class stands between the last colon before the dot and the dot itself. Without a
        // colon it starts at 0, so "Label.text" names the class "Label".
        const size_t start = name.rfind(':', point) == std::string::npos ? 0 : name.rfind(':', point) + 1;
        const ClassInfo* type = ClassInfo::Find(name.substr(start, point - start));
        if (!type)
            Fail("unknown class '{}'", name.substr(start, point - start));
        if (!type->PrintedBy(name.substr(point + 1)))
            Fail("the table of {} has no FIELD or PROBE '{}'", type->name, name.substr(point + 1));
        return;
    }
    const bool takesArgument = probe->second.usage.find(':') != std::string_view::npos;
    if (!takesArgument && colon != std::string::npos)
        Fail("{} takes nothing after it, not '{}'", probe->first, name.substr(colon));
    // Both "shown" and "shown:" are refused for a probe that takes an argument, so `Read` can pass
    // on what follows the colon without looking again.
    if (takesArgument && (colon == std::string::npos || colon + 1 == name.size()))
        Fail("{} names nothing; see --help", probe->second.usage);
}

std::string Probes::Read(Session& session, const std::string& name) {
    CheckName(name);
    // Cleared before the probe runs, or a probe that makes no remark would leave the one from an
    // earlier read to be shown with its value.
    LastRemarkMade().clear();
    const size_t colon = name.find(':');
    const auto probe = Known().find(name.substr(0, colon));
    if (probe == Known().end())
        return ReadMember(name);
    return probe->second.read(session, colon == std::string::npos ? "" : name.substr(colon + 1));
}

Readings Probes::ReadingsOf(const std::string& name) {
    if (const auto probe = Known().find(name.substr(0, name.find(':'))); probe != Known().end()) {
        // The names are filled into a copy, which leaves the registered probe as its table gave
        // it.
        Readings readings = probe->second.readings;
        if (readings.listNames)
            readings.names = readings.listNames();
        return readings;
    }
    const size_t point = name.find('.', name.rfind(':') + 1);
    // Unknown names yield plain text here, which refuses nothing, rather than a failure.
    if (point == std::string::npos)
        return Printed::Text;
    const size_t colon = name.rfind(':', point);
    const size_t start = colon == std::string::npos ? 0 : colon + 1;
    const ClassInfo* type = ClassInfo::Find(name.substr(start, point - start));
    if (!type)
        return Printed::Text;
    const std::string member = name.substr(point + 1);
    Readings readings = type->PrintedBy(member).value_or(Printed::Text);
    readings.names = type->NamesPrintedBy(member);
    return readings;
}

void Probes::CheckReadable(const std::string& name, const std::string& value) {
    // This has to come first: `ReadingsOf` would let a misspelled name pass with any value.
    CheckName(name);
    if (const std::string refusal = ReadingsOf(name).Refusal(value); !refusal.empty())
        Fail("{} {}", name, refusal);
}

std::string Probes::Help() {
    constexpr std::string_view kRow = "  {:<33}  {}\n";
    std::string help = "Probes (each check refuses a value that its probe never reads):\n";
    help += fmt::format(kRow, "Class.member",
                        "a FIELD or PROBE of the class's only instance, or its only active one; one of an enumeration "
                        "reads its names");
    help += fmt::format(kRow, "PATH:Class.member", "the same, of the instance on or below that node");
    for (const auto& [name, probe] : Known()) {
        // Truth and numbers go without saying, and a set that the game knows only once it has read its files is said
        // where a value is refused.
        const Readings& readings = probe.readings;
        const bool goesWithoutSaying = readings.printed != Printed::Text;
        const std::string said = goesWithoutSaying ? "" : readings.Said();
        help +=
            fmt::format(kRow, probe.usage,
                        said.empty() ? std::string(probe.meaning) : fmt::format("{}; reads {}", probe.meaning, said));
    }
    return help;
}

Ref<Node> NodeAt(const std::string& path) {
    for (const Search search : {Search::ActiveOnly, Search::All}) {
        if (const Ref<Node> node = Scene::Find(path, search))
            return node;
    }
    // This throws its own `Absent` for a path that could never exist. The one below is left for a
    // path that is plausible but has no node at the moment.
    CheckCouldExist(path);
    throw Absent(fmt::format("there is no node '{}'", path));
}

Component& ComponentNamed(const std::string& name) {
    const size_t colon = name.rfind(':');
    const ClassInfo* type = ClassInfo::Find(name.substr(colon + 1));
    if (!type)
        Fail("unknown class '{}'", name.substr(colon + 1));
    if (colon == std::string::npos)
        return OnlyInstance(*type);
    CheckCouldExist(name.substr(0, colon));
    if (Component* component = NodeAt(name.substr(0, colon))->GetInChildren(*type, Search::All))
        return *component;
    throw Absent(fmt::format("there is no {}", name));
}

} // namespace kv::playtest
