#pragma once

#include "support/GLTestSupport.h"

namespace gridtest {

/// The shared headless view: 256 x 256 pixels with a design of the same size.
constexpr int kViewSize = 256;

/// The director on the shared view at 256 x 256.
class GridTest : public gltest::GLTest {
protected:
    GridTest() : gltest::GLTest(gltest::ViewSpec{kViewSize, kViewSize, engine::ResolutionPolicy::SHOW_ALL}) {}
    /// Clears to black, draws `root` under the design projection and finishes the frame.
    void drawFrame(engine::Node* root) { gltest::GLTest::drawFrame(root); }
};

/// An opaque picture of four quadrants (top-left red, top-right green, bottom-left blue, bottom-right
/// yellow), nearest-filtered.
inline engine::Texture2D* quadrantTexture(int width, int height) {
    return gltest::quadrantTexture(width, height, gltest::kYellow);
}

} // namespace gridtest
