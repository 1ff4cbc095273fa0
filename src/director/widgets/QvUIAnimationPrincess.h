#pragma once

#include "battle/spells/QvSpell.h"

namespace kv {

class Animator;
class Model;

// The princess in close-up: her cut-in before a spell, and her tears at a defeat. The cut-in also paces the spell, with
// "EVENT_SPELL_EFFECT" and "EVENT_SPELL_END". Her node has to be active when the scene starts; she then hides it.
class QvUIAnimationPrincess : public Component {
    DECLARE_COMPONENT(QvUIAnimationPrincess, Component);

public:
    void EVENT_UI_PRINCESS_SPELL(QvSpellType spell);
    void EVENT_UI_PRINCESS_ANIMATION(const std::string& trigger);
    void EVENT_UI_PRINCESS_ENDING();
    void EVENT_UI_ENDING_EVENT_ENDED();
    void EVENT_GOTO_IDLE();

private:
    void OnCreate() override;
    void OnStart() override;
    void SetOnStage(bool onStage);
    Routine CoroutineSpellStart(QvSpellType spell);
    Routine CoroutineEnding();

    Ref<Animator> animControl;
    Ref<Node> tearRoot;
    std::string textureNormal; // skins of her model
    std::string textureEnding;

    std::vector<Ref<Model>> arrayRenderer;
    Ref<Model> materialPrincess;
    Vec3 initLocalScale = kOne;
    Vec3 initLocalPosition = kZero;
    QvSpellType CurSpell = QvSpellType::END;
};

} // namespace kv
