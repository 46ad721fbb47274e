/*
 * Maps node type names to the functions that build them, in one table shared by the whole process,
 * which fills itself with the engine's own types on first access.
 */
#include "engine/layout/NodeReaderRegistry.h"

#include <map>

#include "LayoutReading.h"

namespace engine {
namespace {

std::map<std::string, NodeReader>& readers() {
    static std::map<std::string, NodeReader> table;
    return table;
}

// The engine's own types go in on first use, so that a module registering early cannot be overwritten.
std::map<std::string, NodeReader>& table() {
    static bool filled = false;
    if (!filled) {
        // Set before the two calls below: they come back here through registerReader() and would
        // otherwise recurse without end.
        filled = true;
        detail::registerNodeReaders();
        detail::registerWidgetReaders();
    }
    return readers();
}

} // namespace

void NodeReaderRegistry::registerReader(const std::string& typeName, NodeReader reader) {
    // An empty reader removes the type, built-in ones included.
    if (!reader) {
        unregisterReader(typeName);
        return;
    }
    table()[typeName] = std::move(reader);
}

void NodeReaderRegistry::unregisterReader(const std::string& typeName) { table().erase(typeName); }

NodeReader NodeReaderRegistry::findReader(const std::string& typeName) {
    auto& entries = table();
    auto it = entries.find(typeName);
    // An unknown name gives an empty reader, to be tested before calling.
    return it == entries.end() ? NodeReader() : it->second;
}

std::vector<std::string> NodeReaderRegistry::typeNames() {
    std::vector<std::string> names;
    for (const auto& entry : table()) names.push_back(entry.first);
    return names;
}

} // namespace engine
