#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::unordered_map<std::string, Value>;

/// A dynamically typed value as property lists and data files hold them: nothing, bool, integer, real,
/// string, list or dictionary. Conversions between the scalar kinds follow the usual text and number rules;
/// asking a scalar for a list or dictionary gives an empty one.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, DOUBLE, STRING, VECTOR, MAP };

    Value() = default;
    Value(bool v);
    Value(int v);
    Value(long v);
    Value(float v);
    Value(double v);
    Value(const char* v);
    Value(std::string v);
    Value(ValueVector v);
    Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    /// The list held, or an empty list for any other kind.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    /// The dictionary held, or an empty dictionary for any other kind.
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const Value Null;

private:
    void reset();
    void copyFrom(const Value& other);

    Type type_ = Type::NONE;
    bool bool_ = false;
    long long int_ = 0;
    double double_ = 0.0;
    std::string string_;
    std::unique_ptr<ValueVector> vector_;
    std::unique_ptr<ValueMap> map_;
};

} // namespace engine
