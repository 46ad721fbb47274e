#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

/// Typed field access for the content readers (skeletons, armatures): each call answers the field's value,
/// or `fallback` when the field is absent or null; a field of the wrong type records a fault and answers the
/// fallback. Only the first fault is kept, so a broken file gives one message naming the first thing wrong.
/// `where` names the object in that message ("bones[2]"), the key follows it.
class JsonFields {
public:
    using Json = nlohmann::json;

    /// Faults go into `error`, which the reader owns; it stays empty while the file is sound.
    explicit JsonFields(std::string& error) : error_(error) {}

    /// True for a whole number that fits an int (a wider one would come back as another number).
    static bool isInt(const Json& value);

    bool failed() const { return !error_.empty(); }
    /// Records `message` unless a fault is already recorded.
    void fail(const std::string& message);

    float number(const Json& object, const char* key, float fallback, const std::string& where);
    int integer(const Json& object, const char* key, int fallback, const std::string& where);
    std::string text(const Json& object, const char* key, const std::string& fallback, const std::string& where);
    bool flag(const Json& object, const char* key, bool fallback, const std::string& where);
    /// The array or object under `key`; null when it is absent or null (or, with a fault, of another type).
    const Json* array(const Json& object, const char* key, const std::string& where);
    const Json* object(const Json& object, const char* key, const std::string& where);
    /// An array of numbers; empty when absent, and empty with a fault when it holds anything else.
    std::vector<float> numbers(const Json& object, const char* key, const std::string& where);

private:
    /// The value under `key`, or null when the object has none or holds null there.
    static const Json* present(const Json& object, const char* key);

    std::string& error_;
};

} // namespace engine
