#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/draw/Sprite.h"

namespace engine {
class GLProgramState;
} // namespace engine

class GLProgramUnifos;

/// A picture drawn through a shader of its own that turns its hue, shifts its saturation and adds to its
/// lightness. Each sprite owns its program, so it draws in a command of its own; the node's colour and
/// opacity do not tint it.
class HSLSprite : public engine::Sprite {
public:
    /// A change of colour: hue in degrees (-180 to 180), saturation and lightness in percent (-100 to 100).
    struct _HSL {
        float h = 0.0f;
        float s = 0.0f;
        float l = 0.0f;
    };

    static constexpr const char* kHueUniform = "u_dH";
    static constexpr const char* kSaturationUniform = "u_dS";
    static constexpr const char* kLightnessUniform = "u_dL";

    /// Autoreleased, or null when the picture cannot be loaded (logged by the texture cache).
    static HSLSprite* createWithHSL(const std::string& file, const _HSL& hsl);

    ~HSLSprite() override;

    /// The picture, then the change and the program; false when the picture did not load.
    virtual bool initWithHSL(const std::string& file, const _HSL& hsl);
    /// Builds the sprite's own HSL program and its uniform store.
    virtual void initShaderProgram();

    /// Values outside their ranges are reported and used all the same; saturation and lightness are kept
    /// as fractions (percent / 100).
    void setHSL(float hue, float saturation, float lightness);
    void setHSL(const _HSL& hsl) { setHSL(hsl.h, hsl.s, hsl.l); }
    void setHue(float hue);
    void setStauration(float saturation);
    void setLightness(float lightness);

    float getHue() const { return hue_; }
    /// Fractions, -1 to 1.
    float getSaturation() const { return saturation_; }
    float getLightness() const { return lightness_; }
    GLProgramUnifos* getHSLProgram() const { return program_.get(); }

    void onEnter() override;
    void onExit() override;
    /// Puts the three values into the sprite's uniform store, which the renderer applies when it draws the
    /// sprite's command, then draws as a sprite.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

protected:
    HSLSprite() = default;

private:
    engine::RefPtr<GLProgramUnifos> program_;
    engine::RefPtr<engine::GLProgramState> state_;
    float hue_ = 0.0f;
    float saturation_ = 0.0f;
    float lightness_ = 0.0f;
};
