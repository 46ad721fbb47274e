// Drawing into a render texture from a queued custom command, and stamps flushed one by one inside it:
// what the painting canvases rely on.
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/action/FadeTo.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace drawtest;

namespace {

class RenderTextureCommandTest : public GLTest {};

Sprite* squareAt(Color4B color, float x, float y, int size = 4) {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(size, size, color));
    sprite->setPosition(x, y);
    return sprite;
}

// The custom command is queued between frames and runs with the next flush, before what is queued after it.
TEST_F(RenderTextureCommandTest, AQueuedCommandDrawsIntoATargetInQueueOrder) {
    RefPtr<RenderTexture> target(RenderTexture::create(16, 16));
    RefPtr<Sprite> first(squareAt(kRed, 8, 8, 8));
    renderer()->addCommand(CustomCommand(0.0f, [target, first, this] {
        target->begin();
        first->visit(renderer(), Mat4::IDENTITY, 0);
        target->end();
    }));
    RefPtr<Image> before(target->newImage());
    EXPECT_COLOR_NEAR(imagePixel(before, 8, 8), kClear) << "queued, not drawn";

    // The target's own picture, drawn on screen in the same flush, already shows the command's drawing.
    target->setPosition(100, 100);
    drawFrame(target.get());
    EXPECT_COLOR_NEAR(pixel(100, 100), kRed);
    EXPECT_COLOR_NEAR(pixel(110, 100), kBlack);

    // Queued before a later drawing into the same target, it is drawn first.
    RefPtr<Sprite> second(squareAt(kGreen, 8, 8, 2));
    renderer()->addCommand(CustomCommand(0.0f, [target, this] {
        target->begin();
        squareAt(kBlue, 8, 8, 8)->visit(renderer(), Mat4::IDENTITY, 0);
        target->end();
    }));
    target->begin();
    second->visit(renderer(), Mat4::IDENTITY, 0);
    target->end();
    RefPtr<Image> after(target->newImage());
    EXPECT_COLOR_NEAR(imagePixel(after, 8, 8), kGreen);
    EXPECT_COLOR_NEAR(imagePixel(after, 5, 5), kBlue);
}

// Each flush inside a target issues what is queued at once, so a drawing after it can depend on it.
TEST_F(RenderTextureCommandTest, FlushesInsideATargetDrawAtOnce) {
    RefPtr<RenderTexture> target(RenderTexture::create(16, 16));
    RefPtr<Sprite> square(squareAt(kRed, 4, 4));
    target->begin();
    square->visit(renderer(), Mat4::IDENTITY, 0);
    renderer()->flush();
    RefPtr<Image> midway(target->newImage());
    square->setPosition(12, 12);
    square->visit(renderer(), Mat4::IDENTITY, 0);
    renderer()->flush();
    target->end();
    EXPECT_COLOR_NEAR(imagePixel(midway, 4, 16 - 1 - 4), kRed);
    EXPECT_COLOR_NEAR(imagePixel(midway, 12, 16 - 1 - 12), kClear);
    RefPtr<Image> done(target->newImage());
    EXPECT_COLOR_NEAR(imagePixel(done, 12, 16 - 1 - 12), kRed);
}

// Blend {zero, zero} clears what it covers, also right after a draw with another blend.
TEST_F(RenderTextureCommandTest, AZeroZeroBlendIsAppliedAfterAnyOtherBlend) {
    RefPtr<RenderTexture> target(RenderTexture::create(16, 16));
    target->clear(0, 0, 1, 1);
    RefPtr<Sprite> fade(squareAt(kWhite, 4, 8));
    fade->setOpacity(128);
    fade->setBlendFunc(BlendFunc{BlendFunc::kZero, BlendFunc::kSrcAlpha});
    RefPtr<Sprite> clear(squareAt(kWhite, 12, 8));
    clear->setBlendFunc(BlendFunc{BlendFunc::kZero, BlendFunc::kZero});
    for (Sprite* sprite : {fade.get(), clear.get()}) {
        target->begin();
        sprite->visit(renderer(), Mat4::IDENTITY, 0);
        target->end();
    }
    RefPtr<Image> image(target->newImage());
    EXPECT_COLOR_NEAR(imagePixel(image, 4, 8), Color4B(0, 0, 128, 128));
    EXPECT_COLOR_NEAR(imagePixel(image, 12, 8), kClear);
}

// Its picture is drawn by the render texture, not as a child, yet acts with it on stage.
TEST_F(RenderTextureCommandTest, ActionsOnThePictureRunWhileTheRenderTextureIsOnStage) {
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->step(0.0f);
    RefPtr<RenderTexture> target(RenderTexture::create(8, 8));
    Sprite* picture = target->getSprite();
    picture->runAction(FadeTo::create(1.0f, 0));
    director->step(0.5f);
    EXPECT_EQ(picture->getOpacity(), 255) << "off stage: paused";
    scene->addChild(target.get());
    EXPECT_TRUE(picture->isRunning());
    director->step(0.5f);
    EXPECT_NEAR(picture->getOpacity(), 128, 2);
    target->removeFromParentAndCleanup(true);
    EXPECT_FALSE(picture->isRunning());
    EXPECT_EQ(picture->getNumberOfRunningActions(), 0u) << "cleaned up with it";
}

} // namespace
