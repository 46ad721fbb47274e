/*
 * Feeds the region-limited fragment shader with its pattern, tolerance and colours. The pattern
 * sprite is kept as the reference for placing stamps, and its texture and size go to the shader as
 * uniforms. The remaining setters pass on one setting each and can be called in any order.
 */
#include "scribble/ScribblePattern.h"

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Texture2D.h"
#include "scribble/ScribbleShaders.h"

using namespace engine;

const char* ScribblePattern::fragmentSource() const { return ScribblePatternShader_frag; }

void ScribblePattern::setPattern(Sprite* pattern) {
    // When the sprite is refused or shows the texture already held, the method ends here and the
    // uniforms stay as they are.
    if (!replaceUnlessSameTexture(pattern_, pattern, "pattern")) return;
    referenceChanged();
    setPatternTexture(pattern_.get());
}

void ScribblePattern::setPatternTexture(Sprite* pattern) {
    if (!pattern) return;
    if (Texture2D* texture = pattern->getTexture()) {
        texture->setTexParameters(Texture2D::kFilterNearest, Texture2D::kFilterNearest, Texture2D::kWrapClampToEdge,
                                  Texture2D::kWrapClampToEdge);
    }
    const Size size = pattern->getContentSize();
    // The shader divides a pixel position by this size to get a texture coordinate, so it must be
    // the size of the pattern set below.
    setUniformVec2("v_texSize_pattern", size.width, size.height);
    setUniformTexture("s_texture_pattern", pattern->getTexture());
}

void ScribblePattern::setTolerance(int tolerance) {
    // The divisor is a double, which avoids integer division: 51 becomes 0.2. The shader raises
    // values below 1/255 to that step.
    setUniformFloat("f_tolerance", static_cast<float>(tolerance / 255.0));
}

void ScribblePattern::setTarget(Sprite* target) { setPictureTarget(target); }

void ScribblePattern::setTarget(const Color4F& color) { setFlatTarget(color); }

void ScribblePattern::setPatternColor(const Color4F& color) { setUniformVec4("v_pattern_color", color); }
