#include "engine/text/Format.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"

namespace kv::playtest {
namespace {

constexpr float kDefaultPatienceSeconds = 60;

// Numbers compare by value, and everything else as text.
std::partial_ordering Compare(const std::string& left, const std::string& right) {
    if (ParseInt64(left) && ParseInt64(right))
        return *ParseInt64(left) <=> *ParseInt64(right);
    if (ParseDouble(left) && ParseDouble(right))
        return *ParseDouble(left) <=> *ParseDouble(right);
    return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

class Condition {
public:
    Condition(Session& session, Words& words)
        : session(session), probe(words.Text()), relation(words.Text()), expected(session.Recall(words.Text())) {
        Relates("");
        CheckReadable();
    }

    // A probe that has nothing to read yet satisfies no condition.
    bool Holds() {
        try {
            const std::string value = Probes::Read(session, probe);
            const std::string& remark = Probes::LastRemark();
            finding = fmt::format("{} is '{}'{}{}", probe, value, remark.empty() ? "" : ": ", remark);
            return Relates(value);
        } catch (const Absent& absent) {
            finding = absent.what();
            return false;
        }
    }

    const std::string& Finding() const { return finding; }

private:
    // A value that the probe never reads would make `!=` hold and `==` fail whatever the game does.
    void CheckReadable() const {
        switch (Probes::PrintedBy(probe)) {
        case Printed::Truth:
            if (expected != "true" && expected != "false")
                Fail("{} reads true or false, never '{}'", probe, expected);
            break;
        case Printed::Number:
            if (!ParseDouble(expected))
                Fail("{} reads a number, never '{}'", probe, expected);
            break;
        case Printed::Text: break;
        }
    }

    bool Relates(const std::string& value) const {
        const std::partial_ordering order = Compare(value, expected);
        const std::pair<std::string_view, bool> relations[] = {
            {"==", order == 0},
            {"!=", order != 0},
            {"<", order < 0},
            {"<=", order <= 0},
            {">", order > 0},
            {">=", order >= 0},
            {"has", value.find(expected) != std::string::npos},
        };
        for (const auto& [name, holds] : relations) {
            if (name == relation)
                return holds;
        }
        Fail("unknown comparison '{}'", relation);
    }

    Session& session;
    std::string probe;
    std::string relation;
    std::string expected;
    std::string finding;
};

void Print(Session& session, Words& words) {
    const std::string probe = words.Text();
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
    const float seconds = words.Seconds(kDefaultPatienceSeconds);
    if (!session.WaitUntil([&] { return condition.Holds(); }, seconds))
        Fail("after {} s, {}", seconds, condition.Finding());
}

void Remember(Session& session, Words& words) {
    const std::string name = words.Text();
    session.Remember(name, Probes::Read(session, words.Text()));
}

const Lines lines{
    {"print PROBE", "prints the probe's value", Print},
    {"expect PROBE OP VALUE",
     "OP is one of == != < <= > >= has; a VALUE that the probe never reads (other than true or false for a probe of "
     "whether, a number for a count) fails the line",
     Expect},
    {"until PROBE OP VALUE [SECONDS]", "waits for that, at most 60 seconds by default", Until},
    {"remember NAME PROBE", "keeps the value, also over a relaunch: VALUE may then be $NAME, $NAME+N or $NAME-N",
     Remember},
};

} // namespace
} // namespace kv::playtest
