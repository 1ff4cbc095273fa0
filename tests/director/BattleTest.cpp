/*
 * Plays battles in the running game, with touches and with events sent to the director, and checks
 * the launcher, the screen and what is reported to the server. The fixture's constructor enters
 * the battle, so a test begins at the player's first turn. Tests of moving things sample them
 * inside the condition given to RunUntil, which is evaluated before each frame, and collect
 * clashes in a list that is judged once the motion is over. The layout tests share helpers that
 * turn nodes and letters into screen rectangles. Experience and gold take time to land, so many
 * checks depend on whether a wait comes before them.
 */
#include "battle/blocks/QvUnitBlock.h"
#include "battle/grid/QvEnemyForce.h"
#include "battle/launcher/QvUnitPlayer.h"
#include "data/QvData.h"
#include "director/PlaySceneTest.h"
#include "director/PlayerRecord.h"
#include "director/widgets/QvUIDigitEffect.h"
#include "engine/input/Input.h"
#include "engine/render/Model.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "framework/JxEventListener.h"
#include "framework/localization/QvUITextFromTable.h"

namespace kv {
namespace {

using testing::ElementsAre;

// Both points have the same x, so a drag between them is vertical. y grows upwards: a downward
// swipe has a negative y.
constexpr Vec2 kLow{360, 500};
constexpr Vec2 kHigh{360, 700};

class DirectorInBattle : public PlaySceneTest {
protected:
    DirectorInBattle() { StartBattle(); }

    QvUnitPlayerState Launcher() const { return director->playerScript->GetState(); }

    // Adds up all confirmations since the recorder was placed, not just the latest, so the totals
    // grow in the course of a test.
    static int Reported(ItemType type) {
        int sum = 0;
        for (const UserItemAction& echo : Echoes()) {
            for (const UserItem& row : echo.items)
                sum += row.item_type == type ? row.item_qty : 0;
        }
        return sum;
    }
};

TEST_F(DirectorInBattle, OnlyALongDownwardSwipeRecallsTheKnights) {
    // Naming the last point twice holds the finger there for one more frame before it lifts.
    Touch({kLow, kHigh, kHigh});
    ASSERT_TRUE(RunUntil([this] { return Launcher() == QvUnitPlayerState::WAIT; }));
    // Each of these fails for its own reason: 85 is just too short, the second runs as far
    // sideways as down, and the third goes up. One unit more than 85, straight down, is enough.
    for (const Vec2 swipe : {Vec2(0, -85), Vec2(100, -100), Vec2(0, 200)}) {
        Touch({kHigh, kHigh + swipe});
        EXPECT_EQ(Launcher(), QvUnitPlayerState::WAIT) << swipe.x << ", " << swipe.y;
    }
    Touch({kHigh, kHigh + Vec2(0, -86)});
    EXPECT_EQ(Launcher(), QvUnitPlayerState::RETREAT);
}

TEST_F(DirectorInBattle, AStillFingerLocksTheAimAndLeavingTheGroundCancelsIt) {
    Input::FeedPress(kLow);
    // The lock falls between 0.9 and 1.1 seconds of holding still, so the two waits check it from
    // both sides.
    Wait(0.9f);
    EXPECT_EQ(Launcher(), QvUnitPlayerState::AIM);
    Wait(0.2f);
    EXPECT_EQ(Launcher(), QvUnitPlayerState::AIM_LOCK);

    Input::FeedMove({360, 40});
    // The finger gets a frame outside the ground before it lifts, so the game sees it leave while
    // it is still pressed.
    Frame();
    Input::FeedRelease({360, 40});
    Wait(0.2f);
    EXPECT_EQ(Launcher(), QvUnitPlayerState::IDLE);
    EXPECT_EQ(director->playerShotCount, 0);
}

TEST_F(DirectorInBattle, TheTapThatClosesAPopupDoesNotFireTheAimItInterrupted) {
    Input::FeedPress(kLow);
    Wait(0.1f);
    ASSERT_EQ(Launcher(), QvUnitPlayerState::AIM);
    // A gain that reaches the threshold raises the level at once, which opens the level-up popup
    // while the finger is still down.
    director->EVENT_ADD_EXP(int(QvData::Static->GetLevel().GetExp(1)), kZero, false);
    Wait(0.5f);
    // The finger lifts while the popup is open. The aim is therefore left without a release of its
    // own, and the next tap must not be taken for it.
    Input::FeedRelease(kLow);
    Wait(0.5f);

    Touch({kHigh});
    Wait(0.5f);
    EXPECT_FALSE(director->levelupRoot->IsActive());
    EXPECT_EQ(director->playerShotCount, 0);
}

TEST_F(DirectorInBattle, ATouchOnAnyPanelFiresNothing) {
    JxEventListener::Broadcast("EVENT_UI_OPEN_COMMON_POPUP_WITH_MESSAGE", std::string("The server is away."));
    Wait(0.5f);
    // The same drag launches the knights when no panel is open, so a count of 0 shows that the
    // popup kept it from them.
    Touch({kLow, kHigh, kHigh});
    Wait(0.5f);
    EXPECT_EQ(director->playerShotCount, 0);
}

TEST_F(DirectorInBattle, AWaveThatEndsUnderAHeldAimStillShowsItsClearScreen) {
    Input::FeedPress(kLow);
    Wait(0.1f);
    ASSERT_EQ(Launcher(), QvUnitPlayerState::AIM);
    director->EVENT_NEXT_WAVE(2, false);
    Wait(0.1f);
    Input::FeedRelease(kLow);
    // Two seconds instead of the usual thirty: a clear screen that comes much later counts as
    // missing.
    EXPECT_TRUE(RunUntil([this] { return director->clearRoot->IsActive(); }, 2));
}

// Where its letters begin and where its box ends, on the screen: a pulse scales both.
float LeftOfWord(Text& text) {
    // The pen position is in the node's own units, so it is added before ToWorld applies the scale
    // of the pulse. A text without letters falls back on the left edge of its box.
    const TextLayout& layout = text.Fitted();
    const float pen = layout.glyphs.empty() ? 0 : layout.glyphs.front().pen.x;
    return text.node->ToWorld(Vec3(Rect::AreaOf(*text.node).min.x + pen, 0, 0)).x;
}

float RightOf(const Node& node) {
    return node.ToWorld(Vec3(Rect::AreaOf(node).max.x, 0, 0)).x;
}

// From level 1 to 2 the meteor, the spear trap and health all rise.
TEST_F(DirectorInBattle, TheLevelUpRowsPulseTheirFiguresAndKeepTheirWordsClearOfTheirIcons) {
    director->EVENT_ADD_EXP(int(QvData::Static->GetLevel().GetExp(1)), kZero, false);
    struct Row {
        Ref<Text> word, figure;
        float narrowestGap = std::numeric_limits<float>::max();
        float largestFigure = 1;
    };
    std::array rows{Row{director->textLevelupDesc1, director->textLevelupValueSkill1Next},
                    Row{director->textLevelupDesc2, director->textLevelupValueSkill2Next},
                    Row{director->textLevelupDesc4, director->textLevelupHealth}};
    // Samples every row on each frame until the popup closes by itself. The popup is already open
    // at the first check; otherwise the loop would end at once and the figures would keep their
    // starting scale of 1, which fails below.
    ASSERT_TRUE(RunUntil([&] {
        for (Row& row : rows) {
            const Ref<Node> icon = row.word->node->Parent()->Find("icon");
            row.narrowestGap = std::min(row.narrowestGap, LeftOfWord(*row.word) - RightOf(*icon));
            row.largestFigure = std::max(row.largestFigure, row.figure->node->LocalScale().x);
        }
        return !director->levelupRoot->IsActive();
    }));
    for (const Row& row : rows) {
        EXPECT_GT(row.narrowestGap, 0) << row.word->node->Path();
        EXPECT_GT(row.largestFigure, 1.3f) << row.figure->node->Path();
    }
}

Area OnScreen(const Node& node, const Area& area) {
    // A mirrored or upside-down node swaps its corners, so the smaller and larger coordinates are
    // sorted out again. Two corners describe the rectangle fully only while the node's sides stay
    // parallel to the screen's.
    const Vec2 one(node.ToWorld(Vec3(area.min, 0))), other(node.ToWorld(Vec3(area.max, 0)));
    return {glm::min(one, other), glm::max(one, other)};
}

// Empty for a hidden node.
Area OnScreen(const Node& node) {
    return node.IsActiveInHierarchy() ? OnScreen(node, Rect::AreaOf(node)) : Area{};
}

// Where the letters of a shown text lie on the screen, with their outline or without; empty for a hidden or blank one.
Area InkOf(Text& text, bool outlined = false) {
    // Holds nothing until the first letter, so that letter's box is taken as it is and not joined
    // to an empty area.
    std::optional<Area> ink;
    if (text.node->IsActiveInHierarchy()) {
        for (const Text::GlyphBox& glyph : text.GlyphBoxes()) {
            const Area box = OnScreen(*text.node, outlined ? glyph.drawn : glyph.shape);
            ink = ink ? ink->Union(box) : box;
        }
    }
    return ink.value_or(Area{});
}

bool Meet(const Area& one, const Area& other) {
    // A hidden node or blank text has an empty area, which counts as meeting nothing, wherever
    // that area would lie.
    return !one.IsEmpty() && !other.IsEmpty() && !one.Intersection(other).IsEmpty();
}

// What must not meet: the letters of one and the outline of the other, or a picture's rectangle.
struct Ink {
    Area shape, drawn;

    static Ink Of(Text& text) { return {InkOf(text), InkOf(text, true)}; }
    static Ink Of(const Node& picture) { return {OnScreen(picture), OnScreen(picture)}; }

    // Checked both ways, since either text may be the one whose outline reaches the other's
    // letters. Two outlines that overlap without touching any letters are allowed. For a picture
    // both areas are the same, so its whole rectangle counts as letters.
    bool Meets(const Ink& other) const { return Meet(shape, other.drawn) || Meet(drawn, other.shape); }
};

// At level 2 the figures are short; at level 40 the spear trap's grows to 3858. The Arabic word for the level, "م.",
// reaches lower than "LV".
TEST_F(DirectorInBattle, TheLevelUpFiguresStayClearOfTheirNeighboursThroughoutTheirPulses) {
    const QvCSVParserLevel& levels = QvData::Static->GetLevel();
    // The level is the one before the gain: 1 shows the figures of level 2, and 39 those of level
    // 40.
    for (const auto& [language, level] : {std::pair(SystemLanguage::English, 1), std::pair(SystemLanguage::English, 39),
                                          std::pair(SystemLanguage::Arabic, 39)}) {
        QvData::Static->languageSelected = language;
        QvUITextFromTable::FollowLanguage(language);
        inven->SetPrincessLevel(level);
        // One point short of the threshold, so the single point added next raises the level and
        // opens the popup within that call, as the assertion after it requires.
        inven->princessExp = levels.GetExp(level) - 1;
        director->EVENT_ADD_EXP(1, kZero, false);
        ASSERT_TRUE(director->levelupRoot->IsActive());
        Text& word = *director->textLevelupNext->node->Parent()->Find("word")->Get<Text>();
        struct Pair {
            Ref<Text> figure;
            // A function and not a stored area, because the neighbour has to be measured anew on
            // each frame. It may refer to the local word, since the list of pairs does not outlive
            // this pass of the loop.
            std::function<Ink()> neighbour;
            std::string name;
            float largest = 1;
        };
        std::vector<Pair> pairs{
            {director->textLevelupNext, [&] { return Ink::Of(word); }, "level and its word"},
            {director->textLevelupValueSkill1Next, [&] { return Ink::Of(*director->imageLevelupValueSkill1Arrow); },
             "meteor and its arrow"},
            {director->textLevelupValueSkill2Next, [&] { return Ink::Of(*director->imageLevelupValueSkill2Arrow); },
             "spear trap and its arrow"},
            {director->textLevelupHealth, [&] { return Ink::Of(*director->textLevelupDesc4); }, "health and its word"}};
        std::vector<std::string> met;
        ASSERT_TRUE(RunUntil([&] {
            for (Pair& pair : pairs) {
                pair.largest = std::max(pair.largest, pair.figure->node->LocalScale().x);
                if (Ink::Of(*pair.figure).Meets(pair.neighbour()))
                    met.push_back(fmt::format("{} at {:.2f}", pair.name, pair.figure->node->LocalScale().x));
            }
            // Waiting for the popup to close also leaves the screen clear for the next language
            // and level.
            return !director->levelupRoot->IsActive();
        }));
        const std::string when = fmt::format("from level {} in {}", level, EnumName(language));
        EXPECT_THAT(met, testing::IsEmpty()) << when;
        // Figures that never moved would pass the check above with ease, so the pulse itself has
        // to be seen too.
        for (const Pair& pair : pairs)
            EXPECT_GT(pair.largest, 1.3f) << pair.name << " " << when;
    }
}

// How far apart two areas are, on the axis that parts them most; 0 when they meet.
float Gap(const Area& one, const Area& other) {
    // On each axis the positive one of the two differences is the space between the areas; both
    // are negative where they overlap. Spans of 0 to 10 and 34 to 50 give max(0 - 50, 34 - 10) =
    // 24. Areas that are 24 apart across and 10 apart in height also give 24, not the length of
    // the diagonal.
    const Vec2 apart = glm::max(one.min - other.max, other.min - one.max);
    return std::max({apart.x, apart.y, 0.0f});
}

// A boss pays gold and gems at once; a store's pack and the knight panel's purchases change both too. Each change pops
// under its own counter's text, beside that counter, on the screen and clear of every other text of its panel.
TEST_F(DirectorInBattle, EachChangePopsBesideItsOwnCounterAndClearOfTheOtherTexts) {
    // Each case opens a panel, then changes gold and gems together so that both pops share the
    // screen. The first opens nothing, because its counters belong to the battle screen itself.
    const struct {
        std::function<void()> open;
        Ref<Node> panel;
        std::array<Ref<Text>, 2> counters;
        std::function<void()> change;
    } cases[] = {{[] {},
                  director->topRoot,
                  {director->textGold, director->textHaveGemInGame},
                  [this] {
                      director->EVENT_ADD_GOLD(900, true, true);
                      director->EVENT_ADD_GEM(10);
                  }},
                 {[this] { director->ON_CLICK_STORE_GOLD(); },
                  director->storeGoldRoot,
                  {director->textStoreGoldHaveGold, director->textStoreGoldHaveGem},
                  [this] {
                      director->StartRoutine(&QvGameMaster::CoroutineEffectAddGold, 300'000);
                      director->StartRoutine(&QvGameMaster::CoruotineEffectAddGem, 230);
                  }},
                 {[this] { director->ON_CLICK_KNIGHT_MANAGE(true); },
                  director->knightObject,
                  {director->textKnightManageGoldHave, director->textKnightManageGemHave},
                  [this] {
                      director->PlayGoldDigitEffect(-150'000);
                      director->PlayGemDigitEffect(-20);
                  }}};
    for (const auto& c : cases) {
        c.open();
        Wait(0.5f);
        c.change();
        std::map<const Node*, float> lastGap; // from its own counter
        std::vector<std::string> faults;
        bool popping = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Keeps the answer of the previous frame and starts this one with nothing seen, so
                // the end of the last pop can be noticed.
                const bool wasPopping = std::exchange(popping, false);
                for (const Ref<QvUIDigitEffect>& pop : c.panel->GetAllInChildren<QvUIDigitEffect>()) {
                    if (!pop->node->IsActiveInHierarchy())
                        continue;
                    popping = true;
                    const Ink ink = Ink::Of(*pop->textDigit);
                    // A pop belongs to the counter whose text node is its direct parent.
                    const auto own = std::ranges::find_if(
                        c.counters, [&](const Ref<Text>& counter) { return pop->node->Parent() == counter->node; });
                    const Area screen = OnScreen(*c.panel);
                    if (own == c.counters.end() || !screen.Contains(ink.drawn.min) || !screen.Contains(ink.drawn.max)) {
                        faults.push_back(
                            fmt::format("{} pops off its counter's text or off the screen", pop->node->Path()));
                        // A misplaced pop records no gap. If it stays misplaced, the run cannot
                        // finish and stops after three seconds, and the assertion then prints the
                        // faults gathered here.
                        continue;
                    }
                    for (const Ref<Text>& text : c.panel->GetAllInChildren<Text>()) {
                        // The pop's own digits and its own counter are left out: it starts from
                        // that counter and may cross it.
                        if (text != pop->textDigit && text != *own && ink.Meets(Ink::Of(*text)))
                            faults.push_back(fmt::format("{} over {}", pop->textDigit->GetText(), text->node->Path()));
                    }
                    // Overwritten on each frame, so what remains is the distance at the pop's last
                    // sighting. It is measured to the counter's parent, the box around the text,
                    // and not to the text itself.
                    lastGap[(*own)->node.get()] = Gap(ink.drawn, OnScreen(*(*own)->node->Parent()));
                }
                // Ends on the first frame without a pop after one with a pop, but only when both
                // counters have had theirs. Without the count, a pause between the gold and the
                // gem pop would end the run early.
                return wasPopping && !popping && lastGap.size() == 2;
            },
            3))
            << c.panel->Path() << ": " << testing::PrintToString(faults);
        EXPECT_THAT(faults, testing::IsEmpty());
        for (const auto& [counter, gap] : lastGap)
            EXPECT_LE(gap, 24) << counter->Path() << " is that far from where its change lands";
        // Hidden again so that the next case does not run with this panel on the screen.
        c.panel->Hide();
    }
}

// Each coin that lands pulses the gold counter to two and a half times its height; at its largest it stays clear of
// the gem counter above it, in either language.
TEST_F(DirectorInBattle, TheGoldCounterPulsesClearOfTheGemsAbove) {
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Arabic}) {
        QvData::Static->languageSelected = language;
        QvUITextFromTable::FollowLanguage(language);
        inven->haveGold = 95'300;
        inven->haveGem = 460;
        // The amounts were written straight into the inventory, so the counters have to be told to
        // show them.
        director->EVENT_REFRESH_UI();
        float tallest = 1;
        std::vector<std::string> met;
        for (int coin = 0; coin < 3; ++coin) {
            // Each coin gets 30 frames, half a second, in which its pulse is followed.
            director->EVENT_ADD_GOLD(7, false, true);
            for (int frame = 0; frame < 30; ++frame) {
                Frame();
                tallest = std::max(tallest, director->textGold->node->LocalScale().y);
                if (Ink::Of(*director->textGold).Meets(Ink::Of(*director->textHaveGemInGame)))
                    met.push_back(fmt::format("{} over {} at {:.2f}", director->textGold->GetText(),
                                              director->textHaveGemInGame->GetText(),
                                              director->textGold->node->LocalScale().y));
            }
        }
        EXPECT_THAT(met, testing::IsEmpty()) << EnumName(language);
        // A little under the full two and a half, since the peak can fall between two frames.
        EXPECT_GT(tallest, 2.3f) << EnumName(language);
    }
}

// The largest share of its height that the gold counter has at rest; taller, a player sees it stretched.
constexpr float kAtRest = 1.01f;

// Coins of a volley land closer together than the gold counter's stretch lasts. Each gain is seen whole all the same:
// it comes in small, grows, drifts and fades for its whole life in sight, and never while the counter is stretched.
TEST_F(DirectorInBattle, EveryGoldGainIsSeenWholeWhileCoinsKeepLanding) {
    struct Seen {
        float firstScale = 0, largestScale = 0, lowestAlpha = 1, seconds = 0;
    };
    // Keyed by the text shown and not by the pop, which the pool may use again for a later gain.
    // Each coin has its own value, so "+1" to "+8" tell the gains apart.
    std::map<std::string, Seen> seen;
    std::vector<std::string> faults;
    const Ref<Node> counter = director->textGold->node;
    const auto look = [&] {
        for (const Ref<QvUIDigitEffect>& pop : counter->GetAllInChildren<QvUIDigitEffect>()) {
            // A pop that is hidden or fully transparent is not in sight, so it adds no time and
            // may coincide with the stretch.
            const float alpha = pop->textDigit->color.a;
            if (!pop->node->IsActiveInHierarchy() || alpha <= 0)
                continue;
            if (counter->LocalScale().y > kAtRest)
                faults.push_back(fmt::format("{} in sight over the stretched counter", pop->textDigit->GetText()));
            Seen& gain = seen[pop->textDigit->GetText()];
            const float scale = pop->node->LocalScale().y;
            // No time added yet means that this is the first sighting. The scale must therefore be
            // noted before the time is added below.
            if (gain.seconds == 0)
                gain.firstScale = scale;
            gain.largestScale = std::max(gain.largestScale, scale);
            gain.lowestAlpha = std::min(gain.lowestAlpha, alpha);
            gain.seconds += Time::UnscaledDelta();
        }
    };
    constexpr int kCoins = 8;
    for (int coin = 1; coin <= kCoins; ++coin) {
        director->EVENT_ADD_GOLD(coin, false, true);
        for (int frame = 0; frame < 12; ++frame) { // 0.2 s
            Frame();
            look();
        }
    }
    // Gains can still be waiting when the last coin has landed. Watching goes on until the queue
    // is empty and no pop is left under the counter, or the later gains would be judged on part of
    // their life.
    ASSERT_TRUE(RunUntil(
        [&] {
            look();
            return director->listAddGold.empty() && counter->GetAllInChildren<QvUIDigitEffect>().empty();
        },
        10));
    EXPECT_THAT(faults, testing::IsEmpty());
    for (int coin = 1; coin <= kCoins; ++coin) {
        const std::string text = fmt::format("+{}", coin);
        // Looked up first because the index operator would insert an empty entry, and a gain never
        // seen would then be reported with misleading figures.
        if (!seen.contains(text)) {
            ADD_FAILURE() << text << " was never seen";
            continue;
        }
        const Seen& gain = seen[text];
        EXPECT_LT(gain.firstScale, 0.5f * gain.largestScale) << text << " came in already grown";
        EXPECT_LT(gain.lowestAlpha, 0.3f) << text << " was not seen to fade";
        // At 60 frames a second this takes more than 51 sightings.
        EXPECT_GT(gain.seconds, 0.85f) << text << " was in sight too briefly";
    }
}

// A pop moved by an offset goes back to its own path the next time the pool hands it out.
TEST_F(DirectorInBattle, AnOffsetMovesOnlyThatPop) {
    const Ref<Node> counter = director->textHaveGemInGame->node;
    const Ref<QvUIDigitEffect> moved = QvGameMaster::AddDigitEffectNormal(counter, 5, Vec3(100, 0, 0), "+");
    // Read now, because the same object may be given a new path when it is next handed out.
    const Vec3 movedFrom = moved->tweenPosition->from;
    Wait(1.5f);
    ASSERT_FALSE(moved->node->IsActiveInHierarchy());
    const Ref<QvUIDigitEffect> next = QvGameMaster::AddDigitEffectNormal(counter, 5, "+");
    // Only the same object could carry the old offset along. With another one the comparison below
    // would prove nothing.
    ASSERT_EQ(next, moved) << "the pool hands out the same pop";
    EXPECT_EQ(next->tweenPosition->from, movedFrom - Vec3(100, 0, 0));
}

TEST_F(DirectorInBattle, OneGainRaisesOneLevelAndTheLastLevelKeepsItsThreshold) {
    const QvCSVParserLevel& levels = QvData::Static->GetLevel();
    // One point short of level 2. A gain that does not reach the threshold counts only after its
    // flight, so the experience is still 0 right after the call.
    director->EVENT_ADD_EXP(int(levels.GetExp(1)) - 1, kZero, false);
    EXPECT_EQ(inven->princessExp, 0) << "it counts when it lands";
    Wait(1.1f);
    EXPECT_EQ(inven->princessLevel, 1);

    // Much more than level 2 needs, yet the level rises by one only. No wait is needed, since a
    // gain that reaches the threshold takes effect in the call.
    director->EVENT_ADD_EXP(int(levels.GetExp(5)), kZero, false);
    EXPECT_EQ(inven->princessLevel, 2);

    const int last = levels.GetKeys().back();
    inven->SetPrincessLevel(last);
    // One point below the last threshold, so a gain of 100 would overshoot it by 99. The
    // experience stops at the threshold instead.
    inven->princessExp = levels.GetExp(last) - 1;
    director->EVENT_ADD_EXP(100, kZero, false);
    EXPECT_EQ(inven->princessLevel, last);
    EXPECT_EQ(inven->princessExp, levels.GetExp(last));
}

TEST_F(DirectorInBattle, ABossPaysOnceThoughItsBlockIsReused) {
    const Ref<QvUnitBlock> boss = director->enemyForce->CreateMonster("Boss_Turnip");
    const int64_t goldBefore = inven->haveGold;
    director->EVENT_KILL_ENEMY_BOSS(boss, 1, false);
    // Gives the block another type while the payment is still under way, as happens when a block
    // is used again. The payment must rest on what the block was when it was killed.
    boss->typeMob = QvUnitBlockType::JAIL;
    Wait(3);
    EXPECT_EQ(inven->haveGold - goldBefore, 22);
    // The gold goes into the purse and into the stage's sum, and both must have grown by 22 just
    // once.
    EXPECT_EQ(director->stageGoldSum, 22);
}

TEST_F(DirectorInBattle, WhatLandsAfterAnExitOrBeforeARestartIsReported) {
    director->EVENT_ADD_EXP(3, kZero, false);
    Wait(1.1f);
    director->ON_CLICK_RESTART_OK();
    ASSERT_TRUE(RunUntil([this] { return director->GetState() == State::READY; }));
    // These points had landed but were not yet reported when the battle was restarted.
    EXPECT_EQ(Reported(ItemType::EXP), 3);

    ASSERT_TRUE(RunUntil([this] { return director->IsInBattle(); }));
    director->EVENT_ADD_EXP(4, kZero, false);
    // The battle is left right after the gain, while its points are still in flight. They must be
    // reported all the same: 3 from before and 4 now make 7.
    JxEventListener::Broadcast("EVENT_GOTO_IDLE");
    Wait(3);
    EXPECT_EQ(Reported(ItemType::EXP), 7);
}

TEST_F(DirectorInBattle, ARecordRestoredInTheLobbyIsNotReportedAsEarned) {
    JxEventListener::Broadcast("EVENT_GOTO_IDLE");
    ASSERT_TRUE(RunUntil([this] { return director->GetState() == State::IDLE; }));
    // Changes the record without a gain event, as a restore does. The battle that starts next must
    // take the new amount as its starting point and not as something earned.
    inven->princessExp += 5;
    StartBattle();
    EXPECT_EQ(Reported(ItemType::EXP), 0);
}

TEST_F(DirectorInBattle, AClearedWaveIsReportedWithItsGemFirst) {
    // The gold sets off just before the wave ends, yet it has to arrive in the same report as the
    // wave: one confirmation with the 10 gold as its last item.
    director->FlyGold(director->enemyForce->CreateMonster("Zombie_Meadow"), false, true, false);
    director->EVENT_NEXT_WAVE(2, false);
    Wait(2);
    ASSERT_EQ(Echoes().size(), 1u);
    EXPECT_EQ(Echoes()[0].action, ItemActionType::STAGE_CLEAR);
    // ElementsAre also checks the order. The reward is that of wave 1, the one just cleared,
    // although the event names wave 2.
    EXPECT_THAT(Echoes()[0].items,
                ElementsAre(UserItem::Amount(ItemType::GEM, QvData::Static->GetWaveReward(1)),
                            UserItem::Amount(ItemType::WAVE, 1), UserItem::Amount(ItemType::GOLD, 10)));
}

TEST_F(DirectorInBattle, AGuideNeitherOpensOutsideTheBattleNorOutlastsIt) {
    director->EVENT_UI_MSG_BOSS_ALERT("boss_turnip");
    // The exit comes at once, before the guide has had time to open. The counter still at 0 after
    // four seconds shows that it did not open in the lobby.
    JxEventListener::Broadcast("EVENT_GOTO_IDLE");
    Wait(4);
    EXPECT_EQ(PlayerRecord::Counters().guideUseMetheo, 0);

    StartBattle();
    director->EVENT_UI_MSG_BOSS_ALERT("boss_turnip");
    ASSERT_TRUE(RunUntil([this] { return director->rootGuideSkillMetho->IsActive(); }));
    // The guide stops game time. Leaving has to set the scale back to 1, or the lobby would stand
    // still. RunUntil still makes progress here because it counts frames and not game time.
    EXPECT_EQ(Time::Scale(), 0);
    JxEventListener::Broadcast("EVENT_GOTO_IDLE");
    EXPECT_TRUE(RunUntil([this] { return director->GetState() == State::IDLE; }));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DirectorInBattle, RowsMadeBehindTheCoverGetTheNewFoothold) {
    director->currentWave = 12;
    director->StartRoutine(&QvGameMaster::CoroutineChangeTile);
    ASSERT_TRUE(RunUntil([this] { return director->arrayLevelGrahpic[1]->IsActive(); }));
    // The new ground is in place while the cover still hides it. A row made at this moment was not
    // there for the change, so it must get its texture from the event.
    ASSERT_TRUE(director->imageTileChange->IsActive());

    const Ref<Model> foothold = Node::Create("foothold")->Add<Model>();
    foothold->SetModel("blocks/foothold");
    director->EVENT_APPLY_FOOTHOLD_TEXTURE(foothold);
    EXPECT_EQ(foothold->Skin(), "desert");
}

TEST_F(DirectorInBattle, TheTurnTimerFillsHurriesAndRunsOut) {
    director->EVENT_UI_SET_MOBMOVE_TIMER(1.5f, 20);
    // 1.5 of 20 seconds remain, so 18.5 / 20 = 0.925 of the bar is filled.
    EXPECT_FLOAT_EQ(director->imageMobMoveTimer->fillAmount, 0.925f);
    EXPECT_FLOAT_EQ(director->imageTimerMark->LocalPosition().x, 259);
    EXPECT_TRUE(director->objectTimerHurryUp->IsActive());

    // A time below zero is shown as 0.0, turns the mark red and ends the call to hurry.
    director->EVENT_UI_SET_MOBMOVE_TIMER(-0.1f, 20);
    EXPECT_EQ(director->textTimeLineRemain->GetText(), "0.0");
    EXPECT_TRUE(director->imageTimerMarkRed->IsActive());
    EXPECT_FALSE(director->objectTimerHurryUp->IsActive());
}

TEST_F(DirectorInBattle, TheWeakKnightsWarningFollowsTheShortfall) {
    director->currentWave = 6;
    director->currentStage = 1125;
    const auto gun = inven->GetWeaponList().begin()->second;
    // Sets the quantity so that the weapon's total power comes to about 1,000, which brings up the
    // first warning. With none left, the second takes its place.
    gun->qty = 1000 / gun->power();
    Wait(1.1f);
    EXPECT_TRUE(director->imageKnightManage1->node->IsActive());

    gun->qty = 0;
    Wait(1.1f);
    EXPECT_FALSE(director->imageKnightManage1->node->IsActive());
    EXPECT_TRUE(director->imageKnightManage2->node->IsActive());
}

} // namespace
} // namespace kv
