#include "playtest/lines/Widgets.h"

#include "director/QvGameMaster.h"
#include "engine/text/Format.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "playtest/Probe.h"

namespace kv::playtest {
namespace {

// A player, too, lets a panel finish popping in.
constexpr float kSettleSeconds = 1;

// Whether the names of `path` occur, in order, from the root down to this node.
bool LiesAlong(const Node& node, const std::string& path) {
    std::vector<std::string> names = Split(path, "/");
    for (const Node* step = &node; step && !names.empty(); step = step->Parent().get()) {
        if (step->name == names.back())
            names.pop_back();
    }
    return names.empty();
}

// "ON_CLICK_BUY(2)", "ON_CLICK_BUY" for any row, "popup/ok", or "row2:ON_CLICK_BUY" for a handler below a node.
bool Matches(const Pointer::Target& target, const std::string& name) {
    const Node& node = *target.control->node;
    if (const size_t colon = name.find(':'); colon != std::string::npos)
        return LiesAlong(node, name.substr(0, colon)) && Matches(target, name.substr(colon + 1));
    const auto isNamed = [&](const std::string& handler) { return handler == name || handler.starts_with(name + "("); };
    return std::ranges::any_of(target.handlers, isNamed) || LiesAlong(node, name);
}

// Of several that match: the node that a path names exactly, then one that can be pressed, then the first.
std::optional<Pointer::Target> FindTarget(const std::string& name) {
    const auto rank = [&](const Pointer::Target& target) {
        return std::tuple(target.control->node->name == Split(name, "/").back(), target.CanBePressed(), target.enabled);
    };
    std::optional<Pointer::Target> best;
    for (const Pointer::Target& target : Pointer::Targets()) {
        if (Matches(target, name) && (!best || rank(target) > rank(*best)))
            best = target;
    }
    return best;
}

// The game's own lock on its input, which it holds while something is about to come over the lobby, such as the
// treasure box's popup as its lid opens: the lobby ignores presses, and a player waits.
bool IsInputLocked() {
    return QvGameMaster::Static && QvGameMaster::Static->PreventInput;
}

bool CanBePressed(const std::optional<Pointer::Target>& target) {
    return target && target->CanBePressed() && !IsInputLocked();
}

std::string Obstacle(const std::optional<Pointer::Target>& target) {
    if (!target)
        return "is not shown";
    if (!target->enabled)
        return "is disabled";
    if (!target->inView)
        return "is out of view";
    if (target->coveredBy)
        return "is covered by " + target->coveredBy->Path();
    if (!target->goneFrom.empty())
        return "is where " + target->goneFrom + " has just gone";
    return "waits for the game to lift its input lock";
}

void ListButtons(Session&, Words&) {
    for (const Pointer::Target& target : Pointer::Targets()) {
        if (target.CanBePressed())
            fmt::print("{:<40} {}  {:.0f} {:.0f}\n", fmt::to_string(fmt::join(target.handlers, " ")),
                       target.control->node->Path(), target.point.x, target.point.y);
    }
}

void ListTexts(Session&, Words& words) {
    for (const Ref<Node>& root : words.IsEmpty() ? Scene::Roots() : std::vector{NodeAt(words.Text())}) {
        for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
            if (text->IsLive() && !text->GetText().empty())
                fmt::print("{} = {}{}\n", text->node->Path(), ReplaceAll(text->GetText(), "\n", "/n"),
                           text->Fitted().overflows ? "  (overflows)" : "");
        }
    }
}

// What a player reads there: a hidden text is none, and reads nothing until it shows.
std::string ReadText(Session&, const std::string& path) {
    CheckCouldExist(path);
    const Ref<Node> node = Scene::Find(path);
    if (!node)
        throw Absent(fmt::format("'{}' is not shown", path));
    if (const Ref<Text> text = node->GetInChildren<Text>(Search::ActiveOnly))
        return ReplaceAll(text->GetText(), "\n", "/n");
    throw Absent(fmt::format("there is no text shown at '{}'", path));
}

// Whether `tap NAME` could ever mean something: a handler that some widget is bound to, a node that could exist, or
// both.
// Throws `Absent` when it could not.
void CheckCouldBeTapped(const std::string& name) {
    const size_t colon = name.find(':');
    if (colon != std::string::npos)
        CheckCouldExist(name.substr(0, colon));
    const std::string handler = colon == std::string::npos ? name : name.substr(colon + 1);
    if (IsBoundHandler(handler))
        return;
    try {
        CheckCouldExist(handler);
    } catch (const Absent& absent) {
        throw Absent(fmt::format("no scene, template or code binds a press to '{}', and {}", handler, absent.what()));
    }
}

// A name that nothing could ever answer to is refused as such, rather than read as a widget that is not shown yet.
void Tap(Session& session, Words& words) {
    const std::string name = words.Text();
    const int times = words.Count(1);
    if (const auto obstacle = TapWhenReady(session, name, times)) {
        if (!FindTarget(name)) {
            try {
                CheckCouldBeTapped(name);
            } catch (const Absent& absent) {
                Fail("{}", absent.what());
            }
        }
        Fail("it {}", *obstacle);
    }
}

std::string IsPressable(Session&, const std::string& name) {
    const std::optional<Pointer::Target> target = FindTarget(name);
    if (!target)
        CheckCouldBeTapped(name);
    return fmt::to_string(CanBePressed(target));
}

const Lines lines{
    {"buttons", "lists what can be pressed now: handler, node path, centre", ListButtons},
    {"tap HANDLER|PATH|PATH:HANDLER [TIMES]",
     "scrolls to it and touches that spot; fails if it stays hidden, disabled or covered, and refuses a NAME that "
     "nothing could ever answer to. TIMES are a person's quick taps on the spot: each lands only on what NAME means, "
     "and they stop where it has moved, is disabled or covered, as a person's finger does",
     Tap},
    {"texts [PATH]", "lists the texts that are shown", ListTexts},
};

const Probes probes{
    {"text:PATH",
     "the text shown on or below that node, compared as text; /n is a line break. Reads nothing while it is hidden, "
     "and fails the line when no node could stand at the path",
     ReadText},
    {"pressable:NAME",
     "whether what `tap NAME` means can be pressed now, and the game holds no lock on its input; reads nothing when "
     "nothing binds a press to the handler and no node could stand at the path",
     IsPressable, Printed::Truth},
};

} // namespace

// Quick taps are a person's: the finger comes down on the same spot again as fast as it can, and only while what it
// means is there, pressable. Where that has moved, greyed out or gone under a spinner, a person's finger stops, and so
// do these: a press never lands on what covers it.
std::optional<std::string> TapWhenReady(Session& session, const std::string& name, int times) {
    std::optional<Pointer::Target> target;
    const auto isReady = [&] {
        const std::optional<Pointer::Target> before = std::exchange(target, FindTarget(name));
        if (target && !target->inView) {
            if (const Ref<ScrollView> list = target->control->node->GetInParents<ScrollView>())
                list->Reveal(*target->control->node);
        }
        return CanBePressed(target) && before && glm::distance(before->point, target->point) < 1;
    };
    session.WaitUntil(isReady, kSettleSeconds);
    if (!CanBePressed(target))
        return Obstacle(target);
    const Vec2 spot = target->point;
    for (int tap = 1; tap <= times; ++tap) {
        if (tap > 1) {
            target = FindTarget(name);
            if (!CanBePressed(target) || glm::distance(target->point, spot) >= 1)
                break;
        }
        session.Touch({spot});
        if (const std::string lostTo = Pointer::LastPress().keptFor; !lostTo.empty())
            return fmt::format("lost its press to {}, which went from there as the finger came down", lostTo);
    }
    return std::nullopt;
}

} // namespace kv::playtest
