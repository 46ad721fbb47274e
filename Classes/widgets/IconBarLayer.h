#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class ListView;
}

/// The strip of six bag shapes: a horizontally scrolling list of picture buttons "<FuncName>/<i>.png"
/// (tags 301 to 306), each on a shadow, with a lock badge (tag 1111101) on the shapes a rewarded video has
/// not unlocked. A released tap writes FuncName as the current category into GameData and reports (tag,
/// locked); the owner decides what a locked tap does.
class IconBarLayer : public engine::Layer {
public:
    using IconCallback = std::function<void(int tag, bool locked)>;
    using TouchType = engine::ui::Widget::TouchEventType;
    /// A picture name of an icon, for `addIcon`.
    struct IconName {
        std::string normal;
        std::string selected;
    };

    static constexpr int kShapeCount = 6;
    static constexpr int kTagBase = 300;

    /// An initialised strip, autoreleased; null when the initialisation fails.
    static IconBarLayer* create();
    ~IconBarLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual std::string getUIDir() const { return uiDir_; }
    virtual void setUIDir(const std::string& dir) { uiDir_ = dir; }
    virtual std::string getFuncName() const { return funcName_; }
    virtual void setFuncName(const std::string& name) { funcName_ = name; }
    virtual bool getIsShowIconBg() const { return isShowIconBg_; }
    virtual void setIsShowIconBg(bool show) { isShowIconBg_ = show; }
    virtual bool getIsRunAnimation() const { return isRunAnimation_; }
    virtual void setIsRunAnimation(bool run) { isRunAnimation_ = run; }

    /// The cell size of every shape.
    void setIconSize(const engine::Size& size) { iconSize_ = size; }
    const engine::Size& getIconSize() const { return iconSize_; }
    /// Builds the list and the six shapes; call once, after the properties, the content size, the icon size
    /// and the callback are set.
    void displayUI();
    /// The list jumps to its right end and glides back to its left end in 3 s.
    void viewEnter();
    /// Takes the badge off shape `index` (1 to 6) with a sparkle, when it has one.
    void refreshByIndex(int index);
    /// The handler of every shape button: a released tap reports the shape.
    void onIcon(engine::Ref* sender, TouchType type);

    /// The list, made by `displayUI` (null before).
    engine::ui::ListView* getListView() const { return list_.get(); }
    /// The button of shape `index` (1 to 6), or null.
    engine::ui::Widget* getShapeButton(int index) const;

    // Kept for the strip's other users; this game does not call them.
    void viewOut();
    void scrollAnimation();
    void setShowBtnDown(bool show);
    void onBarDown(engine::Ref* sender, TouchType type);
    void showBtnDown(bool show);
    void addIcon(const IconName& name);
    void changeIconTexture(int index);
    void onGold();

    /// Told (tag, locked) of every released tap on a shape; empty until the owner sets it.
    IconCallback iconCallback;

protected:
    IconBarLayer() = default;

private:
    void initIconList();

    engine::RefPtr<engine::ui::ListView> list_;
    engine::Node* downButton_ = nullptr;  // no strip of this game has one
    bool tapGuard_ = false;
    engine::Size iconSize_;
    engine::Vec2 outPoint_;
    engine::Vec2 inPoint_;
    std::string uiDir_ = "common";
    std::string funcName_;
    bool isShowIconBg_ = true;
    bool isRunAnimation_ = false;
};
