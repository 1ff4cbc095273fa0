// The change of scenery when a wave has another theme than the one on show.

#include "data/QvData.h"
#include "director/QvGameMaster.h"
#include "engine/render/Model.h"
#include "engine/tween/Tween.h"
#include "framework/JxEventListener.h"

namespace kv {

// Swaps the scenery and the foothold skin behind a cover when the current wave has a new theme.
// CoroutineChangeTile times the cover and SwapTheme makes the change under it, while
// EVENT_APPLY_FOOTHOLD_TEXTURE gives a single model the skin of the theme in force.
COMPONENT_SECTION(QvGameMaster, FloorTheme, METHOD(EVENT_APPLY_FOOTHOLD_TEXTURE))

namespace {

constexpr float kFadeSeconds = 1;
// Counted from the start of the fade: the cover is opaque after 1 second and stays so for another
// before the swap.
constexpr float kCoveredAfter = 2;
constexpr float kBonusCoveredAfter = 0.75f;

// The theme indexes both arrays, so the shorter one sets the limit.
bool HasTheme(const QvGameMaster& director, int theme) {
    return theme >= 0 &&
           size_t(theme) < std::min(director.arrayLevelGrahpic.size(), director.arrayLevelFoothold.size());
}

// The index changes here, not when the cover lifts: the new wave's first rows are made in between.
void SwapTheme(QvGameMaster& director, int theme) {
    // Hides every scenery instead of just the old one, so the previous index need not be valid.
    for (const Ref<Node>& scenery : director.arrayLevelGrahpic)
        scenery->Hide();
    director.currentTileSet = theme;
    JxEventListener::Broadcast("EVENT_APPLY_FOOTHOLD_MATERIAL", director.arrayLevelFoothold[size_t(theme)]);

    const Ref<Node> scenery = director.arrayLevelGrahpic[size_t(theme)];
    scenery->SetLocalPosition(kZero);
    scenery->Show();
}

} // namespace

Routine QvGameMaster::CoroutineChangeTile() {
    const int theme = QvData::Static->GetWaveTheme(currentWave);
    if (theme == currentTileSet || !HasTheme(*this, theme))
        co_return;

    // The bonus cover is shown without a fade made here and lasts 1.75 seconds in all, against 3
    // for the ordinary one.
    if (QvData::Static->GetWaveType(currentWave) == QvCSVParserStage::Wave_Type::BONUS) {
        tileChangeBonus->Show();
        co_await Seconds(kBonusCoveredAfter);
        SwapTheme(*this, theme);
        co_await Seconds(kFadeSeconds);
        tileChangeBonus->Hide();
    } else {
        imageTileChange->Show();
        AlphaTween::Begin(imageTileChange, {.from = 0.0f, .to = 1, .duration = kFadeSeconds});
        co_await Seconds(kCoveredAfter);
        SwapTheme(*this, theme);
        AlphaTween::Begin(imageTileChange, {.to = 0, .duration = kFadeSeconds});
        co_await Seconds(kFadeSeconds);
        imageTileChange->Hide();
    }
}

void QvGameMaster::EVENT_APPLY_FOOTHOLD_TEXTURE(Ref<Model> materialFoothold) {
    // The index is checked again because a model may ask before a valid theme has been set.
    if (materialFoothold && HasTheme(*this, currentTileSet))
        materialFoothold->SetSkin(arrayLevelFoothold[size_t(currentTileSet)]);
}

} // namespace kv
