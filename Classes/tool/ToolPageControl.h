#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/draw/LayerColor.h"

namespace engine {
class Event;
class Layer;
class Sprite;
class Touch;
} // namespace engine

class Tool;

/// The paged tool tray: a strip as wide as the screen holding the tools in pages, one page in view, swiped
/// sideways, with optional page dots. It claims every touch on it and hands it to the tool manager,
/// deciding over the first 10 points whether the finger swipes the pages or drags a tool out.
class ToolPageControl : public engine::LayerColor {
public:
    using PageCallback = std::function<void(int page)>;

    /// Movement that decides between a swipe and a drag; vertical pull that turns a swipe into a drag.
    static constexpr float kDecideDistance = 10.0f;
    static constexpr float kDragPull = 30.0f;
    static constexpr float kSnapTime = 0.2f;
    static constexpr int kDotTag = 1000;
    static constexpr int kSelectedDotTag = 1001;

    /// A tray of the visible width and `height`, centred on its position; null when set-up fails.
    static ToolPageControl* create(float height);
    bool initWithHeight(float height);

    /// Bottom y of the tools on pages filled afterwards.
    void setMarginBottom(float y) { marginBottom_ = y; }
    /// Called with the page number (from 1) whenever a swipe turns the page.
    void setPageChaneCallback(const PageCallback& callback) { pageChange_ = callback; }

    /// Puts `tool` on page `pageIndex` (from 0); past the last page it opens one new page at the end.
    void addTool(Tool* tool, int pageIndex);
    /// Opens a new page at the end with `tool` on it.
    void addTool(Tool* tool);

    /// Page and index from 1; null out of range.
    Tool* getTool(int page, int index) const;
    /// The first tool of `page` (from 1), or of any page in order, with that tag; null when none.
    Tool* getTool(int page, const std::string& tag) const;
    Tool* getTool(const std::string& tag) const;
    const engine::Vector<Tool*>& getTools() const { return tools_; }

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    /// The page in view, from 1.
    int getCurPageIndex() const { return currentPage_ + 1; }
    const engine::Vector<engine::Layer*>& getPages() const { return pages_; }
    /// The x at which page `pageIndex` (from 0) stands after layout.
    float getPositionXByIndex(int pageIndex) const;
    bool isScrollable() const { return scrollable_; }
    bool isAutoScrolling() const { return autoScrolling_; }

    /// Makes `page` (from 1) current at the next layout, without animation.
    void setPage(int page);
    /// Snaps to `page` (from 1) in 0.2 s; with `notify` the page-change callback hears it.
    void scrollToPage(int page, bool notify);
    /// Time 0: setPage, then the callback; a positive time snaps in that time and calls back after it.
    void scrollToPage(int page, float time, const PageCallback& callback);

    /// Enables page dots of these pictures; "not found img:%s" and no dots when the normal one is missing.
    void setIndicate(const std::string& normalDot, const std::string& selectedDot);

    /// The pages move by `dx` within the limits; false when a limit stopped them (or nothing to move).
    virtual bool scrollPages(float dx);
    /// The pages follow the finger horizontally.
    virtual void handleMoveLogic(engine::Touch* touch);
    /// Snaps to the next or previous page when the current one moved over a tenth of the width and
    /// `turnAllowed`, else back to the current page.
    virtual void handleReleaseLogic(engine::Touch* touch, bool turnAllowed);
    /// Places the pages and dots; only after a change.
    virtual void doLayout();

    /// True when a first move of `delta` should drag the tool rather than swipe the pages.
    bool canDragTool(const engine::Vec2& delta) const;

    void onEnter() override;
    void update(float dt) override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    ToolPageControl() = default;

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::Layer* openPage();
    void placeTool(Tool* tool, int pageIndex);
    void addDot();
    void layoutDots();
    void showDot(int pageIndex);
    void movePages(float dx);
    static float leftEdge(const engine::Node* page);
    bool isVisibleOnStage() const;

    engine::Vector<engine::Sprite*> dots_;
    std::string normalDot_, selectedDot_;
    float dotWidth_ = 0.0f, dotHeight_ = 0.0f;
    bool dotsEnabled_ = false;
    bool scrollable_ = false;
    float marginBottom_ = 0.0f;
    float movedDistance_ = 0.0f;
    bool toolTouched_ = false;
    bool dragDecided_ = false;
    engine::Vector<engine::Layer*> pages_;
    engine::Vector<Tool*> tools_;
    std::vector<engine::Vector<Tool*>> pageTools_;
    float verticalPull_ = 0.0f;
    PageCallback pageChange_;
    bool autoScrolling_ = false;
    float snapDistance_ = 0.0f;
    float snapSpeed_ = 0.0f;
    int snapDirection_ = 0;  // 1: the pages move right
    int currentPage_ = 0;    // from 0
    int moveDirection_ = 0;  // of the last finger move: 0 left, 1 right
    engine::Layer* firstPage_ = nullptr; // boundary pages, known after a layout; owned by pages_
    engine::Layer* lastPage_ = nullptr;
    float leftLimit_ = 0.0f, rightLimit_ = 0.0f;
    bool layoutNeeded_ = false;
};
