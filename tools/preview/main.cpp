// Takes pictures of models and templates as they stand in content/, for whoever is drawing them. See docs/models.md.

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Portrait.h"
#include "engine/render/Renderer.h"

#include <CLI/CLI.hpp>

namespace kv {

namespace {

// FilmStrip advances the engine by this fixed step, so a shot is taken on the first frame at or
// past its time, not at the exact moment.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kTemplateSpacing = 6;
constexpr int kCell = 280;
constexpr Pixel kBackdrop{169, 220, 114, 255};

struct Pose {
    float pitch, distance;
};

constexpr Pose kBattle{80, 117};
constexpr Pose kLobby{28, 92.7f};

struct Options {
    std::filesystem::path picture;
    std::vector<std::string> names;
    bool everySkin = false;
    bool templates = false;
    std::vector<float> times{0.1f};
    bool lobby = false;
    float zoom = 1;
    std::array<float, 2> target{0, 11};
};

// Blends the picture over the sheet by the picture's alpha and leaves the sheet's own alpha alone.
// The products are worked out as int, so they don't overflow a byte: red 255 at alpha 128 over 169
// gives (32640 + 21463) / 255 = 212. The picture has to fit whole on the sheet, as nothing is
// clipped here.
void Paste(Bitmap& sheet, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Pixel over = picture.At(x, y);
            Pixel& under = sheet.At(left + x, top + y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
                under.*channel = uint8_t((over.*channel * over.a + under.*channel * (255 - over.a)) / 255);
        }
    }
}

// "model" or "model:skin"
std::vector<std::pair<std::string, std::string>> Sitters(const Options& options) {
    std::vector<std::pair<std::string, std::string>> sitters;
    for (const std::string& name : options.names) {
        const size_t colon = name.find(':');
        const std::string model = name.substr(0, colon);
        const std::set<std::string>& skins = Figure::Load(model).skins;
        // Always holds exactly one entry, empty when no skin was named, so that a plain model
        // still gets a row.
        const std::set<std::string> named{colon == name.npos ? "" : name.substr(colon + 1)};
        // With --skins a skin named after the colon is ignored, unless the model lists no skins at
        // all.
        for (const std::string& skin : options.everySkin && !skins.empty() ? skins : named)
            sitters.emplace_back(model, skin);
    }
    return sitters;
}

size_t TrianglesInBattle(const Figure& figure) {
    size_t triangles = 0;
    for (const Figure::Part& part : figure.parts)
        triangles += part.MeshFor(kBattlePixelsPerUnit).indices.size() / 3;
    return triangles;
}

// One row for each sitter and five columns: the leftmost at the battle's scale, then the four
// angles. Two sitters make a sheet of 1400 by 560.
Bitmap ModelSheet(Renderer& renderer, const Options& options) {
    const Portrait angles[] = {{.turn = 0, .pitch = kBattle.pitch},
                               {.turn = 0, .pitch = kLobby.pitch},
                               {.turn = 160, .pitch = 18},
                               {.turn = 90, .pitch = 5}};
    const auto sitters = Sitters(options);
    Bitmap sheet(kCell * int(std::size(angles) + 1), kCell * int(sitters.size()), kBackdrop);
    int top = 0;
    for (const auto& [model, skin] : sitters) {
        fmt::print("{} {}: {} triangles\n", model, skin, TrianglesInBattle(Figure::Load(model, skin)));
        int left = 0;
        for (Portrait portrait : angles) {
            portrait.skin = skin;
            portrait.size = kCell;
            // The left edge moves before it is used, so the angles start at 280 and column 0 stays
            // free for the life-size picture.
            Paste(sheet, renderer.Photograph(portrait.Frame(model)), left += kCell, top);
        }
        Portrait lifeSize{.skin = skin, .turn = 0, .pitch = kBattle.pitch, .size = kCell};
        // The first Frame only measures the scale at the origin, so pitch and size must be set
        // before it. If it gives 40 pixels per unit and the battle has 20, the zoom becomes 0.5.
        lifeSize.zoom = kBattlePixelsPerUnit / lifeSize.Frame(model).PixelsPerUnitAt(kZero);
        Paste(sheet, renderer.Photograph(lifeSize.Frame(model)), 0, top);
        top += kCell;
    }
    return sheet;
}

void SetStage(const Options& options) {
    const Vec3 target(options.target[0], 0, options.target[1]);
    // Centres the row on the target: three names stand at -6, 0 and 6. There must be at least one
    // name, as the size is unsigned; the command line requires it.
    float x = -kTemplateSpacing * float(options.names.size() - 1) / 2;
    std::vector<Ref<Node>> subjects;
    for (const std::string& name : options.names) {
        subjects.push_back(Instantiate(Templates::Get(name)));
        subjects.back()->Show();
    }
    // Asked only once the subjects exist, since one of them may bring its own camera. In that case
    // no field is loaded and the subjects stay where they are.
    if (!Camera::Main()) {
        Instantiate(Templates::Get("studio/field"));
        for (const Ref<Node>& subject : subjects)
            subject->SetPosition(subject->Position() + target + kRight * std::exchange(x, x + kTemplateSpacing));
    }
    const Ref<Camera> camera = Camera::Main();
    const Pose pose = options.lobby ? kLobby : kBattle;
    camera->node->SetRotation(Euler({pose.pitch, 0, 0}));
    // Backs away from the target along the view direction, so the rotation has to be set first.
    camera->node->SetPosition(target - camera->node->Forward() * pose.distance);
    camera->fieldOfView /= options.zoom;
}

Bitmap FilmStrip(Renderer& renderer, const Options& options) {
    // Held by name so that it lives until the last capture; the stage is set only after it exists.
    const Engine engine;
    SetStage(options);
    Bitmap strip(kScreenWidth * int(options.times.size()), kScreenHeight, kBackdrop);
    int left = 0;
    for (const float time : options.times) {
        // The clock runs on between shots, so times should ascend: after 0.5, asking for 0.1 runs
        // no frame and shows the same moment again.
        while (Time::Real() < time)
            Engine::Frame(kFrameSeconds);
        Paste(strip, renderer.Capture(), std::exchange(left, left + kScreenWidth), 0);
    }
    fmt::print("{} draw calls, {} triangles\n", renderer.LastFrame().drawCalls, renderer.LastFrame().triangles);
    return strip;
}

} // namespace

} // namespace kv

int main(int argc, char** argv) {
    kv::Options options;
    CLI::App app("Takes a picture of models, or of templates on the field.");
    app.add_option("picture", options.picture, "The PNG file to write")->required();
    app.add_option("names", options.names, "Models (name or name:skin), or templates")->required();
    app.add_flag("--skins", options.everySkin, "Every skin of each model");
    app.add_flag("--templates", options.templates, "The names are templates");
    app.add_option("--at", options.times, "Seconds at which the templates are shown, side by side");
    app.add_flag("--lobby", options.lobby, "From the lobby's camera, not the battle's");
    app.add_option("--zoom", options.zoom, "Magnification")->check(CLI::PositiveNumber);
    app.add_option("--target", options.target, "The x and z that the camera looks at");
    CLI11_PARSE(app, argc, argv);

    try {
        kv::Renderer renderer(kv::Renderer::Context::Headless);
        (options.templates ? kv::FilmStrip : kv::ModelSheet)(renderer, options).SavePng(options.picture);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
