/*
 * Calls the cloud's load callback directly and checks what the login is told and when a backup
 * replaces the inventory. A listener component stands in for the login and keeps the last state it
 * heard as text. The backup string is made from the inventory itself, which is then reset, so the
 * two sides differ in known ways. Loading only opens the choice screen; the inventory changes once
 * UpdateCloudToLocal is called.
 */
#include "data/DataTest.h"
#include "data/QvCloudData.h"
#include "framework/JxEventListener.h"
#include "platform/QvNetManager.h"

namespace kv {

// Hears what the login would.
class LoginListener : public Component {
    DECLARE_COMPONENT(LoginListener, Component);

public:
    void OnCreate() override {
        // The events are given by name, and the handlers carry the same names and are registered
        // with COMPONENT below.
        JxEventListener::AddListeners(this,
                                      {"EVENT_NET_MANAGER_CHANGE_STATE", "EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT"});
    }
    void EVENT_NET_MANAGER_CHANGE_STATE(QvNetManager::State state) { heard = EnumName(state); }
    // The suffix tells this event from the plain one when both carry the same state.
    void EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT(QvNetManager::State state) { heard = EnumName(state) + " at once"; }

    std::string heard;
};

COMPONENT(LoginListener, METHOD(EVENT_NET_MANAGER_CHANGE_STATE), METHOD(EVENT_NET_MANAGER_CHANGE_STATE_AND_NEXT))

namespace {

class CloudCopy : public DataTest {
protected:
    CloudCopy() {
        Start();
        login = Spawn("{QvApplication: {}, LoginListener: {}}")->Get<LoginListener>();
        // The choice screen starts inactive, so IsActive later shows whether the callback opened
        // it.
        choice = Spawn("{QvCloudData: {m_selectData: choice}, children: [{name: choice, active: false, "
                       "Popup_SelectData: {}}]}")
                     ->Find("choice");
        cloud = QvCloudData::Static;
    }

    Ref<LoginListener> login;
    Ref<Node> choice;
    Ref<QvCloudData> cloud;
};

TEST_F(CloudCopy, WithoutABackupThereIsNothingToChoose) {
    cloud->delegateGameLoad(std::nullopt);
    EXPECT_EQ(login->heard, "CLOUD_FAIL");
    cloud->delegateGameLoad("");
    EXPECT_EQ(login->heard, "USER_DATA_SYNC_TRY at once");
    EXPECT_FALSE(choice->IsActive());
}

TEST_F(CloudCopy, ABackupStandsBesideTheInventoryUntilItIsChosen) {
    inven->SetPrincessLevel(9);
    inven->AddWeapon(kNewGun, 3)->exclude = true;
    inven->AddSpecial(kHero, 1)->level = 1;
    inven->AddDefaultCannon(0);
    // Taken while the inventory is at princess level 9, before SetInitValue puts it back to a new
    // game.
    const std::string backup = cloud->saveData.DataToString();
    inven->SetInitValue();
    inven->challengeRecent2 = 40;

    // Below a hidden node the screen is switched on without filling its labels, of which it has none here.
    choice->SetParent(Spawn("{active: false}"));
    cloud->delegateGameLoad(backup);
    EXPECT_EQ(login->heard, "CLOUD_VS_LOCAL_DATA_COMPARE");
    EXPECT_TRUE(choice->IsActive());
    // Three knights in the new gun and one in the starter gun. The excluded gun counts too, the
    // hero does not.
    EXPECT_EQ(cloud->GetHaveKnight(), 4);
    // At the backup's level 1 the power would be 115.
    EXPECT_EQ(cloud->GetSpKnightAttackPower(), 100) << "at the inventory's level, not the backup's";
    EXPECT_EQ(cloud->GetCannonAttackPower(), 1);
    EXPECT_EQ(inven->princessLevel, 1);

    cloud->UpdateCloudToLocal();
    EXPECT_EQ(inven->princessLevel, 9);
    EXPECT_EQ(inven->GetWeaponLevel(kHero), 1);
    // The copy leaves this value alone, although it was set after the backup was made.
    EXPECT_EQ(inven->challengeRecent2, 40);
}

} // namespace
} // namespace kv
