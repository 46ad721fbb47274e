// Reads the "timeline" object of a layout file into an ActionTimeline.
#include <set>

#include "LayoutReading.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/NodeReadContext.h"

namespace engine {
namespace detail {
namespace {

// Pairs a property's spelling in the file with its enum value; readTrack() searches the table for
// an exact match.
struct PropertyName {
    const char* name;
    TimelineProperty property;
};

constexpr PropertyName kProperties[] = {
    {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
    {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
    {"visible", TimelineProperty::Visible},   {"color", TimelineProperty::Color},
};

// The names and tags of the file's nodes, which tracks and events must name.
struct FileNodes {
    std::set<std::string> names;
    std::set<int> tags;

    // Walks the node and its descendants depth first. Parts of an unexpected shape are passed over
    // without a fault, so a node whose name is not a string just cannot be named by a track.
    void collect(const nlohmann::json& node) {
        if (!node.is_object()) return;
        if (node.contains("name") && node["name"].is_string()) names.insert(node["name"].get<std::string>());
        if (node.contains("tag") && node["tag"].is_number_integer()) tags.insert(node["tag"].get<int>());
        if (node.contains("children") && node["children"].is_array()) {
            for (const nlohmann::json& child : node["children"]) collect(child);
        }
    }
};

// Each list entry is read through its own context; `fault` gets "<where>: <what>" for the first fault.
class TimelineParser {
public:
    // All three are kept by reference or pointer and must outlive the parser. `fault` must start
    // empty, because its being filled is what counts as failure.
    TimelineParser(const std::string& fileName, const FileNodes& nodes, std::string* fault)
        : fileName_(fileName), nodes_(nodes), fault_(fault) {}

    bool failed() const { return !fault_->empty(); }

    void fail(const std::string& where, const std::string& what) {
        if (fault_->empty()) *fault_ = where + ": " + what;
    }

    // The entry's own fault or its first unknown field.
    bool finish(NodeReadContext& context) {
        // Has to run after the last read of the entry, or fields not yet read would be taken for
        // unknown ones. An earlier fault wins over an unknown field.
        if (!context.failed() && !context.firstUnreadField().empty()) {
            context.fail("unknown field \"" + context.firstUnreadField() + "\"");
        }
        // The step that carries a fault from the entry's context to the shared one; without it the
        // entry's fault would be lost.
        if (context.failed()) fail(context.where(), context.getFault());
        return !context.failed();
    }

    // Runs `each` on every element of the array field `key`; an absent field is an empty list.
    template <typename Each>
    void forEach(NodeReadContext& owner, const std::string& key, Each each) {
        const nlohmann::json* list = owner.get(key);
        if (!list) return;
        if (!list->is_array()) {
            fail(owner.where(), "\"" + key + "\" must be an array");
            return;
        }
        // The first fault ends the list, so the elements after it are not looked at.
        for (std::size_t i = 0; i < list->size() && !failed(); ++i) {
            // Paths nest: a keyframe's is built from its track's, as in
            // timeline.tracks[1].keyframes[0].
            const std::string where = owner.where() + "." + key + "[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) {
                fail(where, "must be an object");
                return;
            }
            NodeReadContext item(fileName_, (*list)[i], where);
            each(item);
        }
    }

    bool knownNode(NodeReadContext& context, const std::string& name) {
        // An empty name passes, as the node is optional for tracks and events.
        if (name.empty() || nodes_.names.count(name)) return true;
        context.fail("no node named \"" + name + "\" in the file");
        return false;
    }

    void readAnimation(NodeReadContext& item, ActionTimeline* timeline) {
        AnimationInfo info;
        info.name = item.getString("name");
        // Falls back to 0, so an animation that gives just "end": 30 besides its name runs from 0
        // to 30.
        info.startIndex = item.getInt("start", 0);
        info.endIndex = item.getInt("end", 0);
        if (!item.failed() && info.name.empty()) item.fail("\"name\" is missing");
        // The fallback 0 would look like a real end, so presence is tested separately.
        if (!item.failed() && !item.has("end")) item.fail("\"end\" is missing");
        // Equal ends are allowed: 10 to 10 passes, 10 to 5 does not.
        if (!item.failed() && (info.startIndex < 0 || info.endIndex < info.startIndex)) {
            item.fail("needs 0 <= start <= end");
        }
        // Works because each good animation is added before the next one is read.
        if (!item.failed() && timeline->IsAnimationInfoExists(info.name)) {
            item.fail("a second animation named \"" + info.name + "\"");
        }
        if (finish(item)) timeline->addAnimationInfo(info);
    }

    void readKeyframe(NodeReadContext& item, TimelineProperty property, TimelineTrack* track) {
        Keyframe key;
        // -1 stands for a missing frame, so the one range test below catches both it and negative
        // frames.
        key.frame = item.getInt("frame", -1);
        if (!item.failed() && key.frame < 0) item.fail("\"frame\" must be a frame index (0 or more)");
        // An absent key is no fault to the getters, so without this test a missing opacity would
        // silently become 0.
        if (!item.has("value")) item.fail("\"value\" is missing");
        // The property decides both the accepted form and how many slots of key.value are filled:
        // three for a colour, two for position and scale, one for the rest. A track's property
        // must therefore be known before its keyframes are read.
        switch (property) {
        case TimelineProperty::Position:
        case TimelineProperty::Scale: {
            // Position needs [x, y]; scale also takes one number for both axes.
            const Vec2 v = property == TimelineProperty::Position ? item.getVec2("value", Vec2())
                                                                  : item.getVec2OrNumber("value", Vec2());
            key.value[0] = v.x;
            key.value[1] = v.y;
            break;
        }
        case TimelineProperty::Rotation: key.value[0] = item.getNumber("value", 0.0f); break;
        case TimelineProperty::Opacity: key.value[0] = item.getByte("value", 0); break;
        // Stored as 1 or 0 in the slot that rotation and opacity use for their numbers.
        case TimelineProperty::Visible: key.value[0] = item.getBool("value", true) ? 1.0f : 0.0f; break;
        case TimelineProperty::Color: {
            const Color3B c = item.getColor("value", Color3B::WHITE);
            key.value[0] = c.r;
            key.value[1] = c.g;
            key.value[2] = c.b;
            break;
        }
        }
        const std::string easing = item.getString("easing", "linear");
        if (!item.failed() && !easingFromName(easing, &key.easing)) item.fail("unknown easing \"" + easing + "\"");
        if (finish(item)) track->keyframes.push_back(key);
    }

    void readTrack(NodeReadContext& item, ActionTimeline* timeline) {
        TimelineTrack track;
        if (item.has("node") && item.has("tag")) item.fail("\"node\" and \"tag\" exclude each other");
        track.nodeName = item.getString("node");
        track.nodeTag = item.getInt("tag", Node::INVALID_TAG);
        // Tested only when the field is there, since INVALID_TAG stands for no tag and need not
        // belong to any node.
        if (!item.failed() && item.has("tag") && !nodes_.tags.count(track.nodeTag)) {
            item.fail("no node with tag " + std::to_string(track.nodeTag) + " in the file");
        }
        if (!item.failed()) knownNode(item, track.nodeName);
        const std::string property = item.getString("property");
        bool known = false;
        for (const PropertyName& entry : kProperties) {
            if (property == entry.name) {
                track.property = entry.property;
                known = true;
            }
        }
        if (!item.failed() && !known) {
            item.fail(property.empty() ? "\"property\" is missing" : "unknown property \"" + property + "\"");
        }
        // Keyframes cannot be read without a valid property, so reading stops here; finish() hands
        // the fault on.
        if (item.failed()) {
            finish(item);
            return;
        }
        // Faults in keyframes go straight to the parser's fault, not to `item`, which is why
        // failed() is asked next rather than item.failed().
        forEach(item, "keyframes", [&](NodeReadContext& key) { readKeyframe(key, track.property, &track); });
        if (failed()) return;
        // Covers an absent field and an empty array alike, as forEach() runs nothing for either.
        if (track.keyframes.empty()) item.fail("\"keyframes\" is missing or empty");
        if (finish(item)) timeline->addTrack(track);
    }

    void readEvent(NodeReadContext& item, ActionTimeline* timeline) {
        TimelineEvent event;
        event.frame = item.getInt("frame", -1);
        event.name = item.getString("name");
        event.nodeName = item.getString("node");
        if (!item.failed() && event.frame < 0) item.fail("\"frame\" must be a frame index (0 or more)");
        if (!item.failed() && event.name.empty()) item.fail("\"name\" is missing");
        if (!item.failed()) knownNode(item, event.nodeName);
        if (finish(item)) timeline->addEvent(event);
    }

private:
    const std::string& fileName_;
    const FileNodes& nodes_;
    std::string* fault_;
};

} // namespace

ActionTimeline* buildTimeline(const std::string& fileName, const nlohmann::json& document, std::string* fault) {
    // Text left from an earlier call would make failed() true from the start.
    fault->clear();
    if (!document.contains("timeline")) return nullptr;
    const nlohmann::json& object = document["timeline"];
    if (!object.is_object()) {
        *fault = "\"timeline\" must be an object";
        return nullptr;
    }
    FileNodes nodes;
    // Collected from the whole tree before any track is read, as tracks can name nodes anywhere in
    // it. The document must have a "root": it is indexed without a test.
    nodes.collect(document["root"]);
    TimelineParser parser(fileName, nodes, fault);
    NodeReadContext context(fileName, object, "timeline");
    RefPtr<ActionTimeline> timeline(ActionTimeline::create());
    const float rate = context.getNumber("frameRate", ActionTimeline::kDefaultFrameRate);
    if (!context.failed() && !(rate > 0.0f)) context.fail("\"frameRate\" must be above 0");
    const int duration = context.getInt("duration", 0);
    if (!context.failed() && duration < 0) context.fail("\"duration\" must not be negative");
    // finish() only copies the fault here: the lists are still unread, but a fault already set
    // keeps it from reporting them as unknown.
    if (context.failed()) {
        parser.finish(context);
        return nullptr;
    }
    timeline->setFrameRate(rate);
    timeline->setDuration(duration);
    parser.forEach(context, "animations", [&](NodeReadContext& item) { parser.readAnimation(item, timeline.get()); });
    parser.forEach(context, "tracks", [&](NodeReadContext& item) { parser.readTrack(item, timeline.get()); });
    parser.forEach(context, "events", [&](NodeReadContext& item) { parser.readEvent(item, timeline.get()); });
    // By now the known fields have all been read, so whatever is left is unknown.
    if (!parser.failed()) parser.finish(context);
    if (parser.failed()) return nullptr;
    // This reference outlives the RefPtr's at return and is handed to autorelease(), so the caller
    // gets a timeline it must retain to keep.
    timeline->retain();
    timeline->autorelease();
    return timeline.get();
}

} // namespace detail
} // namespace engine
