/*
 * Gives the shop's rows and popups shared helpers for texts, star pictures, button states and
 * effects. The text helpers look a knight up in the data tables and pass the result through the
 * string table. The widget helpers keep no state of their own: they change the widget they are
 * given, so the last call decides how it looks.
 */
#include "shop/Showcase.h"

#include "data/QvData.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "framework/JxObjectPool.h"
#include "framework/motion/Playback.h"
#include "shop/ShopTexts.h"

namespace kv::Showcase {

std::string KnightName(int knightId) {
    // The name column holds the number of a row in the string table, so it takes a second lookup
    // to get the text.
    return QvData::Static->GetString(QvData::Static->GetAmmo().GetDataInt(knightId, "name"));
}

std::string KnightPowerLine(int knightId) {
    return QvData::Static->GetString(ShopText::KnightPower, QvData::Static->GetBullet().GetPower(knightId));
}

int KnightInSlot(int slot) {
    const std::vector<int32_t>& ids = QvData::Static->GetBullet().GetKeys();
    // With three ids, slot 2 gives the last one, while slots 3 and -1 both give -1.
    return slot >= 0 && slot < std::ssize(ids) ? ids[size_t(slot)] : -1;
}

void ShowStars(Ref<Image> image, int level) {
    // The sprite name is built from the level, so level 3 asks for "star3"; if no sprite comes
    // back, the image is switched off instead of being drawn without a picture.
    image->sprite = JxObjectPool::Static->TakeSprite(Format("star{0}", level));
    image->SetEnabled(bool(image->sprite));
}

void SetInviting(Ref<Button> button, bool inviting) {
    button->interactable = inviting;
    // The flag is false here because only the button itself should pulse, whereas SetEffectPlaying
    // passes true to reach the nodes below as well.
    if (inviting)
        JxUITweener::Play(button->node, false);
    else
        JxUITweener::Stop(button->node, false);
}

void SetEffectPlaying(Ref<Node> effect, bool playing) {
    if (playing) {
        JxSpline::Play(effect, true);
        JxUITweener::Play(effect, true);
        JxParticleSystem::Play(effect, true);
    } else {
        JxSpline::Stop(effect, true);
        JxUITweener::Stop(effect, true);
        JxParticleSystem::Stop(effect, true);
    }
}

void SetListener(Ref<Button> button, const Action& handler) {
    if (!button)
        return;
    // Without this, setting a listener again on the same button would add a second handler, and
    // one press would run both.
    button->onClick.Clear();
    button->onClick.Add(handler);
}

Routine LockDuring(Ref<Button> button, Routine request) {
    button->interactable = false;
    // The lock spans the whole request, since the next line runs only once the awaited routine has
    // ended.
    co_await request;
    button->interactable = true;
}

bool IsAnyInput() {
    return Input::Held() || Input::KeyPressed(Key::Back) || Input::KeyPressed(Key::Space);
}

} // namespace kv::Showcase
