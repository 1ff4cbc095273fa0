/*
 * Reads named probes of the running game and prints, tests, awaits or keeps what they say. The
 * `expect` and `until` lines each turn their words into one Condition, which first refuses a check
 * that makes no sense for its probe, then reads the probe whenever Holds is asked: once for
 * `expect`, repeatedly for `until`. Each reading leaves a finding behind, and the last one is what
 * a failed line reports.
 */
#include "engine/text/Format.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"

namespace kv::playtest {
namespace {

// The help of `until` below names this number too, so both change together.
constexpr float kDefaultPatienceSeconds = 60;

// The relations of a check. Only numbers have an order: text that reads as numbers is ordered as they are, and any
// other has none, which fails the check rather than let `<=` stand for `==`.
enum class Relation { Equal, Unequal, Less, AtMost, Greater, AtLeast, Has };

// Names match as whole words, so `<` may stand before `<=`. A new relation also needs a case in
// Relates and, if it has no order, in Orders.
constexpr std::pair<std::string_view, Relation> kRelations[] = {
    {"==", Relation::Equal},  {"!=", Relation::Unequal}, {"<", Relation::Less}, {"<=", Relation::AtMost},
    {">", Relation::Greater}, {">=", Relation::AtLeast}, {"has", Relation::Has}};

Relation ReadRelation(const std::string& word) {
    for (const auto& [name, relation] : kRelations) {
        if (name == word)
            return relation;
    }
    Fail("unknown comparison '{}'; it is one of == != < <= > >= has", word);
}

bool Orders(Relation relation) {
    return relation != Relation::Equal && relation != Relation::Unequal && relation != Relation::Has;
}

// Whole numbers go first because a double cannot tell large ones apart: 9007199254740993 and
// 9007199254740992 would be equal. If either side is no whole number, both are compared as
// doubles, so "1" equals "1.0".
std::partial_ordering CompareNumbers(const std::string& left, const std::string& right) {
    if (ParseInt64(left) && ParseInt64(right))
        return *ParseInt64(left) <=> *ParseInt64(right);
    if (ParseDouble(left) && ParseDouble(right))
        return *ParseDouble(left) <=> *ParseDouble(right);
    return std::partial_ordering::unordered;
}

class Condition {
public:
    // VALUE is recalled once, here, so each reading of an `until` is held against the same text.
    Condition(Session& session, Words& words)
        : session(session), probe(words.Text()), relationWord(words.Text()), relation(ReadRelation(relationWord)),
          expected(session.Recall(words.Text())), readings(Probes::ReadingsOf(probe)) {
        CheckDecidable();
    }

    // A probe that has nothing to read yet satisfies no condition.
    bool Holds() {
        try {
            const std::string value = Probes::Read(session, probe);
            const std::string& remark = Probes::LastRemark();
            // Written before Relates, which may add to it, and afresh at each call, so it tells of
            // the latest reading only.
            finding = fmt::format("{} is '{}'{}{}", probe, value, remark.empty() ? "" : ": ", remark);
            return Relates(value);
        } catch (const Absent& absent) {
            finding = absent.what();
            return false;
        }
    }

    const std::string& Finding() const { return finding; }

private:
    // A check that the probe's readings decide before the game plays would hold, or fail, whatever the game does.
    void CheckDecidable() const {
        Probes::CheckName(probe);
        if (relation == Relation::Has) {
            if (expected.empty())
                Fail("every text has ''; name what {} should have", probe);
            if (readings.printed == Printed::Truth || readings.printed == Printed::Number)
                Fail("{} reads {}, which has no part to look for: use == or !=", probe, readings.Said());
            if (readings.printed == Printed::Name && std::ranges::none_of(readings.names, [&](const std::string& name) {
                    return name.find(expected) != std::string::npos;
                }))
                Fail("{} reads {}, none of which has '{}'", probe, readings.Said(), expected);
            return;
        }
        // Free text gets past this, since its reading may turn out to be a number; Relates finds
        // that out each time.
        if (Orders(relation) &&
            (readings.printed == Printed::Truth || readings.printed == Printed::Name || readings.fits))
            Fail("{} reads {}, which has no order: use == or !=", probe, readings.Said());
        Probes::CheckReadable(probe, expected);
        if (Orders(relation) && !ParseDouble(expected))
            Fail("'{}' is no number, and only numbers have an order", expected);
    }

    // A probe of numbers compares by value; any other as text, as a player reads it: "01" is not "1".
    bool Relates(const std::string& value) {
        if (relation == Relation::Has)
            return value.find(expected) != std::string::npos;
        // Serves both relations: for "01" and "1" the texts differ, so == gives false == true,
        // which fails, and != gives false == false, which holds.
        if (!Orders(relation) && readings.printed != Printed::Number)
            return (value == expected) == (relation == Relation::Equal);
        const std::partial_ordering order = CompareNumbers(value, expected);
        // Fails every relation that gets here, != included, so a reading that is no number does
        // not pass for an unequal one.
        if (order == std::partial_ordering::unordered) {
            finding += ", which is no number";
            return false;
        }
        switch (relation) {
        case Relation::Equal: return order == 0;
        case Relation::Unequal: return order != 0;
        case Relation::Less: return order < 0;
        case Relation::AtMost: return order <= 0;
        case Relation::Greater: return order > 0;
        case Relation::AtLeast: return order >= 0;
        case Relation::Has: break;
        }
        return false;
    }

    Session& session;
    // Members are initialised in the order of these declarations, and probe, relationWord and
    // expected each take the next word of the line. Moving one would read PROBE OP VALUE in the
    // wrong order.
    std::string probe;
    std::string relationWord;
    Relation relation;
    std::string expected;
    Readings readings;
    std::string finding;
};

// Unlike Condition::Holds, this lets Absent through, so a probe with nothing to read prints no
// line.
void Print(Session& session, Words& words) {
    const std::string probe = words.Text();
    Probes::CheckName(probe);
    const std::string value = Probes::Read(session, probe);
    const std::string& remark = Probes::LastRemark();
    fmt::print("{} = {}{}{}\n", probe, value, remark.empty() ? "" : "  # ", remark);
}

void Expect(Session& session, Words& words) {
    Condition condition(session, words);
    if (!condition.Holds())
        Fail("{}", condition.Finding());
}

void Until(Session& session, Words& words) {
    Condition condition(session, words);
    // Comes after the Condition, which has taken the three words before SECONDS.
    const float seconds = words.Seconds(kDefaultPatienceSeconds);
    if (!session.WaitUntil([&] { return condition.Holds(); }, seconds))
        Fail("after {} s, {}", seconds, condition.Finding());
}

void Remember(Session& session, Words& words) {
    // Taken in a statement of its own: C++ leaves open which argument of a call is evaluated
    // first, and NAME has to be read before PROBE.
    const std::string name = words.Text();
    session.Remember(name, Probes::Read(session, words.Text()));
}

const Lines lines{
    {"print PROBE", "prints the probe's value", Print},
    {"expect PROBE OP VALUE",
     "OP is one of == != < <= > >= has. A probe of numbers compares by value, any other as text (\"01\" is not "
     "\"1\"); only numbers have an order, and only text has parts. A VALUE that the probe never reads (other than "
     "true or false for a probe of whether, a number for a count, one of a known set) fails the line",
     Expect},
    {"until PROBE OP VALUE [SECONDS]", "waits for that, at most 60 seconds by default", Until},
    {"remember NAME PROBE", "keeps the value, also over a relaunch: VALUE may then be $NAME, $NAME+N or $NAME-N",
     Remember},
};

} // namespace
} // namespace kv::playtest
