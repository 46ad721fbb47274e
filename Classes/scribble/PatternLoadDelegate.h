#pragma once

class Pattern;

/// Hears how a region-map pass goes. Both calls arrive on the render thread. A delegate is not owned by the
/// pattern: whoever sets itself as one clears it (`Pattern::setDelegate(nullptr)`) before it goes.
class PatternLoadDelegate {
public:
    /// Every frame while the pattern is on a running scene: the share of rows done, 0 to 1.
    virtual void loadPercent(Pattern* pattern, float percent) = 0;
    /// Once per pass, after the region map has been put on the pattern's picture.
    virtual void loadEnded(Pattern* pattern) = 0;

protected:
    ~PatternLoadDelegate() = default;
};
