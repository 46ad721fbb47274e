#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine {

/// Writes values as property-list XML that PlistReader reads back to equal values. Dictionary keys are
/// written sorted so the same map always gives the same text; reals keep every digit. A null value is
/// written as an empty string.
class PlistWriter {
public:
    static std::string write(const ValueMap& dictionary);
    static std::string write(const ValueVector& array);
    static std::string write(const Value& value);
};

} // namespace engine
