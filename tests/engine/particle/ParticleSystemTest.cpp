#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ParticleTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/particle/ParticleSystemQuad.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace particletest;

namespace {

class ParticleSystemTest : public ParticleTest {
protected:
    void SetUp() override {
        ParticleTest::SetUp();
        if (IsSkipped()) return;
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        stepFrames(1);
    }

    /// The world positions of the live particles.
    static std::vector<Vec2> worldPositions(const ParticleSystem* system) {
        std::vector<Vec2> out;
        for (std::size_t i = 0; i < system->getParticleCount(); ++i) {
            out.push_back(system->convertToWorldSpace(system->getParticlePosition(i)));
        }
        return out;
    }

    RefPtr<Scene> scene_;
};

TEST_F(ParticleSystemTest, LoadsTheDefinitionAndEmitsFromItsSourcePosition) {
    RefPtr<ParticleSystem> system(ParticleSystem::create("burst.plist"));
    ASSERT_TRUE(system);
    const ParticleConfig& config = system->getConfig();
    EXPECT_EQ(config.maxParticles, 20);
    EXPECT_EQ(config.mode, ParticleConfig::EmitterMode::Gravity);
    EXPECT_FLOAT_EQ(system->getEmissionRate(), 20 / 0.4f);
    EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationInfinity);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
    ASSERT_TRUE(system->getTexture());
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8); // spark.png beside the definition

    // The definition places the node; a position set in code wins.
    EXPECT_EQ(system->getPosition(), Vec2(100, 120));
    RefPtr<ParticleSystem> moved(ParticleSystemQuad::create("burst.plist"));
    ASSERT_TRUE(moved);
    moved->setPosition(30, 40);
    scene_->addChild(system);
    scene_->addChild(moved);
    stepFrames(3);
    ASSERT_GT(system->getParticleCount(), 0u);
    ASSERT_GT(moved->getParticleCount(), 0u);
    // Newborn particles start at the emitter and fly upwards (angle 90 +- 30, speed 100 +- 20).
    for (const Vec2& p : worldPositions(system)) {
        EXPECT_NEAR(p.x, 100, 5);
        EXPECT_GE(p.y, 120 - 0.01f);
        EXPECT_LT(p.y, 125);
    }
    for (const Vec2& p : worldPositions(moved)) {
        EXPECT_NEAR(p.x, 30, 5);
        EXPECT_LT(p.y, 45);
    }
}

TEST_F(ParticleSystemTest, ParticlesMoveAndTheCountStaysWithinTheLimit) {
    RefPtr<ParticleSystem> system(ParticleSystem::create("burst.plist"));
    ASSERT_TRUE(system);
    system->setEmissionRate(1000); // asks for far more than maxParticles can hold
    scene_->addChild(system);
    std::size_t most = 0;
    for (int frame = 0; frame < 90; ++frame) {
        stepFrames(1);
        most = std::max(most, system->getParticleCount());
        ASSERT_LE(system->getParticleCount(), 20u) << "frame " << frame;
    }
    EXPECT_EQ(most, 20u);

    // Gravity mode: every particle has risen from the source, slowed by gravity but still within reach.
    std::vector<Vec2> before = worldPositions(system);
    float highest = 0;
    for (const Vec2& p : before) highest = std::max(highest, p.y);
    EXPECT_GT(highest, 140);
    EXPECT_LT(highest, 120 + 120 * 0.5f);
}

TEST_F(ParticleSystemTest, ASeedRepeatsARun) {
    auto run = [this](uint32_t seed) {
        RefPtr<ParticleSystem> system(ParticleSystem::create("burst.plist"));
        system->setRandomSeed(seed);
        scene_->addChild(system);
        stepFrames(20);
        std::vector<Vec2> positions = worldPositions(system);
        system->removeFromParent();
        return positions;
    };
    std::vector<Vec2> first = run(7), again = run(7), other = run(8);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(ParticleSystemTest, RemovesItselfWhenItsDurationIsOverAndTheLastParticleHasDied) {
    RefPtr<ParticleSystem> kept(ParticleSystem::create("burst.plist"));
    RefPtr<ParticleSystem> removed(ParticleSystem::create("burst.plist"));
    ASSERT_TRUE(kept && removed);
    for (ParticleSystem* system : {kept.get(), removed.get()}) {
        system->setDuration(0.5f);
        scene_->addChild(system);
    }
    removed->setAutoRemoveOnFinish(true);

    stepFrames(29); // 29/60 s: still emitting
    EXPECT_TRUE(removed->isActive());
    stepFrames(2); // past 0.5 s: no new particles, the old ones live on (lifespan 0.3 to 0.5 s)
    EXPECT_FALSE(removed->isActive());
    EXPECT_GT(removed->getParticleCount(), 0u);
    EXPECT_EQ(removed->getParent(), scene_.get());
    stepFrames(12); // 0.72 s: particles born just before 0.5 s are still alive
    EXPECT_EQ(removed->getParent(), scene_.get());

    stepFrames(20); // 1.05 s: every particle is gone
    EXPECT_EQ(removed->getParent(), nullptr);
    EXPECT_EQ(removed->getParticleCount(), 0u);
    EXPECT_EQ(kept->getParent(), scene_.get());
    EXPECT_EQ(kept->getParticleCount(), 0u);

    // Starting again brings the kept one back to life.
    kept->resetSystem();
    stepFrames(3);
    EXPECT_TRUE(kept->isActive());
    EXPECT_GT(kept->getParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, AMissingOrBrokenFileGivesNullAndOneLogLine) {
    const std::string cases[] = {"missing.plist", "broken.plist", "not-emitter.plist"};
    for (const std::string& file : cases) {
        LogCapture log;
        EXPECT_EQ(ParticleSystem::create(file), nullptr) << file;
        ASSERT_EQ(log.lines().size(), 1u) << file;
        EXPECT_NE(log.lines()[0].message.find(file), std::string::npos) << log.lines()[0].message;
    }
}

// Values no emitter can stand: a pool of billions filled in one frame, numbers an int cannot hold (a cast
// of them is undefined), and blend factors that make every draw a GL error.
TEST_F(ParticleSystemTest, ADefinitionBeyondWhatCanBeDrawnIsRefusedByName) {
    const struct {
        const char* name;
        const char* keys;
        const char* reason;
    } cases[] = {
        {"pool.plist", "<key>maxParticles</key><integer>2000000000</integer>", "beyond 10000"},
        {"type-huge.plist", "<key>emitterType</key><real>1e30</real>", "emitterType"},
        {"type-half.plist", "<key>emitterType</key><real>0.5</real>", "emitterType"},
        {"source.plist", "<key>blendFuncSource</key><integer>12345</integer>", "blend factors"},
        {"destination.plist", "<key>blendFuncDestination</key><real>-1e30</real>", "blend factors"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = scratchFolder() + c.name;
        {
            std::ofstream out(path);
            out << "<plist><dict><key>maxParticles</key><integer>20</integer><key>particleLifespan</key>"
                << "<real>0.001</real>" << c.keys << "</dict></plist>";
        }
        LogCapture log;
        EXPECT_EQ(ParticleSystem::create(path), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].message.find("particle file broken: " + path), std::string::npos) << log.lines()[0].message;
        EXPECT_NE(log.lines()[0].message.find(c.reason), std::string::npos) << log.lines()[0].message;
    }
}

TEST_F(ParticleSystemTest, TheEmbeddedPictureIsUsedWhenTheNamedOneIsMissing) {
    LogCapture log;
    RefPtr<ParticleSystem> system(ParticleSystem::create("embedded.plist"));
    ASSERT_TRUE(system);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(system->getTexture());
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4);
}

// Particles stand still after birth here, so any move on screen comes from the position type alone.
TEST_F(ParticleSystemTest, PositionTypesDecideWhatParticlesFollow) {
    struct Case {
        ParticleSystem::PositionType type;
        Vec2 shift; // how the particles move on screen when the parent moves (50, 0) and the system (0, 30)
    };
    const Case cases[] = {
        {ParticleSystem::PositionType::FREE, Vec2(0, 0)},
        {ParticleSystem::PositionType::RELATIVE, Vec2(50, 0)},
        {ParticleSystem::PositionType::GROUPED, Vec2(50, 30)},
    };
    RefPtr<ParticleSystem> loaded(ParticleSystem::create("burst.plist"));
    ASSERT_TRUE(loaded);
    ParticleConfig still = loaded->getConfig();
    still.speed = still.speedVariance = 0;
    still.gravity = Vec2();
    still.sourcePositionVariance = Vec2(10, 10);
    for (const Case& c : cases) {
        RefPtr<Node> parent(Node::create());
        parent->setPosition(20, 10);
        scene_->addChild(parent);
        RefPtr<ParticleSystem> system(ParticleSystem::createWithConfig(still));
        ASSERT_TRUE(system);
        system->setPositionType(c.type);
        parent->addChild(system);
        stepFrames(6);
        system->stopSystem();
        std::vector<Vec2> before = worldPositions(system);
        ASSERT_FALSE(before.empty());
        EXPECT_NEAR(before[0].x, 120, 10.01f);
        EXPECT_NEAR(before[0].y, 130, 10.01f);

        parent->setPosition(70, 10);
        system->setPosition(100, 150);
        std::vector<Vec2> after = worldPositions(system);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(after[i].x - before[i].x, c.shift.x, 1e-3f) << static_cast<int>(c.type);
            EXPECT_NEAR(after[i].y - before[i].y, c.shift.y, 1e-3f) << static_cast<int>(c.type);
        }
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, KeepsEmittingWhileItsNodeMovesEveryFrame) {
    RefPtr<ParticleSystem> system(ParticleSystem::create("burst.plist"));
    ASSERT_TRUE(system);
    scene_->addChild(system);
    // Across the screen in 1.5 s, one step per frame: a free system leaves a trail behind.
    for (int frame = 0; frame < 90; ++frame) {
        system->setPosition(20.0f + frame * 2.0f, 120);
        stepFrames(1);
        if (frame > 30) {
            ASSERT_GE(system->getParticleCount(), 12u) << "frame " << frame;
        }
    }
    float left = 1e9f, right = -1e9f;
    for (const Vec2& p : worldPositions(system)) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
    }
    EXPECT_GT(right - left, 30); // 0.3 s or more of the path
    EXPECT_LE(right, 20 + 89 * 2 + 10);
}

TEST_F(ParticleSystemTest, TheTownMapSparkleIsABurstOfAboutOneSecond) {
    LogCapture log; // its star picture is made with the pack, so here the dot stands in (one line)
    RefPtr<ParticleSystem> sparkle(ParticleSystem::create(DEMO_PARTICLES "map_enter4.plist"));
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(log.count("map_enter4.png"), 1);
    EXPECT_EQ(sparkle->getConfig().mode, ParticleConfig::EmitterMode::Gravity);
    EXPECT_EQ(sparkle->getConfig().textureFileName, "map_enter4.png");
    sparkle->setAutoRemoveOnFinish(true);
    scene_->addChild(sparkle);
    std::size_t most = 0;
    int frames = 0;
    while (sparkle->getParent() && frames < 120) {
        stepFrames(1);
        ++frames;
        most = std::max(most, sparkle->getParticleCount());
    }
    EXPECT_GT(most, 10u);
    EXPECT_GE(frames, 45); // at least 0.75 s on screen
    EXPECT_LE(frames, 75); // gone by 1.25 s
}

TEST_F(ParticleSystemTest, DrawsEveryParticleInOneBatch) {
    RefPtr<ParticleSystem> system(ParticleSystem::create("embedded.plist")); // white particles, green picture
    ASSERT_TRUE(system);
    system->setPosition(128, 128);
    system->setRandomSeed(1);
    scene_->addChild(system);
    stepFrames(12);
    ASSERT_GT(system->getParticleCount(), 5u);
    drawFrame(system);
    EXPECT_EQ(renderer()->getDrawnBatches(), 1u);
    EXPECT_EQ(renderer()->getDrawnVertices(), system->getParticleCount() * 4);
    // The newest particle sits on the emitter, an 8-point square of the picture's green.
    EXPECT_EQ(pixel(128, 129), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixel(10, 10), Color4B(0, 0, 0, 255));
}

// The limit comes from the file; an absurd one must not take memory up front or throw out of create.
TEST_F(ParticleSystemTest, AHugeParticleLimitFromTheFileIsSafe) {
    ParticleConfig config;
    config.maxParticles = 2000000000;
    config.lifespan = 1.0f;
    config.emissionRate = 10.0f;
    RefPtr<ParticleSystem> system(ParticleSystem::createWithConfig(config, nullptr));
    ASSERT_TRUE(system);
    scene_->addChild(system.get());
    stepFrames(6, 0.1f);
    EXPECT_GT(system->getParticleCount(), 0u);
}

} // namespace
