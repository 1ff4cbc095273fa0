// Lines that go behind the player's back, to look at a screen without playing up to it.

#include "playtest/Probe.h"
#include "playtest/Session.h"

namespace kv::playtest {
namespace {

constexpr float kLoadSeconds = 5;

void LoadScene(Session& session, Words& words) {
    const std::shared_ptr<SceneLoad> load = Scene::LoadHeld(words.Text());
    // The load was asked for held, so it gets its leave to activate before the wait for `done`
    // starts.
    load->allowActivation = true;
    if (!session.WaitUntil([&] { return load->done; }, kLoadSeconds))
        Fail("the game loaded another scene instead");
    session.Frame();
}

void Spawn(Session& session, Words& words) {
    const Ref<Node> original = Templates::Get(words.Text());
    // With no PARENT the copy is made under null. Show acts on the copy and not on the template.
    Instantiate(original, words.IsEmpty() ? nullptr : NodeAt(words.Text()))->Show();
    session.Frame();
}

void Show(Session& session, Words& words) {
    // A node is active in the hierarchy only if its ancestors are, so the walk goes on up to the
    // root: for a/b/c it shows c, b and a, and leaves their siblings alone.
    for (Ref<Node> node = NodeAt(words.Text()); node; node = node->Parent())
        node->Show();
    session.Frame();
}

void Hide(Session& session, Words& words) {
    NodeAt(words.Text())->Hide();
    session.Frame();
}

void Call(Session& session, Words& words) {
    const std::string target = words.Text();
    // The last dot parts the component from the method, so earlier dots stay with the component's
    // name: X.Y.Z gives X.Y and Z.
    const size_t point = target.rfind('.');
    Component& component = ComponentNamed(target.substr(0, point));
    const MethodInfo* method = component.Class().FindMethod(target.substr(point + 1));
    if (!method)
        Fail("the table of {} has no such METHOD", component.Class().name);
    Data arguments = Data::Parse("[]", "the arguments");
    // The method's parameter count decides how many words are read here: with two parameters, two
    // words are taken and a third stays in `words`.
    for (size_t i = 0; i < method->parameterCount; ++i) {
        const std::string word = words.Text();
        // A remembered value is one text as it is, whatever it holds (a notice read in any language).
        if (word.starts_with('$'))
            arguments.items.push_back(Data{.kind = Data::Kind::Scalar, .text = session.Recall(word)});
        else
            arguments.items.push_back(Data::Parse(word, "the arguments"));
    }
    if (const CallResult result = method->call(component, method->readArguments(arguments)); result != CallResult::Done)
        Fail("{} takes {} arguments of other types", target, method->parameterCount);
    session.Frame();
}

void PrintBranch(const Node& node, int depth) {
    std::string classes;
    for (const auto& component : node.OwnedComponents())
        classes += " " + component->Class().name;
    // An empty string padded to twice the depth makes the indent, so depth 3 starts with six
    // spaces.
    fmt::print("{:{}}{}{} :{}\n", "", 2 * depth, node.name, node.IsActive() ? "" : " (hidden)", classes);
    // Below a hidden node the listing stops, except at the depth it started from: `tree PATH` on a
    // hidden node still shows its children.
    if (node.IsActive() || depth == 0) {
        for (const auto& child : node.OwnedChildren())
            PrintBranch(*child, depth + 1);
    }
}

void PrintTree(Session&, Words& words) {
    for (const Ref<Node>& root : words.IsEmpty() ? Scene::Roots() : std::vector{NodeAt(words.Text())})
        PrintBranch(*root, 0);
}

const Lines lines{
    {"scene NAME", "loads that scene now; as the first line, in place of the boot scene", LoadScene},
    {"spawn TEMPLATE [PARENT]", "instantiates content/templates/TEMPLATE.yaml and shows it", Spawn},
    {"show PATH", "activates that node and its ancestors", Show},
    {"hide PATH", "deactivates that node", Hide},
    {"call Class.METHOD [ARGUMENT ...]",
     "calls a method or starts a routine of the class table; an ARGUMENT $NAME is the text remembered as NAME", Call},
    {"tree [PATH]", "lists the nodes and their components", PrintTree},
};

} // namespace
} // namespace kv::playtest
