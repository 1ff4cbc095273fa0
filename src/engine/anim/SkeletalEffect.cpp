/*
 * Plays one clip of a shared set on the component's node, advancing it in each late frame. The
 * player is made at the first rewind that finds clips and then kept. Restart() and Stop() both go
 * through that rewind and differ only in the enabled state they leave behind.
 */
#include "engine/anim/SkeletalEffect.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/scene/ClassTable.h"
#include "engine/time/Time.h"

namespace kv {

COMPONENT(SkeletalEffect, FIELD(clips), FIELD(clip))

SkeletalEffect::SkeletalEffect() = default;
SkeletalEffect::~SkeletalEffect() = default;

void SkeletalEffect::Rewind() {
    if (!clips)
        return;
    if (!player)
        player = std::make_unique<anim::ClipPlayer>(clips, *node);
    player->Play(Chosen());
}

void SkeletalEffect::Restart() {
    Rewind();
    SetEnabled(true);
}

void SkeletalEffect::Stop() {
    Rewind();
    SetEnabled(false);
}

float SkeletalEffect::Length() const {
    return Chosen() ? Chosen()->length : 0;
}

// Naming a clip without giving any clips fails here too, since Chosen() is then null.
void SkeletalEffect::OnLoaded(const Data& source) {
    if (!clip.empty() && !Chosen())
        source.Fail("unknown clip '" + clip + "'");
}

void SkeletalEffect::OnCreate() {
    Rewind();
}

// In real time, since the shop plays its effects while the game is paused.
void SkeletalEffect::OnLateFrame() {
    if (player)
        player->Advance(Time::UnscaledDelta());
}

const anim::Clip* SkeletalEffect::Chosen() const {
    if (!clips)
        return nullptr;
    return clip.empty() ? clips->start : clips->Find(clip);
}

} // namespace kv
