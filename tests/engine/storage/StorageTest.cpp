/*
 * Exercises what is kept on disk: preferences, save files, the profile folder beneath them, and
 * settings with their overrides. The tests damage files, kill a writing process and cap the file
 * size, then read back what remains. A Profile object must exist before anything is stored, since
 * the static Read and Write work in its folder.
 */
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Preferences, OutlastTheRunInAPrivateFile) {
    const TemporaryFolder folder;
    const Profile profile(folder.Path());
    {
        // The inner block is one whole run: the engine ends at its closing brace, and the second
        // engine has only the file to read from.
        const Engine firstRun;
        Preferences::SetInt("LANGUAGE", 23);
        // Pausing must write the preferences at once, so the file is read while the engine still
        // runs. The next value is set after that and relies on the engine's end to be stored.
        Engine::SetPaused(true);
        EXPECT_THAT(*Profile::Read("preferences.json"), HasSubstr("LANGUAGE"));
        Preferences::SetString("guest", "한 \"id\"\n");
    }
    const Engine secondRun;
    EXPECT_EQ(Preferences::GetInt("LANGUAGE"), 23);
    EXPECT_EQ(Preferences::GetString("guest"), "한 \"id\"\n");
    // A stored string isn't converted to a number; the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("guest", -1), -1);
    EXPECT_EQ(fs::status(folder.Path() / "preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

class StorageTest : public EngineTest {
protected:
    const Profile profile{scratch / "profile"};
};

TEST_F(StorageTest, DamagedFilesAreSetAsideAndReported) {
    // One text is cut off, the other is valid JSON but not a map.
    for (const char* damage : {"{\"gold\": 1", "[]"}) {
        Profile::Write("save", damage);
        SaveFile file("save");
        EXPECT_FALSE(file.Exists());
        // Puts a new save in place of the damaged one. The second damaged file then has to take a
        // numbered name, leaving the first intact.
        file.Save();
    }
    EXPECT_EQ(Profile::Read("save.damaged"), "{\"gold\": 1");
    EXPECT_EQ(Profile::Read("save.damaged-2"), "[]");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("save.damaged"), HasSubstr("save.damaged-2")));
}

TEST_F(StorageTest, RawTextCarriesTypedValuesAndABadOneChangesNothing) {
    SaveFile here("here");
    // Too large for 32 bits, so a narrower type on the way would show.
    here.Set("gold", int64_t(5'000'000'000));
    here.Set("saved", DateTime(2026, 3, 1, 12));
    SaveFile there;
    there.Set("old", 1);
    there.SetRawText(here.RawText());
    // The text set just before must survive this failure, as must the removal of "old", which it
    // replaced.
    EXPECT_THROW(there.SetRawText("not a save"), StorageError);
    there.Save();

    const SaveFile reread;
    EXPECT_EQ(reread.Get<int64_t>("gold"), 5'000'000'000);
    EXPECT_EQ(reread.Get<DateTime>("saved"), DateTime(2026, 3, 1, 12));
    EXPECT_EQ(reread.Get("old", 7), 7);
    EXPECT_THROW(reread.Get<int>("old"), StorageError);
    EXPECT_THROW(reread.Get<int>("saved"), StorageError);
}

TEST_F(StorageTest, AKillDuringASaveLeavesTheOldFileOrTheNew) {
    // Different letters and lengths make a shortened or mixed file equal to neither version.
    const std::string versions[] = {std::string(2'000'000, 'a'), std::string(1'000'000, 'b')};
    Profile::Write("save", versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child loops until it is killed, so it never gets back into the test code.
        if (writer == 0) {
            for (int turn = 1;; ++turn)
                Profile::Write("save", versions[turn % 2]);
        }
        // Waits from 0 to 13.3 milliseconds let the kill strike at different stages of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        kill(writer, SIGKILL);
        // Waits until the child is gone, so nothing writes while the file is read.
        waitpid(writer, nullptr, 0);
        const std::optional<std::string> found = Profile::Read("save");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << "round " << round;
    }
}

TEST_F(StorageTest, ASaveThatDoesNotFitKeepsTheOldFile) {
    Profile::Write("save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops, because a process may raise that again up to the hard one.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the oversized write fail with an
    // error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Profile::Write("save", std::string(200, 'x'));
    // Restored before the checks, since the limit applies to every file the process writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(Profile::Read("save"), "old");
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(StorageTest, AProfileThatCannotBeUsedIsRefusedWithItsCause) {
    // The fixture already holds this folder, and even the same process may not open it twice.
    // Neither refusal changes the current folder.
    EXPECT_THAT([&] { Profile(scratch / "profile"); }, ThrowsMessage<StorageError>(HasSubstr("another copy")));
    EXPECT_THAT([] { Profile("/dev/null/profile"); }, ThrowsMessage<StorageError>(HasSubstr("Not a directory")));
    EXPECT_EQ(Profile::Folder(), scratch / "profile");
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, OverridesReplaceOnlyTheirKeysAndMistakesNameTheirLine) {
    // These values define which keys exist and what kind each holds; the overrides are checked
    // against them.
    WriteContent("settings.yaml", "window: {height: 0, full: false}\nname: x");
    Settings::Apply(Data::Parse("window: {height: 800}", "mine"));
    EXPECT_EQ(Settings::Get<int>("window.height"), 800);
    EXPECT_FALSE(Settings::Get<bool>("window.full"));

    const std::pair<const char*, const char*> mistakes[] = {
        {"window:\n  hieght: 1", "mine:2: unknown setting 'hieght'"},
        {"window:\n  height: tall", "mine:2: expected an integer, not 'tall'"},
        {"window: 3", "mine:1: expected a map"},
        {"name: [a]", "mine:1: expected a single value"},
    };
    for (const auto& [text, message] : mistakes)
        EXPECT_THAT([&] { Settings::Apply(Data::Parse(text, "mine")); }, ThrowsMessage<DataError>(message));
}

} // namespace
} // namespace kv
