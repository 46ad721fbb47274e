/*
 * Offers ParticleSystem's two factories for ParticleSystemQuad, creating the derived type so that
 * callers need no cast; a failed init releases the object and returns null, and success hands it
 * to the autorelease pool.
 */
#include "engine/particle/ParticleSystemQuad.h"

namespace engine {

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    auto* system = new ParticleSystemQuad();
    if (!system->initWithFile(plistFile)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystemQuad* ParticleSystemQuad::createWithConfig(const ParticleConfig& config, Texture2D* texture) {
    auto* system = new ParticleSystemQuad();
    if (!system->initWithConfig(config, texture)) {
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

} // namespace engine
