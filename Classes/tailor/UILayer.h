#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/draw/LayerColor.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"

namespace engine {
class ActionInterval;
class ClippingNode;
class Sprite;
namespace ui {
class Button;
} // namespace ui
} // namespace engine

/// The sewing room's overlay: the frame of a fold-out button panel in the top-left corner (a fold check
/// box, a clipped panel picture, a right-hand column of buttons and a delegate for their touches). The room
/// builds it without buttons: the check box ends outside the screen, the panel stays folded away, and the
/// overlay shows nothing and takes no touches.
class UILayer : public engine::LayerColor {
public:
    enum UIType : int { UI_FOLD = 0, UI_HOME = 1, UI_MUSIC = 3, UI_RATE = 4, UI_MORE = 5, UI_MAP = 6, UI_NONE = 7 };
    using Delegate = std::function<bool(engine::Ref* sender, engine::ui::Widget::TouchEventType type)>;

    static constexpr const char* kFoldPicture = "ui/public/btn_Fold.png";
    static constexpr const char* kUnfoldPicture = "ui/public/btn_Unfold.png";
    static constexpr const char* kPanelPicture = "content/public/btn_bg_android.png";
    static constexpr const char* kPanelPictureIPhone = "content/public/btn_bg.png";
    static constexpr const char* kFoldSound = "sound/ui/public/down.mp3";
    static constexpr const char* kMusicSound = "sound/ui/public/button_common.mp3";
    static constexpr float kMargin = 16.0f;
    static constexpr float kLayoutSeconds = 0.45f;
    static constexpr float kFoldLockSeconds = 0.6f;

    /// The fixed name of a panel button type; empty for UI_NONE and for names this game lacks.
    static std::string typeName(UIType type);

    /// Autoreleased, or null when the colour layer cannot be set up.
    static UILayer* create(bool flag);
    virtual bool init(bool flag);
    using engine::LayerColor::init;
    /// With the construction flag set, lays the panel out 100 points lower.
    void onEnter() override;
    void onExit() override;

    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }
    void addChildToDynamic(engine::Node* node, int z);
    /// Names the button after its type, makes `buttonCallBack` its listener and stacks it down the right
    /// edge; `hidden` puts it one width further right.
    void addRightPanelItem(engine::ui::Button* button, UIType type, bool hidden);
    /// Passes a right-column button's touch to the delegate, when one is set.
    void buttonCallBack(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    /// Toggles all sound and clicks.
    void musicCallBack(engine::Ref* sender, engine::ui::CheckBox::EventType event);
    /// A panel button's fling to `target`, spinning one way or the other.
    engine::ActionInterval* getAction(const engine::Vec2& target, bool clockwise);
    /// Moves the dynamic layer to the middle of the screen, 100 points lower when `lowered`, in 0.45 s.
    void layoutView(bool lowered);

    // The panel has no buttons in this game: these do nothing.
    void foldButton() {}
    void unFoldButton() {}
    void enterButton() {}
    /// Drops `callback` without running it.
    void exitButton(const std::function<void()>& callback);
    void hideRightPanel() {}
    void showRightPanel() {}
    void removeRightPanelItem(const std::string&) {}
    engine::Node* getRightPanelItem(const std::string&) const { return nullptr; }

    engine::LayerColor* getDynamicLayer() const { return dynamicLayer_; }
    engine::LayerColor* getStaticLayer() const { return staticLayer_; }
    engine::ui::CheckBox* getFoldCheckBox() const { return foldBox_; }
    engine::ClippingNode* getClippingNode() const { return clip_; }
    engine::Sprite* getPanelSprite() const { return panel_; }
    const engine::Vec2& getFoldPoint() const { return foldPoint_; }

protected:
    UILayer() = default;

private:
    void initFoldBox();
    void onFoldEvent(engine::Ref* sender, engine::ui::CheckBox::EventType event);
    void layoutPanelItems();

    bool flag_ = false;
    engine::LayerColor* dynamicLayer_ = nullptr; // children of this overlay
    engine::LayerColor* staticLayer_ = nullptr;
    engine::Vec2 foldPoint_;
    engine::Vec2 unfoldPoint_;
    std::map<std::string, engine::Node*> items_; // nodes of the dynamic layer
    engine::Sprite* panel_ = nullptr;
    engine::ClippingNode* clip_ = nullptr;
    engine::ui::CheckBox* foldBox_ = nullptr;
    std::vector<engine::Node*> rightColumn_;
    Delegate delegate_;
};
