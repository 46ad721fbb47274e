/*
 * Brings the demo up and pauses it while it is in the background, all through the shared Director
 * and AudioEngine. Launching makes sure there is a view, then sets the design size and frame
 * interval, and only then runs the scene, because DemoLayer places its nodes by the Director's
 * visible area. The two background calls are a pair: what one stops, the other starts again.
 */
#include "DemoApp.h"

#include "DemoLayer.h"
#include "engine/app/GLViewFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/render/GLView.h"
#include "engine/render/ResolutionPolicy.h"
#include "engine/scene/Director.h"

namespace host {

bool DemoApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    // A view that is already set is kept; failing to make one ends the launch before any scene is
    // built.
    if (director->getOpenGLView() == nullptr) {
        engine::GLView* view = engine::GLViewFactory::create(kTitle);
        if (view == nullptr) return false;
        director->setOpenGLView(view);
    }
    director->getOpenGLView()->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::NO_BORDER);
    director->setAnimationInterval(1.0 / 60.0);
    director->runWithScene(DemoLayer::scene());
    ENGINE_LOG_INFO("demo", "launched");
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::getInstance()->pauseAllEffects();
    ENGINE_LOG_INFO("demo", "entered the background");
}

void DemoApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::AudioEngine::getInstance()->resumeAllEffects();
    ENGINE_LOG_INFO("demo", "back in the foreground");
}

} // namespace host
