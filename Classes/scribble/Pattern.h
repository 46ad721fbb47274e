#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/RefPtr.h"
#include "scribble/BoundaryFillNode.h"

namespace engine {
class Image;
} // namespace engine

class PatternLoadDelegate;

/// Turns a line art into a region map: every transparent region the scan reaches gets a palette colour of
/// its own, in scan order (bottom row first, left to right; column 0 and the top row seed nothing). A pass
/// runs at once (`fillPattern`) or on a detached worker thread (`fillPatternAsync`); its end always reaches
/// the render thread through the director's queue of functions, where the map is put on the line-art
/// picture and the delegate hears `loadEnded`.
///
/// While a worker pass runs, the pixels, palette and region count belong to the worker, which holds the
/// node's mutex for the whole pass: the render thread's pixel operations are refused (`isLoading`), and the
/// node keeps itself alive until the end has been handed over. Progress is atomic and reported every frame.
class Pattern : public BoundaryFillNode {
public:
    static constexpr int kChannelSteps = 49;
    /// 49 values per channel: 117,649 colours.
    static constexpr int kPaletteSize = kChannelSteps * kChannelSteps * kChannelSteps;
    static const engine::Color3B _patternStartColor;
    static const engine::Color3B _patternEndColor;
    static const int _patternColorStep;

    static Pattern* create(const std::string& file);
    using BoundaryFillNode::init;
    bool init(const std::string& file) override;

    /// Not owned; the render thread sets and clears it.
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }
    PatternLoadDelegate* getDelegate() const { return delegate_; }

    /// One pass on this thread; the end is handed over at the next frame. Refused while a pass runs.
    void fillPattern();
    /// One pass on a new detached thread. Refused (one log line) while a pass runs.
    void fillPatternAsync();
    /// True from `fillPatternAsync` until its end has been handed over.
    bool isLoading() const { return loading_; }

    /// Reports the progress to the delegate; scheduled every frame from `init`.
    void loadPercent(float dt);
    /// Puts the region map on the line-art picture and tells the delegate the pass ended.
    void refreshPatternData();

    /// The region map as a new straight RGBA picture; null while a worker pass runs.
    engine::RefPtr<engine::Image> getPatternImage() const;
    /// The region map written as RGB (the extension picks the format); false while a pass runs or when the
    /// file cannot be written (logged).
    bool savePattern(const std::string& path) const;

    /// The colours regions are given, in order: red fastest, then green, then blue, 10 to 250 in steps of 5.
    static const std::vector<engine::Color4B>& palette();
    /// Regions coloured by the last pass; 0 while a worker pass runs.
    int getRegionCount() const { return loading_ ? 0 : regionCount_; }
    /// Share of rows done by the running or last pass: (rows done) / height, never 1.
    float getProgress() const { return progress_.load(); }
    bool isAsyncFill() const { return asyncFill_; }

protected:
    Pattern() = default;
    ~Pattern() override;

    bool pixelsBusy() const override { return loading_; }

private:
    /// The region pass itself; touches the pixels, palette and count only.
    void runPass();
    /// The render thread's end of a pass.
    void passHandedOver(bool async);

    int regionCount_ = 0;
    std::atomic<float> progress_{0.0f};
    std::mutex mutex_;
    bool asyncFill_ = false;
    bool loading_ = false;  // render thread only
    PatternLoadDelegate* delegate_ = nullptr;
};
