/*
 * Works out keyed values at a given time and writes them into a skeleton's bones and slots. The
 * curve timelines share valuesAt() and combine its result with the setup pose or, for colour,
 * replace the slot's value outright. Attachment keys are discrete and also depend on the time of
 * the previous call.
 */
#include "Timeline.h"

#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {

// With keys 0 at time 0 and 10 at time 2, time 0.5 gives t = 0.25 and 2.5; a stepped first key
// gives 0. Without keys, out keeps what the caller put there, so callers preset neutral values.
void CurveTimeline::valuesAt(float time, int count, float* out) const {
    if (keys_.empty()) return;
    std::size_t index = 0;
    while (index + 1 < keys_.size() && keys_[index + 1].time <= time) ++index;
    const Key& key = keys_[index];
    if (time <= key.time || key.stepped || index + 1 == keys_.size()) {
        for (int i = 0; i < count; ++i) out[i] = key.values[i];
        return;
    }
    const Key& next = keys_[index + 1];
    const float span = next.time - key.time;
    const float t = span > 0.0f ? (time - key.time) / span : 1.0f;
    for (int i = 0; i < count; ++i) out[i] = key.values[i] + (next.values[i] - key.values[i]) * t;
}

void RotateTimeline::apply(Skeleton& skeleton, float, float time) const {
    SkeletonBone& bone = *skeleton.getBones()[static_cast<std::size_t>(bone_)];
    float angle = 0.0f;
    valuesAt(time, 1, &angle);
    // Starting from the setup value, not the current one, keeps repeated calls from adding up.
    bone.rotation = bone.getData().rotation + angle;
}

void TranslateTimeline::apply(Skeleton& skeleton, float, float time) const {
    SkeletonBone& bone = *skeleton.getBones()[static_cast<std::size_t>(bone_)];
    float v[2] = {0, 0};
    valuesAt(time, 2, v);
    bone.x = bone.getData().x + v[0];
    bone.y = bone.getData().y + v[1];
}

void ScaleTimeline::apply(Skeleton& skeleton, float, float time) const {
    SkeletonBone& bone = *skeleton.getBones()[static_cast<std::size_t>(bone_)];
    float v[2] = {1, 1};
    valuesAt(time, 2, v);
    bone.scaleX = bone.getData().scaleX * v[0];
    bone.scaleY = bone.getData().scaleY * v[1];
}

void ColorTimeline::apply(Skeleton& skeleton, float, float time) const {
    Slot& slot = *skeleton.getSlots()[static_cast<std::size_t>(slot_)];
    float v[4] = {1, 1, 1, 1};
    valuesAt(time, 4, v);
    slot.color = Color4F(v[0], v[1], v[2], v[3]);
}

int AttachmentTimeline::keyAt(float time) const {
    int index = -1;
    for (std::size_t i = 0; i < times_.size() && times_[i] <= time; ++i) index = static_cast<int>(i);
    return index;
}

void AttachmentTimeline::apply(Skeleton& skeleton, float lastTime, float time) const {
    if (times_.empty()) return;
    int key = keyAt(time);
    // Before the first key nothing is keyed yet; between calls only a key passed changes the slot, so an
    // attachment the game set in between stays until the next key.
    if (key < 0) return;
    // With one key at 0.5, going from 0.6 to 0.8 changes nothing, but looping from 0.9 to 0.6 sets
    // the attachment again. A negative lastTime also forces it.
    if (lastTime >= 0.0f && keyAt(lastTime) == key && lastTime <= time) return;
    Slot& slot = *skeleton.getSlots()[static_cast<std::size_t>(slot_)];
    const std::string& name = names_[static_cast<std::size_t>(key)];
    slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slot_, name));
}

} // namespace engine
