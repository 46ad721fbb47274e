#include <gtest/gtest.h>

#include <functional>

#include "ActionTestSupport.h"
#include "engine/action/Actions.h"

namespace engine {
namespace {

using testing::ActionFixture;
using testing::Probe;

using EaseTest = ActionFixture;

struct EaseCase {
    const char* name;
    std::function<ActionEase*(ActionInterval*)> make;
    float half;         // the eased time at t = 0.5
    float reverseHalf;  // the same for its reverse
};

TEST_F(EaseTest, CurvesAtStartMiddleAndEnd) {
    const EaseCase cases[] = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 0.25f, 0.70710678f},
        {"EaseIn 3", [](ActionInterval* a) { return EaseIn::create(a, 3); }, 0.125f, 0.79370053f},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 0.70710678f, 0.25f},
        {"EaseInOut 2", [](ActionInterval* a) { return EaseInOut::create(a, 2); }, 0.5f, 0.5f},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, -0.0876975f, 1.0876975f},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, 1.0876975f, -0.0876975f},
        {"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, 0.5f, 0.5f},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, 0.29289322f, 0.70710678f},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, 0.70710678f, 0.29289322f},
        {"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 0.5f, 0.5f},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 0.03125f, 0.96875f},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 0.96875f, 0.03125f},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 0.5f, 0.5f},
        {"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); }, -0.015625f, 1.015625f},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 1.015625f, -0.015625f},
        {"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); }, 0.5f, 0.5f},
        {"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, 0.234375f, 0.765625f},
        {"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, 0.765625f, 0.234375f},
        {"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); }, 0.5f, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* probe = Probe::create(1);
        ActionEase* ease = c.make(probe);
        ASSERT_NE(ease, nullptr);
        run(ease);
        tick(0);
        tick(0.5f, 2);
        ASSERT_EQ(probe->updates.size(), 3u);
        EXPECT_EQ(probe->updates[0], 0.0f);
        EXPECT_NEAR(probe->updates[1], c.half, 1e-5f);
        EXPECT_EQ(probe->updates[2], 1.0f);

        // The reverse eases the reversed action with the mirrored curve.
        ActionEase* back = ease->reverse();
        ASSERT_NE(back, nullptr);
        EXPECT_NEAR(back->easeTime(0.5f), c.reverseHalf, 1e-5f);
        EXPECT_EQ(back->easeTime(1.0f), 1.0f);
    }
}

// At t = 0.5 every in-out curve gives 0.5; a quarter of the way in tells them apart.
TEST_F(EaseTest, InOutCurvesAtAQuarter) {
    Probe* p = Probe::create(1);
    const std::pair<ActionEase*, float> cases[] = {
        {EaseInOut::create(p, 2), 0.125f},
        {EaseBackInOut::create(p), -0.0996818f},
        {EaseSineInOut::create(p), 0.1464466f},
        {EaseExponentialInOut::create(p), 0.015625f},
        {EaseElasticInOut::create(p), 0.0119694f},
        {EaseBounceInOut::create(p), 0.1171875f},
    };
    for (const auto& [ease, expected] : cases) EXPECT_NEAR(ease->easeTime(0.25f), expected, 1e-5f);
}

TEST_F(EaseTest, InAndOutMirrorEachOther) {
    auto* in = EaseSineIn::create(DelayTime::create(1));
    auto* out = EaseSineOut::create(DelayTime::create(1));
    for (float t : {0.1f, 0.3f, 0.7f}) EXPECT_NEAR(in->easeTime(t), 1.0f - out->easeTime(1.0f - t), 1e-6f);
}

TEST_F(EaseTest, EasedMoveOvershootsAndSettles) {
    node_->setPosition(0, 0);
    run(EaseBackOut::create(MoveBy::create(1, {100, 0})));
    float farthest = 0;
    for (int i = 0; i < 60; ++i) {
        tick(1.0f / 60);
        farthest = std::max(farthest, node_->getPositionX());
    }
    EXPECT_GT(farthest, 105.0f);
    EXPECT_EQ(node_->getPositionX(), 100.0f);
}

} // namespace
} // namespace engine
