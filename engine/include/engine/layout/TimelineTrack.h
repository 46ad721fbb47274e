#pragma once

#include <string>
#include <vector>

#include "engine/layout/Easing.h"
#include "engine/scene/Node.h"

namespace engine {

/// The node property a timeline track drives.
enum class TimelineProperty { Position, Scale, Rotation, Opacity, Visible, Color };

/// One keyframe: the property's value at `frame` and the curve towards the next keyframe.
/// `value` holds (x, y) for position and scale, degrees for rotation, 0..255 for opacity, 0 or 1 for
/// visibility and (r, g, b) for colour.
struct Keyframe {
    int frame = 0;
    float value[3] = {0.0f, 0.0f, 0.0f};
    Easing easing = Easing::Linear;
};

/// The keyframes of one property of one node, sorted by frame. The node is the first one named
/// `nodeName` under the timeline's target (the target itself when the name is empty or its own), or,
/// when `nodeTag` is set, the first one with that tag.
struct TimelineTrack {
    std::string nodeName;
    int nodeTag = Node::INVALID_TAG;
    TimelineProperty property = TimelineProperty::Position;
    std::vector<Keyframe> keyframes;
};

/// A named event at a frame; `nodeName` names the node it belongs to ("" for the timeline's target).
struct TimelineEvent {
    int frame = 0;
    std::string name;
    std::string nodeName;
};

} // namespace engine
