#pragma once

#include "engine/core/Callback.h"

// Three advertising networks: two for rewarded videos, one for the interstitial and the banner.
namespace kv::sdk::Ads {

namespace NetworkA {

enum class ShowResult { Failed, Skipped, Finished };

void Initialize(const std::string& gameId, Callback<ShowResult> finished);
bool IsReady();
void Show();

} // namespace NetworkA

namespace NetworkB {

struct Events {
    Action initialized;
    Action rewarded;
    Action ended; // after every video, rewarded or not
};

void Initialize(const std::string& appId, Events events);
void Load(const std::string& placement);
bool IsAvailable(const std::string& placement);
void Play(const std::string& placement);

} // namespace NetworkB

namespace NetworkC {

// Replaces the interstitial. One that was shown has to be requested anew.
void RequestInterstitial(const std::string& unitId, Action closed);
bool IsInterstitialLoaded();
void ShowInterstitial();

// A new banner shows as soon as it has its ad.
void CreateBanner(const std::string& unitId);
void SetBannerShown(bool shown);
void DestroyBanner();

} // namespace NetworkC
} // namespace kv::sdk::Ads
