#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/draw/Label.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A pressable picture: normal, pressed and disabled pictures, and an optional title drawn over them.
///
/// Pressed, it shows the pressed picture (scaled by 1 + zoom scale when the pressed action is on), or the
/// normal picture scaled by 1 + zoom scale when it has none. Disabled (or not bright), it shows the disabled
/// picture, or the normal one when it has none. Its size is the normal picture's, else the pressed one's,
/// else the disabled one's, else zero; an empty name or a missing file (logged once by the cache) is no
/// picture. With content adapt off, the pictures stretch to the size set. Touch is enabled on creation.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    bool isNormalTextureLoaded() const { return normalLoaded_; }
    bool isPressedTextureLoaded() const { return pressedLoaded_; }
    bool isDisabledTextureLoaded() const { return disabledLoaded_; }

    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return pressedActionEnabled_; }
    /// The growth while pressed, as a fraction (0.1 by default: 10 % larger).
    void setZoomScale(float scale);
    float getZoomScale() const { return zoomScale_; }

    // ---- title ----
    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    /// A font file (".ttf") or a system font name.
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const { return titleFontName_; }
    /// The title's label, made on first use.
    Label* getTitleRenderer();

    /// The picture nodes, for inspection.
    Sprite* getRendererNormal() const { return normal_.get(); }
    Sprite* getRendererClicked() const { return pressed_.get(); }
    Sprite* getRendererDisabled() const { return disabled_.get(); }

    Size getNaturalSize() const override;

protected:
    Button() = default;

    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void adaptParts() override;

private:
    /// Shows `shown` alone among the pictures, scaled by `zoom`.
    void show(Sprite* shown, float zoom);
    void pictureChanged();

    RefPtr<Sprite> normal_, pressed_, disabled_;
    RefPtr<Label> title_;
    bool normalLoaded_ = false, pressedLoaded_ = false, disabledLoaded_ = false;
    bool pressedActionEnabled_ = false;
    float zoomScale_ = 0.1f;
    std::string titleText_;
    Color3B titleColor_ = Color3B::WHITE;
    float titleFontSize_ = 14.0f;
    std::string titleFontName_;
};

} // namespace engine::ui
