/*
 * Spawns labels and images that take their content from a small string table and the selected
 * language, then reads what they show. The fixture provides table and configuration; a test sets
 * QvData::Static->languageSelected and spawns or shows a node, which is when the content is
 * applied. Text set by code, a change of language while hidden, sprites for each language and line
 * breaking are covered.
 */
#include "data/QvData.h"
#include "engine/ui/Widgets.h"
#include "framework/localization/QvUITextFromTable.h"
#include "support/EngineTest.h"

namespace kv {
namespace {

// Ids of the rows that the fixture writes.
constexpr int32_t kTwoLines = 1, kPattern = 2, kEmpty = 3;

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        // The table is written before QvData is spawned, so it is there whenever that component
        // reads it. "/n" stands for a line break, row 2 holds a pattern with a placeholder that is
        // no number, and row 3 has no text in either language.
        WriteContent("Data/string.csv", "id,English,Korean\n1,one/ntwo,하나\n2,{0:D2} of {1} {x},\n3,,\n");
        Spawn("{QvData: {}, QvConfig: {arrayFont: [body, korean]}}");
    }

    static Ref<QvUITextFromTable> Table(Ref<Node> label) { return label->Get<QvUITextFromTable>(); }
    static std::string Shown(Ref<Node> label) {
        // Showing comes first because a hidden label takes on its text only then.
        label->Show();
        return label->Get<Text>()->GetText();
    }
};

TEST_F(LocalizationTest, TheTableTextAppliesUnlessCodeHasSetOne) {
    // An id of 0 leaves the label's own table text in place. An empty row leaves the literal
    // "scene" when set plainly, but the table text when set as a format. In a pattern {0:D2} turns
    // 5 into 05, while {x} and a number without an argument stay as written.
    const std::pair<std::function<void(QvUITextFromTable&)>, const char*> cases[] = {
        {[](auto&) {}, "one\ntwo"},
        {[](auto& text) { text.SetString("a/nb"); }, "a\nb"},
        {[](auto& text) { text.SetString("{0}/{1}", {1, "x"}); }, "1/x"},
        {[](auto& text) { text.SetString(0); }, "one\ntwo"},
        {[](auto& text) { text.SetString(kEmpty); }, "scene"},
        {[](auto& text) { text.SetStringFormat(kEmpty, 5); }, "one\ntwo"},
        {[](auto& text) { text.SetStringFormat(kPattern, {5, 9}); }, "05 of 9 {x}"},
        {[](auto& text) { text.SetStringFormat(kPattern, 5); }, "05 of {1} {x}"},
    };
    for (const auto& [act, expected] : cases) {
        // Spawned inactive, so that code sets its text before the label is shown for the first
        // time.
        const Ref<Node> label =
            Spawn(fmt::format("{{use: label, text: {}, literal: scene, active: false}}", kTwoLines));
        act(*Table(label));
        EXPECT_EQ(Shown(label), expected);
    }
}

TEST_F(LocalizationTest, ALabelThatOutlivesALanguageChangeFollowsItWhenShownAgain) {
    QvData::Static->languageSelected = SystemLanguage::English;
    const Ref<Node> label = Spawn(fmt::format("{{use: label, text: {}}}", kTwoLines));
    label->Hide();
    QvData::Static->languageSelected = SystemLanguage::Korean;
    EXPECT_EQ(Shown(label), "하나");
}

TEST_F(LocalizationTest, TextsAndSpritesFollowTheLanguage) {
    const struct {
        SystemLanguage language;
        const char *text, *byEntry, *withDefault, *withoutDefault;
    } cases[] = {{SystemLanguage::Korean, "하나", "ring", "circle", "circle"},
                 {SystemLanguage::English, "one\ntwo", "square", "glow", "square"}};
    for (const auto& c : cases) {
        QvData::Static->languageSelected = c.language;
        const Ref<Node> root = Spawn(R"(children:
          - {use: title_text, text: 1}
          - {use: image, sprite: square, QvUISpriteLocalize: {listSprite: [
              {language: Korean, spriteApply: circle}, {language: Korean, spriteApply: ring}]}}
          - {use: image, sprite: square,
             QvUILangauageSprite: {listLanguage: [Korean, Japanese], listSprite: [circle, ring, glow]}}
          - {use: image, sprite: square,
             QvUILangauageSprite: {listLanguage: [Korean, Japanese], listSprite: [circle, ring]}})");
        RunFrames();
        EXPECT_EQ(Shown(root->Child(0)), c.text);
        // Two entries name Korean and the later one, ring, wins. English has no entry, so the
        // image keeps its square.
        EXPECT_EQ(root->Child(1)->Get<Image>()->sprite.Name(), c.byEntry);
        // The lists go by position: Korean is first and gets circle. A third sprite beyond the two
        // languages serves all others, and where it is lacking, as in the next child, the image
        // keeps its own.
        EXPECT_EQ(root->Child(2)->Get<Image>()->sprite.Name(), c.withDefault);
        EXPECT_EQ(root->Child(3)->Get<Image>()->sprite.Name(), c.withoutDefault);
    }
}

// Lines of Japanese keep their phrases whole: in a box of five characters "合成しよう。" has to be cut, and counts as
// overflowing. Chinese breaks between any two characters.
TEST_F(LocalizationTest, LabelsBreakTheirLinesAsTheLanguageDoes) {
    // Japanese comes twice so that the rule is seen to switch back as well.
    for (const auto& [language, overflows] :
         {std::pair(SystemLanguage::Japanese, true), std::pair(SystemLanguage::Chinese, false),
          std::pair(SystemLanguage::Japanese, true)}) {
        QvData::Static->languageSelected = language;
        // Five characters of 32 take 160, and one unit is spare. The phrase of six needs 192, and
        // with minSize equal to size it cannot shrink to fit.
        const Ref<Node> label = Spawn(R"({use: label, literal: "ナイトがいっぱい！合成しよう。", size: [161, 400],
                                          Text: {size: 32, minSize: 32}})");
        EXPECT_EQ(label->Get<Text>()->Fitted().overflows, overflows) << EnumName(language);
    }
}

} // namespace
} // namespace kv
