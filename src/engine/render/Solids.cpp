#include "engine/render/Solids.h"

namespace kv {

namespace {

constexpr size_t kIndicesWorthAThread = 20'000;

void AddFacets(Solids::Share& share, const View& view, std::span<const PlacedMesh> meshes) {
    share.standing.Clear();
    share.ground.Clear();
    for (const PlacedMesh& placed : meshes) {
        if (placed.item->tint.a >= 1)
            (placed.item->receivesShadow ? share.ground : share.standing)
                .Add(view, placed, std::span(placed.mesh->indices).first(placed.mesh->opaqueIndexCount));
    }
}

void TraceSilhouettes(Solids::Share& share, const View& view, std::span<const PlacedMesh> meshes, bool withShadows) {
    share.silhouettes.Trace(view, meshes, withShadows);
}

// Rethrows what went wrong on the threads.
void Wait(std::vector<std::future<void>>& work) {
    for (const std::future<void>& job : work)
        job.wait();
    for (std::future<void>& job : std::exchange(work, {}))
        job.get();
}

} // namespace

void Solids::Begin(const View& view, std::span<const PlacedMesh> meshes, bool withShadows) {
    size_t indices = 0;
    for (const PlacedMesh& placed : meshes)
        indices += placed.mesh->indices.size();
    const size_t indicesPerShare = std::max(indices / kMostShares + 1, kIndicesWorthAThread);
    const std::launch launch = indices > indicesPerShare ? std::launch::async : std::launch::deferred;

    for (Share& share : shares) {
        size_t count = 0;
        for (size_t taken = 0; count < meshes.size() && taken < indicesPerShare; ++count)
            taken += meshes[count].mesh->indices.size();
        const std::launch shareLaunch = count > 0 ? launch : std::launch::deferred;
        facetsWork.push_back(std::async(shareLaunch, AddFacets, std::ref(share), std::cref(view), meshes.first(count)));
        silhouettesWork.push_back(std::async(shareLaunch, TraceSilhouettes, std::ref(share), std::cref(view),
                                             meshes.first(count), withShadows));
        meshes = meshes.subspan(count);
    }
}

std::span<const Solids::Share> Solids::FinishFacets() {
    Wait(facetsWork);
    return shares;
}

std::span<const Solids::Share> Solids::Finish() {
    Wait(facetsWork);
    Wait(silhouettesWork);
    return shares;
}

} // namespace kv
