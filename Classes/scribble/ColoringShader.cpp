#include "scribble/ColoringShader.h"

// Colours match when no channel differs by more than one 8-bit step; alpha is not compared. The slack
// covers float rounding only. The gradient rate is not clamped (the output is), but a box with no extent
// on the gradient's axis (one column of a wide picture, kept in 8 bits) gives the start colour instead of
// a division by zero.
const char* const Coloring_frag = R"(
precision highp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 v_start_color;
uniform vec4 v_end_color;
uniform vec4 v_touched_color;
uniform int i_color_model;
uniform int i_need_coloring_black_target;
uniform sampler2D s_texture_shape;
uniform sampler2D s_texture_shape_bounds;
uniform vec2 v_texture_shape_size;

const int kColorModelPlat = 0;
const int kColorModelSmoothH = 1;
const int kColorModelSmoothV = 2;
const int kColorModelSmoothP = 3;

float rateAlong(float at, float low, float high) {
    return high > low ? (at - low) / (high - low) : 0.0;
}

bool sameColor(vec4 a, vec4 b) {
    vec3 d = abs(a.rgb - b.rgb);
    return max(d.r, max(d.g, d.b)) <= 1.0 / 255.0 + 0.0005;
}

void main() {
    if (i_need_coloring_black_target == 0 && sameColor(v_touched_color, vec4(0.0, 0.0, 0.0, 1.0))) discard;
    vec4 t = texture2D(s_texture_shape, v_texCoord);
    if (!sameColor(t, v_touched_color)) discard;
    if (i_color_model == kColorModelPlat || v_start_color == v_end_color) {
        gl_FragColor = v_start_color;
        return;
    }
    vec4 B = texture2D(s_texture_shape_bounds, vec2(t.r, t.g));
    vec3 delta = (v_end_color - v_start_color).rgb;
    vec2 u = v_texCoord;
    float rate = 0.0;
    if (i_color_model == kColorModelSmoothH) {
        rate = rateAlong(u.x, B.r, B.g);
    } else if (i_color_model == kColorModelSmoothV) {
        rate = rateAlong(u.y, B.b, B.a);
    } else if (i_color_model == kColorModelSmoothP) {
        vec2 S = v_texture_shape_size;
        vec2 A = vec2(B.r * S.x, B.b * S.y);
        vec2 Z = vec2(B.g * S.x, B.a * S.y);
        vec2 U = u * S;
        vec2 d = A - Z;
        vec2 X = A;
        if (abs(d.x) >= 0.00000001 || abs(d.y) >= 0.00000001) X = A + d * (dot(U - A, d) / dot(d, d));
        X = X / S;
        float w = (B.g - B.r) * S.x;
        float h = (B.a - B.b) * S.y;
        rate = h <= w ? rateAlong(X.x, B.r, B.g) : rateAlong(X.y, B.b, B.a);
    }
    gl_FragColor = vec4(v_start_color.rgb + delta * rate, 1.0);
}
)";
