#pragma once

#include <functional>
#include <string>

#include "engine/core/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class PageView;
}

/// The row of category buttons over an item strip: one button per name of GameData's tool pages under
/// FuncName ("<FuncName>/<button name>.png", tag k from 1, named after the k-th category). A button acts on
/// the first event of a press: it writes its category into GameData and reports its number; a 0.3 s guard
/// under "key_btn_schedule_after_0.3s" absorbs the rest of that press and any other press meanwhile.
class IconPageBar : public engine::Layer {
public:
    using ToolCallback = std::function<void(int button)>;
    using TouchType = engine::ui::Widget::TouchEventType;

    static constexpr float kGuardSeconds = 0.3f;
    static constexpr const char* kGuardKey = "key_btn_schedule_after_0.3s";

    /// An initialised bar, autoreleased; null when the initialisation fails.
    static IconPageBar* create();
    ~IconPageBar() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual engine::Vec2 getOutPoint() const { return outPoint_; }
    virtual void setOutPoint(const engine::Vec2& point) { outPoint_ = point; }
    virtual engine::Vec2 getInPoint() const { return inPoint_; }
    virtual void setInPoint(const engine::Vec2& point) { inPoint_ = point; }
    virtual bool getIsRunAnimation() const { return isRunAnimation_; }
    virtual void setIsRunAnimation(bool run) { isRunAnimation_ = run; }
    /// Pages of buttons; each page holds every button, so 0 shows none.
    virtual int getPagCount() const { return pagCount_; }
    virtual void setPagCount(int count) { pagCount_ = count; }
    virtual std::string getFuncName() const { return funcName_; }
    virtual void setFuncName(const std::string& name) { funcName_ = name; }

    /// Stored only.
    void setIconSize(const engine::Size& size) { iconSize_ = size; }
    /// Builds the pages and their buttons; call once, after the properties, the content size and the
    /// callback are set.
    void displayUI();
    /// Slides the bar to InPoint in 0.3 s.
    void viewEnter();
    /// The handler of every button: every phase of a press arrives here.
    void onToolClick(engine::Ref* sender, TouchType type);

    /// The tag of the last pressed button, 0 before any.
    int getSelectedButton() const { return selected_; }
    engine::ui::PageView* getPageView() const { return pageView_.get(); }

    // Kept for the bar's other users; this game does not call them.
    void viewOut();
    void iconChange(int button);
    void showSelIcon(int button, bool selected);
    void scrollAnimation();

    /// Told the number (from 1) of the button that acted; empty until the owner sets it.
    ToolCallback toolCallback;

protected:
    IconPageBar() = default;

private:
    void initPageView();

    int selected_ = 0;
    bool tapGuard_ = false;
    engine::Size iconSize_;
    engine::RefPtr<engine::ui::PageView> pageView_;
    engine::Vec2 outPoint_;
    engine::Vec2 inPoint_;
    bool isRunAnimation_ = false;
    int pagCount_ = 0;
    std::string funcName_;
};
