#pragma once

#include "engine/anim/ClipSet.h"
#include "engine/scene/Node.h"
#include "engine/tween/Paint.h"

namespace kv::anim {

// Poses the nodes under a root by one clip at a time, fading over from the pose that the clip before it left.
class ClipPlayer {
public:
    // Finds the nodes that the clips name, and takes their present pose as the rest pose.
    ClipPlayer(SharedClips set, Node& root);

    // None lets the nodes return to rest.
    void Play(const Clip* clip, float fadeSeconds = 0, float startTime = 0);

    // Returns the names of the events that it passed.
    std::vector<std::string> Advance(float seconds);

    const Clip* Current() const { return clip; }
    // Whether the clip, or the fade over to it, is changing the alpha of that node or of one that holds it.
    bool Fades(const Node& part) const;
    // Whether that change leaves the node fainter than it is now, for good: a clip that does not loop, or the fade back
    // to rest.
    bool FadesOut(const Node& part) const;
    bool HasEnded() const { return clip && !clip->loop && time >= clip->length; }
    bool OwesEvents() const { return clip && !clip->loop && nextEvent < clip->events.size(); }

private:
    struct Binding {
        Ref<Node> node;
        Paint paint;
        Vec3 rest = kZero;
        Quat restRotation = kNoRotation;
        Vec3 value = kZero;
        Vec3 fadeFrom = kZero;
        bool atRest = true;
    };

    static Binding Bind(const Channel& channel, Node& root);
    static void Write(const Binding& binding, Channel::Property property);

    void PassEvents(std::vector<std::string>& passed);
    void Pose();

    SharedClips set;
    std::vector<Binding> bindings; // one for each channel of the set
    const Clip* clip = nullptr;
    float time = 0;
    size_t nextEvent = 0;
    float fadeLength = 0;
    float fadeLeft = 0;
};

} // namespace kv::anim
