/*
 * Holds what the tool screens share: starting their set-up, building a tray from a table, swapping
 * a bone's picture and lending the tool manager its callbacks. Each initialiser finishes the base
 * set-up and then calls the virtual runSetUp, where the deriving screen makes its model. loadTools
 * passes model_ on to the tools, so it belongs after those steps. s_hooked is shared by all the
 * screens and records which one last took the callbacks in onEnter.
 */
#include "tool/screen/ToolScreenLayer.h"

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BoneData.h"
#include "engine/armature/Skin.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tool/ToolManager.h"
#include "tool/ToolPageControl.h"
#include "tool/ToolTable.h"

namespace {

// The screen whose callbacks the tool manager holds. A screen entering during a transition sets its own
// before the one it replaces leaves, and the leaving one must not empty them then.
const ToolScreenLayer* s_hooked = nullptr;

} // namespace

ToolScreenLayer::~ToolScreenLayer() {
    // Otherwise s_hooked would keep the address of a destroyed screen, and a new screen placed at
    // that address would pass for the holder.
    if (s_hooked == this) s_hooked = nullptr;
}

bool ToolScreenLayer::initWithCSBFile(const std::string& layoutFile) {
    if (!StudioLayer::initWithCSBFile(layoutFile)) return false;
    runSetUp();
    return true;
}

bool ToolScreenLayer::initWithFile(const std::string& widgetFile) {
    if (!StudioLayer::initWithFile(widgetFile)) return false;
    runSetUp();
    return true;
}

bool ToolScreenLayer::initWithNoFile() {
    if (!CFLayer::init()) return false;
    runSetUp();
    return true;
}

ToolPageControl* ToolScreenLayer::loadTools(const std::string& table, float trayHeight, float bottomMargin) {
    ToolPageControl* tray = ToolPageControl::create(trayHeight);
    if (tray == nullptr) return nullptr;
    tray->setMarginBottom(bottomMargin);
    // The lambda captures this screen, so the tray must not turn pages after the screen is gone.
    tray->setPageChaneCallback([this](int page) { pageChange(page); });
    ToolTable::loadTools(table, tray, model_, [this](Tool* tool) { toolAdded(tool); });
    // Records the starting page, so that the first turn can tell which page is being left:
    // SpaLayer compares the new number with this one.
    currentPage_ = tray->getCurPageIndex();
    return tray;
}

void ToolScreenLayer::changeBoneSkin(const std::string& boneName, const std::string& file) {
    if (model_ == nullptr) {
        ENGINE_LOG_WARN("tool", "模特未初始化...");
        return;
    }
    engine::Bone* bone = model_->getBone(boneName);
    if (bone == nullptr) return;
    // Selected before the display is looked up, so the node examined below belongs to display 0
    // and not to another one the bone was showing. This happens even if the file then fails to
    // load.
    bone->changeDisplayWithIndex(0, true);
    engine::Texture2D* picture = engine::Director::getInstance()->getTextureCache()->addImage(file);
    if (picture == nullptr) return;
    // Changing only the frame keeps the existing skin's placement on the bone.
    if (auto* skin = dynamic_cast<engine::Skin*>(bone->getDisplayRenderNode())) {
        skin->setSpriteFrame(engine::SpriteFrame::createWithTexture(picture));
        return;
    }
    engine::Skin* skin = engine::Skin::createWithSpriteFrame(engine::SpriteFrame::createWithTexture(picture));
    const engine::BoneData* data = bone->getBoneData();
    // A new skin has no placement of its own; without this data it would lose the offset, rotation
    // and scale that the bone's first picture has.
    if (data && !data->displays.empty()) skin->setSkinData(data->displays.front().skin);
    bone->addDisplay(skin, 0);
    // Chosen again because display 0 now stands for a different node.
    bone->changeDisplayWithIndex(0, true);
}

void ToolScreenLayer::onEnter() {
    StudioLayer::onEnter();
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolBeginCallback([this](Tool* tool) { toolBegin(tool); });
    manager->setToolMoveCallback([this](Tool* tool) { toolMove(tool); });
    manager->setToolEndCallback([this](Tool* tool) { toolEnd(tool); });
    manager->setTouchToolCallback([this](Tool* tool) { return touchTool(tool); });
    manager->setToolNotUseCallback([this](Tool* tool) { toolCanNotUse(tool); });
    if (hearsToolTaps()) manager->setToolClickCallback([this](Tool* tool) { toolClick(tool); });
    s_hooked = this;
}

void ToolScreenLayer::onExit() {
    // The manager outlives screens: one that left must not be called back.
    ToolManager* manager = ToolManager::getExistingInstance();
    // The manager may not exist at this point, and asking for the existing one avoids creating it
    // just to empty it.
    if (manager && s_hooked == this) {
        manager->setToolBeginCallback(nullptr);
        manager->setToolMoveCallback(nullptr);
        manager->setToolEndCallback(nullptr);
        manager->setToolClickCallback(nullptr);
        manager->setTouchToolCallback(nullptr);
        manager->setToolNotUseCallback(nullptr);
        s_hooked = nullptr;
    }
    StudioLayer::onExit();
}

void ToolScreenLayer::toolBegin(Tool* tool) {
    // Checks permission and nothing more; MakeUpLayer overrides this to pick the tool as well.
    if (!touchTool(tool)) ToolManager::getInstance()->toolExitUse();
}
