/*
 * Holds one dynamically typed value, with type_ deciding which field counts. Scalars and strings
 * sit inline, while vectors and maps live in heap containers owned by the value, so copies are
 * deep. The const readers convert between types and fall back to zero, false or empty. The
 * non-const container accessors change the value's type instead.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace engine {

const Value Value::Null;

Value::Value(bool v) : type_(Type::BOOLEAN), bool_(v) {}
Value::Value(int v) : type_(Type::INTEGER), int_(v) {}
Value::Value(long v) : type_(Type::INTEGER), int_(v) {}
Value::Value(float v) : type_(Type::DOUBLE), double_(v) {}
Value::Value(double v) : type_(Type::DOUBLE), double_(v) {}
// A null pointer becomes an empty STRING, not a NONE value.
Value::Value(const char* v) : type_(Type::STRING), string_(v ? v : "") {}
Value::Value(std::string v) : type_(Type::STRING), string_(std::move(v)) {}
Value::Value(ValueVector v) : type_(Type::VECTOR), vector_(new ValueVector(std::move(v))) {}
Value::Value(ValueMap v) : type_(Type::MAP), map_(new ValueMap(std::move(v))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept
    : type_(other.type_), bool_(other.bool_), int_(other.int_), double_(other.double_),
      string_(std::move(other.string_)), vector_(std::move(other.vector_)), map_(std::move(other.map_)) {
    // The move emptied the container pointers. Were the type still VECTOR or MAP, operator== and
    // the mutable accessors would dereference null.
    other.type_ = Type::NONE;
}
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // The full copy comes first because other may live inside this value's own vector or map,
        // as in v = v.asValueVector()[0], and the assignment frees that container. A copy that
        // throws also leaves this value unchanged.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type_ = other.type_;
        bool_ = other.bool_;
        int_ = other.int_;
        double_ = other.double_;
        string_ = std::move(other.string_);
        vector_ = std::move(other.vector_);
        map_ = std::move(other.map_);
        other.type_ = Type::NONE;
    }
    return *this;
}

void Value::copyFrom(const Value& other) {
    type_ = other.type_;
    bool_ = other.bool_;
    int_ = other.int_;
    double_ = other.double_;
    string_ = other.string_;
    // Copying the container copies each nested Value through this same function, so the two trees
    // share nothing.
    vector_.reset(other.vector_ ? new ValueVector(*other.vector_) : nullptr);
    map_.reset(other.map_ ? new ValueMap(*other.map_) : nullptr);
}

bool Value::asBool() const {
    switch (type_) {
    case Type::BOOLEAN: return bool_;
    case Type::INTEGER: return int_ != 0;
    case Type::DOUBLE: return double_ != 0.0;
    // The match is exact and case-sensitive: "False" and "0.0" both count as true.
    case Type::STRING: return !(string_ == "0" || string_ == "false" || string_.empty());
    default: return false;
    }
}

namespace {

// Values come from files: a number beyond an int takes the nearest end, and a NaN is no number at all.
// (A plain cast would be undefined for a double and would wrap a wide integer into some other number.)
int clampedInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int clampedInt(double value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast, so the cast sees only values an int can hold. It
    // truncates towards zero: -2.9 becomes -2.
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace

int Value::asInt() const {
    switch (type_) {
    case Type::BOOLEAN: return bool_ ? 1 : 0;
    case Type::INTEGER: return clampedInt(int_);
    case Type::DOUBLE: return clampedInt(double_);
    // Reads a leading decimal number and ignores the rest: "12abc" gives 12, "3.9" gives 3 and
    // "abc" gives 0. "3000000000" is clamped to the largest int.
    case Type::STRING: return clampedInt(std::strtoll(string_.c_str(), nullptr, 10));
    default: return 0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

double Value::asDouble() const {
    switch (type_) {
    case Type::BOOLEAN: return bool_ ? 1.0 : 0.0;
    case Type::INTEGER: return static_cast<double>(int_);
    case Type::DOUBLE: return double_;
    case Type::STRING: return std::atof(string_.c_str());
    default: return 0.0;
    }
}

std::string Value::asString() const {
    switch (type_) {
    case Type::BOOLEAN: return bool_ ? "true" : "false";
    case Type::INTEGER: return std::to_string(int_);
    case Type::DOUBLE: {
        std::ostringstream out;
        // Default stream formatting keeps six significant digits: 3.14159265 becomes "3.14159" and
        // 2.0 becomes "2". The text may therefore not convert back to the same number.
        out << double_;
        return out.str();
    }
    case Type::STRING: return string_;
    default: return "";
    }
}

const ValueVector& Value::asValueVector() const {
    // One shared empty vector lets the function return a reference for every type without
    // allocating.
    static const ValueVector empty;
    return vector_ ? *vector_ : empty;
}

// Converts in place: any other content is discarded, so an INTEGER 5 turns into an empty vector.
// Read through a const Value to keep the content. In VECTOR state vector_ is non-null, which the
// final dereference relies on.
ValueVector& Value::asValueVector() {
    if (type_ != Type::VECTOR) {
        reset();
        type_ = Type::VECTOR;
        vector_.reset(new ValueVector());
    }
    return *vector_;
}

const ValueMap& Value::asValueMap() const {
    static const ValueMap empty;
    return map_ ? *map_ : empty;
}

// Same in-place conversion for maps; a held vector is dropped as well.
ValueMap& Value::asValueMap() {
    if (type_ != Type::MAP) {
        reset();
        type_ = Type::MAP;
        map_.reset(new ValueMap());
    }
    return *map_;
}

// The scalar fields keep their old contents, which nothing reads as long as type_ is NONE.
void Value::reset() {
    type_ = Type::NONE;
    string_.clear();
    vector_.reset();
    map_.reset();
}

bool Value::operator==(const Value& other) const {
    // Types are not converted: INTEGER 1 and DOUBLE 1.0 are unequal. The match also means both
    // sides hold the container dereferenced below.
    if (type_ != other.type_) return false;
    switch (type_) {
    case Type::NONE: return true;
    case Type::BOOLEAN: return bool_ == other.bool_;
    case Type::INTEGER: return int_ == other.int_;
    case Type::DOUBLE: return double_ == other.double_;
    case Type::STRING: return string_ == other.string_;
    case Type::VECTOR: return *vector_ == *other.vector_;
    case Type::MAP: return *map_ == *other.map_;
    }
    return false;
}

} // namespace engine
