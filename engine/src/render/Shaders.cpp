/*
 * Holds GLSL sources as raw string constants. A vertex and a fragment source link only if the
 * first writes the varyings the second reads, so v_fragmentColor and v_texCoord must keep the same
 * name and type across a pair. The vertex stages apply u_PMatrix alone, so positions must arrive
 * in the space it projects from.
 */
#include "engine/render/Shaders.h"

namespace engine {

const char* const Shaders::kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const Shaders::kPositionTextureColorFrag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

const char* const Shaders::kPositionTextureVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_PMatrix;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

const char* const Shaders::kPositionTextureFrag = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// The test reads the texel's own alpha, before the vertex colour is applied. Equality is discarded
// too, so a u_alphaValue of 0 still drops fully transparent texels.
const char* const Shaders::kPositionTextureColorAlphaTestFrag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaValue;
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    if (texel.a <= u_alphaValue) discard;
    gl_FragColor = v_fragmentColor * texel;
}
)";

const char* const Shaders::kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const Shaders::kPositionColorFrag = R"(
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

// Only the texture's alpha is read, as coverage scaling all four channels: colour (1, 0, 0, 1) at
// alpha 0.5 gives (0.5, 0, 0, 0.5).
const char* const Shaders::kLabelFrag = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord).a;
}
)";

} // namespace engine
