#pragma once

#include <string>

namespace kv {

class Data;

// A sound of content/sounds, by its path there without the extension ("effects/hit"). The default is no clip.
struct AudioClip {
    std::string File() const { return "sounds/" + name + ".ogg"; }

    // Those of music/ are decoded as they play, one at a time: a new one silences the last. They keep their pitch.
    bool IsMusic() const { return name.starts_with("music/"); }

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::string name;
};

void Read(const Data& data, AudioClip& clip);

} // namespace kv
