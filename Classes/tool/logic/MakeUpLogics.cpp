/*
 * Painting logics whose target picture is chosen by number. An index becomes a picture path, the
 * data refresh finds the bone's canvas or makes one, touch down hands that path and a brush to the
 * canvas, and touch moves paint on it. Subclasses replace single steps of this sequence: the first
 * picture, the making of a canvas, the brush setup or the path rule. Set the bean before the first
 * touch, because only the data refresh fills canvas_ and the touch methods paint nothing without
 * it.
 */
#include "tool/logic/MakeUpLogics.h"

#include <cstdio>

#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/ToolBean.h"
#include "tool/logic/BoneCanvas.h"

using engine::Vec2;

TOOL_RUNTIME_DEFINE(Logic_MakeUp);
TOOL_RUNTIME_DEFINE(Logic_10);
TOOL_RUNTIME_DEFINE(Logic_12);
TOOL_RUNTIME_DEFINE(MyLogic_4);
TOOL_RUNTIME_DEFINE(MyLogic_4_ext);
TOOL_RUNTIME_DEFINE(MyLogic_4_ex);
TOOL_RUNTIME_DEFINE(MyLogic_4_s);
TOOL_RUNTIME_DEFINE(MyLogic_4_s_alpha);
TOOL_RUNTIME_DEFINE(Mylogic_10_1_eff);

namespace {

constexpr const char* kTag = "tool";

// The pattern must take a string and then a long, in that order. Output longer than 511 characters
// is cut off by snprintf.
std::string format(const char* pattern, const std::string& text, long number) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, pattern, text.c_str(), number);
    return buffer;
}

// Folder "rouge" with index 3 gives "makeup/rouge/3.png".
std::string itemPicture(const std::string& folder, long index) { return format("makeup/%s/%ld.png", folder, index); }

} // namespace

void Logic_MakeUp::updateIndex(long index) { itemIndex_ = index; }

void Logic_10::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    // An index may be chosen before the bean arrives. The path then lacks its folder, but
    // itemIndex_ is kept and firstTargetPicture builds the full path from it at the data refresh.
    targetPicture_ = itemPicture(bean_ ? bean_->targetPath : std::string(), itemIndex_);
}

void Logic_10::retarget(long index) {
    // The qualified call skips virtual dispatch, so the path follows this class's rule whatever a
    // subclass overrides.
    Logic_10::updateIndex(index);
    if (canvas_) canvas_->useTarget(targetPicture_);
}

std::string Logic_10::firstTargetPicture() const { return itemPicture(bean_->targetPath, itemIndex_); }

ScribbleArmatureNode* Logic_10::makeCanvasFor(engine::Bone* bone) {
    return bonecanvas::makeCanvas(armature_, bone, targetPicture_, bean_->brushPath);
}

void Logic_10::dataRefresh() {
    OperateLogic::dataRefresh();
    if (bean_ == nullptr) return;
    armature_ = dynamic_cast<engine::Armature*>(bean_->modelNode);
    if (armature_ == nullptr) {
        ENGINE_LOG_WARN(kTag, "传入数据与逻辑处理类所需数据不符...");
        return;
    }
    engine::Bone* bone = armature_->getBone(bean_->boneName);
    if (bone == nullptr) {
        ENGINE_LOG_WARN(kTag, "逻辑要操作的骨骼不存在：%s", bean_->boneName.c_str());
        return;
    }
    // The path has to be set before makeCanvasFor, which reads targetPicture_.
    targetPicture_ = firstTargetPicture();
    // A canvas the bone already shows is reused, so logics working on the same bone share one
    // canvas.
    ScribbleArmatureNode* canvas = bonecanvas::canvasOf(bone);
    if (canvas == nullptr) canvas = makeCanvasFor(bone);
    canvas_ = canvas;
}

void Logic_10::touchDown(const Vec2& point) {
    OperateLogic::touchDown(point);
    if (!canvas_) return;
    const TouchBrush brush = touchBrush();
    canvas_->useTarget(targetPicture_);
    // The default {true, normal, 1.0} only switches the type on the canvas. MyLogic_4_s returns
    // {false, blend, 0.05}, so the bean's brush picture is set again with the blend type and 0.05
    // goes to setTargetSolid.
    if (brush.keepBrushPicture) {
        canvas_->useBrush(brush.type);
    } else {
        canvas_->useBrush(bean_->brushPath, brush.type, 1.0f);
    }
    canvas_->getScribble()->setTargetSolid(true, brush.solidRate);
    addResult(canvas_.get());
}

void Logic_10::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (canvas_) canvas_->paint(previous, current);
}

void Logic_10::clearResults() { bonecanvas::clearPainting(results_, canvas_.get()); }

ScribbleArmatureNode* Logic_12::makeCanvasFor(engine::Bone* bone) {
    return bonecanvas::makeStampedCanvas(armature_, bone, targetPicture_, bean_->brushPath);
}

std::string MyLogic_4_ext::firstTargetPicture() const { return "makeup/rouge/mouth.png"; }

ScribbleArmatureNode* MyLogic_4_ext::makeCanvasFor(engine::Bone* bone) {
    return bonecanvas::makeStampedCanvas(armature_, bone, targetPicture_, bean_->brushPath);
}

void MyLogic_4_ex::updateIndex(int group, int index) {
    itemIndex_ = index;
    char buffer[512];
    // Target path "rouge", group 2 and index 5 give "makeup/rouge/2/5.png".
    std::snprintf(buffer, sizeof buffer, "makeup/%s/%d/%ld.png", bean_ ? bean_->targetPath.c_str() : "", group,
                  itemIndex_);
    targetPicture_ = buffer;
    if (canvas_) canvas_->useTarget(targetPicture_);
}

void registerMakeUpLogics() {
    TOOL_RUNTIME_REGISTER(Logic_MakeUp);
    TOOL_RUNTIME_REGISTER(Logic_10);
    TOOL_RUNTIME_REGISTER(Logic_12);
    TOOL_RUNTIME_REGISTER(MyLogic_4);
    TOOL_RUNTIME_REGISTER(MyLogic_4_ext);
    TOOL_RUNTIME_REGISTER(MyLogic_4_ex);
    TOOL_RUNTIME_REGISTER(MyLogic_4_s);
    TOOL_RUNTIME_REGISTER(MyLogic_4_s_alpha);
    TOOL_RUNTIME_REGISTER(Mylogic_10_1_eff);
}
