#pragma once

#include "engine/render/model/Mesh.h"

#include <map>
#include <set>
#include <string>

namespace kv {

// How large a unit looks from the battle camera.
inline constexpr float kBattlePixelsPerUnit = 21;

// A file of content/models in one of its skins. Every skin of a file has the same parts.
class Figure {
public:
    // Shapes that move together. They are placed relative to the pivot, along the model's own axes.
    struct Part {
        // Baked when first asked for. The mesh lasts until the next ForgetUnusedMeshes at least.
        const Mesh& MeshFor(float pixelsPerUnit) const;

        std::string name;
        size_t parent = 0;
        Vec3 pivot = kZero; // in the model's space
        std::vector<Shape> shapes;

        struct Baked {
            Mesh mesh;
            int lastRound = 0;
        };
        mutable std::map<int, Baked> meshes; // by level of detail
    };

    // Reads models/<model>.yaml once; the figure then lives as long as the program. The empty skin is the file's own
    // colours. Throws a DataError for a missing or faulty file and for a skin that it does not have.
    static const Figure& Load(const std::string& model, const std::string& skin = "");

    static std::vector<std::string> Names();

    // Between frames. Every few seconds of real time it lets go of the meshes that nobody has asked for since the last
    // time it did so: a camera that moves on, or a scene that is gone, leaves many behind.
    static void ForgetUnusedMeshes();

    static std::string PathOf(const std::string& model);

    std::vector<Part> parts; // first the nameless root, and every part after its parent
    std::set<std::string> skins;
};

} // namespace kv
