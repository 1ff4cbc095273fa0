/*
 * Lets a script decide how the simulated phone services answer, and count what the game did with
 * them. An `sdk` line goes to Steer, which delivers a push, overwrites the saved game or sets a
 * service's outcome. The probes read back the simulation's journal and the purchases still
 * unfinished. No state is kept here.
 */
#include "data/GameSaveData.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"
#include "sdk/Purchases.h"
#include "sdk/desktop/Simulation.h"

#include <algorithm>

namespace kv::playtest {
namespace {

namespace Simulation = sdk::Simulation;

std::string Lowered(std::string text) {
    // Taken as unsigned char because std::tolower is undefined for a negative char.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return text;
}

template <class E>
E ReadName(const std::string& word) {
    std::string known;
    // Counts up from 0 until a value's name no longer parses, so an enum read here must start at 0
    // and have no gaps: names after a gap would not be found.
    for (int value = 0; ParseEnum<E>(EnumName(E(value))); ++value) {
        const std::string name = Lowered(EnumName(E(value)));
        if (name == word)
            return E(value);
        known += " " + name;
    }
    Fail("'{}' is none of{}", word, known);
}

void Steer(Session&, Words& words) {
    const std::string service = words.Text();
    if (service == "push") {
        Simulation::DeliverPush({words.IsEmpty() ? std::nullopt : std::optional(words.Text())});
        return;
    }
    if (service == "cloudsave") {
        Simulation::OverwriteSavedGame(std::string(GameSaveData::saveFileName), words.Text());
        return;
    }
    const auto outcome = ReadName<Simulation::Outcome>(words.Text());
    if (service == "ads") {
        // "ads" is no single service but sets both; "adsa" or "adsb" sets one.
        SetOutcome(Simulation::Service::AdsA, outcome);
        SetOutcome(Simulation::Service::AdsB, outcome);
    } else {
        SetOutcome(ReadName<Simulation::Service>(service), outcome);
    }
}

std::string CountInJournal(Session&, const std::string& text) {
    // Counts lines, not mentions: a line that holds the text twice adds one, and an empty text
    // matches every line.
    const auto mentions = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return std::to_string(std::ranges::count_if(Simulation::Journal(), mentions));
}

const Lines lines{
    {"sdk SERVICE OUTCOME",
     "games cloud social graph apple ads adsa adsb interstitial purchases web permissions internet: ask (show its "
     "sheet), succeed, fail or silent, until the next launch; `sdk push [TEXT]` delivers a message, and "
     "`sdk cloudsave TEXT` overwrites the signed-in player's backup",
     Steer},
};

const Probes probes{
    {"phone:TEXT", "how many of the shares, links, copies and analytics events so far mention that", CountInJournal,
     Printed::Number},
    {"open_purchases", "how many charged purchases the phone's store holds open, for the game to deliver",
     [](Session&, const std::string&) { return std::to_string(sdk::Purchases::Unfinished().size()); }, Printed::Number},
};

} // namespace
} // namespace kv::playtest
