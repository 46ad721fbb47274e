#pragma once

#include <string>

#include "engine/particle/ParticleSystem.h"

namespace engine {

/// The particle system under its quad-drawing name, for callers that ask for it by that type; it behaves
/// exactly as ParticleSystem, which already draws one quad per particle.
class ParticleSystemQuad : public ParticleSystem {
public:
    /// See ParticleSystem::create.
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithConfig(const ParticleConfig& config, Texture2D* texture = nullptr);

protected:
    ParticleSystemQuad() = default;
};

} // namespace engine
