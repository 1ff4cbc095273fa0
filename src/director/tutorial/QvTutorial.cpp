/*
 * Runs one step of the tutorial: it makes the listed groups transparent on creation, and listens
 * to its button and the back key while enabled. ON_NEXT leaves the step and shows the next one;
 * the back key or a failed purchase only leaves, which ends the chain.
 */
#include "director/tutorial/QvTutorial.h"

#include "data/GameSaveData.h"
#include "data/QvConfig.h"
#include "director/PlayerRecord.h"
#include "engine/ui/Widgets.h"
#include "framework/QvSceneManager.h"
#include "platform/QvNetManager.h"

namespace kv {

COMPONENT(QvTutorial, FIELD(nextStepButton), FIELD(nextTutorial), FIELD(noRenderGroup), FIELD(endsOnBack),
          FIELD(endsOnFailure), METHOD(ON_CLICK_BUTTON), METHOD(ON_NEXT))

void QvTutorial::OnCreate() {
    SetBackdropAlpha(0);
}

void QvTutorial::OnStart() {
    int32_t& shown = PlayerRecord::Counters().guideTutorial;
    if (shown < QvConfig::Static->displayTipWeaponBuyCount)
        PlayerRecord::CountShowing(shown);
}

void QvTutorial::OnEnable() {
    if (nextStepButton)
        nextStepButton->onClick.Add(Action(this, &QvTutorial::ON_CLICK_BUTTON));
    if (endsOnBack)
        QvSceneManager::Static->RegisterClose(Action(this, &QvTutorial::Leave));
}

void QvTutorial::OnDisable() {
    if (nextStepButton)
        nextStepButton->onClick.Clear();
    if (QvSceneManager::Static)
        QvSceneManager::Static->UnregisterClose(Action(this, &QvTutorial::Leave));
}

void QvTutorial::ON_NEXT() {
    // Leaving comes first: the next step may hide the same groups as it is created, and restoring
    // them afterwards would show them again.
    Leave();
    if (nextTutorial)
        nextTutorial->node->Show();
}

bool QvTutorial::GiveUpUnless(bool bought) {
    // Without a login no purchase was tried, so an unchanged stock does not end the chain.
    if (bought || !endsOnFailure || !CanPurchase())
        return false;
    Leave();
    return true;
}

void QvTutorial::Leave() {
    SetBackdropAlpha(1);
    node->Hide();
}

void QvTutorial::SetBackdropAlpha(float alpha) {
    for (const Ref<CanvasGroup>& group : noRenderGroup)
        group->alpha = alpha;
}

bool QvTutorial::CanPurchase() {
    return bool(QvNetManager::Static);
}

} // namespace kv
