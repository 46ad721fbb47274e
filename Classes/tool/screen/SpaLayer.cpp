/*
 * Runs a spa screen's set-up, passes the logics' three events to overridable hooks, and hides,
 * shows or fades single bones of the model. The listeners are added after the set-up steps, so
 * events sent during those steps do not reach the hooks. Bone changes act on the opacity of
 * whichever display the bone shows at that moment, not on the bone itself. Turning the page makes
 * the tools on the page left behind clear their results.
 */
#include "tool/screen/SpaLayer.h"

#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Layer.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"
#include "tool/ToolPageControl.h"
#include "tool/logic/BoneCanvas.h"
#include "tool/logic/DisplayActions.h"
#include "tool/logic/LogicData.h"
#include "tool/logic/OperateLogic.h"

namespace {

constexpr const char* kTag = "spa";
constexpr const char* kNoModel = "模特未初始化...";

} // namespace

// The listeners' lambdas capture this screen, so one left registered would call into a destroyed
// object. An empty pointer means that set-up never got as far as adding that listener.
SpaLayer::~SpaLayer() {
    engine::EventDispatcher* events = getEventDispatcher();
    for (auto* listener : {&logicDoneListener_, &logicBeginListener_, &logicMoveListener_}) {
        if (*listener) events->removeEventListener(listener->get());
    }
}

void SpaLayer::runSetUp() {
    initModel();
    replaceModel();
    initUI();
    engine::EventDispatcher* events = getEventDispatcher();
    logicDoneListener_ =
        events->addCustomEventListener(LogicEvents::kDone, [this](engine::EventCustom* event) { logicDone(event); });
    logicBeginListener_ = events->addCustomEventListener(LogicEvents::kBegin,
                                                         [this](engine::EventCustom* event) { logicBegin(event); });
    logicMoveListener_ =
        events->addCustomEventListener(LogicEvents::kMove, [this](engine::EventCustom* event) { logicMove(event); });
}

void SpaLayer::pageChange(int page) {
    if (page == currentPage_) return;
    // Pages count from 1 and currentPage_ is 0 until loadTools sets it, so the range check also
    // covers a screen without a page yet. Page 1 is element 0 of the list.
    if (tray_ && currentPage_ >= 1 && currentPage_ <= tray_->getPageCount()) {
        engine::Layer* leaving = tray_->getPages().at(static_cast<std::size_t>(currentPage_ - 1));
        // Walks a copy of the child list, which stays valid even if clearing a result changes the
        // page's children.
        for (engine::Node* child : engine::Vector<engine::Node*>(leaving->getChildren())) {
            auto* tool = dynamic_cast<Tool*>(child);
            if (tool && tool->getLogic()) tool->getLogic()->clearResults();
        }
    }
    // Updated last, because the lookup above needs the number of the page being left.
    currentPage_ = page;
}

// ---- bones ----

engine::Node* SpaLayer::displayOf(const std::string& boneName) const {
    engine::Bone* bone = model_ ? model_->getBone(boneName) : nullptr;
    return bone ? bone->getDisplayRenderNode() : nullptr;
}

bool SpaLayer::isBoneShow(const std::string& boneName) const {
    engine::Bone* bone = model_ ? model_->getBone(boneName) : nullptr;
    if (bone == nullptr) return true;
    engine::Node* display = bone->getDisplayRenderNode();
    // Opacity decides, to match hideBone and showBone, which set 0 and 255. A picture part-way
    // through a fade still counts as shown, even at opacity 1.
    return display != nullptr && display->getOpacity() != 0;
}

void SpaLayer::hideBone(const std::string& boneName) {
    if (model_ == nullptr) {
        ENGINE_LOG_WARN(kTag, "%s", kNoModel);
        return;
    }
    if (engine::Node* display = displayOf(boneName)) display->setOpacity(0);
}

void SpaLayer::showBone(const std::string& boneName) {
    if (model_ == nullptr) {
        ENGINE_LOG_WARN(kTag, "%s", kNoModel);
        return;
    }
    if (engine::Node* display = displayOf(boneName)) display->setOpacity(255);
}

void SpaLayer::fadeBoneSkinOut(const std::string& boneName, float seconds) {
    engine::Node* display = displayOf(boneName);
    if (display == nullptr || !isBoneShow(boneName)) return;
    if (auto* canvas = dynamic_cast<ScribbleArmatureNode*>(display)) {
        bonecanvas::fadeAway(canvas, seconds);
        return;
    }
    // A fade-in still running would go on setting the same opacity and work against this one.
    display->stopAllActions();
    runOnDisplay(display, engine::FadeOut::create(seconds));
}

void SpaLayer::fadeBoneSkinIn(const std::string& boneName, float seconds) {
    engine::Node* display = displayOf(boneName);
    // A canvas is also a display node, so it has to be told apart here before the general fade is
    // applied.
    if (display == nullptr || dynamic_cast<ScribbleArmatureNode*>(display)) return;
    display->stopAllActions();
    runOnDisplay(display, engine::FadeIn::create(seconds));
}
