/*
 * Plays a make-up screen: a tray of tools filled from a table, a grid of choices for the tapped
 * tool, and a model whose bones are painted or given new pictures. A tap on a tool opens its grid,
 * and a tap on a grid item goes to the tool's Logic_10 if it has one, or else to changeClothes(),
 * which dresses the bones. The screen writes what it does to the journal, from which takeLines()
 * picks the lines of interest. Dressing is checked by comparing texture pointers, painting by
 * reading pixels.
 */
#include "tool/screen/MakeUpLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PaintingTestSupport.h"
#include "ScreenFixture.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tool/Tool.h"
#include "tool/ToolPageControl.h"
#include "tool/logic/MakeUpLogics.h"
#include "widgets/GridSelectAdapter.h"
#include "widgets/GridView.h"

using engine::Vec2;
using tooltest::centreOf;
using tooltest::journal;
using tooltest::takeLines;

namespace {

using Lines = std::vector<std::string>;

/// The texture the texture cache holds for `file`.
engine::Texture2D* texture(const std::string& file) {
    // Tests compare this pointer with the texture a bone shows. That works because the cache hands
    // out one texture object per file, so the same pointer means the same picture file.
    return engine::Director::getInstance()->getTextureCache()->addImage(file);
}

// SetUp leaves a screen in the scene with its tray filled and one frame run. Bones, tools and
// items are looked up afresh by the helpers, since a choice can replace the node that a bone
// shows.
class MakeUpLayerTest : public tooltest::ScreenSceneTest {
protected:
    void SetUp() override {
        ScreenSceneTest::SetUp();
        if (IsSkipped()) return;
        screen_ = tooltest::TestMakeUpScreen::create(artRoot());
        // A fatal failure here stops the test before its body, which uses screen_ and tray_
        // unchecked.
        ASSERT_NE(screen_, nullptr);
        scene()->addChild(screen_);
        tray_ = screen_->setUpTools(fixture("makeup_tools.csv"));
        ASSERT_NE(tray_, nullptr);
        step(1);
    }
    Tool* tool(const std::string& tag) const { return tray_->getTool(tag); }
    engine::Node* shown(const std::string& bone) const {
        return screen_->getModel()->getBone(bone)->getDisplayRenderNode();
    }
    // Gives nullptr both for a bone that shows nothing and for one whose node is not a sprite,
    // since dynamic_cast passes a null pointer through.
    engine::Texture2D* shownTexture(const std::string& bone) const {
        auto* sprite = dynamic_cast<engine::Sprite*>(shown(bone));
        return sprite ? sprite->getTexture() : nullptr;
    }
    void tapItem(long index) {
        engine::Node* item = screen_->getGrid()->getItemNode(index);
        // An ASSERT leaves only this helper, not the calling test. Callers therefore wrap the call
        // in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(item, nullptr) << index;
        tap(centreOf(item));
        step(1);
    }

    tooltest::TestMakeUpScreen* screen_ = nullptr;
    ToolPageControl* tray_ = nullptr;
};

// A sprite's picture as it shows upright, drawn into a picture of its size.
engine::RefPtr<engine::Image> pixelsOf(engine::Sprite* sprite) {
    const engine::Size size = sprite->getContentSize();
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // Moves the sprite for good: its middle goes to the middle of the target, so that a centred
    // anchor makes the picture fill it exactly.
    sprite->setPosition(size.width / 2, size.height / 2);
    target->beginWithClear(0, 0, 0, 0);
    // The sprite need not be in the scene: it is visited directly with an identity parent. The
    // dirty flag makes it work out its transform anew after the move above.
    sprite->visit(engine::Director::getInstance()->getRenderer(), engine::Mat4::IDENTITY, engine::kFlagTransformDirty);
    target->end();
    // Drawing between begin and end is only queued. The queue has to be rendered before newImage()
    // reads the pixels, or the target would still be without the picture.
    engine::Director::getInstance()->getRenderer()->render();
    return engine::RefPtr<engine::Image>(target->newImage());
}

TEST_F(MakeUpLayerTest, TheTableFillsTheTrayAndEachToolReachesTheScreen) {
    EXPECT_EQ(takeLines({"added"}), (Lines{"added lipstick", "added earring", "added sponge"}));
    EXPECT_EQ(tray_->getPageCount(), 2);
    EXPECT_EQ(screen_->getCurrentPage(), 1);
    EXPECT_EQ(tool("lipstick")->getToolBean().modelNode, screen_->getModel()) << "the screen's model for every tool";
    EXPECT_NE(dynamic_cast<Logic_10*>(tool("lipstick")->getLogic()), nullptr);
}

TEST_F(MakeUpLayerTest, TappingAToolShowsItsChoicesAndTappingItAgainHidesThem) {
    journal().clear();
    tap(centreOf(tool("lipstick")));
    step(1);
    // takeLines() removes the lines it returns. That is why the second tap below finds "hide grid"
    // alone and not the earlier "show grid" too.
    EXPECT_EQ(takeLines({"show", "hide"}), Lines{"show grid"});
    EXPECT_EQ(screen_->getCurrentTool(), tool("lipstick"));
    EXPECT_EQ(screen_->getAdapter()->getType(), "lipstick");
    EXPECT_EQ(screen_->getGrid()->getItems().size(), 3u);
    step(20); // the tap's effect puts the tool back
    tap(centreOf(tool("lipstick")));
    step(1);
    EXPECT_EQ(takeLines({"show", "hide"}), Lines{"hide grid"});
    EXPECT_EQ(screen_->getCurrentTool(), nullptr);

    step(20);
    tap(centreOf(tool("earring")));
    step(1);
    EXPECT_EQ(takeLines({"show", "hide"}), Lines{"show grid"});
    EXPECT_EQ(screen_->getAdapter()->getType(), "earring");
    // Grid items count from 1 and the icon list from 0, so item 1 is icon 0.
    EXPECT_EQ(screen_->getGrid()->getItemNode(1), screen_->getIconDataInMap("earring").at(0))
        << "the grid shows the cached icons";

    // Turning the tray's page hides the grid and forgets the tool.
    tray_->scrollToPage(2, true);
    step(20);
    EXPECT_EQ(takeLines({"show", "hide"}), Lines{"hide grid"});
    EXPECT_EQ(screen_->getCurrentTool(), nullptr);
    // A tool without choices hides the grid whether tapped or dragged.
    tap(centreOf(tool("sponge")));
    step(20);
    // Stands for the start of a drag. Together with the tap before it, this gives the two "hide
    // grid" lines.
    screen_->toolBegin(tool("sponge"));
    EXPECT_EQ(takeLines({"show", "hide"}), (Lines{"hide grid", "hide grid"}));
}

TEST_F(MakeUpLayerTest, AChoiceGoesToTheMakeUpLogicWithTheTapEffectAndShowsAsChosen) {
    tap(centreOf(tool("lipstick")));
    step(20);
    // The tap that opened the grid has written its own lines, and the check below must see only
    // those of the choice.
    journal().clear();
    ASSERT_NO_FATAL_FAILURE(tapItem(3));
    auto* logic = dynamic_cast<Logic_10*>(tool("lipstick")->getLogic());
    EXPECT_EQ(logic->getItemIndex(), 3);
    EXPECT_EQ(logic->getTargetPicture(), "makeup/lipstick/3.png");
    EXPECT_EQ(takeLines({"Click", "clothes"}), Lines{"Click repick"}) << "the tool's Click effect, no dressing";
    EXPECT_EQ(screen_->getAdapter()->getChoice("lipstick"), 3);
    // The logic is given a picture to paint with, and the bone's node is left as it was. Dressing
    // the bone instead would have thrown away the canvas and what is painted on it.
    EXPECT_NE(dynamic_cast<ScribbleArmatureNode*>(shown("lips")), nullptr) << "the lips keep their canvas";

    tool("lipstick")->setActionLock(true);
    ASSERT_NO_FATAL_FAILURE(tapItem(2));
    // The lock holds back only the effect; the choice itself still reaches the logic.
    EXPECT_EQ(logic->getItemIndex(), 2);
    EXPECT_TRUE(takeLines({"Click"}).empty()) << "a locked tool plays no effect";
    tool("lipstick")->setActionLock(false);
}

// Picture n_k goes to bone earring_k: choice 2 puts 2_1 on the first bone and 2_2 on the second.
// With a single picture, or none, only the first bone changes, so the second can keep a picture
// from an earlier choice.
TEST_F(MakeUpLayerTest, AChoiceForAToolWithoutAMakeUpLogicDressesTheNumberedBones) {
    tap(centreOf(tool("earring")));
    step(20);
    journal().clear();
    ASSERT_NO_FATAL_FAILURE(tapItem(2));
    EXPECT_EQ(takeLines({"clothes"}), Lines{"clothes earring 2"});
    EXPECT_EQ(shownTexture("earring_1"), texture("content/makeup/earring/2_1.png"));
    EXPECT_EQ(shownTexture("earring_2"), texture("content/makeup/earring/2_2.png"));
    EXPECT_EQ(screen_->getAdapter()->getChoice("earring"), 2);

    // The pearl has a single picture: the first bone shows it, the second keeps the drop.
    screen_->changeClothes("earring", 3);
    EXPECT_EQ(shownTexture("earring_1"), texture("content/makeup/earring/3.png"));
    EXPECT_EQ(shownTexture("earring_2"), texture("content/makeup/earring/2_2.png"));
    // No picture at all: the first bone shows nothing.
    screen_->changeClothes("earring", 7);
    EXPECT_EQ(shown("earring_1"), nullptr);
    EXPECT_EQ(shownTexture("earring_2"), texture("content/makeup/earring/2_2.png"));
}

TEST_F(MakeUpLayerTest, IconsAreCountedLoadedOnceAndThoseThatDoNotLoadAreLeftOut) {
    // Icons are kept after the first load, so the file is spoilt before anything asks for the
    // lipstick's. The temporary stream closes at the end of the statement, which puts the text on
    // disk in time.
    std::ofstream(artRoot() + "content/makeup/lipstick/icon/2.png") << "not a picture";
    engine::LogCapture log;
    engine::Vector<engine::Node*> icons = screen_->getIconData("lipstick");
    EXPECT_TRUE(log.contains("icon count = 3"));
    ASSERT_EQ(icons.size(), 2u) << "1 and 3, the broken one left out";
    // The list closes up over a picture that did not load, so position 1 holds icon 3. A position
    // in it is therefore not always the icon's number less one.
    EXPECT_EQ(static_cast<engine::Sprite*>(icons.at(1))->getTexture(), texture("content/makeup/lipstick/icon/3.png"));
    EXPECT_TRUE(screen_->isIconLoaded("lipstick"));
    EXPECT_EQ(screen_->getIconData("lipstick").at(0), icons.at(0)) << "the same nodes again";
    EXPECT_TRUE(screen_->getIconData("none").empty());
    EXPECT_EQ(screen_->getIconPath("lipstick"), "content/makeup/lipstick/icon");
}

// Paints a stroke on the lips first, because a bone with an empty canvas would leave nothing to
// find in the saved picture.
TEST_F(MakeUpLayerTest, TheMakeUpBonesBecomeOneMipmappedPictureOfAPowerOfTwoSize) {
    auto* logic = dynamic_cast<Logic_10*>(tool("lipstick")->getLogic());
    logic->touchDown(Vec2(300, 464));
    logic->touchMove(Vec2(290, 464), Vec2(350, 464)); // across the lips at (320, 464)
    screen_->setMakeUpSizeAndScale(engine::Size(256, 128), 1.0f);
    engine::Sprite* picture = screen_->saveMakeUpSprite(0, 128);
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_TRUE(picture->getTexture()->hasMipmaps());
    EXPECT_TRUE(picture->isFlippedY());
    EXPECT_EQ(picture->getContentSize(), engine::Size(256, 128));
    // The lips stand at (0, -96) in the model: here at (128, 32).
    auto pixels = pixelsOf(picture);
    // The model's origin falls on (128, 128) in the picture, which puts the lips at y = -96 + 128
    // = 32. The sample at y = 27 is 5 points below their centre, and the one at y = 80 is well
    // above them.
    EXPECT_COLOR_NEAR(tooltest::canvasPixel(pixels.get(), 128, 27), engine::Color4B(214, 30, 60, 255));
    EXPECT_EQ(tooltest::canvasPixel(pixels.get(), 128, 80).a, 0) << "the face is no make-up bone";

    engine::LogCapture log;
    // 200 is no power of two; it lies between 128 and 256. The size is refused with a logged
    // message and a sprite without a texture, and the program goes on.
    screen_->setMakeUpSizeAndScale(engine::Size(200, 128), 1.0f);
    EXPECT_EQ(screen_->saveMakeUpSprite(0, 0)->getTexture(), nullptr);
    EXPECT_TRUE(log.contains("Assert failed: Mipmap texture only works in POT textures"));

    engine::Map<std::string, engine::Sprite*> pictures;
    screen_->saveMakeUpInMap(pictures, false);
    EXPECT_EQ(pictures.size(), 3u);
    auto* canvas = dynamic_cast<ScribbleArmatureNode*>(shown("lips"));
    // The map's sprite shares the canvas's own texture instead of a copy, so the two show the same
    // pixels.
    EXPECT_EQ(pictures.at("lips")->getTexture(), canvas->getCanvas()->getSprite()->getTexture());
    // The entry exists even without a canvas, so a caller has to look at the texture and not at
    // whether the bone is in the map.
    EXPECT_EQ(pictures.at("cheek_l")->getTexture(), nullptr) << "a bone without a canvas gives an empty picture";
}

// Covers the three things a bone can be showing beforehand: a picture, nothing, and a canvas. In
// each case the new picture is what shows afterwards.
TEST_F(MakeUpLayerTest, ABoneIsReSkinnedWithAPicture) {
    screen_->changeBoneSkin("earring_1", "content/makeup/earring/1_1.png");
    EXPECT_EQ(shownTexture("earring_1"), texture("content/makeup/earring/1_1.png"));
    screen_->changeBoneSkin("sticker", "content/makeup/earring/3.png"); // showed nothing
    EXPECT_EQ(shownTexture("sticker"), texture("content/makeup/earring/3.png"));
    screen_->changeBoneSkin("lips", "content/makeup/earring/3.png"); // a canvas: a picture takes its place
    EXPECT_EQ(shownTexture("lips"), texture("content/makeup/earring/3.png"));
    EXPECT_EQ(dynamic_cast<ScribbleArmatureNode*>(shown("lips")), nullptr);
}

TEST_F(MakeUpLayerTest, WithoutAModelTheBonesAreLeftAloneAndSaySo) {
    // With the armature data gone, the next screen can be created but gets no model. screen_ built
    // its own before this.
    engine::ArmatureDataManager::getInstance()->removeAll();
    engine::LogCapture log;
    auto* bare = tooltest::TestMakeUpScreen::create(artRoot());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getModel(), nullptr);
    bare->changeClothes("earring", 1);
    bare->changeBoneSkin("lips", "doll/lips.png");
    // Even without a model a sprite comes back, only with no texture, so the result can be used
    // without a null check.
    EXPECT_EQ(bare->getMakeUpSprite("lips")->getTexture(), nullptr);
    EXPECT_TRUE(log.contains("没有初始化MakeUp界面的模特..."));
    EXPECT_TRUE(log.contains("模特未初始化..."));
    EXPECT_TRUE(log.contains("makeup model 未初始化..."));
}

TEST_F(MakeUpLayerTest, ALipstickPlayedOverTheModelPaintsItsLips) {
    screen_->setBackground("doll/room.png");
    tap(centreOf(tool("lipstick")));
    step(20);
    ASSERT_NO_FATAL_FAILURE(tapItem(2)); // the pink one
    // Drag the lipstick out of the tray, up to the lips and along them. Its tip acts, 82.5 points above the
    // finger (the use picture is held at a fifth of its height and acts at 95 %).
    const Vec2 start = centreOf(tool("lipstick"));
    const Vec2 tip(0, 82.5f);
    // The finger has to be below the point that paints, so the tip's offset is taken off: for the
    // tip at (288, 466) the finger goes to (288, 383.5).
    const Vec2 lipsLeft = Vec2(288, 466) - tip, lipsRight = Vec2(352, 466) - tip;
    began(1, start);
    for (int i = 1; i <= 8; ++i) {
        step(1);
        moved(1, start + (lipsLeft - start) * (i / 8.0f));
    }
    step(20); // the use picture has come under the finger
    for (int i = 1; i <= 16; ++i) {
        step(1);
        // Each of the 16 moves goes 4 points to the right and swings 5 up or down, so the tip
        // paints a band from y = 461 to 471 instead of a thin line.
        moved(1, lipsLeft + (lipsRight - lipsLeft) * (i / 16.0f) + Vec2(0, i % 2 ? 5 : -5));
    }
    step(2);
    // Taken before the finger lifts, so that the picture shows the lipstick at work on the lips.
    const std::vector<uint8_t> shot = screen();
    const std::string file = std::string(GAME_TOOL_SHOTS) + "makeup-lipstick.png";
    std::filesystem::create_directories(GAME_TOOL_SHOTS);
    EXPECT_TRUE(gltest::makeImage(viewWidth(), viewHeight(), [&](int x, int y) {
                    // The rows are turned over: the first row of the image comes from the last row
                    // of the screen data.
                    return pixelOf(shot, x, viewHeight() - 1 - y);
                })->saveToFile(file));
    ended(1, lipsRight);
    // Half a second for the lipstick to leave the face; until then it could cover the points read
    // below.
    step(30);
    EXPECT_COLOR_NEAR(pixel(320, 460), engine::Color4B(240, 105, 170, 255)) << "pink lips";
    EXPECT_COLOR_NEAR(pixel(320, 600), engine::Color4B(255, 222, 196, 255)) << "the face around them";
}

} // namespace
