/*
 * Draws a picture with a colour change that can be altered at any time. The setters all end in
 * setHSL, which stores the numbers; draw copies them into the uniform store on each pass, so a
 * change shows at the next draw. The program and store are built during initialisation, and when
 * the program fails the sprite still counts as created and draws without the change.
 */
#include "tailor/HSLSprite.h"

#include "component/helper/HelperReport.h"
#include "engine/core/Log.h"
#include "engine/render/GLCheck.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture2D.h"
#include "tailor/GLProgramUnifos.h"
#include "tailor/HSLShader.h"

namespace {

constexpr const char* kTag = "HSLSprite";

} // namespace

HSLSprite* HSLSprite::createWithHSL(const std::string& file, const _HSL& hsl) {
    auto* sprite = new HSLSprite();
    if (!sprite->initWithHSL(file, hsl)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

// Defined here because the header only forward-declares the types that the RefPtr members hold.
HSLSprite::~HSLSprite() = default;

bool HSLSprite::initWithHSL(const std::string& file, const _HSL& hsl) {
    if (!init()) return false;
    setTexture(file);
    // A failed load is recognised by the missing texture.
    if (getTexture() == nullptr) return false;
    setHSL(hsl);
    initShaderProgram();
    return true;
}

void HSLSprite::initShaderProgram() {
    setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    program_ = GLProgramUnifos::createWithByteArrays(engine::Shaders::kPositionTextureColorVert,
                                                     HSL_Shader_C_STR, "HSL_Shader_C_STR");
    GL_CHECK();
    if (!program_) return;
    // draw skips a uniform that has not been attached, so all three are attached before the store
    // is used.
    program_->attachUniform(kHueUniform);
    program_->attachUniform(kSaturationUniform);
    program_->attachUniform(kLightnessUniform);
    state_ = engine::GLProgramState::create(program_.get());
    setGLProgramState(state_.get());
    GL_CHECK();
}

void HSLSprite::setHSL(float hue, float saturation, float lightness) {
    if (hue < -180.0f || hue > 180.0f) HELPER_REPORT(kTag, "Hue Range--------->(-180.0f ~ 180.0f)");
    if (saturation < -100.0f || saturation > 100.0f) {
        HELPER_REPORT(kTag, "Stauration Range-->(-100.0f ~ 100.0f)");
    }
    if (lightness < -100.0f || lightness > 100.0f) HELPER_REPORT(kTag, "Lightness Range--->(-100.0f ~ 100.0f)");
    hue_ = hue;
    // A saturation of 50 is kept as 0.5, the scale the shader adds.
    saturation_ = saturation / 100.0f;
    lightness_ = lightness / 100.0f;
    engine::androidLog(3, kTag, "==========================>H:%f, S:%f, L:%f", hue, saturation, lightness);
}

void HSLSprite::setHue(float hue) {
    // The stored fractions go back to percent because setHSL divides by 100 again; without this
    // 0.5 would become 0.005.
    setHSL(hue, saturation_ * 100.0f, lightness_ * 100.0f);
}

void HSLSprite::setStauration(float saturation) {
    setHSL(hue_, saturation, lightness_ * 100.0f);
}

void HSLSprite::setLightness(float lightness) {
    setHSL(hue_, saturation_ * 100.0f, lightness);
}

void HSLSprite::onEnter() {
    engine::Sprite::onEnter();
}

void HSLSprite::onExit() {
    engine::Sprite::onExit();
}

void HSLSprite::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    // The renderer draws after the frame's walk, so the values travel in the uniform store it applies then,
    // rather than being written into the program now.
    if (state_) {
        // The store exists only when the program does, so program_ needs no test of its own here.
        if (program_->getAttachedLocation(kHueUniform) >= 0) state_->setUniformFloat(kHueUniform, hue_);
        if (program_->getAttachedLocation(kSaturationUniform) >= 0) {
            state_->setUniformFloat(kSaturationUniform, saturation_);
        }
        if (program_->getAttachedLocation(kLightnessUniform) >= 0) {
            state_->setUniformFloat(kLightnessUniform, lightness_);
        }
    }
    engine::Sprite::draw(renderer, transform, flags);
}
