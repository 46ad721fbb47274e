#pragma once

#include <functional>

#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/draw/ClippingNode.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/EventListener.h"
#include "platform/moregame/VMQMoreGameDelegate.h"

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

/// The button that advertises the maker's other games, with pictures the cross-promotion service downloads.
///
/// Small form: one button picture. Full form: a button picture with a masked game icon on top that changes
/// every 7 s. The button stays invisible until its pictures are there, then comes in once with a short
/// animation; a tap runs the owner's click callback. It is the cross-promotion manager's delegate from its
/// creation until it goes (or another button or the owner takes that place).
class VMQMoreGameButton : public engine::Sprite, public VMQMoreGameDelegate {
public:
    using ClickCallback = std::function<void(VMQMoreGameButton* button)>;

    static constexpr float kIconInterval = 7.0f;
    /// Height of the icon's centre in the full button picture's own pixels.
    static constexpr float kIconCentreY = 176.0f;
    static constexpr const char* kMaskPicture = "moregames/moregame_mask.png";

    /// Autoreleased, or null when initialisation fails.
    static VMQMoreGameButton* create(bool small);

    ~VMQMoreGameButton() override;

    /// An invisible sprite without a picture; registers with the manager and reads the pictures next frame.
    bool init() override;

    void setClickCall(ClickCallback callback) { clickCall_ = std::move(callback); }

    const engine::Size& getButtonSize() const { return buttonSize_; }
    const engine::Size& getSmallButtonSize() const { return smallButtonSize_; }
    /// A zero size stores the default (90 x 96, 103 x 142, 160 x 160).
    void setSmallButtonSize(const engine::Size& size);
    void setButtonSize(const engine::Size& size);
    void setIconSize(const engine::Size& size);

    /// Becomes the manager's delegate, asks it to refresh, listens to touches and reads the pictures on the
    /// next frame.
    void updateButtonInfo();
    /// Takes the pictures the service has; without them nothing changes. The full form builds its clipped
    /// icon the first time (skipped while the mask picture is missing).
    void initButton();
    /// The entrance animation, once per button.
    void showButton();
    /// Shows the next downloaded icon (the first-app icon when there is none).
    void changeIcon(float seconds);

    /// The service has new pictures: they are read again on the next frame; the entrance never replays.
    void downloadImagesFinished() override;

    /// Shows the button in the bottom right corner of `parent` (added at z 9999 when it has no parent yet).
    void showButton(engine::Node* parent, bool withBanner);
    /// The corner margin used by showButton(parent, withBanner), in design points.
    engine::Size getMarginSize(bool withBanner);
    bool isLandscape() const;

    void showParticleEffect(float seconds);
    void repeatFunc(float seconds);

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    /// A touch taken away (by the system or a popup) gives the button its colour back and clicks nothing.
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    bool isSmall() const { return small_; }
    bool isIconShown() const { return iconShown_; }
    bool isSmallShown() const { return smallShown_; }
    /// The game icon of the full form; null until built.
    engine::Sprite* getIconSprite() const { return iconSprite_.get(); }
    engine::ClippingNode* getMaskHolder() const { return maskHolder_.get(); }

    /// The program-wide position in the icon list, from 1 at start.
    static unsigned int getIconIndex() { return iconIndex_; }
    static void setIconIndex(unsigned int index) { iconIndex_ = index; }

protected:
    explicit VMQMoreGameButton(bool small) : small_(small) {}

private:
    bool hasPictures() const;
    void runOnNextFrame(std::function<void()> work);
    void restoreColour();
    void fitTo(const engine::Size& size);

    ClickCallback clickCall_;
    engine::RefPtr<engine::Sprite> iconSprite_;
    engine::RefPtr<engine::ClippingNode> maskHolder_;
    engine::Vec2 rememberedPosition_;
    bool small_ = false;
    bool iconShown_ = false;
    bool smallShown_ = false;
    engine::Size smallButtonSize_;
    engine::Size buttonSize_;
    engine::Size iconSize_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;

    static unsigned int iconIndex_;
};
