/*
 * Spends the player's money through the game's own buttons. Shop buys grades first if it is in the
 * lobby, then opens the knights' panel and fulfils the best wish again and again until none is
 * left or too many have gone wrong. A purchase counts only once the inventory shows it, and popups
 * are then closed so that the next one starts from the same place.
 */
#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "director/tutorial/QvTutorial.h"
#include "engine/net/Http.h"
#include "framework/QvSceneManager.h"
#include "playtest/lines/Widgets.h"
#include "playtest/player/Diary.h"
#include "playtest/player/Player.h"
#include "playtest/player/Wishes.h"

namespace kv::playtest::Player {
namespace {

using Tab = QvGameMaster::INVEN_TAB;

constexpr float kPatienceSeconds = 10;
constexpr float kLongestTutorialSeconds = 60;
constexpr float kSecondsPerTap = 0.4f;
constexpr int kMostBackKeys = 20; // A hero's results cannot be left until they have been shown.
constexpr int kMostMishaps = 3;   // A guide may be in the way of a tap, and goes with the next.

// The wait comes first to give a tap time to start its request; without it the game could look at
// rest before anything had begun.
void AwaitRest(Session& session) {
    session.Wait(kSecondsPerTap);
    session.WaitUntil([] { return !QvGameMaster::Static->onArrangeKnightItem && Http::InFlight() == 0; },
                      kPatienceSeconds);
}

// TapWhenReady returns what stood in the way, so a value means failure.
bool Press(Session& session, const std::string& name) {
    if (TapWhenReady(session, name))
        return false;
    AwaitRest(session);
    return true;
}

// Closes only what was opened above the given count, so the panel itself can stay open. The limit
// on keys ends the loop if a popup will not close.
void BackTo(Session& session, int popups) {
    for (int keys = 0; keys<kMostBackKeys&& int(QvSceneManager::Static->PopupCount())> popups; ++keys) {
        session.PressBack();
        AwaitRest(session);
    }
}

bool OpenTab(Session& session, Tab tab) {
    const char* name = tab == Tab::WEAPON ? "tabs/guns" : tab == Tab::SPECIAL ? "tabs/heroes" : "tabs/cannons";
    return QvGameMaster::Static->inven_tab == tab || Press(session, name);
}

// False when the panel does not offer it, or the server does not confirm it.
bool Fulfil(Session& session, const Wish& wish) {
    const auto holdings = [] {
        return std::tuple(QvInven::Static->haveGold, QvInven::Static->haveGem, QvInven::Static->GetAllCount());
    };
    // Taken before the first tap, as the change may arrive while the later taps are still being
    // made. Any difference in gold, gems or knights is taken as the confirmation.
    const auto before = holdings();
    const int popups = int(QvSceneManager::Static->PopupCount());
    const bool done = OpenTab(session, wish.tab) &&
                      std::ranges::all_of(wish.taps, [&](const std::string& name) { return Press(session, name); }) &&
                      session.WaitUntil([&] { return holdings() != before; }, kPatienceSeconds);
    // Done after a failure too, since the taps may have stopped halfway with a popup open.
    BackTo(session, popups);
    // A failed `ball` is counted as `missed_ball`, so the diary shows both.
    ++Diary::Today().purchases[done ? wish.name : "missed_" + wish.name];
    return done;
}

void FollowTutorial(Session& session) {
    const double deadline = Time::PreciseReal() + kLongestTutorialSeconds;
    while (Scene::FindComponent<QvTutorial>() && Time::PreciseReal() < deadline) {
        TryTap(session, "Tutorial");
        AwaitRest(session);
    }
}

void BuyGrades(Session& session) {
    while (CanAffordGrade() && Press(session, "ON_CLICK_GRADE_MANAGE")) {
        const int grade = QvInven::Static->commanderGrade;
        const bool done = Press(session, "OnClick_UpgradeWithGold") &&
                          session.WaitUntil([&] { return QvInven::Static->commanderGrade > grade; }, kPatienceSeconds);
        BackTo(session, 0);
        // The grade would still be affordable after a failure, and the loop would try it without
        // end.
        if (!done)
            return;
        ++Diary::Today().purchases["grade"];
    }
}

} // namespace

// The conditions are read from the row of the present grade. A level of zero or less there rules
// the purchase out, whatever the gold.
bool CanAffordGrade() {
    const QvInven& inventory = *QvInven::Static;
    const int level = QvData::Static->GetGradeData(inventory.commanderGrade, "Level");
    return level > 0 && inventory.princessLevel >= level &&
           inventory.haveGold >= QvData::Static->GetGradeData(inventory.commanderGrade, "Gold");
}

void Shop(Session& session) {
    if (QvGameMaster::Static->GetState() == QvGameMaster::State::IDLE)
        BuyGrades(session);
    // The wish is looked for first, so the panel is not opened for nothing.
    if (!BestWish() || !TryTap(session, "ON_CLICK_KNIGHT_MANAGE"))
        return;
    AwaitRest(session);
    FollowTutorial(session);
    if (!QvGameMaster::Static->knightObject->IsActive())
        return;
    int mishaps = 0;
    // Each purchase changes the money, the prices and the room left, so the best wish is worked
    // out anew. Mishaps add up over the whole visit; a success does not clear them.
    for (std::optional<Wish> wish = BestWish(); wish && mishaps < kMostMishaps; wish = BestWish()) {
        if (!Fulfil(session, *wish)) {
            ++mishaps;
            session.Wait(kSecondsPerTap);
        }
    }
    Dismiss(session);
}

} // namespace kv::playtest::Player
