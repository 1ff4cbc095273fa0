/*
 * Reads an animation file into clips whose tracks are indexed by one shared list of channels, one
 * for each node and property. The constructor reads all the clips first, which gathers the
 * channels, and only then resolves the names in `next`, `start` and `triggers`. Those become
 * pointers into `clips`, so that list must not grow afterwards. Read hands the same set to all who
 * use a file at the same time.
 */
#include "engine/anim/ClipSet.h"

#include "engine/core/Resources.h"

#include <algorithm>
#include <map>

namespace kv::anim {
namespace {

constexpr float kDefaultFade = 0.1f;

// The dot alone tells a track, such as `arm.position`, from a setting.
bool IsTrack(const Data& entry) {
    return entry.key.find('.') != std::string::npos;
}

// Keys and events are written `seconds: value`, in rising order.
float TimeOf(const Data& entry, float earliest, float length) {
    // The key is dressed up as a scalar so that it can be parsed like any other value.
    Data key = entry;
    key.kind = Data::Kind::Scalar;
    key.text = entry.key;
    const auto time = key.As<float>();
    // A time equal to the one before it is allowed.
    if (time < earliest || time > length)
        entry.Fail("the time " + entry.key + " is out of order or beyond the clip's length");
    return time;
}

Track ReadTrack(const Data& data, float length, Ease ease) {
    Track track{.ease = ease};
    if (data.IsMap()) {
        for (const Data& entry : data.Entries()) {
            if (entry.key == "ease")
                track.ease = entry.As<Ease>();
            else
                track.keys.push_back(
                    {TimeOf(entry, track.keys.empty() ? 0 : track.keys.back().time, length), entry.As<Vec3>()});
        }
    } else {
        // A plain list is spread evenly over the clip: three values at length 2 fall at 0, 1 and
        // 2. A single value falls at 0, and the lower bound of 1 avoids dividing by zero.
        const float gaps = std::max(float(data.List().size()) - 1, 1.0f);
        for (const Data& value : data.List())
            track.keys.push_back({length * (float(track.keys.size()) / gaps), value.As<Vec3>()});
    }
    // ClipPlayer takes a track without keys as one that the clip does not move.
    if (track.keys.empty())
        data.Fail("a track needs a key");
    return track;
}

} // namespace

// Needs at least one key. Before the first key and after the last, the nearest one holds.
Vec3 Track::Sample(float time) const {
    const auto after = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (after == keys.begin())
        return keys.front().value;
    if (after == keys.end())
        return keys.back().value;
    const Key& before = after[-1];
    // With keys at 1 and 3, a time of 1.5 gives 0.25 before easing. The later key lies strictly
    // beyond `time`, so the gap is never 0, even where two keys share a time.
    return Mix(before.value, after->value, Eased(ease, (time - before.time) / (after->time - before.time)));
}

ClipSet::ClipSet(const Data& file) {
    file.AllowKeys({"start", "realTime", "optional", "triggers", "clips"});
    realTime = file.Get("realTime", false);

    const std::vector<Data>& written = file.At("clips").Entries();
    for (const Data& clip : written)
        clips.push_back(ReadClip(clip));
    for (size_t i = 0; i < clips.size(); ++i) {
        // A clip read early knows nothing of the channels that later ones added; they get empty
        // tracks here, so that every channel's index is valid in every clip.
        clips[i].tracks.resize(channels.size());
        if (const Data* next = written[i].Find("next"))
            clips[i].next = Named(*next);
    }

    if (const Data* name = file.Find("start"))
        start = name->IsNull() ? nullptr : Named(*name);
    else if (!clips.empty())
        start = &clips.front();
    if (const Data* table = file.Find("triggers")) {
        for (const Data& trigger : table->Entries())
            triggers.emplace_back(trigger.key, Named(trigger));
    }
    const auto optional = file.Get<std::vector<std::string>>("optional", {});
    for (Channel& channel : channels)
        channel.optional = std::ranges::count(optional, channel.node) > 0;
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

const Clip* ClipSet::ForTrigger(std::string_view trigger) const {
    // The table comes first, so an entry hides a clip of the same name; a trigger without an entry
    // is taken as a clip's name.
    for (const auto& [name, clip] : triggers) {
        if (name == trigger)
            return clip;
    }
    return Find(trigger);
}

Clip ClipSet::ReadClip(const Data& data) {
    Data settings = data;
    // The tracks are taken out of a copy, so that only the settings are checked against the list
    // of keys.
    std::erase_if(settings.items, IsTrack);
    settings.AllowKeys({"length", "loop", "stagger", "next", "fade", "ease", "events"});

    Clip clip{.name = data.key,
              .length = data.At("length").As<float>(),
              .fade = data.Get("fade", kDefaultFade),
              .loop = data.Get("loop", false),
              .stagger = data.Get("stagger", false)};
    // A looping clip of length 0 would keep ClipPlayer::Advance wrapping forever. Written this way
    // round, the test also rejects NaN.
    if (!(clip.length > 0))
        data.At("length").Fail("a clip's length must be above 0");
    for (const Data& entry : data.Entries()) {
        if (!IsTrack(entry))
            continue;
        const size_t channel = ChannelFor(entry);
        clip.tracks.resize(channels.size());
        clip.tracks[channel] = ReadTrack(entry, clip.length, data.Get("ease", Ease::InOut));
    }
    if (const Data* events = data.Find("events")) {
        for (const Data& event : events->Entries())
            clip.events.push_back(
                {TimeOf(event, clip.events.empty() ? 0 : clip.events.back().time, clip.length), event.Text()});
    }
    return clip;
}

size_t ClipSet::ChannelFor(const Data& track) {
    // The last dot divides, so a node's name may hold dots itself: `a.b.alpha` is the alpha of
    // `a.b`.
    const size_t dot = track.key.rfind('.');
    const std::string node = track.key.substr(0, dot);
    const auto property = ParseEnum<Channel::Property>(track.key.substr(dot + 1));
    if (!property)
        track.Fail("'" + track.key + "' names none of position, rotation, scale and alpha");
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].node == node && channels[i].property == *property)
            return i;
    }
    channels.push_back({.node = node, .property = *property, .place = track.Place()});
    return channels.size() - 1;
}

const Clip* ClipSet::Named(const Data& name) const {
    const Clip* clip = Find(name.Text());
    if (!clip)
        name.Fail("unknown clip '" + name.Text() + "'");
    return clip;
}

void Read(const Data& data, SharedClips& clips) {
    if (data.IsMap()) {
        // A set written in place belongs to its reader and is not shared.
        clips = std::make_shared<const ClipSet>(data);
        return;
    }
    const std::string path = "animations/" + data.Text() + ".yaml";
    // Weak pointers let a set go with its last user; the next one to ask reads the file again.
    static std::map<std::string, std::weak_ptr<const ClipSet>> inUse;
    clips = inUse[path].lock();
    if (clips)
        return;
    if (!Resources::Exists(path))
        data.Fail("unknown animation '" + data.Text() + "'");
    inUse[path] = clips = std::make_shared<const ClipSet>(Resources::Yaml(path));
}

} // namespace kv::anim
