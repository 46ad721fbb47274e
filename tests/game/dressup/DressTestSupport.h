#pragma once

// The dress-up room and the photo shoot on the workshop's test set-up (the demo pack as resource root, a
// recording sound player, a manual clock), with stand-ins for what the Java side answers: the icon folders
// are counted in the pack, the rewarded video and the album are scripted.

#include <memory>
#include <string>
#include <vector>

#include "dressup/DressUpScene.h"
#include "dressup/PhotoScene.h"
#include "game/tailor/TailorTestSupport.h"
#include "platform/system/VMQInternalLibManager.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

namespace dresstest {

/// The rewarded video's platform, scripted: network, whether a video is shown (or refused at once), whether
/// an interstitial stands in; every call recorded.
struct RewardScript {
    bool network = true;
    bool interstitial = false;
    std::vector<std::string> alerts;
    std::vector<std::string> requested;  // reward ids asked for
    std::vector<std::string> effects;
    int played = 0;                      // "RewaredAds" reports
};

class ScriptedRewardServices : public DressRewardFlow::Services {
public:
    explicit ScriptedRewardServices(std::shared_ptr<RewardScript> script) : script_(std::move(script)) {}
    bool networkAvailable() override { return script_->network; }
    void alert(const std::string& text) override { script_->alerts.push_back(text); }
    void requestVideo(const std::string& rewardId) override { script_->requested.push_back(rewardId); }
    bool showInterstitial() override { return script_->interstitial; }
    void reportPlayed() override { ++script_->played; }
    void playEffect(const std::string& file) override { script_->effects.push_back(file); }

private:
    std::shared_ptr<RewardScript> script_;
};

/// The room with its icon folders counted in the pack and a scripted video.
class DressRoom : public DressUpScene {
public:
    static DressRoom* make(std::shared_ptr<RewardScript> script = std::make_shared<RewardScript>());
    std::shared_ptr<RewardScript> script;

protected:
    int countIconFiles(const std::string& folder) override;
    std::unique_ptr<DressRewardFlow::Services> rewardServices() override;
};

/// The album and alerts of the photo shoot, recorded; saves succeed unless told otherwise.
class RecordingPlatform : public VMQInternalLibManager {
public:
    void popAlertDialog(const char* message) override { alerts.emplace_back(message); }
    void saveToAlbum(engine::Image* image, const std::function<void(bool)>& callback, const std::string& album) override;
    std::vector<std::string> alerts;
    std::vector<std::string> albums;
    int width = 0, height = 0;  // of the last image saved
    bool succeed = true;
};

class PhotoProbe : public PhotoScene {
public:
    static PhotoProbe* make(RecordingPlatform* platform);

protected:
    VMQInternalLibManager* platform() const override { return platform_; }

private:
    RecordingPlatform* platform_ = nullptr;
};

class DressTest : public tailortest::TailorTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The texture the slot's attachment draws; null when it draws none.
    static engine::Texture2D* slotTexture(engine::SkeletonAnimation* model, const std::string& slot);
    static float slotAlpha(engine::SkeletonAnimation* model, const std::string& slot);
    static bool slotFlipped(engine::SkeletonAnimation* model, const std::string& slot);
    /// The pack picture's texture as the texture cache holds it.
    static engine::Texture2D* picture(const std::string& name);
    /// Stores garments of the workshop's style pictures, one per kind given ("top", "bottom", "dress"),
    /// in order; they are forgotten at tear-down.
    void storeGarments(const std::vector<std::string>& kinds);
    static int dressValue(const std::string& key);
    int effectCount(const std::string& name) const;
};

} // namespace dresstest
