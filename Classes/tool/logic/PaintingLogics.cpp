/*
 * Brush logics that work on the canvases shown by a model's bones. One group paints a target
 * picture on with each move, Logic_2 wears a canvas away on a timer, and the Logic_11 group wears
 * away several canvases that it never makes itself. The data refresh resolves the armature, touch
 * down gets hold of canvases and sets the brush, and moves supply the strokes. Canvases are shared
 * through the bones, so touch down sets the brush anew instead of relying on what an earlier logic
 * left.
 */
#include "tool/logic/PaintingLogics.h"

#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/FrameWorkHelper.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/ToolBean.h"
#include "tool/logic/BoneCanvas.h"
#include "tool/logic/LogicData.h"
#include "tool/logic/MakeUpLogics.h"

using engine::Vec2;

TOOL_RUNTIME_DEFINE(Logic_1);
TOOL_RUNTIME_DEFINE(Logic_9);
TOOL_RUNTIME_DEFINE(MyLogic_e1);
TOOL_RUNTIME_DEFINE(Logic_2);
TOOL_RUNTIME_DEFINE(Logic_11);
TOOL_RUNTIME_DEFINE(MyLogic_11);

namespace {

constexpr const char* kTag = "tool";
constexpr const char* kNotAnArmature = "传入数据与逻辑处理类所需数据不符...";

/// The bean's model as an armature; logs when it is none.
engine::Armature* modelArmature(const ToolBean* bean) {
    // A missing bean, a null model and a model of another type all end as null here, with the same
    // warning.
    auto* armature = bean ? dynamic_cast<engine::Armature*>(bean->modelNode) : nullptr;
    if (armature == nullptr) ENGINE_LOG_WARN(kTag, "%s", kNotAnArmature);
    return armature;
}

} // namespace

// ---- one bone, the canvas made on the first touch ----

void Logic_1::dataRefresh() {
    OperateLogic::dataRefresh();
    armature_ = modelArmature(bean_);
}

void Logic_1::touchDown(const Vec2& point) {
    OperateLogic::touchDown(point);
    if (armature_ == nullptr) return;
    // Looked up at every touch down: a bone given another picture since has dropped the old canvas.
    if (engine::Bone* bone = armature_->getBone(bean_->boneName)) {
        ScribbleArmatureNode* shown = bonecanvas::canvasOf(bone);
        if (shown == nullptr) shown = bonecanvas::makeCanvas(armature_, bone, bean_->targetPath, bean_->brushPath);
        // When no canvas could be made, the one from an earlier touch stays in use.
        if (shown) canvas_ = shown;
    }
    if (!canvas_) return;
    canvas_->useTarget(bean_->targetPath);
    canvas_->useBrush(bean_->brushPath, Scribble::kBrushTypeNormal, 1.0f);
    canvas_->setBrushSolid(true, 1.0f);
    // Logic_2 leaves 0.99 on a canvas it has worn away, so the value is put back to 0 before
    // painting on the same canvas.
    canvas_->setBrushAlphaTestValue(0.0f);
    addResult(canvas_.get());
}

void Logic_1::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (canvas_) canvas_->paint(previous, current);
}

void Logic_1::clearResults() { bonecanvas::clearPainting(results_, canvas_.get()); }

void Logic_9::touchEnd(const Vec2& point) {
    Logic_1::touchEnd(point);
    // The base touch end comes first and stops the sound and particle; then the stroke just
    // painted is cleared.
    clearResults();
}

void MyLogic_e1::touchEnd(const Vec2& point) {
    Logic_1::touchEnd(point);
    clearResults();
}

void MyLogic_e1::clearResults() { Logic_1::clearResults(); }

// ---- one bone worn away on a schedule ----

void Logic_2::dataRefresh() {
    OperateLogic::dataRefresh();
    armature_ = modelArmature(bean_);
    if (armature_ == nullptr) return;
    engine::Bone* bone = armature_->getBone(bean_->boneName);
    // The picture is loaded up front because the result selects the branch: only a picture that
    // loads can be stamped into a canvas.
    const bool targetLoads = engine::Director::getInstance()->getTextureCache()->addImage(bean_->targetPath);
    if (!targetLoads || bone == nullptr) {
        // Without its picture the logic only works on a canvas the bone already has.
        canvas_ = bonecanvas::canvasOf(bone);
        return;
    }
    ScribbleArmatureNode* canvas = bonecanvas::canvasOf(bone);
    if (canvas == nullptr) {
        canvas = bonecanvas::makeStampedCanvas(armature_, bone, bean_->targetPath, bean_->brushPath);
    } else {
        // A canvas that is already there gets the target picture stamped in again instead of being
        // replaced, and ends with the fade brush set.
        canvas->setArmatureTransform(armature_->getNodeToWorldAffineTransform());
        bonecanvas::stampTarget(canvas, bean_->targetPath);
        bonecanvas::placeOnBone(canvas, bone);
        canvas->antiAliasing();
        canvas->useBrush(bean_->brushPath, Scribble::kBrushTypeFade, 1.0f);
    }
    canvas_ = canvas;
}

void Logic_2::touchDown(const Vec2& point) {
    OperateLogic::touchDown(point);
    // Another logic may have put a canvas on the bone since the last refresh, so the lookup is
    // repeated while none is held.
    if (!canvas_ && armature_) canvas_ = bonecanvas::canvasOf(armature_->getBone(bean_->boneName));
    if (canvas_) {
        canvas_->useBrush(bean_->brushPath, Scribble::kBrushTypeFade, 1.0f);
        canvas_->setBrushSolid(false, 0.1f);
        canvas_->setBrushAlphaTestValue(0.99f);
        // Both ends start at the touch point. Until the first move the timer paints on that one
        // spot; without this it would repeat the last stroke of the previous touch.
        previous_ = point;
        current_ = point;
        // The timer paints about 20 times a second even when the finger rests, so wear depends on
        // time held and not on the number of moves. The lambda captures this, which is valid
        // because touch end and the base destructor remove the entry.
        scheduleForLogic([this](float dt) { schdulePaint(dt); }, kPaintInterval, kPaintKey);
    }
    // Sent even without a canvas, so that each begin has a matching done from touch end.
    dispatchLogicEvent(LogicEvents::kBegin, bean_ ? bean_->boneName : std::string());
}

void Logic_2::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (!canvas_) return;
    // Only the newest segment is kept: of three moves between two timer ticks, the third is the
    // one painted.
    previous_ = previous;
    current_ = current;
}

void Logic_2::schdulePaint(float) {
    if (canvas_) canvas_->paint(previous_, current_);
}

void Logic_2::touchEnd(const Vec2& point) {
    OperateLogic::touchEnd(point);
    // The timer is removed before the report, so no paint is pending while listeners react to it.
    unscheduleForLogic(kPaintKey);
    dispatchLogicEvent(LogicEvents::kDone, bean_ ? bean_->boneName : std::string());
}

// ---- several bones, on canvases of other logics ----

void Logic_11::dataRefresh() {
    OperateLogic::dataRefresh();
    armature_ = modelArmature(bean_);
    if (armature_ == nullptr) return;
    if (FrameWorkHelper::splitWithForm(bean_->boneName, pending_)) addScibbleNodeByName();
}

void Logic_11::addScibbleNodeByName() {
    if (armature_ == nullptr) return;
    // Walking backwards makes erasing during the loop work. With names a, b, c and a canvas on b,
    // erase returns the position of c and the next decrement lands on a. Erasing the first name
    // returns begin, which ends the loop.
    for (auto name = pending_.end(); name != pending_.begin();) {
        --name;
        ENGINE_LOG_INFO(kTag, "bone name = %s", name->c_str());
        if (ScribbleArmatureNode* canvas = bonecanvas::canvasOf(armature_->getBone(*name))) {
            addScibbleNode(canvas);
            name = pending_.erase(name);
        }
    }
}

void Logic_11::addScibbleNode(ScribbleArmatureNode* canvas) {
    // A second data refresh lists the same bones again. A canvas held twice would be painted twice
    // per move.
    if (canvas && !canvases_.contains(canvas)) canvases_.pushBack(canvas);
}

void Logic_11::touchDown(const Vec2& point) {
    OperateLogic::touchDown(point);
    if (armature_ == nullptr) return;
    // Names still pending are tried before the brush is set, so a canvas found only now takes part
    // in this stroke.
    addScibbleNodeByName();
    for (ScribbleArmatureNode* canvas : canvases_) {
        canvas->useBrush(bean_->brushPath, Scribble::kBrushTypeFade, 1.0f);
        canvas->setBrushSolid(false, 1.0f);
    }
    dispatchLogicEvent(LogicEvents::kBegin, bean_->boneName);
}

void Logic_11::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    // Painting happens directly in the move, without a timer as in Logic_2, so a resting finger
    // wears nothing away.
    for (ScribbleArmatureNode* canvas : canvases_) canvas->paint(previous, current);
}

void Logic_11::touchEnd(const Vec2& point) {
    OperateLogic::touchEnd(point);
    dispatchLogicEvent(LogicEvents::kDone, bean_ ? bean_->boneName : std::string());
}

void MyLogic_11::touchEnd(const Vec2& point) {
    // Calls the base directly and passes over Logic_11::touchEnd, which would send "logic_done" a
    // second time.
    OperateLogic::touchEnd(point);
    for (ScribbleArmatureNode* canvas : canvases_) canvas->useBrush(bean_->brushPath, Scribble::kBrushTypeFade, 1.0f);
    dispatchLogicEvent(LogicEvents::kDone, bean_ ? bean_->boneName : std::string());
}

void registerPaintingLogics() {
    TOOL_RUNTIME_REGISTER(Logic_1);
    TOOL_RUNTIME_REGISTER(Logic_9);
    TOOL_RUNTIME_REGISTER(MyLogic_e1);
    TOOL_RUNTIME_REGISTER(Logic_2);
    // Includes the make-up logics, so one call to this function registers both groups.
    registerMakeUpLogics();
    TOOL_RUNTIME_REGISTER(Logic_11);
    TOOL_RUNTIME_REGISTER(MyLogic_11);
}
