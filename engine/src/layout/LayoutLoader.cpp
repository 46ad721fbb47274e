/*
 * Reads JSON layout documents into node trees and timelines. A document is parsed and its top
 * level checked before anything is built; buildNode then works from the root down, letting the
 * registered reader make each node and filling in the common fields, components and children.
 * Faults are collected in a NodeReadContext for each object and handed up as one text that names
 * the place. A single fault discards the whole tree, and the public functions log it and return
 * null.
 */
#include "engine/layout/LayoutLoader.h"

#include "LayoutReading.h"
#include "engine/core/Log.h"
#include "engine/core/RefPtr.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/ComAudio.h"
#include "engine/layout/NodeReadContext.h"
#include "engine/layout/NodeReaderRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutComponent.h"

namespace engine {
namespace detail {
namespace {

// Deeper trees than this are taken for a broken (or hostile) file rather than walked.
constexpr int kMaxDepth = 64;
// loadDocument reports this text and logLoadFailure compares against it to choose its message, so
// both must use the constant.
constexpr const char* kFileNotFound = "file not found";

// Gives fault messages their place, such as root/children[2] "title". It runs before the object is
// validated, so it checks the types itself.
std::string describe(const std::string& path, const nlohmann::json& object) {
    if (object.is_object() && object.contains("name") && object["name"].is_string()) {
        return path + " \"" + object["name"].get<std::string>() + "\"";
    }
    return path;
}

// Faults end up in the node's context, which is why buildNode can ignore the result and test
// context.failed() instead.
bool readComponents(NodeReadContext& context, Node* node) {
    const nlohmann::json* list = context.get("components");
    if (!list) return true;
    if (!list->is_array()) {
        context.fail("\"components\" must be an array");
        return false;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = "components[" + std::to_string(i) + "]";
        NodeReadContext item(context.getFileName(), (*list)[i], where);
        if (!(*list)[i].is_object()) {
            context.fail(where + " must be an object");
            return false;
        }
        const std::string type = item.getString("type");
        if (item.failed() || type != "Audio") {
            context.fail(where + ": " + (item.failed() ? item.getFault() : "unknown component type \"" + type + "\""));
            return false;
        }
        // The name defaults to the node's, so two unnamed components on one node ask for the same
        // name, and the second is reported as a duplicate.
        const std::string name = item.getString("name", node->getName());
        const std::string file = item.getString("file");
        const bool loop = item.getBool("loop", false);
        if (!item.failed() && file.empty()) item.fail("\"file\" is missing");
        // Must follow all the reads above, because a field nobody asked for counts as unknown. The
        // failed() tests keep the first fault from being replaced by a later one.
        if (!item.failed() && !item.firstUnreadField().empty()) {
            item.fail("unknown field \"" + item.firstUnreadField() + "\"");
        }
        if (item.failed()) {
            context.fail(where + ": " + item.getFault());
            return false;
        }
        if (!node->addComponent(ComAudio::create(name, file, loop))) {
            context.fail(where + ": a component named \"" + name + "\" is already there");
            return false;
        }
    }
    return true;
}

// Edges are kept as int so that one table type and one lookup serve both the horizontal and the
// vertical enumeration.
struct EdgeName {
    const char* name;
    int edge;
};

// Spellings of the layout component's edges; NONE leaves the axis to the percent position, if any.
constexpr EdgeName kHorizontalEdges[] = {
    {"none", static_cast<int>(ui::LayoutComponent::HorizontalEdge::NONE)},
    {"left", static_cast<int>(ui::LayoutComponent::HorizontalEdge::LEFT)},
    {"right", static_cast<int>(ui::LayoutComponent::HorizontalEdge::RIGHT)},
    {"center", static_cast<int>(ui::LayoutComponent::HorizontalEdge::CENTER)},
};
constexpr EdgeName kVerticalEdges[] = {
    {"none", static_cast<int>(ui::LayoutComponent::VerticalEdge::NONE)},
    {"bottom", static_cast<int>(ui::LayoutComponent::VerticalEdge::BOTTOM)},
    {"top", static_cast<int>(ui::LayoutComponent::VerticalEdge::TOP)},
    {"center", static_cast<int>(ui::LayoutComponent::VerticalEdge::CENTER)},
};

template <std::size_t N>
int edgeNamed(NodeReadContext& context, const std::string& key, const EdgeName (&names)[N]) {
    // A missing key reads as "none", which is a valid entry in both tables.
    const std::string name = context.getString(key, "none");
    for (const EdgeName& entry : names) {
        if (name == entry.name) return entry.edge;
    }
    std::string known;
    for (const EdgeName& entry : names) known += std::string(known.empty() ? "" : ", ") + entry.name;
    context.fail("\"" + key + "\" must be one of " + known);
    // The value is only a filler: the recorded fault makes buildNode discard the node.
    return 0;
}

// "layout", "positionPercent" and "sizePercent" go into the node's layout component: the layout pass keeps
// the node where the file puts it relative to its parent's edges when the parent changes size. Margins
// not given are taken from where the node sits in its parent as the file places it.
void readLayoutFields(NodeReadContext& context, Node* node, const Size& parentSize) {
    const bool percentPosition = context.has("positionPercent");
    const bool percentSize = context.has("sizePercent");
    const nlohmann::json* layout = context.get("layout");
    // Without one of these three fields the node gets no layout component at all.
    if (!layout && !percentPosition && !percentSize) return;
    if (layout && !layout->is_object()) {
        context.fail("\"layout\" must be an object");
        return;
    }
    ui::LayoutComponent* component = ui::LayoutComponent::bindLayoutComponent(node);
    // The order matters from here on: size, then position, then captureMargins, since the margins
    // depend on both.
    if (percentSize) {
        const Size percent = context.getSize("sizePercent", Size());
        component->setPercentWidthEnabled(true);
        component->setPercentHeightEnabled(true);
        component->setPercentWidth(percent.width);
        component->setPercentHeight(percent.height);
        // Percentages are fractions of the parent: 0.5 by 0.25 in a parent of 800 by 600 gives 400
        // by 150.
        node->setContentSize(Size(parentSize.width * percent.width, parentSize.height * percent.height));
    }
    if (percentPosition) {
        const Vec2 percent = context.getVec2("positionPercent", Vec2());
        component->setPositionPercentXEnabled(true);
        component->setPositionPercentYEnabled(true);
        node->setPosition(Vec2(parentSize.width * percent.x, parentSize.height * percent.y));
    }
    component->captureMargins(parentSize);
    if (percentPosition) {
        const Vec2 percent = context.getVec2("positionPercent", Vec2());
        // Written after captureMargins, so the file's own fractions are the ones that stand.
        component->setPositionPercentX(percent.x);
        component->setPositionPercentY(percent.y);
    }
    if (!layout) return;
    // A context of its own lets the unknown-field check cover just the fields inside "layout".
    NodeReadContext fields(context.getFileName(), *layout, context.where() + " layout");
    component->setHorizontalEdge(
        static_cast<ui::LayoutComponent::HorizontalEdge>(edgeNamed(fields, "horizontal", kHorizontalEdges)));
    component->setVerticalEdge(
        static_cast<ui::LayoutComponent::VerticalEdge>(edgeNamed(fields, "vertical", kVerticalEdges)));
    component->setStretchWidthEnabled(fields.getBool("stretchWidth", false));
    component->setStretchHeightEnabled(fields.getBool("stretchHeight", false));
    if (const nlohmann::json* margins = fields.get("margins")) {
        // The place is left empty because the fault gets its "margins" prefix when it is passed on
        // below.
        NodeReadContext margin(context.getFileName(), *margins, "");
        if (!margins->is_object()) margin.fail("must be an object");
        // Each default is the margin just captured. If the file gives only "right", the other
        // three keep what the node's placement yields.
        component->setLeftMargin(margin.getNumber("left", component->getLeftMargin()));
        component->setRightMargin(margin.getNumber("right", component->getRightMargin()));
        component->setTopMargin(margin.getNumber("top", component->getTopMargin()));
        component->setBottomMargin(margin.getNumber("bottom", component->getBottomMargin()));
        if (!margin.failed() && !margin.firstUnreadField().empty()) {
            margin.fail("unknown field \"" + margin.firstUnreadField() + "\"");
        }
        if (margin.failed()) fields.fail("\"margins\": " + margin.getFault());
    }
    if (!fields.failed() && !fields.firstUnreadField().empty()) {
        fields.fail("unknown field \"" + fields.firstUnreadField() + "\"");
    }
    // Faults climb one level at a time, from margins to layout to the node, gaining a prefix at
    // each.
    if (fields.failed()) {
        context.fail("\"layout\": " + fields.getFault());
        return;
    }
    // The root is built with a default Size() as its parent's, and a parent with neither width nor
    // height offers nothing to lay out against.
    if (parentSize.width > 0.0f || parentSize.height > 0.0f) component->applyLayout(parentSize);
}

// Every default is the node's present value, so whatever the type's reader has set stays unless
// the file overrides it.
void readNodeFields(NodeReadContext& context, Node* node, const Size& parentSize) {
    node->setName(context.getString("name", node->getName()));
    node->setTag(context.getInt("tag", node->getTag()));
    node->setLocalZOrder(context.getInt("z", node->getLocalZOrder()));
    // Switched on for every node built here, so that opacity and colour carry over to the
    // children.
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    node->setAnchorPoint(context.getVec2("anchor", node->getAnchorPoint()));
    node->setContentSize(context.getSize("size", node->getContentSize()));
    node->setPosition(context.getVec2("position", node->getPosition()));
    const Vec2 scale = context.getVec2OrNumber("scale", Vec2(node->getScaleX(), node->getScaleY()));
    node->setScale(scale.x, scale.y);
    node->setRotation(context.getNumber("rotation", node->getRotation()));
    node->setVisible(context.getBool("visible", node->isVisible()));
    node->setOpacity(context.getByte("opacity", node->getOpacity()));
    node->setColor(context.getColor("color", node->getColor()));
    // Both ways of placing a node would write the same property, and the later one would silently
    // win, so giving both is a fault. The same goes for size below.
    if (context.has("position") && context.has("positionPercent")) {
        context.fail("\"position\" and \"positionPercent\" exclude each other");
    }
    if (context.has("size") && context.has("sizePercent")) {
        context.fail("\"size\" and \"sizePercent\" exclude each other");
    }
    readWidgetFields(context, node);
    // Comes last because it captures margins from the size and position set above.
    readLayoutFields(context, node, parentSize);
}

// Builds one node and, by recursion, everything below it. On failure it returns null with *fault
// naming the innermost place that went wrong; on success the node comes back autoreleased, and a
// caller that keeps it must retain it.
Node* buildNode(const std::string& fileName, const nlohmann::json& object, const std::string& path,
                const Size& parentSize, int depth, std::string* fault) {
    const std::string where = describe(path, object);
    if (!object.is_object()) {
        *fault = path + " must be an object";
        return nullptr;
    }
    // The root has depth 0, so 65 levels pass and the next one is refused.
    if (depth > kMaxDepth) {
        *fault = where + ": nodes nest deeper than " + std::to_string(kMaxDepth);
        return nullptr;
    }
    NodeReadContext context(fileName, object, where);
    const std::string type = context.getString("type");
    // Checked before the registry is asked, so a missing or mistyped "type" is not reported as an
    // unknown one.
    if (context.failed() || type.empty()) {
        *fault = where + ": " + (context.failed() ? context.getFault() : "\"type\" is missing");
        return nullptr;
    }
    const NodeReader reader = NodeReaderRegistry::findReader(type);
    if (!reader) {
        *fault = where + ": unknown node type \"" + type + "\"";
        return nullptr;
    }
    // The RefPtr holds the node while its subtree is built. Each early return below drops that
    // reference, and with it the partly built tree.
    RefPtr<Node> node(reader(context));
    if (!node || context.failed()) {
        *fault = where + ": " + (context.failed() ? context.getFault() : "the " + type + " reader made no node");
        return nullptr;
    }
    readNodeFields(context, node.get(), parentSize);
    readComponents(context, node.get());
    // Asking for the field here marks it as read for the check that follows, although the children
    // are built only after this node has proved free of faults.
    if (const nlohmann::json* children = context.get("children")) {
        if (!children->is_array()) context.fail("\"children\" must be an array");
    }
    // Works only after the reader, the common fields and the components have all taken their
    // fields; a new field must be read before this point or it is rejected.
    if (!context.failed() && !context.firstUnreadField().empty()) {
        context.fail("unknown field \"" + context.firstUnreadField() + "\" for a " + type);
    }
    if (context.failed()) {
        *fault = where + ": " + context.getFault();
        return nullptr;
    }
    if (context.has("children")) {
        const nlohmann::json& children = object["children"];
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The node's own size is settled by now, which the children need, as their percent
            // fields are measured against childSpaceSize.
            Node* child = buildNode(fileName, children[i], path + "/children[" + std::to_string(i) + "]",
                                    childSpaceSize(node.get()), depth + 1, fault);
            // The child has already written the fault with its longer path, so nothing is added
            // here.
            if (!child) return nullptr;
            addChildNode(node.get(), child);
        }
    }
    // The extra reference outlives the RefPtr, which lets go on return, and is handed to the
    // autorelease pool.
    node->retain();
    node->autorelease();
    return node.get();
}

// Expects *fault to be empty on entry, since the result is simply whether it still is;
// parseDocument clears it first.
bool checkTopLevel(const nlohmann::json& document, std::string* fault) {
    if (!document.is_object()) {
        *fault = "the top level must be an object";
        return false;
    }
    NodeReadContext top("", document, "");
    const std::string format = top.getString("format");
    const int version = top.getInt("version", 1);
    // The results are not needed: asking for "root" and "timeline" keeps them from being reported
    // as unknown fields.
    top.get("root");
    top.get("timeline");
    if (top.failed()) {
        *fault = top.getFault();
    } else if (format != kLayoutFormat && format != kWidgetFormat) {
        *fault = format.empty() ? "\"format\" is missing (\"layout\" or \"widgets\")"
                                : "unknown format \"" + format + "\" (\"layout\" or \"widgets\")";
    } else if (version != 1) {
        *fault = "version " + std::to_string(version) + " is not supported (1)";
    } else if (!document.contains("root")) {
        *fault = "\"root\" is missing";
    } else if (format == kWidgetFormat && document.contains("timeline")) {
        *fault = "widget files have no \"timeline\"";
    } else if (!top.firstUnreadField().empty()) {
        *fault = "unknown field \"" + top.firstUnreadField() + "\" at the top level";
    }
    return fault->empty();
}

} // namespace

// On success the document has passed checkTopLevel, so it is an object with a "root" and a
// supported format and version. On failure *fault says why.
bool parseDocument(const std::string& text, nlohmann::json* document, std::string* fault) {
    fault->clear();
    try {
        *document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // A syntax error carries the line and column; a number beyond a double's range comes as out_of_range.
        std::string what = error.what();
        const std::size_t idEnd = what.find("] ");
        if (what.compare(0, 1, "[") == 0 && idEnd != std::string::npos) what = what.substr(idEnd + 2);
        *fault = "not valid JSON: " + what;
        return false;
    }
    return checkTopLevel(*document, fault);
}

bool loadDocument(const std::string& fileName, nlohmann::json* document, std::string* fault) {
    FileUtils* files = FileUtils::getInstance();
    // The path is resolved first, so that an absent file can be told apart from one that yields no
    // text.
    if (fileName.empty() || files->fullPathForFilename(fileName).empty()) {
        *fault = kFileNotFound;
        return false;
    }
    const std::string text = files->getStringFromFile(fileName);
    if (text.empty()) {
        *fault = "the file is empty or cannot be read";
        return false;
    }
    return parseDocument(text, document, fault);
}

Node* buildTree(const std::string& fileName, const nlohmann::json& document, std::string* fault) {
    fault->clear();
    // The document must come from parseDocument or loadDocument: operator[] on a constant object
    // requires the key to exist.
    return buildNode(fileName, document["root"], "root", Size(), 0, fault);
}

void logLoadFailure(const std::string& fileName, const std::string& fault) {
    // A missing file and a present but broken one read differently: asset checks look for either wording.
    if (fault == kFileNotFound) {
        ENGINE_LOG_WARN(kLayoutTag, "layout file not found: %s", fileName.c_str());
    } else {
        ENGINE_LOG_WARN(kLayoutTag, "layout file broken: %s: %s", fileName.c_str(), fault.c_str());
    }
}

} // namespace detail

Node* LayoutLoader::createNode(const std::string& fileName) {
    nlohmann::json document;
    std::string fault;
    Node* root = nullptr;
    // The tree is built only from an accepted document, so after a failed load the fault still
    // describes the load.
    if (detail::loadDocument(fileName, &document, &fault)) root = detail::buildTree(fileName, document, &fault);
    if (!root) detail::logLoadFailure(fileName, fault);
    return root;
}

// The text is the only source; fileName goes to the read contexts and the log message.
Node* LayoutLoader::createNodeFromString(const std::string& text, const std::string& fileName) {
    nlohmann::json document;
    std::string fault;
    Node* root = nullptr;
    if (detail::parseDocument(text, &document, &fault)) root = detail::buildTree(fileName, document, &fault);
    if (!root) detail::logLoadFailure(fileName, fault);
    return root;
}

ActionTimeline* LayoutLoader::createTimeline(const std::string& fileName) {
    nlohmann::json document;
    std::string fault;
    ActionTimeline* timeline = nullptr;
    if (detail::loadDocument(fileName, &document, &fault)) {
        timeline = detail::buildTimeline(fileName, document, &fault);
    }
    // No timeline and no fault is not an error, so it returns null without a log entry. Only a
    // recorded fault is reported, unlike in createNode, where a null root is enough.
    if (!timeline && !fault.empty()) detail::logLoadFailure(fileName, fault);
    return timeline;
}

ActionTimeline* LayoutLoader::createTimelineFromString(const std::string& text, const std::string& fileName) {
    nlohmann::json document;
    std::string fault;
    ActionTimeline* timeline = nullptr;
    if (detail::parseDocument(text, &document, &fault)) timeline = detail::buildTimeline(fileName, document, &fault);
    if (!timeline && !fault.empty()) detail::logLoadFailure(fileName, fault);
    return timeline;
}

} // namespace engine
