#pragma once

// The parts of layout-file reading shared by the loader, the widget reader and the built-in node readers.

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Size.h"

namespace engine {

class ActionTimeline;
class Node;
class NodeReadContext;

namespace detail {

constexpr const char* kLayoutTag = "layout";

/// The two top-level markers: screen-layout files and the older widget files.
constexpr const char* kLayoutFormat = "layout";
constexpr const char* kWidgetFormat = "widgets";

/// Reads and checks the top level of a layout file found through FileUtils; false with `fault` set.
bool loadDocument(const std::string& fileName, nlohmann::json* document, std::string* fault);
/// The same from the file's text.
bool parseDocument(const std::string& text, nlohmann::json* document, std::string* fault);

/// Builds the tree of the document's root; null with `fault` set.
Node* buildTree(const std::string& fileName, const nlohmann::json& document, std::string* fault);
/// The document's timeline; null with `fault` empty when it has none, or set when it is broken.
ActionTimeline* buildTimeline(const std::string& fileName, const nlohmann::json& document, std::string* fault);

/// The one log line of a failed load.
void logLoadFailure(const std::string& fileName, const std::string& fault);

/// Registers the engine's own node types.
void registerNodeReaders();
void registerWidgetReaders();

/// Reads the fields only widgets have (touch, enabled, layout parameters) when `node` is a widget; true
/// when it is one.
bool readWidgetFields(NodeReadContext& context, Node* node);
/// The size children of `parent` are laid out in: the inner container's for scroll views.
Size childSpaceSize(Node* parent);
/// Adds `child` to `parent` the way the parent's type takes children (pages, list items, ...).
void addChildNode(Node* parent, Node* child);

} // namespace detail
} // namespace engine
