#pragma once

#include <string>

namespace engine {

class ActionTimeline;
class Node;

/// Reads screen-layout files (our JSON format, see docs/formats.md), found through FileUtils. Every call
/// reads the file anew. A file that is missing or broken in any way (not JSON, wrong marker, a field of
/// the wrong type, an unknown field or node type) gives null and one log line under the tag "layout"
/// naming the file and the first fault. Render thread only.
class LayoutLoader {
public:
    /// The file's node tree, autoreleased.
    static Node* createNode(const std::string& fileName);
    /// A new timeline of the file, not playing, for its root to run; null without a log line when the
    /// file has no timeline.
    static ActionTimeline* createTimeline(const std::string& fileName);

    /// As createNode, from the text of a file; `fileName` only names it in the log line.
    static Node* createNodeFromString(const std::string& text, const std::string& fileName);
    static ActionTimeline* createTimelineFromString(const std::string& text, const std::string& fileName);
};

} // namespace engine
