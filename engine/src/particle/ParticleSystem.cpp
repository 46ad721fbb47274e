/*
 * Runs a particle emitter as a scene node. The init methods copy a config into the members that
 * the setters change later, and pick a texture. While the node is on stage the scheduler calls
 * update(), which ages and moves the live particles, emits new ones and may remove the node once
 * it has run dry. draw() turns the same particle list into one quad each and hands them to the
 * renderer as a single command. Particles store offsets from an origin, and the position type they
 * were born with decides how that origin follows the node.
 */
#include "engine/particle/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>

#include "ParticleTextures.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/render/QuadCommand.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

constexpr unsigned int kGLSrcAlpha = 0x0302;
constexpr unsigned int kGLOne = 1;
constexpr std::size_t kReservedParticles = 4096;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

// Systems made without an explicit seed still differ from one another.
uint32_t nextSeed() {
    // The atomic counter gives each caller its own number, even across threads. The multiplier is
    // odd, so the 32-bit product differs for every count until the counter wraps, and the +1 keeps
    // the first seed from being 0.
    static std::atomic<uint32_t> counter{0};
    return 0x9E3779B9u * (counter.fetch_add(1) + 1);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Color4F add(const Color4F& a, const Color4F& b, float s) {
    return Color4F(a.r + b.r * s, a.g + b.g * s, a.b + b.b * s, a.a + b.a * s);
}

// Clamps before it scales, so 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5, rounded to
// 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

bool readWholeFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

ParticleSystem::ParticleSystem() : random_(nextSeed()) {}

ParticleSystem::~ParticleSystem() = default;

// A failed init gives up the new object and returns null. On success the autorelease pool holds
// the reference, so a caller who wants to keep the system must retain it or add it to a parent.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    if (!system->initWithFile(plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    auto* system = new ParticleSystem();
    if (!system->initWithConfig(config, texture)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

// Each step needs the result of the one before, and each failure logs one line and returns false.
// Only a missing picture is no failure: the default dot takes its place.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
    if (path.empty()) {
        ENGINE_LOG_WARN("particle", "particle file not found: %s", plistFile.c_str());
        return false;
    }
    std::string text;
    if (!readWholeFile(path, text)) {
        ENGINE_LOG_WARN("particle", "particle file broken: %s: cannot read it", path.c_str());
        return false;
    }
    Value root;
    std::string error;
    if (!PlistReader::parse(text, root, error)) {
        ENGINE_LOG_WARN("particle", "particle file broken: %s: not a property list: %s", path.c_str(), error.c_str());
        return false;
    }
    ParticleConfig config;
    // Checked before asValueMap() is called, because a property list may well have an array or a
    // string at its top.
    if (root.getType() != Value::Type::MAP) {
        ENGINE_LOG_WARN("particle", "particle file broken: %s: the top value is not a dictionary", path.c_str());
        return false;
    }
    if (!ParticleConfig::fromValueMap(root.asValueMap(), config, error)) {
        ENGINE_LOG_WARN("particle", "particle file broken: %s: no particle emitter: %s", path.c_str(), error.c_str());
        return false;
    }
    // Gets the resolved path, not the name passed in, so that a picture lying beside the
    // definition is found.
    Texture2D* texture = detail::loadParticleTexture(config, path);
    if (!texture) texture = detail::defaultParticleTexture();
    return initWithConfig(config, texture);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture2D* texture) {
    if (!Node::init()) return false;
    // Repeated here because a config may also come straight from code through createWithConfig,
    // without the checks of fromValueMap.
    if (config.maxParticles < 1) {
        ENGINE_LOG_WARN("particle", "an emitter needs maxParticles of at least 1 (got %d)",
                        config.maxParticles);
        return false;
    }
    config_ = config;
    // These four are the live values: the setters change them and the emitter reads them instead
    // of config_, which still supplies the per-particle settings.
    totalParticles_ = config.maxParticles;
    duration_ = config.duration;
    emissionRate_ = config.emissionRate;
    blend_ = config.blend;
    // The limit comes from the file: reserve what a real emitter uses and let a larger pool grow as it fills.
    particles_.reserve(std::min(static_cast<std::size_t>(totalParticles_), kReservedParticles));
    if (!texture && (!config.textureFileName.empty() || !config.textureImageData.empty())) {
        texture = detail::loadParticleTexture(config, "(particle config)");
    }
    if (!texture) texture = detail::defaultParticleTexture();
    texture_ = texture;
    // Must come after blend_ and texture_ are set, as it reads both.
    updateDrawBlend();
    // The source position becomes the node's own position, which is why addParticle applies only
    // its variance.
    setPosition(config.sourcePosition);
    return true;
}

// ---- emission ----

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
    particles_.clear();
}

// Ends emission only; particles already alive go on moving in update() until their time is up.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.0f;
}

// Shrinking cuts particles off the end of the list, which are not necessarily the oldest because
// update() reorders it. The emission rate stays as it was.
void ParticleSystem::setTotalParticles(int total) {
    totalParticles_ = std::max(0, total);
    if (particles_.size() > static_cast<std::size_t>(totalParticles_)) {
        particles_.resize(static_cast<std::size_t>(totalParticles_));
    }
}

void ParticleSystem::setDuration(float seconds) {
    duration_ = seconds < 0.0f ? kDurationInfinity : seconds;
}

// A rate of 0 pauses emission while the elapsed time keeps running.
void ParticleSystem::setEmissionRate(float perSecond) {
    emissionRate_ = std::max(0.0f, perSecond);
}

float ParticleSystem::random11() {
    // Maps a raw 32-bit number to -1..1: 0 gives -1, 2147483648 gives 0, and the largest value
    // rounds to 1 as a float, so both ends can occur. The sum is done in double, which holds the
    // raw number exactly.
    return static_cast<float>(static_cast<double>(random_()) / 4294967296.0 * 2.0 - 1.0);
}

void ParticleSystem::addParticle(const Vec2& worldOrigin, const Vec2& parentOrigin) {
    const ParticleConfig& c = config_;
    Particle p;
    float life = c.lifespan + c.lifespanVariance * random11();
    // A large variance can push the life to zero or below: 1 + 2 * -0.75 is -0.5. Such a particle
    // is dropped, which also protects the divisions by life further down.
    if (life <= 0.0f) return;
    p.timeToLive = life;
    // Stored per particle, so a later change of the position type affects only particles born
    // after it.
    p.type = positionType_;
    p.origin = positionType_ == PositionType::FREE       ? worldOrigin
               : positionType_ == PositionType::RELATIVE ? parentOrigin
                                                         : Vec2();
    // An offset from the origin, not a full position. Radius mode overwrites it below.
    p.pos = Vec2(c.sourcePositionVariance.x * random11(), c.sourcePositionVariance.y * random11());

    Color4F start(clamp01(c.startColor.r + c.startColorVariance.r * random11()),
                  clamp01(c.startColor.g + c.startColorVariance.g * random11()),
                  clamp01(c.startColor.b + c.startColorVariance.b * random11()),
                  clamp01(c.startColor.a + c.startColorVariance.a * random11()));
    Color4F end(clamp01(c.finishColor.r + c.finishColorVariance.r * random11()),
                clamp01(c.finishColor.g + c.finishColorVariance.g * random11()),
                clamp01(c.finishColor.b + c.finishColorVariance.b * random11()),
                clamp01(c.finishColor.a + c.finishColorVariance.a * random11()));
    p.color = start;
    // Change per second, so that the end value is reached as the life runs out: alpha from 1 to 0
    // over 2 seconds gives -0.5.
    p.deltaColor = Color4F((end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                           (end.a - start.a) / life);

    float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
    // With the marker set, the end size is the start size after its variance, so deltaSize is
    // exactly 0.
    float endSize = startSize;
    if (c.finishSize != ParticleConfig::kStartSizeEqualToEndSize) {
        endSize = std::max(0.0f, c.finishSize + c.finishSizeVariance * random11());
    }
    p.size = startSize;
    p.deltaSize = (endSize - startSize) / life;

    float startSpin = c.rotationStart + c.rotationStartVariance * random11();
    float endSpin = c.rotationEnd + c.rotationEndVariance * random11();
    p.rotation = startSpin;
    p.deltaRotation = (endSpin - startSpin) / life;

    float direction = (c.angle + c.angleVariance * random11()) * kDegreesToRadians;
    if (c.mode == ParticleConfig::EmitterMode::Gravity) {
        float speed = c.speed + c.speedVariance * random11();
        p.dir = Vec2(std::cos(direction), std::sin(direction)) * speed;
        p.radialAccel = c.radialAcceleration + c.radialAccelerationVariance * random11();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelerationVariance * random11();
        // Spin is clockwise, the direction counter-clockwise.
        if (c.rotationIsDir) p.rotation = -direction / kDegreesToRadians;
    } else {
        // Radius mode travels from the maximum to the minimum radius over the particle's life.
        float startRadius = c.maxRadius + c.maxRadiusVariance * random11();
        float endRadius = c.minRadius + c.minRadiusVariance * random11();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = direction;
        // Holds radians per second despite its name, since advance() adds it to an angle in
        // radians: 180 in the config is stored as about 3.14.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * random11()) * kDegreesToRadians;
        // Set at once because update() emits after it has moved the others, so a new particle is
        // drawn before its first advance().
        p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (config_.mode == ParticleConfig::EmitterMode::Gravity) {
        // The radial direction points away from the particle's origin, and the tangential one is
        // that turned 90 degrees counter-clockwise: (1, 0) gives (0, 1).
        Vec2 radial = p.pos.getNormalized();
        Vec2 tangential(-radial.y, radial.x);
        Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
        // Velocity changes first and the new velocity moves the particle. From rest, with gravity
        // -10 and dt 0.1, the first step gives a speed of -1 and a move of -0.1.
        p.dir += accel * dt;
        p.pos += p.dir * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Computed afresh from angle and radius, so errors in the position do not add up.
        p.pos = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = add(p.color, p.deltaColor, dt);
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::update(float dt) {
    // Written as a negation so that NaN is turned away along with negative steps. The clamp
    // further down also relies on dt not being negative.
    if (!(dt >= 0.0f)) return;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.0f) {
            advance(p, dt);
            ++i;
        } else {
            // The last particle fills the gap and i stays put, so the moved one is still handled
            // in this pass. Removal is cheap this way, but the order of the list is not kept.
            p = particles_.back();
            particles_.pop_back();
        }
    }

    if (active_) {
        // Emission covers only the part of this step that lies inside the duration.
        float emitting = dt;
        // With a duration of 1, 0.9 elapsed and a step of 0.25, only 0.1 seconds count for
        // emission.
        if (duration_ >= 0.0f) emitting = std::clamp(duration_ - elapsed_, 0.0f, dt);
        if (emissionRate_ > 0.0f && !isFull()) {
            const float interval = 1.0f / emissionRate_;
            // Time left over carries into the next step: at 10 per second a step of 0.25 emits two
            // particles and keeps 0.05.
            emitCounter_ += emitting;
            if (emitCounter_ >= interval) {
                // Worked out only when something is due, and shared by all particles of this step.
                Vec2 worldOrigin = getNodeToWorldTransform().transformPoint(Vec2());
                Vec2 parentOrigin = getNodeToParentTransform().transformPoint(Vec2());
                while (!isFull() && emitCounter_ >= interval) {
                    addParticle(worldOrigin, parentOrigin);
                    // Spent even when addParticle dropped the particle, otherwise a config without
                    // a positive life would keep the loop going forever.
                    emitCounter_ -= interval;
                }
            }
            // Time spent full does not pile up into a burst later.
            if (isFull()) emitCounter_ = 0.0f;
        }
        elapsed_ += dt;
        // Comes after the emission, so the last step still emits its share.
        if (duration_ >= 0.0f && elapsed_ >= duration_) stopSystem();
    }

    // Waits until emission has stopped and the last particle is gone. An endless emitter gets here
    // only after stopSystem().
    if (!active_ && particles_.empty() && autoRemoveOnFinish_ && parent_) {
        // The pool keeps this node alive until the frame ends: the scheduler is still inside this call.
        retain();
        autorelease();
        removeFromParentAndCleanup(true);
    }
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Ties the scheduled updates to the time on stage; onExit undoes the two steps in reverse
    // order.
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

// ---- drawing ----

Vec2 ParticleSystem::placed(const Particle& p, const Mat4& worldToNode, const Mat4& parentToNode) const {
    // Gives the position in the node's present space by bringing the origin there and adding the
    // offset. A FREE particle born at world (10, 0) has its origin at (-20, 0) once an unrotated,
    // unscaled node stands at (30, 0), so it stays where it was in the world.
    switch (p.type) {
        case PositionType::FREE:
            return worldToNode.transformPoint(p.origin) + p.pos;
        case PositionType::RELATIVE:
            return parentToNode.transformPoint(p.origin) + p.pos;
        case PositionType::GROUPED:
            break;
    }
    return p.pos;
}

Vec2 ParticleSystem::getParticlePosition(std::size_t index) const {
    // An index is good only until the next update(), which may move another particle into its
    // place.
    if (index >= particles_.size()) return Vec2();
    return placed(particles_[index], getWorldToNodeTransform(), getParentToNodeTransform());
}

void ParticleSystem::setTexture(Texture2D* texture) {
    if (!texture) return;
    texture_ = texture;
    updateDrawBlend();
}

void ParticleSystem::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    updateDrawBlend();
}

void ParticleSystem::updateDrawBlend() {
    // Starts from blend_ each time, so a change to a texture without premultiplied alpha brings
    // the requested factor back. With premultiplied colours a source factor of alpha would apply
    // alpha twice, hence the switch to one.
    drawBlend_ = blend_;
    if (texture_ && texture_->hasPremultipliedAlpha() && drawBlend_.src == kGLSrcAlpha)
        drawBlend_.src = kGLOne;
}

void ParticleSystem::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (particles_.empty() || !texture_ || !renderer) return;
    // Placing a particle needs the inverse transforms only for the position types in use.
    bool anyFree = false, anyRelative = false;
    for (const Particle& p : particles_) {
        anyFree |= p.type == PositionType::FREE;
        anyRelative |= p.type == PositionType::RELATIVE;
    }
    // The identity is a mere filler here: placed() does not use the matrix of a position type no
    // particle has.
    const Mat4 worldToNode = anyFree ? getWorldToNodeTransform() : Mat4::IDENTITY;
    const Mat4 parentToNode = anyRelative ? getParentToNodeTransform() : Mat4::IDENTITY;

    const bool premultiplied = texture_->hasPremultipliedAlpha();
    const float opacity = displayedOpacity_ / 255.0f;
    const float tintR = displayedColor_.r / 255.0f, tintG = displayedColor_.g / 255.0f,
                tintB = displayedColor_.b / 255.0f;
    // Particle size is the width, and the height follows the picture: size 20 with a 64x32 texture
    // gives half extents of 10 and 5.
    const float aspect = texture_->getPixelsWide() > 0
                             ? static_cast<float>(texture_->getPixelsHigh()) / texture_->getPixelsWide()
                             : 1.0f;
    const float* m = transform.m;
    // Multiplies the column-major matrix with (x, y, 0, 1), so the vertices leave here already
    // transformed.
    auto corner = [m](Vertex& v, float x, float y, const Color4B& color, float u, float t) {
        v.x = m[0] * x + m[4] * y + m[12];
        v.y = m[1] * x + m[5] * y + m[13];
        v.z = m[2] * x + m[6] * y + m[14];
        v.color = color;
        v.u = u;
        v.v = t;
    };

    quads_.resize(particles_.size());
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        Vec2 c = placed(p, worldToNode, parentToNode);
        float a = clamp01(p.color.a) * opacity;
        // Premultiplied textures need the vertex colour scaled by alpha too. Full red at alpha 0.5
        // becomes red 128, alpha 128; otherwise red stays 255.
        float k = premultiplied ? a : 1.0f;
        Color4B color(toByte(p.color.r * tintR * k), toByte(p.color.g * tintG * k),
                      toByte(p.color.b * tintB * k), toByte(a));
        float hw = p.size * 0.5f, hh = hw * aspect;
        // Clockwise spin in a y-up frame.
        float angle = -p.rotation * kDegreesToRadians;
        float cs = std::cos(angle), sn = std::sin(angle);
        // Turns a corner about the particle's centre, then shifts it there. A rotation of 90 gives
        // cs 0 and sn -1, which takes (0, 1) to (1, 0): the top moves to the right.
        auto at = [&](float x, float y) { return Vec2(c.x + x * cs - y * sn, c.y + x * sn + y * cs); };
        Vec2 tl = at(-hw, hh), bl = at(-hw, -hh), tr = at(hw, hh), br = at(hw, -hh);
        Quad& q = quads_[i];
        corner(q.tl, tl.x, tl.y, color, 0.0f, 0.0f);
        corner(q.bl, bl.x, bl.y, color, 0.0f, 1.0f);
        corner(q.tr, tr.x, tr.y, color, 1.0f, 0.0f);
        corner(q.br, br.x, br.y, color, 1.0f, 1.0f);
    }
    renderer->addCommand(QuadCommand(globalZOrder_, texture_->getName(), programState_.get(), drawBlend_,
                                     quads_.data(), quads_.size()));
}

} // namespace engine
