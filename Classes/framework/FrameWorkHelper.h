#pragma once

#include <string>
#include <vector>

/// String splitters shared by the tables and the tool runtime.
class FrameWorkHelper {
public:
    /// Appends the pieces of `text` between occurrences of `delimiter` to `out`; empty pieces are kept, so
    /// "a,,b" gives three and "" gives one empty piece. `out` is not cleared.
    static void split(const std::string& text, const std::string& delimiter, std::vector<std::string>& out);

    /// Reads a braced comma list such as "{1,2,3}" into `out` (items untrimmed). False, with `out` left as
    /// it was, when there is no "{...}" pair, the braces are empty or a second "{" stands inside.
    static bool splitWithForm(const std::string& text, std::vector<std::string>& out);

    FrameWorkHelper() = delete;
};
