// Renders the `icons` of every model into a folder, where the interface finds them as sprites. Run by the build.

#include "engine/core/Resources.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include <set>

namespace kv {

namespace {

// Photographs each icon that a model lists and saves it under the icon's key. The folder is
// deleted first with all it holds, so that no picture outlives its entry.
void RenderIcons(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Renderer renderer(Renderer::Context::Headless);
    std::set<std::string> names;
    for (const std::string& model : Figure::Names()) {
        const Data* icons = Resources::Yaml(Figure::PathOf(model)).Find("icons");
        if (!icons)
            continue;
        for (const Data& icon : icons->Entries()) {
            // All models share one folder, so a repeated key would overwrite the earlier picture.
            if (!names.insert(icon.key).second)
                icon.Fail("another model has an icon named '" + icon.key + "'");
            renderer.Photograph(icon.As<Portrait>().Frame(model)).SavePng(folder / (icon.key + ".png"));
        }
    }
}

} // namespace

} // namespace kv

// Ends with 1 and the message on any standard exception. The argument count is checked before the
// folder is touched.
int main(int argc, char** argv) {
    try {
        if (argc != 2)
            throw std::runtime_error("usage: icons FOLDER");
        kv::RenderIcons(argv[1]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
