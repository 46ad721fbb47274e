/*
 * Turns the path of a tool over the model into changes of bone pictures and into logic events. A
 * data refresh fills boneRects_ with one rectangle per bone name; each move then asks isInRect for
 * the name under the previous point, looks the bone up on the current armature, and changes its
 * picture, reports it, or both. Erasing a rectangle is how a logic makes a bone count only once.
 * The step-fading logics share fadeStep and differ in their table of numbers, while Logic_7 looks
 * at no rectangles and just passes touches on.
 */
#include "tool/logic/BoneLogics.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/EaseRate.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "framework/FrameWorkHelper.h"
#include "tool/Tool.h"
#include "tool/ToolBean.h"
#include "tool/logic/DisplayActions.h"
#include "tool/logic/LogicData.h"

using engine::Vec2;

TOOL_RUNTIME_DEFINE(Logic_5);
TOOL_RUNTIME_DEFINE(Logic_6);
TOOL_RUNTIME_DEFINE(MyLogic_6_ext);
TOOL_RUNTIME_DEFINE(MyLogic_e6);
TOOL_RUNTIME_DEFINE(Logic_6_visiable);
TOOL_RUNTIME_DEFINE(Logic_8);
TOOL_RUNTIME_DEFINE(MyLogic_8);
TOOL_RUNTIME_DEFINE(MyLogic_8_ext);
TOOL_RUNTIME_DEFINE(Logic_8_s);
TOOL_RUNTIME_DEFINE(MyLogic_2_ext);
TOOL_RUNTIME_DEFINE(MyLogic_3);
TOOL_RUNTIME_DEFINE(Logic_7);

namespace {

constexpr const char* kTag = "tool";
// A global z above 0 draws the particle after all nodes left at the default 0, whatever their
// place in the tree.
constexpr float kParticleLiftZ = 10.0f;

/// The bone of `name` on the logic's model, or null.
engine::Bone* boneNamed(const OperateLogic_rect& logic, const std::string& name) {
    // The bone is looked up by name at each hit, so no bone pointer has to outlive a change of
    // model.
    return logic.getArmature() ? logic.getArmature()->getBone(name) : nullptr;
}

/// The picture `bone` shows now, or null.
engine::Node* displayOf(const engine::Bone* bone) { return bone ? bone->getDisplayRenderNode() : nullptr; }

/// Sets the hit bone's picture to `opacity` and reports the bone; false when nothing was hit.
bool markHitBone(OperateLogic_rect& logic, const Vec2& previous, uint8_t opacity, std::string* hit) {
    *hit = logic.isInRect(previous);
    // On a miss the out parameter holds kNoRect, not an empty name.
    if (*hit == OperateLogic_rect::kNoRect) return false;
    if (engine::Bone* bone = boneNamed(logic, *hit)) {
        if (engine::Node* display = displayOf(bone)) display->setOpacity(opacity);
        // Sent after the opacity is set, so a listener already finds the new value. A bone that
        // shows no picture is reported too; a name without a bone is not.
        logic.dispatchLogicEvent(LogicEvents::kDone, *hit);
    }
    // True means that a rectangle was hit, even if its bone is gone. Logic_5 relies on this to
    // drop such a rectangle as well.
    return true;
}

void liftParticle(OperateLogic& logic) {
    if (engine::ParticleSystem* particle = logic.getParticle()) particle->setGlobalZOrder(kParticleLiftZ);
}

// The numbers that set one fading logic apart from another. With a threshold just below the step
// (50 and 51, 14 and 15) a picture that may still fade always has enough opacity for a whole step.
struct FadeSteps {
    int skipped;   // hits that pass before one acts
    int threshold; // a picture at or below this opacity is left alone
    int step;      // opacity taken per action
    int burstZ;    // z of the burst on the logic's node
    bool burst;    // false: the logic's own particle is lifted instead
};

// From 255 the picture goes 204, 153, 102, 51, 0. Each step takes 42 hits, so a bone needs 210
// hits to vanish.
constexpr FadeSteps kLogic8{40, 50, 51, 0, true};
// The same five steps as kLogic8, but one on every 22nd hit, which makes 110 hits.
constexpr FadeSteps kLogic8s{20, 50, 51, 0, true};
// Seventeen small steps of 15 from 255 to 0, one on every 7th hit, with the burst drawn far in
// front of its siblings.
constexpr FadeSteps kMyLogic8{5, 14, 15, 1000, true};
// From 255 the picture goes 175, 95, 15 and then stays there, because 15 is below the threshold of
// 49.
constexpr FadeSteps kMyLogic8ext{5, 49, 80, 0, false};

/// One hit of the step-fading logics; `counter` counts hits over all bones until one acts.
void fadeStep(OperateLogic_rect& logic, int& counter, const Vec2& previous, const FadeSteps& steps) {
    // The base touchMove is not called on this path; everything the fading logics do on a move
    // happens here.
    const std::string name = logic.isInRect(previous);
    if (name == OperateLogic_rect::kNoRect) return;
    engine::Bone* bone = boneNamed(logic, name);
    if (bone == nullptr) return;
    // The old value is compared, so with skipped = 40 the values 0 to 40 pass and the 42nd hit
    // acts. Since the counter is shared, 30 hits on one bone and 12 on another take the whole step
    // from the second. A hit whose bone is missing has already returned and is not counted.
    const int old = counter++;
    if (old <= steps.skipped) return;
    // Reset before the picture is checked: a turn that falls on a bone without a picture, or on
    // one already faded, is used up and the count starts over.
    counter = 0;
    engine::Node* display = displayOf(bone);
    if (display == nullptr || display->getOpacity() <= steps.threshold) return;
    // Sent before the opacity drops, so a listener that reads it sees the value from before this
    // step.
    logic.dispatchLogicEvent(LogicEvents::kDone, name);
    if (steps.burst) {
        // The burst is optional: without a bean, a particle name or a node to hold it, the picture
        // still fades.
        const ToolBean* bean = logic.getBean();
        engine::ParticleSystem* burst =
            bean && !bean->particle.empty() ? engine::ParticleSystem::create(bean->particle) : nullptr;
        if (burst && logic.getNode()) {
            // Each acting hit adds a new system to the node; this flag makes it remove itself when
            // it has finished, so that they do not pile up.
            burst->setAutoRemoveOnFinish(true);
            burst->setPosition(previous);
            logic.getNode()->addChild(burst, steps.burstZ);
        }
    } else {
        liftParticle(logic);
    }
    // The sum is done in int and held at 0 before the cast. With a step of 80, a picture at 60
    // would give -20, which would wrap to 236 and make it almost opaque again.
    display->setOpacity(static_cast<uint8_t>(std::max(0, display->getOpacity() - steps.step)));
}

} // namespace

void Logic_5::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    std::string hit;
    if (markHitBone(*this, previous, 255, &hit)) boneRects_.erase(hit); // each bone is revealed once
}

void Logic_6::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    std::string hit;
    // The name is not needed afterwards, since the rectangle stays and the bone can be hit again
    // on the next move.
    markHitBone(*this, previous, 0, &hit);
}

// Behaves just as Logic_6; the class adds only a name of its own.
void MyLogic_e6::touchMove(const Vec2& previous, const Vec2& current) { Logic_6::touchMove(previous, current); }

void MyLogic_6_ext::touchMove(const Vec2& previous, const Vec2& current) {
    Logic_6::touchMove(previous, current);
    // Runs on every move, whether or not a bone was hit.
    liftParticle(*this);
}

void Logic_6_visiable::touchMove(const Vec2& previous, const Vec2& current) {
    // With the picture hidden the whole move is dropped, the base handling included, not just the
    // hit test.
    if (tool_ == nullptr || !tool_->getUseSprite()->isVisible()) return;
    OperateLogic::touchMove(previous, current);
    std::string hit;
    markHitBone(*this, previous, 0, &hit);
}

// The counter is passed by reference, so the count carries on from one move to the next and across
// separate touches.
void Logic_8::touchMove(const Vec2& previous, const Vec2&) { fadeStep(*this, moveCount_, previous, kLogic8); }

void MyLogic_8::touchMove(const Vec2& previous, const Vec2&) { fadeStep(*this, moveCount_, previous, kMyLogic8); }

void MyLogic_8_ext::touchMove(const Vec2& previous, const Vec2&) {
    fadeStep(*this, moveCount_, previous, kMyLogic8ext);
}

void Logic_8_s::touchMove(const Vec2& previous, const Vec2&) { fadeStep(*this, moveCount_, previous, kLogic8s); }

void MyLogic_2_ext::dataRefresh() {
    if (bean_ == nullptr) return;
    // Assigned before the check, so a model node of another kind leaves armature_ null. The old
    // rectangles stay, but boneNamed then finds no bone for them.
    armature_ = dynamic_cast<engine::Armature*>(bean_->modelNode);
    if (armature_ == nullptr) {
        ENGINE_LOG_WARN(kTag, "闯入数据与逻辑处理类所需数据不符...");
        return;
    }
    // Both fragments are needed to form pairs, and further ones are ignored. The old tables are
    // cleared only after this test, so a bad list leaves them as they were.
    if (!FrameWorkHelper::splitWithForm(bean_->boneName, fragments_) || fragments_.size() < 2) return;
    boneRects_.clear();
    partners_.clear();
    std::vector<std::string> first, second;
    for (const auto& entry : armature_->getBoneDic()) {
        engine::Rect rect;
        // The fragment may stand anywhere in the bone name, so one bone can match both and enter
        // both lists. The first list needs a rectangle to be hit by; the second needs only a
        // picture to flash.
        if (entry.first.find(fragments_[0]) != std::string::npos && displayRect(entry.second, &rect)) {
            boneRects_[entry.first] = rect;
            first.push_back(entry.first);
        }
        if (entry.first.find(fragments_[1]) != std::string::npos && displayOf(entry.second)) {
            second.push_back(entry.first);
        }
    }
    // Pairs are formed by position, so both lists are sorted to make them independent of the
    // dictionary's order. With lash_1, lash_2 and glow_1, glow_2 each lash gets the glow of its
    // own number; if glow_1 shows no picture, lash_1 is paired with glow_2. The order is that of
    // text, so "a10" comes before "a2".
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    // Stops at the shorter list; a first bone left over has no partner and is hidden without a
    // flash.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) partners_[first[i]] = second[i];
}

void MyLogic_2_ext::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    const std::string name = isInRect(previous);
    if (name == kNoRect) return;
    if (engine::Bone* bone = boneNamed(*this, name)) {
        if (engine::Node* display = displayOf(bone)) display->setOpacity(0);
        auto partner = partners_.find(name);
        engine::Node* flash = partner == partners_.end() ? nullptr : displayOf(boneNamed(*this, partner->second));
        if (flash) {
            // Ends any action still running on the partner, which would otherwise change its
            // opacity alongside the new flash.
            flash->stopAllActions();
            // In all 1.6 s: 0.3 up, 0.8 held, 0.5 down, after which the partner is transparent.
            // The ease makes the rise quick at first: starting from 0, it is at about 71 percent
            // after half its time.
            runOnDisplay(flash, engine::Sequence::create(engine::EaseOut::create(engine::FadeIn::create(0.3f), 2.0f),
                                                         engine::DelayTime::create(0.8f),
                                                         engine::FadeOut::create(0.5f)));
        }
        dispatchLogicEvent(LogicEvents::kDone, name);
    }
    // Outside the bone check, so a rectangle whose bone is gone is dropped too. The name is a
    // copy, so erasing the entry does not disturb it.
    boneRects_.erase(name);
}

void MyLogic_3::dataRefresh() {
    if (bean_ == nullptr) return;
    armature_ = dynamic_cast<engine::Armature*>(bean_->modelNode);
    if (armature_ == nullptr) {
        ENGINE_LOG_WARN(kTag, "传入数据与逻辑处理类所需数据不符...");
        return;
    }
    std::vector<std::string> names;
    // Whole bone names are expected here, not fragments. When the split yields no names the loop
    // does nothing.
    FrameWorkHelper::splitWithForm(bean_->boneName, names);
    for (const std::string& name : names) {
        ENGINE_LOG_INFO(kTag, "bone name = %s", name.c_str());
        engine::Rect rect;
        // A name seen at an earlier refresh keeps its first rectangle.
        if (boneRects_.count(name) == 0 && displayRect(armature_->getBone(name), &rect)) boneRects_[name] = rect;
    }
}

// The rectangle is kept, so a bone is reported again on each move whose previous point lies in it.
void MyLogic_3::touchMove(const Vec2& previous, const Vec2&) {
    const std::string name = isInRect(previous);
    if (name != kNoRect) dispatchLogicEvent(LogicEvents::kDone, name);
}

void Logic_7::touchDown(const Vec2& point) {
    OperateLogic::touchDown(point);
    // The name sent is the bean's whole boneName text, unsplit, and not that of a bone that was
    // hit; without a bean it is empty. The base class handles the touch first, here and in the
    // three methods below.
    dispatchLogicEvent(LogicEvents::kBegin, bean_ ? bean_->boneName : std::string());
}

void Logic_7::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    dispatchLogicEvent(LogicEvents::kMove, bean_ ? bean_->boneName : std::string());
}

void Logic_7::touchEnd(const Vec2& point) {
    OperateLogic::touchEnd(point);
    // Here kDone means that the touch has ended, while the bone logics above send it for a hit
    // during a move.
    dispatchLogicEvent(LogicEvents::kDone, bean_ ? bean_->boneName : std::string());
}

void Logic_7::touchClick(const Vec2& point) {
    OperateLogic::touchClick(point);
    dispatchLogicEvent(LogicEvents::kClick, bean_ ? bean_->boneName : std::string());
}

// Keep this list in step with the definitions at the top, so that each logic can be reached by its
// name.
void registerBoneLogics() {
    TOOL_RUNTIME_REGISTER(Logic_5);
    TOOL_RUNTIME_REGISTER(Logic_6);
    TOOL_RUNTIME_REGISTER(MyLogic_6_ext);
    TOOL_RUNTIME_REGISTER(MyLogic_e6);
    TOOL_RUNTIME_REGISTER(Logic_6_visiable);
    TOOL_RUNTIME_REGISTER(Logic_8);
    TOOL_RUNTIME_REGISTER(MyLogic_8);
    TOOL_RUNTIME_REGISTER(MyLogic_8_ext);
    TOOL_RUNTIME_REGISTER(Logic_8_s);
    TOOL_RUNTIME_REGISTER(MyLogic_2_ext);
    TOOL_RUNTIME_REGISTER(MyLogic_3);
    TOOL_RUNTIME_REGISTER(Logic_7);
}
