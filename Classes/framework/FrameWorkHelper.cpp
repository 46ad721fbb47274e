/*
 * Cuts strings into pieces appended to the caller's vector; splitWithForm checks the braces and
 * leaves the cutting to split.
 */
#include "framework/FrameWorkHelper.h"

void FrameWorkHelper::split(const std::string& text, const std::string& delimiter, std::vector<std::string>& out) {
    if (delimiter.empty()) {
        // No delimiter can be found in anything; the whole text is the one piece.
        out.push_back(text);
        return;
    }
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type hit = text.find(delimiter, start);
        if (hit == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, hit - start));
        // Steps over the whole delimiter. For "a,,b" the hits at 1 and 2 give "a" and "", and the
        // tail from 3 gives "b".
        start = hit + delimiter.size();
    }
}

bool FrameWorkHelper::splitWithForm(const std::string& text, std::vector<std::string>& out) {
    if (text.empty()) return false;
    std::string::size_type open = text.find('{');
    std::string::size_type close = text.find('}');
    if (open == std::string::npos || close == std::string::npos || close < open) return false;
    // Text outside the braces is ignored: "x{1,2}y" has open 1 and close 5, so three characters,
    // "1,2", are taken.
    std::string inner = text.substr(open + 1, close - open - 1);
    if (inner.empty() || inner.find('{') != std::string::npos) return false;
    split(inner, ",", out);
    return true;
}
