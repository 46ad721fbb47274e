#pragma once

#include <string>

namespace engine {

namespace ui {
class Widget;
}

/// Reads the older widget files (".json", marker "widgets"; see docs/formats.md) into widget trees of the
/// same node types as screen-layout files. A missing or broken file, or one whose root is not a widget,
/// gives null and one log line under the tag "layout" naming the file and the fault. Render thread only.
class GUIReader {
public:
    /// The reader; its functions need no instance, this is for call sites written against one.
    static GUIReader* getInstance();

    /// The file's widget tree, autoreleased.
    static ui::Widget* widgetFromJsonFile(const std::string& fileName);
    /// As above from the text of a file; `fileName` only names it in the log line.
    static ui::Widget* widgetFromJsonString(const std::string& text, const std::string& fileName);

private:
    GUIReader() = default;
};

} // namespace engine
