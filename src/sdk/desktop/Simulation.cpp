/*
 * Holds each service's outcome and the journal in one state object, and turns outcomes into posted
 * answers.
 */
#include "sdk/desktop/Simulation.h"

#include <map>

namespace kv::sdk::Simulation {
namespace {

struct State {
    std::map<Service, Outcome> outcomes;
    std::vector<std::string> journal;
};

} // namespace

void SetOutcome(Service service, Outcome outcome) {
    Engine::Get<State>().outcomes[service] = outcome;
}

Outcome OutcomeOf(Service service) {
    // Looking up a service that was never set inserts the enum's zero value, Ask, which makes that
    // the default.
    return Engine::Get<State>().outcomes[service];
}

std::vector<std::string>& Journal() {
    return Engine::Get<State>().journal;
}

void Decide(Service service, std::function<void(bool)> done) {
    // Only Fail answers no, so Ask succeeds here.
    if (const Outcome outcome = OutcomeOf(service); outcome != Outcome::Silent)
        Engine::Post([done = std::move(done), outcome] { done(outcome != Outcome::Fail); });
}

} // namespace kv::sdk::Simulation
