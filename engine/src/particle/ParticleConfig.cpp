/*
 * Turns the key/value map of a particle definition into a ParticleConfig. fromValueMap first
 * checks the entries it cannot do without or cannot replace by a default, then fills a local
 * config through small lookup helpers that put a fallback in place of a missing number. The
 * caller's config is assigned as the last step, so a failed call leaves it untouched and only sets
 * the error text. ParticleSystem::initWithFile puts that text into its log line.
 */
#include "engine/particle/ParticleConfig.h"

#include <cmath>
#include <initializer_list>

namespace engine {
namespace {

// The first of `keys` the map holds, read as a number; `fallback` when none is there.
float number(const ValueMap& map, std::initializer_list<const char*> keys, float fallback = 0.0f) {
    // A null entry counts as absent and the search goes on to the next key. A NaN or an infinity
    // ends the search with the fallback, without a look at the keys that follow.
    for (const char* key : keys) {
        auto it = map.find(key);
        if (it != map.end() && !it->second.isNull()) {
            float value = it->second.asFloat();
            return std::isfinite(value) ? value : fallback;
        }
    }
    return fallback;
}

float number(const ValueMap& map, const char* key, float fallback = 0.0f) {
    return number(map, {key}, fallback);
}

// A missing key gives an empty string, which the texture lookup takes as "not given".
std::string text(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second.asString();
}

// The value of `key` as the file wrote it, for a message.
std::string written(const ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? "(default)" : "\"" + it->second.asString() + "\"";
}

// The blend factors GL ES 2 knows; any other value makes every draw of the system a GL error.
bool isBlendFactor(float value) {
    // The largest factor, 0x8004 or 32772, is far below 2^24, so each one converts to float
    // exactly and the equality test is reliable. A value such as 770.5 matches none and is refused
    // rather than cut to 770.
    static const unsigned int kFactors[] = {0,      1,      0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0305,
                                            0x0306, 0x0307, 0x0308, 0x8001, 0x8002, 0x8003, 0x8004};
    for (unsigned int factor : kFactors) {
        if (value == static_cast<float>(factor)) return true;
    }
    return false;
}

// Each channel falls back on its own: a map with only startColorRed keeps the green, blue and
// alpha of the fallback.
Color4F color(const ValueMap& map, const std::string& prefix, const Color4F& fallback) {
    return Color4F(number(map, (prefix + "Red").c_str(), fallback.r),
                   number(map, (prefix + "Green").c_str(), fallback.g),
                   number(map, (prefix + "Blue").c_str(), fallback.b),
                   number(map, (prefix + "Alpha").c_str(), fallback.a));
}

} // namespace

bool ParticleConfig::fromValueMap(const ValueMap& map, ParticleConfig& out, std::string& error) {
    auto maxIt = map.find("maxParticles");
    if (maxIt == map.end() || maxIt->second.asInt() < 1) {
        error = "no positive maxParticles";
        return false;
    }
    if (maxIt->second.asInt() > kMostParticles) {
        error = "maxParticles " + std::to_string(maxIt->second.asInt()) + " is beyond " + std::to_string(kMostParticles);
        return false;
    }
    // Compared as read: a number beyond an int would not survive a cast.
    const float type = number(map, "emitterType", 0.0f);
    // 0 selects gravity mode and 1 radius mode. A missing entry reads as 0.
    if (type != 0.0f && type != 1.0f) {
        error = "unknown emitterType " + written(map, "emitterType");
        return false;
    }
    // Kept as floats until both have passed the check below; a missing factor takes the one from
    // ALPHA_NON_PREMULTIPLIED.
    const float source = number(map, "blendFuncSource", static_cast<float>(BlendFunc::ALPHA_NON_PREMULTIPLIED.src));
    const float destination =
        number(map, "blendFuncDestination", static_cast<float>(BlendFunc::ALPHA_NON_PREMULTIPLIED.dst));
    if (!isBlendFactor(source) || !isBlendFactor(destination)) {
        error = "blend factors " + written(map, "blendFuncSource") + ", " + written(map, "blendFuncDestination") +
                " are not both GL blend factors";
        return false;
    }

    ParticleConfig c;
    c.maxParticles = maxIt->second.asInt();
    c.mode = type == 1.0f ? EmitterMode::Radius : EmitterMode::Gravity;
    c.duration = number(map, "duration", kDurationInfinity);
    // Every negative duration becomes the one endless marker. Zero stays zero and means an emitter
    // that stops at its first update.
    if (c.duration < 0.0f) c.duration = kDurationInfinity;

    c.sourcePosition = Vec2(number(map, "sourcePositionx"), number(map, "sourcePositiony"));
    c.sourcePositionVariance =
        Vec2(number(map, "sourcePositionVariancex"), number(map, "sourcePositionVariancey"));
    c.angle = number(map, "angle");
    c.angleVariance = number(map, "angleVariance");
    c.lifespan = number(map, "particleLifespan");
    c.lifespanVariance = number(map, "particleLifespanVariance");
    // The rate that just keeps the pool full: 200 particles living 4 seconds give 50 per second.
    // Without a positive lifespan the rate is 0, which avoids the division and makes update() emit
    // nothing.
    c.emissionRate = c.lifespan > 0.0f ? static_cast<float>(c.maxParticles) / c.lifespan : 0.0f;

    c.startSize = number(map, "startParticleSize");
    c.startSizeVariance = number(map, "startParticleSizeVariance");
    // A missing finish size becomes the marker that addParticle compares for equality, so the
    // particle keeps its start size.
    c.finishSize = number(map, "finishParticleSize", kStartSizeEqualToEndSize);
    c.finishSizeVariance = number(map, "finishParticleSizeVariance");
    c.rotationStart = number(map, "rotationStart");
    c.rotationStartVariance = number(map, "rotationStartVariance");
    c.rotationEnd = number(map, "rotationEnd");
    c.rotationEndVariance = number(map, "rotationEndVariance");

    // Missing channels keep what a fresh ParticleConfig holds, so c must not have been given other
    // colours before this.
    c.startColor = color(map, "startColor", c.startColor);
    c.startColorVariance = color(map, "startColorVariance", Color4F());
    c.finishColor = color(map, "finishColor", c.finishColor);
    c.finishColorVariance = color(map, "finishColorVariance", Color4F());

    // The casts lose nothing, since isBlendFactor let only whole listed values through.
    c.blend.src = static_cast<unsigned int>(source);
    c.blend.dst = static_cast<unsigned int>(destination);

    // The values of both modes are read whatever the mode is; addParticle later uses only the set
    // that belongs to c.mode.
    c.gravity = Vec2(number(map, "gravityx"), number(map, "gravityy"));
    c.speed = number(map, "speed");
    c.speedVariance = number(map, "speedVariance");
    c.radialAcceleration = number(map, "radialAcceleration");
    // Two spellings are accepted for the variance, and the shorter one wins when both are present.
    c.radialAccelerationVariance = number(map, {"radialAccelVariance", "radialAccelerationVariance"});
    c.tangentialAcceleration = number(map, "tangentialAcceleration");
    c.tangentialAccelerationVariance =
        number(map, {"tangentialAccelVariance", "tangentialAccelerationVariance"});
    auto dirIt = map.find("rotationIsDir");
    c.rotationIsDir = dirIt != map.end() && dirIt->second.asBool();

    c.maxRadius = number(map, "maxRadius");
    c.maxRadiusVariance = number(map, "maxRadiusVariance");
    c.minRadius = number(map, "minRadius");
    c.minRadiusVariance = number(map, "minRadiusVariance");
    c.rotatePerSecond = number(map, "rotatePerSecond");
    c.rotatePerSecondVariance = number(map, "rotatePerSecondVariance");

    // Both may be filled or both empty; loadParticleTexture decides which one counts.
    c.textureFileName = text(map, "textureFileName");
    c.textureImageData = text(map, "textureImageData");

    out = std::move(c);
    return true;
}

} // namespace engine
