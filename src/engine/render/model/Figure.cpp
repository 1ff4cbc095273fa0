/*
 * Loads each pair of model and skin once and bakes its meshes on demand, one for each level of
 * detail. MeshFor stamps a mesh with the current round; ForgetUnusedMeshes ends a round and drops
 * the meshes with an older stamp. Figures stay in a static map whose nodes do not move, so
 * references to them remain good.
 */
#include "engine/render/model/Figure.h"

#include "engine/core/Resources.h"
#include "engine/render/model/FigureFile.h"
#include "engine/time/Time.h"

namespace kv {

namespace {

constexpr float kDetailStep = 1.6f;
constexpr int kCoarsestLevel = -3;
constexpr int kFinestLevel = 5;
constexpr double kMeshRoundSeconds = 10;

// Meshes that are used in a round are kept through the next one.
int meshRound = 1;

std::map<std::pair<std::string, std::string>, Figure>& Loaded() {
    static std::map<std::pair<std::string, std::string>, Figure> loaded;
    return loaded;
}

} // namespace

const Mesh& Figure::Part::MeshFor(float pixelsPerUnit) const {
    // Levels are steps of 1.6 in scale from the battle camera's 21 pixels per unit. At 42 the
    // quotient is 1.47, so level 1, which is baked for 21 * 1.6 = 33.6.
    const int level = std::clamp(RoundToInt(std::log(pixelsPerUnit / kBattlePixelsPerUnit) / std::log(kDetailStep)),
                                 kCoarsestLevel, kFinestLevel);
    auto baked = meshes.find(level);
    if (baked == meshes.end()) {
        std::vector<Shape> shown = shapes;
        std::erase_if(shown, [&](const Shape& shape) { return shape.finish.closeUp && level <= 0; });
        const float fineness = kBattlePixelsPerUnit * std::pow(kDetailStep, float(level));
        baked = meshes.emplace(level, Baked{Mesh::Bake(shown, fineness)}).first;
    }
    baked->second.lastRound = meshRound;
    return baked->second.mesh;
}

const Figure& Figure::Load(const std::string& model, const std::string& skin) {
    auto figure = Loaded().find({model, skin});
    if (figure == Loaded().end()) {
        figure = Loaded().emplace(std::pair(model, skin), FigureFile::Read(model, skin)).first;
    }
    return figure->second;
}

void Figure::ForgetUnusedMeshes() {
    static double roundStart = 0;
    const double now = Time::PreciseReal();
    roundStart = std::min(roundStart, now); // the clock of a new engine
    if (now < roundStart + kMeshRoundSeconds)
        return;
    roundStart = now;
    for (const auto& [name, figure] : Loaded()) {
        // A mesh last used in round 3 survives the end of round 3 and goes at the end of round 4,
        // unless it is asked for in between.
        for (const Part& part : figure.parts)
            std::erase_if(part.meshes, [](const auto& entry) { return entry.second.lastRound < meshRound; });
    }
    ++meshRound;
}

std::vector<std::string> Figure::Names() {
    std::vector<std::string> names;
    for (const std::filesystem::path path : Resources::List("models", ".yaml"))
        names.push_back(path.lexically_relative("models").replace_extension().string());
    return names;
}

std::string Figure::PathOf(const std::string& model) {
    return "models/" + model + ".yaml";
}

} // namespace kv
