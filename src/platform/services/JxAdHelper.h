#pragma once

#include "engine/Engine.h"
#include "sdk/Ads.h"

namespace kv {

// The game's front to the advertising networks. One request is pending at a time: a new one replaces it.
class JxAdHelper : public Component, public Published<JxAdHelper> {
    DECLARE_COMPONENT(JxAdHelper, Component);

public:
    // The callback hears whether the reward was earned. Without IsThereAds it hears nothing.
    void PlayAds(Callback<bool> callback);
    bool IsThereAds() const;

    // The callback hears true when the ad is over, and at once when none is loaded.
    void PlayAdsInterstitial(Callback<bool> callback);

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

private:
    void OnCreate() override { Static = this; }
    void OnStart() override;
    Routine CoAdReady();
    void LoadBanner();
    void LoadRewardedPlacement();
    void RequestInterstitial();
    void Deliver(bool result);

    Callback<bool> callbackPlayAds;
    bool bannerLoaded = false;
};

} // namespace kv
