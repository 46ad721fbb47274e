#pragma once

#include <string>

#include "ToolTestSupport.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Image.h"
#include "tool/ToolBean.h"

class ScribbleArmatureNode;
class OperateLogic;

namespace tooltest {

/// A tool scene with painting pictures written into a scratch folder on the search path:
/// "paint/green.png", "makeup/rouge/1.png" (green), "makeup/rouge/3.png" (blue) and "makeup/rouge/mouth.png"
/// (yellow), all 40x40; "paint/quarters.png", 40x40 in quarters (top-left red, top-right green, bottom-left
/// blue, bottom-right white); "paint/brush.png", an opaque white 8x8 brush.
class PaintingSceneTest : public ToolSceneTest {
protected:
    void SetUp() override;

    /// A fresh logic of class `name` for `tool` (the first tool when null) on `model` with `bean`'s texts.
    OperateLogic* paintingLogic(const std::string& name, engine::Node* model, const ToolBean& bean,
                                Tool* tool = nullptr);
    Tool* tool() const { return tool_; }

private:
    Tool* tool_ = nullptr;
};

/// What the canvas holds now.
engine::RefPtr<engine::Image> canvasPixels(const ScribbleArmatureNode* canvas);
/// Pixel (x, y) of a canvas picture counted from its bottom-left corner.
engine::Color4B canvasPixel(const engine::Image* image, int x, int y);

} // namespace tooltest
