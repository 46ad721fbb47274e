#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
class NodeReadContext;

/// Makes the node of one type from its object in a layout file: a new autoreleased node with the
/// type's own fields read (pictures, texts, ...), or null after `context.fail(...)`. The loader then
/// reads the fields every node has (name, position, size, ..., children, components).
using NodeReader = std::function<Node*(NodeReadContext& context)>;

/// The node types layout files may use, by their "type" name. The engine's own types (Node, Sprite,
/// ImageView, Button, CheckBox, Layout, Panel, ScrollView, ListView, PageView, Text) are there from the
/// start; other modules add theirs (for example "Particle"). Render thread only.
class NodeReaderRegistry {
public:
    /// Adds the reader for `typeName`, replacing one of the same name.
    static void registerReader(const std::string& typeName, NodeReader reader);
    static void unregisterReader(const std::string& typeName);
    /// The reader for `typeName`, or an empty function.
    static NodeReader findReader(const std::string& typeName);
    /// Every registered type name, sorted.
    static std::vector<std::string> typeNames();
};

} // namespace engine
