#include "engine/app/SdlGLView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {
namespace {

constexpr const char* kTag = "sdlview";
const Size kDefaultDesign(640, 960);
constexpr int kMouseFinger = 0;

enum MousePhase { kMouseDown, kMouseMove, kMouseUp };

SDL_Window* asWindow(void* window) {
    return static_cast<SDL_Window*>(window);
}

void dispatchBackKey(bool pressed) {
    EventKeyboard event(KeyCode::KEY_BACK, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace

SdlGLView::SdlGLView() : touchInput_(Director::getInstance()->getEventDispatcher()) {}

SdlGLView* SdlGLView::create(const std::string& title) {
    return createWithSize(title, 0, 0);
}

SdlGLView* SdlGLView::createWithSize(const std::string& title, int width, int height) {
    auto* view = new SdlGLView();
    if (!view->init(title, width, height)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

SdlGLView::~SdlGLView() {
    end();
}

Size SdlGLView::fitWindowSize(const Size& design, float displayHeight, float fraction) {
    if (design.height <= 0.0f || displayHeight <= 0.0f) return design;
    float scale = std::min(1.0f, displayHeight * fraction / design.height);
    return Size(std::floor(design.width * scale), std::floor(design.height * scale));
}

Vec2 SdlGLView::windowToDesign(const GLView& view, const Size& windowSize, float x, float y) {
    const Size& frame = view.getFrameSize();
    // On dense screens the drawable has more pixels than the window has units.
    float unitX = windowSize.width > 0.0f ? frame.width / windowSize.width : 1.0f;
    float unitY = windowSize.height > 0.0f ? frame.height / windowSize.height : 1.0f;
    float pixelX = x * unitX;
    float pixelY = frame.height - y * unitY; // the viewport counts from the bottom
    const Rect& viewport = view.getViewportRect();
    float scaleX = view.getScaleX() > 0.0f ? view.getScaleX() : 1.0f;
    float scaleY = view.getScaleY() > 0.0f ? view.getScaleY() : 1.0f;
    return Vec2((pixelX - viewport.origin.x) / scaleX, (pixelY - viewport.origin.y) / scaleY);
}

bool SdlGLView::init(const std::string& title, int width, int height) {
    viewName_ = title;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENGINE_LOG_ERROR(kTag, "SDL video cannot start: %s", SDL_GetError());
        return false;
    }
    videoInitialised_ = true;

    if (width <= 0 || height <= 0) {
        SDL_Rect display{0, 0, 0, 0};
        float displayHeight = SDL_GetDisplayBounds(0, &display) == 0 ? static_cast<float>(display.h) : 0.0f;
        Size fitted = fitWindowSize(kDefaultDesign, displayHeight);
        width = static_cast<int>(fitted.width);
        height = static_cast<int>(fitted.height);
    }

    GLContextAttrs attrs = getGLContextAttrs();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        ENGINE_LOG_ERROR(kTag, "cannot open a %dx%d window: %s", width, height, SDL_GetError());
        end();
        return false;
    }
    context_ = SDL_GL_CreateContext(asWindow(window_));
    if (context_ == nullptr) {
        ENGINE_LOG_ERROR(kTag, "no OpenGL ES 2.0 context: %s", SDL_GetError());
        end();
        return false;
    }
    SDL_GL_MakeCurrent(asWindow(window_), context_);
    // The host paces frames at the director's interval; waiting for the display as well would halve it.
    SDL_GL_SetSwapInterval(0);

    int pixelsWide = 0, pixelsHigh = 0;
    SDL_GL_GetDrawableSize(asWindow(window_), &pixelsWide, &pixelsHigh);
    GLView::setFrameSize(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    return true;
}

bool SdlGLView::isOpenGLReady() const {
    return window_ != nullptr && context_ != nullptr;
}

void SdlGLView::makeCurrent() {
    if (isOpenGLReady()) SDL_GL_MakeCurrent(asWindow(window_), context_);
}

void SdlGLView::swapBuffers() {
    if (!isOpenGLReady()) return;
    if (capture_ != nullptr) {
        *capture_ = readPixels(0, 0, static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height));
        capture_ = nullptr;
    }
    SDL_GL_SwapWindow(asWindow(window_));
}

void SdlGLView::end() {
    touchInput_.cancelAll();
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(asWindow(window_));
        window_ = nullptr;
    }
    if (videoInitialised_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoInitialised_ = false;
    }
}

Size SdlGLView::windowSize() const {
    int width = 0, height = 0;
    if (window_ != nullptr) SDL_GetWindowSize(asWindow(window_), &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void SdlGLView::pollEvents() {
    if (!isOpenGLReady()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                Director::getInstance()->end();
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(event.window.event);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    handleMouse(kMouseDown, event.button.x, event.button.y);
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) handleMouse(kMouseMove, event.motion.x, event.motion.y);
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    handleMouse(kMouseUp, event.button.x, event.button.y);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
                    event.key.repeat == 0) {
                    dispatchBackKey(event.type == SDL_KEYDOWN);
                }
                break;
            default:
                break;
        }
        // A handler may have closed the window.
        if (!isOpenGLReady()) return;
    }
}

void SdlGLView::handleWindowEvent(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE:
            Director::getInstance()->end();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int pixelsWide = 0, pixelsHigh = 0;
            SDL_GL_GetDrawableSize(asWindow(window_), &pixelsWide, &pixelsHigh);
            GLView::setFrameSize(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
            applyViewport();
            break;
        }
        default:
            break;
    }
}

void SdlGLView::handleMouse(int phase, int x, int y) {
    const int ids[] = {kMouseFinger};
    const Vec2 points[] = {windowToDesign(*this, windowSize(), static_cast<float>(x), static_cast<float>(y))};
    switch (phase) {
        case kMouseDown:
            mouseDown_ = true;
            touchInput_.touchesBegan(1, ids, points);
            break;
        case kMouseMove:
            touchInput_.touchesMoved(1, ids, points);
            break;
        default:
            mouseDown_ = false;
            touchInput_.touchesEnded(1, ids, points);
            break;
    }
}

void SdlGLView::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    mouseDown_ = false;
    touchInput_.cancelAll();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void SdlGLView::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

} // namespace engine
