// Property lists (PlistReader), through the file layer as the particle files and the settings store use
// them; whatever reads must write back and read again as the same values.

#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"

namespace {

// Value's own equality, except that a NaN read back equals the NaN written.
bool same(const engine::Value& a, const engine::Value& b) {
    using Type = engine::Value::Type;
    // Types must match exactly, so an integer 1 and a double 1.0 differ. The reads below also rely
    // on it, since b is read as a's type.
    if (a.getType() != b.getType()) return false;
    switch (a.getType()) {
    case Type::DOUBLE:
        // NaN never equals itself, so a plain == would report a faithful round trip as a change.
        return (std::isnan(a.asDouble()) && std::isnan(b.asDouble())) || a.asDouble() == b.asDouble();
    case Type::VECTOR: {
        const engine::ValueVector& x = a.asValueVector();
        const engine::ValueVector& y = b.asValueVector();
        // Checked before the loop, which indexes y with x's positions.
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            if (!same(x[i], y[i])) return false;
        }
        return true;
    }
    case Type::MAP: {
        const engine::ValueMap& x = a.asValueMap();
        const engine::ValueMap& y = b.asValueMap();
        // Equal sizes and every key of x found in y mean the same key set. Without the size check,
        // {a: 1} would pass against {a: 1, b: 2}, as the loop looks only from x's side.
        if (x.size() != y.size()) return false;
        for (const auto& [key, value] : x) {
            auto other = y.find(key);
            if (other == y.end() || !same(value, other->second)) return false;
        }
        return true;
    }
    default:
        return a == b;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::beginInput();
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Value value;
    std::string error;
    if (engine::PlistReader::parse(text, value, error)) {
        engine::Value again;
        const std::string written = engine::PlistWriter::write(value);
        // The value is compared, not the text, so the writer may lay a list out differently from
        // the input.
        fuzz::require(engine::PlistReader::parse(written, again, error), "what the writer wrote does not read");
        fuzz::require(same(value, again), "a written value reads back different");
    } else {
        fuzz::require(!error.empty(), "a refused list gave no reason");
    }

    const std::string path = fuzz::scratchFile("fuzz.plist", data, size);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const engine::ValueMap map = files->getValueMapFromFile(path);
    // The type alone does not show that the parse succeeded; a refusal is known by its error text,
    // which the check above requires.
    const bool isMap = value.getType() == engine::Value::Type::MAP && error.empty();
    // Holds one way only: an empty dictionary in the file rightly gives an empty map.
    fuzz::require(isMap || map.empty(), "a list without a dictionary at the top gave one");
    if (!isMap) fuzz::require(fuzz::warned("file broken: " + path), "a broken dictionary file was not logged by name");
    // The result is dropped: the array reader only has to get through the same bytes, whatever
    // they hold.
    files->getValueVectorFromFile(path);
    return 0;
}
