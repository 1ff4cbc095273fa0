/*
 * Renders small scenes without a window and reads single pixels back to check projection, shadows,
 * layers, batching, screen lists and drawing in two bands. The fixtures spawn a scene of flat,
 * pure colours, so a pixel tells which object it shows. Each pixel read draws a new frame, so
 * changes to the scene show in the next read, and the frame statistics belong to the latest one.
 * The last test checks the letterbox arithmetic alone.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"
#include "support/EngineTest.h"

#include <set>

namespace kv {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

// Holds the scene but no renderer, so that a test can create renderers of its own.
class StagedTest : public EngineTest {
protected:
    // A red cube on a green lawn, below a blue sky.
    void Stage() {
        WriteContent("models/lawn.yaml", "shapes: [{box: [24, 24], color: '#00ff00'}]");
        WriteContent("models/cube.yaml", "shapes: [{box: 2, at: [0, 1, 0], color: '#ff0000'}]");
        stage = Spawn(R"(
Light: {direction: [1, -1, 0]}
children:
  - {position: [0, 115, -20], rotation: [80, 0, 0], Camera: {main: true, background: "#0000ff"}}
  - {name: lawn, layer: ground, Model: {model: lawn, receiveShadows: true}}
  - {name: cube, position: [5, 0, 8], Model: {model: cube}}
)");
    }

    Ref<Node> stage;
};

class RendererTest : public StagedTest {
protected:
    // Screen points count y from the bottom and bitmap rows count from the top, hence the flip.
    Pixel AtScreen(Vec2 point) { return renderer.Capture().At(int(point.x), kScreenHeight - 1 - int(point.y)); }
    Pixel At(const Vec3& point) { return AtScreen(Camera::Main()->WorldToScreen(point)); }

    Renderer renderer{Renderer::Context::Headless};
};

TEST_F(RendererTest, ThingsShowWhereTheCameraProjectsThemAndRaysLeadBack) {
    Stage();
    const Ref<Camera> camera = Camera::Main();
    const Vec3 top(5, 2, 8);
    EXPECT_GT(camera->WorldToScreen(top).x, kScreenWidth / 2);
    EXPECT_GT(camera->WorldToScreen(top).y, kScreenHeight / 2);
    for (const Viewport viewport : {Viewport{}, Viewport{0.2f, 0.1f, 0.7f, 0.5f}}) {
        camera->viewport = viewport;
        EXPECT_EQ(At(top), kRed);
        const Vec3 onScreen = camera->WorldToScreen(top);
        EXPECT_LT(Distance(camera->ScreenToWorld(onScreen), top), 0.001f);
        const Ray ray = camera->ScreenRay(onScreen);
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, top)), top), 0.001f);
    }
    // The second viewport is still in force and begins at 0.2 and 0.1 of the screen, so this
    // corner is outside it and not even the background is drawn there.
    EXPECT_EQ(AtScreen({10, 10}), kBlack);
}

TEST_F(RendererTest, StillSceneryFollowsShadowsMasksAndActors) {
    Stage();
    // Light falls along +x at 45 degrees. The cube ends at x = 6 and is 2 high, so its shadow
    // covers x = 6 to 8 on the lawn. Once the cube is moved to x = -5, the shadow lies from -4 to
    // -2.
    const Vec3 besideCube(7, 0, 8);
    // Repeated because unmoving scenery can be kept from one frame and restored in a later one;
    // the shadow must survive each of these.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_LT(At(besideCube).g, 220);

    stage->Find("cube")->SetPosition({-5, 0, 8});
    EXPECT_EQ(At(besideCube), kGreen);
    EXPECT_LT(At({-3, 0, 8}).g, 220);
    stage->Get<Light>()->shadows = false;
    EXPECT_EQ(At({-3, 0, 8}), kGreen);
    EXPECT_EQ(At(kZero), kGreen);

    // Without the lawn the camera's background shows; without a camera the picture stays black.
    Camera::Main()->SetLayersDrawn(Layers::Mask({"ground"}), false);
    EXPECT_EQ(At(kZero), kBlue);
    Camera::Main()->SetEnabled(false);
    EXPECT_EQ(At(kZero), kBlack);
}

TEST_F(RendererTest, CopiesOfAModelShareADrawCallAndFlashAlone) {
    Stage();
    renderer.DrawOffscreen();
    const int calls = renderer.LastFrame().drawCalls;
    const Ref<Node> cube = stage->Find("cube");
    for (int i = 0; i < 5; ++i)
        Instantiate(cube)->SetPosition({-5, 0, -3 * i});
    cube->Get<Model>()->Flash(0.2f);
    EXPECT_GT(At({5, 2, 8}).b, 150);
    // Counts the frame drawn by the read just above: five more cubes and a flash must not cost an
    // extra call.
    EXPECT_LE(renderer.LastFrame().drawCalls, calls);
    // A copy drawn along with the flashing cube keeps its own colour.
    EXPECT_EQ(At({-5, 2, 0}), kRed);
    RunSeconds(0.3f);
    EXPECT_EQ(At({5, 2, 8}), kRed);
}

TEST_F(RendererTest, ScreenListsAreUprightClippedAndSeeChangesToTheirTexture) {
    struct Poster : DrawSource {
        void Submit(DrawQueue& queue) override { queue.AddScreen(list, 0); }
        DrawList list;
    } poster;
    Texture texture(Bitmap(8, 8, kRed));
    poster.list.SetClip(DrawList::Clip{{0, 0}, {60, 80}});
    // The upper edge, y = 80, takes texture row 0, so the picture stands upright.
    poster.list.AddQuad(&texture,
                        {{{{0, 80, 0}, {0, 0}}, {{80, 80, 0}, {1, 0}}, {{80, 0, 0}, {1, 1}}, {{0, 0, 0}, {0, 1}}}});
    EXPECT_EQ(AtScreen({20, 60}), kRed);

    // The first 4 by 4 texels cover x 0 to 40 and y 40 to 80 of the quad, so (20, 60) turns green
    // and (20, 20) stays red. The list isn't rebuilt. The point (70, 20) is inside the quad but
    // beyond the clip at x = 60.
    texture.Write(0, 0, Bitmap(4, 4, kGreen));
    EXPECT_EQ(AtScreen({20, 60}), kGreen);
    EXPECT_EQ(AtScreen({20, 20}), kRed);
    EXPECT_EQ(AtScreen({70, 20}), kBlack);
}

// The lower band is drawn by a thread of its own into the same pictures, which must come out as if from one.
TEST_F(StagedTest, TwoBandsDrawWhatOneDraws) {
    WriteContent("models/rail.yaml", "shapes: [{box: [2, 2, 60], at: [0, 1, 0], color: '#ff0000'}]");
    Stage();
    Spawn("{name: rail, position: [-3, 0, 0], Model: {model: rail}}");
    Node& camera = *Camera::Main()->node;
    const Vec3 still = camera.Position();
    std::map<Renderer::Bands, std::vector<Bitmap>> frames;
    std::map<Renderer::Bands, int> calls;
    bool software = false;
    for (const Renderer::Bands bands : {Renderer::Bands::One, Renderer::Bands::Two}) {
        Renderer renderer(Renderer::Context::Headless, bands);
        software = Gl::IsSoftware();
        // Drawn, drawn and kept, restored; then drawn from elsewhere and kept again.
        for (int frame = 0; frame < 6; ++frame) {
            // Frames 0 to 2 share one camera position and frames 3 to 5 another, so whatever was
            // kept for the first can't serve the second.
            camera.SetPosition(frame < 3 ? still : still + Vec3(0.5f, 0, 0));
            frames[bands].push_back(renderer.Capture());
        }
        calls[bands] = renderer.LastFrame().drawCalls;
    }
    for (size_t frame = 0; frame < frames[Renderer::Bands::One].size(); ++frame) {
        const Bitmap &one = frames[Renderer::Bands::One][frame], &two = frames[Renderer::Bands::Two][frame];
        // Collecting rows instead of stopping at the first difference shows where in the picture
        // the bands disagree.
        std::set<int> rows; // that differ
        for (int y = 0; y < one.height; ++y) {
            for (int x = 0; x < one.width; ++x) {
                if (one.At(x, y) != two.At(x, y))
                    rows.insert(y);
            }
        }
        EXPECT_THAT(rows, testing::IsEmpty()) << "frame " << frame;
    }
    // A higher count shows that the second band really took part; otherwise equal pictures would
    // prove nothing.
    if (software) // else there is one band
        EXPECT_GT(calls[Renderer::Bands::Two], calls[Renderer::Bands::One]);

    // The rail crosses the middle, where the bands meet.
    const Bitmap& picture = frames[Renderer::Bands::Two].back();
    // The camera still stands where the last frame was taken, so the projection fits that picture.
    const int x = int(Camera::Main()->WorldToScreen({-3, 2, 0}).x);
    for (const int row : {kScreenHeight / 2 - 8, kScreenHeight / 2 + 8})
        EXPECT_EQ(picture.At(x, row), kRed) << row;
}

TEST(LetterboxTest, KeepsThePortraitShapeAndMapsThePointer) {
    // Both windows scale the 720 by 1280 screen by 0.5 to 360 by 640. The wide one leaves (1000 -
    // 360) / 2 = 320 at each side, the tall one (1000 - 640) / 2 = 180 above and below. Window y
    // runs downwards and screen y upwards.
    const Letterbox wide = Letterbox::Fit(1000, 640), tall = Letterbox::Fit(360, 1000);
    EXPECT_EQ(wide.ToScreen({320, 640}), Vec2(0, 0));
    EXPECT_EQ(wide.ToScreen({680, 0}), Vec2(720, 1280));
    EXPECT_EQ(tall.ToScreen({180, 180}), Vec2(360, 1280));
}

} // namespace
} // namespace kv
