#include "engine/platform/PlistWriter.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <pugixml.hpp>

namespace engine {

namespace {

void appendText(pugi::xml_node parent, const char* element, const std::string& text) {
    pugi::xml_node node = parent.append_child(element);
    if (!text.empty()) node.append_child(pugi::node_pcdata).set_value(text.c_str());
}

void appendValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::NONE: appendText(parent, "string", ""); break;
    case Value::Type::BOOLEAN: parent.append_child(value.asBool() ? "true" : "false"); break;
    case Value::Type::INTEGER: appendText(parent, "integer", value.asString()); break;
    case Value::Type::DOUBLE: {
        // Shortest text that reads back to the same double, whatever the process locale.
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value.asDouble());
        appendText(parent, "real", std::string(buffer, result.ptr));
        break;
    }
    case Value::Type::STRING: appendText(parent, "string", value.asString()); break;
    case Value::Type::VECTOR: {
        pugi::xml_node array = parent.append_child("array");
        for (const Value& item : value.asValueVector()) appendValue(array, item);
        break;
    }
    case Value::Type::MAP: {
        pugi::xml_node dict = parent.append_child("dict");
        const ValueMap& map = value.asValueMap();
        std::vector<const ValueMap::value_type*> entries;
        entries.reserve(map.size());
        for (const auto& entry : map) entries.push_back(&entry);
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        for (const auto* entry : entries) {
            appendText(dict, "key", entry->first);
            appendValue(dict, entry->second);
        }
        break;
    }
    }
}

} // namespace

std::string PlistWriter::write(const Value& value) {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node plist = doc.append_child("plist");
    plist.append_attribute("version") = "1.0";
    appendValue(plist, value);
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    // A reader turns a raw carriage return into a line feed, so a text holding one would come back changed;
    // the writer's own layout uses none, so every one left is text and goes out as a character reference.
    std::string text = out.str();
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\r') {
            escaped += "&#13;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string PlistWriter::write(const ValueMap& dictionary) { return write(Value(dictionary)); }

std::string PlistWriter::write(const ValueVector& array) { return write(Value(array)); }

} // namespace engine
