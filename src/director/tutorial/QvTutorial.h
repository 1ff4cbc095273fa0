#pragma once

#include "engine/Engine.h"

namespace kv {

class Button;
class CanvasGroup;

// One step of the tutorial: an overlay that waits for its button, and then hands on to the next step. The scene gives
// the order of the steps.
class QvTutorial : public Component {
    DECLARE_COMPONENT(QvTutorial, Component);

public:
    virtual void ON_CLICK_BUTTON() { ON_NEXT(); }
    void ON_NEXT();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    static bool CanPurchase(); // without a login the steps only act their purchases

    // Ends the chain if the step's purchase has failed and the scene asks for that. Answers whether it did.
    bool GiveUpUnless(bool bought);

    Ref<Button> nextStepButton;

private:
    void Leave();
    void SetBackdropAlpha(float alpha);

    Ref<QvTutorial> nextTutorial;
    std::vector<Ref<CanvasGroup>> noRenderGroup; // what the step hides behind it
    bool endsOnBack = true;                      // the back key ends the chain, and leaves the panel under it open
    bool endsOnFailure = false;                  // for a purchase whose goods the later steps would otherwise lend
};

} // namespace kv
