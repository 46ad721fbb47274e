#pragma once

#include <string>

#include "engine/core/BlendFunc.h"
#include "engine/core/Color.h"
#include "engine/core/Value.h"
#include "engine/core/Vec2.h"

namespace engine {

/// One emitter definition as the common particle property-list format holds it. Angles are in degrees
/// (0 along +x, counter-clockwise), spins in degrees clockwise like node rotation, sizes in points, times in
/// seconds, colours as floats from 0 to 1. Every "...Variance" value v widens its base value to base ± v.
struct ParticleConfig {
    enum class EmitterMode { Gravity = 0, Radius = 1 };
    /// A finish size of this value keeps every particle at its start size.
    static constexpr float kStartSizeEqualToEndSize = -1.0f;
    /// A duration of this value emits until the system is stopped.
    static constexpr float kDurationInfinity = -1.0f;
    /// Files asking for more are refused: a mobile effect needs a few hundred, and the pool grows to the limit.
    static constexpr int kMostParticles = 10000;

    int maxParticles = 0;
    float duration = kDurationInfinity;
    EmitterMode mode = EmitterMode::Gravity;
    /// Particles per second: maxParticles / lifespan (0 when the lifespan is not positive).
    float emissionRate = 0.0f;

    Vec2 sourcePosition;
    Vec2 sourcePositionVariance;
    float angle = 0.0f, angleVariance = 0.0f;
    float lifespan = 0.0f, lifespanVariance = 0.0f;
    float startSize = 0.0f, startSizeVariance = 0.0f;
    float finishSize = kStartSizeEqualToEndSize, finishSizeVariance = 0.0f;
    float rotationStart = 0.0f, rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f, rotationEndVariance = 0.0f;
    Color4F startColor = Color4F(1, 1, 1, 1), startColorVariance;
    Color4F finishColor = Color4F(1, 1, 1, 0), finishColorVariance;
    /// As the file gives it, for a straight-alpha texture; the system adapts it to premultiplied textures.
    BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0.0f, speedVariance = 0.0f;
    float radialAcceleration = 0.0f, radialAccelerationVariance = 0.0f;
    float tangentialAcceleration = 0.0f, tangentialAccelerationVariance = 0.0f;
    /// When set, a particle's spin is the direction of its start velocity.
    bool rotationIsDir = false;

    // Radius mode: particles circle the emitter from the start radius to the end radius.
    float maxRadius = 0.0f, maxRadiusVariance = 0.0f; // start radius
    float minRadius = 0.0f, minRadiusVariance = 0.0f; // end radius
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;

    /// A picture name, looked up beside the definition file first, then through the search paths.
    std::string textureFileName;
    /// Base64 of a PNG or JPEG, plain or gzip/zlib-compressed; used when the named picture is not found.
    std::string textureImageData;

    /// Reads a definition. False with a one-line reason in `error` (and `out` untouched) when the
    /// dictionary is not a usable emitter: no positive maxParticles or more than kMostParticles, an unknown
    /// emitterType, or a blend factor GL does not have.
    static bool fromValueMap(const ValueMap& map, ParticleConfig& out, std::string& error);
};

} // namespace engine
