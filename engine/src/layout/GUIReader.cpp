/*
 * Builds widget trees from layout documents, given as a file or as text. Both entry points parse,
 * build through the shared tree builder and log the single fault text if no widget results.
 */
#include "engine/layout/GUIReader.h"

#include "LayoutReading.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

ui::Widget* widgetTree(const std::string& fileName, bool parsed, const nlohmann::json& document, std::string* fault) {
    // The fault is already set by the failed parse and must stay as it is.
    if (!parsed) return nullptr;
    Node* root = detail::buildTree(fileName, document, fault);
    if (!root) return nullptr;
    // A root of another type needs no release here, since buildTree returns it autoreleased.
    auto* widget = dynamic_cast<ui::Widget*>(root);
    if (!widget) *fault = "the root must be a widget, not a plain node";
    return widget;
}

} // namespace

GUIReader* GUIReader::getInstance() {
    static GUIReader reader;
    return &reader;
}

ui::Widget* GUIReader::widgetFromJsonFile(const std::string& fileName) {
    nlohmann::json document;
    std::string fault;
    const bool parsed = detail::loadDocument(fileName, &document, &fault);
    ui::Widget* widget = widgetTree(fileName, parsed, document, &fault);
    if (!widget) detail::logLoadFailure(fileName, fault);
    return widget;
}

// No file is opened: fileName goes to the tree builder and into the log message.
ui::Widget* GUIReader::widgetFromJsonString(const std::string& text, const std::string& fileName) {
    nlohmann::json document;
    std::string fault;
    const bool parsed = detail::parseDocument(text, &document, &fault);
    ui::Widget* widget = widgetTree(fileName, parsed, document, &fault);
    if (!widget) detail::logLoadFailure(fileName, fault);
    return widget;
}

} // namespace engine
