#pragma once

#include "engine/core/Size.h"

namespace engine {
class Node;
}

namespace engine::ui {

/// Lays a running screen out again for a new visible area (the window was resized), so that it looks as it
/// would have, had it been built for that area.
class ScreenRefit {
public:
    /// Refits `root`'s tree, laid out for a visible area of `from`, to one of `to` (design points):
    /// - every node as big as `from` (the scene, full-screen layers, layout roots and dims sized to the
    ///   screen) becomes as big as `to`, its box keeping its corner at the origin;
    /// - the other children of such a node keep their place relative to its centre, where the design area
    ///   stays, unless a LayoutComponent places them or their parent is a Layout that arranges them;
    /// - the layout pass then runs over the tree, so nodes pinned to an edge follow their parents.
    /// A transition's two scenes are refitted with it. Null or equal sizes do nothing.
    static void refit(Node* root, const Size& from, const Size& to);

private:
    ScreenRefit() = delete;
};

} // namespace engine::ui
