/*
 * Plays a one-second fade from a red scene through blue to a green one and reads the middle pixel
 * along the way. Time moves just by what step() is given, so each mix can be worked out
 * beforehand, and step(0.0f) processes a frame without advancing the fade.
 */
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/TransitionFade.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace drawtest;

namespace {

class TransitionFadeTest : public GLTest {};

// A scene filled with one colour that counts its enter-transition-finished hooks.
class ColourScene : public Scene {
public:
    static ColourScene* create(const Color4B& color) {
        auto* scene = new ColourScene();
        scene->init();
        scene->addChild(LayerColor::create(color));
        scene->autorelease();
        return scene;
    }
    void onEnterTransitionDidFinish() override {
        ++enterFinished;
        Scene::onEnterTransitionDidFinish();
    }
    int enterFinished = 0;
};

TEST_F(TransitionFadeTest, FadesThroughTheColourAndHandsOverOnce) {
    Director* director = Director::getInstance();
    // These handles keep both scenes alive after the director has let go of them, so they can
    // still be inspected at the end.
    RefPtr<ColourScene> out(ColourScene::create(kRed));
    RefPtr<ColourScene> in(ColourScene::create(kGreen));
    director->runWithScene(out);
    director->step(0.0f);
    EXPECT_COLOR_NEAR(pixel(320, 480), kRed);

    RefPtr<TransitionFade> fade(TransitionFade::create(1.0f, in, Color3B(0, 0, 255)));
    ASSERT_TRUE(fade);
    director->replaceScene(fade);
    director->step(0.0f);
    EXPECT_EQ(director->getRunningScene(), fade.get());
    EXPECT_COLOR_NEAR(pixel(320, 480), kRed) << "the fade starts clear over the outgoing scene";

    // A quarter of the total is half of the fade-out, so blue at half opacity lies over red: about
    // 128 of each.
    director->step(0.25f);
    Color4B quarter = pixel(320, 480);
    EXPECT_NEAR(quarter.r, 128, 4) << "half way to the colour over the outgoing scene";
    EXPECT_NEAR(quarter.b, 128, 4);
    EXPECT_EQ(quarter.g, 0);

    director->step(0.25f);
    EXPECT_COLOR_NEAR(pixel(320, 480), kBlue) << "midway the screen is the fade colour";
    EXPECT_COLOR_NEAR(pixel(1, 958), kBlue);

    director->step(0.25f);
    Color4B threeQuarters = pixel(320, 480);
    EXPECT_NEAR(threeQuarters.g, 128, 4) << "the incoming scene shows through the fading colour";
    EXPECT_NEAR(threeQuarters.b, 128, 4);
    EXPECT_EQ(threeQuarters.r, 0);
    EXPECT_EQ(in->enterFinished, 0);

    // The steps now add up to 1.0, the full duration; the zero step after it gives the director a
    // frame to complete the handover.
    director->step(0.25f);
    director->step(0.0f);
    EXPECT_EQ(director->getRunningScene(), in.get());
    EXPECT_COLOR_NEAR(pixel(320, 480), kGreen);
    EXPECT_EQ(in->enterFinished, 1);
    EXPECT_TRUE(out->isVisible()) << "the outgoing scene is left visible for a later return";
    director->step(0.1f);
    EXPECT_EQ(in->enterFinished, 1);
    EXPECT_EQ(fade->getFadeLayer(), nullptr);
}

TEST_F(TransitionFadeTest, NullSceneGivesNull) { EXPECT_EQ(TransitionFade::create(1.0f, nullptr), nullptr); }

} // namespace
