/*
 * Applies the selected language to a node's font or sprite, and leaves the node as it is when its
 * Text or Image or the shared data is absent. Two components look once at start, the other
 * whenever it is enabled.
 */
#include "framework/localization/LanguageLooks.h"

#include "data/QvConfig.h"
#include "data/QvData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kv {

COMPONENT(QvUISetFont)
COMPONENT(QvUISpriteLocalize, FIELD(listSprite))
COMPONENT(QvUILangauageSprite, FIELD(listLanguage), FIELD(listSprite))

void QvUISetFont::OnStart() {
    constexpr size_t kDefaultFont = 0, kKoreanFont = 1;
    const Ref<Text> text = node->Get<Text>();
    if (!text || !QvData::Static || !QvConfig::Static)
        return;
    const size_t index = QvData::Static->languageSelected == SystemLanguage::Korean ? kKoreanFont : kDefaultFont;
    if (index < QvConfig::Static->arrayFont.size())
        text->SetFont(QvConfig::Static->arrayFont[index]);
}

void QvUISpriteLocalize::OnEnable() {
    const Ref<Image> image = node->Get<Image>();
    if (!image || !QvData::Static)
        return;
    for (const SpriteData& entry : listSprite) {
        if (entry.language == QvData::Static->languageSelected)
            image->sprite = entry.spriteApply;
    }
}

void QvUILangauageSprite::OnStart() {
    const Ref<Image> image = node->Get<Image>();
    if (!image || !QvData::Static)
        return;
    // An unlisted language gives the list's size as index. With two languages and three sprites
    // that is 2, the extra sprite; with only two sprites the image stays unchanged.
    const auto index = size_t(std::ranges::find(listLanguage, QvData::Static->languageSelected) - listLanguage.begin());
    if (index < listSprite.size())
        image->sprite = listSprite[index];
}

} // namespace kv
