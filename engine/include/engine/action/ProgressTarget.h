#pragma once

namespace engine {

/// A node that shows a percentage (the progress timer); ProgressTo and ProgressFromTo act on it.
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    /// 0 to 100.
    virtual void setPercentage(float percentage) = 0;
    virtual float getPercentage() const = 0;
};

} // namespace engine
