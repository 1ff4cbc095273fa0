#include "battle/spells/QvSpell.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"
#include "framework/JxEventListener.h"

namespace kv {

// Washes the field with colour for a moment: when the princess is hurt, and to hide the cuts to and from the night sky
// of the meteor shower.
class ScreenFlash : public Component {
    DECLARE_COMPONENT(ScreenFlash, Component);

public:
    void EVENT_PRINCESS_DAMAGE();
    void EVENT_PRINCESS_SKILL(bool begins, QvSpellType spell);

private:
    void OnCreate() override;
    Routine Flash(Ref<Node> wash);

    Ref<Node> hurt;
    Ref<Node> nightfall;
    bool isNight = false;
};

COMPONENT(ScreenFlash, FIELD(hurt), FIELD(nightfall), METHOD(EVENT_PRINCESS_DAMAGE), METHOD(EVENT_PRINCESS_SKILL))

void ScreenFlash::OnCreate() {
    JxEventListener::AddListeners(this, {"EVENT_PRINCESS_DAMAGE", "EVENT_PRINCESS_SKILL"});
}

void ScreenFlash::EVENT_PRINCESS_DAMAGE() {
    StartRoutine(&ScreenFlash::Flash, hurt);
}

// Every return to the lobby announces the end of the last spell again.
void ScreenFlash::EVENT_PRINCESS_SKILL(bool begins, QvSpellType spell) {
    if (spell == QvSpellType::METHO && std::exchange(isNight, begins) != begins)
        StartRoutine(&ScreenFlash::Flash, nightfall);
}

Routine ScreenFlash::Flash(Ref<Node> wash) {
    const Ref<AlphaTween> fade = wash->Get<AlphaTween>();
    wash->Show();
    fade->Restart();
    while (fade->IsEnabled())
        co_await NextFrame();
    wash->Hide();
}

} // namespace kv
