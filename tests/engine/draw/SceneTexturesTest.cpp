// A scene's pictures leave the texture cache when the scene leaves the stage, and not before.
#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/TransitionFade.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace drawtest;

namespace {

class SceneTexturesTest : public GLTest {
protected:
    // A scene showing the cached picture `name`.
    Scene* sceneShowing(const std::string& name) {
        Scene* scene = Scene::create();
        scene->addChild(Sprite::create(writePicture(name, 8, 8, kRed)));
        return scene;
    }
    bool cached(const std::string& name) {
        return TextureCache::getInstance()->getTextureForKey(scratchFolder() + name) != nullptr;
    }
};

} // namespace

TEST_F(SceneTexturesTest, AReplacedScenesPicturesLeaveTheCacheAtTheEndOfTheSwitchFrame) {
    Director* director = Director::getInstance();
    director->runWithScene(sceneShowing("first.png"));
    step();
    const std::size_t textures = Texture2D::getLiveCount();  // first.png among them
    // The next scene shows a picture of its own and one the first also showed: that one stays.
    Scene* next = sceneShowing("second.png");
    next->addChild(Sprite::create(scratchFolder() + "first.png"));
    director->replaceScene(next);
    ASSERT_TRUE(cached("first.png"));
    step();
    EXPECT_TRUE(cached("first.png"));
    EXPECT_TRUE(cached("second.png"));

    // A picture someone else holds stays too.
    RefPtr<Texture2D> held = TextureCache::getInstance()->addImage(scratchFolder() + "second.png");
    director->replaceScene(sceneShowing("third.png"));
    step();
    EXPECT_FALSE(cached("first.png"));
    EXPECT_TRUE(cached("second.png"));
    EXPECT_TRUE(cached("third.png"));
    // Once let go, it goes at the next change; an empty scene leaves none of the three.
    held = nullptr;
    director->replaceScene(Scene::create());
    step();
    EXPECT_FALSE(cached("second.png"));
    EXPECT_FALSE(cached("third.png"));
    EXPECT_EQ(Texture2D::getLiveCount(), textures - 1);
}

TEST_F(SceneTexturesTest, ACoveredSceneKeepsItsPicturesAndATransitionHoldsThemUntilItEnds) {
    Director* director = Director::getInstance();
    director->runWithScene(sceneShowing("below.png"));
    step();
    director->pushScene(sceneShowing("above.png"));
    step();
    EXPECT_TRUE(cached("below.png")) << "the covered scene comes back";
    director->popScene();
    step();
    EXPECT_FALSE(cached("above.png"));
    EXPECT_TRUE(cached("below.png"));

    director->replaceScene(TransitionFade::create(0.5f, sceneShowing("after.png")));
    step(10);
    EXPECT_TRUE(cached("below.png")) << "the transition still draws it";
    step(30);
    EXPECT_FALSE(cached("below.png"));
    EXPECT_TRUE(cached("after.png"));
}
