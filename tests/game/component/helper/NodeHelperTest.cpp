/*
 * Pins down what the node helper promises: which node claims a touch and what it reports, the
 * screen lock, rectangles, delayed calls, random values, dates, text splitting, debug overlays and
 * pictures of nodes. The touch tests register callbacks on nodes in a running scene, send fingers
 * through the fixture and compare the recorded phases with the count of touches that got past the
 * nodes. Time moves only by stepping frames or by a manual clock, and random draws start from a
 * fixed seed, so results repeat. The helper is a singleton, so a mode switched on in one test has
 * to be switched off there again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "HelperTestSupport.h"
#include "component/helper/NodeHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Touch.h"

using namespace engine;
using namespace helpertest;

namespace {

NodeHelper* helper() {
    return NodeHelper::getInstance();
}

// ---- touch contract ----

class NodeEventTest : public SceneTest {
protected:
    /// Records the phase of every report (and its touch id) for one node.
    NodeHelper::NodeEventCallback recorder(std::vector<int>* types, std::vector<int>* ids = nullptr) {
        // The lambda keeps the bare pointers, so the vectors have to outlive the last touch sent
        // to the node. The ids are optional and skipped when null.
        return [types, ids](NodeHelper::_EventParams params) {
            types->push_back(params.type);
            if (ids) ids->push_back(params.touch->getId());
        };
    }
};

TEST_F(NodeEventTest, ATouchStartsOnlyOnAVisibleNodeInsideItsBox) {
    // The box is tested in the parent's space: parent at (100, 100) scaled 2, node at (10, 10) sized
    // 20x20, so the node covers world (120..160, 120..160).
    Node* parent = box(Vec2(100, 100), Size(0, 0));
    parent->setScale(2.0f);
    Node* node = box(Vec2(10, 10), Size(20, 20), parent);
    std::vector<int> types;
    helper()->addNodeEvent(node, recorder(&types), true);

    struct Case {
        const char* what;
        Vec2 at;
        bool parentVisible, nodeVisible, claimed;
    };
    // In the parent's space the node spans 10..30. World (150, 150) maps to (150 - 100) / 2 = 25
    // on both axes, a hit, while (115, 115) maps to 7.5, a miss. The two hidden cases reuse the
    // hit point, so visibility alone decides them.
    const Case cases[] = {
        {"inside", Vec2(150, 150), true, true, true},
        {"inside the node's own size but outside its scaled box", Vec2(115, 115), true, true, false},
        {"outside", Vec2(300, 300), true, true, false},
        {"hidden node", Vec2(150, 150), true, false, false},
        {"hidden ancestor", Vec2(150, 150), false, true, false},
    };
    for (const Case& c : cases) {
        parent->setVisible(c.parentVisible);
        node->setVisible(c.nodeVisible);
        types.clear();
        // The count belongs to the fixture and would otherwise add up over the cases.
        behindBegan_ = 0;
        began(1, c.at);
        moved(1, c.at + Vec2(5, 5));
        ended(1, c.at + Vec2(5, 5));
        if (c.claimed) {
            EXPECT_EQ(types, (std::vector<int>{0, 1, 2})) << c.what;
            EXPECT_EQ(behindBegan_, 0) << c.what << ": a claimed touch is swallowed";
        } else {
            // Moves and the end go only to a listener that claimed the began phase, so refusing
            // that one silences the whole touch.
            EXPECT_TRUE(types.empty()) << c.what << ": no phase of the touch is reported";
            EXPECT_EQ(behindBegan_, 1) << c.what << ": the touch goes on to what is behind";
        }
    }
}

TEST_F(NodeEventTest, AClaimedTouchReportsItsMovesAndEndWherever) {
    Node* node = box(Vec2(100, 100), Size(50, 50));
    std::vector<int> types;
    helper()->addNodeEvent(node, recorder(&types), true);

    began(1, Vec2(120, 120));
    moved(1, Vec2(500, 800)); // far outside the box
    // Box and visibility are tested at began only. From here on the node is hidden and moved away,
    // yet the remaining move and the end must still arrive.
    node->setVisible(false);  // hidden during the touch: still its touch
    node->setPosition(0, 0);
    moved(1, Vec2(510, 810));
    ended(1, Vec2(510, 810));
    EXPECT_EQ(types, (std::vector<int>{0, 1, 1, 2}));

    types.clear();
    // Undoes the hiding and the move, or the second touch would not be claimed.
    node->setVisible(true);
    node->setPosition(100, 100);
    began(2, Vec2(120, 120));
    cancelled(2, Vec2(120, 120));
    EXPECT_EQ(types, (std::vector<int>{0, 3}));
}

TEST_F(NodeEventTest, ACancelledTouchIsNoneOfTheThreePhases) {
    Node* node = box(Vec2(0, 0), Size(50, 50));
    std::vector<NodeHelper::_EventParams> seen;
    helper()->addNodeEvent(
        node, [&seen](NodeHelper::_EventParams p) { seen.push_back(p); }, true);
    began(1, Vec2(10, 10));
    cancelled(1, Vec2(10, 10));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].isTouchBegan());
    const NodeHelper::_EventParams& cancel = seen[1];
    EXPECT_EQ(cancel.type, 3);
    // Code that tells phases apart with these three predicates alone sees nothing on a cancel; it
    // has to look at type 3 to clean up after a touch.
    EXPECT_FALSE(cancel.isTouchBegan() || cancel.isTouchMoved() || cancel.isTouchEnded());
    EXPECT_EQ(cancel.getRef<Node*>(), node);
    // getRef casts to the type asked for and gives null when the node is not of that type, so
    // callers have to check the result.
    EXPECT_EQ(cancel.getRef<Sprite*>(), nullptr) << "a plain node is no sprite";
}

TEST_F(NodeEventTest, SwallowingDecidesWhetherTheNodeBelowGetsTheTouch) {
    for (bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallowing" : "not swallowing");
        Node* below = box(Vec2(0, 0), Size(100, 100));
        Node* above = box(Vec2(0, 0), Size(100, 100)); // added later: drawn on top, asked first
        std::vector<int> belowTypes, aboveTypes;
        helper()->addNodeEvent(below, recorder(&belowTypes), true);
        helper()->addNodeEvent(above, recorder(&aboveTypes), swallow);
        tap(Vec2(50, 50));
        EXPECT_EQ(aboveTypes, (std::vector<int>{0, 2}));
        // Without swallowing, the lower node claims the same touch for itself and gets both phases
        // too.
        EXPECT_EQ(belowTypes, swallow ? std::vector<int>{} : (std::vector<int>{0, 2}));
        // Both nodes leave with their listeners; if they stayed, the swallowing node of the first
        // round could take the touch of the second.
        below->removeFromParent();
        above->removeFromParent();
    }
}

TEST_F(NodeEventTest, AnEmptyCallbackStillClaimsAndAMoveNodeFollowsEachFinger) {
    Node* node = box(Vec2(100, 100), Size(100, 100));
    // The empty callback must not be called, but the drag and the claim work without it.
    helper()->addNodeMoveEvent(node, nullptr);
    began(1, Vec2(110, 110));
    EXPECT_EQ(behindBegan_, 0);
    moved(1, Vec2(130, 100));
    // The finger went from (110, 110) to (130, 100), a delta of (20, -10), which is added to (100,
    // 100). The node does not jump to the finger.
    EXPECT_EQ(node->getPosition(), Vec2(120, 90));

    // A second finger in the box is claimed on its own and drags by its own delta.
    began(2, Vec2(150, 150));
    moved(2, Vec2(150, 160));
    // Finger 2 added (0, 10), giving (120, 100). Finger 1 now adds (-5, 0), measured from its own
    // last point (130, 100), giving (115, 100).
    moved(1, Vec2(125, 100));
    EXPECT_EQ(node->getPosition(), Vec2(115, 100));
    ended(1, Vec2(125, 100));
    ended(2, Vec2(150, 160));
    EXPECT_EQ(behindBegan_, 0);
}

TEST_F(NodeEventTest, EachRegistrationReportsOnItsOwn) {
    Node* node = box(Vec2(0, 0), Size(50, 50));
    std::vector<int> types;
    helper()->addNodeEvent(node, recorder(&types), false);
    helper()->addNodeEvent(node, recorder(&types), false);
    tap(Vec2(10, 10));
    // Each phase goes to both listeners before the next phase starts, hence 0, 0, 2, 2. With
    // swallowing on, the first listener would keep the touch to itself.
    EXPECT_EQ(types, (std::vector<int>{0, 0, 2, 2}));
}

TEST_F(NodeEventTest, ListenersGoWithTheirNode) {
    Node* node = box(Vec2(0, 0), Size(50, 50));
    std::vector<int> types;
    helper()->addNodeEvent(node, recorder(&types), true);
    node->removeFromParent();
    // Lets a frame pass after the removal before the touch is sent.
    step();
    tap(Vec2(10, 10));
    EXPECT_TRUE(types.empty());
    EXPECT_EQ(behindBegan_, 1);
}

TEST(NodeHelperTest, AncestorsVisibility) {
    RefPtr<Node> root = Node::create();
    Node* child = Node::create();
    root->addChild(child);
    // A null node counts as visible: there is nothing above it that could hide it.
    EXPECT_TRUE(helper()->isAncestorsVisible(nullptr));
    EXPECT_TRUE(helper()->isAncestorsVisible(child));
    root->setVisible(false);
    // The child's own flag is still true; the hidden root alone makes the answer false.
    EXPECT_FALSE(helper()->isAncestorsVisible(child));
}

// ---- screen lock ----

using NodeLockTest = SceneTest;

TEST_F(NodeLockTest, OneLockOverTheVisibleAreaAboveEverything) {
    // A node drawn above everything else still gets nothing while the lock is on.
    Node* topmost = box(Vec2(0, 0), Size(640, 960));
    topmost->setGlobalZOrder(1000.0f);
    std::vector<int> types;
    // Registered without swallowing, so once a touch gets through it is reported here and still
    // goes on to the listener behind.
    helper()->addNodeEvent(
        topmost, [&types](NodeHelper::_EventParams p) { types.push_back(p.type); }, false);

    helper()->lockScreen();
    // A second call while locked must not stack another lock, since one unlock has to be enough to
    // free the screen.
    helper()->lockScreen();
    int locks = 0;
    // The comparison adds 1 for each child that carries the lock's tag.
    for (Node* child : scene()->getChildren()) locks += child->getTag() == NodeHelper::kLockTag;
    EXPECT_EQ(locks, 1);

    tap(Vec2(320, 480));
    // A point close to the corner shows that the lock covers the whole area and not just its
    // middle.
    tap(Vec2(1, 1));
    EXPECT_TRUE(types.empty());
    EXPECT_EQ(behindBegan_, 0);

    // Outside the visible area the lock claims nothing.
    tap(Vec2(-20, 480));
    EXPECT_EQ(behindBegan_, 1);

    helper()->unlockScreen();
    EXPECT_EQ(scene()->getChildByTag(NodeHelper::kLockTag), nullptr);
    tap(Vec2(320, 480));
    EXPECT_EQ(types, (std::vector<int>{0, 2}));
    helper()->unlockScreen(); // nothing left to remove
}

TEST_F(NodeLockTest, NoSceneNoLock) {
    // The reset leaves the director without a running scene, so both calls below find nowhere to
    // put or look for a lock and must simply return.
    Director::getInstance()->reset();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    helper()->lockScreen();
    helper()->unlockScreen();
}

// ---- geometry ----

TEST(NodeHelperTest, ColourLayersAndNodeRectangles) {
    RefPtr<LayerColor> layer = helper()->createLayerColor(Rect(100, 200, 40, 60), Color4B(1, 2, 3, 4));
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getContentSize(), Size(40, 60));
    // The rectangle's origin is taken as the centre: 100 - 40 / 2 = 80 and 200 - 60 / 2 = 170.
    EXPECT_EQ(layer->getBoundingBox(), Rect(80, 170, 40, 60)) << "centred on the rectangle's origin";

    helper()->setLayerColorCenterOfScreen(layer.get());
    // The layer is also resized to fill the whole visible area, not just moved to its middle.
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 640, 960));

    RefPtr<Node> parent = Node::create();
    parent->setPosition(50, 50);
    parent->setScale(2.0f);
    Node* node = Node::create();
    node->setContentSize(Size(10, 20));
    node->setPosition(5, 5);
    parent->addChild(node);
    // The origin goes through the parent's transform, 50 + 5 * 2 = 60, but the size stays 10x20.
    // The rectangle is therefore smaller than the 20x40 box the node covers on screen.
    EXPECT_EQ(helper()->getNodeRect(node), Rect(60, 60, 10, 20)) << "unscaled size at the world origin";
    EXPECT_TRUE(helper()->isPointInNode(Vec2(65, 75), node));
    // x 75 lies past 60 + 10 and misses, although the node as drawn reaches x 80.
    EXPECT_FALSE(helper()->isPointInNode(Vec2(75, 65), node));
    helper()->setPositionBy(node, 3, -4);
    // The offset is added to the position in the parent's space: 5 + 3 = 8 and 5 - 4 = 1.
    EXPECT_EQ(node->getPosition(), Vec2(8, 1));
}

// ---- delayed calls ----

using NodeDelayTest = SceneTest;

TEST_F(NodeDelayTest, WithoutANodeAKeyedEntryFiresOnce) {
    int calls = 0;
    std::string key = helper()->delayInvoked(0.5f, [&calls] { ++calls; });
    ASSERT_EQ(key.size(), 36u);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // The entry is found by its key together with the helper as target, so both are needed to look
    // it up or cancel it.
    EXPECT_TRUE(scheduler->isScheduled(key, helper()));
    // Half a second is 30 frames. 29 are too few, and the two that follow leave a frame to spare
    // for rounding in the summed frame times.
    step(29);
    EXPECT_EQ(calls, 0);
    step(2);
    EXPECT_EQ(calls, 1);
    step(60);
    EXPECT_EQ(calls, 1);
    // Having fired, the entry is gone from the scheduler and its key is of no more use.
    EXPECT_FALSE(scheduler->isScheduled(key, helper()));
}

TEST_F(NodeDelayTest, AnEntryMadeWhileThePauseLastsRunsAfterIt) {
    // The first entry of the helper made during a pause must not leave the helper's entries paused.
    Director::getInstance()->pause();
    int calls = 0;
    helper()->delayInvoked(0.1f, [&calls] { ++calls; });
    // 30 frames are far more than the 6 that 0.1 s needs, so a call here would mean that paused
    // time counts.
    step(30);
    EXPECT_EQ(calls, 0);
    Director::getInstance()->resume();
    // Ten frames suffice for the delay of six, counted from the resume.
    step(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeDelayTest, OnANodeTheCallGoesWithTheNode) {
    Node* kept = box(Vec2(), Size());
    Node* removed = box(Vec2(), Size());
    int keptCalls = 0, removedCalls = 0;
    std::string key = helper()->delayInvoked(
        0.2f, [&keptCalls] { ++keptCalls; }, kept);
    EXPECT_EQ(key.size(), 36u);
    helper()->delayInvoked(
        0.2f, [&removedCalls] { ++removedCalls; }, removed);
    // Taken out before the 12 frames of the delay have passed, so its call must be dropped. The
    // other node stays in the scene and shows that the delay does fire.
    removed->removeFromParent();
    step(20);
    EXPECT_EQ(keptCalls, 1);
    EXPECT_EQ(removedCalls, 0);
}

// ---- random numbers ----

TEST(NodeHelperRandomTest, IntegersCoverTheRangeAndWrongBoundsAreSwapped) {
    // The fixed seed gives std::rand the same sequence on each run. With 400 draws over five
    // values, each one is expected to turn up.
    std::srand(7);
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) seen.insert(helper()->randomI(3, 7));
    // Both bounds belong to the range.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7}));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(helper()->randomI(4, 4), 4);

    LogCapture log;
    std::set<int> swapped;
    // Bounds in the wrong order are logged and then swapped, so callers still get a number from 6
    // to 9.
    for (int i = 0; i < 200; ++i) swapped.insert(helper()->randomI(9, 6));
    EXPECT_EQ(swapped, (std::set<int>{6, 7, 8, 9}));
    EXPECT_TRUE(log.contains("Assert failed: 最小值大于最大值错误"));
    EXPECT_TRUE(log.contains("function:randomI"));
}

TEST(NodeHelperRandomTest, FloatsStayInsideTheRangeOnTheirDecimalGrid) {
    std::srand(11);
    struct Case {
        float min, max;
        int decimals;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 2}, {2.5f, 3.0f, 1}, {-1.0f, 1.0f, 1}, {5.0f, 8.0f, 0}, {1.0f, 1.0f, 2}};
    for (const Case& c : cases) {
        // Started at the opposite ends, so that the first draw replaces both.
        float lowest = c.max, highest = c.min;
        for (int i = 0; i < 2000; ++i) {
            float v = helper()->randomF(c.min, c.max, c.decimals);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            // Counts the grid steps from the lower bound: with min 2.5 and one decimal, 2.7 gives
            // 0.2 * 10 = 2. The tolerance absorbs float error, but a value between two steps
            // fails.
            double steps = (static_cast<double>(v) - c.min) * std::pow(10.0, c.decimals);
            ASSERT_NEAR(steps, std::round(steps), 1e-3) << v;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
        // Both ends must be hit within the 2000 draws; the finest grid here, 0 to 1 in hundredths,
        // has 101 values.
        EXPECT_FLOAT_EQ(lowest, c.min);
        EXPECT_NEAR(highest, c.max, 1e-5);
    }
    LogCapture log;
    float v = helper()->randomF(2.0f, 1.0f, 1);
    EXPECT_TRUE(v >= 1.0f && v <= 2.0f);
    EXPECT_TRUE(log.contains("最小值大于最大值错误"));
}

TEST(NodeHelperRandomTest, PercentagesAndKeys) {
    std::srand(3);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        // The chance is a fraction from 0 to 1, not a number out of 100: 0 must fail and 1 must
        // succeed on each try.
        EXPECT_FALSE(helper()->percentToDo(0.0f));
        EXPECT_TRUE(helper()->percentToDo(1.0f));
        hits += helper()->percentToDo(0.3f);
    }
    // A chance of 0.3 should hit about 300 times in 1000; the wide band allows for the scatter.
    EXPECT_GT(hits, 200);
    EXPECT_LT(hits, 400);

    for (bool lower : {true, false}) {
        std::string key = helper()->randomUUID(lower);
        ASSERT_EQ(key.size(), 36u);
        for (std::size_t i = 0; i < key.size(); ++i) {
            // These places cut the 36 characters into groups of 8, 4, 4, 4 and 12. The rest are
            // letters in the case asked for, with no digits, so the key does not parse as a
            // hexadecimal UUID.
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                EXPECT_EQ(key[i], '-');
            } else {
                EXPECT_TRUE(lower ? (key[i] >= 'a' && key[i] <= 'z') : (key[i] >= 'A' && key[i] <= 'Z'))
                    << key;
            }
        }
    }
}

// ---- dates ----

TEST(NodeHelperDateTest, ConvertsAtAFixedOffset) {
    struct Case {
        int64_t millis;
        int offset;
        int year, month, day, hour, minute, second;
    };
    // The last row needs rounding down: -1 ms divided by 1000 and cut towards zero would give
    // second 0 and thus 1970, while the instant lies in the last second of 1969.
    const Case cases[] = {
        {0, 8, 1970, 1, 1, 8, 0, 0},
        {0, 0, 1970, 1, 1, 0, 0, 0},
        // 2023-12-31 15:59:59 UTC is the last second of the year at UTC+8; one second on is a new year.
        {1704038399000, 8, 2023, 12, 31, 23, 59, 59},
        {1704038400000, 8, 2024, 1, 1, 0, 0, 0},
        {1704038400000, 0, 2023, 12, 31, 16, 0, 0},
        // 2024-02-28 16:00 UTC: the leap day begins at UTC+8.
        {1709136000000, 8, 2024, 2, 29, 0, 0, 0},
        {1709222399999, 8, 2024, 2, 29, 23, 59, 59},
        {1709222400000, 8, 2024, 3, 1, 0, 0, 0},
        // An instant before 1970 falls in the second that holds it.
        {-1, 0, 1969, 12, 31, 23, 59, 59},
    };
    for (const Case& c : cases) {
        NodeHelper::kDate d = helper()->convertToDate(c.millis, c.offset);
        EXPECT_EQ((std::vector<int>{d.year, d.month, d.day, d.hour, d.minute, d.second}),
                  (std::vector<int>{c.year, c.month, c.day, c.hour, c.minute, c.second}))
            << c.millis << " at +" << c.offset;
        // The offset shifts the calendar fields only; millis stays the instant that was passed in.
        EXPECT_EQ(d.millis, c.millis);
    }
}

TEST(NodeHelperDateTest, NowIsAlwaysAtUtcPlus8) {
    // Local zone UTC-5 on the clock: the helpers ignore it.
    ManualClock clock(1704038399, -5 * 3600);
    // 999999 microseconds are cut to 999 ms, not rounded up, so the clock stays one millisecond
    // short of the new year at UTC+8.
    clock.setWallTime(1704038399, 999999);
    ScopedClock scoped(clock);
    EXPECT_EQ(helper()->currentTimeMillis(), 1704038399999);
    EXPECT_EQ(helper()->currentTimeMillisString(), "1704038399999");
    NodeHelper::kDate now = helper()->currentTimeDate();
    EXPECT_EQ(now.year, 2023);
    // 15:59 UTC is 23:59 at UTC+8; in the clock's own zone it would be 10:59.
    EXPECT_EQ(now.hour, 23);
    EXPECT_EQ(helper()->getCurrentTimeFormat("%04d-%02d-%02d %02d:%02d:%02d"), "2023-12-31 23:59:59");
    clock.advance(1.0);
    // The format may use fewer fields than the six it is offered; the time of day is left out
    // here.
    EXPECT_EQ(helper()->getCurrentTimeFormat("%04d/%d/%d"), "2024/1/1");
}

TEST(NodeHelperDateTest, DayNumbersAndFormatting) {
    auto date = [](int y, int m, int d) {
        NodeHelper::kDate k;
        k.year = y;
        k.month = m;
        k.day = d;
        return k;
    };
    EXPECT_EQ(helper()->absDay(date(1, 1, 1)), 0);
    EXPECT_EQ(helper()->absDay(date(1, 1, 2)), 1);
    // Day 0 is 1 January of year 1. The 1969 years before 1970 give 1969 * 365 = 718685 days plus
    // 477 leap days, 719162 in all.
    EXPECT_EQ(helper()->absDay(date(1970, 1, 1)), 719162);
    // Across the end of February the leap year 2024 counts two days, where 2023 on the next line
    // counts one.
    EXPECT_EQ(helper()->absDay(date(2024, 3, 1)) - helper()->absDay(date(2024, 2, 28)), 2);
    EXPECT_EQ(helper()->absDay(date(2023, 3, 1)) - helper()->absDay(date(2023, 2, 28)), 1);
    EXPECT_EQ(helper()->absDay(date(2024, 1, 1)) - helper()->absDay(date(2023, 12, 31)), 1);

    NodeHelper::kDate d = helper()->convertToDate(1704038400000, 8);
    EXPECT_EQ(helper()->convertToDateFormat(d, "%d-%02d-%02d %02d:%02d:%02d"), "2024-01-01 00:00:00");
    // The result is bounded to 63 characters whatever the format asks for.
    std::string longFormat = std::string(100, 'x') + "%d";
    EXPECT_EQ(helper()->convertToDateFormat(d, longFormat.c_str()), std::string(63, 'x'));
    // This is -(2^53 + 1), which a double cannot hold, so the digits come out right only if the
    // number stays an integer all the way.
    EXPECT_EQ(helper()->atos(-9007199254740993), "-9007199254740993");
}

// ---- text ----

TEST(NodeHelperTextTest, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(helper()->split("a,,b", ","), (Pieces{"a", "", "b"}));
    // Empty text gives one empty piece, not an empty list, so the result can be indexed at 0.
    EXPECT_EQ(helper()->split("", ","), (Pieces{""}));
    EXPECT_EQ(helper()->split("a;b;", ";"), (Pieces{"a", "b", ""}));
    // The delimiter is matched as a whole; splitting at each colon would leave an empty piece in
    // the middle.
    EXPECT_EQ(helper()->split("1::2", "::"), (Pieces{"1", "2"}));
}

TEST(NodeHelperTextTest, SplitEdgesTakesWhatLiesBetween) {
    struct Case {
        std::string text, left, right, expected;
    };
    // The two delimiters work differently: left is a set of characters whose last occurrence
    // counts, right is one string looked for after it. In "a[b]c[d]e" the last "[" is the second
    // one, which gives "d". If either is missing, or right comes only before left, the result is
    // empty.
    const Case cases[] = {
        {"path/to/file.png", "/", ".", "file"},
        {"a[b]c[d]e", "[", "]", "d"},
        {"key=(value))", "(", "))", "value"},     // a right delimiter of two characters
        {"x<<inner>>>tail", "<", ">>>", "inner"}, // and of three
        {"a/b\\c.d", "/\\", ".", "c"},            // the last of any left character
        {"no-left.png", "/", ".", ""},
        {"left/no-right", "/", ".", ""},
        {"dot.before/slash", "/", ".", ""}, // the right delimiter must follow the left one
    };
    for (const Case& c : cases)
        EXPECT_EQ(helper()->splitEdges(c.text, c.left, c.right), c.expected) << c.text;
}

// ---- debug overlays ----

TEST_F(NodeEventTest, DebugOverlaysActOnlyInDebugMode) {
    // With debug mode off both calls must leave the scene without a new child.
    std::size_t children = scene()->getChildrenCount();
    helper()->debugRect(Rect(10, 10, 50, 50));
    helper()->debugEnter(Vec2(100, 100), scene(), [] {});
    EXPECT_EQ(scene()->getChildrenCount(), children);

    helper()->setDebugModel(true);
    LogCapture log;
    helper()->debugRect(Rect(10, 10, 50, 50));
    began(1, Vec2(20, 20));
    moved(1, Vec2(30, 25));
    ended(1, Vec2(30, 25));
    // The overlay follows the finger, which moved by (10, 5), and logs the rectangle in a form
    // that can be pasted into code: 10 + 10 = 20 and 10 + 5 = 15.
    EXPECT_TRUE(log.contains("Rect(20.0, 15.0, 50.0, 50.0);"));

    int entered = 0;
    helper()->debugEnter(Vec2(300, 300), scene(), [&entered] { ++entered; });
    tap(Vec2(310, 290));
    began(1, Vec2(310, 290));
    ended(1, Vec2(500, 500)); // released off the square
    // Only the tap counts; the second touch began on the square but was let go elsewhere.
    EXPECT_EQ(entered, 1);
    // The mode lives in the singleton and would otherwise stay on for the tests that follow.
    helper()->setDebugModel(false);
}

// ---- pictures ----

using NodePictureTest = GLSceneTest;

TEST_F(NodePictureTest, ScaledSpriteIsAnUprightCopy) {
    RefPtr<Sprite> sprite = Sprite::createWithTexture(quadrantTexture(64, 32));
    sprite->setPosition(200, 300);
    RefPtr<Sprite> copy = helper()->getScaleSprite(sprite.get(), 0.5f);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getContentSize(), Size(32, 16));
    EXPECT_EQ(sprite->getPosition(), Vec2(200, 300));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Position and anchor come back, but the scale passed in remains on the source sprite, so a
    // caller who needs the old one has to set it again.
    EXPECT_EQ(sprite->getScale(), 0.5f) << "the scale stays";

    // Read the copy back through a render texture: red still top-left, white bottom-right.
    copy->setAnchorPoint(Vec2(0, 0));
    // With its corner at the origin the copy fills the 32x16 picture exactly.
    copy->setPosition(0, 0);
    RefPtr<RenderTexture> check = RenderTexture::create(32, 16);
    check->beginWithClear(0, 0, 0, 0);
    copy->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
    check->end();
    RefPtr<Image> image = check->newImage();
    ASSERT_TRUE(image);
    // Rows count from the top, so a copy that came out upside down would show blue here and red at
    // row 14.
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 4, 2), kRed);
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 28, 2), kGreen);
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 4, 14), kBlue);
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 28, 14), kWhite);

    LogCapture log;
    EXPECT_EQ(helper()->getScaleSprite(nullptr, 1.0f), nullptr);
    EXPECT_TRUE(log.contains("Assert failed"));
}

TEST_F(NodePictureTest, CaptureDrawsTheNodesCentredAndGivesThemBack) {
    Node* red = LayerColor::create(kRed, 40, 40);
    red->setPosition(500, 700);
    // Odd positions, anchors and scales are set on both nodes so that a value not given back shows
    // up further down.
    red->setAnchorPoint(Vec2(0.25f, 0.75f));
    scene()->addChild(red);
    Sprite* picture = Sprite::createWithTexture(quadrantTexture(20, 20));
    picture->setAnchorPoint(Vec2(0, 1));
    picture->setPosition(10, 10);
    picture->setScale(3.0f);
    scene()->addChild(picture);

    // Kept scale: each node at its own size, centred on the picture, later ones on top.
    RefPtr<RenderTexture> kept = helper()->captureScreen({red, picture}, Size(100, 100), true);
    ASSERT_TRUE(kept);
    RefPtr<Image> image = kept->newImage();
    ASSERT_TRUE(image);
    // The sprite covers 40..60 of the picture and the layer 30..70. The sprite's own scale of 3 is
    // not used: at 60 wide it would span 20..80 and hide the layer at (32, 50).
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 55, 45), kGreen); // top-right quadrant of the picture
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 45, 55), kBlue);  // its bottom-left quadrant
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 32, 50), kRed);   // the layer around it
    EXPECT_EQ(imagePixel(image.get(), 5, 5), kClear);           // cleared outside

    // Every node has its placement back.
    EXPECT_EQ(red->getPosition(), Vec2(500, 700));
    // The layer ignores its anchor when placed, so this flag must come back too; position and
    // anchor alone would not put it where it was.
    EXPECT_TRUE(red->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(red->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(picture->getPosition(), Vec2(10, 10));
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(picture->getScale(), 3.0f);

    // Fitted: 320x480 is half the visible area on both axes, so everything is drawn at half size.
    RefPtr<RenderTexture> fitted = helper()->captureScreen({red}, Size(320, 480));
    ASSERT_TRUE(fitted);
    image = fitted->newImage();
    // At half size the 40 wide layer is 20 wide around x 160, from 150 to 170: 168 is on it and
    // 172 is not.
    EXPECT_COLOR_NEAR(imagePixel(image.get(), 160 + 8, 240), kRed);
    EXPECT_EQ(imagePixel(image.get(), 160 + 12, 240), kClear);
}

} // namespace
