/*
 * Writes small model files, loads them as figures and checks the solids, colours, meshes and nodes
 * that come of them. Most tests go through Assemble, which writes the YAML before loading it.
 * Others look at when baked meshes are dropped, at the place named in errors, and at the models
 * that ship with the program.
 */
#include "engine/render/Model.h"

#include "engine/render/model/Figure.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

using testing::HasSubstr;

// Figures are kept for the life of the program, so each test names its own files.
class ModelTest : public EngineTest {
protected:
    const Figure& Assemble(const std::string& name, const std::string& yaml) {
        WriteContent(Figure::PathOf(name), yaml);
        return Figure::Load(name);
    }
};

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. On a closed
// surface the parts outside the solid cancel, and triangles wound inwards make the sum negative.
// With a hole the sum would depend on where the solid stands, so the solids below are moved away
// from the origin.
float Volume(const Surface& surface) {
    float volume = 0;
    for (const auto& [a, b, c] : surface.triangles)
        volume +=
            Dot(surface.vertices[a].position, Cross(surface.vertices[b].position, surface.vertices[c].position)) / 6;
    return volume;
}

TEST_F(ModelTest, SolidsAreWatertightAndFaceOutwardsEvenInAMirror) {
    // Volumes follow from the usual formulas with sizes taken as full widths: the ball [2, 4, 2]
    // has half-axes 1, 2 and 1, so 4/3 · π · 2 = 8.38. The ring [3, 1] has a tube of radius 0.5
    // around a circle of radius 1, so 2π² · 0.25 = 4.93.
    const std::pair<const char*, float> solids[] = {
        {"ball: [2, 4, 2]", 8.38f},
        {"dome: [2, 1]", 2.09f},
        {"box: [1, 2, 3]", 6},
        {"box: 2, round: 0.5", 6.88f},
        {"cylinder: [2, 1]", 3.14f},
        {"cone: [2, 3]", 3.14f},
        {"capsule: [2, 4]", 10.47f},
        {"ring: [3, 1]", 4.93f},
        {"lathe: [[0, 0], [1, 0], [1, 2], [0, 2]]", 6.28f},
        {"plate: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]], thick: 1", 3},
        {"tube: [[0, 0, 0, 1], [2, 0, 0, 1]]", 2.09f},
    };
    int number = 0;
    for (const auto& [solid, volume] : solids) {
        SCOPED_TRACE(solid);
        const Figure& figure = Assemble(fmt::format("solid{}", ++number),
                                        fmt::format("shapes: [{{{}, at: [9, 0, 0], mirror: x}}]", solid));
        // The mirrored copy is measured as well; a reflection reverses the winding, so its volume
        // comes out positive only if the triangles are turned back.
        for (const Shape& shape : figure.parts[0].shapes)
            EXPECT_NEAR(Volume(Tessellate(shape, 200)), volume, volume * 0.03f);
        // An edge without a second face would be a gap in the hull.
        for (const Mesh::Hull& hull : figure.parts[0].MeshFor(kBattlePixelsPerUnit).hulls)
            EXPECT_EQ(std::ranges::count(hull.edges, Mesh::kNoFace, &Mesh::Edge::otherFace), 0);
    }
}

TEST_F(ModelTest, APieceTakesItsColoursFromItsUserAndFromTheSkin) {
    WriteContent("models/bead.yaml",
                 "{colors: {paint: '#0000ff', own: '#00ff00'}, shapes: [{ball: 1, color: [paint, own]}]}");
    // The bead's paint comes from the necklace, whose paint is base, hence red instead of blue,
    // while own stays the bead's green. In the pale skin base is white, so the second bead's own,
    // paint/0.5, becomes white at half alpha.
    const Figure& plain = Assemble("necklace", R"(
colors: {base: "#ff0000", paint: base}
skins: {pale: {base: "#ffffff"}}
shapes:
  - {use: bead}
  - {use: bead, colors: {own: paint/0.5}, only: pale}
)");
    ASSERT_EQ(plain.parts[0].shapes.size(), 1u);
    EXPECT_EQ(plain.parts[0].shapes[0].finish.from, Color::Red);
    EXPECT_EQ(plain.parts[0].shapes[0].finish.to, Color::Green);
    EXPECT_EQ(Figure::Load("necklace", "pale").parts[0].shapes.at(1).finish.to, Color::White.WithAlpha(0.5f));
    EXPECT_THROW(Figure::Load("necklace", "dark"), DataError);
}

TEST_F(ModelTest, AMeshThatNoFrameAsksForIsLetGoAndBakedAgainWhenNeeded) {
    const Figure::Part& part = Assemble("forgotten", "shapes: [{ball: 1}, {box: 1, at: [0, 2, 0]}]").parts[0];
    const auto endRound = [] {
        Time::SkipReal(11);
        Figure::ForgetUnusedMeshes();
    };
    Figure::ForgetUnusedMeshes();
    // This has to be a copy, since the mesh it comes from is dropped before the comparison at the
    // end.
    const std::vector<Mesh::Vertex> fine = part.MeshFor(kBattlePixelsPerUnit).vertices;
    part.MeshFor(kBattlePixelsPerUnit / 4);
    ASSERT_EQ(part.meshes.size(), 2u);

    endRound();
    Figure::ForgetUnusedMeshes(); // too soon for another round
    EXPECT_EQ(part.meshes.size(), 2u) << "both were used in the round that ended";
    part.MeshFor(kBattlePixelsPerUnit);
    // Only the fine mesh was requested since the last round ended, so the coarse one goes now and
    // the fine one a round later.
    endRound();
    EXPECT_EQ(part.meshes.size(), 1u) << "the coarse mesh was not used in the last round";
    endRound();
    EXPECT_TRUE(part.meshes.empty());

    const Mesh& again = part.MeshFor(kBattlePixelsPerUnit);
    ASSERT_EQ(again.vertices.size(), fine.size());
    for (size_t i = 0; i < fine.size(); ++i)
        EXPECT_EQ(again.vertices[i].position, fine[i].position);
}

TEST_F(ModelTest, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"{bal: 1}", "bal"},           {"{ball: 1, color: mauve}", "mauve"},     {"{ball: 0}", "above 0"},
        {"{use: nowhere}", "nowhere"}, {"{plate: [[0, 0], [1, 1]]}", "too few"}, {"{use: faulty}", "uses itself"},
    };
    WriteContent("models/faulty.yaml", "shapes:\n  - {use: faulty}");
    int number = 0;
    for (const auto& [entry, cause] : mistakes) {
        const auto load = [&] { Assemble(fmt::format("mistake{}", ++number), fmt::format("shapes:\n  - {}", entry)); };
        EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr(".yaml:2"), HasSubstr(cause))));
    }
}

TEST_F(ModelTest, PartsBecomeNodesAtTheirPivotsAndAdoptChildrenOfTheirName) {
    Assemble("crab", R"(
shapes:
  - {part: claw, at: [2, 1, 0], mirror: x, shapes: [{part: tip, at: [1, 0, 0], ball: 1}]}
)");
    const Ref<Node> crab = Spawn("{Model: {model: crab}, children: [{name: claw, children: [{name: prey}]}]}");
    EXPECT_EQ(crab->ChildCount(), 2);
    // The claw node from the scene becomes the part's node and moves to its pivot, taking prey
    // along. Only the mirrored claw2 is added, which makes two children.
    EXPECT_EQ(crab->Find("prey")->Position(), Vec3(2, 1, 0));
    // The mirror acts on the whole chain: the tip lies at 2 + 1 = 3 on one side and at -3 on the
    // other.
    EXPECT_EQ(crab->Find("claw2/tip")->Position(), Vec3(-3, 1, 0));
}

TEST_F(ModelTest, EveryShippedModelLoadsInEverySkin) {
    for (const std::string& name : Figure::Names()) {
        for (const std::string& skin : Figure::Load(name).skins)
            EXPECT_EQ(Figure::Load(name, skin).parts.size(), Figure::Load(name).parts.size()) << name;
    }
}

} // namespace
} // namespace kv
