/*
 * Feeds raw input to three readers of stored text: the save's text form, the files of a profile
 * and a CSV table. The first target checks what the reader reports against what it did. The other
 * two just drive the code, so they find what breaks on the way.
 */
#include "data/GameSaveData.h"
#include "engine/Engine.h"
#include "engine/core/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Profile.h"
#include "framework/tables/JxCSVLoader.h"
#include "fuzz/Target.h"

#include <fstream>

namespace kv::fuzz {
namespace {

const Target cloudText("cloud_text", [](std::string_view input) {
    [[clang::no_destroy]] static const Engine engine;
    [[maybe_unused]] static const Ref<Node> global = Instantiate(Templates::Get("01.Global"));

    GameSaveData save;
    const std::string before = save.DataToString();
    save.StringToData(input, true);
    // The text was taken before both calls, so a change made by the first one counts too when the
    // second refuses.
    if (!save.StringToData(input, false) && save.DataToString() != before)
        Finding("a text that was refused changed the inventory");
    if (!save.StringToData(before, false))
        Finding("the game's own text was refused");
});

const Target saveFiles("save_files", [](std::string_view input) {
    const Engine engine;
    Profile::Write("preferences.json", input);
    Profile::Write(GameSaveData::LOCAL_INFO, input);

    Preferences::SetInt("LANGUAGE", Preferences::GetInt("LANGUAGE"));
    Preferences::SetString("IOS_GUID_NEWGUID", Preferences::GetString("IOS_GUID_NEWGUID"));
    Preferences::Flush();

    GameSaveData save;
    save.LoadLocalInfo(1);
    save.SaveLocalInfo(1);
});

const Target tables("tables", [](std::string_view input) {
    static const Resources::Overlay overlay(Scratch());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // table loads.
    std::ofstream(Scratch() / "table.csv", std::ios::binary) << input;

    // Tables ship with the game, so a faulty one is rightly an error; it just may not crash.
    const Log::Sink strict = Log::Redirect([](Log::Level, std::string_view) {});
    JxCSVLoader table;
    table.Load("table");
    table.Load("table", 1, true);
    for (const int32_t id : table.GetKeys()) {
        for (const char* column : {"id", "Power", "Prefabs", ""}) {
            table.GetDataInt(id, column);
            table.GetDataStr(id, column);
        }
    }
    // Without this, the silent sink would stay for later inputs and hide their errors.
    Log::Redirect(strict);
});

} // namespace
} // namespace kv::fuzz
