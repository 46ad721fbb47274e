#pragma once

#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"

namespace engine {
class GLProgram;
class GLProgramState;
class RenderTexture;
class Sprite;
class Texture2D;
struct Color4F;
} // namespace engine

/// The paint engine of one canvas: stamps its brush into a render texture through a program of its own.
/// The brush is a mask; the colour comes from the target picture under the brush, placed by the reference
/// sprite (`getTarget`), and lands with the blend of the brush type. Each engine builds its own program, so
/// two engines never share uniform values; the program leaves the program cache with the engine.
///
/// The owner calls `setBrushShader`, `setBrushType(kBrushTypeNormal)` and `setTargetSolid(true, 1.0)` right
/// after construction. Render thread only.
class Scribble {
public:
    /// The blend of a stamp: normal replaces (source-over with the anti-aliased brush), blend is
    /// premultiplied source-over, alpha straight source-over, fade multiplies the canvas by the stamp's
    /// alpha, clear makes the stamped pixels transparent. Discarded fragments never change the canvas.
    enum BrushType : int {
        kBrushTypeNormal = 0,
        kBrushTypeBlend = 1,
        kBrushTypeAlpha = 2,
        kBrushTypeFade = 3,
        kBrushTypeClear = 4,
    };

    /// Shares `brush` for the engine's life; the brush stays anchored at its centre.
    explicit Scribble(engine::Sprite* brush);
    virtual ~Scribble();
    Scribble(const Scribble&) = delete;
    Scribble& operator=(const Scribble&) = delete;

    engine::Sprite* getBrush() const { return brush_.get(); }
    /// The sprite stamps are placed against: the target here, the pattern or shape in the variants.
    virtual engine::Sprite* getTarget() const { return target_.get(); }
    /// The brush shows the whole `texture` (null is ignored); the brush type's blend stays.
    void setBrush(engine::Texture2D* texture);

    /// Builds this engine's program and puts it on the brush; the alpha tests go to 0, the brush solid at
    /// rate 1 and the brush uniforms are set again. Other uniforms start unset on a rebuilt program. When
    /// building fails the brush keeps its program.
    virtual void setBrushShader();
    /// Stores the type and sets the brush's blend from the table; a type outside 0 to 4 is stored and
    /// leaves the blend as it was. Normal follows the anti-aliased flag as it is at this call.
    virtual void setBrushType(BrushType type);
    BrushType getBrushType() const { return brushType_; }
    /// Anti-aliased stamps weigh the colour by the brush texel's alpha. The blend follows at the next
    /// `setBrushType`.
    void setAntiAliasingBrush(bool enabled);
    bool isAntiAliasingBrush() const { return antiAliasingBrush_; }
    /// Brush texels with alpha at or below `value` are not painted; target texels below their value are not
    /// either. Outside 0 to 1 the value is reported and still set.
    void setBrushAlphaTestValue(float value);
    void setTargetAlphaTestValue(float value);

    /// Makes `target` the target picture; a sprite showing the texture of the one held changes nothing (the
    /// held sprite and its position stay). Null is refused.
    virtual void setTarget(engine::Sprite* target);
    /// Solid stamps lay the target's colour; otherwise they lay black with alpha 1 - rate (with the fade
    /// type: the canvas keeps 1 - rate of itself).
    void setTargetSolid(bool solid, float rate);
    void setBrushTexture();
    void setTargetTexture(engine::Sprite* target);
    /// Places the next stamp at `point` (canvas picture coordinates, y up) against the reference sprite.
    /// The two sprites are not consulted.
    void setPaintPosition(engine::Sprite* brush, engine::Sprite* target, const engine::Vec2& point);

    /// Stamps at world `point` into `canvas` at once, when it lies on the canvas picture (edges included).
    /// Nothing is stamped, with one log line, until a reference sprite is set. The sprite argument is unused.
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas, const engine::Vec2& point);
    /// Stamps from `a` towards `b`, a quarter of the brush width apart (at least one point): `a` is
    /// stamped, `b` is not.
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas, const engine::Vec2& a, const engine::Vec2& b);
    /// Each point in order; every stamp is in the canvas before the next point is handled.
    void paint(engine::Sprite* unused, engine::RenderTexture* canvas, const std::vector<engine::Vec2>& points);

    /// Linear (`antiAliasing`) or nearest (`disAntiAliasing`) filtering of the canvas picture.
    void antiAliasing(engine::RenderTexture* canvas);
    void disAntiAliasing(engine::RenderTexture* canvas);
    /// Our render textures keep their pixels when the app goes to the background and register for no
    /// notifications, so there is nothing to unregister.
    void removeTargetObserver(engine::RenderTexture* canvas);

    /// The name of this engine's program in the program cache.
    const std::string& getProgramName() const { return programName_; }

protected:
    /// The fragment stage this engine's program is built with.
    virtual const char* fragmentSource() const;

    // Uniform writes on this engine's program. A name the program does not use is skipped silently: the
    // shaders share setters but not every uniform.
    void setUniformInt(const char* name, int value);
    void setUniformFloat(const char* name, float value);
    void setUniformVec2(const char* name, float x, float y);
    void setUniformVec4(const char* name, const engine::Color4F& value);
    void setUniformTexture(const char* name, engine::Texture2D* texture);
    /// Replaces `held` with `candidate` unless it shows the same texture; true when it was replaced.
    static bool replaceUnlessSameTexture(engine::RefPtr<engine::Sprite>& held, engine::Sprite* candidate,
                                         const char* what);
    // For the variants that paint either a target picture or a flat colour ("v_taret_type_color" 0 or 1).
    void setPictureTarget(engine::Sprite* target);
    void setFlatTarget(const engine::Color4F& color);
    /// A reference sprite was set: a later stamp without one is reported again.
    void referenceChanged() { missingReferenceLogged_ = false; }

private:
    engine::GLProgramState* ownState(const char* name) const;

    engine::RefPtr<engine::Sprite> brush_;
    BrushType brushType_ = kBrushTypeNormal;
    engine::RefPtr<engine::Sprite> target_;
    bool antiAliasingBrush_ = false;
    engine::RefPtr<engine::GLProgram> program_;
    std::string programName_;
    bool missingReferenceLogged_ = false;
};
