/*
 * Turns a written name into a clip, refusing one whose sound file does not exist.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Resources.h"

namespace kv {

void Read(const Data& data, AudioClip& clip) {
    clip.name = data.Text();
    if (!Resources::Exists(clip.File()))
        data.Fail("unknown sound '" + clip.name + "'");
}

} // namespace kv
