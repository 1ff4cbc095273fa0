#pragma once

#include "engine/render/Facets.h"
#include "engine/render/Silhouettes.h"

#include <future>
#include <mutex>

namespace kv {

// What there is to draw of some opaque meshes: their facets, outlines and shadows. A crowd is worked out in shares,
// each on a thread of its own, while the caller goes on. The facets come first, so that they can be drawn while the
// silhouettes are still being traced.
class Solids {
public:
    struct Share {
        Facets standing;
        Facets ground; // on which shadows fall
        Silhouettes silhouettes;
    };

    // The view and the meshes must stay as they are until Finish.
    void Begin(const View& view, std::span<const PlacedMesh> meshes, bool withShadows);

    // In the order of the meshes. Only their facets may be read. Between Begin and Abandon, both may be called from
    // several threads at once, and again.
    std::span<const Share> FinishFacets();

    // Everything.
    std::span<const Share> Finish();

    // Waits for the threads, and drops what was not finished.
    void Abandon();

private:
    static constexpr size_t kMostShares = 4;

    std::span<const Share> FinishOnce(bool& done, const std::function<void()>& work);

    std::array<Share, kMostShares> shares;
    std::array<std::promise<void>, kMostShares> facetsDone;
    std::mutex finishing;
    std::vector<std::future<void>> facets, work;
    std::exception_ptr failure;
    bool facetsFinished = false, finished = false;
};

} // namespace kv
