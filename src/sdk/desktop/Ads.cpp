/*
 * Simulates the three advertising networks on the desktop, with a timed sheet for a video or an
 * interstitial and a template node for the banner. The callbacks handed over at setup are kept in
 * the shared Networks state, and the sheets call them when they close. A service whose simulated
 * outcome is Silent has no ads to offer.
 */
#include "sdk/Ads.h"

#include "sdk/desktop/PhoneSheet.h"

namespace kv::sdk::Ads {
namespace {

using Simulation::Outcome;
using Simulation::Service;

constexpr float kVideoSeconds = 4;
constexpr float kInterstitialSeconds = 2;

struct Networks {
    Callback<NetworkA::ShowResult> finishedA;
    NetworkB::Events eventsB;
    std::string loadedPlacement;
    Action interstitialClosed;
    bool interstitialLoaded = false;
    Ref<Node> banner;
};

Networks& networks() {
    return Engine::Get<Networks>();
}

bool HasAds(Service service) {
    return OutcomeOf(service) != Outcome::Silent;
}

void PlayVideo(Service service, PhoneSheet::Done done) {
    const char* body = "A short video would play here.\nWatch it to the end for your reward.";
    PhoneSheet::Ask(
        service,
        {.title = "Video ad", .picture = "icon_video", .body = body, .leave = "Skip", .seconds = kVideoSeconds}, done);
}

} // namespace

void NetworkA::Initialize(const std::string&, Callback<ShowResult> finished) {
    networks().finishedA = finished;
}

// Not ready before Initialize, since Show ends by calling the callback stored there.
bool NetworkA::IsReady() {
    return networks().finishedA && HasAds(Service::AdsA);
}

void NetworkA::Show() {
    // The sheet's empty answer does not say why the video was not finished, so the reason is
    // worked out beforehand: Failed for the outcome Fail, otherwise Skipped.
    const ShowResult unfinished = OutcomeOf(Service::AdsA) == Outcome::Fail ? ShowResult::Failed : ShowResult::Skipped;
    PlayVideo(Service::AdsA, [unfinished](std::optional<int> watched) {
        networks().finishedA(watched ? ShowResult::Finished : unfinished);
    });
}

void NetworkB::Initialize(const std::string&, Events events) {
    networks().eventsB = events;
    Simulation::Answer(events.initialized);
}

void NetworkB::Load(const std::string& placement) {
    networks().loadedPlacement = placement;
}

// One placement is remembered at a time: after loading "a" and then "b", only "b" is available.
bool NetworkB::IsAvailable(const std::string& placement) {
    return networks().loadedPlacement == placement && HasAds(Service::AdsB);
}

void NetworkB::Play(const std::string&) {
    // Cleared before the sheet opens, so each video needs a new Load, and a Load made from one of
    // the callbacks is not wiped out.
    networks().loadedPlacement.clear();
    PlayVideo(Service::AdsB, [](std::optional<int> watched) {
        if (watched)
            networks().eventsB.rewarded();
        networks().eventsB.ended();
    });
}

// Counts as loaded at once. Whether there is really an ad is decided when IsInterstitialLoaded
// asks for the outcome.
void NetworkC::RequestInterstitial(const std::string&, Action closed) {
    networks().interstitialClosed = closed;
    networks().interstitialLoaded = true;
}

bool NetworkC::IsInterstitialLoaded() {
    return networks().interstitialLoaded && HasAds(Service::Interstitial) &&
           OutcomeOf(Service::Interstitial) != Outcome::Fail;
}

void NetworkC::ShowInterstitial() {
    // Marked as used before the sheet opens, so that a request made from the closed callback stays
    // in force.
    networks().interstitialLoaded = false;
    PhoneSheet::Ask(Service::Interstitial,
                    {.title = "Ad",
                     .picture = "icon_shop",
                     .body = "A full-screen ad would show here.",
                     .leave = "Skip",
                     .seconds = kInterstitialSeconds},
                    // Skipped or not, it has been seen.
                    [](std::optional<int>) { networks().interstitialClosed(); });
}

void NetworkC::CreateBanner(const std::string&) {
    // The old banner survives scene changes, so without this it would stay on screen with nothing
    // left pointing to it.
    DestroyBanner();
    networks().banner = Instantiate(Templates::Get("Phone/AdBanner"));
    networks().banner->KeepAcrossScenes();
}

void NetworkC::SetBannerShown(bool shown) {
    if (networks().banner)
        networks().banner->SetActive(shown);
}

void NetworkC::DestroyBanner() {
    // The field is emptied before the node is destroyed, so later calls find null and do nothing.
    if (networks().banner)
        std::exchange(networks().banner, nullptr)->Destroy();
}

} // namespace kv::sdk::Ads
