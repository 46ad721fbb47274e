/*
 * Parses a whitespace-separated text table line by line, the first word choosing whether a page or
 * a region is appended, and stops at the first bad line with the rows before it still stored.
 */
#include "CharacterAtlas.h"

#include <fstream>
#include <sstream>

namespace assetgen {

bool CharacterAtlas::load(const std::string& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return false;
    }
    // Cleared only once the file is open, so a failed open keeps the earlier contents.
    pages.clear();
    regions.clear();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind[0] == '#') continue;
        // An unknown first word leaves this false, so a misspelt kind is reported just like a bad
        // number.
        bool ok = false;
        if (kind == "page") {
            Page p;
            ok = static_cast<bool>(words >> p.path >> p.scale >> p.look >> p.feetX >> p.feetY) && p.scale > 0.0f;
            if (ok) pages.push_back(p);
        } else if (kind == "region") {
            Region r;
            ok = static_cast<bool>(words >> r.name >> r.x >> r.y >> r.w >> r.h >> r.cx >> r.cy);
            if (ok) regions.push_back(r);
        }
        if (!ok) {
            error = file + ":" + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
    }
    if (pages.empty() || regions.empty()) {
        error = file + ": no pages or no regions";
        return false;
    }
    return true;
}

}  // namespace assetgen
