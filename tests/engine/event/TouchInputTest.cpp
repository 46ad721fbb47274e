/*
 * Feeds finger ids and points into a TouchInput and checks the touch events that come out through
 * the director's dispatcher. A listener set up in the fixture turns each delivered touch into a
 * Seen record, and take() hands over the records so far and empties the store. The input tests
 * drive began, moved, ended or cancelled calls, then compare the records with an expected list and
 * check how many touches are still held. One plain test covers Touch alone, without input or
 * dispatcher.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchInput.h"

using namespace engine;

namespace {

using Code = EventTouch::EventCode;

// What one touch looked like when an event delivered it.
struct Seen {
    // Values are copied out of the Touch instead of keeping its pointer, since the same touch
    // changes its points with the next move.
    Code code;
    int id;
    Vec2 location, previous, start;
};

class TouchInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the dispatcher is fetched, so the pointer kept here is the one in
        // use after it.
        Director::getInstance()->reset();
        dispatcher_ = Director::getInstance()->getEventDispatcher();
        input_ = std::make_unique<TouchInput>(dispatcher_);
        auto* listener = EventListenerTouchAllAtOnce::create();
        // Builds one callback per phase; the code is captured by value, so each record carries the
        // phase of the callback that caught it.
        auto record = [this](Code code) {
            return [this, code](const std::vector<Touch*>& touches, Event*) {
                for (Touch* t : touches) {
                    seen_.push_back({code, t->getId(), t->getLocation(), t->getPreviousLocation(),
                                     t->getStartLocation()});
                }
            };
        };
        listener->onTouchesBegan = record(Code::BEGAN);
        listener->onTouchesMoved = record(Code::MOVED);
        listener->onTouchesEnded = record(Code::ENDED);
        listener->onTouchesCancelled = record(Code::CANCELLED);
        dispatcher_->addEventListenerWithFixedPriority(listener, 1);
    }
    void TearDown() override { Director::getInstance()->reset(); }

    // The input takes parallel arrays with a count; a single finger is passed as the addresses of
    // the two parameters, which last just for the call.
    void began(int id, Vec2 p) { input_->touchesBegan(1, &id, &p); }
    void moved(int id, Vec2 p) { input_->touchesMoved(1, &id, &p); }
    void ended(int id, Vec2 p) { input_->touchesEnded(1, &id, &p); }
    std::vector<Seen> take() {
        std::vector<Seen> out;
        out.swap(seen_);
        return out;
    }

    EventDispatcher* dispatcher_ = nullptr;
    std::unique_ptr<TouchInput> input_;
    std::vector<Seen> seen_;
};

void expectSeen(const std::vector<Seen>& actual, const std::vector<Seen>& expected) {
    // A size mismatch returns from this helper, so the loop can't index past the end of expected;
    // the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].code, expected[i].code);
        EXPECT_EQ(actual[i].id, expected[i].id);
        EXPECT_EQ(actual[i].location, expected[i].location);
        EXPECT_EQ(actual[i].previous, expected[i].previous);
        EXPECT_EQ(actual[i].start, expected[i].start);
    }
}

TEST(TouchTest, MovingKeepsTheStartAndShiftsThePreviousLocation) {
    Touch touch;
    touch.setTouchInfo(3, Vec2(1, 2));
    EXPECT_EQ(touch.getPreviousLocation(), Vec2(1, 2));
    EXPECT_EQ(touch.getDelta(), Vec2(0, 0));
    touch.moveTo(Vec2(4, 6));
    touch.moveTo(Vec2(5, 8));
    EXPECT_EQ(touch.getId(), 3);
    EXPECT_EQ(touch.getStartLocation(), Vec2(1, 2));
    EXPECT_EQ(touch.getPreviousLocation(), Vec2(4, 6));
    // The delta is measured from the previous point, (5,8) - (4,6) = (1,2), not from the start,
    // which would give (4,6).
    EXPECT_EQ(touch.getDelta(), Vec2(1, 2));
}

TEST_F(TouchInputTest, FollowsEachFingerByIdFromBeganToEnded) {
    const int ids[] = {0, 1};
    const Vec2 down[] = {Vec2(10, 10), Vec2(100, 100)};
    input_->touchesBegan(2, ids, down);
    EXPECT_EQ(input_->activeTouchCount(), 2u);
    moved(1, Vec2(110, 90));
    // The lift-off point is a new location: the event reports (12,14), with the last point (10,10)
    // as previous.
    ended(0, Vec2(12, 14));
    EXPECT_EQ(input_->activeTouchCount(), 1u);
    const Vec2 up[] = {Vec2(120, 80)};
    input_->touchesCancelled(1, &ids[1], up);
    EXPECT_EQ(input_->activeTouchCount(), 0u);

    expectSeen(take(), {
                           {Code::BEGAN, 0, Vec2(10, 10), Vec2(10, 10), Vec2(10, 10)},
                           {Code::BEGAN, 1, Vec2(100, 100), Vec2(100, 100), Vec2(100, 100)},
                           {Code::MOVED, 1, Vec2(110, 90), Vec2(100, 100), Vec2(100, 100)},
                           {Code::ENDED, 0, Vec2(12, 14), Vec2(10, 10), Vec2(10, 10)},
                           {Code::CANCELLED, 1, Vec2(120, 80), Vec2(110, 90), Vec2(100, 100)},
                       });
}

TEST_F(TouchInputTest, UnknownIdsAreIgnored) {
    began(0, Vec2(1, 1));
    take();
    moved(7, Vec2(2, 2));
    ended(7, Vec2(2, 2));
    const int ids[] = {7, 0};
    const Vec2 points[] = {Vec2(3, 3), Vec2(4, 4)};
    // An unknown id in a batch is skipped without shifting the pairs: id 0 still gets (4,4), not
    // the (3,3) given for id 7.
    input_->touchesMoved(2, ids, points);
    expectSeen(take(), {{Code::MOVED, 0, Vec2(4, 4), Vec2(1, 1), Vec2(1, 1)}});
    EXPECT_EQ(input_->activeTouchCount(), 1u);
}

TEST_F(TouchInputTest, CancelAllEndsEveryHeldTouch) {
    began(0, Vec2(1, 1));
    began(1, Vec2(2, 2));
    take();
    input_->cancelAll();
    expectSeen(take(), {
                           {Code::CANCELLED, 0, Vec2(1, 1), Vec2(1, 1), Vec2(1, 1)},
                           {Code::CANCELLED, 1, Vec2(2, 2), Vec2(2, 2), Vec2(2, 2)},
                       });
    EXPECT_EQ(input_->activeTouchCount(), 0u);
    input_->cancelAll();
    EXPECT_TRUE(take().empty());
}

TEST_F(TouchInputTest, BeganForAHeldIdCancelsTheStaleTouchFirst) {
    auto* holder = EventListenerTouchOneByOne::create();
    int holderEvents = 0;
    holder->onTouchBegan = [&](Touch*, Event*) { return ++holderEvents == 1; }; // claims only the first touch
    holder->onTouchCancelled = [&](Touch*, Event*) { ++holderEvents; };
    dispatcher_->addEventListenerWithFixedPriority(holder, -1);

    LogCapture capture;
    began(0, Vec2(1, 1));
    began(0, Vec2(5, 5));
    // Exactly one line is logged for the two calls, since only the second one meets a held id.
    EXPECT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(holderEvents, 3); // began, cancelled, began (declined)
    EXPECT_TRUE(holder->claimedTouches().empty());
    expectSeen(take(), {
                           {Code::BEGAN, 0, Vec2(1, 1), Vec2(1, 1), Vec2(1, 1)},
                           {Code::CANCELLED, 0, Vec2(1, 1), Vec2(1, 1), Vec2(1, 1)},
                           {Code::BEGAN, 0, Vec2(5, 5), Vec2(5, 5), Vec2(5, 5)},
                       });
    // The new touch replaced the old one under the same id, so one is held, not two.
    EXPECT_EQ(input_->activeTouchCount(), 1u);
}

} // namespace
