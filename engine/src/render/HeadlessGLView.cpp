/*
 * Provides a GL ES 2 view without a window, drawing into an EGL pbuffer on Mesa's surfaceless
 * platform. init() takes the shared display, then picks a config, creates the context and makes a
 * surface current, in that order because each step needs the one before. Resizing swaps the
 * pbuffer but keeps the context. end() undoes whatever was set up, and serves failed starts as
 * well as the destructor.
 */
#include "engine/render/HeadlessGLView.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace engine {
namespace {

// Every view shares Mesa's one surfaceless display; it is terminated when the last view ends.
int& displayUsers() {
    static int users = 0;
    return users;
}

// The user count goes up only on success, so a caller that gets EGL_NO_DISPLAY must not call
// releaseDisplay(). The entry point belongs to an EGL extension and is therefore looked up at run
// time.
EGLDisplay acquireDisplay() {
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return EGL_NO_DISPLAY;
    EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) return EGL_NO_DISPLAY;
    if (displayUsers() == 0) {
        EGLint major = 0, minor = 0;
        if (!eglInitialize(display, &major, &minor)) return EGL_NO_DISPLAY;
    }
    ++displayUsers();
    return display;
}

// eglTerminate() acts on the display as a whole and would take the contexts of other views with
// it, so it waits for the last user.
void releaseDisplay(EGLDisplay display) {
    if (--displayUsers() == 0) {
        eglTerminate(display);
        eglReleaseThread();
    }
}

} // namespace

HeadlessGLView* HeadlessGLView::create(const std::string& title, int width, int height) {
    auto* view = new HeadlessGLView();
    if (!view->init(title, width, height)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

HeadlessGLView::~HeadlessGLView() { end(); }

bool HeadlessGLView::init(const std::string& title, int width, int height) {
    viewName_ = title;
    if (width <= 0 || height <= 0) {
        ENGINE_LOG_ERROR("glview", "cannot make a %dx%d headless view", width, height);
        return false;
    }
    EGLDisplay display = acquireDisplay();
    if (display == EGL_NO_DISPLAY) {
        ENGINE_LOG_ERROR("glview", "no surfaceless EGL display (error 0x%04X)", eglGetError());
        return false;
    }
    // Stored at once, because end() returns early without a display_ and would then not give back
    // the user counted by acquireDisplay().
    display_ = display;

    GLContextAttrs attrs = getGLContextAttrs();
    const EGLint configAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                    EGL_RED_SIZE, attrs.redBits, EGL_GREEN_SIZE, attrs.greenBits,
                                    EGL_BLUE_SIZE, attrs.blueBits, EGL_ALPHA_SIZE, attrs.alphaBits,
                                    EGL_DEPTH_SIZE, attrs.depthBits, EGL_STENCIL_SIZE, attrs.stencilBits,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig() also succeeds when nothing matches, so the count has to be checked too.
    // The requested bit sizes are minimums; the config may have more.
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) {
        ENGINE_LOG_ERROR("glview", "no EGL config with RGBA %d%d%d%d, depth %d, stencil %d", attrs.redBits,
                         attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits, attrs.stencilBits);
        end();
        return false;
    }
    config_ = config;

    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        ENGINE_LOG_ERROR("glview", "cannot create a GL ES 2 context (error 0x%04X)", eglGetError());
        end();
        return false;
    }
    context_ = context;
    if (!createSurface(width, height)) {
        end();
        return false;
    }
    // Calls the base version on purpose: the view is ready by now, so its own setFrameSize() would
    // build a second pbuffer.
    GLView::setFrameSize(static_cast<float>(width), static_cast<float>(height));
    applyViewport();
    return true;
}

// Sets surface_ only once the new surface is current. On failure the surface made here is
// destroyed and surface_ is left untouched, so callers need not clean it up.
bool HeadlessGLView::createSurface(int width, int height) {
    const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display_, static_cast<EGLConfig>(config_), surfaceAttribs);
    if (surface == EGL_NO_SURFACE) {
        ENGINE_LOG_ERROR("glview", "cannot create a %dx%d pbuffer (error 0x%04X)", width, height, eglGetError());
        return false;
    }
    if (!eglMakeCurrent(display_, surface, surface, static_cast<EGLContext>(context_))) {
        ENGINE_LOG_ERROR("glview", "cannot make the context current (error 0x%04X)", eglGetError());
        eglDestroySurface(display_, surface);
        return false;
    }
    surface_ = surface;
    return true;
}

bool HeadlessGLView::isOpenGLReady() const { return context_ != nullptr && surface_ != nullptr; }

// EGL has one current context per thread, so with several views this must run before GL calls
// meant for this one.
void HeadlessGLView::makeCurrent() {
    if (!isOpenGLReady()) return;
    eglMakeCurrent(display_, surface_, surface_, static_cast<EGLContext>(context_));
}

void HeadlessGLView::swapBuffers() {
    // A pbuffer has a single buffer; finishing keeps frame timing honest for benchmarks.
    if (isOpenGLReady()) glFinish();
}

// A pbuffer cannot be resized, so a new one replaces it. GL objects belong to the context and
// survive, but the drawn picture does not carry over. Sizes are cut to whole pixels; if that
// leaves 0, or the view is not ready, only the recorded frame size changes.
void HeadlessGLView::setFrameSize(float width, float height) {
    int w = static_cast<int>(width), h = static_cast<int>(height);
    if (!isOpenGLReady() || w <= 0 || h <= 0) {
        GLView::setFrameSize(width, height);
        return;
    }
    EGLSurface old = surface_;
    surface_ = nullptr;
    if (!createSurface(w, h)) {
        // The old surface was kept alive for this case: the view goes on with it and with its
        // former frame size.
        surface_ = old;
        makeCurrent();
        return;
    }
    eglDestroySurface(display_, old);
    GLView::setFrameSize(width, height);
    // Needed when no design resolution is set, since the base class then updates the viewport
    // without telling GL.
    applyViewport();
}

// May be called repeatedly: display_ is cleared at the end, so a second call returns at once and
// the shared display is released just once per view.
void HeadlessGLView::end() {
    if (!display_) return;
    // EGL puts off destroying a surface or context while it is current, so both are detached
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface_) eglDestroySurface(display_, surface_);
    if (context_) eglDestroyContext(display_, static_cast<EGLContext>(context_));
    surface_ = nullptr;
    context_ = nullptr;
    config_ = nullptr;
    releaseDisplay(display_);
    display_ = nullptr;
}

} // namespace engine
