#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace kv {

namespace anim {
class ClipPlayer;
class ClipSet;
struct Clip;
} // namespace anim

// Plays the clips of a file of content/animations on the nodes below it; each clip is a state. Showing the node
// begins the start state anew, while disabling the animator only freezes the pose. A clip's event is passed to the
// METHOD `AnimationEvent(std::string)` of this node's components.
class Animator : public Component {
    DECLARE_COMPONENT(Animator, Component);

public:
    static constexpr float kDefaultCrossFade = 0.3f;

    Animator();
    ~Animator() override;

    // Fades to the trigger's state later in this frame, or as soon as the present clip has raised its events.
    // The last trigger set wins, and one that the file does not know is ignored.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    // These change the state at once. Only Restart rewinds a state that is the current one already.
    void Play(std::string_view state);
    void Restart(std::string_view state);
    void CrossFade(std::string_view state, float seconds = kDefaultCrossFade);

    // Back to the start state, with no trigger waiting.
    void Rebind();

    std::string_view StateName() const; // empty without one
    bool IsInState(std::string_view state) const { return StateName() == state; }
    float StateLength() const; // in seconds at speed 1
    // Whether the state, or the fade over to it, is changing the alpha of that node or of one that holds it.
    bool Fades(const Node& part) const;
    bool FadesOut(const Node& part) const; // and leaves it fainter for good

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

    float speed = 1;

private:
    anim::ClipPlayer& Player();
    const anim::Clip& State(std::string_view name) const;
    void Enter(const anim::Clip* state, float fadeSeconds);

    std::shared_ptr<const anim::ClipSet> clips;
    std::unique_ptr<anim::ClipPlayer> player;
    const anim::Clip* triggered = nullptr;
    bool begun = false;
};

} // namespace kv
