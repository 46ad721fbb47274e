#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "scribble/PatternLoadDelegate.h"

namespace engine {
class Node;
} // namespace engine

class Pattern;

/// What the line-art canvases share about their region generator: the pattern they hear as its delegate,
/// an outer delegate that hears its progress and end after them, and the debug view's flag. A pattern is
/// let go of as delegate when it is replaced or its holder goes, so a worker pass that outlives the holder
/// reaches nobody.
class PatternLoadRelay : public PatternLoadDelegate {
public:
    virtual Pattern* getPatternNode() const;
    /// Shares `pattern`; the delegate of either pattern is left as it is.
    virtual void setPatternNode(Pattern* pattern);
    /// Hears the pattern's progress and end after the holder; not owned.
    void setDelegate(PatternLoadDelegate* delegate) { delegate_ = delegate; }
    PatternLoadDelegate* getDelegate() const { return delegate_; }

    void loadPercent(Pattern* pattern, float percent) override;

protected:
    PatternLoadRelay() = default;
    ~PatternLoadRelay();

    /// Lets go of the current pattern (taken out of its parent) and holds `next`, as its delegate.
    void replacePattern(Pattern* next);
    /// Passes the end on to the outer delegate.
    void relayEnded(Pattern* pattern);
    /// Writes the region map to the writable folder as "pattern_debug.png" when the debug view is on.
    void saveDebugPicture(Pattern* pattern) const;

    bool debugPattern_ = false;

private:
    void stopHearing(Pattern* pattern);

    engine::RefPtr<Pattern> patternNode_;
    PatternLoadDelegate* delegate_ = nullptr;
};
