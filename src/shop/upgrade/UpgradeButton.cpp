/*
 * Turns a look into what is visible: a barred button stays on screen, but only an offered one
 * shines and invites a press.
 */
#include "shop/upgrade/UpgradeButton.h"

#include "engine/anim/SkeletalEffect.h"
#include "engine/ui/Button.h"
#include "shop/Showcase.h"

namespace kv {

void UpgradeButton::Show(Look look) const {
    button->node->SetActive(look == Look::Offered || look == Look::Barred);
    greyCopy->SetActive(look == Look::GreyCopy);
    effect->SetActive(look == Look::Offered);
    animation->Rewind();
    Showcase::SetInviting(button, look == Look::Offered);
}

} // namespace kv
