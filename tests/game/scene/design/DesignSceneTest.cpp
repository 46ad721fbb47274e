/*
 * Builds the surroundings for the design table tests and gives them short ways to act and to look.
 * SetUp puts shared state back to a known start: settings, rewards, scripted Java answers, ad
 * hooks and the first-entry marks of both scenes. The tests then tap through the table's own
 * handlers or send platform reports through the native ads entry points. What happened is read
 * back from the recorded effects and Java calls. TearDown clears the hooks and gives back the Java
 * references.
 */
#include "game/scene/design/DesignSceneTest.h"

#include <filesystem>

#include "StandIns.h"
#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "platform/ads/AdsManager.h"
#include "scene/BagScene.h"
#include "scene/CardScene.h"
#include "widgets/IconPageBar.h"
#include "widgets/ItemBarH.h"

namespace designtest {
namespace {

// The ads manager is a single shared object, so a hook set by one test would otherwise still be in
// place during the next.
void clearAdHooks() {
    AdsManager* ads = AdsManager::getInstance();
    ads->loadFailedHook = nullptr;
    ads->rewardedHook = nullptr;
}

} // namespace

void DesignSceneTest::SetUp() {
    TailorTest::SetUp();
    if (IsSkipped()) return;
    freshSettings();
    RewardManager::getInstance()->initReward("Reward.csv");
    for (const char* service :
         {"com/common/android/system/SystemFunction", "com/common/android/ads/jni/BannerAdsJni",
          "com/common/android/ads/jni/InterstitialAdsJni", "com/common/android/analyticscenter/AnalyticsCenterJni"}) {
        // The references are kept for the whole test, and TearDown deletes each of them through
        // the JNI environment.
        services_.push_back(standins::registerService(service));
    }
    // This one is held apart from the list because the reward reports are sent through it.
    rewarded_ = standins::registerService("com/common/android/ads/jni/RewardedAdsJni");
    standins::reset();
    standins::script("SystemFunction.listAssetFiles", std::to_string(kListed));
    standins::script("SystemFunction.checkNetworkAvailable", "true");
    clearAdHooks();

    GameData::getInstance()->setRateUsTime(1);
    // The first-entry marks belong to the scene classes and not to a scene object, so they would
    // carry over from one test to the next.
    BagScene::resetFirstEntryOfRun();
    CardScene::resetFirstEntryOfRun();
}

void DesignSceneTest::TearDown() {
    // A skipped SetUp stopped before touching the ads manager. The loops below need no such check,
    // as the list is then empty and the reference null.
    if (!IsSkipped()) clearAdHooks();
    TailorTest::TearDown();
    for (jobject service : services_) standins::env()->DeleteGlobalRef(service);
    services_.clear();
    if (rewarded_ != nullptr) standins::env()->DeleteGlobalRef(rewarded_);
    rewarded_ = nullptr;
}

void DesignSceneTest::freshSettings() {
    const std::string file = scratchFolder() + "UserDefault.xml";
    // The old file goes first, so that the settings opened from this path find nothing saved.
    std::filesystem::remove(file);
    engine::UserDefault::resetForTesting(file);
}

int DesignSceneTest::playedCount(const std::string& name) const {
    int count = 0;
    for (const std::string& effect : effects()) count += effect == name ? 1 : 0;
    return count;
}

int DesignSceneTest::playedFrom(const std::vector<std::string>& list) const {
    int count = 0;
    for (const std::string& effect : effects()) {
        for (const std::string& entry : list) {
            if (effect == entry) {
                ++count;
                // One effect counts once even if the list names it twice, while the same effect
                // played twice counts twice.
                break;
            }
        }
    }
    return count;
}

std::vector<std::string> DesignSceneTest::alerts() {
    std::vector<std::string> texts;
    const std::string prefix = "SystemFunction.popAlertDialog(";
    for (const std::string& call : standins::callsOf(prefix)) {
        // A recorded call looks like the prefix, the text and a closing bracket. Cutting off the
        // prefix and one last character leaves the text.
        texts.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
    }
    return texts;
}

int DesignSceneTest::countCalls(const std::string& prefix) {
    return static_cast<int>(standins::callsOf(prefix).size());
}

void DesignSceneTest::chooseCategory(DesignTableLayer* table, int category) {
    const std::vector<std::string> folders = GameData::getInstance()->getPathFile(table->getCategoryBar()->getFuncName());
    ASSERT_LE(category, static_cast<int>(folders.size()));
    // Categories count from 1 and folders from 0, so category 3 takes folders[2], and a category
    // of 0 must not be passed. The name is set before the table is told, in the order the real bar
    // keeps.
    GameData::getInstance()->setBagToolName(folders[static_cast<std::size_t>(category - 1)]);
    table->onIconPageBar(category);
    table->showItemTable();
}

engine::ui::Button* DesignSceneTest::itemButton(ItemBarH* strip, int index) {
    engine::ui::Widget* cell = strip->getItemWidget(index);
    // The button carries its icon's index as tag inside the cell. No cell, no such child or a
    // child of another type all give null.
    return cell != nullptr ? dynamic_cast<engine::ui::Button*>(cell->getChildByTag(index)) : nullptr;
}

void DesignSceneTest::tapItem(ItemBarH* strip, int index) {
    engine::ui::Button* button = itemButton(strip, index);
    // The assertion leaves only this helper, so the calling test goes on after the failure is
    // recorded.
    ASSERT_NE(button, nullptr) << "no icon " << index;
    strip->onItem(button, engine::ui::Widget::TouchEventType::ENDED);
}

void DesignSceneTest::reportReward(bool flag) {
    // The signature stands for a string, an int and a boolean, and the arguments must match it in
    // order and type. Only the flag varies between tests.
    standins::callVoid(rewarded_, "nativeOnRewarded", "(Ljava/lang/String;IZ)V", standins::string("coins"), 1,
                       static_cast<jboolean>(flag));
}

void DesignSceneTest::reportRewardedLoadFailed() {
    standins::callVoid(rewarded_, "nativeOnRewardedFailed", "(Ljava/lang/String;)V", standins::string("no fill"));
}

} // namespace designtest
