/*
 * Swaps shared engine state for test settings before each layout test and puts it back afterwards.
 * The resource root and search paths are saved first, since the singleton outlives the test, and
 * audio goes to a recorder until a null backend replaces it.
 */
#include "LayoutTestSupport.h"

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/HeadlessGLView.h"
#include "support/GLTestSupport.h"

namespace layouttest {

using namespace engine;

void LayoutTest::SetUp() {
    FileUtils* files = FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getSearchPaths();
    files->setResourceRoot(LAYOUT_FIXTURE_DIR);
    files->setSearchPaths({"ui", "sound"});
    auto backend = std::make_unique<RecordingAudioBackend>();
    // Taken before the move below empties the unique_ptr; the pointer is valid until TearDown
    // installs another backend.
    audio = backend.get();
    AudioEngine::getInstance()->setBackend(std::move(backend));
    director->reset();
    scene = Scene::create();
    director->runWithScene(scene);
    director->step(0.0f);
}

void LayoutTest::TearDown() {
    director->reset();
    scene = nullptr;
    AudioEngine::getInstance()->setBackend(std::make_unique<NullAudioBackend>());
    FileUtils::getInstance()->setResourceRoot(savedRoot_);
    FileUtils::getInstance()->setSearchPaths(savedPaths_);
}

void LayoutTest::frames(int count, float dt) {
    for (int i = 0; i < count; ++i) director->step(dt);
}

bool haveGL() {
    HeadlessGLView* view = gltest::sharedView();
    // Skips the call when the view is already set, so tests can ask repeatedly.
    if (view && Director::getInstance()->getOpenGLView() != view)
        Director::getInstance()->setOpenGLView(view);
    return view != nullptr;
}

} // namespace layouttest
