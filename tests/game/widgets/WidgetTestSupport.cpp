/*
 * Gives the widget tests a world of their own: it points the engine's file, settings and reward
 * singletons at a test folder and fills that folder with generated files. SetUp saves the resource
 * root and search paths it replaces, and TearDown puts them back. The other helpers write
 * pictures, find a node's centre for touches and turn seconds into frames.
 */
#include "game/widgets/WidgetTestSupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "framework/CMVisibleRect.h"

namespace widgettest {

// The range column holds a comma, so it is quoted to remain one CSV field.
const char* const kRewardTable =
    "RewardId,ImgName,Range\r\n"
    "bag_icon5,bag_icon,\"{5,5}\"\r\n"
    "bag_icon6,bag_icon,\"{6,6}\"\r\n"
    "pattern2,pattern,\"{2,2}\"\r\n"
    "pattern3,pattern,\"{3,3}\"\r\n"
    "diaolian3,diaolian,\"{3,3}\"\r\n"
    "top2,top,\"{2,2}\"\r\n";

void WidgetTest::SetUp() {
    gltest::GLSceneTest::SetUp();
    if (IsSkipped()) return;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // A saved root that is still empty tells TearDown that SetUp was skipped before this point and
    // there is nothing to restore.
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getSearchPaths();
    const std::string root = resourceRoot();
    files->setResourceRoot(root);
    files->setSearchPaths({});
    // A root shared between tests still holds the previous test's settings, so the file goes
    // before the settings are opened on that path.
    std::filesystem::remove(root + "settings.xml");
    engine::UserDefault::resetForTesting(root + "settings.xml");
    // The unnamed stream closes at the end of this statement, so the table is complete on disk
    // when initReward reads it. Binary mode keeps the line ends as written.
    std::ofstream(root + "Reward.csv", std::ios::binary) << kRewardTable;
    RewardManager::getInstance()->initReward("Reward.csv");
    CMVisibleRect::setupVisibleRect(640.0f, 960.0f);
    GameData::getInstance()->setBagToolName("");
}

void WidgetTest::TearDown() {
    gltest::GLSceneTest::TearDown();
    if (savedRoot_.empty()) return;
    // Pictures of one test must not stand in for another's under the same name.
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::UserDefault::resetForTesting("");
    engine::FileUtils::getInstance()->setResourceRoot(savedRoot_);
    engine::FileUtils::getInstance()->setSearchPaths(savedPaths_);
}

void WidgetTest::picture(const std::string& name, int width, int height, const engine::Color4B& color) {
    const std::filesystem::path path = resourceRoot() + name;
    std::filesystem::create_directories(path.parent_path());
    if (!gltest::makeImage(width, height, [color](int, int) { return color; })->saveToFile(path.string())) {
        // Records a failure without leaving the test, so the checks that follow still run.
        ADD_FAILURE() << "cannot write " << path;
    }
}

void WidgetTest::decorPictures() {
    picture("content/lock_reward.png", 40, 40, engine::Color4B(250, 200, 0, 255));
    picture("content/lock_reward_hd.png", 60, 60, engine::Color4B(250, 200, 0, 255));
    picture("content/ui/item_border.png", 110, 110, engine::Color4B(255, 80, 160, 255));
    picture("ui/item_border.png", 100, 100, engine::Color4B(255, 80, 160, 255));
    picture("bag2/bag_ying.png", 200, 40, engine::Color4B(0, 0, 0, 90));
    picture("particle/spark.png", 16, 16, engine::Color4B(255, 255, 200, 255));
    // The texture is named without a folder, and its picture is written beside this file in
    // particle/.
    std::ofstream(resourceRoot() + "particle/signature.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>maxParticles</key><integer>20</integer><key>duration</key><real>-1</real>"
           "<key>particleLifespan</key><real>0.5</real><key>speed</key><real>50</real>"
           "<key>startParticleSize</key><real>10</real><key>textureFileName</key><string>spark.png</string>"
           "</dict></plist>\n";
}

engine::Vec2 WidgetTest::centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The conversion applies the node's own scale and rotation and those of its parents, so the
    // plain content size is the right input.
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

// Rounds because float division can land just below a whole number, and cutting it off would lose
// a frame.
void WidgetTest::runFor(float seconds) { step(static_cast<int>(std::lround(seconds / gltest::kFrame))); }

} // namespace widgettest
