#pragma once

#include <functional>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A box that a tap toggles: a background picture (another while pressed, another while disabled) with a
/// cross picture over it while selected (another while disabled).
///
/// A tap (released inside) first runs the touch callbacks like any widget, then toggles and sends SELECTED
/// or UNSELECTED to the event callback. `setSelected` changes the state silently. Its size is the
/// background's (else the first picture there is); missing pictures are skipped as for Button.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross,
                            TextureResType type = TextureResType::LOCAL);
    static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                            const std::string& cross, const std::string& backgroundDisabled,
                            const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void loadTextures(const std::string& background, const std::string& backgroundSelected,
                      const std::string& cross, const std::string& backgroundDisabled,
                      const std::string& crossDisabled, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGround(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

    /// Changes the state without sending an event.
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    /// Replaces the selection callback.
    void addEventListener(const EventCallback& callback) { eventCallback_ = callback; }

    /// The picture nodes, for inspection.
    Sprite* getRendererBackground() const { return background_.get(); }
    Sprite* getRendererFrontCross() const { return cross_.get(); }

    Size getNaturalSize() const override;

protected:
    CheckBox() = default;

    void releaseUpEvent() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void adaptParts() override;

private:
    void showBackground(Sprite* shown);
    void showCross(Sprite* shown);
    void pictureChanged();

    // In drawing order: backgrounds, then crosses.
    RefPtr<Sprite> background_, backgroundSelected_, backgroundDisabled_, cross_, crossDisabled_;
    bool backgroundLoaded_ = false, backgroundSelectedLoaded_ = false, backgroundDisabledLoaded_ = false;
    bool crossLoaded_ = false, crossDisabledLoaded_ = false;
    bool selected_ = false;
    EventCallback eventCallback_;
};

} // namespace engine::ui
