/*
 * Maps a design resolution, the coordinate space of the content, onto the real frame of a window
 * or surface. A change of frame size, design size or policy leads to new scales and a centred
 * viewport, from which the visible part of the design is derived. It also holds the context
 * attributes shared by all views and reads pixels back from the default framebuffer.
 */
#include "engine/render/GLView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace engine {
namespace {

// One set for the whole process. A view that reads it while creating its context does not notice
// later changes, so set it before making the view.
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

} // namespace

GLView::~GLView() = default;

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

// Until a design resolution is set, the design follows the frame one to one. That path makes no GL
// call, so a view with a live context has to apply the viewport itself.
void GLView::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    if (designSizeSet_) {
        updateDesignResolution();
    } else {
        designSize_ = frameSize_;
        viewport_ = Rect(0, 0, width, height);
    }
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.0f || height <= 0.0f) {
        ENGINE_LOG_WARN("glview", "design resolution %gx%g ignored: it must not be empty", width, height);
        return;
    }
    designSize_ = Size(width, height);
    designSizeSet_ = true;
    policy_ = policy;
    updateDesignResolution();
}

// With a design of 960x640 in a 1920x1080 frame the scales are 2 and 1.6875. NO_BORDER takes 2,
// giving a 1920x1280 viewport at y -100, cut at top and bottom. SHOW_ALL takes 1.6875, giving
// 1620x1080 at x 150, with bars at the sides. Other policies keep both scales and stretch the
// content to the frame.
void GLView::updateDesignResolution() {
    if (frameSize_.width <= 0.0f || frameSize_.height <= 0.0f) {
        // Views report a zero frame until their window exists; say so once, not on every refit.
        if (!zeroFrameLogged_) {
            ENGINE_LOG_WARN("glview", "frame is %gx%g: design resolution %gx%g kept unscaled", frameSize_.width,
                            frameSize_.height, designSize_.width, designSize_.height);
            zeroFrameLogged_ = true;
        }
        scaleX_ = scaleY_ = 1.0f;
        viewport_ = Rect(0, 0, designSize_.width, designSize_.height);
        return;
    }
    zeroFrameLogged_ = false;
    scaleX_ = frameSize_.width / designSize_.width;
    scaleY_ = frameSize_.height / designSize_.height;
    if (policy_ == ResolutionPolicy::NO_BORDER) {
        scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
    } else if (policy_ == ResolutionPolicy::SHOW_ALL) {
        scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
    }
    float viewW = designSize_.width * scaleX_;
    float viewH = designSize_.height * scaleY_;
    viewport_ = Rect((frameSize_.width - viewW) / 2.0f, (frameSize_.height - viewH) / 2.0f, viewW, viewH);
    if (isOpenGLReady()) applyViewport();
}

// Only NO_BORDER cuts off part of the design. In the 960x640 example the visible size is 1920/2 by
// 1080/2, so 960x540, and getVisibleOrigin() gives (0, 50).
Size GLView::getVisibleSize() const {
    if (policy_ != ResolutionPolicy::NO_BORDER || frameSize_.width <= 0.0f || frameSize_.height <= 0.0f) {
        return designSize_;
    }
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
}

Vec2 GLView::getVisibleOrigin() const {
    Size visible = getVisibleSize();
    return Vec2((designSize_.width - visible.width) / 2.0f, (designSize_.height - visible.height) / 2.0f);
}

void GLView::applyViewport() const {
    glViewport(static_cast<GLint>(viewport_.origin.x), static_cast<GLint>(viewport_.origin.y),
               static_cast<GLsizei>(viewport_.size.width), static_cast<GLsizei>(viewport_.size.height));
}

// Returns RGBA rows with the top row first, or an empty vector when GL is not ready or the area is
// empty. x and y count from the lower left corner, as in GL.
std::vector<uint8_t> GLView::readPixels(int x, int y, int width, int height) const {
    std::vector<uint8_t> pixels;
    if (!isOpenGLReady() || width <= 0 || height <= 0) return pixels;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // The pixels come from the default framebuffer even if a render target is bound; that binding
    // is put back after the read.
    if (previous != 0) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(height));
    // Rows must be packed tightly to fit bottomUp: with an alignment of 8, a 3 pixel row of 12
    // bytes would take 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    if (previous != 0) glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    pixels.resize(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        // GL delivers the bottom row first, so for a height of 3, output row 0 is copied from row
        // 2.
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height - 1 - row) * rowBytes, rowBytes,
                    pixels.data() + static_cast<std::size_t>(row) * rowBytes);
    }
    return pixels;
}

} // namespace engine
