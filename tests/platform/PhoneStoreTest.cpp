#include "sdk/desktop/PhoneStore.h"

#include "engine/storage/Profile.h"
#include "support/EngineTest.h"

namespace kv::sdk {
namespace {

using testing::HasSubstr;
using testing::Not;

// The phone's file in a profile of its own. A folder where the file's new copy would go fails every save, as a full
// disk would.
class PhoneStoreTest : public EngineTest {
protected:
    void SetWritable(bool writable) {
        const std::filesystem::path draft = scratch / "profile" / "phone.json.new";
        if (writable)
            std::filesystem::remove(draft);
        else
            std::filesystem::create_directory(draft);
    }

    static std::string OnDisk() { return Profile::Read("phone.json").value_or(""); }

    const Profile profile{scratch / "profile"};
};

// A device id, a platform's token and a push token identify the phone: while the file cannot be written they hold for
// the launch, and the first write that succeeds saves them.
TEST_F(PhoneStoreTest, ValuesOfTheLaunchHoldWhileTheFileCannotBeWritten) {
    SetWritable(false);
    const std::string device = PhoneStore::Token("device.id");
    EXPECT_EQ(device.size(), 24u);
    EXPECT_EQ(PhoneStore::Token("device.id"), device);
    EXPECT_FALSE(PhoneStore::Set("games.account", "Robin Archer"));
    EXPECT_EQ(PhoneStore::Get("games.account"), "Robin Archer");
    EXPECT_FALSE(PhoneStore::Set("games.account", "Robin Archer")) << "the same value is still not on the disk";
    EXPECT_EQ(OnDisk(), "");

    SetWritable(true);
    EXPECT_TRUE(PhoneStore::Set("push.token", "123"));
    EXPECT_THAT(OnDisk(), HasSubstr(device));
    EXPECT_THAT(OnDisk(), HasSubstr("Robin Archer"));
    EXPECT_EQ(PhoneStore::Token("device.id"), device);
}

// The record of a charge exists on the disk or not at all: one that failed is not saved by a later write.
TEST_F(PhoneStoreTest, ARecordThatCouldNotBeWrittenIsForgotten) {
    ASSERT_TRUE(PhoneStore::SetIfSaved("purchases.open", "order-1"));
    SetWritable(false);
    EXPECT_FALSE(PhoneStore::SetIfSaved("purchases.open", "order-1 order-2"));
    EXPECT_EQ(PhoneStore::Get("purchases.open"), "order-1");
    EXPECT_FALSE(PhoneStore::SetIfSaved("purchases.first", "order-3"));
    EXPECT_EQ(PhoneStore::Get("purchases.first"), "");

    SetWritable(true);
    EXPECT_TRUE(PhoneStore::Set("device.id", "5"));
    EXPECT_THAT(OnDisk(), HasSubstr("order-1"));
    EXPECT_THAT(OnDisk(), Not(HasSubstr("order-2")));
    EXPECT_THAT(OnDisk(), Not(HasSubstr("order-3")));
}

} // namespace
} // namespace kv::sdk
