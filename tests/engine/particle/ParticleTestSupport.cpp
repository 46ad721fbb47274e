/*
 * Points the shared file lookup at the particle fixtures after the base set-up, clears that root
 * before the base tear-down, and steps the director in a plain loop.
 */
#include "ParticleTestSupport.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace particletest {

void ParticleTest::SetUp() {
    gltest::GLTest::SetUp();
    if (IsSkipped()) return;
    FileUtils::getInstance()->setResourceRoot(PARTICLE_FIXTURES);
}

void ParticleTest::TearDown() {
    FileUtils::getInstance()->setResourceRoot("");
    gltest::GLTest::TearDown();
}

void ParticleTest::stepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->step(dt);
}

} // namespace particletest
