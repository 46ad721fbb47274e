#pragma once

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;

/// Lookups through widget trees and the layout pass.
class Helper {
public:
    /// The first widget named `name`: `root` itself, else depth-first through its children in child order
    /// (also through plain nodes); null when there is none or `root` is null.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    /// As above by tag.
    static Widget* seekWidgetByTag(Node* root, int tag);

    /// The layout pass for `root` at its current content size (set it first, for example to the visible
    /// size): every node below with a LayoutComponent is sized and placed in its parent, parents before
    /// children, and every Layout below (and `root`) then arranges its children by their layout
    /// parameters. Nodes without a component keep their size and position. Null does nothing.
    static void doLayout(Node* root);

private:
    Helper() = delete;
};

} // namespace engine::ui
