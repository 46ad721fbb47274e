/*
 * Makes the GL view through a replaceable creator function and falls back to a headless view while
 * none is set.
 */
#include "engine/app/GLViewFactory.h"

#include "engine/core/Log.h"
#include "engine/render/HeadlessGLView.h"

namespace engine {
namespace {

GLViewFactory::Creator& creatorSlot() {
    static GLViewFactory::Creator creator;
    return creator;
}

} // namespace

void GLViewFactory::setCreator(Creator creator) {
    creatorSlot() = std::move(creator);
}

// A creator that returns null is not followed by the headless fallback: the failure is logged and
// the caller gets null.
GLView* GLViewFactory::create(const std::string& title) {
    GLView* view = creatorSlot() ? creatorSlot()(title) : HeadlessGLView::create(title);
    if (view == nullptr) ENGINE_LOG_ERROR("glview", "no GL view could be made for \"%s\"", title.c_str());
    return view;
}

} // namespace engine
