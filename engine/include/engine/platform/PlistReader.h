#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// Reads property lists: <plist> around one dict, array, string, integer, real, true, false, date or data
/// element, nested freely. Dates and base64 data come back as strings (data without its whitespace).
class PlistReader {
public:
    /// Parses plist text into `out`. On a fault returns false, leaves `out` untouched and puts a one-line
    /// reason (with the line number where there is one) into `error`. Never logs.
    static bool parse(const std::string& text, Value& out, std::string& error);

    /// The dictionary at the top of `text`; empty with one log line naming `sourceName` and the fault.
    static ValueMap dictionaryFromString(const std::string& text, const std::string& sourceName);
    /// The array at the top of `text`; empty with one log line naming `sourceName` and the fault.
    static ValueVector arrayFromString(const std::string& text, const std::string& sourceName);

    /// Reads the file at `path` (a real path, not resolved through search paths); empty with one log line
    /// when it is missing, unreadable, broken or of the other top kind.
    static ValueMap dictionaryFromFile(const std::string& path);
    static ValueVector arrayFromFile(const std::string& path);
};

} // namespace engine
