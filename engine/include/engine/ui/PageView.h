#pragma once

#include <functional>

#include "engine/core/Vector.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

/// Horizontal pages, each sized to the view and placed side by side in the inner container. A drag moves
/// the pages with the finger (beyond the first and last with half its speed); on release they snap to the
/// nearest page, or to the next or previous one when the release speed is above kFlickSpeed. A snap takes
/// `getPageTurnSeconds` and decelerates. The current page changes when a snap or `scrollToPage` arrives,
/// or at once with `setCurrentPageIndex`; each arrival of a snap started by a release sends TURNING.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING };
    using PageEventCallback = std::function<void(Ref* sender, EventType type)>;

    /// Release speed (points per second) that turns the page even short of half way.
    static constexpr float kFlickSpeed = 300.0f;

    static PageView* create();
    bool init() override;

    /// Appends `page`, resized to the view; the view keeps it. Null or a page with a parent is ignored.
    void addPage(Widget* page);
    void insertPage(Widget* page, long index);
    void removePage(Widget* page);
    void removePageAtIndex(long index);
    void removeAllPages();
    const Vector<Widget*>& getPages() const { return pages_; }
    /// The page at `index`, or null.
    Widget* getPage(long index) const;

    /// The page shown (0 with no pages).
    long getCurrentPageIndex() const { return currentPage_; }
    /// Shows page `index` (clamped) at once; no event.
    void setCurrentPageIndex(long index);
    /// Scrolls to page `index` (clamped) over `seconds`, decelerating.
    void scrollToPage(long index);
    void scrollToPage(long index, float seconds);
    void setPageTurnSeconds(float seconds) { pageTurnSeconds_ = seconds; }
    float getPageTurnSeconds() const { return pageTurnSeconds_; }

    void addEventListener(const PageEventCallback& callback) { pageCallback_ = callback; }
    /// The scroll events of the underlying scroll view.
    void addScrollEventListener(const ScrollView::EventCallback& callback) {
        ScrollView::addEventListener(callback);
    }

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    PageView() = default;

    void handleReleaseLogic(Touch* touch) override;
    void onAutoScrollFinished() override;
    void doLayout() override;
    void onSizeChanged() override;

    /// Starts the snap to page `index` (clamped); `fromTouch` makes its arrival send TURNING.
    void turnToPage(long index, float seconds, bool fromTouch);
    /// Where the container sits to show page `index`.
    Vec2 pagePosition(long index) const;

    Vector<Widget*> pages_;
    long currentPage_ = 0;
    long targetPage_ = -1;
    bool turnFromTouch_ = false;
    float pageTurnSeconds_ = 0.3f;
    PageEventCallback pageCallback_;
};

} // namespace engine::ui
