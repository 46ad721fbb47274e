#include "engine/ui/Helper.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutComponent.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

template <typename Match>
Widget* seek(Node* node, const Match& match) {
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        if (match(widget)) return widget;
    }
    for (Node* child : node->getChildren()) {
        if (Widget* found = seek(child, match)) return found;
    }
    return nullptr;
}

} // namespace

Widget* Helper::seekWidgetByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    return seek(root, [&name](Widget* w) { return w->getName() == name; });
}

Widget* Helper::seekWidgetByTag(Node* root, int tag) {
    if (!root) return nullptr;
    return seek(root, [tag](Widget* w) { return w->getTag() == tag; });
}

void Helper::doLayout(Node* root) {
    if (!root) return;
    const Vector<Node*> children(root->getChildren());
    for (Node* child : children) {
        if (LayoutComponent* layout = LayoutComponent::getLayoutComponent(child))
            layout->applyLayout(root->getContentSize());
        doLayout(child);
    }
    if (auto* layout = dynamic_cast<Layout*>(root)) layout->forceDoLayout();
}

} // namespace engine::ui
