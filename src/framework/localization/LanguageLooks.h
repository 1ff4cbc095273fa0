#pragma once

#include "engine/Engine.h"
#include "engine/ui/Sprite.h"
#include "sdk/SystemLanguage.h"

// Components that choose their node's font or sprite by the selected language.
namespace kv {

class QvUISetFont : public Component {
    DECLARE_COMPONENT(QvUISetFont, Component);

public:
    void OnStart() override;
};

// The last entry for the language wins; without one the image keeps its sprite.
class QvUISpriteLocalize : public Component {
    DECLARE_COMPONENT(QvUISpriteLocalize, Component);

public:
    struct SpriteData {
        void Members(auto visit) {
            visit("language", language);
            visit("spriteApply", spriteApply);
        }

        SystemLanguage language = SystemLanguage::English;
        Sprite spriteApply;
    };

    void OnEnable() override;

private:
    std::vector<SpriteData> listSprite;
};

// Each language has the sprite at its own position; one more sprite serves the languages that are not listed.
class QvUILangauageSprite : public Component {
    DECLARE_COMPONENT(QvUILangauageSprite, Component);

public:
    void OnStart() override;

private:
    std::vector<SystemLanguage> listLanguage;
    std::vector<Sprite> listSprite;
};

} // namespace kv
