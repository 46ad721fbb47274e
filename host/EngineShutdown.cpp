/*
 * Takes the engine down step by step, from the running scenes to the view they were drawn in.
 */
#include "EngineShutdown.h"

#include "engine/app/GLViewFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/RefPtr.h"
#include "engine/draw/Label.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLView.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace host {

void shutDownEngine() {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::AudioEngine::getInstance()->end();
    // This reference keeps the view alive after the director lets go of it, so end() can still be
    // called last.
    engine::RefPtr<engine::GLView> view = director->getOpenGLView();
    if (view && view->isOpenGLReady()) {
        // GL deletes objects from whichever context is current, so this must come before the
        // caches go.
        view->makeCurrent();
        engine::Label::purgeCachedFonts();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::GLProgramCache::destroyInstance();
    }
    director->setOpenGLView(nullptr);
    if (view) view->end();
    engine::GLViewFactory::setCreator({});
}

} // namespace host
