#include "tool/logic/BoneCanvas.h"

#include "engine/action/CallFunc.h"
#include "engine/action/FadeOut.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/action/TintTo.h"
#include "engine/armature/Armature.h"
#include "engine/armature/Bone.h"
#include "engine/armature/BoneData.h"
#include "engine/armature/Skin.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "scribble/ScribbleArmatureNode.h"

using engine::Vec2;

namespace bonecanvas {

namespace {

constexpr float kClearSeconds = 0.3f;

/// Where display 0 of `bone` puts its picture inside the bone.
engine::TransformData firstPicturePlacement(const engine::Bone* bone) {
    engine::Node* first = bone->getDisplay(0);
    if (auto* skin = dynamic_cast<engine::Skin*>(first)) return skin->getSkinData();
    if (auto* canvas = dynamic_cast<ScribbleArmatureNode*>(first)) return canvas->getSkinData();
    const engine::BoneData* data = bone->getBoneData();
    if (data && !data->displays.empty()) return data->displays.front().skin;
    return engine::TransformData();
}

/// A canvas of the target picture's size, or null when the picture does not load.
ScribbleArmatureNode* newCanvasFor(const std::string& target) {
    engine::Texture2D* picture = engine::Director::getInstance()->getTextureCache()->addImage(target);
    if (picture == nullptr) return nullptr;
    return ScribbleArmatureNode::create(picture->getContentSize());
}

void showOnBone(ScribbleArmatureNode* canvas, engine::Bone* bone) {
    bone->addDisplay(canvas, 0);
    bone->changeDisplayWithIndex(0, true);
}

} // namespace

ScribbleArmatureNode* canvasOf(const engine::Bone* bone) {
    return bone ? dynamic_cast<ScribbleArmatureNode*>(bone->getDisplayRenderNode()) : nullptr;
}

void placeOnBone(ScribbleArmatureNode* canvas, engine::Bone* bone) {
    const engine::TransformData placement = firstPicturePlacement(bone);
    canvas->setBone(bone);
    canvas->setSkinData(placement);
}

ScribbleArmatureNode* makeCanvas(engine::Armature* armature, engine::Bone* bone, const std::string& target,
                                 const std::string& brush) {
    ScribbleArmatureNode* canvas = newCanvasFor(target);
    if (canvas == nullptr) return nullptr;
    // Placed before it becomes a display: the armature places its displays from their bone at once.
    placeOnBone(canvas, bone);
    canvas->disable();
    canvas->useTarget(target);
    canvas->useBrush(brush, Scribble::kBrushTypeNormal, 1.0f);
    canvas->setArmatureTransform(armature->getNodeToWorldAffineTransform());
    canvas->antiAliasing();
    showOnBone(canvas, bone);
    return canvas;
}

ScribbleArmatureNode* makeStampedCanvas(engine::Armature* armature, engine::Bone* bone,
                                        const std::string& target, const std::string& brush) {
    ScribbleArmatureNode* canvas = newCanvasFor(target);
    if (canvas == nullptr) return nullptr;
    placeOnBone(canvas, bone);
    canvas->disable();
    canvas->setArmatureTransform(armature->getNodeToWorldAffineTransform());
    showOnBone(canvas, bone);
    stampTarget(canvas, target);
    canvas->antiAliasing();
    canvas->useBrush(brush, Scribble::kBrushTypeNormal, 1.0f);
    return canvas;
}

void stampTarget(ScribbleArmatureNode* canvas, const std::string& target) {
    canvas->useTarget(target);
    canvas->useBrush(target, Scribble::kBrushTypeNormal, 1.0f);
    // The world point that the canvas's own mapping brings back onto its centre, whatever the bone's place.
    const Vec2 centre = canvas->getNodeToParentTransform().transformPoint(Vec2::ZERO);
    const engine::AffineTransform& toWorld = canvas->getArmatureTransform();
    canvas->paint(Vec2(toWorld.tx + toWorld.a * centre.x, toWorld.ty + toWorld.d * centre.y));
}

void fadeAway(ScribbleArmatureNode* canvas, float seconds) {
    engine::Sprite* picture = canvas->getCanvas()->getSprite();
    // A bone's display runs its actions only while its armature is on stage; one that is not is marked
    // running for the fade and marked not running again after it.
    const bool markedRunning = !canvas->isRunning();
    if (markedRunning) canvas->onEnter();
    engine::RefPtr<ScribbleArmatureNode> keep(canvas); // a re-skinned bone may drop the canvas meanwhile
    picture->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(seconds), engine::TintTo::create(seconds, 0, 0, 0)),
        engine::CallFunc::create([keep, markedRunning] {
            keep->resetCanvas();
            if (markedRunning && keep->isRunning()) keep->onExit();
        })));
}

void clearPainting(engine::Vector<engine::Node*>& results, ScribbleArmatureNode* canvas) {
    results.clear();
    if (canvas) fadeAway(canvas, kClearSeconds);
}

} // namespace bonecanvas
