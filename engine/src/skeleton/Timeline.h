#pragma once

// Keyed values of one bone or slot over time; built by the skeleton file reader, applied by SkeletonClip.

#include <string>
#include <vector>

namespace engine {

class Skeleton;

class Timeline {
public:
    virtual ~Timeline() = default;
    /// See SkeletonClip::apply; `time` is already wrapped for looping.
    virtual void apply(Skeleton& skeleton, float lastTime, float time) const = 0;
    /// The time of the last key.
    virtual float getDuration() const = 0;
};

/// Up to four numbers per key, eased linearly towards the next key unless the key is stepped.
class CurveTimeline : public Timeline {
public:
    struct Key {
        float time = 0.0f;
        float values[4] = {0, 0, 0, 0};
        bool stepped = false;
    };

    /// Keys must be in time order.
    void addKey(const Key& key) { keys_.push_back(key); }
    std::size_t getKeyCount() const { return keys_.size(); }
    float getDuration() const override { return keys_.empty() ? 0.0f : keys_.back().time; }

protected:
    /// The values at `time`: the first key's before it, the last key's after it.
    void valuesAt(float time, int count, float* out) const;

private:
    std::vector<Key> keys_;
};

/// Degrees added to the bone's setup rotation.
class RotateTimeline : public CurveTimeline {
public:
    explicit RotateTimeline(int bone) : bone_(bone) {}
    void apply(Skeleton& skeleton, float lastTime, float time) const override;

private:
    int bone_;
};

/// Points added to the bone's setup position.
class TranslateTimeline : public CurveTimeline {
public:
    explicit TranslateTimeline(int bone) : bone_(bone) {}
    void apply(Skeleton& skeleton, float lastTime, float time) const override;

private:
    int bone_;
};

/// Factors of the bone's setup scale.
class ScaleTimeline : public CurveTimeline {
public:
    explicit ScaleTimeline(int bone) : bone_(bone) {}
    void apply(Skeleton& skeleton, float lastTime, float time) const override;

private:
    int bone_;
};

/// The slot's colour (r, g, b, a).
class ColorTimeline : public CurveTimeline {
public:
    explicit ColorTimeline(int slot) : slot_(slot) {}
    void apply(Skeleton& skeleton, float lastTime, float time) const override;

private:
    int slot_;
};

/// The slot's attachment by name (empty: none), set when the time passes a key.
class AttachmentTimeline : public Timeline {
public:
    explicit AttachmentTimeline(int slot) : slot_(slot) {}
    void addKey(float time, const std::string& name) {
        times_.push_back(time);
        names_.push_back(name);
    }
    void apply(Skeleton& skeleton, float lastTime, float time) const override;
    float getDuration() const override { return times_.empty() ? 0.0f : times_.back(); }

private:
    int keyAt(float time) const;

    int slot_;
    std::vector<float> times_;
    std::vector<std::string> names_;
};

} // namespace engine
