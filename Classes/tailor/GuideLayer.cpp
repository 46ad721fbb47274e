/*
 * Runs a timed overlay that calls its owner's delegate and then takes itself off the scene.
 * Entering the stage starts the timer, while the armature guide is built and slid away only when a
 * caller uses initArmature and exitAnimation. The armature file has to be set before initArmature,
 * and the second node and delay keys before exitAnimation, as each is read at the moment of the
 * call.
 */
#include "tailor/GuideLayer.h"

#include "component/helper/NodeHelper.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "framework/CMVisibleRect.h"

namespace {

constexpr const char* kTag = "GuideLayer";

} // namespace

const std::vector<GuideLayer::GuideEntry>& GuideLayer::guideTable() {
    static const std::vector<GuideEntry> table = {
        {"studio/animation/map/bath/bath_model.ExportJson", {334.45f, 654.07f}, 1.15f, "ui/guide/bath.png"},
        {"studio/animation/map/cake/cake_model.ExportJson", {356.6f, 412.7f}, 1.15f, "ui/guide/cake.png"},
        {"studio/animation/map/make/make_model.ExportJson", {334.01f, 618.76f}, 1.3f, "ui/guide/makeup.png"},
        {"studio/animation/map/spa/spa_model.ExportJson", {271.69f, 445.1f}, 0.9f, "ui/guide/spa.png"},
        {"studio/animation/map/dress/dress_model.ExportJson", {332.46f, 620.74f}, 1.1f, "ui/guide/dressup.png"},
        {"studio/animation/map/photo1/selfie_model.ExportJson", {302.06f, 322.39f}, 1.0f, "ui/guide/show_1.png"},
        {"studio/animation/map/table/table_model.ExportJson", {360.91f, 407.52f}, 0.9f, "ui/guide/table.png"},
        {"studio/animation/map/photo2/door.ExportJson", {307.69f, 508.49f}, 0.95f, "ui/guide/show_2.png"},
    };
    return table;
}

std::string GuideLayer::armatureNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder, so a.b/door gives the whole of door, while
    // photo2/door.ExportJson is cut at its last dot and also gives door.
    const std::size_t end = dot == std::string::npos || dot < start ? path.size() : dot;
    return path.substr(start, end - start);
}

GuideLayer* GuideLayer::create(GuideType type) {
    auto* layer = new GuideLayer();
    if (!layer->initWithType(type)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

GuideLayer::~GuideLayer() {
    if (!armatureFile_.empty()) engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(armatureFile_);
    // Children go before the texture purge, because a texture still held by the armature counts as
    // in use and would stay in the cache.
    removeAllChildrenWithCleanup(true);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool GuideLayer::initWithType(GuideType type) {
    if (type == GUIDE_NONE) return false;
    return initWithColor(engine::Color4B(255, 255, 0, 0));
}

void GuideLayer::onEnter() {
    engine::LayerColor::onEnter();
    enterAnimation();
}

void GuideLayer::onExit() {
    engine::LayerColor::onExit();
}

void GuideLayer::setDelayKeys(const std::string& first, const std::string& second) {
    delayKeys_[0] = first;
    delayKeys_[1] = second;
}

void GuideLayer::initArmature() {
    if (armatureFile_.empty()) return;
    const std::string name = armatureNameOf(armatureFile_);
    ENGINE_LOG_INFO(kTag, "armature name is: %s", name.c_str());
    // The file has to be registered first, since the armature is then created by name from the
    // registered data.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(armatureFile_);
    armature_ = engine::Armature::create(name);
    if (armature_ == nullptr) return; // the armature reader has named the file
    NodeHelper::getInstance()->setBonesBlendFuncAlpha(armature_);
    // The guide's x is negated and one armature width taken off, so an x of 300 with a width of
    // 200 starts at -500.
    CMVisibleRect::setPositionAdapted(armature_, -position_.x - armature_->getContentSize().width, position_.y,
                                      BORDER_NONE, BORDER_NONE);
    addChild(armature_);
    armature_->getAnimation()->play(kArmatureMovement, -1, -1);
}

void GuideLayer::enterAnimation() {
    runAction(engine::Sequence::create(engine::DelayTime::create(kEnterDelay), engine::CallFunc::create([this] {
                                           if (delegate_) delegate_();
                                       }),
                                       engine::RemoveSelf::create()));
}

void GuideLayer::exitAnimation() {
    // A second call would start the slides again and repeat the delegate call.
    if (exiting_) return;
    exiting_ = true;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    for (const std::string& key : delayKeys_) {
        // The scheduler finds a call by key and target together, so the target given here has to
        // be the NodeHelper the call was scheduled on; an unset key is skipped.
        if (!key.empty()) scheduler->unschedule(key, NodeHelper::getInstance());
    }
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    if (armature_ != nullptr) armature_->runAction(engine::MoveBy::create(kExitSeconds, engine::Vec2(-width, 0)));
    // With no second node there is no slide to wait for, and the removal with clean-up ends the
    // armature's slide as it begins.
    if (secondNode_ == nullptr) {
        finish();
        return;
    }
    // Both slides last the same time, so the end of this one also marks the end of the armature's.
    secondNode_->runAction(engine::Sequence::create(engine::MoveBy::create(kExitSeconds, engine::Vec2(width, 0)),
                                                    engine::CallFunc::create([this] { finish(); })));
}

void GuideLayer::finish() {
    // The delegate may drop the owner's last reference to the overlay; keep it until it has left.
    engine::RefPtr<GuideLayer> keep(this);
    if (delegate_) delegate_();
    removeFromParentAndCleanup(true);
}
