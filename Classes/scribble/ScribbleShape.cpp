/*
 * Supplies the shape-masked shader with its inputs: the held shape is both the sprite stamps are
 * placed against and the mask texture.
 */
#include "scribble/ScribbleShape.h"

#include "engine/core/Color.h"
#include "engine/draw/Sprite.h"
#include "scribble/ScribbleShaders.h"

using namespace engine;

const char* ScribbleShape::fragmentSource() const { return ScribbleShapeShader_frag; }

void ScribbleShape::setShape(Sprite* shape) {
    // Past this point the shape really is new, so the reference and both uniforms change together.
    if (!replaceUnlessSameTexture(shape_, shape, "shape")) return;
    referenceChanged();
    setShapeTexture(shape_.get());
}

// Touches only the uniforms; shape_, and with it the placement of stamps, stays.
void ScribbleShape::setShapeTexture(Sprite* shape) {
    if (!shape) return;
    const Size size = shape->getContentSize();
    setUniformVec2("v_texSize_shape", size.width, size.height);
    setUniformTexture("s_texture_shape", shape->getTexture());
}

void ScribbleShape::setTarget(Sprite* target) { setPictureTarget(target); }

void ScribbleShape::setTarget(const Color4F& color) { setFlatTarget(color); }
