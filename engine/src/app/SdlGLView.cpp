/*
 * Runs an SDL window with an OpenGL ES 2.0 context as the engine's view. The create functions lead
 * through make() to init(), which starts SDL video, opens the window and takes the frame size from
 * the drawable. pollEvents() then feeds SDL events to handleEvent(), which passes pointer input to
 * touches_, back keys to the event dispatcher and window changes to the application. Points arrive
 * in window units and become design coordinates in windowToDesign(). end() undoes the setup, both
 * after a failed init() and on destruction.
 */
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
const Size kDefaultScreen(640, 960);

SDL_Window* asWindow(void* window) {
    return static_cast<SDL_Window*>(window);
}

bool ctrlHeld() {
    return (SDL_GetModState() & KMOD_CTRL) != 0;
}

// Wheel steps away from the user, whichever way the system scrolls.
float wheelSteps(const SDL_MouseWheelEvent& wheel) {
    // preciseY carries fractions of a step from smooth wheels and touchpads; when it is zero the
    // whole-step count is used.
    float steps = wheel.preciseY != 0.0f ? wheel.preciseY : static_cast<float>(wheel.y);
    return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
}

// From SDL 2.26 on, the event itself holds the pointer position at the time of the scroll. Older
// versions can only be asked for the current one.
Vec2 wheelPointer(const SDL_MouseWheelEvent& wheel) {
#if SDL_VERSION_ATLEAST(2, 26, 0)
    return Vec2(static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY));
#else
    (void)wheel;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return Vec2(static_cast<float>(x), static_cast<float>(y));
#endif
}

// The event lives on the stack, so it is valid only while dispatchEvent() runs.
void dispatchBackKey(bool pressed) {
    EventKeyboard event(KeyCode::KEY_BACK, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

} // namespace

// The conversion asks for the window size on every call, so points stay right after a resize. The
// lambda holds this, which works because touches_ is a member and goes away with the view.
SdlGLView::SdlGLView()
    : touches_(Director::getInstance()->getEventDispatcher(),
               [this](float x, float y) { return windowToDesign(*this, windowSize(), x, y); }) {}

SdlGLView* SdlGLView::create(const std::string& title) {
    return make(title, static_cast<int>(kDefaultScreen.width), static_cast<int>(kDefaultScreen.height), true);
}

SdlGLView* SdlGLView::createForScreen(const std::string& title, int width, int height) {
    return make(title, width, height, true);
}

// The size is taken as given, without being fitted to the display as the other two create
// functions do.
SdlGLView* SdlGLView::createWithSize(const std::string& title, int width, int height) {
    return make(title, width, height, false);
}

// On failure release() drops the reference from new; on success autorelease() hands it over, so a
// caller that wants to keep the view must retain it.
SdlGLView* SdlGLView::make(const std::string& title, int width, int height, bool fit) {
    auto* view = new SdlGLView();
    if (!view->init(title, width, height, fit)) {
        view->release();
        return nullptr;
    }
    view->autorelease();
    return view;
}

SdlGLView::~SdlGLView() {
    end();
}

// Shrinks the shape to fit within the given fraction of the display and keeps its proportions; it
// never enlarges, as the scale starts at 1. With 640x960, a 1366x768 display and a fraction of
// 0.9, the height decides: 691.2 / 960 = 0.72, which gives 460x691. An unknown display side,
// passed as 0, sets no limit, and neither result side falls below 1.
Size SdlGLView::fitWindowSize(const Size& shape, const Size& display, float fraction) {
    if (shape.width <= 0.0f || shape.height <= 0.0f) return shape;
    float scale = 1.0f;
    if (display.width > 0.0f) scale = std::min(scale, display.width * fraction / shape.width);
    if (display.height > 0.0f) scale = std::min(scale, display.height * fraction / shape.height);
    return Size(std::max(1.0f, std::floor(shape.width * scale)), std::max(1.0f, std::floor(shape.height * scale)));
}

// Goes from window units to drawable pixels, flips y, then takes off the viewport's origin and
// scale. With a 640x960 window, a 1280x1920 frame and a viewport at the origin with scale 2, the
// point (100, 200) becomes pixel (200, 1520) and design point (100, 760). Sizes or scales that are
// not positive count as a factor of 1, which avoids a division by zero.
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

bool SdlGLView::init(const std::string& title, int width, int height, bool fit) {
    viewName_ = title;
    // Fingers come as finger events only: a touch must not also arrive as the mouse SDL makes up for it,
    // nor the mouse as a made-up touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENGINE_LOG_ERROR(kTag, "SDL video cannot start: %s", SDL_GetError());
        return false;
    }
    // Set only after a successful start, so end() never quits a subsystem this view did not start.
    videoInitialised_ = true;

    if (fit) {
        // The display is known only now that video runs.
        SDL_Rect usable{0, 0, 0, 0};
        Size display;
        // The usable bounds leave out task bars and docks. If they cannot be read the full bounds
        // serve, and if both calls fail the display stays empty and the size is not reduced.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 || SDL_GetDisplayBounds(0, &usable) == 0)
            display = Size(static_cast<float>(usable.w), static_cast<float>(usable.h));
        Size fitted = fitWindowSize(Size(static_cast<float>(width), static_cast<float>(height)), display);
        width = static_cast<int>(fitted.width);
        height = static_cast<int>(fitted.height);
    }

    // SDL applies these attributes when it creates the window and the context, so they have to be
    // set before both.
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
        // end() takes down whatever exists so far and resets each member, so the second call from
        // the destructor finds nothing left to free.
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
    // With high-DPI allowed the drawable can be larger than the requested window, so the frame
    // size has to come from here and not from width and height.
    SDL_GL_GetDrawableSize(asWindow(window_), &pixelsWide, &pixelsHigh);
    GLView::setFrameSize(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    ENGINE_LOG_INFO(kTag, "window %dx%d, frame %dx%d pixels", width, height, pixelsWide, pixelsHigh);
    return true;
}

bool SdlGLView::isOpenGLReady() const {
    return window_ != nullptr && context_ != nullptr;
}

void SdlGLView::makeCurrent() {
    if (isOpenGLReady()) SDL_GL_MakeCurrent(asWindow(window_), context_);
}

// A pending capture is read before the swap, because the back buffer's content is undefined
// afterwards. The request is then cleared, so it is served once; the image it points to must stay
// alive until this call.
void SdlGLView::swapBuffers() {
    if (!isOpenGLReady()) return;
    if (capture_ != nullptr) {
        *capture_ = readPixels(0, 0, static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height));
        capture_ = nullptr;
    }
    SDL_GL_SwapWindow(asWindow(window_));
}

// May be called repeatedly, as each step checks and resets its own member. Touches are cancelled
// first, while the window still exists, then the context goes before its window and the window
// before the video subsystem.
void SdlGLView::end() {
    touches_.cancelAll();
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

// Gives the size in window units, not pixels, and 0x0 once the window is gone, a case
// windowToDesign() allows for.
Size SdlGLView::windowSize() const {
    int width = 0, height = 0;
    if (window_ != nullptr) SDL_GetWindowSize(asWindow(window_), &width, &height);
    return Size(static_cast<float>(width), static_cast<float>(height));
}

void SdlGLView::pollEvents() {
    if (!isOpenGLReady()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(&event);
        // A handler may have closed the window.
        if (!isOpenGLReady()) return;
    }
}

// The pointer must refer to an SDL_Event. Mouse and finger events that SDL made up from each other
// are dropped by their device id, so one press is not counted twice even if the hints set in
// init() have no effect.
void SdlGLView::handleEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    const Size window = windowSize();
    switch (event.type) {
        case SDL_QUIT:
            Director::getInstance()->end();
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event.window.event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& finger = event.tfinger;
            if (finger.touchId == SDL_MOUSE_TOUCHID) break; // the mouse, made up as a touch
            // Finger points are fractions of the window.
            const float x = finger.x * window.width, y = finger.y * window.height;
            if (event.type == SDL_FINGERDOWN) {
                touches_.fingerDown(finger.touchId, finger.fingerId, x, y);
            } else if (event.type == SDL_FINGERMOTION) {
                touches_.fingerMoved(finger.touchId, finger.fingerId, x, y);
            } else {
                touches_.fingerUp(finger.touchId, finger.fingerId, x, y);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            // Only the left button acts as a touch; the others are ignored.
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) break;
            const float x = static_cast<float>(button.x), y = static_cast<float>(button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                // Ctrl is read at the press alone, so pressing or letting go of it during a drag
                // does not change the gesture.
                touches_.mouseDown(x, y, ctrlHeld());
            } else {
                touches_.mouseUp(x, y);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                touches_.mouseMoved(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            const Vec2 at = wheelPointer(event.wheel);
            touches_.wheel(at.x, at.y, wheelSteps(event.wheel));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Escape stands in for the back key on a desktop keyboard. Auto-repeat is filtered
            // out, so holding the key gives one press and one release.
            if ((event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) &&
                event.key.repeat == 0) {
                dispatchBackKey(event.type == SDL_KEYDOWN);
            }
            break;
        default:
            break;
    }
}

void SdlGLView::handleWindowEvent(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE:
            Director::getInstance()->end();
            break;
        // Minimising a window often brings a focus loss as well; inBackground_ lets just the first
        // of the two through.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            enterForeground();
            break;
        // SDL sends this for resizes by the user and by the program alike.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            refreshFrameSize();
            break;
        default:
            break;
    }
}

// Empty and unchanged sizes are skipped, so the application does not hear of changes that did not
// happen. The frame size and viewport are updated before the callback, which can then already lay
// out for the new size.
void SdlGLView::refreshFrameSize() {
    int pixelsWide = 0, pixelsHigh = 0;
    SDL_GL_GetDrawableSize(asWindow(window_), &pixelsWide, &pixelsHigh);
    const Size frame(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    if (pixelsWide <= 0 || pixelsHigh <= 0 || frame == frameSize_) return;
    GLView::setFrameSize(frame.width, frame.height);
    applyViewport();
    if (Application* app = Application::getInstance()) app->applicationScreenSizeChanged(pixelsWide, pixelsHigh);
}

// Touches are cancelled because their release may go to another window and never arrive here,
// which would leave them held. The flag is set before the callback, so a nested call returns at
// once.
void SdlGLView::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    touches_.cancelAll();
    if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

// Does nothing without an earlier enterBackground(), so the focus event of a newly opened window
// is not reported as a return.
void SdlGLView::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

} // namespace engine
