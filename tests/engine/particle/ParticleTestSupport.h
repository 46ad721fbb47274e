#pragma once

#include "support/GLTestSupport.h"

namespace particletest {

/// The shared headless view: 256 x 256 pixels with a design of the same size.
constexpr int kViewSize = 256;

/// The director on the shared view at 256 x 256, resources found in the fixture folder.
class ParticleTest : public gltest::GLTest {
protected:
    ParticleTest()
        : gltest::GLTest(gltest::ViewSpec{kViewSize, kViewSize, engine::ResolutionPolicy::SHOW_ALL}) {}
    void SetUp() override;
    void TearDown() override;

    /// Steps the director `frames` times by `dt` seconds.
    void stepFrames(int frames, float dt = gltest::kFrame);
    /// Clears to black, draws `root` under the design projection and finishes the frame.
    void drawFrame(engine::Node* root) { gltest::GLTest::drawFrame(root); }
};

} // namespace particletest
