#include "engine/render/gl/Backdrop.h"

namespace kv {

bool Backdrop::Restore(const View& view, std::span<const PlacedMesh> scenery, const Gl::Target& target) {
    Subject now{view.worldToClip, view.size, view.background, view.sun};
    for (const PlacedMesh& placed : scenery)
        now.items.push_back(*placed.item);
    still = now == subject;
    kept &= still;
    subject = std::move(now);
    if (kept)
        copy->CopyTo(target);
    return kept;
}

void Backdrop::Keep(const Gl::Target& target) {
    if (!still)
        return;
    if (!copy || copy->width != target.width || copy->height != target.height)
        copy.emplace(target.width, target.height, 0);
    target.CopyTo(*copy);
    target.Bind();
    kept = true;
}

} // namespace kv
