#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/render/GLContextAttrs.h"
#include "engine/render/ResolutionPolicy.h"

namespace engine {

/// A surface with a GL ES 2 context, plus the mapping from design points to frame pixels.
///
/// The frame is the surface in pixels. The design resolution is the coordinate space the game draws in;
/// the policy scales it into the frame, and the viewport is where the whole design lands (it may reach
/// outside the frame with NO_BORDER). The visible size and origin are the part of the design on screen.
class GLView : public Ref {
public:
    ~GLView() override;

    /// Context attributes for the next view made; set them before creating one.
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    virtual bool isOpenGLReady() const = 0;
    /// Makes this view's context current on the calling thread.
    virtual void makeCurrent() = 0;
    virtual void swapBuffers() = 0;
    /// Releases the surface and the context; the view is unusable afterwards.
    virtual void end() = 0;
    /// Delivers pending window and input events; headless views have none.
    virtual void pollEvents() {}

    const std::string& getViewName() const { return viewName_; }
    void setViewName(const std::string& name) { viewName_ = name; }

    const Size& getFrameSize() const { return frameSize_; }
    /// Changes the frame size in pixels and refits the design resolution when one is set.
    virtual void setFrameSize(float width, float height);

    /// Fits a design resolution of `width` x `height` points into the frame. A zero frame cannot be
    /// fitted: one log line, scale 1 and the design as visible size.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size, or the frame size when none was set.
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    /// Where the whole design lands in the frame, in pixels (origin bottom-left).
    const Rect& getViewportRect() const { return viewport_; }
    /// Sets the GL viewport to the design viewport; done for you when the design resolution changes.
    void applyViewport() const;

    /// Reads `width` x `height` RGBA pixels of the default framebuffer from (x, y), the bottom-left corner
    /// in pixels. Rows come top row first. Empty when the view has no context or the box is empty.
    std::vector<uint8_t> readPixels(int x, int y, int width, int height) const;

protected:
    GLView() = default;
    void updateDesignResolution();

    std::string viewName_;
    Size frameSize_;
    Size designSize_;
    bool designSizeSet_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::NO_BORDER;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Rect viewport_;
    bool zeroFrameLogged_ = false;
};

} // namespace engine
