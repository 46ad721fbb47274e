/*
 * Shows a centred logo and moves on to the cover after `kStay` seconds. The class can also play
 * sprite sheets as a chain: runStep looks up a row of the step table, playAnim cuts that sheet
 * into frames with sheetCells, and the end of the animation calls runStep again with the row's
 * follow-up step. The chain stops at kCoverStep, where it meets the timed route in enterCover.
 */
#include "scene/DefaultScene.h"

#include "engine/action/Animate.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/CMVisibleRect.h"
#include "scene/SceneEnterController.h"

namespace {

constexpr const char* kTag = "DefaultScene";
constexpr float kSheetFrameDelay = 0.08f;

// One link of the chain. `next` is the step to run afterwards: either an index into kSheets or
// kCoverStep.
struct SheetStep {
    int rows;
    int columns;
    int frames;
    float x;
    float y;
    const char* file;
    int next;
};

// The two studio sheets of the chain, placed from the design area's corner.
constexpr SheetStep kSheets[] = {
    {2, 8, 15, 545.0f, 585.0f, "content/default/right1.png", 1},
    {3, 6, 18, 510.0f, 441.0f, "content/default/right2.png", 2},
};
// One past the last index of kSheets, so it can't be mistaken for a sheet. Starting at step 0
// gives right1, then step 1 with right2, then step 2, the cover. A sheet added to the table moves
// this value and the last row's `next` with it.
constexpr int kCoverStep = 2;

void enterCover() {
    SingleTon<SceneEnterController>::getInstance()->enterHomeSceneWithCrossPromo();
}

} // namespace

engine::Scene* DefaultScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (scene == nullptr) return nullptr;
    if (DefaultScene* splash = DefaultScene::create()) scene->addChild(splash);
    return scene;
}

DefaultScene* DefaultScene::create() {
    auto* splash = new DefaultScene();
    if (splash->init()) {
        splash->autorelease();
        return splash;
    }
    delete splash;
    return nullptr;
}

DefaultScene::~DefaultScene() {
    // The children go in the node's own teardown after this body: drop their textures on the next frame.
    engine::Director::getInstance()->performFunctionInRenderThread(
        [] { engine::TextureCache::getInstance()->removeUnusedTextures(); });
}

bool DefaultScene::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A missing picture costs only the logo: the timer below is started outside this branch, so
    // the cover still comes.
    if (engine::Sprite* logo = engine::Sprite::create(kLogoPicture)) {
        logo->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        addChild(logo);
    }
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kStay), engine::CallFunc::create(enterCover)));
    return true;
}

void DefaultScene::onEnter() {
    engine::Layer::onEnter();
}

void DefaultScene::onExit() {
    engine::Layer::onExit();
}

std::vector<engine::Rect> DefaultScene::sheetCells(const engine::Size& sheet, int rows, int columns,
                                                   int frames) {
    std::vector<engine::Rect> cells;
    if (rows < 1 || columns < 1 || frames < 1 || sheet.width <= 0.0f || sheet.height <= 0.0f) return cells;
    // Cells are equal shares of the whole sheet, so its size must already be known. A 1024 x 256
    // sheet of 2 x 8 gives 128 x 128 cells.
    const float width = sheet.width / static_cast<float>(columns);
    const float height = sheet.height / static_cast<float>(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Stops inside a row when the last cells of the grid are blank: 2 x 8 with 15 frames
            // leaves out the 16th cell. Asking for more frames than the grid holds just returns
            // the whole grid.
            if (static_cast<int>(cells.size()) == frames) return cells;
            cells.emplace_back(width * static_cast<float>(column), height * static_cast<float>(row), width,
                               height);
        }
    }
    return cells;
}

void DefaultScene::playAnim(int rows, int columns, int frames, const engine::Vec2& position,
                            const std::string& file, int nextStep, float secondsPerFrame) {
    engine::Animation* animation = engine::Animation::create({}, secondsPerFrame, 1);
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage(file);
    if (sheet != nullptr && animation != nullptr) {
        for (const engine::Rect& cell : sheetCells(sheet->getContentSize(), rows, columns, frames)) {
            animation->addSpriteFrame(engine::SpriteFrame::createWithTexture(sheet, cell));
        }
    }
    engine::Animate* play = animation != nullptr ? engine::Animate::create(animation) : nullptr;
    engine::Sprite* sprite = engine::Sprite::create(kCellPicture);
    if (sprite == nullptr) sprite = engine::Sprite::create();
    if (play == nullptr || sprite == nullptr) {
        // Nothing to show for this sheet (it has been logged); the chain still goes on.
        ENGINE_LOG_WARN(kTag, "no frames from %s: going on to step %d", file.c_str(), nextStep);
        runStep(nextStep);
        return;
    }
    sprite->setPosition(position);
    addChild(sprite);
    // The sprite is a child of this layer and carries the action itself, which is why the callback
    // can use `this`.
    sprite->runAction(
        engine::Sequence::create(play, engine::CallFunc::create([this, nextStep] { runStep(nextStep); })));
}

void DefaultScene::runStep(int step) {
    if (step == kCoverStep) {
        enterCover();
        return;
    }
    // Checked after the cover step, so that an unknown step ends the chain quietly instead of
    // reading outside the table.
    if (step < 0 || step >= static_cast<int>(sizeof kSheets / sizeof kSheets[0])) return;
    const SheetStep& sheet = kSheets[step];
    playAnim(sheet.rows, sheet.columns, sheet.frames,
             CMVisibleRect::getDesignOffset() + engine::Vec2(sheet.x, sheet.y), sheet.file, sheet.next,
             kSheetFrameDelay);
}
