#include "data/QvData.h"
#include "engine/core/Resources.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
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
constexpr float kClearance = 2; // a character nearer than this to an outline touches it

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

// How far the outline of a sliced sprite reaches in from its left, top, right and bottom edges, its shadow included:
// along the middle of each edge, the pixels that are nearly clear and then those of the outline's own colour, up to
// where the fill begins.
Vec4 OutlineOf(const Sprite& sprite) {
    constexpr int kClear = 128, kSameColour = 12;
    const Bitmap picture = sprite.Rasterise(0);
    const auto depth = [&](Vec2 from, Vec2 step) {
        const auto at = [&](int i) -> const Pixel& {
            const Vec2 point = from + step * float(i);
            return picture.At(int(point.x), int(point.y));
        };
        const int across = int(std::abs(step.x) * float(picture.width) + std::abs(step.y) * float(picture.height));
        int i = 0;
        while (i < across / 2 && at(i).a < kClear)
            ++i;
        const Pixel outline = at(i);
        const auto same = [&](const Pixel& pixel) {
            return std::abs(pixel.r - outline.r) + std::abs(pixel.g - outline.g) + std::abs(pixel.b - outline.b) <
                   kSameColour;
        };
        const int clear = i;
        while (i < across / 2 && same(at(i)))
            ++i;
        return float(i < across / 2 ? i : clear); // a picture of one colour has no outline
    };
    const Vec2 size(float(picture.width), float(picture.height)), middle = (size - 1.0f) / 2.0f;
    return {depth({0, middle.y}, {1, 0}), depth({middle.x, 0}, {0, 1}), depth({size.x - 1, middle.y}, {-1, 0}),
            depth({middle.x, size.y - 1}, {0, -1})};
}

// The text of a bubble, a pill or any other framed picture keeps its characters clear of the frame's outline, though
// the layout found them room in their box: a box may reach over the outline, and the characters of Chinese and
// Japanese stand taller than the capitals that lines are centred on.
// Which of its edges the text's characters come near, or none.
std::string_view EdgeOfFrameTouched(Text& text) {
    const std::vector<Text::GlyphBox> glyphs = text.GlyphBoxes();
    const Ref<Node> parent = text.node->Parent();
    const Ref<Image> frame = parent ? parent->Get<Image>() : nullptr;
    // A tag turned aslant, such as a "new", is stuck across its frame's corner on purpose.
    const bool aslant = text.node->LocalRotation() != Quat(1, 0, 0, 0);
    if (aslant || !frame || !frame->sprite || frame->sprite.Border() == Vec4(0))
        return {};
    // Where the frame is smaller than its corners, the outline shrinks with them.
    const Area area = Rect::AreaOf(*parent);
    const Vec4 border = frame->sprite.Border();
    const Vec2 corners(border.x + border.z, border.y + border.w);
    const float scale = std::min({1.0f, area.Size().x / corners.x, area.Size().y / corners.y});
    const Area room = area.Inset(OutlineOf(frame->sprite) * scale + kClearance);
    const Vec2 offset(text.node->LocalPosition()); // from the frame's space to the text's
    if (!area.Contains(Rect::AreaOf(*text.node).Center() + offset))
        return {}; // written beside the frame, as a caption under a tile
    for (const Text::GlyphBox& glyph : glyphs) {
        const Area shape{glyph.shape.min + offset, glyph.shape.max + offset};
        const std::pair<bool, std::string_view> edges[] = {{shape.max.y > room.max.y, "top"},
                                                           {shape.min.y < room.min.y, "bottom"},
                                                           {shape.min.x < room.min.x, "left"},
                                                           {shape.max.x > room.max.x, "right"}};
        for (const auto& [touches, edge] : edges) {
            if (touches)
                return edge;
        }
    }
    return {};
}

std::string FaultOf(Text& text) {
    const TextLayout& layout = text.Fitted();
    const Vec2 box = Rect::AreaOf(*text.node).Size();
    if (layout.overflows)
        return fmt::format("leaves its box of {:.0f}x{:.0f}", box.x, box.y);
    if (!layout.missing.empty())
        return fmt::format("lacks U+{:04X}", uint32_t(layout.missing.front()));
    if (const std::string_view edge = EdgeOfFrameTouched(text); !edge.empty())
        return fmt::format("touches the {} of the outline of {}", edge, text.node->Parent()->Path());
    return {};
}

void Inspect(Text& text, Misfits& misfits) {
    const std::string fault = FaultOf(text);
    if (fault.empty())
        return;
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
    const std::string path = words.Text();
    const std::filesystem::path file = words.Text();
    if (file.extension() != ".png")
        Fail("a picture is saved as a PNG file, FILE.png, not '{}'", file.string());
    session.Run(fmt::format("until shown:{} == true", path));
    session.Wait(kSettlingSeconds);
    session.SaveShot(file);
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

// The game reads the player's language as it boots; a choice stored later would be read only at the next launch.
void StoreLanguage(Session& session, Words& words) {
    const std::string name = words.Text();
    if (session.FramesPlayed() > 0)
        Fail("the game read its language as it started: `language {}` goes before anything plays in a launch, as the "
             "first line or the first after a relaunch",
             name);
    for (const SystemLanguage language : TableLanguages()) {
        if (EnumName(language) == name)
            return Preferences::SetInt(kLanguageKey, int(language));
    }
    Fail("the string table has no such column");
}

// An entry of the list begins with the language that it was seen in.
bool IsMisfitList(const std::string& value) {
    return std::ranges::any_of(TableLanguages(),
                               [&](SystemLanguage language) { return value.starts_with(EnumName(language) + " "); });
}

std::string ListShownMisfits(Session&, const std::string&) {
    const Misfits misfits = ShownMisfits();
    return misfits.empty() ? "none" : fmt::to_string(fmt::join(misfits, "\n"));
}

const Lines lines{
    {"all_labels", "in every language, the table's texts fit the scene and all templates, hidden panels too",
     CheckAllScreens},
    {"glyphs FONT [FONT ...]", "those fonts draw every character of the string table", CheckGlyphs},
    {"language NAME",
     "the player has chosen that language (German): the first line of a launch, before anything plays; later in a "
     "launch it fails, as the game has read its language by then",
     StoreLanguage},
    {"picture PATH FILE.png",
     "waits for that panel to pop in and takes a shot; fails if a text leaves its box, comes within two pixels of "
     "the outline of the bubble or pill it is written on, covers another text or a meter, or is cut by a later "
     "screen's picture",
     TakePicture},
};

const Probes probes{
    {"misfits",
     "the shown texts that leave their box, touch the outline of their bubble or pill, lack a glyph, cover another "
     "text or a meter, or are cut by a later screen's picture, or none",
     ListShownMisfits,
     Readings::NoneOr("a line for each, as \"English PATH: TEXT leaves its box of WxH\"", IsMisfitList)},
};

} // namespace
} // namespace kv::playtest
