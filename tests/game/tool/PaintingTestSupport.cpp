/*
 * Writes small PNG pictures of known colours into a scratch folder, makes one tool to paint with,
 * and lets a test fetch a logic by name and read a canvas back. SetUp has to run first, because
 * paintingLogic falls back on the tool made there. Reading a canvas takes two steps: canvasPixels
 * fetches the picture once, and canvasPixel then looks up as many points in it as the test wants.
 */
#include "PaintingTestSupport.h"

#include <filesystem>

#include "engine/draw/RenderTexture.h"
#include "engine/platform/FileUtils.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/Tool.h"
#include "tool/ToolManager.h"
#include "tool/logic/OperateLogic.h"

namespace tooltest {

void PaintingSceneTest::SetUp() {
    ToolSceneTest::SetUp();
    // A skip raised in the base SetUp ends only that function, so it has to be asked about again
    // here.
    if (IsSkipped()) return;
    const std::string root = scratchFolder();
    std::filesystem::create_directories(root + "paint");
    std::filesystem::create_directories(root + "makeup/rouge");
    auto write = [&root](const std::string& name, int size, const gltest::PixelFunction& colorAt) {
        ASSERT_TRUE(gltest::makeImage(size, size, colorAt)->saveToFile(root + name)) << name;
    };
    auto solid = [](engine::Color4B color) { return [color](int, int) { return color; }; };
    write("paint/green.png", 40, solid(gltest::kGreen));
    write("paint/brush.png", 8, solid(gltest::kWhite));
    write("makeup/rouge/1.png", 40, solid(gltest::kGreen));
    write("makeup/rouge/3.png", 40, solid(gltest::kBlue));
    write("makeup/rouge/mouth.png", 40, solid(gltest::kYellow));
    write("paint/quarters.png", 40, [](int x, int y) {
        if (y < 20) return x < 20 ? gltest::kRed : gltest::kGreen;
        return x < 20 ? gltest::kBlue : gltest::kWhite;
    });
    engine::FileUtils::getInstance()->setSearchPaths({GAME_TOOL_FIXTURES, root});
    tool_ = makeTool(engine::Vec2(320, 100));
}

OperateLogic* PaintingSceneTest::paintingLogic(const std::string& name, engine::Node* model, const ToolBean& bean,
                                               Tool* tool) {
    Tool* target = tool ? tool : tool_;
    // The tool hands new data to the logic it holds: a plain logic takes it, not the last painting one.
    target->refreshLogic(manager()->addLogic("OperateLogic"));
    // The model goes into a copy, so the caller's bean stays unchanged and can serve for several
    // calls.
    ToolBean data = bean;
    data.modelNode = model;
    target->setLogicData(data);
    target->refreshLogic(manager()->addLogic(name));
    return target->getLogic();
}

engine::RefPtr<engine::Image> canvasPixels(const ScribbleArmatureNode* canvas) {
    return engine::RefPtr<engine::Image>(canvas->getCanvas()->newImage());
}

engine::Color4B canvasPixel(const engine::Image* image, int x, int y) {
    // Image rows count from the top, so y is flipped: at height 36, y 12 reads row 36 - 1 - 12 =
    // 23. For a null image the height is not asked for, and the null goes on to imagePixel.
    return gltest::imagePixel(image, x, image ? image->getHeight() - 1 - y : 0);
}

} // namespace tooltest
