#pragma once

#include <string>
#include <vector>

#include "tailor/TailBaseLayer.h"

class EPageTurn;

/// Step 2: the player leafs through a book of six fabric pages; the page open when the room moves on is
/// the garment's fabric (TailorData's material index follows every turn). The first turn reports the step.
class MaterialLayer : public TailBaseLayer {
public:
    static constexpr int kPageCount = 6;
    static constexpr const char* kBookCover = "content/tailor/material/bg.png";
    static constexpr float kDimSeconds = 0.75f;

    /// The six page pictures, in page order.
    static std::vector<std::string> pageFiles();

    /// Autoreleased, or null when the layer base cannot be set up.
    static MaterialLayer* create();

    virtual bool init() override;
    /// Dims the room behind the book.
    void onTranslateFinish() override;
    /// The book's delegate: records the open page and reports the first turn.
    void pageChanged(int page);

    EPageTurn* getBook() const { return book_; }

protected:
    MaterialLayer() = default;

private:
    EPageTurn* book_ = nullptr; // on the UI sublayer
};
