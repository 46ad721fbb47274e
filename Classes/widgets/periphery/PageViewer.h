#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vector.h"
#include "engine/draw/LayerColor.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
} // namespace engine

/// A horizontal pager as wide as the visible area: pages side by side, the items of each page spread
/// evenly across it, swiped from page to page (a release snaps back in 0.2 s, or turns to the neighbour
/// when the page was pulled a tenth of its width or more), a touched item dimmed and a tap on it reported,
/// and an optional row of indicator dots. Claimed touches are swallowed.
///
/// Positions, sizes, boundaries and dots are brought up to date at the next visit after a change; an
/// invisible viewer is neither laid out nor drawn.
class PageViewer : public engine::LayerColor {
public:
    /// A tap on an item: the item, the page index and the item's index in its page, both from 0.
    std::function<void(engine::Node* item, int pageIndex, int itemIndex)> itemCallback;
    /// A page change after a swipe: the page number, from 1.
    std::function<void(int pageNumber)> pageCallback;

    /// An empty viewer `height` points high; autoreleased, or null.
    static PageViewer* create(float height);

    ~PageViewer() override;
    /// The invisible layer of (visible width, height), anchored at its centre, and its touch listener.
    bool initPages(float height);

    /// Starts the per-frame update that runs the snaps.
    void onEnter() override;
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform,
               uint32_t parentFlags) override;
    void update(float dt) override;

    /// Moves every page by `dx`, held within the limits; false when it was held (or there is nothing).
    virtual bool scrollPages(float dx);
    virtual void handleMoveLogic(engine::Touch* touch);
    /// Snaps to the current page, or turns to the neighbour when allowed and pulled far enough.
    virtual void handleReleaseLogic(engine::Touch* touch, bool allowTurn);
    virtual void doLayout();

    // ---- items and pages ----
    /// Puts `node` on a new page of its own.
    void addItem(engine::Node* node);
    /// Puts `node` on page `page` (from 1; below 1 counts as 1), or on a new page when there is no such page.
    void addItem(engine::Node* node, int page);
    /// Puts `node` on `page` and spreads the page's items evenly across it.
    void addItemToPage(engine::Node* node, engine::Layer* page);
    /// The height of every item's bottom inside its page (0 by default), for example to keep items clear of
    /// the dots; the items already added move too.
    void setItemBaseline(float y);
    float getItemBaseline() const { return itemBaseline_; }
    /// A page of the viewer's size, added to the viewer with its dot; the caller appends it.
    engine::Layer* createPage();
    /// The item `index` of page `page`, both from 1, or null.
    engine::Node* getItem(int page, int index) const;
    /// The items of page `page` (from 1); empty when there is no such page.
    engine::Vector<engine::Node*> getPageItems(int page) const;
    /// The position of `node` in page `pageIndex` (from 0), from 0; -1 when it is not there.
    int getPageItemIndex(int pageIndex, engine::Node* node) const;

    // ---- paging ----
    /// Shows page `page` (from 1; below 1 counts as 1, beyond the last as the last) at the next layout.
    void setPage(int page);
    /// Snaps to page `pageIndex` (from 0) in 0.2 s; with `notify`, tells the page callback at once.
    void scrollToPage(int pageIndex, bool notify);
    /// Scrolls to page `pageNumber` (from 1) in `duration` seconds (0: at once), then calls `callback`
    /// with the number; the page callback is not told.
    void scrollToPage(int pageNumber, float duration, const std::function<void(int)>& callback);
    int getCurPageIndex() const { return currentPage_; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    const engine::Vector<engine::Layer*>& getPages() const { return pages_; }
    float getPositionXByIndex(int index) const;
    float getLeftBoundary(const engine::Layer* page) const;
    float getRightBoundary(const engine::Layer* page) const;
    /// While locked the viewer takes no touches.
    void setTouchLock(bool locked) { touchLock_ = locked; }
    bool isTouchLock() const { return touchLock_; }

    // ---- indicator dots ----
    /// One dot of `normal` per page, `selected` marking the current one; a `normal` picture that cannot be
    /// loaded is logged and changes nothing.
    void setIndicate(const std::string& normal, const std::string& selected);
    void addDot();
    void updateIndicate();
    void setSelected(int pageIndex);

    /// Empties `nodes` and reads `file` as an array of arrays; nothing is built from its entries yet.
    void loadItemConfig(const std::string& file, engine::Vector<engine::Node*>& nodes);

    bool maskTouchBegin(engine::Touch* touch, engine::Event* event);
    void maskTouchMove(engine::Touch* touch, engine::Event* event);
    void maskTouchEnd(engine::Touch* touch, engine::Event* event);

protected:
    PageViewer() = default;

private:
    /// The first item of the current page whose box holds the world point, or null.
    engine::Node* isTouchItem(const engine::Vec2& worldPoint) const;
    int pageIndexOf(const engine::Layer* page) const;
    void layoutItems(engine::Layer* page);
    void moveAllPages(float dx);
    void startSnap(float distance, float duration);
    void autoScroll(float dt);
    void pageTurningEvent();

    engine::Vector<engine::Sprite*> dots_;
    std::string normalDot_;
    std::string selectedDot_;
    engine::Size dotSize_;
    bool indicatorOn_ = false;
    bool scrollable_ = false;
    float itemBaseline_ = 0.0f;
    engine::RefPtr<engine::Node> touchedItem_;
    bool touchLock_ = false;
    engine::Vector<engine::Layer*> pages_;
    std::vector<engine::Vector<engine::Node*>> pageItems_;
    bool autoScrolling_ = false;
    float remaining_ = 0.0f;
    float speed_ = 0.0f;
    int snapDirection_ = 0; // 1 when the remaining distance is positive
    int currentPage_ = 0;
    int dragDirection_ = 0; // 1 when the last finger move went right
    engine::Layer* firstPage_ = nullptr;
    engine::Layer* lastPage_ = nullptr;
    float leftLimit_ = 0.0f;
    float rightLimit_ = 0.0f;
    bool layoutDirty_ = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
};
