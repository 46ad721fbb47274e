#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/BlendFunc.h"
#include "engine/core/RefPtr.h"
#include "engine/particle/ParticleConfig.h"
#include "engine/render/Quad.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

/// A particle emitter built from a ParticleConfig, usually read from a property-list file.
///
/// The node starts at the definition's source position; a position set in code replaces it. It simulates
/// while it is on stage (its update runs from onEnter to onExit) and draws every live particle as one
/// textured quad, all of them in one QuadCommand. Randomness comes from the system's own generator, so a
/// fixed seed (`setRandomSeed`) repeats a run exactly.
///
/// Blending: textures are premultiplied, so vertex colours are premultiplied too and a source factor of
/// GL_SRC_ALPHA in the definition is drawn as GL_ONE; that gives what the definition means for a
/// straight-alpha picture, for both the normal and the additive blend.
class ParticleSystem : public Node {
public:
    /// Where live particles stay when the emitter (or its parents) move.
    enum class PositionType {
        /// Born particles keep their place in the world.
        FREE,
        /// Born particles keep their place in the emitter's parent: they follow the parent, not the emitter.
        RELATIVE,
        /// Particles move with the emitter.
        GROUPED,
    };
    static constexpr float kDurationInfinity = ParticleConfig::kDurationInfinity;

    /// The emitter of the property-list file `plistFile` (search-path name or absolute path), active.
    /// Null with one log line when the file is missing, is not a property list or is no emitter. A
    /// texture that cannot be found is logged once and replaced by a soft white dot.
    static ParticleSystem* create(const std::string& plistFile);
    /// An emitter of `config`; a null `texture` loads the one the config names, or the dot.
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture2D* texture = nullptr);

    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config, Texture2D* texture);

    const ParticleConfig& getConfig() const { return config_; }

    // ---- emission ----
    /// Drops every particle and starts emitting again from time 0.
    void resetSystem();
    /// Stops emitting; live particles run out their lives.
    void stopSystem();
    /// True while the system emits (until its duration has passed or it was stopped).
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    /// Most particles alive at once (the definition's maxParticles unless changed).
    int getTotalParticles() const { return totalParticles_; }
    /// Changes the limit; particles beyond a lower limit are dropped.
    void setTotalParticles(int total);
    bool isFull() const { return static_cast<int>(particles_.size()) >= totalParticles_; }
    /// Seconds of emission, or kDurationInfinity; replaces the definition's value, counted from the start.
    void setDuration(float seconds);
    float getDuration() const { return duration_; }
    /// Particles per second.
    void setEmissionRate(float perSecond);
    float getEmissionRate() const { return emissionRate_; }
    /// When set, the system removes itself from its parent (with cleanup) once it has stopped emitting
    /// and its last particle has died.
    void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    /// Applies to particles born from now on.
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }
    /// Reseeds the generator; call before the first update for a repeatable run.
    void setRandomSeed(uint32_t seed) { random_.seed(seed); }

    /// Where particle `index` (below getParticleCount) is drawn now, in this node's coordinates.
    Vec2 getParticlePosition(std::size_t index) const;

    // ---- drawing ----
    /// Null keeps the current texture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }
    /// The blend as a definition writes it (for a straight-alpha picture).
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blend_; }

    void onEnter() override;
    void onExit() override;
    /// Ages the particles, emits new ones, stops at the end of the duration and removes the finished system.
    void update(float dt) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ParticleSystem();
    ~ParticleSystem() override;

private:
    struct Particle {
        Vec2 pos;    // offset from the birth origin, in node units
        Vec2 origin; // birth origin: world point (FREE), parent point (RELATIVE), unused (GROUPED)
        PositionType type = PositionType::GROUPED;
        Color4F color, deltaColor;
        float size = 0.0f, deltaSize = 0.0f;
        float rotation = 0.0f, deltaRotation = 0.0f;
        float timeToLive = 0.0f;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0.0f, tangentialAccel = 0.0f;
        // Radius mode.
        float angle = 0.0f, degreesPerSecond = 0.0f, radius = 0.0f, deltaRadius = 0.0f;
    };

    float random11();
    void addParticle(const Vec2& worldOrigin, const Vec2& parentOrigin);
    void advance(Particle& p, float dt) const;
    Vec2 placed(const Particle& p, const Mat4& worldToNode, const Mat4& parentToNode) const;
    void updateDrawBlend();

    ParticleConfig config_;
    std::vector<Particle> particles_;
    std::vector<Quad> quads_;
    std::mt19937 random_;
    RefPtr<Texture2D> texture_;
    BlendFunc blend_;
    BlendFunc drawBlend_;
    PositionType positionType_ = PositionType::FREE;
    int totalParticles_ = 0;
    float duration_ = kDurationInfinity;
    float emissionRate_ = 0.0f;
    float emitCounter_ = 0.0f;
    float elapsed_ = 0.0f;
    bool active_ = true;
    bool autoRemoveOnFinish_ = false;
};

} // namespace engine
