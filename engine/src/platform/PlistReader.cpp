/*
 * Turns XML property lists into Value trees. Parser lets pugixml build the document, then walks it
 * recursively from the first element inside <plist>, and stops at the first fault with a message
 * and line number. PlistReader::parse hands that message to its caller, while the dictionary and
 * array functions log it and return an empty container. The file functions read the text first and
 * then follow the same path as the string functions.
 */
#include "engine/platform/PlistReader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "ReadWhole.h"

namespace engine {

namespace {

// Deeper nesting than any real asset; the limit keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 256;

// isspace is undefined for negative values, which a plain char can hold in UTF-8 text, hence the
// cast.
bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string trimmed(const std::string& text) {
    auto begin = std::find_if_not(text.begin(), text.end(), isBlank);
    auto end = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    // For all-blank text the forward search stops at the end and the backward one at the start, so
    // begin is not below end and the result is empty.
    return begin < end ? std::string(begin, end) : std::string();
}

// Keeps a reference to the text, which must outlive the parser. error_ is never reset, and the
// container loops read it as a sign of failure, so each document needs a new Parser.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    bool parseDocument(Value& out) {
        pugi::xml_document doc;
        // Keep a lone blank text so that <string> </string> stays one blank.
        pugi::xml_parse_result result = doc.load_buffer(
            text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
        if (!result) return fail(result.offset, std::string("malformed XML (") + result.description() + ")");
        pugi::xml_node root = doc.document_element();
        if (std::strcmp(root.name(), "plist") != 0)
            return fail(root.offset_debug(), std::string("top element is <") + root.name() + ">, not <plist>");
        pugi::xml_node top = root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
        if (!top) return fail(root.offset_debug(), "<plist> holds no value");
        return parseValue(top, out, 0);
    }

    const std::string& error() const { return error_; }

private:
    bool fail(ptrdiff_t offset, const std::string& what) {
        long line = 1;
        if (offset > 0) {
            size_t end = std::min(static_cast<size_t>(offset), text_.size());
            line += static_cast<long>(std::count(text_.begin(), text_.begin() + static_cast<ptrdiff_t>(end), '\n'));
        }
        error_ = what + " at line " + std::to_string(line);
        return false;
    }
    bool fail(pugi::xml_node node, const std::string& what) { return fail(node.offset_debug(), what); }

    // The text of a scalar element; an element inside one is a fault.
    bool scalarText(pugi::xml_node node, std::string& out) {
        out.clear();
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                return fail(child, std::string("<") + child.name() + "> inside <" + node.name() + ">");
            // Plain text and CDATA pieces are joined in order, so a value split between them comes
            // back whole.
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) out += child.value();
        }
        return true;
    }

    // Element children only; stray text between them is a fault.
    bool nextElement(pugi::xml_node parent, pugi::xml_node& cursor) {
        // An empty cursor starts at the first child, any other moves on to the next sibling.
        // Returning true with an empty cursor means the children have ended; false means a fault
        // was recorded.
        for (cursor = cursor ? cursor.next_sibling() : parent.first_child(); cursor; cursor = cursor.next_sibling()) {
            if (cursor.type() == pugi::node_element) return true;
            if ((cursor.type() == pugi::node_pcdata || cursor.type() == pugi::node_cdata) &&
                !trimmed(cursor.value()).empty())
                return fail(cursor, std::string("stray text inside <") + parent.name() + ">");
        }
        return true;
    }

    // Dispatches on the element name. The top value has depth 0 and each container adds one, so
    // depth 256 is still accepted and 257 is refused.
    bool parseValue(pugi::xml_node node, Value& out, int depth) {
        if (depth > kMaxDepth) return fail(node, "values nested too deeply");
        const std::string name = node.name();
        // Containers and booleans are handled before scalarText, which would reject a container's
        // child elements as faults.
        if (name == "dict") return parseDict(node, out, depth);
        if (name == "array") return parseArray(node, out, depth);
        if (name == "true" || name == "false") {
            out = Value(name == "true");
            return true;
        }
        std::string text;
        if (!scalarText(node, text)) return false;
        if (name == "string") {
            out = Value(std::move(text));
        } else if (name == "integer") {
            return parseInteger(node, trimmed(text), out);
        } else if (name == "real") {
            return parseReal(node, trimmed(text), out);
        } else if (name == "date") {
            // A date stays text; its format is not checked here.
            out = Value(trimmed(text));
        } else if (name == "data") {
            // Base64 is usually wrapped and indented in the file, so all blanks go, not just the
            // outer ones. The value stays encoded text.
            text.erase(std::remove_if(text.begin(), text.end(), isBlank), text.end());
            out = Value(std::move(text));
        } else {
            return fail(node, "unknown element <" + name + ">");
        }
        return true;
    }

    bool parseInteger(pugi::xml_node node, const std::string& text, Value& out) {
        const char* begin = text.c_str();
        const char* end = begin + text.size();
        // from_chars does not accept a leading plus, so it is skipped: "+5" reads as 5.
        if (begin != end && *begin == '+') ++begin;
        long value = 0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // Refuses empty text, a number outside the range of long, and trailing characters: "12px"
        // stops at the p, so ptr is not end.
        if (begin == end || ec != std::errc() || ptr != end) return fail(node, "bad integer '" + text + "'");
        out = Value(value);
        return true;
    }

    // from_chars ignores the locale, which a JVM or a toolkit in the same process may have changed.
    bool parseReal(pugi::xml_node node, const std::string& text, Value& out) {
        const char* begin = text.c_str();
        const char* end = begin + text.size();
        if (begin != end && *begin == '+') ++begin;
        double value = 0.0;
        auto [ptr, ec] = std::from_chars(begin, end, value);
        if (begin == end || ec != std::errc() || ptr != end) return fail(node, "bad real '" + text + "'");
        out = Value(value);
        return true;
    }

    // Expects a <key> followed by its value, repeated. The map is built locally and moved to out
    // only after the whole dictionary has been read.
    bool parseDict(pugi::xml_node node, Value& out, int depth) {
        ValueMap map;
        pugi::xml_node cursor;
        // The loop ends both when the children run out and when nextElement finds a fault; the
        // error_ check after it tells the two apart.
        while (nextElement(node, cursor) && cursor) {
            if (std::strcmp(cursor.name(), "key") != 0)
                return fail(cursor, std::string("<") + cursor.name() + "> without a <key> in <dict>");
            std::string key;
            if (!scalarText(cursor, key)) return false;
            // When the value is missing, cursor is already empty, so the key's node is kept to
            // give the message its line.
            pugi::xml_node keyNode = cursor;
            if (!nextElement(node, cursor)) return false;
            if (!cursor) return fail(keyNode, "key '" + key + "' has no value");
            Value value;
            if (!parseValue(cursor, value, depth + 1)) return false;
            // A repeated key replaces the earlier value.
            map[key] = std::move(value);
        }
        if (!error_.empty()) return false;
        out = Value(std::move(map));
        return true;
    }

    // Items keep their document order, and an array without elements gives an empty vector.
    bool parseArray(pugi::xml_node node, Value& out, int depth) {
        ValueVector array;
        pugi::xml_node cursor;
        while (nextElement(node, cursor) && cursor) {
            Value value;
            if (!parseValue(cursor, value, depth + 1)) return false;
            array.push_back(std::move(value));
        }
        // As in parseDict, stray text also ends the loop, so without this check a faulty array
        // would pass as a shorter one.
        if (!error_.empty()) return false;
        out = Value(std::move(array));
        return true;
    }

    const std::string& text_;
    std::string error_;
};

// Logs the failure here, so the file functions can simply return an empty container.
bool readFile(const std::string& path, std::string& text) {
    std::string fault;
    if (detail::readWhole(path, text, fault)) return true;
    ENGINE_LOG_WARN("plist", "file broken: %s: cannot read it: %s", path.c_str(), fault.c_str());
    return false;
}

} // namespace

// Sets out only on success and error only on failure; the other argument keeps what the caller had
// in it.
bool PlistReader::parse(const std::string& text, Value& out, std::string& error) {
    Parser parser(text);
    Value value;
    if (!parser.parseDocument(value)) {
        error = parser.error();
        return false;
    }
    out = std::move(value);
    return true;
}

// An empty map can mean a fault or an empty <dict>; only a fault logs. sourceName is used just in
// the messages.
ValueMap PlistReader::dictionaryFromString(const std::string& text, const std::string& sourceName) {
    Value value;
    std::string error;
    if (!parse(text, value, error)) {
        ENGINE_LOG_WARN("plist", "file broken: %s: %s", sourceName.c_str(), error.c_str());
        return {};
    }
    // A well-formed list may have any value at the top, so the type is checked before it is read
    // as a map.
    if (value.getType() != Value::Type::MAP) {
        ENGINE_LOG_WARN("plist", "file broken: %s: the top value is not a <dict>", sourceName.c_str());
        return {};
    }
    return std::move(value.asValueMap());
}

// Follows dictionaryFromString, but requires an <array> at the top.
ValueVector PlistReader::arrayFromString(const std::string& text, const std::string& sourceName) {
    Value value;
    std::string error;
    if (!parse(text, value, error)) {
        ENGINE_LOG_WARN("plist", "file broken: %s: %s", sourceName.c_str(), error.c_str());
        return {};
    }
    if (value.getType() != Value::Type::VECTOR) {
        ENGINE_LOG_WARN("plist", "file broken: %s: the top value is not an <array>", sourceName.c_str());
        return {};
    }
    return std::move(value.asValueVector());
}

// Opens the path as given, without searching for it, and reuses it as the source name in warnings.
ValueMap PlistReader::dictionaryFromFile(const std::string& path) {
    std::string text;
    return readFile(path, text) ? dictionaryFromString(text, path) : ValueMap();
}

ValueVector PlistReader::arrayFromFile(const std::string& path) {
    std::string text;
    return readFile(path, text) ? arrayFromString(text, path) : ValueVector();
}

} // namespace engine
