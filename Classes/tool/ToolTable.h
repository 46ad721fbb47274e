#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

class Tool;
class ToolPageControl;

/// The tool table: a CSV asset with one tool per row, cells fetched by header name (columns "tag" to
/// "brushPath", in any order; a missing column reads as empty).
class ToolTable {
public:
    using ToolAdded = std::function<void(Tool*)>;

    /// Builds the tool of every row after the header, in order: pictures, tag and points, the phase
    /// effects and logic by name in the tool manager's lists, the tray page ("page" - 1), the logic data
    /// (with `model` as its model node), registration with the manager, then `toolAdded`. A row without a
    /// "defaultImg" builds no tool and is logged; an unreadable table builds nothing. Returns the number
    /// of tools built.
    static int loadTools(const std::string& path, ToolPageControl* tray, engine::Node* model,
                         const ToolAdded& toolAdded = nullptr);

    /// The whole number a "page" cell starts with, held within an int's range; 0 when it starts with none.
    static int pageOf(const std::string& cell);

    ToolTable() = delete;
};
