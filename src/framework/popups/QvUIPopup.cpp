/*
 * Runs the closing rules of panels that hide themselves, and enters popups and tips into the list
 * of shown panels of their kind when they are enabled.
 */
#include "framework/popups/QvUIPopup.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kv {

COMPONENT(SelfClosingPanel, FIELD(autoClose), FIELD(clickClose), FIELD(autoCloseTime), METHOD(Deactive))

void SelfClosingPanel::OnFrame() {
    if (autoClose) {
        // Unscaled time keeps counting when the game's time scale is 0.
        eplasedTime += Time::UnscaledDelta();
        if (eplasedTime >= autoCloseTime)
            Deactive();
    }
    // The back key and the space bar count as a touch here.
    if (clickClose && (Input::Held() || Input::KeyPressed(Key::Back) || Input::KeyPressed(Key::Space)))
        Deactive();
}

COMPONENT(QvUIPopup)

void QvUIPopup::OnEnable() {
    Base::OnEnable();
    Register(this);
}

COMPONENT(QvUITip)

void QvUITip::OnEnable() {
    Base::OnEnable();
    Register(this);
}

COMPONENT(QvUIPopupTouch)

COMPONENT(QvUIPopupResult, FIELD(textScore), FIELD(textBestscore), FIELD(imageNewRecord))

void QvUIPopupResult::SetResult(bool isNew, int64_t inScore, int64_t inBestPrev) {
    imageNewRecord->node->SetActive(isNew);
    textScore->SetText(std::to_string(inScore));
    // A new record replaces the old best on screen: with isNew set, a score of 500 over a previous
    // 300 shows 500 in both texts.
    textBestscore->SetText(std::to_string(isNew ? inScore : inBestPrev));
}

} // namespace kv
