/*
 * Reads the cut lines of one garment picture from a table file: a kind key selects a list, a
 * number selects a string in it, and the string is parsed into points. Bad data is logged and
 * shortened rather than passed on, so callers get an even number of points, at most kMaxPairs
 * pairs, or an empty list.
 */
#include "tailor/CutPointTable.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/platform/FileUtils.h"
#include "framework/FrameWorkHelper.h"

namespace {

constexpr const char* kTag = "CutPointTable";

// "{x,y}" with decimal numbers; blanks around them are allowed.
bool readPoint(const std::string& text, engine::Vec2& point) {
    std::vector<std::string> items;
    // Both the form of the text and the count of two are required, so "{1,2,3}" is refused.
    if (!FrameWorkHelper::splitWithForm(text, items) || items.size() != 2) return false;
    float values[2];
    for (int i = 0; i < 2; ++i) {
        const char* begin = items[static_cast<std::size_t>(i)].c_str();
        char* end = nullptr;
        values[i] = std::strtof(begin, &end);
        // strtof leaves `end` at the start when it finds no number at all.
        if (end == begin) return false;
        while (*end == ' ') ++end;
        // Anything but blanks after the number refuses the point: "12 " passes, "12px" does not.
        if (*end != '\0') return false;
    }
    point = engine::Vec2(values[0], values[1]);
    return true;
}

} // namespace

const char* CutPointTable::kindKey(int styleIndex) {
    switch (styleIndex) {
        case 0: return "TOP";
        case 1: return "BOTTOM";
        // Any index other than 0 and 1 falls under the dress key.
        default: return "DRESS";
    }
}

std::vector<engine::Vec2> CutPointTable::readPoints(const std::string& file, const std::string& key, int number) {
    // The local copy must outlive `entries`, which refers into it.
    const engine::ValueMap table = engine::FileUtils::getInstance()->getValueMapFromFile(file);
    if (table.empty()) return {};  // the reader named the file
    const auto found = table.find(key);
    if (found == table.end() || found->second.getType() != engine::Value::Type::VECTOR) {
        ENGINE_LOG_WARN(kTag, "%s has no list of cut lines under \"%s\"", file.c_str(), key.c_str());
        return {};
    }
    const engine::ValueVector& entries = found->second.asValueVector();
    // Picture numbers count from 1: number 1 reads entry 0, and 0 or a number above the list's
    // size is refused before any indexing.
    if (number < 1 || number > static_cast<int>(entries.size()) ||
        entries[static_cast<std::size_t>(number - 1)].getType() != engine::Value::Type::STRING) {
        ENGINE_LOG_WARN(kTag, "%s has no cut lines for %s picture %d", file.c_str(), key.c_str(), number);
        return {};
    }
    const std::string where = file + " " + key + " " + std::to_string(number);
    std::vector<engine::Vec2> points = parseEntry(entries[static_cast<std::size_t>(number - 1)].asString(), where);
    if (points.empty()) ENGINE_LOG_WARN(kTag, "%s: no whole cut line", where.c_str());
    return points;
}

// "{1,2};{3,4};{5,6}" parses into three points; the third has no partner and is dropped, leaving
// one line from (1, 2) to (3, 4).
std::vector<engine::Vec2> CutPointTable::parseEntry(const std::string& entry, const std::string& where) {
    std::vector<engine::Vec2> points;
    if (entry.empty()) return points;
    std::vector<std::string> pieces;
    FrameWorkHelper::split(entry, ";", pieces);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        engine::Vec2 point;
        if (!readPoint(pieces[i], point)) {
            ENGINE_LOG_WARN(kTag, "%s: point %zu \"%s\" is not {x,y}; the points from there on are dropped",
                            where.c_str(), i + 1, pieces[i].c_str());
            // Skipping only the bad point would shift the pairing of all later ones: in A, B, bad,
            // D, E, F it would join D to E.
            break;
        }
        points.push_back(point);
    }
    // Runs after the loop because stopping at a bad point can itself leave a start without its
    // end.
    if (points.size() % 2 != 0) {
        ENGINE_LOG_WARN(kTag, "%s: %zu points do not pair up; the last one is dropped", where.c_str(), points.size());
        points.pop_back();
    }
    if (points.size() > static_cast<std::size_t>(kMaxPairs * 2)) {
        ENGINE_LOG_WARN(kTag, "%s: %zu cut lines, the fabric has quarters for %d; the rest are dropped", where.c_str(),
                        points.size() / 2, kMaxPairs);
        // Keeps the lines written first; the count is even by now, so no pair is split.
        points.resize(static_cast<std::size_t>(kMaxPairs * 2));
    }
    return points;
}
