/*
 * Splits the meshes into consecutive runs and gives each to a job that builds its facets, fulfils
 * a promise and then traces its silhouettes. Begin starts the jobs, FinishFacets waits for the
 * promises and Finish for the jobs themselves. Both go through FinishOnce, whose mutex guards the
 * futures, the flags and the stored failure. Abandon resets all of these, and Begin calls it
 * first.
 */
#include "engine/render/Solids.h"

namespace kv {

namespace {

constexpr size_t kIndicesWorthAThread = 20'000;

void AddFacets(Solids::Share& share, const View& view, std::span<const PlacedMesh> meshes) {
    share.standing.Clear();
    share.ground.Clear();
    for (const PlacedMesh& placed : meshes) {
        // Translucent items add no facets, though Trace is still given them.
        if (placed.item->tint.a >= 1)
            (placed.item->receivesShadow ? share.ground : share.standing)
                .Add(view, placed, std::span(placed.mesh->indices).first(placed.mesh->opaqueIndexCount));
    }
}

void WorkOut(Solids::Share& share, std::promise<void>& facetsDone, const View& view, std::span<const PlacedMesh> meshes,
             bool withShadows) {
    try {
        AddFacets(share, view, meshes);
    } catch (...) {
        // The promise outlives this call, so without this FinishFacets would wait for ever. The
        // rethrow hands the same failure to the job's future, for Finish.
        facetsDone.set_exception(std::current_exception());
        throw;
    }
    facetsDone.set_value();
    share.silhouettes.Trace(view, meshes, withShadows);
}

bool IsDeferred(const std::future<void>& job) {
    return job.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
}

} // namespace

void Solids::Begin(const View& view, std::span<const PlacedMesh> meshes, bool withShadows) {
    Abandon(); // what a failed frame left
    size_t indices = 0;
    for (const PlacedMesh& placed : meshes)
        indices += placed.mesh->indices.size();
    // Adding 1 makes four full shares exceed the total, so the last one takes all that is left.
    // 100,000 indices give 25,001 a share; 50,000 give 20,000, and so at most three busy shares.
    const size_t indicesPerShare = std::max(indices / kMostShares + 1, kIndicesWorthAThread);
    const std::launch launch = indices > indicesPerShare ? std::launch::async : std::launch::deferred;

    for (size_t i = 0; i < shares.size(); ++i) {
        size_t count = 0;
        // Meshes are not split, so a share may overshoot.
        for (size_t taken = 0; count < meshes.size() && taken < indicesPerShare; ++count)
            taken += meshes[count].mesh->indices.size();
        facetsDone[i] = {};
        facets.push_back(facetsDone[i].get_future());
        // An empty share gets a job too, which clears what the last frame left in it.
        work.push_back(std::async(count > 0 ? launch : std::launch::deferred, WorkOut, std::ref(shares[i]),
                                  std::ref(facetsDone[i]), std::cref(view), meshes.first(count), withShadows));
        meshes = meshes.subspan(count);
    }
}

std::span<const Solids::Share> Solids::FinishFacets() {
    return FinishOnce(facetsFinished, [this] {
        for (size_t i = 0; i < work.size(); ++i) {
            // A deferred job runs only when waited for, here on the caller's thread and with its
            // silhouettes; its promise would otherwise stay unfulfilled.
            if (IsDeferred(work[i]))
                work[i].wait();
            facets[i].wait();
        }
        for (std::future<void>& share : std::exchange(facets, {}))
            share.get();
    });
}

std::span<const Solids::Share> Solids::Finish() {
    return FinishOnce(finished, [this] {
        // Every job ends before get throws the first failure.
        for (const std::future<void>& job : work)
            job.wait();
        facets.clear();
        for (std::future<void>& job : std::exchange(work, {}))
            job.get();
        // The facets are done as well, and their futures are gone, so FinishFacets must not look
        // for them.
        facetsFinished = true;
    });
}

// The first caller waits, and those at the same time wait for it; a failure is thrown to each of them.
std::span<const Solids::Share> Solids::FinishOnce(bool& done, const std::function<void()>& work) {
    const std::scoped_lock lock(finishing);
    // Futures give their result once, so the failure is kept and thrown again until Abandon.
    if (failure)
        std::rethrow_exception(failure);
    if (!done) {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
            throw;
        }
        done = true;
    }
    return shares;
}

void Solids::Abandon() {
    const std::scoped_lock lock(finishing);
    facets.clear();
    // Destroying a future from std::async waits for its thread, while a deferred job is dropped
    // without running.
    work.clear();
    failure = nullptr;
    facetsFinished = finished = false;
}

} // namespace kv
