/*
 * Copies the live inventory into plain records, turns them into XML and writes the text to a file
 * of the profile. The copy goes one way: nothing here changes the inventory.
 */
#include "data/save/QvGameSaveXML.h"

#include "data/QvInven.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"

namespace kv {

void QvGameSaveXML::Save() {
    const QvInven& inven = *QvInven::Static;
    DATA data;
    data.LEVEL = inven.princessLevel;
    data.EXP = inven.princessExp;
    data.HAVE_GEM = inven.haveGem;
    data.HAVE_GOLD = inven.haveGold;
    data.RECENT_WAVE = inven.maxWave;
    data.RECENT_CHALLENGE1 = inven.challengeRecent1;
    data.RECENT_CHALLENGE2 = inven.challengeRecent2;
    data.RECENT_CHALLENGE3 = inven.challengeRecent3;
    data.RECENT_CHALLENGE4 = inven.challengeRecent4;
    data.RECENT_CHALLENGE5 = inven.challengeRecent5;
    // Only the id and level of a unit are exported. The reserve and exclude lists stay empty but
    // still appear as elements.
    for (const auto& [id, unit] : inven.listWeapon)
        data.listUnit.push_back({id, unit->level});
    for (const auto& cannon : inven.listCannon) {
        DATA_CANNON& exported = data.listCannon.emplace_back();
        exported.SLOT = cannon->cannonSlot;
        for (const auto& ball : cannon->GetBallList())
            exported.listCannonball.push_back({ball->level});
    }
    SaveToXMLFile(SerializeObject(data));
}

void QvGameSaveXML::SaveToXMLFile(std::string_view inXmlData) {
    if (Profile::Write(kFileName, inXmlData))
        Log::Debug("File written.");
}

void QvGameSaveXML::Clear() {
    // Deletes a preference; the XML file stays.
    Preferences::Delete(saveKey);
}

// Sends nothing: it converts a fixed text, drops the result and waits one frame.
Routine QvGameSaveXML::Upload() {
    std::ignore = Utf8ToUtf16("This is some test data");
    co_await NextFrame();
}

// The char8_t string makes the path read its input as UTF-8 on every platform.
std::u16string QvGameSaveXML::Utf8ToUtf16(std::string_view utf8String) {
    // A path is the standard library's only converter between encodings that is not deprecated.
    return std::filesystem::path(std::u8string(utf8String.begin(), utf8String.end())).u16string();
}

} // namespace kv
