/*
 * Builds, multiplies, inverts and applies 4x4 float matrices for column vectors. Storage is
 * column-major: row r of column c is m[c * 4 + r], so a translation sits in m[12] to m[14]. The
 * builders start from a default-constructed Mat4, count on it being the identity, and write only
 * the elements that differ. Results go into a new matrix, so the operands stay unchanged.
 */
#include "engine/core/Mat4.h"

#include <cmath>
#include <cstring>

namespace engine {

const Mat4 Mat4::IDENTITY{};

// The right operand is applied first. translation(10, 0, 0) * scale(2, 2, 2) takes x = 1 to 12,
// while the reverse order gives 22.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

// Compares bits, not numbers: 0.0 and -0.0 count as different, and there is no tolerance for
// rounding.
bool Mat4::operator==(const Mat4& o) const { return std::memcmp(m, o.m, sizeof(m)) == 0; }

void Mat4::transformVec4(float& x, float& y, float& z, float& w) const {
    // All four results are computed before any is stored, because the arguments are both input and
    // output.
    float rx = m[0] * x + m[4] * y + m[8] * z + m[12] * w;
    float ry = m[1] * x + m[5] * y + m[9] * z + m[13] * w;
    float rz = m[2] * x + m[6] * y + m[10] * z + m[14] * w;
    float rw = m[3] * x + m[7] * y + m[11] * z + m[15] * w;
    x = rx;
    y = ry;
    z = rz;
    w = rw;
}

// Starting with w = 1 lets the translation take part. The divide matters only for projections; a
// result with w = 0 comes back undivided.
Vec2 Mat4::transformPoint(const Vec2& p, float z) const {
    float x = p.x, y = p.y, w = 1.0f;
    transformVec4(x, y, z, w);
    if (w != 0.0f && w != 1.0f) return Vec2(x / w, y / w);
    return Vec2(x, y);
}

// Fills inv with the adjugate (the transposed cofactors) and divides it by the determinant. For
// scale(2, 4, 1), inv[0] is 4 and det is 8, which gives 0.5. A determinant of exactly zero yields
// IDENTITY, so a caller cannot tell a singular matrix from the result alone.
Mat4 Mat4::inverted() const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands along the first column and reuses the cofactors already in row 0 of inv.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    if (det == 0.0f) return IDENTITY;
    Mat4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Mat4 Mat4::translation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

Mat4 Mat4::scale(float x, float y, float z) {
    Mat4 r;
    r.m[0] = x;
    r.m[5] = y;
    r.m[10] = z;
    return r;
}

// Positive angles turn the x axis towards the y axis: a quarter turn takes (1, 0) to (0, 1).
Mat4 Mat4::rotationZ(float radians) {
    Mat4 r;
    float c = std::cos(radians), s = std::sin(radians);
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

// Maps the box to -1..1 on each axis. With left 0 and right 800, m[0] is 0.0025 and m[12] is -1,
// so x = 800 lands on 1. The view looks down negative z, so z = -zNear maps to -1. Each pair of
// bounds must differ, as their difference is a divisor.
Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
    Mat4 r;
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (zFar - zNear);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Mat4 Mat4::perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    Mat4 r;
    // Dividing by 360 instead of 180 also halves the angle: 90 degrees becomes a quarter of pi,
    // and f is 1.
    float f = 1.0f / std::tan(fovYDegrees * 3.14159265358979f / 360.0f);
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (zFar + zNear) / (zNear - zFar);
    // Makes w equal to -z, so the later divide shrinks distant points. m[15] must be cleared too,
    // or the identity's 1 would be added to w. With zNear 1 and zFar 3, z = -1 maps to -1 and z =
    // -3 maps to 1.
    r.m[11] = -1.0f;
    r.m[14] = 2.0f * zFar * zNear / (zNear - zFar);
    r.m[15] = 0.0f;
    return r;
}

// Moves the eye to the origin, looking down negative z. The eye and the centre must differ and up
// must not be parallel to the view direction, or a zero length becomes a divisor. Up need be
// neither unit length nor perpendicular.
Mat4 Mat4::lookAt(float eyeX, float eyeY, float eyeZ, float centerX, float centerY, float centerZ, float upX,
                  float upY, float upZ) {
    float fx = centerX - eyeX, fy = centerY - eyeY, fz = centerZ - eyeZ;
    float fl = std::sqrt(fx * fx + fy * fy + fz * fz);
    fx /= fl;
    fy /= fl;
    fz /= fl;
    float sx = fy * upZ - fz * upY, sy = fz * upX - fx * upZ, sz = fx * upY - fy * upX;
    float sl = std::sqrt(sx * sx + sy * sy + sz * sz);
    sx /= sl;
    sy /= sl;
    sz /= sl;
    // Needs no normalising: the side and forward vectors are already perpendicular and of unit
    // length.
    float ux = sy * fz - sz * fy, uy = sz * fx - sx * fz, uz = sx * fy - sy * fx;
    Mat4 r;
    r.m[0] = sx;
    r.m[4] = sy;
    r.m[8] = sz;
    r.m[1] = ux;
    r.m[5] = uy;
    r.m[9] = uz;
    r.m[2] = -fx;
    r.m[6] = -fy;
    r.m[10] = -fz;
    // The translation is the negated eye position measured along the new axes. The third row holds
    // -f, which turns its sign around: an eye at (0, 0, 5) looking at the origin gives m[14] = -5.
    r.m[12] = -(sx * eyeX + sy * eyeY + sz * eyeZ);
    r.m[13] = -(ux * eyeX + uy * eyeY + uz * eyeZ);
    r.m[14] = fx * eyeX + fy * eyeY + fz * eyeZ;
    return r;
}

Mat4 Mat4::fromAffine(const AffineTransform& t) {
    Mat4 r;
    r.m[0] = t.a;
    r.m[1] = t.b;
    r.m[4] = t.c;
    r.m[5] = t.d;
    r.m[12] = t.tx;
    r.m[13] = t.ty;
    return r;
}

// Keeps only the x and y part and drops z and perspective, so only a matrix such as fromAffine
// builds survives the round trip.
AffineTransform Mat4::toAffine() const {
    AffineTransform t;
    t.a = m[0];
    t.b = m[1];
    t.c = m[4];
    t.d = m[5];
    t.tx = m[12];
    t.ty = m[13];
    return t;
}

} // namespace engine
