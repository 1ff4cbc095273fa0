#pragma once

#include "app/Application.h"
#include "data/QvInven.h"
#include "director/QvGameMaster.h"
#include "engine/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace kv {

// The real game on a new account, in its lobby. An error in the log fails the test.
class PlaySceneTest : public testing::Test {
protected:
    using State = QvGameMaster::State;

    PlaySceneTest();
    ~PlaySceneTest() override;

    void CloseOpeningPopups();
    void Frame();
    void Wait(float seconds);
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30); // false when the time ran out

    // Past the demonstration, to the player's first turn.
    void StartBattle();

    // Presses at the first point, drags through the others and lets go.
    void Touch(const std::vector<Vec2>& points);

    // The actions that the server has confirmed so far.
    static const std::vector<UserItemAction>& Echoes();

    TemporaryFolder profile;
    Log::Sink outerSink;
    std::optional<Application> app;
    Ref<QvGameMaster> director;
    Ref<QvInven> inven;
};

} // namespace kv
