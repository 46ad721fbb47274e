// Readers of the widget kit's types, and the fields every widget has.
#include "LayoutReading.h"
#include "engine/layout/NodeReadContext.h"
#include "engine/layout/NodeReaderRegistry.h"
#include "engine/scene/Node.h"

namespace engine {
namespace detail {

void registerWidgetReaders() {}

bool readWidgetFields(NodeReadContext&, Node*, const Size&) { return false; }

void addChildNode(Node* parent, Node* child) { parent->addChild(child, child->getLocalZOrder()); }

} // namespace detail
} // namespace engine
