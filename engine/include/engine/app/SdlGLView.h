#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/WindowTouches.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/render/GLView.h"

namespace engine {

/// A desktop window with an OpenGL ES 2.0 context, made with SDL2, standing in for a phone's touch screen.
///
/// `pollEvents` turns the window's events into the app's input (see WindowTouches for the fingers): a touch
/// screen's fingers are touches of their own and the mouse events SDL makes up from them are ignored; the left
/// mouse button is one finger, Ctrl with it two fingers mirrored about the press point, the wheel a short
/// pinch about the pointer; Escape is the back key. Losing focus or being minimised sends the application to
/// the background and coming back brings it to the foreground; a new window size becomes the frame size and
/// is reported to the application; closing the window ends the director.
class SdlGLView : public GLView {
public:
    /// Share of the display a default window may take, in each direction.
    static constexpr float kScreenFraction = 0.85f;

    /// A window in the shape of a 640x960 screen, scaled down to fit kScreenFraction of the display. Null
    /// with one log line when SDL cannot make the window or the context.
    static SdlGLView* create(const std::string& title);
    /// A window in the shape of a `width` x `height` pixel screen (a phone's), at that size when the display
    /// has room, else scaled down uniformly to fit.
    static SdlGLView* createForScreen(const std::string& title, int width, int height);
    /// A window of exactly `width` x `height` screen units (the frame may have more pixels on a dense screen).
    static SdlGLView* createWithSize(const std::string& title, int width, int height);
    ~SdlGLView() override;

    bool isOpenGLReady() const override;
    void makeCurrent() override;
    /// Shows the frame; a capture asked for with `captureNextFrame` is read just before.
    void swapBuffers() override;
    void end() override;
    void pollEvents() override;

    /// The next swapped frame is read back (rows top first) into `pixels`, which must outlive that swap.
    void captureNextFrame(std::vector<uint8_t>* pixels) { capture_ = pixels; }

    /// The window size for a screen of `shape` on a display of `display` units: the shape at scale 1, or
    /// scaled down uniformly (whole units) until it takes at most `fraction` of the display's width and
    /// height. A display side of 0 (unknown) sets no limit.
    static Size fitWindowSize(const Size& shape, const Size& display, float fraction = kScreenFraction);
    /// A point of a window `windowSize` units big (origin top-left, y down) in the design points of `view`
    /// (y up): window units to frame pixels, then through the view's viewport and scale.
    static Vec2 windowToDesign(const GLView& view, const Size& windowSize, float x, float y);

private:
    SdlGLView();
    /// Opens the window at `width` x `height` units, or when `fit` in that shape fitted into the display.
    static SdlGLView* make(const std::string& title, int width, int height, bool fit);
    bool init(const std::string& title, int width, int height, bool fit);
    void handleEvent(const void* event);
    void handleWindowEvent(uint8_t event);
    void enterBackground();
    void enterForeground();
    /// Takes the drawable's size as the frame and tells the application when it changed.
    void refreshFrameSize();
    Size windowSize() const;

    void* window_ = nullptr;
    void* context_ = nullptr;
    bool videoInitialised_ = false;
    bool inBackground_ = false;
    WindowTouches touches_;
    std::vector<uint8_t>* capture_ = nullptr;
};

} // namespace engine
