#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/core/Mat4.h"

namespace engine {

/// A placement in armature files: position in points, skews in radians (equal skews are a plain rotation,
/// clockwise like node rotation) and scales. Bones use it for their setup pose, displays for their place
/// inside the bone, keyframes for the change from the setup pose.
struct TransformData {
    float x = 0.0f;
    float y = 0.0f;
    float skewX = 0.0f;
    float skewY = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    /// x' = a*x + c*y + tx with a = scaleX*cos(skewY), b = -scaleX*sin(skewY), c = scaleY*sin(skewX),
    /// d = scaleY*cos(skewX).
    AffineTransform toAffine() const;
    Mat4 toMat4() const { return Mat4::fromAffine(toAffine()); }
};

} // namespace engine
