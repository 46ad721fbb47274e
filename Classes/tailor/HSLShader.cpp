/*
 * Holds the fragment shader that takes a texel's colour to hue, saturation and lightness and back
 * to red, green and blue.
 */
#include "tailor/HSLShader.h"

// Red (1, 0, 0) has h 0, s 1 and l 0.5; with u_dH at 120, q is 1, p is 0 and k is 1/3, so the
// channels come out as 0, 1, 0, which is green. channel wraps t only once, which is enough while
// u_dH stays within -180 to 180. The hi != lo tests keep greys away from a division by zero.
const char* const HSL_Shader_C_STR = R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_dH;
uniform float u_dS;
uniform float u_dL;

float channel(float p, float q, float t) {
    if (t < 0.0) t += 1.0;
    if (t > 1.0) t -= 1.0;
    if (t < 1.0 / 6.0) return p + (q - p) * 6.0 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3.0) return p + (q - p) * 6.0 * (2.0 / 3.0 - t);
    return p;
}

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    float r = texel.r;
    float g = texel.g;
    float b = texel.b;
    float hi = max(r, max(g, b));
    float lo = min(r, min(g, b));
    float h = 0.0;
    if (hi != lo) {
        if (hi == r && g >= b) {
            h = 60.0 * (g - b) / (hi - lo);
        } else if (hi == r) {
            h = 60.0 * (g - b) / (hi - lo) + 360.0;
        } else if (hi == g) {
            h = 60.0 * (b - r) / (hi - lo) + 120.0;
        } else {
            h = 60.0 * (r - g) / (hi - lo) + 240.0;
        }
    }
    float l = (hi + lo) * 0.5;
    float s = 0.0;
    if (l != 0.0 && hi != lo) {
        s = l <= 0.5 ? (hi - lo) / (2.0 * l) : (hi - lo) / (2.0 - 2.0 * l);
    }

    h = h + u_dH;
    s = clamp(s + u_dS, 0.0, 1.0);

    float q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    float p = 2.0 * l - q;
    float k = h / 360.0;
    vec3 rgb = vec3(channel(p, q, k + 1.0 / 3.0), channel(p, q, k), channel(p, q, k - 1.0 / 3.0));
    gl_FragColor = vec4(rgb, texel.a) + vec4(u_dL, u_dL, u_dL, 0.0);
}
)";
