/*
 * Turns touch input into bubbles and pops them again. In the blowing half, dataRefresh keeps a
 * pixel copy and a world rectangle of one bone's picture, touchMove tests the previous point
 * against both through isInRect, and an opaque hit goes to the virtual createBubbles. Subclasses
 * differ in pictureRule, which decides how the copy is made, and in the shared blow helper they
 * call. In the popping half, BubblePopper works on the list its owner passes in, using the last
 * touch point it was given.
 */
#include "tool/logic/BubbleLogics.h"

#include <cmath>
#include <cstdlib>

#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BoneData.h"
#include "engine/armature/Skin.h"
#include "engine/core/Assert.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "tool/ToolBean.h"
#include "tool/logic/LogicData.h"

using engine::Node;
using engine::Vec2;

TOOL_RUNTIME_DEFINE(Logic_3);
TOOL_RUNTIME_DEFINE(Logic_1_ext);
TOOL_RUNTIME_DEFINE(Logic_5_ext);
TOOL_RUNTIME_DEFINE(MyLogic_1);
TOOL_RUNTIME_DEFINE(MyLogic_5);
TOOL_RUNTIME_DEFINE(Logic_4);
TOOL_RUNTIME_DEFINE(MyLogic_e4);
TOOL_RUNTIME_DEFINE(Logic_2_ext);
TOOL_RUNTIME_DEFINE(MyLogic_2);

namespace {

constexpr float kBlowPause = 0.02f;
constexpr std::size_t kMostBubblesHeld = 150;

} // namespace

void BubblePopper::fadeAway(engine::Vector<Node*>& nodes) {
    for (Node* node : nodes) {
        node->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
    }
    // The list is emptied at once while the actions run on, so a later check cannot pop a node
    // that is already fading.
    nodes.clear();
}

// ---- blowing ----

bool Logic_3::init() {
    bubbleFlag_ = true;
    return OperateLogic::init();
}

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    if (bean_) {
        bubblePath_ = bean_->targetPath;
        armature_ = dynamic_cast<engine::Armature*>(bean_->modelNode);
    }
    if (armature_ == nullptr) return;
    engine::Bone* bone = armature_->getBone(bean_->boneName);
    if (bone == nullptr) {
        ENGINE_ASSERT(false, "操作逻辑的中的骨骼名称有误");
        return;
    }
    const PictureRule rule = pictureRule();
    Node* display = bone->getDisplayRenderNode();
    auto* picture = rule.skinOnly ? dynamic_cast<engine::Skin*>(display) : dynamic_cast<engine::Sprite*>(display);
    if (picture == nullptr) return;
    float scaleX = 1.0f, scaleY = 1.0f;
    if (rule.scaled && bone->getBoneData()) {
        scaleX = bone->getBoneData()->scaleX();
        scaleY = bone->getBoneData()->scaleY();
    }
    boneRect_.origin = bone->getDisplayNodeToWorldTransform().transformPoint(Vec2::ZERO);
    boneRect_.size = engine::Size(picture->getContentSize().width * scaleX, picture->getContentSize().height * scaleY);
    readSpritePixels(picture, scaleX, scaleY);
}

void Logic_3::readSpritePixels(engine::Sprite* picture, float scaleX, float scaleY) {
    const PictureRule rule = pictureRule();
    engine::Texture2D* texture = picture->getTexture();
    if (texture == nullptr) return;
    if (rule.wholeTexture) {
        pixelWidth_ = texture->getPixelsWide();
        pixelHeight_ = texture->getPixelsHigh();
    } else {
        // The cast drops the fraction while boneRect_ keeps it: a width of 101 at scale 0.5 gives
        // 50 pixels against a rectangle 50.5 wide.
        pixelWidth_ = static_cast<int>(picture->getContentSize().width * scaleX);
        pixelHeight_ = static_cast<int>(picture->getContentSize().height * scaleY);
    }
    // Dropped before the new copy is tried, so a failure below leaves no copy and isInRect answers
    // false instead of reading old pixels with the new size.
    pixels_.reset();
    engine::RenderTexture* target = engine::RenderTexture::create(pixelWidth_, pixelHeight_);
    if (target == nullptr) return;
    engine::Sprite* drawn = rule.wholeTexture ? engine::Sprite::createWithTexture(texture)
                                              : engine::Sprite::createWithSpriteFrame(picture->getSpriteFrame());
    if (drawn == nullptr) return;
    drawn->setScale(scaleX, scaleY);
    // Anchor and position at zero put the picture's lower-left corner on the target's origin; a
    // centred anchor would leave only its upper-right quarter in the copy.
    drawn->setAnchorPoint(Vec2::ZERO);
    drawn->setPosition(Vec2::ZERO);
    engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // Cleared to alpha 0, so whatever the picture does not cover reads as transparent.
    target->beginWithClear(0, 0, 0, 0);
    drawn->visit(renderer, engine::Mat4::IDENTITY, 0);
    target->end();
    renderer->render(); // finished before it is read back
    pixels_ = target->newImage();
}

bool Logic_3::isInRect(const Vec2& point) const {
    if (!pixels_ || pixelWidth_ <= 0 || pixelHeight_ <= 0 || !boneRect_.containsPoint(point)) return false;
    // Signed and rounded down: the rectangle may be larger than the copy (a picture shown bigger than its
    // texture), and a point beyond the copy is transparent. Rows run top to bottom; a point exactly on the
    // lower or right edge reads the last row or column.
    int column = static_cast<int>(std::floor(point.x - boneRect_.getMinX()));
    int row = static_cast<int>(std::floor(pixelHeight_ - (point.y - boneRect_.getMinY())));
    // A copy 50 pixels wide for a rectangle 50.5 wide also needs this: an offset of 50.2 floors to
    // 50 and reads column 49.
    if (column == pixelWidth_) column = pixelWidth_ - 1;
    if (row == pixelHeight_) row = pixelHeight_ - 1;
    if (column < 0 || row < 0 || column >= pixelWidth_ || row >= pixelHeight_) return false;
    // Four bytes per pixel with alpha last: in a copy 10 wide, row 2 and column 3 give pixel 23
    // and byte 95.
    const std::size_t index = (static_cast<std::size_t>(row) * pixelWidth_ + column) * 4 + 3;
    return index < pixels_->getDataLen() && pixels_->getData()[index] != 0;
}

void Logic_3::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (isInRect(previous)) createBubbles(previous);
}

void Logic_3::touchEnd(const Vec2& point) {
    OperateLogic::touchEnd(point);
    dispatchLogicEvent(LogicEvents::kDone, bean_ ? bean_->boneName : std::string());
}

void Logic_3::clearResults() { BubblePopper::fadeAway(results_); }

void Logic_3::canCreateBubbles(float) { bubbleFlag_ = true; }

engine::Sprite* Logic_3::newBubble(const Vec2& point, int z) {
    if (node_ == nullptr) return nullptr;
    engine::Sprite* bubble = engine::Sprite::create(bubblePath_);
    if (bubble == nullptr) return nullptr;
    bubble->setPosition(point);
    node_->addChild(bubble, z);
    bubble->setScale(0.1f);
    return bubble;
}

float Logic_3::randomBubbleScale() { return 0.5f + static_cast<float>(std::rand() % 10) / 10.0f; }

void Logic_3::throttle() {
    scheduleOnceForLogic([this](float dt) { canCreateBubbles(dt); }, kBlowPause, kBlowKey);
}

void Logic_3::createBubbles(const Vec2& point) {
    if (!bubbleFlag_) return;
    bubbleFlag_ = false;
    engine::Sprite* bubble = newBubble(point, 0);
    // The flag is already down and throttle, which schedules its raising, has not run. Without the
    // reset one failed picture would stop the blowing.
    if (bubble == nullptr) {
        bubbleFlag_ = true;
        return;
    }
    bubble->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    throttle();
    addResult(bubble);
}

void Logic_3::blowCapped(const Vec2& point) {
    // Greater-than lets a bubble through at exactly 150 held and refuses at 151. Blowing can go on
    // once clearResults has emptied the list.
    if (!bubbleFlag_ || results_.size() > kMostBubblesHeld) return;
    bubbleFlag_ = false;
    engine::Sprite* bubble = newBubble(point, -1);
    if (bubble == nullptr) {
        bubbleFlag_ = true;
        return;
    }
    bubble->runAction(engine::ScaleTo::create(0.1f, randomBubbleScale()));
    throttle();
    addResult(bubble);
}

void Logic_3::blowOnEveryMove(const Vec2& point, int z) {
    // Nothing here lowers the flag or counts the held bubbles, so the number made follows the
    // number of opaque moves.
    if (!bubbleFlag_) return;
    engine::Sprite* bubble = newBubble(point, z);
    if (bubble == nullptr) return;
    bubble->runAction(engine::ScaleTo::create(0.1f, randomBubbleScale()));
    addResult(bubble);
}

void MyLogic_1::createBubbles(const Vec2& point) { blowCapped(point); }

void Logic_1_ext::createBubbles(const Vec2& point) { blowCapped(point); }

void MyLogic_5::createBubbles(const Vec2& point) { blowOnEveryMove(point, 10); }

void Logic_5_ext::createBubbles(const Vec2& point) { blowOnEveryMove(point, -1); }

// ---- popping ----

bool BubblePopper::isCrossRect(const Node* node, const Vec2& point) const {
    const engine::Rect box(node->convertToWorldSpace(node->getAnchorPointInPoints()), node->getContentSize());
    // The samples lie on a line of slope one that ends at the point. For (200, 300) and 20
    // samples, k = 1 gives (10, 110) and k = 20 gives (200, 300) itself; starting at 1 leaves out
    // t = 0.
    for (int k = 1; k <= settings_.samples; ++k) {
        const double t = static_cast<double>(k) / settings_.samples;
        const Vec2 sample(static_cast<float>(t * point.x), static_cast<float>(t * point.x + point.y - point.x));
        if (box.containsPoint(sample)) return true;
    }
    return false;
}

int BubblePopper::check(engine::Vector<Node*>& results) const {
    int popped = 0;
    std::size_t i = 0;
    while (i < results.size() && popped < kMostPops) {
        Node* bubble = results[i];
        if (!isCrossRect(bubble, lastPoint_)) {
            ++i;
            continue;
        }
        bubble->runAction(
            engine::Sequence::create(engine::ScaleTo::create(settings_.popTime, 0.1f), engine::RemoveSelf::create()));
        // Erasing moves the next bubble into slot i, so i stays put. It also keeps a bubble from
        // being popped twice, since a pop of 0.2 s outlasts a check interval of 0.1 s.
        results.erase(i);
        ++popped;
    }
    return popped;
}

void BubblePopper::addNodes(engine::Vector<Node*>& results, const engine::Vector<Node*>& nodes) {
    for (Node* node : nodes) {
        // Each node is pushed before the next is tested, so a node repeated inside nodes is also
        // added once.
        if (!results.contains(node)) results.pushBack(node);
    }
}

void MyLogic_2::addNode(engine::Vector<Node*>& nodes) {
    // The base call must come first: it reads the nodes that the next line drops from the caller's
    // list.
    BubblePopping::addNode(nodes);
    nodes.clear();
}

void registerBubbleLogics() {
    TOOL_RUNTIME_REGISTER(Logic_3);
    TOOL_RUNTIME_REGISTER(Logic_1_ext);
    TOOL_RUNTIME_REGISTER(Logic_5_ext);
    TOOL_RUNTIME_REGISTER(MyLogic_1);
    TOOL_RUNTIME_REGISTER(MyLogic_5);
    TOOL_RUNTIME_REGISTER(Logic_4);
    TOOL_RUNTIME_REGISTER(MyLogic_e4);
    TOOL_RUNTIME_REGISTER(Logic_2_ext);
    TOOL_RUNTIME_REGISTER(MyLogic_2);
}
