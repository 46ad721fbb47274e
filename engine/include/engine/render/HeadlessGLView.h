#pragma once

#include <string>

#include "engine/render/GLView.h"

namespace engine {

/// A GL view with no window: an EGL pbuffer on Mesa's surfaceless platform. Used by tests, benchmarks and
/// the headless host. The context is current on the creating thread.
class HeadlessGLView : public GLView {
public:
    /// Makes a `width` x `height` pixel surface with the attributes of `GLView::getGLContextAttrs`.
    /// Returns an autoreleased view, or null with one log line when EGL cannot provide it.
    static HeadlessGLView* create(const std::string& title, int width = 640, int height = 960);
    ~HeadlessGLView() override;

    bool isOpenGLReady() const override;
    void makeCurrent() override;
    void swapBuffers() override;
    void end() override;
    /// Replaces the pbuffer with one of the new size; the context and its objects are kept.
    void setFrameSize(float width, float height) override;

private:
    HeadlessGLView() = default;
    bool init(const std::string& title, int width, int height);
    bool createSurface(int width, int height);

    void* display_ = nullptr;
    void* config_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace engine
