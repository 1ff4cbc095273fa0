#include "app/Application.h"

#include "backend/LocalServer.h"
#include "engine/audio/Speaker.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/time/Calendar.h"

#include <malloc.h>

#include <random>

namespace kv {
namespace {

constexpr const char* kFirstScene = "S0_Boot";

uint64_t UnpredictableSeed() {
    std::random_device device;
    return uint64_t(device()) << 32 | device();
}

// Left to itself the allocator learns to keep ever larger blocks in its heap, where freed pictures and scenes leave
// holes that add a hundred megabytes over a long play.
void ReturnLargeBlocksToTheSystem() {
    constexpr int kLargeBlock = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlock);
}

} // namespace

Application::Application(const Options& options) : profile(options.profile) {
    ReturnLargeBlocksToTheSystem();
    LoadSettings(options.settings);
    if (options.simulation)
        Simulate(*options.simulation);
    else
        Random::Seed(UnpredictableSeed());
    if (Settings::Get<bool>("audio.enabled") && (!options.simulation || options.simulation->sound))
        speaker = std::make_unique<Speaker>(Settings::Get<float>("audio.volume"));
    if (Settings::Get("service.address").empty())
        StartLocalServer(options.simulation.has_value(), options.countTraffic);
    Scene::Load(kFirstScene);
}

Application::~Application() = default;

void Application::LoadSettings(const std::filesystem::path& file) {
    const std::filesystem::path inProfile = *Profile::Folder() / "settings.yaml";
    if (!file.empty() || std::filesystem::exists(inProfile))
        Settings::Apply(Data::Load(file.empty() ? inProfile : file));
}

void Application::Simulate(const Simulation& simulation) {
    Random::Seed(simulation.seed);
    Calendar::SetUtcNow(simulation.now);
    Calendar::SetZone({});
    Http::SetLockstep(true);
    unixSeconds = simulation.now.UnixSeconds();
}

void Application::StartLocalServer(bool simulated, bool countTraffic) {
    backend::LocalServer::Options options{.database = *Profile::Folder() / "server.db", .countTraffic = countTraffic};
    if (simulated)
        options.clock = [this] { return unixSeconds.load(); };
    server = std::make_unique<backend::LocalServer>(std::move(options));
    Settings::Apply(Data::Parse(fmt::format("service: {{address: '{}'}}", server->Address()), "local server"));
}

void Application::Frame(float seconds) {
    unixSeconds = Calendar::UtcNow().UnixSeconds();
    Engine::Frame(seconds);
    // What the last scene leaves are holes all through the heap, which the allocator keeps unless told. The first
    // picture of the new one, which rasterises and bakes all that it shows, passes through them and makes them resident
    // once more: so they are given back again after it.
    if (Scene::Name() != scene) {
        scene = Scene::Name();
        malloc_trim(0);
        framesDrawnAtSceneChange = Renderer::FramesDrawn();
    } else if (framesDrawnAtSceneChange && Renderer::FramesDrawn() != *framesDrawnAtSceneChange) {
        framesDrawnAtSceneChange.reset();
        malloc_trim(0);
    }
}

void Application::EnterBackground() {
    Engine::SetPaused(true);
}

void Application::LeaveBackground(double secondsAway) {
    Time::SkipReal(secondsAway);
    Engine::SetPaused(false);
}

} // namespace kv
