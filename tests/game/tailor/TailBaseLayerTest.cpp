// The step-layer base: its type, its forwards while no room is set, the voice throttle and the purge of
// a finished step's pictures.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "game/tailor/TailorProbes.h"
#include "game/tailor/TailorTestSupport.h"

namespace {

using tailortest::ProbeStep;

// Drives a step layer directly, without a sewing room, to pin down what the base class does by
// itself. A probe step is made for one step type, then asked for its voice lists, its forwards,
// its finish report and its random lines, with time moved on by hand between voice requests. The
// last test lets a step die and looks in the texture cache to see whether its picture went with
// it.
class TailBaseLayerTest : public tailortest::TailorTest {};

TEST_F(TailBaseLayerTest, TypeListsAndForwardsBeforeARoomIsSet) {
    ProbeStep* step = ProbeStep::make(TailBaseLayer::kStepSmooth);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getTailStepType(), TailBaseLayer::kStepSmooth);
    ASSERT_EQ(step->getModelVoices().size(), 11u);
    ASSERT_EQ(step->getWowVoices().size(), 5u);
    EXPECT_EQ(step->getModelVoices().front(), "sound/model/tailor/amazing.mp3");
    EXPECT_EQ(step->getModelVoices().back(), "sound/model/makeup/make it more dramatic.mp3");
    EXPECT_EQ(step->getWowVoices().back(), "sound/model/dressup/wow.mp3");

    EXPECT_EQ(step->getTailorScene(), nullptr);
    EXPECT_FALSE(step->isGuideShown());
    EXPECT_EQ(step->getTailorSceneUILayer(), nullptr);
    // Neither forward has a room to reach, so both calls must simply return. The voice check below
    // also shows that the dress call did not start a line, since that would have used up the
    // throttle.
    step->changeBasketMaterial(3);
    step->changeBasketDress(1, 2, 3);
    EXPECT_TRUE(step->isVoiceReady()) << "without a room the dress forward does nothing at all";
    step->stepFinish(); // no delegate: nothing

    int reports = 0;
    // The delegate receives the step itself as sender along with its type, so one handler can
    // serve several steps.
    step->setFinshStepDelegate([&](engine::Ref* sender, TailBaseLayer::TailStepType type) {
        ++reports;
        EXPECT_EQ(sender, step);
        EXPECT_EQ(type, TailBaseLayer::kStepSmooth);
    });
    step->stepFinish();
    EXPECT_EQ(reports, 1);
}

TEST_F(TailBaseLayerTest, AFreshLayerHasNoStep) {
    // Bare is never initialised with a step type, so it shows the value a layer holds straight
    // after construction.
    struct Bare : TailBaseLayer {};
    engine::RefPtr<Bare> bare = engine::adoptRef(new Bare());
    EXPECT_EQ(bare->getTailStepType(), TailBaseLayer::kStepNone);
}

// One throttle for both lists: a line asked for while the last one's 2.5 s run is dropped, not queued.
TEST_F(TailBaseLayerTest, VoiceLinesShareOneThrottle) {
    ProbeStep* step = ProbeStep::make(TailBaseLayer::kStepMaterial);
    scene()->addChild(step);
    struct Ask {
        float at;  // seconds since the first request
        bool wow;
        bool plays;
    };
    // The line at 0.0 blocks 1.0 and 1.1, and 2.6 is past the 2.5 seconds and plays. If dropped
    // requests restarted the wait, the one at 1.1 would block until 3.6 and 2.6 would fail. The
    // line at 2.6 then blocks 2.7 but not 5.2, which comes 2.6 seconds later.
    const Ask asks[] = {
        {0.0f, false, true},  {1.0f, false, false}, {1.1f, true, false},
        {2.6f, true, true},   {2.7f, false, false}, {5.2f, false, true},
    };
    float now = 0.0f;
    int expectedPlays = 0;
    for (const Ask& ask : asks) {
        // The table holds times since the start while run() takes a duration, so only the
        // difference is played.
        run(ask.at - now);
        now = ask.at;
        const int before = static_cast<int>(effects().size());
        if (ask.wow) {
            step->playRandomModelWowSound(TailBaseLayer::kVoiceDelay);
        } else {
            step->playRandomModelSound(TailBaseLayer::kVoiceDelay);
        }
        expectedPlays += ask.plays ? 1 : 0;
        ASSERT_EQ(static_cast<int>(effects().size()), before + (ask.plays ? 1 : 0)) << "at " << ask.at;
        if (ask.plays) {
            const std::vector<std::string>& list = ask.wow ? step->getWowVoices() : step->getModelVoices();
            // The choice is random, so the test can ask only that the line comes from the list
            // that was requested.
            EXPECT_NE(std::find(list.begin(), list.end(), effects().back()), list.end()) << effects().back();
        }
    }
    EXPECT_EQ(static_cast<int>(effects().size()), expectedPlays);
}

TEST_F(TailBaseLayerTest, AFinishedStepFreesThePicturesOnlyItUsed) {
    // The picture is written just for this test, so no other sprite can be holding its texture.
    const std::string own = writePicture("own.png", 8, 8, gltest::kRed);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    {
        engine::RefPtr<ProbeStep> step = ProbeStep::make(TailBaseLayer::kStepCut);
        step->addToContentLayer(engine::Sprite::create(own), 0);
        frame(); // the step and its picture outlive the frame only through the holder
        // Without this check the test would also pass if the picture had never been loaded. The
        // step dies at the closing brace, when its holder goes.
        ASSERT_NE(cache->getTextureForKey(own), nullptr);
    }
    EXPECT_EQ(cache->getTextureForKey(own), nullptr);
}

} // namespace
