/*
 * Remembers what the scenery was drawn from, and copies its pixels aside only once a view matches
 * the one before it, so a moving camera never pays for a copy.
 */
#include "engine/render/gl/Backdrop.h"

namespace kv {

bool Backdrop::Check(const View& view, std::span<const PlacedMesh> scenery) {
    Subject now{view.worldToClip, view.size, view.background, view.sun};
    for (const PlacedMesh& placed : scenery)
        now.items.push_back(*placed.item);
    still = now == subject;
    // One change clears `kept` until the next Keep, even if the view then returns to what was
    // copied.
    kept &= still;
    subject = std::move(now);
    return kept;
}

void Backdrop::Restore(const Gl::Target& target, Gl::Rows rows) const {
    copy->CopyTo(target, {}, rows.Within(target.height).bottom);
}

void Backdrop::Keep(const Gl::Target& target, Gl::Rows rows) {
    if (!still)
        return;
    rows = rows.Within(target.height);
    if (!copy || copy->width != target.width || copy->height != rows.Count())
        copy.emplace(target.width, rows.Count(), 0);
    target.CopyTo(*copy, rows, 0);
    target.Bind();
    kept = true;
}

void Backdrop::Forget() {
    copy.reset();
    kept = false;
}

} // namespace kv
