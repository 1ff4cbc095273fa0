#pragma once

#include "engine/core/Data.h"

namespace kv {
class Texture;
}

// The pictures of content/particles, all on one texture so that every effect shares a draw call.
namespace kv::ParticleSheet {

struct Cell {
    const Texture* texture;
    Vec2 topLeft, bottomRight;
};

// The number of the picture with that name. Throws a DataError when there is none.
size_t Find(const Data& name);

// The sheet is painted when a picture is first asked for.
Cell Picture(size_t number);

} // namespace kv::ParticleSheet
