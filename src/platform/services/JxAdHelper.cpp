/*
 * Plays rewarded ads from networks A and B, and interstitials and the banner from network C.
 * Rewarded ads and interstitials share the single slot callbackPlayAds: a play call fills it and
 * the networks' events empty it through Deliver. OnStart sets the networks up and starts
 * CoAdReady, which keeps asking for ads so that one is ready when the game wants it.
 */
#include "platform/services/JxAdHelper.h"

#include "engine/storage/Settings.h"

namespace kv {
namespace {

using namespace sdk::Ads;

constexpr float kReadinessInterval = 2;

std::string RewardedPlacement() {
    return Settings::Get("ads.network_b_placement");
}

} // namespace

COMPONENT(JxAdHelper, FIELD(bannerLoaded), ROUTINE(CoAdReady))

void JxAdHelper::OnStart() {
    NetworkB::Initialize(Settings::Get("ads.network_b_app"), {.initialized = {this, &JxAdHelper::LoadRewardedPlacement},
                                                              .rewarded = {this, [this] { Deliver(true); }},
                                                              .ended = {this, [this] { Deliver(false); }}});
    // Only a finished ad counts as earned; any other result of this network delivers false.
    const auto finished = [this](NetworkA::ShowResult result) { Deliver(result == NetworkA::ShowResult::Finished); };
    NetworkA::Initialize(Settings::Get("ads.network_a_game"), {this, finished});
    RequestInterstitial();
    RestartRoutine(&JxAdHelper::CoAdReady);
}

// Network A is preferred and B is the fallback.
void JxAdHelper::PlayAds(Callback<bool> callback) {
    callbackPlayAds = std::move(callback);
    if (NetworkA::IsReady())
        NetworkA::Show();
    else if (NetworkB::IsAvailable(RewardedPlacement()))
        NetworkB::Play(RewardedPlacement());
}

bool JxAdHelper::IsThereAds() const {
    return NetworkA::IsReady() || NetworkB::IsAvailable(RewardedPlacement());
}

void JxAdHelper::PlayAdsInterstitial(Callback<bool> callback) {
    callbackPlayAds = std::move(callback);
    if (NetworkC::IsInterstitialLoaded())
        NetworkC::ShowInterstitial();
    else
        Deliver(true);
}

void JxAdHelper::ShowBanner() {
    if (bannerLoaded)
        NetworkC::SetBannerShown(true);
    else
        LoadBanner();
}

void JxAdHelper::HideBanner() {
    if (bannerLoaded)
        NetworkC::SetBannerShown(false);
}

void JxAdHelper::DestroyBanner() {
    // Clearing the flag makes the next ShowBanner create a new banner instead of showing a
    // destroyed one.
    if (std::exchange(bannerLoaded, false))
        NetworkC::DestroyBanner();
}

// One round takes three pauses of 2 seconds: B is checked after 2, 8 and 14 seconds, C after 4, 10
// and 16.
Routine JxAdHelper::CoAdReady() {
    for (;;) {
        NetworkA::IsReady(); // Being asked is what keeps this network loading.
        co_await Seconds(kReadinessInterval);
        if (!NetworkB::IsAvailable(RewardedPlacement()))
            LoadRewardedPlacement();
        co_await Seconds(kReadinessInterval);
        if (!NetworkC::IsInterstitialLoaded())
            RequestInterstitial();
        co_await Seconds(kReadinessInterval);
    }
}

void JxAdHelper::LoadBanner() {
    NetworkC::CreateBanner(Settings::Get("ads.banner_unit"));
    bannerLoaded = true;
}

void JxAdHelper::LoadRewardedPlacement() {
    NetworkB::Load(RewardedPlacement());
}

void JxAdHelper::RequestInterstitial() {
    NetworkC::RequestInterstitial(Settings::Get("ads.interstitial_unit"), {this, [this] { Deliver(true); }});
}

// The slot is emptied before the call, so the callback may start another ad without losing its new
// request. It also makes the first answer count: if B reports the reward and then the end, the
// false of the second finds the slot empty.
void JxAdHelper::Deliver(bool result) {
    std::exchange(callbackPlayAds, nullptr)(result);
}

} // namespace kv
