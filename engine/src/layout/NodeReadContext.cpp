/*
 * Gives typed, checked access to the fields of one JSON object. The getters look a key up through
 * get(), which also records it in read_, and return the fallback when the key is absent. A value
 * of the wrong type or range gives the fallback too, but leaves a message in fault_, where the
 * first one stays. Callers can therefore read field after field and test for a fault once at the
 * end. firstUnreadField() means something only after the last read, since it compares the object
 * with read_.
 */
#include "engine/layout/NodeReadContext.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

bool isNumberPair(const nlohmann::json& v) {
    return v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
}

bool isFinite(const nlohmann::json& v) { return std::isfinite(v.get<double>()); }

bool fitsInt(const nlohmann::json& v) {
    // Unsigned values are compared as unsigned: read as long long, 18446744073709551615 would
    // become -1 and pass.
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX);
    return v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX;
}

} // namespace

NodeReadContext::NodeReadContext(const std::string& fileName, const nlohmann::json& object, const std::string& where)
    : fileName_(fileName), object_(object), where_(where) {}

// Looks without marking the key as read, so a field only tested here is still reported by
// firstUnreadField().
bool NodeReadContext::has(const std::string& key) const { return object_.is_object() && object_.contains(key); }

const nlohmann::json* NodeReadContext::get(const std::string& key) {
    // Absent keys must be stopped here, because operator[] is no checked lookup. The key counts as
    // read even if its value is then refused.
    if (!has(key)) return nullptr;
    read_.insert(key);
    return &object_[key];
}

void NodeReadContext::fail(const std::string& fault) {
    // An empty text is replaced, since an empty fault_ means nothing has failed yet.
    if (fault_.empty()) fault_ = fault.empty() ? "invalid" : fault;
}

void NodeReadContext::wrongType(const std::string& key, const char* expected) {
    fail("\"" + key + "\" must be " + expected);
}

std::string NodeReadContext::getString(const std::string& key, const std::string& fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        wrongType(key, "a string");
        return fallback;
    }
    return v->get<std::string>();
}

float NodeReadContext::getNumber(const std::string& key, float fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    if (!v->is_number() || !isFinite(*v)) {
        wrongType(key, "a number");
        return fallback;
    }
    return v->get<float>();
}

// 1.0 is refused as well as 1.5, and 2147483648 is one too many.
int NodeReadContext::getInt(const std::string& key, int fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    // A wider number would come back as another one.
    if (!v->is_number_integer() || !fitsInt(*v)) {
        wrongType(key, "an integer");
        return fallback;
    }
    return v->get<int>();
}

bool NodeReadContext::getBool(const std::string& key, bool fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        wrongType(key, "true or false");
        return fallback;
    }
    return v->get<bool>();
}

uint8_t NodeReadContext::getByte(const std::string& key, uint8_t fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > 255) {
        wrongType(key, "an integer from 0 to 255");
        return fallback;
    }
    return static_cast<uint8_t>(v->get<int>());
}

Vec2 NodeReadContext::getVec2(const std::string& key, const Vec2& fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    // The pair test has to come first: the indexing after it relies on two elements.
    if (!isNumberPair(*v) || !isFinite((*v)[0]) || !isFinite((*v)[1])) {
        wrongType(key, "[x, y]");
        return fallback;
    }
    return Vec2((*v)[0].get<float>(), (*v)[1].get<float>());
}

// A single number fills both axes: 2 gives (2, 2), the same as [2, 2].
Vec2 NodeReadContext::getVec2OrNumber(const std::string& key, const Vec2& fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    if (v->is_number() && isFinite(*v)) return Vec2(v->get<float>(), v->get<float>());
    if (isNumberPair(*v) && isFinite((*v)[0]) && isFinite((*v)[1])) {
        return Vec2((*v)[0].get<float>(), (*v)[1].get<float>());
    }
    wrongType(key, "a number or [x, y]");
    return fallback;
}

Size NodeReadContext::getSize(const std::string& key, const Size& fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    // Zero is allowed, so [100, 0] passes and [-1, 5] does not.
    if (!isNumberPair(*v) || !isFinite((*v)[0]) || !isFinite((*v)[1]) || (*v)[0].get<double>() < 0 ||
        (*v)[1].get<double>() < 0) {
        wrongType(key, "[width, height] with no negative value");
        return fallback;
    }
    return Size((*v)[0].get<float>(), (*v)[1].get<float>());
}

Color3B NodeReadContext::getColor(const std::string& key, const Color3B& fallback) {
    const nlohmann::json* v = get(key);
    if (!v) return fallback;
    bool ok = v->is_array() && v->size() == 3;
    // Stops at the first bad component; with a wrong length no element is touched. 255.0 is
    // refused, as it is not an integer.
    for (std::size_t i = 0; ok && i < 3; ++i) {
        const nlohmann::json& c = (*v)[i];
        ok = c.is_number_integer() && c.get<long long>() >= 0 && c.get<long long>() <= 255;
    }
    if (!ok) {
        wrongType(key, "[r, g, b] with integers from 0 to 255");
        return fallback;
    }
    return Color3B((*v)[0].get<uint8_t>(), (*v)[1].get<uint8_t>(), (*v)[2].get<uint8_t>());
}

std::string NodeReadContext::firstUnreadField() const {
    if (!object_.is_object()) return "";
    // A misspelt field ends up here: with "colour" in the file and "color" read, "colour" is
    // returned.
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (!read_.count(it.key())) return it.key();
    }
    return "";
}

} // namespace engine
