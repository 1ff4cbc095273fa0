/*
 * Renders small scenes without a window and examines pixels, draw calls and places in the sprite
 * atlas. Asking the atlas for a glyph at a new size packs it, and the later tests use this to fill
 * pages on purpose with ever larger letters. Running frames then gives the atlas the chance to
 * pack again, so the order of lookups, frames and drawing matters in these tests.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, EveryShippedDrawingShowsSomething) {
    // One pixel with some alpha is enough. This finds a drawing that loads without complaint but
    // comes out blank.
    for (const std::string& path : Resources::List("sprites", ".svg")) {
        const Bitmap bitmap = Sprite::Find(std::filesystem::path(path).stem().string()).Rasterise(0);
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; })) << path;
    }
}

TEST_F(SpriteTest, AnUnknownNameOrToneIsNoneInCodeAndAnErrorInAFile) {
    // The names cover an unknown sprite, an unknown tone of a sprite, and an unknown sprite with a
    // tone. Code gets an empty result it can test, while a template that uses the name fails to
    // load.
    for (const char* name : {"no_such_sprite", "button/no_such_tone", "no_such_sprite/green"}) {
        EXPECT_FALSE(Sprite::Find(name));
        EXPECT_THROW(Spawn(fmt::format("{{use: image, sprite: {}}}", name)), DataError);
    }
}

TEST_F(SpriteTest, ImagesAreFilledClippedFadedAndGreyedOnScreen) {
    Spawn(R"({Canvas: {}, children: [
        {use: image, sprite: square, color: black},
        {use: image, sprite: square, size: 100, anchor: top_left, Image: {fillAmount: 0.5}},
        {use: rect, size: 100, anchor: left, Clipper: {}, children: [{use: image, sprite: square, size: 200}]},
        {use: image, sprite: square, size: 100, anchor: right, CanvasGroup: {alpha: 0.5}},
        {use: go_button, Button: {interactable: false}}]})");
    const Bitmap picture = Renderer(Renderer::Context::Headless).Capture();
    const struct {
        int x, y, red;
    } spots[] = {{45, 50, 255}, {55, 50, 0}, {95, 640, 255}, {105, 640, 0}, {700, 640, 128}, {360, 650, 169}};
    for (const auto& [x, y, red] : spots)
        EXPECT_NEAR(picture.At(x, y).r, red, 2) << x << ", " << y;
}

TEST_F(SpriteTest, NumbersOverTheFieldAndAScreenShareAFewDrawCalls) {
    const Ref<Node> root = Spawn(R"({children: [{Camera: {main: true}, position: [0, 0, -100]},
                         {repeat: 60, use: world_text, literal: $n}, {Canvas: {}, use: popup}]})");
    Renderer renderer(Renderer::Context::Headless);
    renderer.DrawOffscreen();
    // Earlier screens have filled the atlas, so that new letters would land on another page than the digits.
    const Texture* first = Atlas::OfSprite(Sprite::Find("square"), 1).texture;
    Typeface* face = &Font().MainFace();
    RunFrames();
    // Each larger W is a new entry for the atlas. The loop stops at the first one that no longer
    // fits on the page of the square.
    for (float size = 200;
         Atlas::OfGlyph({face, LayOutText("W", {}, {99, 99}).glyphs[0].index, size}).texture == first;)
        ++size;
    // Digits and the new letter K would now lie on different pages and break up the batches,
    // unless the frames that follow bring them together again.
    for (const Ref<Text>& number : root->GetAllInChildren<Text>())
        number->SetText(number->GetText() + "K");
    RunFrames();
    renderer.DrawOffscreen();
    // A digit and a K are two quads of two triangles each, so 60 numbers need at least 240. The
    // lower bound proves that the text was drawn and that the few draw calls are not those of an
    // empty picture.
    EXPECT_GT(renderer.LastFrame().triangles, 60 * 4);
    EXPECT_LE(renderer.LastFrame().drawCalls, 6);
}

TEST_F(SpriteTest, AnAtlasThatSpillsOverIsPackedAgainOnItsOwnPagesAndLooksTheSame) {
    Spawn(R"({Canvas: {}, children: [{use: label, literal: "Wave 12 cleared"},
                                      {use: image, sprite: square, size: 100, anchor: top_left}]})");
    Renderer renderer(Renderer::Context::Headless);
    RunFrames();
    // The reference picture, taken before the atlas is made to spill over.
    const Bitmap before = renderer.Capture();
    RunFrames();
    const Texture* page = Atlas::OfSprite(Sprite::Find("square"), 1).texture;
    Typeface* face = &Font().MainFace();
    const uint32_t letter = LayOutText("W", {}, {99, 99}).glyphs[0].index;
    // A frame that spills over again and again takes a small page each time.
    std::set<const Texture*> spills;
    // No frame runs inside this loop, so the three extra pages all belong to one frame. The set
    // lets each page be measured once, however many letters land on it.
    for (float size = 100; spills.size() < 3; ++size) {
        const Texture* spill = Atlas::OfGlyph({face, letter, size}).texture;
        if (spill != page && spills.insert(spill).second) {
            EXPECT_LE(spill->Width(), page->Width() / 4);
            EXPECT_LE(spill->Height(), page->Height() / 4);
        }
    }

    // After these frames the square must be back on the page it had, and not a single pixel may
    // have changed.
    RunFrames();
    const Bitmap after = renderer.Capture();
    EXPECT_EQ(Atlas::OfSprite(Sprite::Find("square"), 1).texture, page);
    // The loop below indexes both pictures by the size of one, so a difference in size has to end
    // the test here.
    ASSERT_EQ(after.pixels.size(), before.pixels.size());
    int differing = 0;
    for (size_t i = 0; i < after.pixels.size(); ++i)
        differing += after.pixels[i] != before.pixels[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(SpriteTest, ANewSceneIsPackedFromTheFirstCornerOfTheAtlas) {
    constexpr std::string_view kSquare = "{use: image, sprite: square, size: 100, anchor: top_left}";
    WriteContent("scenes/next.yaml", fmt::format("children: [{{Canvas: {{}}, children: [{}]}}]", kSquare));
    Spawn(fmt::format(R"({{Canvas: {{}}, children: [{{use: label, literal: "Wave 12 cleared"}}, {}]}})", kSquare));
    Renderer renderer(Renderer::Context::Headless);
    RunFrames();
    renderer.DrawOffscreen();
    constexpr float kMagnification = 2; // as shown
    const Atlas::Patch before = Atlas::OfSprite(Sprite::Find("square"), kMagnification);
    // Makes sure that the square starts away from the corner. If it were there already, the last
    // check would pass without any new packing.
    ASSERT_GT(before.uvMin.x + before.uvMax.y, 0.01f) << "the letters come first";

    // What the last scene showed would otherwise stay where it was, and leave the new one the rest of the page.
    Scene::Load("next");
    RunFrames(2);
    renderer.DrawOffscreen();
    const Atlas::Patch after = Atlas::OfSprite(Sprite::Find("square"), kMagnification);
    EXPECT_EQ(after.texture, before.texture);
    // Both coordinates are measured from zero, so their sum is this small only if the patch lies
    // right in the corner.
    EXPECT_LT(after.uvMin.x + after.uvMax.y, 0.01f);
}

} // namespace
} // namespace kv
