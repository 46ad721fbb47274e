#pragma once

// The decorating step with the platform stood in for: the network answer and whether an interstitial
// shows are set by the test, alerts, video requests and the change of scene are counted, and the icon
// folders are counted on the demo pack's disk as the desktop services count them.
#include <filesystem>
#include <string>
#include <vector>

#include "component/helper/RewardManager.h"
#include "engine/platform/FileUtils.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/DecorateLayer.h"
#include "tailor/NailDecoSprite.h"
#include "tailor/TailorData.h"

namespace tailortest {

/// The workshop with the test's scratch folder as the writable folder (where the step writes its mask and
/// the stickers read it) and no sticker held.
class ScratchWritableTest : public TailorTest {
protected:
    void SetUp() override {
        TailorTest::SetUp();
        if (IsSkipped()) return;
        engine::FileUtils* files = engine::FileUtils::getInstance();
        savedWritable_ = files->getWritablePath();
        files->setWritablePath(scratchFolder());
        NailDecoSprite::isHasDecoSelect = false;
    }
    void TearDown() override {
        if (!IsSkipped()) engine::FileUtils::getInstance()->setWritablePath(savedWritable_);
        TailorTest::TearDown();
    }

private:
    std::string savedWritable_;
};

/// The decorating step's tests: the demo reward table, no garments stored, a top of picture 1 in fabric 1.
class DecorateTest : public ScratchWritableTest {
protected:
    void SetUp() override {
        ScratchWritableTest::SetUp();
        if (IsSkipped()) return;
        RewardManager::getInstance()->initReward("Reward.csv");
        reset();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            RewardManager::getInstance()->initReward("Reward.csv");
            reset();
        }
        ScratchWritableTest::TearDown();
    }
    static void dress(int style, int number, int material) {
        TailorData* data = TailorData::getInstance();
        data->setStyleIndex(style);
        data->setTopIndex(number);
        data->setBottomIndex(number);
        data->setDressIndex(number);
        data->setMaterialIndex(material);
    }

private:
    static void reset() {
        TailorData::getInstance()->setProducts({});
        dress(TailorData::kStyleTop, 1, 1);
    }
};

class ProbeDecorate : public DecorateLayer {
public:
    static ProbeDecorate* make() {
        auto* layer = new ProbeDecorate();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

    bool network = true;
    bool interstitial = false;
    std::vector<std::string> alerts;
    int videoRequests = 0;
    int interstitialRequests = 0;
    int leaves = 0;

protected:
    ProbeDecorate() = default;

    bool isNetworkAvailable() override { return network; }
    void popAlert(const std::string& message) override { alerts.push_back(message); }
    void requestRewardedVideo() override { ++videoRequests; }
    bool showInterstitial() override {
        ++interstitialRequests;
        return interstitial;
    }
    int countIcons(const std::string& folder) override {
        int count = 0;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(std::string(TAILOR_ASSET_DIR "/") + folder, ignored)) {
            if (entry.is_regular_file()) ++count;
        }
        return count;
    }
    void leaveWorkshop() override { ++leaves; }
};

} // namespace tailortest
