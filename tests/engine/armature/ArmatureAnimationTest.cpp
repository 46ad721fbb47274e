/*
 * Plays movements on armatures built from small JSON files and checks the events, poses and
 * displays that result. Time moves only when a test calls update, so results can be compared frame
 * by frame with the keys in the file. The later tests turn to the shared data store: how it names
 * files, what it keeps after a removal, and how it rejects malformed input. The base fixture loads
 * the "figure" armature before each test and empties the store afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ArmatureTestSupport.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"

using namespace engine;
using namespace armaturetest;

namespace {

class ArmatureAnimationTest : public ArmatureGLTest {
protected:
    // At the figure's 10 frames a second each step is exactly one frame, so the count passed here
    // can be read as a frame number as long as the movement's speed is left alone.
    void run(Armature* armature, int frames) {
        for (int i = 0; i < frames; ++i) armature->update(0.1f);
    }
};

using Event = std::pair<MovementEventType, std::string>;

struct LoopCase {
    const char* name;
    // Passed to play as its third argument: -1 takes the file's setting, 0 plays once and 1
    // repeats without end.
    int loop;
    int frames;
    std::vector<MovementEventType> expected;
    int midEvents;
    bool playingAfter;
};

// "wave" is 10 frames long and plays 3 times by the file's setting.
TEST_F(ArmatureAnimationTest, MovementEventsArriveInOrderForEachLoopSetting) {
    using T = MovementEventType;
    // With three plays, the ends fall at frames 10, 20 and 30: two LOOP_COMPLETE and then
    // COMPLETE, with the last 10 of the 40 steps adding nothing. Endless play over 45 frames
    // passes four ends (10, 20, 30, 40) and meets the key at frame 5 five times (5, 15, 25, 35,
    // 45).
    const std::vector<LoopCase> cases = {
        {"file's setting: three plays",
         -1,
         40,
         {T::START, T::LOOP_COMPLETE, T::LOOP_COMPLETE, T::COMPLETE},
         3,
         false},
        {"once", 0, 40, {T::START, T::COMPLETE}, 1, false},
        {"forever",
         1,
         45,
         {T::START, T::LOOP_COMPLETE, T::LOOP_COMPLETE, T::LOOP_COMPLETE, T::LOOP_COMPLETE},
         5,
         true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new armature for each case keeps play state and callbacks from carrying over.
        RefPtr<Armature> armature(Armature::create("figure"));
        ASSERT_TRUE(armature);
        std::vector<Event> events;
        int mids = 0;
        armature->getAnimation()->setMovementEventCallFunc(
            [&](Armature* a, MovementEventType type, const std::string& id) {
                EXPECT_EQ(a, armature.get());
                events.emplace_back(type, id);
            });
        armature->getAnimation()->setFrameEventCallFunc(
            [&](Bone* bone, const std::string& name, int key, int) {
                EXPECT_EQ(bone->getName(), "arm");
                EXPECT_EQ(name, "mid");
                // The callback gets the key's frame number, 5, and not its position in the key
                // list, which would be 1.
                EXPECT_EQ(key, 5);
                ++mids;
            });
        armature->getAnimation()->play("wave", -1, c.loop);
        EXPECT_TRUE(events.empty()) << "events wait for the next update";
        run(armature, c.frames);
        std::vector<MovementEventType> types;
        for (const Event& e : events) {
            types.push_back(e.first);
            EXPECT_EQ(e.second, "wave");
        }
        EXPECT_EQ(types, c.expected);
        EXPECT_EQ(mids, c.midEvents);
        EXPECT_EQ(armature->getAnimation()->isPlaying(), c.playingAfter);
        EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "wave");
    }
}

// The game chains clips from the movement callback: playing the next one on COMPLETE must start it cleanly.
TEST_F(ArmatureAnimationTest, CallbackCanPlayTheNextMovementAndReplaceItself) {
    RefPtr<Armature> armature(Armature::create("figure"));
    ArmatureAnimation* animation = armature->getAnimation();
    std::vector<Event> events;
    animation->setMovementEventCallFunc([&](Armature* a, MovementEventType type, const std::string& id) {
        events.emplace_back(type, id);
        if (type == MovementEventType::COMPLETE && id == "move") {
            // This replaces the callback that is running right now, so the engine has to keep the
            // running one alive until it returns. The new lambda refers to the test's own events
            // vector, not to the outer lambda, and so outlives it.
            a->getAnimation()->setMovementEventCallFunc(
                [&](Armature*, MovementEventType t, const std::string& n) {
                    events.emplace_back(t, n + " (2nd)");
                });
            a->getAnimation()->play("wave", -1, 0);
        }
    });
    animation->play("move");
    // Ten steps finish "move" and ten finish "wave", which leaves five to show that nothing
    // further is sent.
    run(armature, 25);
    const std::vector<Event> expected = {{MovementEventType::START, "move"},
                                         {MovementEventType::COMPLETE, "move"},
                                         {MovementEventType::START, "wave (2nd)"},
                                         {MovementEventType::COMPLETE, "wave (2nd)"}};
    EXPECT_EQ(events, expected);
}

TEST_F(ArmatureAnimationTest, KeyframesTweenAndANewMovementBlendsFromThePoseShown) {
    RefPtr<Armature> armature(Armature::create("figure"));
    Bone* body = armature->getBone("body");
    ASSERT_TRUE(body);
    // Element 12 holds the x translation, so this reads the bone's x in the armature's space: 100
    // in the setup pose, plus whatever the movement adds.
    auto bodyX = [&] { return body->getNodeToArmatureTransform().m[12]; };
    EXPECT_FLOAT_EQ(bodyX(), 100.0f);

    armature->getAnimation()->play("move");
    run(armature, 5);
    EXPECT_NEAR(bodyX(), 150.0f, 1e-3f) << "half way from +0 to +100";
    run(armature, 10);
    EXPECT_NEAR(bodyX(), 200.0f, 1e-3f) << "a movement that does not loop stays on its last frame";
    EXPECT_TRUE(armature->getAnimation()->isComplete());

    // "settle" blends over its 4 frames from +100 into its first frame, +40.
    armature->getAnimation()->play("settle");
    EXPECT_NEAR(bodyX(), 200.0f, 1e-3f) << "the blend starts from the pose shown";
    run(armature, 2);
    // The blend covers 60 points, from 200 down to 140, in 4 frames. After 2 frames half is done:
    // 200 - 30 = 170. The next three steps run past its end, and the single key then holds 140.
    EXPECT_NEAR(bodyX(), 170.0f, 1e-3f);
    run(armature, 3);
    EXPECT_NEAR(bodyX(), 140.0f, 1e-3f);

    // Bones without keys go back to their setup pose; pause holds the pose, stop ends playing.
    armature->getAnimation()->play("wave", 0);
    // The 0 given to play overrides the blend length, so the new pose is in place as soon as play
    // returns, with no update between.
    EXPECT_NEAR(bodyX(), 100.0f, 1e-3f);
    armature->getAnimation()->pause();
    run(armature, 3);
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 0);
    armature->getAnimation()->resume();
    run(armature, 5);
    // The three paused steps must not count: five steps after resuming land on the key at frame 5,
    // whose skew is 0.5. Had they counted, the arm would be at frame 8 and already turning back.
    EXPECT_NEAR(armature->getBone("arm")->getTweenData().skewX, 0.5f, 1e-3f);
    armature->getAnimation()->stop();
    EXPECT_FALSE(armature->getAnimation()->isPlaying());
}

TEST_F(ArmatureAnimationTest, DisplayOpacityAndZKeysActWhenReachedAndAForcedDisplayStays) {
    RefPtr<Armature> armature(Armature::create("figure"));
    Bone* arm = armature->getBone("arm");
    armature->getAnimation()->play("swap");
    // play applies the key at frame 0 at once, so display 1 and opacity 0 are visible before the
    // first update.
    EXPECT_EQ(arm->getDisplayIndex(), 1);
    EXPECT_EQ(arm->getTweenOpacity(), 0);
    run(armature, 2);
    // Opacity runs from 0 to 255 between frames 0 and 4, so frame 2 gives 127.5; the tolerance
    // accepts rounding either way.
    EXPECT_NEAR(arm->getTweenOpacity(), 128, 1);
    run(armature, 2);
    EXPECT_EQ(arm->getDisplayIndex(), 0);
    // The key at frame 4 replaces the z of 1 from the bone's setup.
    EXPECT_EQ(arm->getBoneZOrder(), -1);

    // A display chosen without force between keys stays until the next key; a forced one stays throughout.
    armature->getAnimation()->play("swap");
    arm->changeDisplayWithIndex(-1, false);
    run(armature, 1);
    EXPECT_EQ(arm->getDisplayIndex(), -1);
    // Index -1 selects no display, hence the null node.
    EXPECT_EQ(arm->getDisplayRenderNode(), nullptr);
    // One step is already done, so three more reach the key at frame 4, which picks display 0.
    run(armature, 3);
    EXPECT_EQ(arm->getDisplayIndex(), 0);

    armature->getAnimation()->play("swap");
    arm->changeDisplayWithIndex(1, true);
    // Six steps pass the same key, but the forced choice outlasts it.
    run(armature, 6);
    EXPECT_EQ(arm->getDisplayIndex(), 1);
}

TEST_F(ArmatureAnimationTest, MissingMovementLogsOnceAndChangesNothing) {
    RefPtr<Armature> armature(Armature::create("figure"));
    armature->getAnimation()->play("move");
    run(armature, 3);
    LogCapture log;
    armature->getAnimation()->play("nothing");
    armature->getAnimation()->playWithIndex(9);
    // One line for the unknown name and one for the index past the four movements.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("nothing"));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "move");
    EXPECT_TRUE(armature->getAnimation()->isPlaying());
    // Indexes follow the order in the file, where "wave" comes first.
    armature->getAnimation()->playWithIndex(0);
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "wave");
    EXPECT_EQ(armature->getAnimation()->getMovementCount(), 4u);
}

// ---- the data store ----

TEST_F(ArmatureAnimationTest, StoreNamesArmaturesByFileAndRefusesUnknownNames) {
    ArmatureDataManager* store = ArmatureDataManager::getInstance();
    ASSERT_TRUE(store->getArmatureData("figure"));
    EXPECT_EQ(ArmatureData::nameForFile("studio/anim/hand_motion.ExportJson"), "hand_motion");
    // The dot belongs to the folder, so the folder part has to go before an extension is looked
    // for.
    EXPECT_EQ(ArmatureData::nameForFile("a.b/noext"), "noext");
    EXPECT_EQ(ArmatureData::nameForFile("plain"), "plain");

    {
        LogCapture log;
        // Working out a name above loaded nothing, so the store does not know this armature.
        EXPECT_EQ(Armature::create("hand_motion"), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("hand_motion"));
    }
    // Removing the file keeps armatures already made working.
    RefPtr<Armature> kept(Armature::create("figure"));
    store->removeArmatureFileInfo(dir_.path() + "figure.ExportJson");
    EXPECT_EQ(store->getArmatureData("figure"), nullptr);
    kept->getAnimation()->play("move");
    kept->update(0.5f);
    // A single 0.5 s update is five frames, half of the way to +100. Tween data holds the offset
    // alone, without the setup position of 100 that the transform includes.
    EXPECT_EQ(kept->getBone("body")->getTweenData().x, 50.0f);
}

// A frame rate and speed at the top of a float make each step millions of laps: a step plays a few and
// goes on, and the frame stays a frame of the movement.
TEST_F(ArmatureAnimationTest, AHugeRateFromTheFilePlaysAFewLapsAStep) {
    // Each 1e38 fits in a float, whose limit is about 3.4e38, but their product does not.
    const std::string file = write("racing.ExportJson", R"({"frameRate": 1e38, "bones": [{"name": "a"}],
        "movements": [{"name": "spin", "duration": 10, "speed": 1e38, "loop": true,
                       "bones": {"a": [{"frame": 0, "event": "tick"}, {"frame": 10, "x": 5}]}}]})");
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(file));
    RefPtr<Armature> armature(Armature::create("racing"));
    ASSERT_TRUE(armature);
    int laps = 0, ticks = 0;
    armature->getAnimation()->setMovementEventCallFunc([&](Armature*, MovementEventType type, const std::string&) {
        if (type == MovementEventType::LOOP_COMPLETE) ++laps;
    });
    armature->getAnimation()->setFrameEventCallFunc([&](Bone*, const std::string&, int, int) { ++ticks; });
    armature->getAnimation()->play("spin");
    run(armature.get(), 3);
    EXPECT_GT(laps, 0);
    // The limit is five laps in each of three steps. The tick key stands at frame 0, so its bound
    // leaves room for one more firing a step than there are laps.
    EXPECT_LE(laps, 3 * 5);
    EXPECT_LE(ticks, 3 * 6);
    const int frame = armature->getAnimation()->getCurrentFrameIndex();
    // An infinite or NaN position has no defined conversion to int, so the index is checked at
    // both ends.
    EXPECT_GE(frame, 0);
    EXPECT_LE(frame, 10);
}

// Exporters write null for a field they leave unset; the reader takes it as absent, as the skeleton reader does.
TEST_F(ArmatureAnimationTest, NullFieldsReadAsAbsent) {
    std::string file = write("nulls.ExportJson",
                             R"({"format": null, "bones": [{"name": "a", "parent": null, "x": null},
                                 {"name": "b", "parent": "a", "displays": [{"type": null, "name": "red"}]}],
                                 "movements": [{"name": "m", "loop": null,
                                                "bones": {"a": [{"frame": 0, "easing": null}]}}]})");
    LogCapture log;
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(file)) << log.lines().size();
    RefPtr<Armature> arm(Armature::create("nulls"));
    ASSERT_TRUE(arm);
    // A null parent leaves "a" without one, while the named parent of "b" is still resolved.
    EXPECT_EQ(arm->getBone("b")->getParentBone(), arm->getBone("a"));
}

TEST_F(ArmatureAnimationTest, BrokenFilesLogOneLineNamingTheFile) {
    // The last three numbers sit just past 32 bits: cut down to an int, 4294967301 becomes 5,
    // 4294967296 becomes 0 and 4294967297 becomes 1. Each would pass as an ordinary value, so the
    // range has to be checked before narrowing.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not JSON", "{ bones: "},
        {"no bones", R"({"movements": []})"},
        {"unknown parent", R"({"bones": [{"name": "a", "parent": "b"}]})"},
        {"repeated bone", R"({"bones": [{"name": "a"}, {"name": "a"}]})"},
        {"number as text", R"({"bones": [{"name": "a", "x": "3"}]})"},
        {"display beyond list", R"({"bones": [{"name": "a", "display": 2, "displays": [{"name": "red"}]}]})"},
        {"movement of unknown bone",
         R"({"bones": [{"name": "a"}], "movements": [{"name": "m", "bones": {"b": [{"frame": 0}]}}]})"},
        {"bad loop", R"({"bones": [{"name": "a"}], "movements": [{"name": "m", "loop": "yes"}]})"},
        {"bad easing",
         R"({"bones": [{"name": "a"}], "movements": [{"name": "m", "bones": {"a": [{"frame": 0, "easing": "wobble"}]}}]})"},
        {"wrong format", R"({"format": "skeleton", "bones": []})"},
        // Wider than an int: read as one they would wrap into a valid frame or display.
        {"frame beyond an int",
         R"({"bones": [{"name": "a"}], "movements": [{"name": "m", "bones": {"a": [{"frame": 4294967301}]}}]})"},
        {"display beyond an int", R"({"bones": [{"name": "a", "display": 4294967296, "displays": [{"name": "red"}]}]})"},
        {"loop beyond an int", R"({"bones": [{"name": "a"}], "movements": [{"name": "m", "loop": 4294967297}]})"},
    };
    ArmatureDataManager* store = ArmatureDataManager::getInstance();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        // The index gives each case its own armature name, so the lookup at the end of the round
        // cannot find data from another case.
        std::string file = write("broken" + std::to_string(i) + ".ExportJson", cases[i].second);
        LogCapture log;
        EXPECT_FALSE(store->addArmatureFileInfo(file));
        // Has to be an ASSERT: the next check reads the first line, which must exist.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("broken" + std::to_string(i) + ".ExportJson")) << log.lines()[0].message;
        // A rejected file must leave no partly read armature behind.
        EXPECT_EQ(store->getArmatureData("broken" + std::to_string(i)), nullptr);
    }
    LogCapture log;
    // A file that is not there follows the same rule as a broken one: false, and one line naming
    // it.
    EXPECT_FALSE(store->addArmatureFileInfo(dir_.path() + "missing.ExportJson"));
    EXPECT_EQ(log.count("missing.ExportJson"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
