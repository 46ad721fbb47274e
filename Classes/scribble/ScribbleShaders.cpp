/*
 * Holds the fragment shaders for brush stamps: plain, limited to a pattern region, and limited to
 * a shape. In all three, a brush texel at or below the alpha threshold is dropped, and the
 * position inside the brush is turned into a pixel position used to look up the other pictures.
 * The pattern shader then compares colours per channel: a region red of 1.0 over a texel with
 * alpha 0.5 is compared as 0.5. Uniform names are looked up as strings by the C++ side, so a name
 * has to change in both places, odd spellings included.
 */
#include "scribble/ScribbleShaders.h"

// The target is sampled at the stamp's offset plus the position within the brush: offset 30, brush
// width 20, coordinate 0.5 and target width 80 give (30 + 10) / 80 = 0.5. The two alpha tests
// differ at equality: brush alpha equal to its threshold is dropped, target alpha equal to its
// threshold is kept. A non-solid brush ignores the target's colour and writes black with alpha 1 -
// v_solid_rate, so a rate of 0.25 writes 0.75; what that does to the canvas depends on the blend
// function in force.
const char* const ScribbleShader_frag = R"(
precision highp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform float v_solid_rate;
uniform vec2 v_texCoord_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform int v_solid_brush;
uniform int anti_aliasing_brush;
void main() {
    vec4 b = texture2D(s_texture_brush, v_texCoord);
    if (b.a <= f_alpha_value_brush) discard;
    vec4 t = texture2D(s_texture_target, (v_texCoord_target + v_texCoord * v_texSize_brush) / v_texSize_target);
    if (t.a < f_alpha_value_target) discard;
    vec4 c = v_fragmentColor * t;
    if (anti_aliasing_brush == 1) c *= b.a;
    if (v_solid_brush != 0) {
        gl_FragColor = c;
    } else {
        gl_FragColor = vec4(0.0, 0.0, 0.0, 1.0 - v_solid_rate);
    }
}
)";

// The region colour is compared premultiplied by the pattern texel's alpha, as the texel itself is. The
// slack covers float rounding only: 8-bit texels differ by whole steps of 1/255.
const char* const ScribblePatternShader_frag = R"(
precision highp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_pattern;
uniform sampler2D s_texture_target;
uniform float f_tolerance;
uniform float f_alpha_value_brush;
uniform vec2 v_texCoord_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_pattern;
uniform vec2 v_texSize_target;
uniform vec4 v_color_target;
uniform vec4 v_pattern_color;
uniform int v_taret_type_color;
uniform int anti_aliasing_brush;
void main() {
    vec4 b = texture2D(s_texture_brush, v_texCoord);
    if (b.a <= f_alpha_value_brush) discard;
    vec2 at = v_texCoord_target + v_texCoord * v_texSize_brush;
    vec4 p = texture2D(s_texture_pattern, at / v_texSize_pattern);
    float tolerance = max(1.0 / 255.0, f_tolerance) + 0.0005;
    vec3 difference = abs(p.rgb - v_pattern_color.rgb * p.a);
    if (difference.r > tolerance || difference.g > tolerance || difference.b > tolerance) discard;
    if (p.a == 0.0) discard;
    vec4 c = v_color_target;
    if (v_taret_type_color == 0) c = texture2D(s_texture_target, clamp(at / v_texSize_target, 0.0, 1.0));
    if (anti_aliasing_brush == 1) c *= b.a;
    c *= p.a;
    gl_FragColor = c * v_fragmentColor;
}
)";

// The shape works as a mask: where its alpha is exactly 0 nothing is painted, and any other alpha
// lets the full colour through, since the shape's alpha is not multiplied in. A v_taret_type_color
// of 0 takes the colour from the target picture; other values use the flat colour. For a non-solid
// brush the alpha grows with distance from texture corner (0, 0): it is 0 there and about 1.414 /
// 2 = 0.707 of the colour's alpha at (1, 1).
const char* const ScribbleShapeShader_frag = R"(
precision highp float;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D s_texture_brush;
uniform sampler2D s_texture_target;
uniform sampler2D s_texture_shape;
uniform float f_alpha_value_brush;
uniform float f_alpha_value_target;
uniform vec2 v_texCoord_target;
uniform vec2 v_texSize_brush;
uniform vec2 v_texSize_target;
uniform vec2 v_texSize_shape;
uniform vec4 v_color_target;
uniform int v_solid_brush;
uniform int v_taret_type_color;
uniform int anti_aliasing_brush;
void main() {
    vec4 b = texture2D(s_texture_brush, v_texCoord);
    if (b.a <= f_alpha_value_brush) discard;
    vec2 at = v_texCoord_target + v_texCoord * v_texSize_brush;
    vec4 c = v_color_target;
    if (v_taret_type_color == 0) c = texture2D(s_texture_target, at / v_texSize_target);
    vec4 s = texture2D(s_texture_shape, at / v_texSize_shape);
    if (s.a == 0.0) discard;
    if (anti_aliasing_brush == 1) c *= b.a;
    c *= v_fragmentColor;
    if (v_solid_brush != 0) {
        gl_FragColor = c;
    } else {
        gl_FragColor = vec4(c.rgb, c.a * distance(v_texCoord, vec2(0.0)) / 2.0);
    }
}
)";
