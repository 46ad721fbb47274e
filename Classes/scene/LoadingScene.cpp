/*
 * Reports to SceneController whether the resources of a scene change are ready. init reports them
 * complete straight away; the first loadRes withdraws that, and loadCallback reports completion
 * again once as many pictures have come back as were asked for.
 */
#include "scene/LoadingScene.h"

#include "engine/core/RefPtr.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "scene/SceneController.h"

LoadingScene* LoadingScene::create() {
    auto* scene = new LoadingScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool LoadingScene::init() {
    if (!engine::Scene::init()) return false;
    SceneController::getInstance()->loadingComplete();
    return true;
}

void LoadingScene::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
    // Waiting for the end of the transition keeps the sweep out of the time when two scenes are on
    // screen.
    engine::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void LoadingScene::addLoadingLayer(engine::Node* node) {
    if (node == nullptr || node->getParent() != nullptr) return;
    addChild(node);
}

void LoadingScene::loadRes(const std::string& file) {
    // resLoading goes out once per scene, ahead of its first request, to undo the report made in
    // init.
    if (!loadingStarted_) {
        loadingStarted_ = true;
        SceneController::getInstance()->resLoading();
    }
    ++requested_;
    // The scene is kept alive until its pictures are in, so the callback never outlives it.
    engine::RefPtr<LoadingScene> keep(this);
    engine::Director::getInstance()->getTextureCache()->addImageAsync(
        file, [keep](engine::Texture2D* texture) { keep->loadCallback(texture); });
}

void LoadingScene::loadCallback(engine::Texture2D* /*texture*/) {
    // The texture isn't looked at, so a call without a picture counts too and can't hold up the
    // change. With two requests the first call gives 1 of 2 and the second, 2 of 2, reports
    // completion.
    ++loaded_;
    if (loaded_ >= requested_) SceneController::getInstance()->loadingComplete();
}
