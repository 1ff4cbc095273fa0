#pragma once

#include "engine/core/Data.h"
#include "engine/tween/Ease.h"

#include <memory>
#include <string>
#include <vector>

namespace kv::anim {

// One property of one named node. Its values are relative to the node's rest pose.
struct Channel {
    enum class Property { position, rotation, scale, alpha };

    Vec3 RestValue() const { return property == Property::scale || property == Property::alpha ? kOne : kZero; }

    std::string node;
    Property property = Property::position;
    bool optional = false; // a template may lack the node
    std::string place;     // where the file first names it
};

struct Track {
    struct Key {
        float time = 0;
        Vec3 value = kZero;
    };

    Vec3 Sample(float time) const;

    std::vector<Key> keys; // none where the clip leaves the channel at rest
    Ease ease = Ease::InOut;
};

struct Clip {
    struct Event {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    float fade = 0; // the cross-fade into it, when a trigger or another clip's end starts it
    bool loop = false;
    bool stagger = false; // each player begins it at a different point
    const Clip* next = nullptr;
    std::vector<Track> tracks; // one for each channel of the set
    std::vector<Event> events;
};

// The clips of one file of content/animations, shared by every node that plays them. docs/motion.md has the format.
class ClipSet {
public:
    explicit ClipSet(const Data& file);
    ClipSet(const ClipSet&) = delete;
    ClipSet& operator=(const ClipSet&) = delete;

    const Clip* Find(std::string_view name) const;
    const Clip* ForTrigger(std::string_view trigger) const;

    std::vector<Channel> channels;
    std::vector<Clip> clips;
    const Clip* start = nullptr;
    bool realTime = false;

private:
    Clip ReadClip(const Data& data);
    size_t ChannelFor(const Data& track);
    const Clip* Named(const Data& name) const;

    std::vector<std::pair<std::string, const Clip*>> triggers;
};

using SharedClips = std::shared_ptr<const ClipSet>;

// The name of a file of content/animations, or such a file's contents written in place.
void Read(const Data& data, SharedClips& clips);

} // namespace kv::anim
