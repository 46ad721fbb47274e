#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "game/tailor/TailorTestSupport.h"

namespace engine {
namespace ui {
class Button;
class Widget;
} // namespace ui
} // namespace engine
class DesignTableLayer;
class ItemBarH;

namespace designtest {

/// The design tables over the generated demo pack as the workshop's tests have it (search paths, recording
/// sound player, manual clock moving with the frames), with the pack's reward table, a settings file with
/// nothing unlocked, no rate prompt, and the Java stand-ins for the platform: the network check, the
/// alerts, the asset listing (every folder lists `kListed` pictures unless a test says otherwise), ads and
/// analytics answer as scripted and record what they were asked.
class DesignSceneTest : public tailortest::TailorTest {
protected:
    static constexpr int kListed = 18;

    void SetUp() override;
    void TearDown() override;

    /// A settings file of its own with nothing unlocked.
    void freshSettings();
    /// How many times the effect `name` (a pack name) was played.
    int playedCount(const std::string& name) const;
    /// How many effects of `list` were played.
    int playedFrom(const std::vector<std::string>& list) const;

    /// The platform alerts shown so far, by their text.
    static std::vector<std::string> alerts();
    static int countCalls(const std::string& prefix);

    /// A tap on category button `category` (from 1) of the table's bar, as the bar reports it: the
    /// category's folder becomes GameData's category name, then the table opens it.
    static void chooseCategory(DesignTableLayer* table, int category);
    /// A released tap on icon `index` of the strip, as the strip's button reports it.
    static void tapItem(ItemBarH* strip, int index);
    /// The button of icon `index`, or null.
    static engine::ui::Button* itemButton(ItemBarH* strip, int index);

    /// The platform's reports to an armed rewarded video, through the ads bridge.
    void reportReward(bool flag);
    void reportRewardedLoadFailed();

    jobject rewarded_ = nullptr;

private:
    std::vector<jobject> services_;
};

} // namespace designtest
