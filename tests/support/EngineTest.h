#pragma once

#include "engine/Engine.h"
#include "engine/core/Resources.h"

#include <gmock/gmock.h>

namespace kv {

// A fresh run of the engine. The test fails on any logged error that it does not claim with TakeErrors.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float realSeconds);

    // Adds a file in front of the shipped content. Write all files before the first is loaded.
    void WriteContent(const std::string& path, const std::string& text);

    // Instantiates a template given as text.
    Ref<Node> Spawn(const std::string& yaml);

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    std::vector<std::string> warnings;
    std::filesystem::path scratch; // an empty folder of this test's own

private:
    std::vector<std::string> errors;
    Log::Sink outerSink;
    std::optional<Resources::Overlay> overlay;
    std::optional<Engine> engine;
    int spawned = 0;
};

} // namespace kv
