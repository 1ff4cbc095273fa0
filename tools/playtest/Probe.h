#pragma once

#include "engine/Engine.h"

namespace kv::playtest {

class Session;

// What a probe names is not in the game at present.
class Absent : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a probe can read, so that a check against a value that it never reads is refused: such a check would hold, or
// fail, whatever the game does.
struct Readings {
    Readings(Printed printed = Printed::Text)
        : printed(printed) {} // NOLINT(google-explicit-constructor): a table's word

    // One of a set that is known before the game plays, such as the scenes.
    static Readings OneOf(std::vector<std::string> (*names)());
    // Text of one form, such as the clock's: `form` shows it in the help and in a refusal.
    static Readings Form(std::string_view form, bool (*fits)(const std::string& value));
    // "none", or a list of entries of that form, one after another.
    static Readings NoneOr(std::string_view form, bool (*fits)(const std::string& value));

    // Why a probe of these readings could never read `value`, as "reads ..., never 'value'"; empty when it could.
    std::string Refusal(const std::string& value) const;
    // What it reads, for the help: empty for a number or any text.
    std::string Said() const;

    Printed printed;
    std::vector<std::string> (*listNames)() = nullptr;
    std::vector<std::string> names; // of Printed::Name, as the probe's table or its class's says
    std::string_view form;
    bool (*fits)(const std::string& value) = nullptr;
    bool orNone = false;
};

// One kind of value that a script can read, besides the fields of the class tables.
struct Probe {
    std::string_view usage; // "checksum", or "shown:PATH" for one that takes an argument
    std::string_view meaning;
    std::string (*read)(Session&, const std::string& argument);
    Readings readings = Printed::Text;
};

struct Probes {
    Probes(std::initializer_list<Probe> probes);

    // Fails when the name is no probe's: an unknown one, one that takes an argument without it, or one that takes
    // none with one. What the argument names is checked as it is read.
    static void CheckName(const std::string& name);
    static std::string Read(Session& session, const std::string& name);
    // What the last read added for a failure's message, if anything; see `Remark`.
    static const std::string& LastRemark();
    // What the probe can read, as its own table or its class's table says; any text for a class that is unknown.
    static Readings ReadingsOf(const std::string& name);
    // Fails, naming the probe and what it reads, when it could never read `value`.
    static void CheckReadable(const std::string& name, const std::string& value);
    static std::string Help();
};

// What a probe tells beside its value, for the message of a check that fails, such as where a tail's tip is. The value
// itself stays one that a check can name. Holds until the next read.
void Remark(std::string remark);

// Whether a node could stand at that path, now or later: it is there, or each of its names could stand below the one
// before, as a scene or template file has it or as code names a node. Throws `Absent`, naming the first name that
// could not, when it could not: a misspelling would otherwise read as a node that is not shown.
void CheckCouldExist(const std::string& path);

// Whether a file or code binds a press to that handler, as `tap` would match it: "ON_CLICK_BUY" stands for any of its
// "ON_CLICK_BUY(2)".
bool IsBoundHandler(std::string_view handler);

// The node at a path, a shown one before a hidden one. Throws `Absent`.
Ref<Node> NodeAt(const std::string& path);

// The component that "Class" (its only instance, or its only active one) or "PATH:Class" names. Throws `Absent`.
Component& ComponentNamed(const std::string& name);

} // namespace kv::playtest
