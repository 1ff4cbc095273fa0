#pragma once

#include "director/PlaySceneTest.h"
#include "sdk/desktop/Simulation.h"

namespace kv {

// The real game in its lobby, on a phone whose services succeed without showing their sheets.
class PhoneTest : public PlaySceneTest {
protected:
    using Outcome = sdk::Simulation::Outcome;
    using Service = sdk::Simulation::Service;

    PhoneTest() {
        for (const Service service : {Service::Games, Service::Social, Service::Apple, Service::AdsA, Service::AdsB})
            SetOutcome(service, Outcome::Succeed);
        Settle();
    }

    // Long enough for a service and the server to answer.
    void Settle() { Wait(0.5f); }
};

} // namespace kv
