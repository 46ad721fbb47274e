#pragma once

#include <string>

#include "framework/StudioLayer.h"

namespace engine {
class Armature;
}

class Tool;
class ToolPageControl;

/// What the make-up and spa screen bases share: a layout-file layer with a model armature whose set-up
/// steps run after the base set-up, a tray of tools from a tool table, the tool manager's callbacks while
/// the screen is on stage, the back key kept, and the re-skinning of a bone.
class ToolScreenLayer : public StudioLayer {
public:
    ~ToolScreenLayer() override;

    /// The base set-up of the same kind, then the screen's set-up steps; false (no step run) when the base
    /// set-up fails.
    bool initWithCSBFile(const std::string& layoutFile) override;
    bool initWithFile(const std::string& widgetFile) override;
    bool initWithNoFile();

    /// A tray of `trayHeight` filled from the table (tools at `bottomMargin`, each tool's model this screen's,
    /// `toolAdded` for each), its page turns reaching `pageChange`; not yet added to any layer. An
    /// unreadable table gives an empty tray.
    ToolPageControl* loadTools(const std::string& table, float trayHeight, float bottomMargin);
    /// Shows display 0 of the bone, then gives it the picture `file`: a skin takes the picture's frame;
    /// otherwise the picture becomes display 0, placed as the file places the bone's first picture. Without
    /// a model "模特未初始化..." is logged; a missing bone changes nothing.
    void changeBoneSkin(const std::string& boneName, const std::string& file);

    /// The back key stops here and does nothing.
    bool onBackKeyDown() override { return true; }
    /// The tool manager's callbacks go to this screen while it is on stage; they are emptied when it leaves,
    /// unless a screen that entered since holds them.
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override {}
    void onExitTransitionDidStart() override {}

    virtual void toolAdded(Tool*) {}
    virtual bool touchTool(Tool*) { return true; }
    virtual void toolCanNotUse(Tool*) {}
    /// A tool that touchTool refuses ends its use at once.
    virtual void toolBegin(Tool* tool);
    virtual void toolMove(Tool*) {}
    virtual void toolEnd(Tool*) {}
    /// Page from 1.
    virtual void pageChange(int page) = 0;

    engine::Armature* getModel() const { return model_; }
    int getCurrentPage() const { return currentPage_; }

protected:
    ToolScreenLayer() = default;

    /// The deriving screen's set-up steps, in order.
    virtual void runSetUp() = 0;
    /// A screen that hears taps on its tools gets them here; the others leave the tap callback empty.
    virtual bool hearsToolTaps() const { return false; }
    virtual void toolClick(Tool*) {}

    engine::Armature* model_ = nullptr; // in the scene graph
    int currentPage_ = 0;
};
