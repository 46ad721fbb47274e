/*
 * Tests a single tool and the loader that builds tools from table rows. The first part covers hit
 * testing, the point the logic acts at, the exchange of a tool's logic and what creating a tool
 * requires. The second part loads tables into an empty tray and reads back pages, effects, logics,
 * points and data. Effects and logics are stored in a tool as indices into name lists held by the
 * manager, so those checks look at both the tool and the manager. Tools are made without recorders
 * here, so nothing is read from the journal.
 */
#include "tool/Tool.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ToolTestSupport.h"
#include "engine/core/Log.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "tool/RuntimeFactory.h"
#include "tool/ToolManager.h"
#include "tool/ToolPageControl.h"
#include "tool/ToolTable.h"
#include "tool/logic/OperateLogic.h"

using engine::Vec2;
using tooltest::journal;

namespace {

// Turns the mangled name of a type_info into readable text. __cxa_demangle returns a malloc'ed
// buffer, so the pointer that owns it frees it with std::free. A nonzero status means there is no
// such buffer, and the mangled name is returned instead. The object serves only for the null
// check.
std::string typeName(const void* object, const std::type_info& info) {
    if (object == nullptr) return "null";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : info.name();
}

// typeid on the dereferenced pointer gives the class of the object itself, for example Logic_7,
// not the declared OperateLogic. Null is sorted out first, since typeid throws std::bad_typeid for
// a dereferenced null pointer to a polymorphic type.
std::string logicName(const Tool* tool) {
    const OperateLogic* logic = tool->getLogic();
    return logic ? typeName(logic, typeid(*logic)) : "null";
}

// Asks the tool directly about a world point. The touch does not pass through the dispatcher, so
// the answer depends on the tool's pictures alone.
bool hits(const Tool* tool, const Vec2& at) {
    engine::Touch touch;
    touch.setTouchInfo(1, at);
    return tool->isTouchTool(&touch);
}

/// Remembers the points of the last touchMove.
class PointLogic : public OperateLogic {
public:
    // Static, so that a test can read the points without a cast to the logic that the factory
    // made. They keep their values until the next touchMove, whichever object gets it.
    static Vec2 previous, current;
    void touchMove(const Vec2& a, const Vec2& b) override {
        previous = a;
        current = b;
    }
};
Vec2 PointLogic::previous, PointLogic::current;

using ToolTest = tooltest::ToolSceneTest;

TEST_F(ToolTest, APictureOrATrackedChildInsideItsBandIsHit) {
    // The tool at (320, 480): its world origin is (300, 460). The extra child is a 20x20 picture at the
    // tool's local (-100, 0), away from the tool's own pictures.
    struct Case {
        int z;
        bool track;
        bool hit;
    };
    // The values sit on the edges of the bands: 0 to 9, 11 to 19, 21 to 29 and 31 to 999 are hit,
    // while negative orders, 10, 20, 30 and 1000 are not. The last case takes 5, an order inside a
    // band, to show that an untracked child is missed all the same.
    const Case cases[] = {
        {-2, true, false}, {-1, true, false}, {0, true, true},    {9, true, true},   {10, true, false},
        {11, true, true},  {19, true, true},  {20, true, false},  {21, true, true},  {29, true, true},
        {30, true, false}, {31, true, true},  {999, true, true},  {1000, true, false}, {5, false, false},
    };
    for (const Case& c : cases) {
        Tool* tool = makeTool(Vec2(320, 480), false);
        engine::Sprite* extra = engine::Sprite::createWithTexture(gltest::solidTexture(20, 20, gltest::kRed));
        // With the anchor in the corner the picture covers world (200..220, 460..480), since 300 -
        // 100 = 200. The point (210, 470) is its centre and well outside the tool's own 40x40
        // picture.
        extra->setAnchorPoint(Vec2::ZERO);
        extra->setPosition(-100, 0);
        extra->setLocalZOrder(c.z);
        tool->addSlefChild(extra, c.track);
        EXPECT_EQ(extra->getParent(), tool);
        EXPECT_EQ(hits(tool, Vec2(210, 470)), c.hit) << "z " << c.z << (c.track ? " tracked" : " untracked");
        extra->setVisible(false);
        EXPECT_FALSE(hits(tool, Vec2(210, 470))) << "a hidden child is never hit, z " << c.z;
        tool->removeFromParent();
    }
}

TEST_F(ToolTest, TheUsePictureIsHitOnlyWhileTheToolIsNotInHand) {
    Tool* tool = makeTool(Vec2(320, 480), false);
    EXPECT_TRUE(hits(tool, Vec2(320, 480))) << "the normal picture";
    EXPECT_FALSE(hits(tool, Vec2(320, 600))) << "the use picture is hidden";
    tool->getUseSprite()->setVisible(true);
    // No drag point was set, so the picture hangs from its bottom-left corner and covers world
    // (300..400, 590..630), which contains (320, 600).
    tool->getUseSprite()->setPosition(tool->convertToNodeSpace(Vec2(300, 590)));
    EXPECT_TRUE(hits(tool, Vec2(320, 600)));
    // In hand, the use picture follows the finger and would lie under nearly any touch, so it no
    // longer counts as a hit.
    manager()->enterActive(tool);
    EXPECT_FALSE(hits(tool, Vec2(320, 600)));
    EXPECT_TRUE(hits(tool, Vec2(320, 480))) << "its normal picture still puts it back";
    tool->getNormalSprite()->setVisible(false);
    EXPECT_FALSE(hits(tool, Vec2(320, 480)));
}

// The touch point stays on the normal picture throughout, so each refusal comes from the lock or
// from visibility. The tool's own visible flag stays set; only the layer above it is hidden.
TEST_F(ToolTest, ATouchPassesALockedOrHiddenTool) {
    Tool* tool = makeTool(Vec2(320, 480), false);
    engine::Touch touch;
    touch.setTouchInfo(1, Vec2(320, 480));
    EXPECT_TRUE(tool->toolTouchBegin(&touch, nullptr));
    tool->setActionLock(true);
    EXPECT_FALSE(tool->toolTouchBegin(&touch, nullptr));
    tool->setActionLock(false);
    layer()->setVisible(false);
    EXPECT_FALSE(tool->toolTouchBegin(&touch, nullptr)) << "a hidden ancestor hides the tool";
}

TEST_F(ToolTest, TheLogicActsAtTheResponsePointWhereverTheUsePictureIsDragged) {
    RuntimeFactory::getInstance()->registRuntime("PointLogic", &createRuntimeObject<PointLogic>);
    Tool* tool = makeTool(Vec2(320, 480), false);
    tool->setScale(1.5f); // the points follow the picture's own size, not the tool's look
    // The code has to be set before registerTool, which is the call that creates the logic from
    // it.
    tool->setLogicCode(manager()->addLogic("PointLogic"));
    manager()->registerTool(tool);
    ASSERT_NE(tool->getLogic(), nullptr);
    // Drag point (0, 0): the use picture's bottom-left corner sits under the finger; the 100x40 picture
    // scaled 1.5 puts its centre 75, 30 points further.
    for (const Vec2& to : {Vec2(100, 200), Vec2(400, 700)}) {
        auto* touch = new engine::Touch();
        touch->setTouchInfo(1, Vec2(50, 50));
        // The touch now has (50, 50) as its previous point and the target as its current one. For
        // (100, 200) the logic gets (125, 80) and (175, 230), both moved by half of the scaled
        // picture, 75 and 30.
        touch->moveTo(to);
        tool->executeLogicMove(touch);
        // A second pass with another target gives the same previous point, so the offset does not
        // depend on where the last drag left the picture.
        EXPECT_VEC_NEAR(PointLogic::previous, Vec2(50 + 75, 50 + 30));
        EXPECT_VEC_NEAR(PointLogic::current, to + Vec2(75, 30));
        EXPECT_VEC_NEAR(tool->getReponsePos(), to + Vec2(75, 30));
        touch->release();
    }
}

TEST_F(ToolTest, ANewLogicReplacesTheOldOneAndGetsTheToolsData) {
    Tool* tool = makeTool(Vec2(320, 480), false);
    ToolBean bean;
    bean.boneName = "cheek";
    tool->setLogicData(bean);
    tool->setLogicCode(manager()->addLogic("OperateLogic"));
    manager()->registerTool(tool);
    OperateLogic* first = tool->getLogic();
    ASSERT_NE(first, nullptr);
    // The addresses are compared: the logic reads the tool's own data and not a copy of it.
    EXPECT_EQ(first->getBean(), &tool->getToolBean());
    tool->refreshLogic(manager()->addLogic("none"));
    EXPECT_EQ(tool->getLogic(), first) << "no logic by that name: the old one stays";
    // This replaces the object that "first" points to, so "first" must not be used from here on.
    tool->refreshLogic(manager()->addLogic("Logic_7"));
    EXPECT_EQ(logicName(tool), "Logic_7");
    EXPECT_EQ(tool->getLogic()->getBean()->boneName, "cheek");
}

TEST_F(ToolTest, AToolNeedsANormalPicture) {
    engine::LogCapture log;
    // Only the normal picture is required. Without it no tool is made, even though a select
    // picture is given.
    EXPECT_EQ(Tool::create("", "tools/brush_select.png", ""), nullptr);
    EXPECT_TRUE(log.contains("normal image shold not be nullptr!"));
    Tool* bare = Tool::create("tools/sponge_normal.png", "", "");
    ASSERT_NE(bare, nullptr);
    // The tool takes its size from the normal picture. The select and use sprites exist even
    // without a picture of their own, hidden, so callers can reach them without a null check.
    EXPECT_EQ(bare->getContentSize(), engine::Size(50, 30));
    EXPECT_FALSE(bare->getSelectSprite()->isVisible());
    EXPECT_FALSE(bare->getUseSprite()->isVisible());
    // An empty tag falls back to "tag", which is also how the unnamed row of the table shows up
    // below.
    bare->setToolTag("");
    EXPECT_EQ(bare->getToolTag(), "tag");
}

// ---- the tool table ----

class ToolTableTest : public tooltest::ToolSceneTest {
protected:
    void SetUp() override {
        ToolSceneTest::SetUp();
        if (IsSkipped()) return;
        tray_ = ToolPageControl::create(200);
        layer()->addChild(tray_, 10);
    }
    ToolPageControl* tray_ = nullptr;
};

TEST_F(ToolTableTest, TheFixtureTableBuildsItsToolsRowByRow) {
    engine::LogCapture log;
    std::vector<std::string> added;
    // Each tool built goes to the callback in row order. A broken row is missing from both the
    // count and this list, and the rows after it still load.
    const int built = ToolTable::loadTools("tools.csv", tray_, layer(),
                                           [&added](Tool* tool) { added.push_back(tool->getToolTag()); });
    EXPECT_EQ(built, 4);
    EXPECT_EQ(added, (std::vector<std::string>{"brush", "tag", "sponge", "late"}));
    EXPECT_TRUE(log.contains("file broken: tools.csv (row 4")) << "the row without a normal picture";
    // No test code registers these tools; the loader has done it.
    EXPECT_EQ(manager()->getTools().size(), 4u);

    // Pages: 1, 1, 2, then page 7 while two pages exist opens a third.
    ASSERT_EQ(tray_->getPageCount(), 3);
    // A tool can be looked up by page and tag, by page and position counted from 1, or by tag
    // alone across the pages.
    Tool* brush = tray_->getTool(1, "brush");
    Tool* unnamed = tray_->getTool(1, 2);
    Tool* sponge = tray_->getTool("sponge");
    Tool* late = tray_->getTool(3, 1);
    ASSERT_TRUE(brush && unnamed && sponge && late);
    EXPECT_EQ(unnamed->getToolTag(), "tag");
    EXPECT_EQ(late->getToolTag(), "late");

    // Phases: rows naming one effect share its index; "none" is a name like any other.
    EXPECT_EQ(manager()->getDefaultNames(), (std::vector<std::string>{"Default_1", "Default_4"}));
    EXPECT_EQ(brush->getDefaultState(), 0);
    EXPECT_EQ(unnamed->getDefaultState(), 0);
    // Indices follow the first appearance of a name: "Default_4" is the second distinct one and
    // gets 1, and the later row that names "Default_1" again gets 0 back.
    EXPECT_EQ(sponge->getDefaultState(), 1);
    EXPECT_EQ(late->getDefaultState(), 0);
    EXPECT_EQ(manager()->getBeforeNames(), (std::vector<std::string>{"Before_1", "none"}));
    EXPECT_EQ(unnamed->getBeforeState(), 1);
    EXPECT_EQ(manager()->getClickNames()[sponge->getClickState()], "Click_1");

    // Logics: a class by its name, or none.
    EXPECT_EQ(logicName(brush), "Logic_7");
    EXPECT_EQ(logicName(unnamed), "null");
    EXPECT_EQ(logicName(sponge), "OperateLogic");
    EXPECT_EQ(logicName(late), "null");
    EXPECT_EQ(brush->getLogic()->getBean(), &brush->getToolBean());

    // Points and data.
    EXPECT_EQ(brush->getDragPoint(), Vec2(0.5f, 0));
    // The drag point doubles as the anchor of the use picture, which is what keeps that point of
    // the picture under the finger.
    EXPECT_EQ(brush->getUseSprite()->getAnchorPoint(), Vec2(0.5f, 0));
    EXPECT_EQ(brush->getResponsePoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(brush->getActionPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(late->getDragPoint(), Vec2::ZERO) << "a malformed point reads as (0, 0)";
    EXPECT_EQ(unnamed->getResponsePoint(), Vec2::ZERO) << "an empty cell reads as (0, 0)";
    const ToolBean& bean = brush->getToolBean();
    // The node given to loadTools ends up in the tool's data, next to the values read from the
    // row.
    EXPECT_EQ(bean.modelNode, layer());
    EXPECT_EQ(bean.boneName, "cheek");
    EXPECT_EQ(bean.soundLoop, "sound/loop.mp3");
    EXPECT_EQ(bean.soundClick, "sound/click.mp3");
    EXPECT_EQ(bean.targetPath, "makeup/rouge");
    EXPECT_EQ(bean.brushPath, "brush/soft.png");
    EXPECT_EQ(bean.particle, "");
}

TEST_F(ToolTableTest, ColumnsStandInAnyOrderAndMissingOnesReadEmpty) {
    const std::string path = scratchFolder() + "short.csv";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // loadTools opens it. The lines end in CR LF, and the CR must not stick to the last column:
    // "defaultImg" would go unrecognised and no tool could be built.
    std::ofstream(path) << "useImg,tag,page,defaultImg\r\n,first,2,tools/sponge_normal.png\r\n";
    EXPECT_EQ(ToolTable::loadTools(path, tray_, nullptr), 1);
    // The row asks for page 2, but on an empty tray that opens just the first page.
    ASSERT_EQ(tray_->getPageCount(), 1);
    EXPECT_EQ(tray_->getTool(1, 1)->getToolTag(), "first");
    EXPECT_EQ(manager()->getLogicNames(), (std::vector<std::string>{""}));
}

TEST_F(ToolTableTest, AnUnreadableTableBuildsNothingAndSaysSo) {
    engine::LogCapture log;
    EXPECT_EQ(ToolTable::loadTools("no_such_table.csv", tray_, layer()), 0);
    EXPECT_TRUE(log.contains("file not found: no_such_table.csv"));
    EXPECT_EQ(tray_->getPageCount(), 0);
}

TEST_F(ToolTableTest, PagesBeyondAnIntStandFirstOrLast) {
    // The first of these once took one from the lowest int.
    const std::string path = scratchFolder() + "pages.csv";
    std::ofstream(path) << "tag,defaultImg,page\r\nlow,tools/sponge_normal.png,-2147483648\r\n"
                           "huge,tools/sponge_normal.png,99999999999\r\nnext,tools/sponge_normal.png,1\r\n"
                           "below,tools/sponge_normal.png,-99999999999\r\n";
    EXPECT_EQ(ToolTable::loadTools(path, tray_, nullptr), 4);
    // "low", "next" and "below" share page 1. "huge" arrives when only that page exists and opens
    // the second one, not millions of them.
    ASSERT_EQ(tray_->getPageCount(), 2);
    EXPECT_EQ(tray_->getTool(1, "low"), tray_->getTool(1, 1));
    EXPECT_NE(tray_->getTool(1, "next"), nullptr);
    EXPECT_NE(tray_->getTool(1, "below"), nullptr);
    EXPECT_NE(tray_->getTool(2, "huge"), nullptr) << "a page past the last opens one";
}

// Leading digits are read and the rest is dropped, so "12abc" gives 12; a cell that does not start
// with a number gives 0. Numbers beyond int stop at the nearest limit instead of wrapping round.
// pageOf needs no scene, so this is a plain TEST.
TEST(ToolTablePageTest, APageCellIsReadAsTheNumberItStartsWith) {
    EXPECT_EQ(ToolTable::pageOf("3"), 3);
    EXPECT_EQ(ToolTable::pageOf("12abc"), 12);
    EXPECT_EQ(ToolTable::pageOf("x2"), 0);
    EXPECT_EQ(ToolTable::pageOf(""), 0);
    EXPECT_EQ(ToolTable::pageOf("99999999999"), std::numeric_limits<int>::max());
    EXPECT_EQ(ToolTable::pageOf("-99999999999"), std::numeric_limits<int>::min());
}

} // namespace
