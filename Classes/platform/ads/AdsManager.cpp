/*
 * Gathers the banner, interstitial and rewarded facades behind one object and tags their reports
 * with the ad kind. Requests go down through showAds and its neighbours. Reports come back by two
 * routes: the callback slots filled by the init methods lead to the public hooks, and the on...
 * overrides lead to the single registered delegate. The overrides for interstitials and rewarded
 * videos also keep the count behind isFullScreenShowing; banners do not touch it.
 */
#include "platform/ads/AdsManager.h"

#include "platform/ads/AdsManagerDelegate.h"
#include "platform/ads/BannerAds.h"
#include "platform/ads/InterstitialAds.h"
#include "platform/ads/RewardedAds.h"

AdsManager* AdsManager::instance_ = nullptr;

AdsManager* AdsManager::getInstance() {
    // Created on first use, which also wires up the facades; until then no report reaches the
    // hooks or a delegate. There is no lock around the test, so the first call must not race with
    // another thread.
    if (instance_ == nullptr) instance_ = new AdsManager();
    return instance_;
}

// instance_ is still null while this runs, so nothing called from here may use getInstance: it
// would construct a second manager and recurse. The init methods are virtual, but during
// construction the versions of this class run.
AdsManager::AdsManager() {
    initBannerAdsDelegate();
    initInterstitialAdsDelegate();
    initRewardedAdsDelegate();
    initNativeAdsDelegate();
}

bool AdsManager::showAds(ADS_TYPE type) {
    switch (type) {
    case ADS_TYPE_INTERSTITIAL:
        return InterstitialAds::getInstance()->show();
    case ADS_TYPE_REWARDED:
        return RewardedAds::getInstance()->show();
    case ADS_TYPE_BANNER:
        // The banner facade's show returns nothing, so true means only that the request was passed
        // on, not that a banner is visible.
        BannerAds::getInstance()->show();
        return true;
    }
    // Reached only by a value outside the enumerators, such as an int cast to ADS_TYPE.
    return false;
}

void AdsManager::removeAds(ADS_TYPE type) {
    if (type == ADS_TYPE_BANNER) BannerAds::getInstance()->remove();
}

void AdsManager::setLayoutBanner(LAYOUT_TYPE layout) { BannerAds::getInstance()->setLayout(layout); }

float AdsManager::getBannerWidth() { return BannerAds::getInstance()->getBannerWidth(); }

float AdsManager::getBannerHeight() { return BannerAds::getInstance()->getBannerHeight(); }

// The per-kind slots reach the hooks through the manager, so a hook assigned later is still seen.
void AdsManager::initBannerAdsDelegate() {
    BannerAds* ads = BannerAds::getInstance();
    // Capturing this is sound because the manager is never deleted. These assignments take over
    // the facade's only slots, so other code that wants the outcome should use the hooks;
    // assigning a slot again would cut its hook off.
    ads->loadedCallback = [this] { if (loadedHook) loadedHook(ADS_TYPE_BANNER); };
    ads->loadFailedCallback = [this](const std::string& message) {
        if (loadFailedHook) loadFailedHook(message, ADS_TYPE_BANNER);
    };
    ads->clickedCallback = [this] { if (clickedHook) clickedHook(ADS_TYPE_BANNER); };
    ads->expandedCallback = [this] { if (expandedHook) expandedHook(ADS_TYPE_BANNER); };
    ads->collapsedCallback = [this] { if (collapsedHook) collapsedHook(ADS_TYPE_BANNER); };
    // The cast picks the banner base out of the three delegate bases. The facade stores this
    // pointer and reports to it after its slot has run.
    ads->setDelegate(static_cast<BannerAdsDelegate*>(this));
}

void AdsManager::initInterstitialAdsDelegate() {
    InterstitialAds* ads = InterstitialAds::getInstance();
    ads->loadedCallback = [this] { if (loadedHook) loadedHook(ADS_TYPE_INTERSTITIAL); };
    ads->loadFailedCallback = [this](const std::string& message) {
        if (loadFailedHook) loadFailedHook(message, ADS_TYPE_INTERSTITIAL);
    };
    ads->clickedCallback = [this] { if (clickedHook) clickedHook(ADS_TYPE_INTERSTITIAL); };
    ads->expandedCallback = [this] { if (expandedHook) expandedHook(ADS_TYPE_INTERSTITIAL); };
    ads->collapsedCallback = [this] { if (collapsedHook) collapsedHook(ADS_TYPE_INTERSTITIAL); };
    ads->setDelegate(static_cast<InterstitialAdsDelegate*>(this));
}

void AdsManager::initRewardedAdsDelegate() {
    RewardedAds* ads = RewardedAds::getInstance();
    ads->loadedCallback = [this] { if (loadedHook) loadedHook(ADS_TYPE_REWARDED); };
    ads->loadFailedCallback = [this](const std::string& message) {
        if (loadFailedHook) loadFailedHook(message, ADS_TYPE_REWARDED);
    };
    ads->clickedCallback = [this] { if (clickedHook) clickedHook(ADS_TYPE_REWARDED); };
    ads->expandedCallback = [this] { if (expandedHook) expandedHook(ADS_TYPE_REWARDED); };
    // The reward's name, amount and flag are passed on as they came; no ad kind is added, since
    // only rewarded videos report this.
    ads->rewardedCallback = [this](const std::string& name, int amount, bool flag) {
        if (rewardedHook) rewardedHook(name, amount, flag);
    };
    ads->collapsedCallback = [this] { if (collapsedHook) collapsedHook(ADS_TYPE_REWARDED); };
    ads->setDelegate(static_cast<RewardedAdsDelegate*>(this));
}

// Native ads have no facade here, so there is nothing to connect.
void AdsManager::initNativeAdsDelegate() {}

void AdsManager::onBannerLoaded() {
    if (delegate_ != nullptr) delegate_->onAdsLoaded(ADS_TYPE_BANNER);
}

void AdsManager::onBannerLoadFailed(const std::string& message) {
    if (delegate_ != nullptr) delegate_->onAdsLoadFailed(message, ADS_TYPE_BANNER);
}

void AdsManager::onBannerClicked() {
    if (delegate_ != nullptr) delegate_->onAdsClicked(ADS_TYPE_BANNER);
}

void AdsManager::onBannerExpanded() {
    if (delegate_ != nullptr) delegate_->onAdsExpanded(ADS_TYPE_BANNER);
}

void AdsManager::onBannerCollapsed() {
    if (delegate_ != nullptr) delegate_->onAdsCollapsed(ADS_TYPE_BANNER);
}

void AdsManager::onInterstitialLoaded() {
    if (delegate_ != nullptr) delegate_->onAdsLoaded(ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onInterstitialFailed(const std::string& message) {
    if (delegate_ != nullptr) delegate_->onAdsLoadFailed(message, ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onInterstitialClicked() {
    if (delegate_ != nullptr) delegate_->onAdsClicked(ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onInterstitialExpanded() {
    // Counted before the delegate is told, so isFullScreenShowing already answers true inside
    // onAdsExpanded. From 0, an interstitial's expand gives 1 and its collapse gives 0 again.
    ++fullScreenCount_;
    if (delegate_ != nullptr) delegate_->onAdsExpanded(ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onInterstitialCollapsed() {
    // Lowered first, so a delegate reacting to the collapse sees this ad as gone, while
    // collapsedHook ran earlier and still saw it counted.
    --fullScreenCount_;
    if (delegate_ != nullptr) delegate_->onAdsCollapsed(ADS_TYPE_INTERSTITIAL);
}

void AdsManager::onRewardedLoaded() {
    if (delegate_ != nullptr) delegate_->onAdsLoaded(ADS_TYPE_REWARDED);
}

void AdsManager::onRewardedFailed(const std::string& message) {
    if (delegate_ != nullptr) delegate_->onAdsLoadFailed(message, ADS_TYPE_REWARDED);
}

void AdsManager::onRewardedClicked() {
    if (delegate_ != nullptr) delegate_->onAdsClicked(ADS_TYPE_REWARDED);
}

void AdsManager::onRewardedExpanded() {
    // Shares the counter with interstitials: if both kinds are expanded the count is 2, and one
    // collapse leaves 1, still showing.
    ++fullScreenCount_;
    if (delegate_ != nullptr) delegate_->onAdsExpanded(ADS_TYPE_REWARDED);
}

void AdsManager::onRewarded(const std::string& name, int amount, bool flag) {
    // Leaves the full-screen count alone, because a reward does not close the video;
    // onRewardedCollapsed does that.
    if (delegate_ != nullptr) delegate_->onAdsRewarded(name, amount, flag);
}

void AdsManager::onRewardedCollapsed() {
    --fullScreenCount_;
    if (delegate_ != nullptr) delegate_->onAdsCollapsed(ADS_TYPE_REWARDED);
}
