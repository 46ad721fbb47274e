/*
 * Plays the smoothing step in two phases on one set of spots: the spray wets them, then the iron
 * dries them. A spot's opacity is the whole state: 0 is dry, 255 is fully wet, and anything
 * between is on its way. sprayEvent leads through spraySpot to checkAllWet, which swaps the spray
 * for the iron; ironEvent leads through dryUnder to checkAllDry, which reports the step. The table
 * has to be built before the spots, which are its children.
 */
#include "tailor/SmoothLayer.h"

#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseElastic.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "framework/CMAudioUtil.h"
#include "framework/CMVisibleRect.h"
#include "scribble/ScribbleNode.h"
#include "tailor/StepSprites.h"
#include "tailor/TailorData.h"

namespace {

constexpr const char* kMaterial = "content/tailor/smooth/material/cloth_%d.png";
constexpr const char* kSpot = "content/tailor/smooth/water_%d.png";
constexpr const char* kSprayFrame = "content/tailor/smooth/spray_%d.png";
constexpr const char* kSprayParticle = "particle/spray_water.plist";
constexpr const char* kHotAirParticle = "particle/iron_hot_air.plist";
constexpr const char* kDoneParticle = "particle/tailor_change_bottom.plist";
constexpr const char* kSpraySound = "sound/tool/spray_use.mp3";
constexpr const char* kDoneSound = "sound/tool/magic.mp3";
constexpr const char* kWetVoice = "sound/model/tailor/wet_the_fabric .mp3";
constexpr const char* kIronVoice = "sound/model/tailor/iron_the_fabric.mp3";
constexpr float kRestY = 480.0f;
constexpr float kToolSeconds = 0.65f;
constexpr float kSprayDelay = 2.0f;
constexpr float kSprayTilt = -20.0f;
constexpr float kWetSeconds = 0.85f;
constexpr float kFrameSeconds = 0.15f;
constexpr float kDrapeTrim = 50.0f;
constexpr float kDrapeLift = 150.0f;
const engine::Vec2 kMaterialOffset(0, -100);
const engine::Vec2 kShadowOffset(0, -50);
const engine::Vec2 kSprayParticlePoint(0, 200);
const engine::Vec2 kHotAirPoint(100, 21);
const engine::Vec2 kDoneParticleOffset(-20, 50);
const engine::Vec2 kGrip(0.0f, -110.0f);  // plus minus half the iron's width

// Adds nothing if the particle file cannot be loaded. Pass false for removeWhenDone only where
// something else clears the parent's children, as releaseIron does for the iron.
void addParticle(engine::Node* parent, const char* file, const engine::Vec2& at, int z, bool removeWhenDone) {
    engine::ParticleSystem* particle = engine::ParticleSystem::create(file);
    if (particle == nullptr) return;
    particle->setPosition(at);
    particle->setAutoRemoveOnFinish(removeWhenDone);
    parent->addChild(particle, z);
}

} // namespace

// In the table's coordinates, in the order of the numbered spot pictures.
const engine::Vec2 SmoothLayer::kSpotPoints[kSpotCount] = {
    {131.28f, 673.56f}, {497.01f, 690.85f}, {514.48f, 517.64f}, {111.47f, 488.02f}};
const engine::Vec2 SmoothLayer::kNozzle(9, 199);
const engine::Vec2 SmoothLayer::kHotPoint(22, 172);

SmoothLayer* SmoothLayer::create() {
    auto* layer = new SmoothLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SmoothLayer::init() {
    if (!initWithStepType(kStepSmooth)) return false;
    setBackground(kBackground);
    initTableMaterial();
    initWaterTrace();
    initTools();
    return true;
}

void SmoothLayer::initTableMaterial() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    table_ = stepsprites::spriteOrEmpty(kTable);
    table_->setPosition(visible.width / 2, visible.height / 2);
    addToContentLayer(table_, 0);
    const engine::Size board = table_->getContentSize();
    const engine::Vec2 centre(board.width / 2, board.height / 2);

    engine::Sprite* fabric = stepsprites::spriteOrEmpty(stepsprites::numbered(kMaterial, TailorData::getInstance()->getMaterialIndex()));
    fabric->setPosition(centre + kMaterialOffset);
    table_->addChild(fabric);
    engine::Sprite* shadow = stepsprites::spriteOrEmpty(kShadow);
    shadow->setPosition(centre + kShadowOffset);
    table_->addChild(shadow);

    engine::Texture2D* drapePicture = engine::TextureCache::getInstance()->addImage(kDrape);
    // The step goes on without a drape: drape_ stays null and the later uses test for it.
    if (drapePicture == nullptr) return;
    const engine::Size drape = drapePicture->getContentSize();
    // The canvas is 50 shorter than the picture, so a 600 high drape gets a 550 high canvas.
    drape_ = ScribbleNode::create(engine::Size(drape.width, drape.height - kDrapeTrim));
    if (drape_ == nullptr) return;
    // The same picture is both brush and target here, just for the single stamp that lays the
    // drape. The brush for ironing is set last, because it replaces this one.
    drape_->useBrush(kDrape, Scribble::kBrushTypeNormal, 1.0f);
    drape_->useTarget(kDrape);
    drape_->setBrushSolid(true, 1.0f);
    // Unplaced and off stage, the world origin is the canvas's middle: one stamp lays the whole drape.
    drape_->paint(engine::Vec2(0, 0));
    const engine::Size canvas = drape_->getCanvasSize();
    drape_->setPosition(canvas.width / 2, canvas.height / 2 + kDrapeLift);
    table_->addChild(drape_);
    drape_->useBrush(kIronBrush, Scribble::kBrushTypeFade, 1.0f);
}

void SmoothLayer::initWaterTrace() {
    for (int n = 1; n <= kSpotCount; ++n) {
        engine::Sprite* spot = stepsprites::spriteOrEmpty(stepsprites::numbered(kSpot, n));
        // Pictures are numbered from 1 and the points from 0, so water_1 goes to kSpotPoints[0].
        spot->setPosition(kSpotPoints[n - 1]);
        spot->setOpacity(0);
        table_->addChild(spot);
        spots_.push_back(spot);
    }
}

void SmoothLayer::placeAtRightEdge(engine::Sprite* tool, float outside) {
    CMVisibleRect::setPosition(tool, outside, kRestY, BORDER_RIGHT, BORDER_NONE);
}

void SmoothLayer::initTools() {
    NodeHelper* helper = NodeHelper::getInstance();
    spray_ = stepsprites::spriteOrEmpty(kSpray);
    spray_->setName(kSprayName);
    spray_->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    // Starts one tool width beyond its resting place; the slide-in later moves it by that same
    // width. The iron is set up likewise.
    placeAtRightEdge(spray_, -spray_->getContentSize().width);
    addToUILayer(spray_, 0);
    helper->addNodeMoveEvent(spray_, [this](const NodeHelper::_EventParams& params) { sprayEvent(params); });

    iron_ = stepsprites::spriteOrEmpty(kIron);
    iron_->setName(kIronName);
    // Hidden until checkAllWet brings it in; isVisible also serves there as the mark that the
    // ironing phase has begun.
    iron_->setVisible(false);
    iron_->setAnchorPoint(engine::Vec2(0.1f, 0.3f));
    placeAtRightEdge(iron_, -iron_->getContentSize().width);
    addToUILayer(iron_, 0);
    helper->addNodeMoveEvent(iron_, [this](const NodeHelper::_EventParams& params) { ironEvent(params); });
}

void SmoothLayer::onTranslateFinish() {
    TailBaseLayer::onTranslateFinish();
    const float width = spray_->getContentSize().width;
    // The voice starts at once, while the spray waits 2 s before it slides in.
    spray_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kSprayDelay),
        engine::EaseElasticOut::create(engine::MoveBy::create(kToolSeconds, engine::Vec2(-width, 0)))));
    CMAudioUtil::getInstance()->stopAllEffect();
    CMAudioUtil::getInstance()->playEffect(kWetVoice);
}

// Three frames of 0.15 s make 0.45 s. spraySpot plays two in a row, 0.9 s, just longer than the
// 0.85 s a spot takes to become wet, so the spot is at 255 when its closing callback looks.
engine::Animate* SmoothLayer::getWaterSprayAnimate() const {
    engine::Animation* animation = engine::Animation::create({}, kFrameSeconds);
    for (int n = 1; n <= 3; ++n) animation->addSpriteFrameWithFile(stepsprites::numbered(kSprayFrame, n));
    animation->setRestoreOriginalFrame(true);
    return engine::Animate::create(animation);
}

bool SmoothLayer::isAllWaterTraceShowing() const {
    for (const engine::Sprite* spot : spots_) {
        // Exactly 255 is asked for, so a spot still fading in counts as not yet wet.
        if (spot->getOpacity() != 255) return false;
    }
    return true;
}

bool SmoothLayer::isAllWaterTraceHiding() const {
    for (const engine::Sprite* spot : spots_) {
        if (spot->getOpacity() != 0) return false;
    }
    return true;
}

void SmoothLayer::sprayEvent(const NodeHelper::_EventParams& params) {
    if (params.isTouchBegan()) {
        spray_->setRotation(kSprayTilt);
    } else if (params.isTouchMoved()) {
        const engine::Vec2 nozzle = spray_->convertToWorldSpace(kNozzle);
        for (engine::Sprite* spot : spots_) {
            // Tests the nozzle, not the finger, and in world space, so the tilt of the spray is
            // taken into account. Spots already taken have an opacity above 0 and are passed over.
            if (spot->getOpacity() == 0 && stepsprites::worldBox(spot).containsPoint(nozzle)) spraySpot(spot);
        }
    } else if (params.isTouchEnded()) {
        spray_->setRotation(0);
        // Ends a slide-in or spray animation that would go on working against the placement below.
        // The hiding callback in spraySpot may be lost with it, but checkAllWet hides the spray
        // too and runs on the spot's own action.
        spray_->stopAllActions();
        placeAtRightEdge(spray_, 0);
    }
}

void SmoothLayer::spraySpot(engine::Sprite* spot) {
    spot->setOpacity(1);  // taken: the next move does not spray it again
    CMAudioUtil::getInstance()->playEffect(kSpraySound);
    // Clears the burst and animation of the spot before, so quick strokes over several spots do
    // not pile them up.
    spray_->removeAllChildren();
    spray_->stopAllActions();
    addParticle(spray_, kSprayParticle, kSprayParticlePoint, 0, true);
    spray_->runAction(engine::Sequence::create(getWaterSprayAnimate(), getWaterSprayAnimate(),
                                               engine::CallFunc::create([this] {
                                                   if (spray_->isVisible() && isAllWaterTraceShowing()) {
                                                       spray_->setVisible(false);
                                                   }
                                               })));
    // Runs on the spot and not on the spray, so letting go of the spray does not interrupt the
    // wetting.
    spot->runAction(engine::Sequence::create(engine::FadeTo::create(kWetSeconds, 255),
                                             engine::CallFunc::create([this] { checkAllWet(); })));
}

// Called at the end of each spot's fade; only the call that finds all spots wet gets through, and
// the visible iron then blocks any repeat.
void SmoothLayer::checkAllWet() {
    if (!isAllWaterTraceShowing() || iron_->isVisible()) return;
    playRandomModelSound(kVoiceDelay);
    spray_->setVisible(false);
    CMAudioUtil::getInstance()->playEffect(kIronVoice);
    iron_->setVisible(true);
    iron_->runAction(engine::EaseElasticOut::create(
        engine::MoveBy::create(kToolSeconds, engine::Vec2(-iron_->getContentSize().width, 0))));
}

void SmoothLayer::ironEvent(const NodeHelper::_EventParams& params) {
    if (params.touch == nullptr) return;
    if (params.isTouchBegan()) {
        ironSound_.play();
        iron_->setRotation(0);
        // Puts the iron under the finger by its handle: for a 200 wide iron touched at (400, 500)
        // the point is (300, 390). It is a world point, so it is converted to the parent's space
        // before use.
        const engine::Vec2 grip = params.touch->getLocation() + kGrip - engine::Vec2(iron_->getContentSize().width / 2, 0);
        iron_->setPosition(iron_->getParent()->convertToNodeSpace(grip));
        addParticle(iron_, kHotAirParticle, kHotAirPoint, -1, false);
    } else if (params.isTouchMoved()) {
        const engine::Vec2 hot = iron_->convertToWorldSpace(kHotPoint);
        // The drape is painted at the iron's hot point, in the same world space as the stamp that
        // laid it.
        if (drape_ != nullptr) drape_->paint(hot);
        // The finger may still be down after checkAllDry has hidden the iron; its moves then dry
        // nothing.
        if (iron_->isVisible()) dryUnder(hot);
    } else {
        // A cancelled touch lets go of the iron as a lifted finger does, or its hiss would play on.
        releaseIron();
    }
}

// Each move lightens the first spot under the hot point by kDryStep; once at kDryAtOnce or below,
// it drops to 0 in one go. kDryStep must not exceed kDryAtOnce + 1, or the subtraction would go
// below 0 and wrap in the cast.
void SmoothLayer::dryUnder(const engine::Vec2& hot) {
    for (engine::Sprite* spot : spots_) {
        if (!stepsprites::worldBox(spot).containsPoint(hot)) continue;
        const int opacity = spot->getOpacity();
        if (opacity == 0) return;
        if (opacity > kDryAtOnce) {
            spot->setOpacity(static_cast<uint8_t>(opacity - kDryStep));
            return;
        }
        spot->setOpacity(0);
        checkAllDry();
    }
}

// Undoes what the touch began: sound, hot air and position. Stopping the actions also ends a
// slide-in that would carry the iron on from its resting place.
void SmoothLayer::releaseIron() {
    ironSound_.stop();
    iron_->setRotation(0);
    iron_->stopAllActions();
    placeAtRightEdge(iron_, 0);
    iron_->removeAllChildren();
}

// Called whenever a spot reaches 0, and goes on only when no spot is left. The delegate is cleared
// before it is called, so the step is reported once.
void SmoothLayer::checkAllDry() {
    if (!isAllWaterTraceHiding()) return;
    iron_->removeAllChildren();
    iron_->setVisible(false);
    if (drape_ != nullptr) drape_->setVisible(false);
    const engine::Size board = table_->getContentSize();
    addParticle(table_, kDoneParticle, engine::Vec2(board.width / 2, board.height / 2) + kDoneParticleOffset, 0, true);
    CMAudioUtil::getInstance()->playEffect(kDoneSound);
    FinishStepDelegate delegate = getFinshStepDelegate();
    setFinshStepDelegate(nullptr);
    if (delegate) delegate(this, kStepSmooth);
}

// Leaving the stage with the iron still held would bring no release to stop its sound.
void SmoothLayer::onExit() {
    ironSound_.stop();
    TailBaseLayer::onExit();
}
