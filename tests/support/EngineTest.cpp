/*
 * Starts one engine per test on a scratch content folder and steps it by fixed frames. The log is
 * redirected before the engine starts and restored after it ends, so errors from both are caught
 * and judged last.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <fstream>

namespace kv {

EngineTest::EngineTest() {
    // mkdtemp writes the folder's name over the X's, so it needs a string it can change.
    std::string pattern = std::filesystem::temp_directory_path() / "knight-volley-test-XXXXXX";
    scratch = mkdtemp(pattern.data());
    outerSink = Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level >= Log::Level::Warning)
            (level == Log::Level::Error ? errors : warnings).emplace_back(line);
    });
    overlay.emplace(scratch / "content");
    engine.emplace();
}

EngineTest::~EngineTest() {
    engine.reset();
    Log::Redirect(outerSink);
    std::filesystem::remove_all(scratch);
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        Engine::Frame(kFrame);
}

void EngineTest::RunSeconds(float realSeconds) {
    // Rounded, because the division may land just below a whole frame.
    RunFrames(RoundToInt(realSeconds / kFrame));
}

void EngineTest::WriteContent(const std::string& path, const std::string& text) {
    const std::filesystem::path file = scratch / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

Ref<Node> EngineTest::Spawn(const std::string& yaml) {
    // A new number each time keeps templates from sharing a name.
    const std::string name = fmt::format("spawned{}", ++spawned);
    WriteContent("templates/" + name + ".yaml", yaml);
    return Instantiate(Templates::Get(name));
}

} // namespace kv
