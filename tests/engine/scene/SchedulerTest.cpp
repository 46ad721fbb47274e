/*
 * Drives a Scheduler by hand: each test registers callbacks, calls update() with chosen steps and
 * checks which callbacks ran, in what order and with what argument. One update() is one pass, with
 * the per-target updates first in priority order and the keyed timers after them. Entries are
 * identified by target address, and timers by a key as well, so scheduling the same pair again
 * changes an entry instead of adding one. The later tests change the schedule from inside a
 * running pass, pause targets and scale time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {

struct SchedulerFixture : ::testing::Test {
    RefPtr<Scheduler> scheduler = adoptRef(new Scheduler());
    // Only the addresses matter; the values are never read. Distinct elements give distinct
    // targets.
    int targets[8] = {};  // addresses serve as targets
    std::vector<std::string> calls;

    // The name is captured by value because the argument is often a temporary that is gone before
    // the callback runs. The captured `this` stays valid since the fixture owns both the scheduler
    // and `calls`.
    SchedulerCallback record(const std::string& name) {
        return [this, name](float) { calls.push_back(name); };
    }
};

} // namespace

TEST_F(SchedulerFixture, UpdatesRunByPrioritySystemFirstEqualsInSchedulingOrder) {
    scheduler->scheduleUpdate(&targets[0], 5, false, record("a5"));
    scheduler->scheduleUpdate(&targets[1], -1, false, record("b-1"));
    scheduler->scheduleUpdate(&targets[2], 5, false, record("c5"));
    scheduler->scheduleUpdate(&targets[3], kPrioritySystem, false, record("system"));
    scheduler->scheduleUpdate(&targets[4], 0, false, record("e0"));
    // A timer with interval 0 is due in every pass, yet it still comes after the update with
    // priority 5, because timers follow all updates.
    scheduler->schedule(record("timer"), &targets[5], 0.0f, false, "t");
    scheduler->update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"system", "b-1", "e0", "a5", "c5", "timer"}));

    // Scheduling again replaces callback and priority without adding an entry.
    calls.clear();
    // Priority -5 now sorts before -1, so this target moves from behind "e0" to just after the
    // system entry, and "a5" is gone from the list.
    scheduler->scheduleUpdate(&targets[0], -5, false, record("a-5"));
    scheduler->update(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"system", "a-5", "b-1", "e0", "c5", "timer"}));
}

TEST_F(SchedulerFixture, TimersFollowIntervalRepeatAndDelay) {
    // One timer setup, the steps fed to update() and the arguments its callback should get. The
    // times are binary fractions, so their sums are exact and the vectors can be compared with ==.
    struct Case {
        const char* name;
        float interval;
        unsigned int repeat;
        float delay;
        std::vector<float> steps;
        // An interval timer receives its interval, not the step: one step of 1.0 at interval 0.25
        // gives four calls of 0.25. A first call after a delay receives the delay, and a timer
        // with interval 0 otherwise receives the step itself.
        std::vector<float> expectedArgs;  // one per call
        bool scheduledAfter;
    } cases[] = {
        {"every frame", 0.0f, kRepeatForever, 0.0f, {0.25f, 0.5f, 0.0f}, {0.25f, 0.5f, 0.0f}, true},
        {"interval waits for whole intervals", 0.5f, kRepeatForever, 0.0f, {0.25f, 0.25f, 0.25f}, {0.5f}, true},
        {"several intervals in one update", 0.25f, kRepeatForever, 0.0f, {1.0f}, {0.25f, 0.25f, 0.25f, 0.25f},
         true},
        {"repeat counts calls after the first", 0.25f, 2, 0.0f, {1.0f, 1.0f}, {0.25f, 0.25f, 0.25f}, false},
        {"delay then interval", 0.25f, 1, 0.5f, {0.25f, 0.25f, 0.25f, 0.25f}, {0.5f, 0.25f}, false},
        {"delay with every-frame repeats", 0.0f, 2, 0.5f, {0.5f, 0.25f, 0.25f, 0.25f}, {0.5f, 0.25f, 0.25f},
         false},
        {"one shot after a delay", 0.0f, 0, 0.5f, {0.25f, 0.25f, 0.25f}, {0.5f}, false},
        {"one shot without delay runs at the next update", 0.0f, 0, 0.0f, {0.125f, 0.125f}, {0.125f}, false},
    };
    for (const Case& c : cases) {
        // A scheduler of its own for each case, since all cases share the target and the key "k"
        // and an endless timer would carry over into the next.
        RefPtr<Scheduler> s = adoptRef(new Scheduler());
        std::vector<float> args;
        s->schedule([&](float dt) { args.push_back(dt); }, &targets[0], c.interval, c.repeat, c.delay, false, "k");
        for (float dt : c.steps) s->update(dt);
        EXPECT_EQ(args, c.expectedArgs) << c.name;
        EXPECT_EQ(s->isScheduled("k", &targets[0]), c.scheduledAfter) << c.name;
    }
}

TEST_F(SchedulerFixture, SchedulingAKeyAgainUpdatesTheOneEntry) {
    int oldCalls = 0, newCalls = 0;
    scheduler->schedule([&](float) { ++oldCalls; }, &targets[0], 1.0f, false, "k");
    scheduler->update(0.75f);
    scheduler->schedule([&](float) { ++newCalls; }, &targets[0], 0.5f, false, "k");
    // Two calls come from 1.0 / 0.5. Had the earlier 0.75 been kept, 1.75 would have held three
    // intervals.
    scheduler->update(1.0f);  // the elapsed time restarts with the new settings
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 2);

    int once = 0;
    scheduler->scheduleOnce([&](float) { ++once; }, &targets[1], 0.5f, "o");
    // The second request falls on the same target and key, so one entry fires in the first update
    // and nothing is left for the second.
    scheduler->scheduleOnce([&](float) { ++once; }, &targets[1], 0.5f, "o");
    scheduler->update(0.5f);
    scheduler->update(0.5f);
    EXPECT_EQ(once, 1);
    // The same key on another target is another entry.
    EXPECT_FALSE(scheduler->isScheduled("o", &targets[2]));
}

TEST_F(SchedulerFixture, UnschedulingFromInsideCallbacksIsSafe) {
    void* a = &targets[0];
    void* b = &targets[1];
    int selfCalls = 0, siblingCalls = 0, otherTargetCalls = 0, bUpdateCalls = 0;
    // Priority 0 runs before b's priority 1, so b's update is removed in the same pass, just
    // before its turn. A count of zero shows that a removal takes effect at once and not only from
    // the next pass.
    scheduler->scheduleUpdate(a, 0, false, [&](float) { scheduler->unscheduleUpdate(b); });
    scheduler->scheduleUpdate(b, 1, false, [&](float) { ++bUpdateCalls; });
    scheduler->schedule(
        [&](float) {
            ++selfCalls;
            // The entry removes itself while its own callback is running, then entries that are
            // still waiting for their turn in this pass.
            scheduler->unschedule("self", a);
            scheduler->unschedule("sibling", a);
            scheduler->unscheduleAllForTarget(b);
        },
        a, 0.0f, false, "self");
    scheduler->schedule([&](float) { ++siblingCalls; }, a, 0.0f, false, "sibling");
    scheduler->schedule([&](float) { ++otherTargetCalls; }, b, 0.0f, false, "other");
    for (int i = 0; i < 3; ++i) scheduler->update(0.1f);
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(siblingCalls, 0);
    EXPECT_EQ(otherTargetCalls, 0);
    EXPECT_EQ(bUpdateCalls, 0);
    EXPECT_FALSE(scheduler->isScheduled("self", a));

    // A callback that removes every entry of its own target, its update included.
    int wipeCalls = 0, later = 0;
    void* c = &targets[2];
    // Shares the counter `later` with the "after" timer below, so a total of 1 means this update
    // ran once and the timer did not run at all.
    scheduler->scheduleUpdate(c, 0, false, [&](float) { ++later; });
    scheduler->schedule(
        [&](float) {
            ++wipeCalls;
            scheduler->unscheduleAllForTarget(c);
        },
        c, 0.0f, false, "wipe");
    scheduler->schedule([&](float) { ++later; }, c, 0.0f, false, "after");
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(wipeCalls, 1);
    EXPECT_EQ(later, 1);  // the update ran before the timers in the first pass
}

TEST_F(SchedulerFixture, EntriesScheduledInsideACallbackStartWithTheNextUpdate) {
    void* a = &targets[0];
    int inner = 0, innerUpdate = 0, rearmed = 0;
    scheduler->scheduleOnce(
        [&](float) {
            scheduler->schedule([&](float) { ++inner; }, a, 0.0f, false, "inner");
            // System priority would put this entry at the front of a pass, but the current pass is
            // already at its timers, so the first call comes in the next one.
            scheduler->scheduleUpdate(&targets[1], kPrioritySystem, false, [&](float) { ++innerUpdate; });
        },
        a, 0.0f, "outer");
    // A one-shot that arms itself again from its own call.
    std::function<void(float)> rearm = [&](float) {
        // Calls one and two arm the timer again and the third does not, so the key is free after
        // three updates. The count of 1 after the first update shows that the new entry does not
        // fire within the pass that created it.
        if (++rearmed < 3) scheduler->scheduleOnce(rearm, &targets[2], 0.0f, "again");
    };
    scheduler->scheduleOnce(rearm, &targets[2], 0.0f, "again");
    scheduler->update(0.1f);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(innerUpdate, 0);
    EXPECT_EQ(rearmed, 1);
    scheduler->update(0.1f);
    scheduler->update(0.1f);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(innerUpdate, 2);
    EXPECT_EQ(rearmed, 3);
    EXPECT_FALSE(scheduler->isScheduled("again", &targets[2]));
}

TEST_F(SchedulerFixture, PausedTargetsWaitAndTimeScaleStretchesTime) {
    void* a = &targets[0];
    std::vector<float> timer, update;
    scheduler->schedule([&](float dt) { timer.push_back(dt); }, a, 0.5f, false, "t");
    scheduler->scheduleUpdate(a, 0, false, [&](float dt) { update.push_back(dt); });
    scheduler->pauseTarget(a);
    EXPECT_TRUE(scheduler->isTargetPaused(a));
    // Twice the timer's interval goes by while the target is paused; neither kind of entry may
    // run.
    scheduler->update(1.0f);
    EXPECT_TRUE(timer.empty());
    EXPECT_TRUE(update.empty());

    scheduler->resumeTarget(a);
    scheduler->setTimeScale(2.0f);
    // Scaled by 2, the step of 0.25 becomes 0.5, which the update receives and which is exactly
    // one timer interval. With the paused second counted, the timer would have fired more than
    // once.
    scheduler->update(0.25f);
    EXPECT_EQ(update, std::vector<float>{0.5f});
    EXPECT_EQ(timer, std::vector<float>{0.5f});  // no time piled up while paused

    // Entries scheduled paused for a new target wait for resumeTarget.
    int waiting = 0;
    scheduler->schedule([&](float) { ++waiting; }, &targets[1], 0.0f, true, "w");
    scheduler->update(0.1f);
    EXPECT_EQ(waiting, 0);
    scheduler->resumeTarget(&targets[1]);
    scheduler->update(0.1f);
    EXPECT_EQ(waiting, 1);
}

TEST_F(SchedulerFixture, UnscheduleAllKeepsSystemUpdates) {
    int system = 0, user = 0;
    scheduler->scheduleUpdate(&targets[0], kPrioritySystem, false, [&](float) { ++system; });
    scheduler->scheduleUpdate(&targets[1], 0, false, [&](float) { ++user; });
    scheduler->schedule([&](float) { ++user; }, &targets[2], 0.0f, false, "t");
    // Removes the ordinary update and the timer, while the entry at kPrioritySystem stays and
    // still runs in the next pass.
    scheduler->unscheduleAll();
    scheduler->update(0.1f);
    EXPECT_EQ(system, 1);
    EXPECT_EQ(user, 0);
    EXPECT_FALSE(scheduler->isScheduled("t", &targets[2]));
}
