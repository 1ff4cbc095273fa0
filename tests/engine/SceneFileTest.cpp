/*
 * Loads small YAML texts as templates, styles and scenes, and checks what they build. Two
 * components registered here give the files fields, a method and signals to refer to, so a test
 * can read back how names became references and calls. The fixture writes the texts as content
 * files, which is why faults can be checked down to file and line.
 */
#include "support/EngineTest.h"

namespace kv {

// Files and printed values use the enumerators' names as spelled here.
enum class SignMood { CALM, ANGRY };

class Sign : public Component {
    DECLARE_COMPONENT(Sign, Component);

public:
    struct Step {
        Ref<Node> where;
        int count = 0;

        // Names the members of a plain struct for the loader, which has no COMPONENT line to go
        // by. A copied node has its references in here redirected too.
        void Members(auto visit) {
            visit("where", where);
            visit("count", count);
        }
    };

    void Add(int amount) { total += amount; }

    std::string text;
    int total = 0;
    SignMood mood = SignMood::CALM;
    Ref<Node> post;
    Ref<Sign> other;
    std::vector<Ref<Sign>> row;
    std::vector<Step> steps;
    Signal<> click;
};

// Makes these members known by name: fields can be set as keys, Add can be called from a signal,
// and "twice" is computed from total whenever it is printed.
COMPONENT(Sign, FIELD(text), FIELD(total), FIELD(mood), FIELD(post), FIELD(other), FIELD(row), FIELD(steps),
          FIELD(click), METHOD(Add), PROBE(twice, self.total * 2))

class Bell : public Component {
    DECLARE_COMPONENT(Bell, Component);

public:
    Signal<> ring;
};

COMPONENT(Bell, FIELD(ring))

namespace {

using SceneFile = EngineTest;

// "bind: post" puts the pole into the field post of the Sign above it. In the copy, references to
// the pole must lead to the copy's own pole, while "@outside" still means the shared template.
// Ringing the copied bell adds 5 to the copied Sign, so "twice" prints 10 and the first stays at
// 0.
TEST_F(SceneFile, ACopyPointsIntoItselfAndKeepsOutsideReferences) {
    WriteContent("templates/outside.yaml", "Sign: {}");
    const Ref<Node> first = Spawn(R"yaml(
Sign: {mood: ANGRY, other: "@outside", steps: [{where: pole, count: 2}]}
children:
  - {name: pole, bind: post, Bell: {ring: Sign.Add(5)}}
)yaml");
    const Ref<Node> second = Instantiate(first);
    const Ref<Sign> sign = second->Get<Sign>();

    EXPECT_EQ(sign->post, second->Child(0));
    EXPECT_EQ(sign->steps.at(0).where, second->Child(0));
    EXPECT_EQ(sign->other->node, Templates::Get("outside"));
    EXPECT_EQ(sign->Class().Print(*sign, "mood"), "ANGRY");

    const Ref<Bell> bell = second->GetInChildren<Bell>();
    bell->ring();
    EXPECT_EQ(HandlerName(bell->ring.callbacks.at(0)), "Add(5)");
    EXPECT_EQ(sign->Class().Print(*sign, "twice"), "10");
    EXPECT_EQ(first->Get<Sign>()->total, 0);
}

// The Sign appears after the bell, so the handler has to find its target at the call, not at
// loading.
TEST_F(SceneFile, ATemplateCanCallAClassOfTheScene) {
    const Ref<Bell> bell = Spawn("Bell: {ring: Sign.Add(3)}")->Get<Bell>();
    const Ref<Sign> sign = Spawn("Sign: {}")->Get<Sign>();
    bell->ring();
    EXPECT_EQ(sign->total, 3);
}

// The user's total of 7 wins over the style's 1. A badge without a value drops its node, and the
// children land in the slot. In a repeat $n counts from 1 and $i from 0, so row2 has a total of 1.
TEST_F(SceneFile, StylesTakeParametersChildrenAndPatches) {
    WriteContent("styles/zz_test.yaml", R"yaml(
test_frame:
  params: {title: ~, badge: ~}
  Sign: {text: $title, total: 1}
  children:
    - {name: badge, when: $badge}
    - {name: body, slot: true}
    - {name: footer, Sign: {text: plain}}
test_loud_frame:
  use: test_frame
  Sign: {mood: ANGRY}
)yaml");
    const Ref<Node> root = Spawn(R"yaml(
use: test_loud_frame
title: Hello
Sign: {total: 7}
with: {footer: {Sign: {text: patched}}}
children:
  - {repeat: 2, name: row$n, Sign: {total: $i}}
  - {each: [{word: far}], name: "${word}_away"}
)yaml");
    const Ref<Sign> sign = root->Get<Sign>();
    EXPECT_EQ(sign->text, "Hello");
    EXPECT_EQ(sign->total, 7);
    EXPECT_EQ(sign->mood, SignMood::ANGRY);
    EXPECT_FALSE(root->Find("badge"));
    EXPECT_EQ(root->Find("body/row2")->Get<Sign>()->total, 1);
    EXPECT_TRUE(root->Find("body/far_away"));
    EXPECT_EQ(root->Find("footer")->Get<Sign>()->text, "patched");
}

TEST_F(SceneFile, AFaultIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Nonesuch: {}", "unknown class 'Nonesuch'"},
        {"Sign: {colour: 1}", "Sign has no field 'colour'"},
        {"Sign: {total: many}", "expected an integer, not 'many'"},
        {"Sign: {mood: GLUM}", "unknown value 'GLUM'"},
        {"Sign: {post: nowhere}", "no node 'nowhere'"},
        {"Sign: {post: '@nothing'}", "unknown template 'nothing'"},
        {"Sign: {click: Sign.Wave}", "unknown handler 'Sign.Wave'"},
        {"Sign: {click: Add}", "'Add' takes 1 arguments"},
        {"bind: post", "no component has a reference 'post'"},
        {"use: nonesuch", "unknown style 'nonesuch'"},
        {"layer: attic", "unknown layer 'attic'"},
        {"size_of_it: 3", "unknown key 'size_of_it'"},
        {"name: twice", "'name' is given twice"},
    };
    int number = 0;
    for (const auto& [line, cause] : cases) {
        const std::string expected = fmt::format("content/templates/spawned{}.yaml:2: {}", ++number, cause);
        EXPECT_THAT([&] { Spawn(fmt::format("name: broken\n{}\n", line)); },
                    testing::ThrowsMessage<DataError>(expected));
    }
}

TEST_F(SceneFile, ABrokenSceneEndsTheFrame) {
    WriteContent("scenes/broken.yaml", "children: [{Nonesuch: {}}]");
    // Loading only begins in the next frame, so that is where the error comes out.
    Scene::Load("broken");
    EXPECT_THROW(RunFrames(), DataError);
}

} // namespace
} // namespace kv
