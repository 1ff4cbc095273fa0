/*
 * Poses nodes by combining each one's rest pose with the value of its channel: positions add,
 * while rotation, scale and alpha multiply. Bindings, the set's channels and each clip's tracks
 * share one index. Play notes where the fade starts and Advance moves the time and gathers events;
 * both end in Pose, which writes the nodes.
 */
#include "engine/anim/ClipPlayer.h"

namespace kv::anim {
namespace {

using Property = Channel::Property;

Ref<Node> FindNode(const Channel& channel, Node& root) {
    const Ref<Node> found = channel.node == "self" ? &root : root.Find(channel.node);
    // A missing optional node leaves its binding empty, and Pose passes over it.
    if (!found && !channel.optional)
        throw DataError(fmt::format("{}: {} has no node '{}'", channel.place, root.Path(), channel.node));
    return found;
}

} // namespace

ClipPlayer::ClipPlayer(SharedClips clips, Node& root) : set(std::move(clips)) {
    for (const Channel& channel : set->channels)
        bindings.push_back(Bind(channel, root));
}

void ClipPlayer::Play(const Clip* newClip, float fadeSeconds, float startTime) {
    clip = newClip;
    time = startTime;
    // Events before the start time count as passed: with events at 0.2 and 0.8 and a start at 0.5,
    // the next is the second. One exactly at the start time is still to come.
    nextEvent = clip ? size_t(std::ranges::count_if(clip->events, [&](auto& event) { return event.time < time; })) : 0;
    fadeLength = fadeLeft = fadeSeconds;
    // The value last shown may itself be halfway through a fade, so a change in mid-fade does not
    // jump.
    for (Binding& binding : bindings)
        binding.fadeFrom = binding.value;
    Pose();
}

std::vector<std::string> ClipPlayer::Advance(float seconds) {
    std::vector<std::string> passed;
    // A clip that has ended still needs advancing while its fade runs.
    if (seconds <= 0 || (fadeLeft <= 0 && (!clip || HasEnded())))
        return passed;
    fadeLeft -= seconds;
    if (clip) {
        time += seconds;
        PassEvents(passed);
        // A long step may wrap more than once: at length 1, a time of 2.25 becomes 1.25 and then
        // 0.25. Each wrap begins the events again, so every event of a skipped round is still
        // returned.
        while (clip->loop && time >= clip->length) {
            time -= clip->length;
            nextEvent = 0;
            PassEvents(passed);
        }
    }
    Pose();
    return passed;
}

bool ClipPlayer::Fades(const Node& part) const {
    if (fadeLeft <= 0 && (!clip || HasEnded()))
        return false;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding& binding = bindings[i];
        const bool moved = clip && !clip->tracks[i].keys.empty();
        if (set->channels[i].property == Property::alpha && binding.node && part.IsWithin(*binding.node) &&
            (moved || (fadeLeft > 0 && !binding.atRest)))
            return true;
    }
    return false;
}

bool ClipPlayer::FadesOut(const Node& part) const {
    if (fadeLeft <= 0 && (!clip || HasEnded()))
        return false;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const Binding& binding = bindings[i];
        if (set->channels[i].property != Property::alpha || !binding.node || !part.IsWithin(*binding.node))
            continue;
        const bool moved = clip && !clip->tracks[i].keys.empty();
        // The clip's last value decides, so a dip that recovers to the present alpha or above does
        // not count.
        if (moved && !clip->loop && clip->tracks[i].Sample(clip->length).x < binding.value.x)
            return true;
        if (!moved && fadeLeft > 0 && !binding.atRest && set->channels[i].RestValue().x < binding.value.x)
            return true;
    }
    return false;
}

void ClipPlayer::PassEvents(std::vector<std::string>& passed) {
    while (nextEvent < clip->events.size() && clip->events[nextEvent].time <= time)
        passed.push_back(clip->events[nextEvent++].name);
}

// A channel that no clip moves is left alone, so other code is free to write it.
void ClipPlayer::Pose() {
    // With 0.1 left of a fade of 0.4 the blend is 0.75. Without a fade the division is skipped, as
    // the length may be 0.
    const float blend = fadeLeft > 0 ? 1 - fadeLeft / fadeLength : 1;
    for (size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        const Channel& channel = set->channels[i];
        const bool moved = clip && !clip->tracks[i].keys.empty();
        if (!binding.node || (!moved && binding.atRest))
            continue;
        // Whatever the node is off from the last written position goes into its rest. With rest 10
        // and value 2, a node found at 15 gets rest 13. This has to come before the value changes.
        if (channel.property == Property::position) // A layout or a pool may have moved the node since.
            binding.rest += binding.node->LocalPosition() - (binding.rest + binding.value);
        binding.value = Mix(binding.fadeFrom, moved ? clip->tracks[i].Sample(time) : channel.RestValue(), blend);
        // Only a finished fade back sets this; from then on Pose leaves the node alone until a
        // clip moves it again.
        binding.atRest = !moved && blend == 1;
        Write(binding, channel.property);
    }
}

ClipPlayer::Binding ClipPlayer::Bind(const Channel& channel, Node& root) {
    Binding binding{.node = FindNode(channel, root), .value = channel.RestValue()};
    if (!binding.node)
        return binding;
    switch (channel.property) {
    case Property::position: binding.rest = binding.node->LocalPosition(); break;
    case Property::rotation: binding.restRotation = binding.node->LocalRotation(); break;
    case Property::scale: binding.rest = binding.node->LocalScale(); break;
    case Property::alpha:
        binding.paint = Paint(*binding.node);
        binding.rest.x = binding.paint.Alpha();
        break;
    }
    return binding;
}

void ClipPlayer::Write(const Binding& binding, Property property) {
    switch (property) {
    case Property::position: return binding.node->SetLocalPosition(binding.rest + binding.value);
    case Property::rotation: return binding.node->SetLocalRotation(binding.restRotation * Euler(binding.value));
    case Property::scale: return binding.node->SetLocalScale(binding.rest * binding.value);
    // The clip's alpha is a share of the node's own: 0.5 on a node that rests at 0.5 gives 0.25.
    case Property::alpha: return binding.paint.SetAlpha(binding.rest.x * binding.value.x);
    }
}

} // namespace kv::anim
