#pragma once

/// The painters' fragment stages (GLSL ES, highp), each linked with the engine's standard sprite vertex
/// stage. The brush texel at v_texCoord (0 to 1 from the top-left) lies at the point
/// v_texCoord_target + v_texCoord * v_texSize_brush of the picture it is compared with, in points from that
/// picture's top-left corner.
extern const char* const ScribbleShader_frag;         // paint through a target picture
extern const char* const ScribblePatternShader_frag;  // paint only into one colour region of a pattern
extern const char* const ScribbleShapeShader_frag;    // paint only where a shape is not transparent
