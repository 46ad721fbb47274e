/*
 * Stamps a brush sprite into a render texture, the fragment program combining it with a reference
 * picture. The setters prepare blend and uniforms; paint converts each world point to picture
 * coordinates, writes where the brush lies on the reference and draws at once. Uniform writes go
 * through ownState, which drops them until setBrushShader has put this engine's program on the
 * brush, so that call has to come before the values that matter.
 */
#include "scribble/Scribble.h"

#include "engine/core/Assert.h"
#include "engine/core/BlendFunc.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/draw/RenderTexture.h"
#include "engine/draw/Sprite.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "scribble/ScribbleShaders.h"
#include "scribble/ScribbleUtil.h"

using namespace engine;

namespace {

constexpr const char* kTag = "scribble";
constexpr const char* kProgramBaseName = "kScribbleShaderName";

// Returns false for a value outside the enum and leaves blend untouched, so the caller must not
// use it then.
bool blendOfType(Scribble::BrushType type, bool antiAliasingBrush, BlendFunc& blend) {
    switch (type) {
    // Plain replacement would let a soft edge erase what lies beneath it: a texel with alpha 0.5
    // would overwrite the canvas, while source-over keeps half of the old pixel.
    case Scribble::kBrushTypeNormal:
        blend = antiAliasingBrush ? BlendFunc{BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha}
                                  : BlendFunc{BlendFunc::kOne, BlendFunc::kZero};
        return true;
    case Scribble::kBrushTypeBlend: blend = {BlendFunc::kOne, BlendFunc::kOneMinusSrcAlpha}; return true;
    case Scribble::kBrushTypeAlpha: blend = {BlendFunc::kSrcAlpha, BlendFunc::kOneMinusSrcAlpha}; return true;
    // The stamp adds nothing and the canvas is scaled by the stamp's alpha: a canvas value of 0.8
    // under alpha 0.25 becomes 0.2.
    case Scribble::kBrushTypeFade: blend = {BlendFunc::kZero, BlendFunc::kSrcAlpha}; return true;
    case Scribble::kBrushTypeClear: blend = {BlendFunc::kZero, BlendFunc::kZero}; return true;
    }
    return false;
}

void checkAlphaValue(float value) {
    ENGINE_ASSERT(value >= 0.0f && value <= 1.0f, "Apha value must in [0.0,1.0]");
}

} // namespace

Scribble::Scribble(Sprite* brush) : brush_(brush) {
    // An empty sprite stands in for a null brush, because the other methods use brush_ without
    // testing it.
    if (!brush_) brush_ = Sprite::create();
}

Scribble::~Scribble() {
    // Each painter's program carries its own address in its name: left in the cache, every painting screen
    // visited would leave one more program behind.
    if (!programName_.empty()) GLProgramCache::getInstance()->removeGLProgram(programName_);
}

void Scribble::setBrush(Texture2D* texture) {
    if (!texture) return;
    // A new texture resets a sprite's blend to the texture's default; the brush keeps its type's blend.
    const BlendFunc blend = brush_->getBlendFunc();
    brush_->setTexture(texture);
    brush_->setTextureRect(Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                static_cast<float>(texture->getPixelsHigh())));
    brush_->setBlendFunc(blend);
    // The size and texture uniforms are separate from the sprite's own texture and would still
    // describe the old brush.
    setBrushTexture();
}

const char* Scribble::fragmentSource() const { return ScribbleShader_frag; }

void Scribble::setBrushShader() {
    ScribbleUtil* util = ScribbleUtil::getInstance();
    const std::string name = util->createUniqueGLProgramName(kProgramBaseName, this);
    GLProgram* program = util->loadGLProgram(Shaders::kPositionTextureColorVert, fragmentSource(), name);
    if (!program) return;
    // Stored before the early return below, so the destructor can remove the program from the
    // cache in that case too.
    programName_ = name;
    // With the program already on the brush, the uniforms keep their values instead of going back
    // to the defaults below.
    if (program == brush_->getGLProgram()) return;
    // Both this and the next line must come before the setters: ownState accepts a write only when
    // program_ is the program on the brush.
    program_ = program;
    util->setGLProgram(brush_.get(), program);
    setBrushAlphaTestValue(0.0f);
    setTargetAlphaTestValue(0.0f);
    setTargetSolid(true, 1.0f);
    setBrushTexture();
}

void Scribble::setBrushType(BrushType type) {
    brushType_ = type;
    BlendFunc blend;
    if (blendOfType(type, antiAliasingBrush_, blend)) brush_->setBlendFunc(blend);
}

void Scribble::setAntiAliasingBrush(bool enabled) {
    antiAliasingBrush_ = enabled;
    setUniformInt("anti_aliasing_brush", enabled ? 1 : 0);
}

void Scribble::setBrushAlphaTestValue(float value) {
    checkAlphaValue(value);
    setUniformFloat("f_alpha_value_brush", value);
}

void Scribble::setTargetAlphaTestValue(float value) {
    checkAlphaValue(value);
    setUniformFloat("f_alpha_value_target", value);
}

bool Scribble::replaceUnlessSameTexture(RefPtr<Sprite>& held, Sprite* candidate, const char* what) {
    if (!candidate) {
        ENGINE_LOG_WARN(kTag, "no %s picture given: the %s stays as it was", what, what);
        return false;
    }
    if (held && held->getTexture() == candidate->getTexture()) return false;
    held = candidate;
    return true;
}

void Scribble::setTarget(Sprite* target) {
    if (!replaceUnlessSameTexture(target_, target, "target")) return;
    referenceChanged();
    setTargetTexture(target_.get());
}

void Scribble::setPictureTarget(Sprite* target) {
    // The qualified call bypasses virtual dispatch, so an override of setTarget can come through
    // here without calling itself again.
    Scribble::setTarget(target);
    // Written even when the texture was the same and nothing was replaced, since setFlatTarget may
    // have switched to the flat colour in between.
    if (target) setUniformInt("v_taret_type_color", 0);
}

// The held target stays, and paint still needs a reference sprite to place the stamps even though
// the colour is flat.
void Scribble::setFlatTarget(const Color4F& color) {
    setUniformVec4("v_color_target", color);
    setUniformInt("v_taret_type_color", 1);
}

void Scribble::setTargetSolid(bool solid, float rate) {
    setUniformInt("v_solid_brush", solid ? 1 : 0);
    setUniformFloat("v_solid_rate", rate);
}

void Scribble::setBrushTexture() {
    const Size size = brush_->getContentSize();
    setUniformVec2("v_texSize_brush", size.width, size.height);
    setUniformTexture("s_texture_brush", brush_->getTexture());
}

// Writes uniforms only. The held target is not changed, so placement goes on using whatever
// getTarget returns.
void Scribble::setTargetTexture(Sprite* target) {
    if (!target) return;
    const Size size = target->getContentSize();
    setUniformVec2("v_texSize_target", size.width, size.height);
    setUniformTexture("s_texture_target", target->getTexture());
}

// Takes the reference's position as its centre. With a 200 x 200 reference at (100, 100), a 20 x
// 20 brush and point (50, 150), x is -50 + 100 - 10 = 40 and y is 200 - (50 + 100 + 10) = 40, so
// the brush covers 40 to 60 from the left and from the top.
void Scribble::setPaintPosition(Sprite*, Sprite*, const Vec2& point) {
    Sprite* reference = getTarget();
    if (!reference) return;
    const Vec2 at = reference->getPosition();
    const Size r = reference->getContentSize();
    const Size b = brush_->getContentSize();
    // The brush's top-left corner from the reference's top-left corner, y down as texture rows run.
    const double x = (static_cast<double>(point.x) - at.x) + r.width / 2.0 - b.width / 2.0;
    const double y = r.height - ((static_cast<double>(point.y) - at.y) + r.height / 2.0 + b.height / 2.0);
    setUniformVec2("v_texCoord_target", static_cast<float>(x), static_cast<float>(y));
}

void Scribble::paint(Sprite* unused, RenderTexture* canvas, const Vec2& point) {
    paint(unused, canvas, std::vector<Vec2>{point});
}

// The spacing follows the brush's horizontal scale and is cut to a whole number: width 50 at scale
// 0.5 gives 6.25, so 6. As b is left out, a stroke continued from b does not stamp that point
// twice.
void Scribble::paint(Sprite* unused, RenderTexture* canvas, const Vec2& a, const Vec2& b) {
    const double spacing = (brush_->getContentSize().width / 4.0) * brush_->getScaleX();
    const float step = static_cast<float>(static_cast<int>(spacing));
    paint(unused, canvas, ScribbleUtil::getInstance()->interpolate(a, b, step));
}

void Scribble::paint(Sprite*, RenderTexture* canvas, const std::vector<Vec2>& points) {
    if (!canvas || points.empty()) return;
    if (!getTarget()) {
        if (!missingReferenceLogged_) {
            ENGINE_LOG_WARN(kTag, "stamps skipped: no target, pattern or shape picture is set yet");
            // Strokes call this many times over, so the warning is held back until
            // referenceChanged resets the flag.
            missingReferenceLogged_ = true;
        }
        return;
    }
    Renderer* renderer = Director::getInstance()->getRenderer();
    Sprite* picture = canvas->getSprite();
    if (!renderer || !picture) return;
    // The render texture draws its picture itself, so the picture has no parent to convert through.
    const Mat4 worldToPicture = (canvas->getNodeToWorldTransform() * picture->getNodeToParentTransform()).inverted();
    const Size size = picture->getContentSize();
    bool drawing = false;
    for (const Vec2& point : points) {
        const Vec2 local = worldToPicture.transformPoint(point);
        // The test is on the brush's centre: a point just outside is skipped even if part of the
        // brush would reach the picture.
        if (local.x < 0.0f || local.y < 0.0f || local.x > size.width || local.y > size.height) continue;
        setPaintPosition(nullptr, nullptr, local);
        brush_->setPosition(local);
        // The canvas stays the target for the whole list; each stamp is its own draw, issued at once, so it
        // is in the canvas before the next one reads the uniforms.
        if (!drawing) {
            // Opened at the first point that lies on the picture, so a list entirely outside it
            // never touches the canvas.
            canvas->begin();
            drawing = canvas->isDrawing();
            // When begin did not take effect there is nothing to close, so this leaves without
            // calling end.
            if (!drawing) return;
        }
        // The brush already stands in picture coordinates, hence the identity as parent transform.
        brush_->visit(renderer, Mat4::IDENTITY, 0);
        renderer->flush();
    }
    if (drawing) canvas->end();
}

void Scribble::antiAliasing(RenderTexture* canvas) {
    if (canvas && canvas->getSprite() && canvas->getSprite()->getTexture()) {
        canvas->getSprite()->getTexture()->setAntiAliasTexParameters();
    }
}

void Scribble::disAntiAliasing(RenderTexture* canvas) {
    if (canvas && canvas->getSprite() && canvas->getSprite()->getTexture()) {
        canvas->getSprite()->getTexture()->setAliasTexParameters();
    }
}

void Scribble::removeTargetObserver(RenderTexture*) {}

// The brush's state belongs to the program it shows at the moment; with another program on it, a
// write would land in values that are not this engine's. A negative location is how GL reports a
// name that is not an active uniform, which includes one declared but never used.
GLProgramState* Scribble::ownState(const char* name) const {
    if (!program_ || brush_->getGLProgram() != program_.get()) return nullptr;
    if (program_->getUniformLocation(name) < 0) return nullptr;
    return brush_->getGLProgramState();
}

void Scribble::setUniformInt(const char* name, int value) {
    if (GLProgramState* state = ownState(name)) state->setUniformInt(name, value);
}

void Scribble::setUniformFloat(const char* name, float value) {
    if (GLProgramState* state = ownState(name)) state->setUniformFloat(name, value);
}

void Scribble::setUniformVec2(const char* name, float x, float y) {
    if (GLProgramState* state = ownState(name)) state->setUniformVec2(name, Vec2(x, y));
}

void Scribble::setUniformVec4(const char* name, const Color4F& value) {
    if (GLProgramState* state = ownState(name)) state->setUniformVec4(name, value);
}

void Scribble::setUniformTexture(const char* name, Texture2D* texture) {
    if (GLProgramState* state = ownState(name)) state->setUniformTexture(name, texture);
}
