#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Light.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class RendererTest : public EngineTest {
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

    Pixel AtScreen(Vec2 point) { return renderer.Capture().At(int(point.x), kScreenHeight - 1 - int(point.y)); }
    Pixel At(const Vec3& point) { return AtScreen(Camera::Main()->WorldToScreen(point)); }

    Renderer renderer{Renderer::Context::Headless};
    Ref<Node> stage;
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
    EXPECT_EQ(AtScreen({10, 10}), kBlack);
}

TEST_F(RendererTest, StillSceneryFollowsShadowsMasksAndActors) {
    Stage();
    const Vec3 besideCube(7, 0, 8);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_LT(At(besideCube).g, 220);

    stage->Find("cube")->SetPosition({-5, 0, 8});
    EXPECT_EQ(At(besideCube), kGreen);
    EXPECT_LT(At({-3, 0, 8}).g, 220);
    stage->Get<Light>()->shadows = false;
    EXPECT_EQ(At({-3, 0, 8}), kGreen);
    EXPECT_EQ(At(kZero), kGreen);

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
    EXPECT_LE(renderer.LastFrame().drawCalls, calls);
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
    poster.list.AddQuad(&texture,
                        {{{{0, 80, 0}, {0, 0}}, {{80, 80, 0}, {1, 0}}, {{80, 0, 0}, {1, 1}}, {{0, 0, 0}, {0, 1}}}});
    EXPECT_EQ(AtScreen({20, 60}), kRed);

    texture.Write(0, 0, Bitmap(4, 4, kGreen));
    EXPECT_EQ(AtScreen({20, 60}), kGreen);
    EXPECT_EQ(AtScreen({20, 20}), kRed);
    EXPECT_EQ(AtScreen({70, 20}), kBlack);
}

TEST(LetterboxTest, KeepsThePortraitShapeAndMapsThePointer) {
    const Letterbox wide = Letterbox::Fit(1000, 640), tall = Letterbox::Fit(360, 1000);
    EXPECT_EQ(wide.ToScreen({320, 640}), Vec2(0, 0));
    EXPECT_EQ(wide.ToScreen({680, 0}), Vec2(720, 1280));
    EXPECT_EQ(tall.ToScreen({180, 180}), Vec2(360, 1280));
}

} // namespace
} // namespace kv
