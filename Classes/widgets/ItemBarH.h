#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class Button;
class ListView;
} // namespace engine::ui

/// The scrolling strip of the item icons of the current category (GameData's bag tool name): one button
/// "content/<FuncName>/<category>/icon/<i>.png" per picture of that folder, each with a hidden selection
/// border (tag 22645) and, while a rewarded video has not unlocked it, a lock badge (tag 1111101). A released
/// tap moves the border to the icon and reports (number, locked). Every reload glides the list in from its
/// right end in 0.7 s, during which the list takes no touches.
class ItemBarH : public engine::Node {
public:
    using ItemCallback = std::function<void(int item, bool locked)>;
    using TouchType = engine::ui::Widget::TouchEventType;

    static constexpr int kBorderTag = 22645;
    static constexpr float kGlideSeconds = 0.7f;

    /// An initialised strip (item set 1), autoreleased; null when the initialisation fails.
    static ItemBarH* create();
    ~ItemBarH() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual std::string getUIDir() const { return uiDir_; }
    virtual void setUIDir(const std::string& dir) { uiDir_ = dir; }
    virtual std::string getFuncName() const { return funcName_; }
    virtual void setFuncName(const std::string& name) { funcName_ = name; }
    virtual std::string getBgName() const { return bgName_; }
    virtual void setBgName(const std::string& name) { bgName_ = name; }
    virtual engine::Vec2 getOutPoint() const { return outPoint_; }
    virtual void setOutPoint(const engine::Vec2& point) { outPoint_ = point; }
    virtual engine::Vec2 getInPoint() const { return inPoint_; }
    virtual void setInPoint(const engine::Vec2& point) { inPoint_ = point; }
    virtual engine::Vec2 getListViewPoint() const { return listViewPoint_; }
    virtual void setListViewPoint(const engine::Vec2& point) { listViewPoint_ = point; }
    virtual engine::Size getIconSize() const { return iconSize_; }
    virtual void setIconSize(const engine::Size& size) { iconSize_ = size; }
    virtual bool getIsVerticalBar() const { return isVerticalBar_; }
    virtual void setIsVerticalBar(bool vertical) { isVerticalBar_ = vertical; }
    virtual bool getIsShowIconBg() const { return isShowIconBg_; }
    virtual void setIsShowIconBg(bool show) { isShowIconBg_ = show; }
    virtual bool getIsRunAnimation() const { return isRunAnimation_; }
    virtual void setIsRunAnimation(bool run) { isRunAnimation_ = run; }

    /// Builds the list and loads the current category; call once, after the properties, the content size
    /// and the callback are set.
    void displayUI();
    /// Stops the strip's actions and reloads the icons of the category now in GameData; `set` only has to
    /// be above 0.
    void changeItem(int set);
    /// The cell of icon `index` (from 1), null outside 1..count.
    engine::ui::Widget* getItemWidget(long index) const;
    /// After the owner recorded an unlock: takes the badge off the last tapped icon when (image name,
    /// index) is now free, records the reward "<image name><index>" and plays the sparkle on that icon.
    /// Nothing before an icon has been tapped.
    void refershItemIcon(const std::string& imageName, int index);
    /// The handler of every icon button: a released tap selects and reports the icon.
    void onItem(engine::Ref* sender, TouchType type);
    /// The entry glide from the list's right end.
    void viewEnter();

    int getItemSet() const { return itemSet_; }
    /// The tag of the last tapped icon, 0 when none since the last reload.
    int getSelectedItem() const { return selectedItem_; }
    engine::ui::ListView* getListView() const { return list_.get(); }

    // Kept for the strip's other users; this game does not call them.
    void viewOut();
    void itemBarShow(bool show);
    void setShowBtnDown(bool show);
    void onGold();
    void updateOptState();

    /// Told (number from 1, locked) of every released tap on an icon; empty until the owner sets it.
    ItemCallback itemCallback;

protected:
    ItemBarH() = default;

private:
    void initIconList(int set);
    void jumpToListEnd();

    int itemSet_ = 1;
    engine::RefPtr<engine::ui::ListView> list_;
    engine::Node* downButton_ = nullptr;  // no strip of this game has one
    engine::RefPtr<engine::Sprite> background_;
    int selectedItem_ = 0;
    engine::RefPtr<engine::ui::Button> selectedButton_;
    std::string uiDir_ = "common";
    std::string funcName_;
    std::string bgName_;
    engine::Vec2 outPoint_;
    engine::Vec2 inPoint_;
    engine::Vec2 listViewPoint_;
    engine::Size iconSize_;
    bool isVerticalBar_ = false;
    bool isShowIconBg_ = true;
    bool isRunAnimation_ = true;
};
