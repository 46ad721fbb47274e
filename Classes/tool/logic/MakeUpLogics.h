#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "scribble/Scribble.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/logic/OperateLogic.h"


namespace engine {
class Armature;
class Bone;
} // namespace engine

/// A logic whose item the make-up screen's grid chooses.
class Logic_MakeUp : public OperateLogic {
    TOOL_RUNTIME_CLASS(Logic_MakeUp);
    /// The chosen item, from 1.
    virtual void updateIndex(long index);
    long getItemIndex() const { return itemIndex_; }

protected:
    long itemIndex_ = 1;
};

/// Paints one bone with the item picture "makeup/<targetPath>/<item>.png": the data refresh finds the bone's
/// canvas or makes one of that picture's size; each touch down gives it the current item picture.
class Logic_10 : public Logic_MakeUp {
    TOOL_RUNTIME_CLASS(Logic_10);
    void dataRefresh() override;
    void touchDown(const engine::Vec2& point) override;
    void touchMove(const engine::Vec2& previous, const engine::Vec2& current) override;
    /// Empties the results; the painting fades to black in 0.3 s and the canvas is empty again.
    void clearResults() override;
    /// Chooses the item; the canvas takes its picture at the next touch down.
    void updateIndex(long index) override;

    ScribbleArmatureNode* getCanvas() const { return canvas_.get(); }
    const std::string& getTargetPicture() const { return targetPicture_; }

protected:
    /// How a touch down sets up the brush.
    struct TouchBrush {
        bool keepBrushPicture;     // only the type changes; otherwise the bean's brush picture is loaded again
        Scribble::BrushType type;
        float solidRate;
    };
    virtual TouchBrush touchBrush() const { return {true, Scribble::kBrushTypeNormal, 1.0f}; }
    /// The item picture before the grid chooses one.
    virtual std::string firstTargetPicture() const;
    /// A canvas for a bone that shows none.
    virtual ScribbleArmatureNode* makeCanvasFor(engine::Bone* bone);
    /// updateIndex, then the canvas takes the new picture at once.
    void retarget(long index);

    engine::Armature* armature_ = nullptr; // the bean's model; not retained
    engine::RefPtr<ScribbleArmatureNode> canvas_;
    std::string targetPicture_;
};

/// As Logic_10; a canvas it makes starts with the item picture stamped in.
class Logic_12 : public Logic_10 {
    TOOL_RUNTIME_CLASS(Logic_12);

protected:
    ScribbleArmatureNode* makeCanvasFor(engine::Bone* bone) override;
};

/// As Logic_10; choosing an item by the int form changes the canvas's picture at once.
class MyLogic_4 : public Logic_10 {
    TOOL_RUNTIME_CLASS(MyLogic_4);
    using Logic_10::updateIndex;
    virtual void updateIndex(int index) { retarget(index); }
};

/// As MyLogic_4, starting with the stamped picture "makeup/rouge/mouth.png" until an item is chosen.
class MyLogic_4_ext : public MyLogic_4 {
    TOOL_RUNTIME_CLASS(MyLogic_4_ext);

protected:
    std::string firstTargetPicture() const override;
    ScribbleArmatureNode* makeCanvasFor(engine::Bone* bone) override;
};

/// As Logic_10, with items in groups: "makeup/<targetPath>/<group>/<item>.png".
class MyLogic_4_ex : public Logic_10 {
    TOOL_RUNTIME_CLASS(MyLogic_4_ex);
    using Logic_10::updateIndex;
    virtual void updateIndex(int group, int index);
};

/// As MyLogic_4, painting with the blend type.
class MyLogic_4_s : public Logic_10 {
    TOOL_RUNTIME_CLASS(MyLogic_4_s);
    using Logic_10::updateIndex;
    virtual void updateIndex(int index) { retarget(index); }

protected:
    TouchBrush touchBrush() const override { return {false, Scribble::kBrushTypeBlend, 0.05f}; }
};

/// As MyLogic_4, painting with the alpha type.
class MyLogic_4_s_alpha : public Logic_10 {
    TOOL_RUNTIME_CLASS(MyLogic_4_s_alpha);
    using Logic_10::updateIndex;
    virtual void updateIndex(int index) { retarget(index); }

protected:
    TouchBrush touchBrush() const override { return {false, Scribble::kBrushTypeAlpha, 0.05f}; }
};

class Mylogic_10_1_eff : public Logic_10 {
    TOOL_RUNTIME_CLASS(Mylogic_10_1_eff);
    using Logic_10::updateIndex;
    virtual void updateIndex(int index) { retarget(index); }

protected:
    TouchBrush touchBrush() const override { return {false, Scribble::kBrushTypeAlpha, 1.0f}; }
};

/// Registers the make-up logics by their names.
void registerMakeUpLogics();
