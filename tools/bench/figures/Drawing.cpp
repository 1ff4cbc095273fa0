/*
 * Measures drawing alone: StageCrowd hides the game's scene and sets up a fixed crowd from one
 * template, and the figures then draw it offscreen without running game frames. One takes the
 * median time of 200 pictures, the other the draw calls of a single one.
 */
#include "bench/Figure.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace kv::bench {
namespace {

constexpr int kColumns = 6, kRows = 10, kKnights = 150;
constexpr int kFrames = 200;

Ref<Node> Place(Ref<Node> original, const char* skin, const Vec3& position) {
    const Ref<Node> copy = Instantiate(original);
    copy->Get<Model>()->SetSkin(skin);
    copy->SetPosition(position);
    copy->Show();
    return copy;
}

// In place of whatever the game has on the screen. Returns the knights.
std::vector<Ref<Node>> StageCrowd() {
    constexpr std::array kBlockSkins{"meadow", "desert", "snow", "graveyard"};
    constexpr std::array kKnightSkins{"pip", "tilly", "bram", "moss", "clover"};
    // The old roots are hidden before the stage is made; the other way round, this loop could hide
    // the crowd too.
    for (const Ref<Node>& root : Scene::Roots())
        root->Hide();
    const Ref<Node> stage = Instantiate(Templates::Get("studio/crowd"));
    // Columns run from x = -10 to 10 and rows from z = 34 down to -2, four units apart.
    for (int i = 0; i < kColumns * kRows; ++i)
        Place(stage->Find("block"), kBlockSkins[i % kBlockSkins.size()],
              {i % kColumns * 4 - 10, 0, 34 - i / kColumns * 4});

    // High enough for no block to hide them.
    std::vector<Ref<Node>> knights;
    for (int i = 0; i < kKnights; ++i) {
        const Vec3 position(float(i % 10) * 2.4f - 11, 3.5f, float(i / 10) * 2.5f - 2);
        knights.push_back(Place(stage->Find("knight"), kKnightSkins[i % kKnightSkins.size()], position));
    }
    return knights;
}

double MedianFrameMilliseconds(playtest::Session& session) {
    const std::vector<Ref<Node>> knights = StageCrowd();
    Renderer& renderer = session.GetRenderer();
    std::vector<double> times;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The knights turn outside the timed call, 3 degrees a frame and 40 apart from one to the
        // next, so the picture changes but the turning is not counted.
        for (size_t i = 0; i < knights.size(); ++i)
            knights[i]->SetRotation(AngleAxis(float(frame) * 3 + float(i) * 40, kUp));
        times.push_back(MillisecondsOf([&] { renderer.DrawOffscreen(); }));
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

double DrawCalls(playtest::Session& session) {
    StageCrowd();
    session.GetRenderer().DrawOffscreen();
    return session.GetRenderer().LastFrame().drawCalls;
}

const Figures figures{
    {"frame_ms", "drawing 60 blocks, 150 knights, their shadows and a HUD at 720x1280", MedianFrameMilliseconds},
    {"draw_calls", "the draw calls of that frame", DrawCalls},
};

} // namespace
} // namespace kv::bench
