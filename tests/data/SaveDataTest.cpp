/*
 * Exercises saving end to end on a fixture that starts a game at a fixed UTC time, so timers and
 * day changes are exact. Progress goes from the inventory into a text and back, with damaged texts
 * tried as well. Per-account local info, daily mission counters, the XML export and the encryption
 * are each written and then read back. Most tests share the inventory that DataTest provides and
 * the `save` member; they overwrite the state after saving, so that only a real load can satisfy
 * the checks.
 */
#include "data/DataTest.h"
#include "data/GameSaveData.h"
#include "data/save/QvGameSaveXML.h"
#include "data/save/RSAUtil.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/Calendar.h"

namespace kv {
namespace {

class SaveData : public DataTest {
protected:
    SaveData() {
        Calendar::SetUtcNow({2026, 3, 1, 12});
        Calendar::SetZone({});
        Start();
    }

    // Gold and experience are beyond the 32-bit range, so a value narrowed on its way through the
    // text would show up in the comparison.
    void MakeProgress() {
        inven->SetPrincessLevel(12);
        inven->princessExp = 6'000'000'000;
        inven->haveGold = 7'000'000'000;
        inven->maxWave = 44;
        inven->AddWeapon(kOldGun, 2)->exclude = true;
        inven->AddSpecial(kHero, 1)->level = 1;
        inven->AddDefaultCannonWithIndex(3, 0);
        inven->AddCannonballWithSubId(3, 1)->level = 4;
    }

    GameSaveData save;
};

TEST_F(SaveData, TheProgressTextRestoresWhatItCarriesAndNothingElse) {
    MakeProgress();
    const QvInven::Unit gun = *inven->GetWeapon(kOldGun);
    const std::string text = save.DataToString();
    // Everything from here to the load is foreign to the text. The new gun must vanish because the
    // text carries the list of guns, while the nine squires and grade 2 must survive because it
    // carries neither.
    inven->SetInitValue();
    inven->AddWeapon(kNewGun, 1);
    inven->AddBullet(kSquire, 9);
    inven->SetCommanderGrade(2);

    ASSERT_TRUE(save.StringToData(text, false));
    EXPECT_EQ(save.DataToString(), text);
    EXPECT_EQ(inven->haveGold, 7'000'000'000);
    EXPECT_EQ(*inven->GetWeapon(kOldGun), gun);
    EXPECT_FALSE(inven->HaveWeapon(kNewGun));
    EXPECT_EQ(inven->GetCannonAttackPower(), 1 + 5);
    EXPECT_EQ(inven->GetUnusedAmmoQty(kSquire), 9);
    EXPECT_EQ(inven->commanderGrade, 2);
}

TEST_F(SaveData, ATextThatIsCutShortOrLacksAValueRestoresNothing) {
    MakeProgress();
    const std::string text = save.DataToString();
    inven->SetInitValue();
    const std::string newGame = save.DataToString();

    // Tries every proper prefix, from the empty text to one that lacks only its last character.
    for (size_t length = 0; length < text.size(); ++length)
        ASSERT_FALSE(save.StringToData(text.substr(0, length), false)) << length;
    // The quotes belong to the search term, so only whole names are replaced, not longer ones that
    // contain them.
    for (const char* key : {"\"wave\"", "\"cannon\"", "\"max_qty\"", "\"subIndex\""})
        EXPECT_FALSE(save.StringToData(ReplaceAll(text, key, "\"other\""), false)) << key;
    // A refused text must leave no half-restored state, neither in the stored text nor in the
    // inventory.
    EXPECT_EQ(SaveFile().RawText(), newGame);
    EXPECT_EQ(save.DataToString(), newGame);
}

TEST_F(SaveData, AnAccountNeverInheritsTheTipsOrTheAdTimerOfTheLast) {
    save.LoadLocalInfo(7);
    EXPECT_TRUE(save.dataInited);
    save.origin.tipFull = 3;
    save.SaveADDisplayTime();
    save.SaveLocalInfo(7);

    save.LoadLocalInfo(12);
    EXPECT_EQ(save.origin.tipFull, 0);
    EXPECT_EQ(save.GetRemainAdDisplayTime(), std::nullopt);
    // Deliberately the 3 that account 7 saved: a comparison with that account's values would find
    // no change and skip the write.
    save.origin.tipFull = 3;
    save.SaveLocalInfo(12);
    // Nothing has changed since the save for 12, so this one must write no key for 40.
    save.SaveLocalInfo(40);

    const SaveFile file(GameSaveData::LOCAL_INFO);
    EXPECT_EQ(file.Get<int>("12.tipFull"), 3) << "equal to the last account's, and written all the same";
    EXPECT_FALSE(file.Has("40.tipFull"));
    EXPECT_FALSE(file.Has("7.playTime")) << "only changes are written";

    GameSaveData nextLaunch;
    nextLaunch.LoadLocalInfo(7);
    EXPECT_EQ(nextLaunch.origin.tipFull, 3);
    EXPECT_EQ(nextLaunch.GetRemainAdDisplayTime(), "2:00");
}

TEST_F(SaveData, TheAdTimerCountsDownInWholeSeconds) {
    // The timer runs for 120 seconds and drops fractions: after 30.4 seconds 89.6 remain, shown as
    // 1:29. After 119.5 it still shows 0:00, and at 120 there is no text at all.
    const std::pair<double, std::optional<std::string>> cases[] = {{30.4, "1:29"}, {119.5, "0:00"}, {120, {}}};
    for (const auto& [elapsed, shown] : cases) {
        save.origin.lastAdDisplay = Calendar::Now() - TimeSpan::FromSeconds(elapsed);
        EXPECT_EQ(save.GetRemainAdDisplayTime(), shown);
    }
}

TEST_F(SaveData, MissionCountersLastUntilTheDayChanges) {
    inven->SetDailyMissionProgressCount(2, 4);
    save.SaveDailyMissionStatus();
    // Index 2 is stored under number 3, as the keys count from 1.
    EXPECT_EQ(Preferences::GetString("_DAILY_MISSION_PROGRESS_3_ecoded"), "4");
    inven->SetDailyMissionProgressCount(2, 0);
    save.LoadDailyMissionStatus();
    EXPECT_EQ(inven->GetDailyMissionProgressCount(2), 4);

    // Only twelve hours later, but past midnight: the date decides, not the time elapsed.
    Calendar::SetUtcNow({2026, 3, 2});
    save.LoadDailyMissionStatus();
    EXPECT_EQ(inven->GetDailyMissionProgressCount(2), 0);
    EXPECT_EQ(inven->DailyMissionLastRecordedDay, "20260302");

    // Written directly through Preferences, this value must come back as it stands instead of
    // giving way to the default.
    Preferences::SetString("OLD", "bare");
    EXPECT_EQ(GameSaveData::GetString("OLD", "EMPTY"), "bare");
}

TEST_F(SaveData, TheExportListsTheRosterAndTheBalls) {
    MakeProgress();
    QvGameSaveXML::Save();
    const auto exported = XmlNode::Parse(Profile::Read(QvGameSaveXML::kFileName).value_or(""));
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->Child("HAVE_GOLD")->InnerText(), "7000000000");
    EXPECT_EQ(exported->Descendants("DATA_UNIT").size(), 3);
    EXPECT_EQ(exported->Descendants("DATA_CANNON_BALL").back()->InnerText(), "4");
    EXPECT_EQ(QvGameSaveXML::Utf8ToUtf16("기사 é"), u"기사 é");
}

TEST_F(SaveData, EncryptionRoundTripsAndRefusesWhatItCannotHandle) {
    const VantorGuard::RSAUtil rsa;
    EXPECT_EQ(rsa.Decryption(rsa.Encryption("기사 1200").value_or("")), "기사 1200");
    EXPECT_EQ(rsa.Encryption(std::string(300, 'x')), std::nullopt);
    EXPECT_EQ(rsa.Decryption("no cipher"), std::nullopt);
}

} // namespace
} // namespace kv
