#include "data/QvData.h"
#include "engine/core/Resources.h"
#include "engine/core/ScopeExit.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/QvApplication.h"
#include "framework/localization/LanguageLooks.h"
#include "framework/localization/QvUITextFromTable.h"
#include "playtest/Probe.h"
#include "playtest/Session.h"
#include "playtest/lines/Overlaps.h"

#include <set>

namespace kv::playtest {
namespace {

constexpr float kSettlingSeconds = 0.7f;

using Misfits = std::set<std::string>;

std::vector<std::string> StringTableRows() {
    return Split(Resources::Text("Data/string.csv"), "\n");
}

std::vector<SystemLanguage> TableLanguages() {
    const std::vector<std::string> columns = Split(StringTableRows().front(), ",");
    std::vector<SystemLanguage> languages;
    for (int code = 0; code < int(SystemLanguage::Unknown); ++code) {
        if (std::ranges::find(columns, EnumName(SystemLanguage(code))) != columns.end())
            languages.push_back(SystemLanguage(code));
    }
    return languages;
}

void Inspect(Text& text, Misfits& misfits) {
    const TextLayout& layout = text.Fitted();
    if (!layout.overflows && layout.missing.empty())
        return;
    const Vec2 box = Rect::AreaOf(*text.node).Size();
    const std::string fault = layout.overflows ? fmt::format("leaves its box of {:.0f}x{:.0f}", box.x, box.y)
                                               : fmt::format("lacks U+{:04X}", uint32_t(layout.missing.front()));
    misfits.insert(fmt::format("{} {}: \"{}\" {}", EnumName(QvData::Static->languageSelected), text.node->Path(),
                               ReplaceAll(text.GetText(), "\n", "/n"), fault));
}

void FailOn(const Misfits& misfits) {
    if (!misfits.empty())
        Fail("\n  {}", fmt::join(misfits, "\n  "));
}

Misfits ShownMisfits() {
    Misfits misfits;
    for (const Ref<Node>& root : Scene::Roots()) {
        for (const Ref<Text>& text : root->GetAllInChildren<Text>()) {
            if (text->IsLive())
                Inspect(*text, misfits);
        }
    }
    for (const std::string& overlap : ShownOverlaps())
        misfits.insert(fmt::format("{} {}", EnumName(QvData::Static->languageSelected), overlap));
    return misfits;
}

void TakePicture(Session& session, Words& words) {
    session.Run(fmt::format("until shown:{} == true", words.Text()));
    session.Wait(kSettlingSeconds);
    session.SaveShot(words.Text());
    FailOn(ShownMisfits());
}

void ShowWholeTree(Node& node) {
    node.Show();
    for (const auto& child : node.OwnedChildren())
        ShowWholeTree(*child);
}

// Copies of the scene and of every template, with all their panels open. Below a hidden node none of them comes alive.
Ref<Node> CopyAllScreens() {
    std::vector<Ref<Node>> originals = Scene::Roots();
    std::ranges::copy(Templates::InFolder(""), std::back_inserter(originals));
    const Ref<Node> copies = Node::Create("all");
    copies->Hide();
    for (const Ref<Node>& original : originals) {
        if (original->GetInChildren<Text>(Search::All))
            ShowWholeTree(*Instantiate(original, copies));
    }
    return copies;
}

// What the labels would do on coming alive in that language.
void Translate(Node& screens, SystemLanguage language) {
    QvData::Static->languageSelected = language;
    QvUITextFromTable::FollowLanguage(language);
    for (const Ref<QvUITextFromTable>& label : screens.GetAllInChildren<QvUITextFromTable>(Search::All))
        label->SetString(label->tableId);
    for (const Ref<QvUISetFont>& chooser : screens.GetAllInChildren<QvUISetFont>(Search::All))
        chooser->OnStart();
    for (const Ref<Layout>& layout : screens.GetAllInChildren<Layout>(Search::All))
        layout->Arrange();
}

void CheckAllScreens(Session&, Words&) {
    const Ref<Node> screens = CopyAllScreens();
    const ScopeExit restore([screens, selected = QvData::Static->languageSelected] {
        Translate(*screens, selected);
        screens->Destroy();
    });
    Misfits misfits;
    for (const SystemLanguage language : TableLanguages()) {
        Translate(*screens, language);
        for (const Ref<QvUITextFromTable>& label : screens->GetAllInChildren<QvUITextFromTable>(Search::All)) {
            if (label->tableId > 0)
                Inspect(*label->node->Get<Text>(), misfits);
        }
    }
    FailOn(misfits);
}

void CheckGlyphs(Session&, Words& words) {
    Misfits misfits;
    while (!words.IsEmpty()) {
        const TextFormat format{.font = Font::Named(words.Text()), .wrap = false};
        for (const std::string& row : StringTableRows()) {
            for (const char32_t character : LayOutText(row, format, Vec2(0)).missing)
                misfits.insert(fmt::format("{} lacks U+{:04X} of text {}", format.font.Name(), uint32_t(character),
                                           row.substr(0, row.find(','))));
        }
    }
    FailOn(misfits);
}

void StoreLanguage(Session&, Words& words) {
    const std::string name = words.Text();
    for (const SystemLanguage language : TableLanguages()) {
        if (EnumName(language) == name)
            return Preferences::SetInt(kLanguageKey, int(language));
    }
    Fail("the string table has no such column");
}

std::string ListShownMisfits(Session&, const std::string&) {
    const Misfits misfits = ShownMisfits();
    return misfits.empty() ? "none" : fmt::to_string(fmt::join(misfits, "\n"));
}

const Lines lines{
    {"all_labels", "in every language, the table's texts fit the scene and all templates, hidden panels too",
     CheckAllScreens},
    {"glyphs FONT [FONT ...]", "those fonts draw every character of the string table", CheckGlyphs},
    {"language NAME", "as the first line of a launch: the player has chosen that language (German)", StoreLanguage},
    {"picture PATH FILE.png",
     "waits for that panel to pop in and takes a shot; fails if a text leaves its box or covers another text or a "
     "meter",
     TakePicture},
};

const Probes probes{
    {"misfits", "the shown texts that leave their box, lack a glyph or cover another text or a meter, or none",
     ListShownMisfits},
};

} // namespace
} // namespace kv::playtest
