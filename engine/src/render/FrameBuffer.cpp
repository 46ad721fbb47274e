/*
 * Draws off screen into an RGBA texture, with optional depth and stencil storage, and reads the
 * result back as an Image. create() hands out an object only after init() has succeeded. bind()
 * saves the framebuffer and viewport in force and unbind() puts them back; clear() and
 * readPixels() use the same pair around their own work unless the buffer is already bound.
 * Everything but the live count needs the GL context to be current, destruction included.
 */
#include "engine/render/FrameBuffer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Counts framebuffer names generated and not yet deleted. It is a plain integer with no lock, so
// buffers must be made and destroyed on one thread.
std::size_t gLiveFrameBuffers = 0;

} // namespace

std::size_t FrameBuffer::getLiveCount() { return gLiveFrameBuffers; }

FrameBuffer* FrameBuffer::create(int width, int height, bool withDepthStencil) {
    auto* buffer = new FrameBuffer();
    if (!buffer->init(width, height, withDepthStencil)) {
        // Dropping the only reference runs the destructor, which frees whatever GL objects init()
        // had made before it failed.
        buffer->release();
        return nullptr;
    }
    buffer->autorelease();
    return buffer;
}

FrameBuffer::~FrameBuffer() {
    // Must come before the deletion: deleting a bound framebuffer makes GL fall back to
    // framebuffer 0, and the caller's own framebuffer and viewport would not return.
    unbind();
    if (fbo_) {
        glDeleteFramebuffers(1, &fbo_);
        --gLiveFrameBuffers;
    }
    if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
}

bool FrameBuffer::init(int width, int height, bool withDepthStencil) {
    auto texture = adoptRef(new Texture2D());
    // Null data reserves storage for the texture without filling it.
    if (!texture->initWithData(nullptr, width, height, Texture2D::PixelFormat::RGBA8888, true)) {
        ENGINE_LOG_WARN("framebuffer", "cannot make the %dx%d colour texture", width, height);
        return false;
    }
    width_ = width;
    height_ = height;
    texture_ = texture;

    // The screen's framebuffer is not 0 on every platform (iOS is one), so the current binding is
    // asked for and put back later.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fbo_);
    if (fbo_) ++gLiveFrameBuffers;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    if (withDepthStencil) {
        if (hasGLExtension("GL_OES_packed_depth_stencil")) {
            // One renderbuffer holds both depth and stencil. OpenGL ES 2 has no combined
            // attachment point, so it is attached twice.
            glGenRenderbuffers(1, &depthStencil_);
            glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
        } else {
            glGenRenderbuffers(1, &depth_);
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            // 16-bit depth is the format OpenGL ES 2 guarantees; 24 bits need the extension.
            GLenum depthFormat = hasGLExtension("GL_OES_depth24") ? GL_DEPTH_COMPONENT24_OES : GL_DEPTH_COMPONENT16;
            glRenderbufferStorage(GL_RENDERBUFFER, depthFormat, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
            glGenRenderbuffers(1, &stencil_);
            glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Clearing an incomplete framebuffer would itself raise a GL error, so the status is tested
    // first.
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        glClearColor(0, 0, 0, 0);
        glClearDepthf(1.0f);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Done before the status is acted on, so the failure path also leaves the caller's framebuffer
    // bound.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        ENGINE_LOG_WARN("framebuffer", "a %dx%d framebuffer is incomplete (status 0x%04X)", width, height, status);
        return false;
    }
    return GL_CHECK();
}

// Calls do not nest: a second bind() does nothing, which keeps the saved state from being
// overwritten with this buffer's own, and one unbind() ends both. Different buffers must be
// unbound in reverse order. After A.bind() and B.bind(), A.unbind() would bring back the
// framebuffer from before A while B still counts as bound.
void FrameBuffer::bind() {
    if (bound_ || !fbo_) return;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFbo_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
    bound_ = true;
}

void FrameBuffer::unbind() {
    if (!bound_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousFbo_));
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
    bound_ = false;
}

// The scissor test would limit glClear to a rectangle, and a closed depth mask would leave depth
// untouched, so both are lifted for the clear and then restored. The clear colour, depth and
// stencil values stay set in GL afterwards.
void FrameBuffer::clear(const Color4F& color, float depth, int stencil) {
    bool wasBound = bound_;
    bind();
    GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    if (scissor) glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClearDepthf(depth);
    glClearStencil(stencil);
    GLboolean depthMask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(depthMask);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    if (!wasBound) unbind();
}

// Returns an autoreleased image, or nullptr when there is no framebuffer or GL reports an error.
Image* FrameBuffer::readPixels() {
    if (!fbo_) return nullptr;
    bool wasBound = bound_;
    bind();
    std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    std::vector<unsigned char> bottomUp(rowBytes * static_cast<std::size_t>(height_));
    // The vector has no room for row padding. Under an alignment of 8, say, a 3 pixel row of 12
    // bytes would be written 16 bytes apart. The setting stays at 1 afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    bool ok = GL_CHECK();
    if (!wasBound) unbind();
    if (!ok) return nullptr;
    std::vector<unsigned char> topDown(bottomUp.size());
    for (int row = 0; row < height_; ++row) {
        // GL returns the bottom row first, and the image wants the top row first. With a height of
        // 4, row 0 takes source row 3 and row 3 takes source row 0.
        std::copy_n(bottomUp.data() + static_cast<std::size_t>(height_ - 1 - row) * rowBytes, rowBytes,
                    topDown.data() + static_cast<std::size_t>(row) * rowBytes);
    }
    auto* image = new Image();
    image->initWithRawData(topDown.data(), topDown.size(), width_, height_, 8, true);
    image->autorelease();
    return image;
}

} // namespace engine
