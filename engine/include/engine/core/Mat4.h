#pragma once

#include "engine/core/AffineTransform.h"
#include "engine/core/Vec2.h"

namespace engine {

/// A column-major 4x4 matrix, as GL expects it: element (row r, column c) is m[c * 4 + r].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;

    /// Transforms the point (x, y, z, 1) and returns x and y after the perspective divide.
    Vec2 transformPoint(const Vec2& p, float z = 0.0f) const;
    /// Transforms (x, y, z, w) in place.
    void transformVec4(float& x, float& y, float& z, float& w) const;
    Mat4 inverted() const;

    static Mat4 translation(float x, float y, float z);
    static Mat4 scale(float x, float y, float z);
    static Mat4 rotationZ(float radians);
    static Mat4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
    static Mat4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Mat4 lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ,
                       float upX, float upY, float upZ);
    static Mat4 fromAffine(const AffineTransform& t);
    AffineTransform toAffine() const;

    static const Mat4 IDENTITY;
};

} // namespace engine
