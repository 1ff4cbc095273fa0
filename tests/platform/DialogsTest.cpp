/*
 * Tests the dialogs that stand between the player and the game: the start of a run, the pause, the
 * exit prompt, support's compensation and the choice between two saves. Handlers are called
 * directly on the director or the dialog, and the results are read from the inventory, the clock
 * and the active nodes. The save tests feed a backup to the cloud's load callback and follow the
 * choice until the login finishes.
 */
#include "data/QvCloudData.h"
#include "data/QvData.h"
#include "engine/render/Texture.h"
#include "engine/ui/Widgets.h"
#include "live/promotion/QvDataConfig.h"
#include "platform/PhoneTest.h"
#include "platform/QvNetManager.h"
#include "platform/dialogs/Popup_SelectData.h"
#include "platform/dialogs/QvUIDialogPlay.h"
#include "platform/services/JxGPGS.h"

namespace kv {
namespace {

using Dialogs = PhoneTest;

TEST_F(Dialogs, AVideoSkipsToTheLastJumpPointThatWasCleared) {
    // Jump points lie 20 waves apart, and the run starts one wave after the last one cleared: 45
    // holds two full twenties, so it starts at 41. At 19 none has been reached and the start is 1.
    // Wave 250 would give 241, but the start is limited to 101.
    for (const auto& [best, start] : {std::pair{0, 1}, {19, 1}, {20, 21}, {45, 41}, {100, 101}, {250, 101}}) {
        inven->maxWave = best;
        EXPECT_EQ(QvUIDialogPlay::CalculateStartStage(), start) << best;
    }
}

TEST_F(Dialogs, APauseGivesBackAFastClockButNeverAStoppedOne) {
    // A doubled speed comes back as it was. A clock that already stood at 0 comes back as 1,
    // because restoring 0 would leave the game frozen after the pause.
    for (const auto& [before, after] : {std::pair{2.0f, 2.0f}, {0.0f, 1.0f}}) {
        Time::SetScale(before);
        // Showing and hiding this node is all it takes to stop and restart the clock.
        director->pauseRoot->Show();
        EXPECT_EQ(Time::Scale(), 0);
        director->pauseRoot->Hide();
        EXPECT_EQ(Time::Scale(), after);
    }
}

TEST_F(Dialogs, TheExitPromptShowsAPromotionOnlyWhileOnline) {
    QvDataConfig& config = QvData::Static->GetConfig();
    config.isActiveCross = true;
    config.textureCross = std::make_shared<Texture>(2, 2);
    director->EVENT_UI_EXIT();
    EXPECT_TRUE(director->exitRootWithCross->IsActive());
    EXPECT_EQ(director->rawImageCrossPopup->texture, config.textureCross);
    // The same event closes a prompt that is open, so the third call below opens a new one.
    director->EVENT_UI_EXIT();
    EXPECT_FALSE(director->IsEnableExitPopup());

    // The promotion is still configured, so being offline is the sole reason for the plain prompt.
    SetOutcome(Service::Internet, Outcome::Fail);
    director->EVENT_UI_EXIT();
    EXPECT_TRUE(director->exitRoot->IsActive());
}

TEST_F(Dialogs, SupportsCompensationIsOfferedToItsPlayerOnce) {
    JxGPGS::Static->Login();
    Settle();
    // No compensation is filed under this player yet, so the button stays hidden.
    director->LoginCallback(true);
    EXPECT_TRUE(director->buttonSettingNick->node->IsActive());
    EXPECT_FALSE(director->buttonSettingAS->node->IsActive());
    // Confirming without an offer must change nothing: the 10 gems are those the player already
    // had.
    director->ON_CLICK_SETTING_AS_CONFIRM_YES();
    EXPECT_EQ(inven->haveGem, 10);

    // Compensations are looked up by the nickname shown in the settings.
    QvData::Static->GetConfig().dictionaryCS[director->textSettingNick->GetText()] = {
        .seq = 3, .gem_replace = 300, .gem_add = 50, .princess_level = 9, .wave = 12};
    director->LoginCallback(true);
    EXPECT_TRUE(director->buttonSettingAS->node->IsActive());
    director->ON_CLICK_SETTING_AS_CONFIRM_YES();
    // The replacement sets the gems to 300. The 50 in gem_add are not put on top, which would have
    // given 350.
    EXPECT_EQ(inven->haveGem, 300);
    EXPECT_EQ(inven->princessLevel, 1) << "a level comes only with its experience";
    EXPECT_EQ(inven->waveCurrent, 12);

    // A further login with the same entry must not offer it again.
    director->LoginCallback(true);
    EXPECT_FALSE(director->buttonSettingAS->node->IsActive());
}

// Keeps the cloud service and its choice dialog at hand for tests that compare two saves.
class SaveChoice : public PhoneTest {
protected:
    // The cloud holds 1,500 gold and the device 1,499.
    void Offer() {
        inven->haveGold = 1500;
        // The backup is taken while the inventory holds 1500. Lowering the gold afterwards makes
        // the device differ from it by one.
        const std::string backup = cloud->saveData.DataToString();
        inven->haveGold = 1499;
        cloud->delegateGameLoad(backup);
    }

    // The path is relative to the dialog, as in "m_textGold/cloud".
    Ref<Text> Cell(const std::string& path) { return choice->node->Find(path)->Get<Text>(); }
    bool CanChooseCloud() { return choice->node->Find("buttons/cloud")->Get<Button>()->interactable; }

    Ref<QvCloudData> cloud = QvCloudData::Static;
    // Initialised from cloud, which therefore has to be declared first.
    Ref<Popup_SelectData> choice = cloud->m_selectData;
};

TEST_F(SaveChoice, MarksTheLargerValueEvenWhenBothReadTheSame) {
    Offer();
    EXPECT_EQ(Cell("m_textGold/cloud")->GetText(), "1.5K");
    EXPECT_EQ(Cell("m_textGold/device")->GetText(), "1.5K");
    // 1500 and 1499 are both shortened to 1.5K, so the mark has to come from the numbers and not
    // from the texts. The gems are equal, and neither side of them is marked.
    EXPECT_NE(Cell("m_textGold/cloud")->color, Color::White);
    for (const char* plain : {"m_textGold/device", "m_textGem/cloud", "m_textGem/device"})
        EXPECT_EQ(Cell(plain)->color, Color::White) << plain;
    EXPECT_TRUE(CanChooseCloud());
}

TEST_F(SaveChoice, ADamagedBackupCannotBeChosen) {
    // The text cannot be parsed. The dialog still opens, but the cloud's button is disabled, so
    // the device's save remains as the choice.
    cloud->delegateGameLoad("{damaged");
    EXPECT_TRUE(choice->node->IsActive());
    EXPECT_FALSE(CanChooseCloud());
}

TEST_F(SaveChoice, TheLoginGoesOnWithTheSaveThatWasConfirmed) {
    // Each round first picks the other save and cancels, so a choice that outlived its
    // cancellation would end with the wrong gold. Offer sets both amounts anew, which keeps the
    // second round independent of the first.
    for (const auto& [cloudChosen, gold] : {std::pair{false, 1499}, {true, 1500}}) {
        Offer();
        choice->ON_CLICK_SELECT_DATA(!cloudChosen);
        choice->ON_CLICK_SELECT_DATA_CANCEL();
        choice->ON_CLICK_SELECT_DATA(cloudChosen);
        // Selecting decides nothing yet: the login goes on comparing until the choice is saved.
        EXPECT_EQ(QvNetManager::Static->GetState(), NetManagerState::CLOUD_VS_LOCAL_DATA_COMPARE);
        choice->ON_CLICK_SELECT_DATA_SAVE();
        Settle();
        EXPECT_EQ(inven->haveGold, gold);
        EXPECT_FALSE(choice->node->IsActive());
        EXPECT_EQ(QvNetManager::Static->GetState(), NetManagerState::FINISH);
    }
}

} // namespace
} // namespace kv
