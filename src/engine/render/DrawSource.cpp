#include "engine/render/DrawSource.h"

#include <algorithm>

namespace kv {

namespace {

// Never destroyed, since sources with static storage may outlive any other static.
std::vector<DrawSource*>& Sources() {
    [[clang::no_destroy]] static std::vector<DrawSource*> sources;
    return sources;
}

} // namespace

DrawSource::DrawSource() {
    Sources().push_back(this);
}

DrawSource::~DrawSource() {
    std::erase(Sources(), this);
}

void DrawSource::CollectAll(DrawQueue& queue) {
    for (size_t i = 0; i < Sources().size(); ++i)
        Sources()[i]->Submit(queue);
    std::ranges::stable_sort(queue.screen, {}, &DrawQueue::Entry::order);
    std::ranges::stable_sort(queue.world, {}, &DrawQueue::Entry::order);
}

} // namespace kv
