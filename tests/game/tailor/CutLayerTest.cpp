// The cutting step on cut-point tables of the tests' own, over the pack's top picture 1: the order the
// quarters fall in, the dots, the table's trimming and the scissors' loop.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/tailor/LoopSounds.h"
#include "game/tailor/TailorTestSupport.h"
#include "tailor/CutLayer.h"
#include "tailor/CutPointTable.h"
#include "tailor/PruneMaterial.h"
#include "tailor/TailorData.h"

namespace {

// The garment picture (520 x 720) stands with its middle at (320, 480): its own (0, 0) is the world's
// (60, 120).
const engine::Vec2 kGarmentOrigin(60, 120);
// The garment spans (60, 120) to (580, 840), so a stroke that begins here starts outside the
// picture and clear of every dot.
const engine::Vec2 kAway(600, 900);

// Pair i runs from (40 + 100 i, 560) to (40 + 100 i, 120) in the garment's points.
std::string pairs(int count) {
    // For a count of 2 the entry reads {40,560};{40,120};{140,560};{140,120}, each start dot
    // followed by its end dot.
    std::string entry;
    for (int i = 0; i < count; ++i) {
        const int x = 40 + 100 * i;
        entry += (entry.empty() ? "" : ";") + std::string("{") + std::to_string(x) + ",560};{" + std::to_string(x) + ",120}";
    }
    return entry;
}

// The real cutting layer with only its table file swapped. make() finishes the constructor before
// init() runs, so the override and file_ are in place whenever the layer asks for its table.
class ProbeCut : public CutLayer {
public:
    static ProbeCut* make(const std::string& file) {
        auto* layer = new ProbeCut(file);
        if (!layer->init()) {
            // Nothing has been autoreleased yet at this point, so a failed layer is deleted by
            // hand. After autorelease() the pool owns it, and a caller must add it to a parent to
            // keep it.
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        return layer;
    }

protected:
    explicit ProbeCut(std::string file) : file_(std::move(file)) {}
    std::string cutPointsFile() const override { return file_; }

private:
    std::string file_;
};

// Each test opens a layer on a table it writes itself, strokes across the dots and reads the
// outcome from the cuts left, the offcuts' running actions and the number of reports.
class CutLayerTest : public tailortest::TailorTest {
protected:
    void SetUp() override {
        TailorTest::SetUp();
        if (IsSkipped()) return;
        // The style and picture number choose the list and the entry that the layer looks up, so
        // they are set before any layer opens. Picture 1 takes the first string of the TOP list.
        TailorData::getInstance()->setStyleIndex(TailorData::kStyleTop);
        TailorData::getInstance()->setTopIndex(1);
        TailorData::getInstance()->setMaterialIndex(2);
    }

    /// A table whose TOP list holds `entries`, one per picture number.
    std::string table(const std::vector<std::string>& entries) {
        // Each call overwrites the same file. The stream closes on return, so the file is complete
        // by the time the caller gets its path.
        const std::string path = scratchFolder() + "cut.plist";
        std::ofstream out(path);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>TOP</key>\n  <array>\n";
        for (const std::string& entry : entries) out << "    <string>" << entry << "</string>\n";
        out << "  </array>\n</dict>\n</plist>\n";
        return path;
    }

    CutLayer* open(const std::vector<std::string>& entries) {
        layer_ = ProbeCut::make(table(entries));
        EXPECT_NE(layer_, nullptr);
        // The delegate is set before the layer joins the scene, so a report made while entering
        // would be counted too.
        layer_->setFinshStepDelegate([this](engine::Ref*, TailBaseLayer::TailStepType step) {
            EXPECT_EQ(step, TailBaseLayer::kStepCut);
            ++reports_;
        });
        scene()->addChild(layer_);
        frame();
        return layer_;
    }

    static engine::Vec2 dotAt(int pair, bool end) {
        // Pair 1 starts at (60 + 140, 120 + 560) = (200, 680) and ends at (200, 240) in the world.
        return kGarmentOrigin + engine::Vec2(40.0f + 100.0f * static_cast<float>(pair), end ? 120.0f : 560.0f);
    }

    /// One stroke from away over the pair's start dot and then its end dot.
    void cut(int pair) {
        // Dots are reached by moves, not by the beginning of a touch, so the stroke begins
        // elsewhere and then moves onto each dot.
        began(1, kAway);
        moved(1, dotAt(pair, false));
        moved(1, dotAt(pair, true));
        ended(1, dotAt(pair, true));
    }

    /// The moves each quarter's offcut is making.
    std::vector<std::size_t> moves() const {
        // The index in the list is the quarter's number, which sentAway() relies on.
        std::vector<std::size_t> out;
        for (engine::ClippingNode* piece : layer_->getMaterial()->getPieces()) out.push_back(piece->getNumberOfRunningActions());
        return out;
    }
    /// The quarters sent away since `before`.
    std::set<int> sentAway(const std::vector<std::size_t>& before = {0, 0, 0, 0}) const {
        std::set<int> out;
        const std::vector<std::size_t> now = moves();
        for (std::size_t q = 0; q < now.size(); ++q) {
            // A rise in the count marks a new departure. Testing for more than zero would not do,
            // because offcuts of earlier cuts may still be moving. The default of four zeros suits
            // material on which nothing has moved yet.
            if (now[q] > before[q]) out.insert(static_cast<int>(q));
        }
        return out;
    }

    // The scene owns the layer; this points at the one opened last and must not be used once that
    // layer is removed.
    CutLayer* layer_ = nullptr;
    // Not reset by open(), so a test that opens several layers sets it back to 0 itself.
    int reports_ = 0;
};

TEST_F(CutLayerTest, CutsInWrittenOrderDropTheQuartersOfTheirCount) {
    // Row count - 1 lists the quarter that each cut drops. Every row is the tail of the longest
    // one, so fewer cuts skip the early quarters and quarter 1 falls last in each case.
    const std::vector<int> expected[] = {{1}, {3, 1}, {2, 3, 1}, {0, 2, 3, 1}};
    for (int count = 1; count <= 4; ++count) {
        SCOPED_TRACE(count);
        reports_ = 0;
        CutLayer* layer = open({pairs(count)});
        ASSERT_EQ(layer->getCutParts().size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(layer->getCurrentCut()->dot1->getColor(), CutLayer::kDotLit);
            EXPECT_EQ(layer->getCurrentCut()->dot2->getColor(), CutLayer::kDotDim);
            EXPECT_EQ(reports_, 0);
            // Forgotten before each cut, so a voice found after the loop can only come from the
            // last one.
            forgetSounds();
            const std::vector<std::size_t> before = moves();
            cut(i);
            EXPECT_EQ(sentAway(before), std::set<int>{expected[count - 1][static_cast<std::size_t>(i)]});
        }
        EXPECT_EQ(layer->getCurrentCut(), nullptr);
        EXPECT_EQ(reports_, 1);
        EXPECT_FALSE(layer->getFinshStepDelegate()) << "reported once, then forgotten";
        // Any one of the model's lines will do, since the test does not fix which of them is
        // spoken.
        bool voice = false;
        for (const std::string& line : TailBaseLayer::modelVoiceFiles()) voice = voice || played(line);
        EXPECT_TRUE(voice) << "the model speaks after the last cut";
        // Removed before the next round, so two layers never answer the same touches.
        layer->removeFromParent();
    }
}

TEST_F(CutLayerTest, TheEndDotCountsOnlyAfterTheStartDotInOneStrokeOrMore) {
    CutLayer* layer = open({pairs(2)});
    began(1, kAway);
    moved(1, dotAt(0, true));
    // The end dot was crossed first and left no mark: reached2 stays false until reached1 is set.
    EXPECT_FALSE(layer->getCurrentCut()->reached1);
    EXPECT_FALSE(layer->getCurrentCut()->reached2);
    moved(1, dotAt(0, false));
    ended(1, dotAt(0, false));
    EXPECT_TRUE(layer->getCurrentCut()->reached1);
    EXPECT_FALSE(layer->getCurrentCut()->dot1->isVisible());
    EXPECT_EQ(layer->getCurrentCut()->dot2->getColor(), CutLayer::kDotLit);
    // A half-made cut stays in the list and drops nothing; its progress outlasts the lifted
    // finger, so a later stroke can finish it.
    EXPECT_EQ(layer->getCutParts().size(), 2u);
    EXPECT_TRUE(sentAway().empty());

    // A touch that begins on the end dot and lifts without moving reaches nothing; a move does.
    began(1, dotAt(0, true));
    ended(1, dotAt(0, true));
    EXPECT_EQ(layer->getCutParts().size(), 2u);
    began(1, kAway);
    moved(1, dotAt(0, true));
    ended(1, dotAt(0, true));
    EXPECT_EQ(layer->getCutParts().size(), 1u);
    // This is the first of two cuts, so quarter 3 falls, as in the row {3, 1} of the test above.
    EXPECT_EQ(sentAway(), std::set<int>{3});
}

TEST_F(CutLayerTest, TheGrownBoxCountsUpToItsEdge) {
    engine::Sprite* dot1 = engine::Sprite::create(CutLayer::kDotPicture);
    engine::Sprite* dot2 = engine::Sprite::create(CutLayer::kDotPicture);
    ASSERT_NE(dot1, nullptr);
    ASSERT_EQ(dot1->getContentSize(), engine::Size(40, 40));
    dot1->setPosition(100, 100);  // box 80..120, grown 75..125
    dot2->setPosition(300, 100);
    const struct {
        engine::Vec2 point;
        bool reached;
    } cases[] = {
        {{75, 100}, true}, {{125, 125}, true}, {{100, 75}, true}, {{74.9f, 100}, false}, {{100, 125.1f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        CutLayer::_CutPart part{dot1, dot2};
        // Reaching a dot hides it, and the cases share these sprites, so the dot is shown again
        // for each fresh part.
        dot1->setVisible(true);
        EXPECT_FALSE(part.moved(c.point));
        EXPECT_EQ(part.reached1, c.reached);
    }
    CutLayer::_CutPart part{dot1, dot2};
    EXPECT_FALSE(part.moved({100, 100}));
    // The end dot's box is 280..320 by 80..120, grown by 5 to 275..325 by 75..125, so its corner
    // counts. moved() returns true only on the move that completes the cut.
    EXPECT_TRUE(part.moved({275, 75})) << "the end dot's grown corner";
    EXPECT_FALSE(part.moved({300, 100})) << "a done cut completes no more";
}

TEST_F(CutLayerTest, TheScissorsLoopEndsWithTheTouchEvenACancelledOneAndWithTheStep) {
    CutLayer* layer = open({pairs(2)});
    // The nearest dot is pair 1's end at (200, 240), whose grown box stops at y = 265, so these
    // touches run the loop without cutting anything.
    began(1, engine::Vec2(200, 300));
    EXPECT_EQ(tailortest::activeLoops(*audio_, "scissors"), 1);
    EXPECT_EQ(layer->getParticle()->getPosition(), engine::Vec2(200, 300));
    moved(1, engine::Vec2(220, 320));
    EXPECT_EQ(layer->getParticle()->getPosition(), engine::Vec2(220, 320));

    // A second finger starts its own loop only after the first one stopped.
    began(2, engine::Vec2(400, 300));
    // Two loops started in all but one still active means that the first was stopped when the
    // second finger came down.
    EXPECT_EQ(tailortest::startedLoops(*audio_, "scissors"), 2);
    EXPECT_EQ(tailortest::activeLoops(*audio_, "scissors"), 1);
    ended(2, engine::Vec2(400, 300));
    // Lifting the second finger silences the step although the first is still down.
    EXPECT_EQ(tailortest::activeLoops(*audio_, "scissors"), 0);
    ended(1, engine::Vec2(220, 320));

    began(1, engine::Vec2(200, 300));
    cancelled(1, engine::Vec2(210, 300));
    EXPECT_EQ(tailortest::activeLoops(*audio_, "scissors"), 0) << "a system cancel lets go as a lifted finger does";
    EXPECT_FALSE(layer->getScissorsSound().isPlaying());
    EXPECT_EQ(layer->getParticle()->getPosition(), CutLayer::kParkedParticle);

    began(1, engine::Vec2(200, 300));
    EXPECT_EQ(tailortest::activeLoops(*audio_, "scissors"), 1);
    layer->removeFromParent();
    EXPECT_EQ(tailortest::activeLoops(*audio_, "scissors"), 0) << "leaving the step stops its loop";
}

TEST_F(CutLayerTest, EntriesAreTrimmedToWholePairsOfFourAtMost) {
    // A null message means that only the number of cuts is checked. In the fourth case a bad point
    // ends the reading: the two points before it make one cut, and the good pair after it is lost.
    const struct {
        std::string entry;
        std::size_t cuts;
        const char* logged;
    } cases[] = {
        {pairs(2), 2, nullptr},
        {pairs(2) + ";{500,300}", 2, "do not pair up"},
        {pairs(5), 4, "the rest are dropped"},
        {"{40,560};{40,120};{oops};{140,560};{140,120}", 1, "is not {x,y}"},
        {" {40.5, 560} ; {40,120.25} ", 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // A new capture for each case, made before the layer opens, so a message can only come
        // from that entry.
        engine::LogCapture log;
        CutLayer* layer = open({c.entry});
        EXPECT_EQ(layer->getCutParts().size(), c.cuts);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.contains(c.logged));
        }
        layer->removeFromParent();
    }
    // The count of cuts says nothing about the values, so the spaced entry is also parsed directly
    // to show that its fractions survive.
    const std::vector<engine::Vec2> spaced = CutPointTable::parseEntry(" {40.5, 560} ; {40,120.25} ", "test");
    ASSERT_EQ(spaced.size(), 2u);
    EXPECT_EQ(spaced[0], engine::Vec2(40.5f, 560));
    EXPECT_EQ(spaced[1], engine::Vec2(40, 120.25f));
}

TEST_F(CutLayerTest, WithNoUsableEntryTheStepLogsAndCountsAsDoneOnceItHasSlidIn) {
    const struct {
        const char* what;
        std::vector<std::string> entries;
        const char* logged;
    } cases[] = {
        {"no entry for picture 1", {}, "no cut lines for TOP picture 1"},
        {"an empty entry", {""}, "no whole cut line"},
        {"a single point", {"{10,10}"}, "no whole cut line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports_ = 0;
        engine::LogCapture log;
        CutLayer* layer = open(c.entries);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(log.contains("no cut line to play"));
        EXPECT_EQ(layer->getCurrentCut(), nullptr);
        EXPECT_EQ(reports_, 0);
        // The slide-in is reported finished twice, yet the step counts as done once only.
        layer->onTranslateFinish();
        layer->onTranslateFinish();
        EXPECT_EQ(reports_, 1);
        layer->removeFromParent();
    }
    engine::LogCapture log;
    // A missing file and a missing list both give no points and a log line, so a caller need only
    // handle an empty result.
    EXPECT_TRUE(CutPointTable::readPoints(scratchFolder() + "absent.plist", "TOP", 1).empty());
    EXPECT_TRUE(log.contains("file not found"));
    EXPECT_TRUE(CutPointTable::readPoints(table({pairs(1)}), "DRESS", 1).empty());
    EXPECT_TRUE(log.contains("no list of cut lines under \"DRESS\""));
}

} // namespace
