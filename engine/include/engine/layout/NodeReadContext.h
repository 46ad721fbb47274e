#pragma once

#include <cstdint>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

/// What a node reader sees of one node object of a layout file: typed getters that check the field's
/// type, and the first fault found. A getter of an absent field gives the fallback; one of the wrong type
/// records a fault and gives the fallback too, so a reader can read on and check `failed` once.
/// Every field a reader reads is marked; the loader reports fields nobody read as unknown. The context
/// refers to the object, which must outlive it.
class NodeReadContext {
public:
    NodeReadContext(const std::string& fileName, const nlohmann::json& object, const std::string& where);

    const std::string& getFileName() const { return fileName_; }
    /// Where the node sits in the file, for messages: e.g. `root/children[1] "btn_yes"`.
    const std::string& where() const { return where_; }
    /// The whole node object; a reader that reads fields from it directly marks them with markRead.
    const nlohmann::json& getObject() const { return object_; }

    bool has(const std::string& key) const;
    void markRead(const std::string& key) { read_.insert(key); }

    std::string getString(const std::string& key, const std::string& fallback = "");
    float getNumber(const std::string& key, float fallback);
    int getInt(const std::string& key, int fallback);
    bool getBool(const std::string& key, bool fallback);
    /// An integer from 0 to 255 (opacities).
    uint8_t getByte(const std::string& key, uint8_t fallback);
    /// `[x, y]`.
    Vec2 getVec2(const std::string& key, const Vec2& fallback);
    /// A number for both axes or `[x, y]` (scales).
    Vec2 getVec2OrNumber(const std::string& key, const Vec2& fallback);
    /// `[width, height]`, neither negative.
    Size getSize(const std::string& key, const Size& fallback);
    /// `[r, g, b]` with integers from 0 to 255.
    Color3B getColor(const std::string& key, const Color3B& fallback);
    /// The raw field (marked read), or null when absent.
    const nlohmann::json* get(const std::string& key);

    /// Records `fault` unless a fault is already recorded: the first one is what the loader reports.
    void fail(const std::string& fault);
    bool failed() const { return !fault_.empty(); }
    const std::string& getFault() const { return fault_; }
    /// The first field of the object that nothing read, or "".
    std::string firstUnreadField() const;

private:
    void wrongType(const std::string& key, const char* expected);

    std::string fileName_;
    const nlohmann::json& object_;
    std::string where_;
    std::set<std::string> read_;
    std::string fault_;
};

} // namespace engine
