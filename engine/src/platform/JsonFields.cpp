/*
 * Reads typed fields from JSON objects, giving a fallback or an empty result when a field is
 * absent or has the wrong type. Reading continues after a wrong type, and the first such fault is
 * kept in error_, so a caller can read many fields and check once at the end. The typed readers
 * look fields up through present, and the where argument names the enclosing object in the
 * message.
 */
#include "engine/platform/JsonFields.h"

#include <climits>

namespace engine {

// Judges the stored type, not the value: 3.0 is a floating number and is refused, while 3 passes.
bool JsonFields::isInt(const Json& value) {
    if (!value.is_number_integer()) return false;
    // Large unsigned values must be compared as unsigned: 18446744073709551615 read as long long
    // would become -1 and pass the range check.
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
    return value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
}

// Later messages are dropped, so the error names the first fault met.
void JsonFields::fail(const std::string& message) {
    if (error_.empty()) error_ = message;
}

// A null field counts as absent, and so does any key looked up in something that is not an object;
// neither sets an error. The pointer refers into the caller's JSON and lasts only as long as that
// does.
const JsonFields::Json* JsonFields::present(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

float JsonFields::number(const Json& object, const char* key, float fallback, const std::string& where) {
    const Json* value = present(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_number()) {
        fail(where + "." + key + " is not a number");
        return fallback;
    }
    return value->get<float>();
}

// 2147483648 is one past INT_MAX, so it sets the error and returns the fallback instead of
// wrapping.
int JsonFields::integer(const Json& object, const char* key, int fallback, const std::string& where) {
    const Json* value = present(object, key);
    if (value == nullptr) return fallback;
    if (!isInt(*value)) {
        fail(where + "." + key + " is not a whole number of an int's range");
        return fallback;
    }
    return value->get<int>();
}

std::string JsonFields::text(const Json& object, const char* key, const std::string& fallback,
                             const std::string& where) {
    const Json* value = present(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_string()) {
        fail(where + "." + key + " is not a string");
        return fallback;
    }
    return value->get<std::string>();
}

bool JsonFields::flag(const Json& object, const char* key, bool fallback, const std::string& where) {
    const Json* value = present(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) {
        fail(where + "." + key + " is not true or false");
        return fallback;
    }
    return value->get<bool>();
}

// Null means either absent or of the wrong type; only the second sets the error.
const JsonFields::Json* JsonFields::array(const Json& object, const char* key, const std::string& where) {
    const Json* value = present(object, key);
    if (value == nullptr) return nullptr;
    if (!value->is_array()) {
        fail(where + "." + key + " is not an array");
        return nullptr;
    }
    return value;
}

const JsonFields::Json* JsonFields::object(const Json& object, const char* key, const std::string& where) {
    const Json* value = present(object, key);
    if (value == nullptr) return nullptr;
    if (!value->is_object()) {
        fail(where + "." + key + " is not an object");
        return nullptr;
    }
    return value;
}

std::vector<float> JsonFields::numbers(const Json& object, const char* key, const std::string& where) {
    std::vector<float> out;
    const Json* list = array(object, key, where);
    if (list == nullptr) return out;
    for (const Json& value : *list) {
        if (!value.is_number()) {
            fail(where + "." + key + " holds something that is not a number");
            // One bad item discards the numbers already gathered, so a caller never gets a
            // shortened list.
            return {};
        }
        out.push_back(value.get<float>());
    }
    return out;
}

} // namespace engine
