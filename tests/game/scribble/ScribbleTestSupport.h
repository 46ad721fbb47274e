#pragma once

// Canvases on the shared headless view: pictures made in memory, canvas pixels read back y up.

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "scribble/ScribbleNode.h"
#include "support/GLTestSupport.h"

namespace scribbletest {

using gltest::kBlack;
using gltest::kBlue;
using gltest::kClear;
using gltest::kGreen;
using gltest::kRed;
using gltest::kWhite;

/// A square picture, opaque white where `inside` holds and transparent elsewhere; x and y from the top row.
inline engine::Texture2D* maskTexture(int size, const std::function<bool(int x, int y)>& inside) {
    return gltest::makeTexture(size, size, [inside](int x, int y) { return inside(x, y) ? kWhite : kClear; });
}

/// An opaque white square brush of `size` points.
inline engine::Texture2D* squareBrush(int size) { return gltest::solidTexture(size, size, kWhite); }

/// A sprite of `texture` at `position` (centred there).
inline engine::Sprite* spriteAt(engine::Texture2D* texture, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setPosition(x, y);
    return sprite;
}

/// The canvas as it is now.
inline engine::RefPtr<engine::Image> snapshot(engine::RenderTexture* canvas) {
    return engine::RefPtr<engine::Image>(canvas->newImage());
}

/// Pixel (x, y) of a canvas snapshot counted from the bottom-left, as canvas points run.
inline engine::Color4B at(const engine::Image* image, int x, int y) {
    return gltest::imagePixel(image, x, image ? image->getHeight() - 1 - y : 0);
}

/// A 64 x 64 canvas standing at `origin()`; at (32, 32) its picture coordinates are world coordinates.
class CanvasTest : public gltest::GLTest {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        gltest::GLTest::SetUp();
        if (IsSkipped()) return;
        node_ = ScribbleNode::create(engine::Size(kSize, kSize));
        ASSERT_TRUE(node_);
        node_->setPosition(origin());
    }
    void TearDown() override {
        node_ = nullptr;
        gltest::GLTest::TearDown();
    }
    virtual engine::Vec2 origin() const { return engine::Vec2(0, 0); }
    engine::RefPtr<engine::Image> canvas() const { return snapshot(node_->getCanvas()); }

    engine::RefPtr<ScribbleNode> node_;
};

} // namespace scribbletest
