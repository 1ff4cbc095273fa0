#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace kv {

namespace anim {
class ClipPlayer;
class ClipSet;
struct Clip;
} // namespace anim

// A cut-out animation of the interface: one clip that moves the images below it, for as long as it is enabled.
class SkeletalEffect : public Component {
    DECLARE_COMPONENT(SkeletalEffect, Component);

public:
    SkeletalEffect();
    ~SkeletalEffect() override;

    void Rewind();  // shows the first pose; neither starts nor stops the effect
    void Restart(); // rewinds and plays
    void Stop();    // rewinds and disables
    float Length() const;

    void OnLoaded(const Data& source) override;
    void OnCreate() override;
    void OnLateFrame() override;

private:
    const anim::Clip* Chosen() const;

    std::shared_ptr<const anim::ClipSet> clips;
    std::string clip; // the file's start clip by default
    std::unique_ptr<anim::ClipPlayer> player;
};

} // namespace kv
