#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/render/GLView.h"
#include "engine/scene/TouchInput.h"

namespace engine {

/// A desktop window with an OpenGL ES 2.0 context, made with SDL2.
///
/// `pollEvents` turns the window's events into the app's input: the left mouse button is one finger (touch
/// id 0) in design points, Escape is the back key, losing focus or being minimised sends the application to
/// the background and coming back brings it to the foreground, and closing the window ends the director.
class SdlGLView : public GLView {
public:
    /// Share of the display height a default window may take.
    static constexpr float kScreenFraction = 0.85f;

    /// A window for a 640x960 design, scaled down to fit kScreenFraction of the display height. Null with
    /// one log line when SDL cannot make the window or the context.
    static SdlGLView* create(const std::string& title);
    /// A window of `width` x `height` screen units (the frame may have more pixels on a dense screen).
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

    /// The window size for `design` on a display `displayHeight` units high: the design at scale 1, or
    /// scaled down uniformly so its height is `fraction` of the display's.
    static Size fitWindowSize(const Size& design, float displayHeight, float fraction = kScreenFraction);
    /// A point of a window `windowSize` units big (origin top-left, y down) in the design points of `view`
    /// (y up): window units to frame pixels, then through the view's viewport and scale.
    static Vec2 windowToDesign(const GLView& view, const Size& windowSize, float x, float y);

private:
    SdlGLView();
    bool init(const std::string& title, int width, int height);
    void handleWindowEvent(uint8_t event);
    void handleMouse(int phase, int x, int y);
    void enterBackground();
    void enterForeground();
    Size windowSize() const;

    void* window_ = nullptr;
    void* context_ = nullptr;
    bool videoInitialised_ = false;
    bool inBackground_ = false;
    bool mouseDown_ = false;
    TouchInput touchInput_;
    std::vector<uint8_t>* capture_ = nullptr;
};

} // namespace engine
