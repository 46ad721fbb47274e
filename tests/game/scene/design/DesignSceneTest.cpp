#include "game/scene/design/DesignSceneTest.h"

#include <filesystem>

#include "component/helper/GameData.h"
#include "component/helper/RewardManager.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "scene/BagScene.h"
#include "scene/CardScene.h"
#include "widgets/IconPageBar.h"
#include "widgets/ItemBarH.h"

namespace designtest {

void DesignSceneTest::SetUp() {
    TailorTest::SetUp();
    if (IsSkipped()) return;
    freshSettings();
    RewardManager::getInstance()->initReward("Reward.csv");
    services_.start(kListed);

    GameData::getInstance()->setRateUsTime(1);
    BagScene::resetFirstEntryOfRun();
    CardScene::resetFirstEntryOfRun();
}

void DesignSceneTest::TearDown() {
    TailorTest::TearDown();
    services_.stop();
}

void DesignSceneTest::freshSettings() {
    const std::string file = scratchFolder() + "UserDefault.xml";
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
                break;
            }
        }
    }
    return count;
}

void DesignSceneTest::chooseCategory(DesignTableLayer* table, int category) {
    const std::vector<std::string> folders = GameData::getInstance()->getPathFile(table->getCategoryBar()->getFuncName());
    ASSERT_LE(category, static_cast<int>(folders.size()));
    GameData::getInstance()->setBagToolName(folders[static_cast<std::size_t>(category - 1)]);
    table->onIconPageBar(category);
    table->showItemTable();
}

engine::ui::Button* DesignSceneTest::itemButton(ItemBarH* strip, int index) {
    engine::ui::Widget* cell = strip->getItemWidget(index);
    return cell != nullptr ? dynamic_cast<engine::ui::Button*>(cell->getChildByTag(index)) : nullptr;
}

void DesignSceneTest::tapItem(ItemBarH* strip, int index) {
    engine::ui::Button* button = itemButton(strip, index);
    ASSERT_NE(button, nullptr) << "no icon " << index;
    strip->onItem(button, engine::ui::Widget::TouchEventType::ENDED);
}

} // namespace designtest
